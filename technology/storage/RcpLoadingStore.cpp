/*
 * Reads what a recipe's loading needs and wraps one transaction around that work. TRcpLoadingStore
 * runs its queries on a transaction it does not own. TRcpLoadingSession owns the transaction,
 * starts it, and shares it with the schema source and the store, so their reads and the loading
 * row belong to the same unit of work. The session's Commit or Rollback ends it.
 */
#include "technology/storage/RcpLoadingStore.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <QVariant>
#include <unordered_map>

std::vector<TLoadRcpRaw> TRcpLoadingStore::RcpRaws(int rcpID)
{
    // The group table is read once, so the parent chains below are followed in memory. A null
    // parent becomes 0, which ends a chain.
    std::unordered_map<int, int> parents;
    for (IGCFIBQuery g = ExecFIBSQL(FDb, QStringLiteral("select RAW_GROUP_ID, PARENT from RAW_GROUPS"), {}, FTran); !g->Eof();
         g->Next())
        parents[g->Fields(0).AsInteger()] = g->Fields(1).IsNull() ? 0 : g->Fields(1).AsInteger();
    std::vector<TLoadRcpRaw> raws;
    // The left join keeps a raw without a V_RAW_DICT_RAW row; its group is then null and `Groups`
    // stays empty. Rounding takes the recipe line's digits, then the raw's, then 2. A null percent
    // fails the <> 0 test, so such a line is left out as well.
    IGCFIBQuery q = ExecFIBSQL(
        FDb,
        QStringLiteral("select rd.RAW_NAME, rr.RAW_ID, rr.RAW_PERCENT, coalesce(rr.ROUND_DIGITS, r.ROUND_DIGITS, 2), "
                       "r.RAW_GROUP_ID from V_RAW_DICT rd join RCPREP rr on rd.RAW_ID = rr.RAW_ID "
                       "left join V_RAW_DICT_RAW r on r.RAW_ID = rr.RAW_ID "
                       "where rr.RCP_ID = ? and rr.RAW_PERCENT <> 0 order by rr.RAW_PERCENT desc, rr.RAW_ID"),
        {rcpID}, FTran);
    for (; !q->Eof(); q->Next()) {
        TLoadRcpRaw raw;
        raw.RawName = q->Fields(0).AsString();
        raw.RawID = q->Fields(1).AsInteger();
        raw.Percent = q->Fields(2).AsDouble();
        raw.RoundDigits = q->Fields(3).AsInteger();
        // The chain up to the root; a loop in damaged rows ends it.
        for (int group = q->Fields(4).IsNull() ? 0 : q->Fields(4).AsInteger();
             group != 0 && raw.Groups.size() < parents.size() + 1; ) {
            // With group 7 under 3 and 3 at the root, `Groups` becomes 7, 3. A group missing from
            // the table is still added and ends the chain.
            raw.Groups.push_back(group);
            const auto it = parents.find(group);
            group = it == parents.end() ? 0 : it->second;
        }
        raws.push_back(std::move(raw));
    }
    return raws;
}

// A null limit is read as 0, so the caller cannot tell it from a stored zero.
std::map<int, TDozatorLimits> TRcpLoadingStore::DozatorLimits()
{
    std::map<int, TDozatorLimits> limits;
    for (IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select DOZATOR_ID, DOZ_MIN, DOZ_MAX from LIB_TOOLS_DOZATOR"), {}, FTran);
         !q->Eof(); q->Next())
        limits[q->Fields(0).AsInteger()] = {q->Fields(1).IsNull() ? 0.0 : q->Fields(1).AsDouble(),
                                            q->Fields(2).IsNull() ? 0.0 : q->Fields(2).AsDouble()};
    return limits;
}

TDynArrOfInt TRcpLoadingStore::AllowedRawGroups(int modelID)
{
    TDynArrOfInt groups;
    for (IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select RAW_GROUP_ID from SP_SEL_RAW_FOR_DOZATOR(?)"), {modelID}, FTran);
         !q->Eof(); q->Next())
        groups.push_back(q->Fields(0).AsInteger());
    return groups;
}

// The two tables are not joined to each other, just picked by their own keys; if either row is
// missing the result is empty.
QString TRcpLoadingStore::DozatorName(int typeID, int modelID)
{
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select (ld.DESCRIPTION || ' - ' || ltd.NAME) as DOZ_NAME from LIB_TYPE_DOZATOR ld, "
                                              "LIB_TOOLS_DOZATOR ltd where ld.DOZATOR_TYPE_ID = ? and ltd.DOZATOR_ID = ?"),
                               {typeID, modelID}, FTran);
    return q->Eof() ? QString() : q->Fields(0).AsString();
}

QString TRcpLoadingStore::DozatorModelName(int modelID)
{
    IGCFIBQuery q =
        ExecFIBSQL(FDb, QStringLiteral("select NAME from LIB_TOOLS_DOZATOR where DOZATOR_ID = ?"), {modelID}, FTran);
    return q->Eof() ? QString() : q->Fields(0).AsString();
}

// The transaction must exist before the source and the store, which keep its raw pointer.
TRcpLoadingSession::TRcpLoadingSession(TFbDatabase* db) : FDb(db), FTran(std::make_unique<TFbTransaction>(db))
{
    FTran->StartTransaction();
    FSource = std::make_unique<TDbTechSchemaSource>(db, FTran.get());
    FStore = std::make_unique<TRcpLoadingStore>(db, FTran.get());
}

// Defined here, where TFbTransaction is a complete type, as the unique_ptr needs to delete it.
// Members go in reverse order, so the store and the source are destroyed before the transaction.
TRcpLoadingSession::~TRcpLoadingSession() = default;

int TRcpLoadingSession::ActiveSchemaID() { return TTechSchemaStore::ActiveSchemaID(FDb, FTran.get()); }

std::optional<TRcpTechSchemaTexts> TRcpLoadingSession::ReadLoading(int rcpID, int schemaID)
{
    return TTechSchemaStore::ReadRcpLoading(FDb, FTran.get(), rcpID, schemaID);
}

// Just EFIBError becomes false; other exceptions pass to the caller. This method does not end the
// transaction itself, so a successful write still needs Commit.
bool TRcpLoadingSession::WriteLoading(int rcpID, int schemaID, const TRcpTechSchemaTexts& texts)
{
    try {
        TTechSchemaStore::WriteRcpLoading(FDb, FTran.get(), rcpID, schemaID, texts);
        return true;
    } catch (const EFIBError&) {
        return false;
    }
}

// Without an active transaction there is nothing to commit, and that counts as success.
bool TRcpLoadingSession::Commit()
{
    if (!FTran->Active())
        return true;
    try {
        FTran->Commit();
        return true;
    } catch (const EFIBError&) {
        if (FTran->Active())
            FTran->Rollback();
        return false;
    }
}

// Does nothing once the transaction has ended, so it may follow a Commit.
void TRcpLoadingSession::Rollback()
{
    if (FTran->Active())
        FTran->Rollback();
}
