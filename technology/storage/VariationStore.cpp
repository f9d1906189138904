/*
 * Supplies the variation calculation with recipe loadings, equipment models, laboratory methods
 * and raw variations, and stores the situation chosen for each nutrient. TDbVariationSource fills
 * its caches on first demand, so repeated lookups during a calculation cost no query but also miss
 * later changes in the tables. TRcpQltDispersionStore has no cache and asks the database on each
 * call. TVariationReads ties the sources to a read-committed transaction of its own, except for
 * the choices, which are read on the transaction the caller passes in.
 */
#include "technology/storage/VariationStore.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"
#include "technology/loading/RcpTechLoadingText.h"

#include <QVariant>

namespace {

// Keeps a null apart from a stored 0, for figures where having no limit and a limit of zero mean
// different things.
std::optional<double> OptDouble(const TFbField& f)
{
    return f.IsNull() ? std::nullopt : std::optional<double>(f.AsDouble());
}

} // namespace

// No row and a row with null DATA give the same nullopt, unlike TTechSchemaStore::ReadRcpLoading,
// which tells them apart.
std::optional<QString> TDbVariationSource::LoadingText(int rcpID, int schemaID)
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select DATA from RCP_TECH_SCHEMA where RCP_ID = ? and TECH_SCHEMA_ID = ?"),
                               {rcpID, schemaID}, FTran);
    if (q->Eof() || q->Fields(0).IsNull())
        return std::nullopt;
    return TRcpTechLoadingText::FromStored(q->Fields(0).AsBytes());
}

int TDbVariationSource::ComponentCount(int rcpID)
{
    // Lines with a zero or null percent are not counted, since a comparison with null is never
    // true in SQL.
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select count(*) from RCPREP where RCP_ID = ? and RAW_PERCENT > 0"),
                               {rcpID}, FTran);
    return q->Fields(0).AsInteger();
}

// Loads both model tables in one go, whichever lookup comes first. After that the flag makes each
// call return at once, even when the tables turned out empty.
void TDbVariationSource::ReadModels()
{
    if (FModelsRead)
        return;
    FModelsRead = true;
    for (IGCFIBQuery q = ExecFIBSQL(FDb,
                                    QStringLiteral("select d.DOZATOR_ID, d.DOZ_MIN, d.DOZ_MAX, d.ERROR_PRODUCTIVITY, d.NAME, "
                                                   "t.DESCRIPTION from LIB_TOOLS_DOZATOR d "
                                                   "left join LIB_TYPE_DOZATOR t on t.DOZATOR_TYPE_ID = d.DOZATOR_TYPE_ID"),
                                    {}, FTran);
         !q->Eof(); q->Next()) {
        TDozatorModel m;
        // A null dose limit stays empty while a null error becomes 0.0, so only the limits can be
        // checked for presence.
        m.DozMin = OptDouble(q->Fields(1));
        m.DozMax = OptDouble(q->Fields(2));
        m.ErrorProductivity = q->Fields(3).IsNull() ? 0.0 : q->Fields(3).AsDouble();
        m.Name = q->Fields(4).AsString();
        m.TypeDescription = q->Fields(5).AsString();
        FDozators[q->Fields(0).AsInteger()] = m;
    }
    for (IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select MIXER_ID, CAPACITY, UNIFORMITY_MIXING from LIB_TOOLS_MIXER"),
                                    {}, FTran);
         !q->Eof(); q->Next()) {
        TMixerModel m;
        m.Capacity = q->Fields(1).IsNull() ? 0.0 : q->Fields(1).AsDouble();
        m.Uniformity = OptDouble(q->Fields(2));
        FMixers[q->Fields(0).AsInteger()] = m;
    }
}

// nullopt means there is no such model; a model that exists but lacks limits is returned with
// those fields empty.
std::optional<TDozatorModel> TDbVariationSource::Dozator(int modelID)
{
    ReadModels();
    const auto it = FDozators.find(modelID);
    return it == FDozators.end() ? std::nullopt : std::optional<TDozatorModel>(it->second);
}

std::optional<TMixerModel> TDbVariationSource::Mixer(int modelID)
{
    ReadModels();
    const auto it = FMixers.find(modelID);
    return it == FMixers.end() ? std::nullopt : std::optional<TMixerModel>(it->second);
}

std::optional<TLabMethod> TDbVariationSource::Method(int qltID)
{
    // FMethods is an optional map: unset means not read yet, while set but empty means the table
    // had no rows. This way an empty table is not queried again.
    if (!FMethods) {
        FMethods.emplace();
        for (IGCFIBQuery q = ExecFIBSQL(FDb,
                                        QStringLiteral("select QLT_ID, CONVERGENCE_K1, CONVERGENCE_K2, REPRODUCIBILITY_K1, "
                                                       "REPRODUCIBILITY_K2, KCER, UKCER from LIB_METHODS"),
                                        {}, FTran);
             !q->Eof(); q->Next()) {
            // Null coefficients become 0.0. The braces below fill TLabMethod by position, so the
            // select's columns and the struct's fields must keep the same order.
            auto v = [&](int i) { return q->Fields(i).IsNull() ? 0.0 : q->Fields(i).AsDouble(); };
            (*FMethods)[q->Fields(0).AsInteger()] = {v(1), v(2), v(3), v(4), v(5), v(6)};
        }
    }
    const auto it = FMethods->find(qltID);
    return it == FMethods->end() ? std::nullopt : std::optional<TLabMethod>(it->second);
}

// The figure belongs to the raw's group, so all raws of one group get the same values, though each
// raw is queried and cached by itself.
std::optional<double> TDbVariationSource::AvgQuadratic(int rawID, int qltID)
{
    auto raw = FAvgByRaw.find(rawID);
    if (raw == FAvgByRaw.end()) {
        // The empty entry goes in before the query, so a raw whose group has no variations is
        // remembered as well and later lookups for it skip the database.
        raw = FAvgByRaw.emplace(rawID, std::map<int, double>()).first;
        for (IGCFIBQuery q = ExecFIBSQL(FDb,
                                        QStringLiteral("select v.QLT_ID, v.AVG_QUADRATIC from RAW_DICT_RAW r "
                                                       "join RAW_QLT_VARIATIONS v on v.RAW_GROUP_ID = r.RAW_GROUP_ID "
                                                       "where r.RAW_ID = ? and v.AVG_QUADRATIC is not null"),
                                        {rawID}, FTran);
             !q->Eof(); q->Next())
            raw->second[q->Fields(0).AsInteger()] = q->Fields(1).AsDouble();
    }
    const auto it = raw->second.find(qltID);
    return it == raw->second.end() ? std::nullopt : std::optional<double>(it->second);
}

// The first question about a recipe loads all its choices, keyed by raw and nutrient. If recipe 7
// has one row, raw 12, nutrient 3, situation 2, then (7, 12, 3) gives 2, and (7, 12, 4) gives
// nullopt without another query.
std::optional<int> TDbVariationSource::Situation(int rcpID, int rawID, int qltID)
{
    auto rcp = FSituations.find(rcpID);
    if (rcp == FSituations.end()) {
        rcp = FSituations.emplace(rcpID, std::map<std::pair<int, int>, int>()).first;
        // Read on the choices' transaction and not on FTran, so choices written there but not yet
        // committed are seen. A choice written after this load is not: the cached recipe stays as
        // it was.
        for (IGCFIBQuery q = ExecFIBSQL(
                 FDb, QStringLiteral("select RAW_ID, QLT_ID, SITUATION from RCP_QLT_DISPERSION where RCP_ID = ?"), {rcpID},
                 FChoicesTran);
             !q->Eof(); q->Next())
            rcp->second[{q->Fields(0).AsInteger(), q->Fields(1).AsInteger()}] = q->Fields(2).AsInteger();
    }
    const auto it = rcp->second.find({rawID, qltID});
    return it == rcp->second.end() ? std::nullopt : std::optional<int>(it->second);
}

// The situation comes first here, whereas Read takes recipe, raw and nutrient. All are plain ints,
// so swapped arguments would compile.
void TRcpQltDispersionStore::Write(int situation, int rcpID, int rawID, int qltID)
{
    ExecFIBSQL(FDb, QStringLiteral("execute procedure SP_UPD_RCP_QLT_DISPERSION(?, ?, ?, ?)"),
               {situation, rcpID, rawID, qltID}, FTran);
}

// Goes to the table each time, so it also returns what Write has just changed on the same
// transaction.
std::optional<int> TRcpQltDispersionStore::Read(int rcpID, int rawID, int qltID) const
{
    IGCFIBQuery q = ExecFIBSQL(
        FDb, QStringLiteral("select SITUATION from RCP_QLT_DISPERSION where RCP_ID = ? and RAW_ID = ? and QLT_ID = ?"),
        {rcpID, rawID, qltID}, FTran);
    return q->Eof() ? std::nullopt : std::optional<int>(q->Fields(0).AsInteger());
}

std::vector<TRcpQltSituation> TRcpQltDispersionStore::Situations(int rcpID, int rawID) const
{
    std::vector<TRcpQltSituation> list;
    for (IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select QLT_ID, QLT_NAME, SITUATION from SP_SEL_RCP_QLT_DISPERSION(?, ?)"),
                                    {rcpID, rawID}, FTran);
         !q->Eof(); q->Next())
        list.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsString(), q->Fields(2).AsInteger()});
    return list;
}

// Both sources take FTran.get(), so FTran must be declared ahead of them in the class. The
// choices' transaction is only borrowed and has to outlive the use of FSource.
TVariationReads::TVariationReads(TFbDatabase* db, TFbTransaction* choicesTran)
    : FDb(db), FTran(CreateReadCommittedTransaction(db)),
      FSchemaSource(std::make_unique<TDbTechSchemaSource>(db, FTran.get())),
      FSource(std::make_unique<TDbVariationSource>(db, FTran.get(), choicesTran))
{
}

TVariationReads::~TVariationReads() = default;

int TVariationReads::ActiveSchemaID() { return TTechSchemaStore::ActiveSchemaID(FDb, FTran.get()); }
