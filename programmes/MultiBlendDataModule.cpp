// The programme's document: its header row, read under a lock and written
// at each save, its raw list with the storage ids and the programme-wide
// limits, the links to its recipes, and the save of all of it in one
// transaction.
#include "programmes/MultiBlendDataModule.h"

#include "core/DocListVersions.h"
#include "recipes/editing/GridCells.h"
#include "core/ParamStore.h"
#include "core/QueryHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbTransaction.h"
#include "recipes/model/PrgDocumentLists.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpRaw.h"
#include "dictionaries/raw/RawDct.h"

#include <QUuid>
#include <cmath>
#include <set>

namespace {

int IntOf(TFbField& field)
{
    return field.IsNull() ? 0 : field.AsInteger();
}

double FloatOf(TFbField& field)
{
    return field.IsNull() ? 0 : field.AsDouble();
}

QVariant IDOrNull(int id)
{
    return id == 0 ? QVariant() : QVariant(id);
}

} // namespace

int TMultiBlendDM::RcpDocTypeOf(int feedPrgType)
{
    switch (feedPrgType) {
    case fptCompoundFeed:
        return RcpIDs::DocRcp;
    case fptRacion:
        return RcpIDs::DocRacion;
    case fptPremix:
        return RcpIDs::DocPremix;
    default:
        return 0;
    }
}

int TMultiBlendDM::RootGroupOf(int feedPrgType)
{
    return feedPrgType >= fptCompoundFeed && feedPrgType <= fptPremix ? feedPrgType + 1 : 0;
}

TMultiBlendDM::TMultiBlendDM(TMultiBlendHost host, IMultiBlendStore* store)
    : TAbstMultiBlendDM(std::move(host), store, true)
{
}

TMultiBlendDM::~TMultiBlendDM() = default;

TFbTransaction& TMultiBlendDM::Tran() const
{
    TFbTransaction* tran = Store() ? Store()->Transaction() : nullptr;
    if (!tran || !tran->DefaultDatabase() || !Host().Rcp)
        throw EMultiBlendError(QStringLiteral("Feed program do not loaded"));
    if (!tran->Active())
        tran->StartTransaction();
    return *tran;
}

void TMultiBlendDM::CheckLoaded() const
{
    if (!FLoaded)
        throw EMultiBlendError(QStringLiteral("Feed program do not loaded"));
}

// ------------------------------------------------------------------ loading

int TMultiBlendDM::LoadMix(int feedPrgID)
{
    ClearRcpList();
    SetMixID(feedPrgID);
    FLoaded = false;
    FFeedPrgRawList.clear();
    FFeedPrgRawMinMax.clear();
    FDeletedRawList.clear();
    FLinks.clear();
    FDeletedLinks.clear();
    // The header first: its lock keeps other workstations out of the rest.
    ReadHeader(feedPrgID);
    ReadRawList(feedPrgID);
    FSubObjects.Load(&Tran(), feedPrgID);
    ReadLinks(feedPrgID);
    FLoaded = true;
    TAbstMultiBlendDM::SetClientID(FHeader.ClientID);
    Grids().ShowRawDisplayMode(static_cast<TRawDisplayMode>(FHeader.RawDisplayMode));
    std::vector<int> rcpIDs;
    for (const TRcpLink& link : FLinks)
        rcpIDs.push_back(link.RcpID);
    // The programme's values of its raws replace the recipes' own: those are not read.
    const std::set<int> valued = FSubObjects.StorageIDsWithValues();
    std::set<int> rawsValued;
    for (const auto& [rawID, storageID] : FFeedPrgRawList)
        if (valued.count(storageID))
            rawsValued.insert(rawID);
    std::vector<std::unique_ptr<TAbstRcpData>> loaded = Store()->LoadMany(rcpIDs, NeedLock(), rawsValued);
    for (size_t i = 0; i < loaded.size(); ++i) {
        auto* rcp = dynamic_cast<TMixedFeedRcpData*>(loaded[i].get());
        if (!rcp)
            throw EMultiBlendError(QStringLiteral("Recipe ID=%1 not found").arg(rcpIDs[i]));
        loaded[i].release();
        std::unique_ptr<TMixedFeedRcpData> taken(rcp);
        AttachRcp(std::move(taken), -1);
        TakeProgrammeRaws(*rcp);
        rcp->CalcIntegrals();
        // Its cost as opened is the base of the cost differences shown.
        rcp->Prices().SetPrevOutCost(rcp->OutCost());
    }
    SetActiveRcp(RcpCount() > 0 ? GetRcp(0) : nullptr);
    return RcpCount();
}

void TMultiBlendDM::TakeProgrammeRaws(TMixedFeedRcpData& rcp)
{
    // Every raw of the programme has a line in every recipe.
    TRawDct* raws = Host().Rcp->RawDct();
    const std::map<int, int> programmeRaws = FFeedPrgRawList;
    for (const auto& [rawID, storageID] : programmeRaws) {
        const bool nestedRecipe = rawID >= TAbstRaw::FirstStubRawID && rawID <= TAbstRaw::LastStubRawID;
        if (rcp.GetRawByID(rawID) || nestedRecipe || !raws || !raws->GetByID(rawID))
            continue;
        AddIngredientToRcp(rcp, rawID, rcp.Header().HotRawListID(), nullptr);
    }
    for (const auto& line : rcp.RawList())
        FSubObjects.ApplyTo(*line);
}

void TMultiBlendDM::ReadHeader(int feedPrgID)
{
    FHeader = ReadHeaderRow(Tran(), feedPrgID);
}

void TMultiBlendDM::LockHeaderRow(TFbTransaction& tran, int feedPrgID)
{
    try {
        ExecFIBSQL(tran.DefaultDatabase(), QStringLiteral("select FEED_PRG_ID from FEED_PRG_LIST where FEED_PRG_ID = ? with lock"),
                   {feedPrgID}, &tran);
    } catch (const EFIBInterBaseError& e) {
        if (e.IsLockConflict())
            throw EFeedPrgLocked(LC("Кормовая программа открыта другим пользователем"));
        throw;
    }
}

TFeedPrgHeader TMultiBlendDM::ReadHeaderRow(TFbTransaction& tran, int feedPrgID)
{
    LockHeaderRow(tran, feedPrgID);
    IGCFIBQuery row = ExecFIBSQL(tran.DefaultDatabase(),
                                 QStringLiteral("select FP_GROUP_ID, SEL, FEED_PRG_TYPE, FEED_PRG_ID, HOT_RAW_LIST_ID as "
                                                "HotRawListID, FEED_PRG_DATE, FEED_PRG_NAME, DESCRIPTION, CLIENT_ID, ECONOMIC, "
                                                "FEED_PRG_NUM, ECONOMIC_TYPE, FP_CMP_MODE, ENTERPRISE_ID, RAW_DISPLAY_MODE, "
                                                "APPLY_OVP_DATA_FOR_ALL_RCPS, LAST_EDITOR, GUID, BASED_ON from FEED_PRG_LIST "
                                                "where FEED_PRG_ID=:FEED_PRG_ID"),
                                 {feedPrgID}, &tran);
    if (row->Eof())
        throw EMultiBlendError(QStringLiteral("Feed program ID=%1 not found").arg(feedPrgID));
    TFeedPrgHeader h;
    h.GroupID = IntOf(row->Fields(0));
    h.Type = IntOf(row->Fields(2));
    h.FeedPrgID = feedPrgID;
    h.HotRawListID = IntOf(row->Fields(4));
    h.Date = row->Fields(5).IsNull() ? QDateTime() : row->Fields(5).AsDateTime();
    h.Name = row->Fields(6).AsString();
    h.Description = row->Fields(7).AsString();
    h.ClientID = IntOf(row->Fields(8));
    h.Economic = row->Fields(9).IsNull() ? QByteArray() : row->Fields(9).AsBytes();
    h.Num = IntOf(row->Fields(10));
    h.EconomicType = IntOf(row->Fields(11));
    h.CompareMode = IntOf(row->Fields(12)) == 1;
    h.EnterpriseID = IntOf(row->Fields(13));
    h.RawDisplayMode = IntOf(row->Fields(14));
    h.ApplyOVPDataForAllRcps = IntOf(row->Fields(15)) == 1;
    h.LastEditor = row->Fields(16).AsString();
    const QUuid guid(row->Fields(17).AsString().trimmed());
    h.GUID = guid.isNull() ? QString() : guid.toString(QUuid::WithoutBraces).toUpper();
    h.BasedOn = IntOf(row->Fields(18));
    return h;
}

void TMultiBlendDM::ReadRawList(int feedPrgID)
{
    TFbTransaction& tran = Tran();
    auto rows = ExecFIBSQL(tran.DefaultDatabase(),
                           QStringLiteral("select feed_prg_raw_list_id, raw_id, raw_min, raw_max, price_delta_min, "
                                          "price_delta_max, shadow_price, limit_type from feed_prg_raw_list where "
                                          "feed_prg_id=?a"),
                           {feedPrgID}, &tran);
    for (; !rows->Eof(); rows->Next()) {
        const int rawID = IntOf(rows->Fields(1));
        FFeedPrgRawList[rawID] = IntOf(rows->Fields(0));
        const TFeedPrgRawConstraint limit{FloatOf(rows->Fields(2)), FloatOf(rows->Fields(3)),
                                          FloatOf(rows->Fields(4)), FloatOf(rows->Fields(5)),
                                          FloatOf(rows->Fields(6)), IntOf(rows->Fields(7))};
        if (limit.Min != 0 || limit.Max != 0)
            FFeedPrgRawMinMax[rawID] = limit;
    }
}

void TMultiBlendDM::ReadLinks(int feedPrgID)
{
    TFbTransaction& tran = Tran();
    auto rows = ExecFIBSQL(tran.DefaultDatabase(),
                           QStringLiteral("select r.FP_RCP_ID, r.RCP_ID, r.SEQUENCE_ID from FEED_PRG_RCP r join DOC_DCT d "
                                          "on d.DOC_ID = r.RCP_ID where r.FEED_PRG_ID = ?p order by r.SEQUENCE_ID"),
                           {feedPrgID}, &tran);
    for (; !rows->Eof(); rows->Next()) {
        TRcpLink link;
        link.FpRcpID = IntOf(rows->Fields(0));
        link.RcpID = IntOf(rows->Fields(1));
        link.SequenceID = link.StoredSequenceID = IntOf(rows->Fields(2));
        link.Stored = true;
        FLinks.push_back(link);
    }
}

// ------------------------------------------------------------------- saving

void TMultiBlendDM::RenumberFeedPrgRcps()
{
    CheckLoaded();
    for (TRcpLink& link : FLinks)
        if (TMixedFeedRcpData* rcp = GetRcpByID(link.RcpID))
            link.SequenceID = IndexOfRcp(rcp);
}

std::set<int> TMultiBlendDM::StorageIDs() const
{
    std::set<int> ids;
    for (const auto& [rawID, storageID] : FFeedPrgRawList)
        ids.insert(storageID);
    return ids;
}

void TMultiBlendDM::WriteHeader(TFbTransaction& tran)
{
    const TFeedPrgHeader& h = FHeader;
    // Written whole at every save: the database keeps the last editor and the moment.
    ExecFIBSQL(tran.DefaultDatabase(),
               QStringLiteral("update FEED_PRG_LIST set HOT_RAW_LIST_ID=?, FEED_PRG_DATE=?, FEED_PRG_NAME=?, "
                              "DESCRIPTION=?, CLIENT_ID=?, ECONOMIC=?, FEED_PRG_NUM=?, ECONOMIC_TYPE=?, FP_CMP_MODE=?, "
                              "ENTERPRISE_ID=?, RAW_DISPLAY_MODE=?, LAST_EDITOR=?, APPLY_OVP_DATA_FOR_ALL_RCPS=? "
                              "where FEED_PRG_ID=?"),
               {IDOrNull(h.HotRawListID), h.Date, h.Name, h.Description, IDOrNull(h.ClientID),
                h.Economic.isEmpty() ? QVariant() : QVariant(h.Economic), MultiblendNumber(), h.EconomicType,
                h.CompareMode ? 1 : 0, IDOrNull(h.EnterpriseID), h.RawDisplayMode, h.LastEditor,
                h.ApplyOVPDataForAllRcps ? 1 : 0, h.FeedPrgID},
               &tran);
}

void TMultiBlendDM::WriteRawList(TFbTransaction& tran)
{
    TFbDatabase* db = tran.DefaultDatabase();
    // What hangs on a raw that left goes with its row.
    for (const int storageID : FDeletedRawList)
        ExecFIBSQL(db, QStringLiteral("delete from feed_prg_raw_list where feed_prg_raw_list_id=?p"), {storageID}, &tran);
    IGCFIBQuery upsert =
        PrepareFIBSQLQuery(db,
                           QStringLiteral("UPDATE OR INSERT INTO feed_prg_raw_list (feed_prg_raw_list_id, feed_prg_id, "
                                          "raw_id, raw_min, raw_max, price_delta_min, price_delta_max, shadow_price, "
                                          "limit_type) values (?p1,?p2,?p3, ?p4,?p5, ?p6, ?p7, ?p8, ?p9)"),
                           &tran);
    for (const auto& [rawID, storageID] : FFeedPrgRawList) {
        const auto limit = FFeedPrgRawMinMax.find(rawID);
        const TFeedPrgRawConstraint c = limit == FFeedPrgRawMinMax.end() ? TFeedPrgRawConstraint{} : limit->second;
        ExecPreparedFIBSQL(upsert, {storageID, FHeader.FeedPrgID, rawID, c.Min, c.Max, c.PriceDeltaMin, c.PriceDeltaMax,
                                    c.ShadowPrice, c.LimitType});
    }
}

void TMultiBlendDM::WriteLinks(TFbTransaction& tran)
{
    TFbDatabase* db = tran.DefaultDatabase();
    for (const int fpRcpID : FDeletedLinks)
        ExecFIBSQL(db, QStringLiteral("delete from FEED_PRG_RCP where FP_RCP_ID=?p"), {fpRcpID}, &tran);
    for (const TRcpLink& link : FLinks) {
        if (!link.Stored)
            ExecFIBSQL(db,
                       QStringLiteral("insert into FEED_PRG_RCP (FP_RCP_ID, FEED_PRG_ID, RCP_ID, SEQUENCE_ID) values "
                                      "(?, ?, ?, ?) returning FP_RCP_ID"),
                       {link.FpRcpID, FHeader.FeedPrgID, link.RcpID, link.SequenceID}, &tran);
        else if (link.SequenceID != link.StoredSequenceID)
            ExecFIBSQL(db, QStringLiteral("update FEED_PRG_RCP set SEQUENCE_ID=? where FP_RCP_ID=?"),
                       {link.SequenceID, link.FpRcpID}, &tran);
    }
}

void TMultiBlendDM::MarkProgrammeListChanged(TFbTransaction& tran)
{
    // Inside the save's transaction: other workstations hear of the
    // programme exactly when it is stored.
    static const std::map<int, TDocumentListType> lists{{RcpIDs::DocRcp, dltFeedPrgList},
                                                        {RcpIDs::DocPremix, dltPremixPrgList},
                                                        {RcpIDs::DocRacion, dltRacionPrgList}};
    if (!ActiveRcp())
        return;
    const auto list = lists.find(ActiveRcp()->DocTypeID());
    if (list == lists.end() || !FindDocumentList(list->second))
        return;
    ExecFIBSQL(tran.DefaultDatabase(),
               QStringLiteral("select gen_id(%1, 1) from rdb$database").arg(DocListGeneratorName(list->second)), {},
               &tran);
}

void TMultiBlendDM::Save(bool /*showProgress*/)
{
    CheckLoaded();
    TFbTransaction& tran = Tran();
    TFbDatabase* db = tran.DefaultDatabase();
    RenumberFeedPrgRcps();
    std::vector<TMixedFeedRcpData*> saved;
    // One savepoint for the whole programme: a failure anywhere takes every
    // row of this save back, and the recipes saved before it are written
    // whole at the next save.
    ExecFIBSQL(db, QStringLiteral("savepoint FEED_PRG_SAVE"), {}, &tran);
    try {
        if (Host().WriteLog)
            Host().WriteLog(QStringLiteral("Сохранение"), GetContextName(), ltSaved, true);
        WriteHeader(tran);
        WriteRawList(tran);
        for (const auto& rcp : Recipes()) {
            Store()->Save(*rcp);
            saved.push_back(rcp.get());
        }
        if (RcpCount() > 0)
            FSubObjects.Write(&tran, *GetRcp(0), StorageIDs());
        WriteLinks(tran);
        MarkProgrammeListChanged(tran);
        ExecFIBSQL(db, QStringLiteral("release savepoint FEED_PRG_SAVE only"), {}, &tran);
    } catch (...) {
        try {
            ExecFIBSQL(db, QStringLiteral("rollback to savepoint FEED_PRG_SAVE"), {}, &tran);
        } catch (...) {
        }
        for (TMixedFeedRcpData* rcp : saved)
            Store()->SaveTakenBack(*rcp);
        throw;
    }
    Store()->CommitRetaining();
    ++FSaveCount;
    // Only what was committed counts as stored.
    FDeletedRawList.clear();
    FDeletedLinks.clear();
    for (TRcpLink& link : FLinks) {
        link.Stored = true;
        link.StoredSequenceID = link.SequenceID;
    }
    FSubObjects.Written(StorageIDs());
    History().UndoRedoMgr().Clear();
    if (ActiveRcp() && Host().InvalidateDocumentList)
        Host().InvalidateDocumentList(ActiveRcp()->DocTypeID());
    SetIsNew(false);
}

int TMultiBlendDM::InsertFeedProgram(int feedPrgType, int groupID, int basedOn)
{
    if (RcpDocTypeOf(feedPrgType) == 0)
        throw EMultiBlendError(QStringLiteral("Unknown feed program type %1").arg(feedPrgType));
    TFbTransaction& tran = Tran();
    TFbDatabase* db = tran.DefaultDatabase();
    const int id = Host().Rcp->GenID(QStringLiteral("FEED_PRG_LIST_GEN"), 1);
    const int num = ExecFIBSQL(db,
                               QStringLiteral("select coalesce(max(FEED_PRG_NUM), 0) + 1 from FEED_PRG_LIST where "
                                              "FEED_PRG_TYPE = ?"),
                               {feedPrgType}, &tran)
                        ->Fields(0)
                        .AsInteger();
    const int group = groupID > 0 ? groupID : RootGroupOf(feedPrgType);
    ExecFIBSQL(db,
               QStringLiteral("insert into FEED_PRG_LIST (FEED_PRG_ID, FP_GROUP_ID, SEL, FEED_PRG_NUM, FEED_PRG_DATE, "
                              "FEED_PRG_TYPE, FEED_PRG_NAME, HOT_RAW_LIST_ID, DESCRIPTION, RAW_DISPLAY_MODE, "
                              "APPLY_OVP_DATA_FOR_ALL_RCPS, LAST_EDITOR, GUID, BASED_ON, CDATE) values (?, ?, 0, ?, ?, ?, "
                              "?, null, '', 0, 0, '', ?, ?, current_timestamp)"),
               {id, group, num, QDateTime(QDate::currentDate(), QTime()), feedPrgType,
                Fmt(QStringLiteral("%s №%d"), LC("Кормовая программа"), num),
                QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), IDOrNull(basedOn)},
               &tran);
    return id;
}

// ----------------------------------------------------------- the raw list

void TMultiBlendDM::AssignStorageID(TRcpRaw& line)
{
    auto entry = FFeedPrgRawList.find(line.RawID());
    if (entry == FFeedPrgRawList.end())
        entry = FFeedPrgRawList.emplace(line.RawID(), Host().Rcp->GenID(QStringLiteral("FEED_PRG_RAW_LIST_GEN"), 1)).first;
    line.SetStorageID(entry->second);
}

const TFeedPrgRawConstraint* TMultiBlendDM::GetFeedPrgRawConstraint(int rawID) const
{
    const auto limit = FFeedPrgRawMinMax.find(rawID);
    return limit == FFeedPrgRawMinMax.end() ? nullptr : &limit->second;
}

double TMultiBlendDM::GetFeedPrgRawMin(int rawID) const
{
    const TFeedPrgRawConstraint* limit = GetFeedPrgRawConstraint(rawID);
    return limit ? limit->Min : 0;
}

double TMultiBlendDM::GetFeedPrgRawMax(int rawID) const
{
    const TFeedPrgRawConstraint* limit = GetFeedPrgRawConstraint(rawID);
    return limit ? limit->Max : 0;
}

void TMultiBlendDM::SetRawLimit(int rawID, double value, bool isMax)
{
    const double min = isMax ? GetFeedPrgRawMin(rawID) : value;
    const double max = isMax ? value : GetFeedPrgRawMax(rawID);
    if (const QString fault = FeedPrgRawLimitsFault(min, max); !fault.isEmpty())
        throw EMultiBlendError(fault);
    TFeedPrgRawConstraint& limit = FFeedPrgRawMinMax[rawID];
    (isMax ? limit.Max : limit.Min) = value;
}

void TMultiBlendDM::SetFeedPrgRawMin(int rawID, double value)
{
    SetRawLimit(rawID, value, false);
}

void TMultiBlendDM::SetFeedPrgRawMax(int rawID, double value)
{
    SetRawLimit(rawID, value, true);
}

std::vector<const TRcpRaw*> TMultiBlendDM::ProgrammeRawLines() const
{
    std::vector<const TRcpRaw*> lines;
    std::set<int> seen;
    for (const auto& rcp : Recipes())
        for (const auto& line : rcp->RawList())
            if (seen.insert(line->RawID()).second)
                lines.push_back(line.get());
    return lines;
}

bool TMultiBlendDM::HasGlobalRawConstraint() const
{
    for (const TRcpRaw* line : ProgrammeRawLines())
        if (GetFeedPrgRawMin(line->RawID()) > 0 || GetFeedPrgRawMax(line->RawID()) > 0)
            return true;
    return false;
}

int TMultiBlendDM::CountFeedPrgRawLimits() const
{
    int count = 0;
    for (const TRcpRaw* line : ProgrammeRawLines())
        count += (GetFeedPrgRawMin(line->RawID()) != 0) + (GetFeedPrgRawMax(line->RawID()) != 0);
    return count;
}

void TMultiBlendDM::SetFeedPrgRawResults(int rawID, double priceDeltaMin, double priceDeltaMax, double shadowPrice,
                                         int limitType)
{
    const auto limit = FFeedPrgRawMinMax.find(rawID);
    if (limit == FFeedPrgRawMinMax.end())
        return;
    limit->second.PriceDeltaMin = priceDeltaMin;
    limit->second.PriceDeltaMax = priceDeltaMax;
    limit->second.ShadowPrice = shadowPrice;
    limit->second.LimitType = limitType;
}

void TMultiBlendDM::ResetFeedPrgRawResults()
{
    for (auto& [rawID, limit] : FFeedPrgRawMinMax)
        SetFeedPrgRawResults(rawID, 0, 0, 0, 0);
}

void TMultiBlendDM::RemoveIngredientFromAllRcps(int rawID, int nestedRcpID, TMultiobjectUndoRedoItem* undoItem)
{
    TAbstMultiBlendDM::RemoveIngredientFromAllRcps(rawID, nestedRcpID, undoItem);
    // Its limit stays in memory (a raw that comes back shows it again) but is no longer saved.
    for (const auto& rcp : Recipes())
        if (rcp->GetRawByID(rawID))
            return;
    const auto entry = FFeedPrgRawList.find(rawID);
    if (entry == FFeedPrgRawList.end())
        return;
    FDeletedRawList.push_back(entry->second);
    FFeedPrgRawList.erase(entry);
}

void TMultiBlendDM::ReloadRawFromPrice()
{
    TAbstMultiBlendDM::ReloadRawFromPrice();
    SyncStorageIDs();
    PruneUnusedRaws();
    Grids().BuildData(false);
}

void TMultiBlendDM::SyncStorageIDs()
{
    std::set<int> held;
    for (const auto& rcp : Recipes())
        for (const auto& line : rcp->RawList()) {
            AssignStorageID(*line);
            held.insert(line->RawID());
        }
    for (auto entry = FFeedPrgRawList.begin(); entry != FFeedPrgRawList.end();) {
        if (held.count(entry->first)) {
            ++entry;
            continue;
        }
        FDeletedRawList.push_back(entry->second);
        entry = FFeedPrgRawList.erase(entry);
    }
}

void TMultiBlendDM::FixupRawID(int oldID, int newID)
{
    const auto entry = FFeedPrgRawList.find(oldID);
    if (entry == FFeedPrgRawList.end())
        return;
    const int storageID = entry->second;
    FFeedPrgRawList.erase(entry);
    FFeedPrgRawList.emplace(newID, storageID);
}

void TMultiBlendDM::SetupRawGridFields()
{
    // The programme's limits are shown and typed into (RawGridEdit).
    for (const QString& name : {QStringLiteral("FeedPrgRawMin"), QStringLiteral("FeedPrgRawMax")})
        if (TField* field = Grids().mdsMultiBlendData.FindField(name)) {
            field->SetVisible(true);
            field->OnChange = [this](TField* f) {
                if (!IsLoading())
                    FieldDataChange(f);
            };
        }
}

void TMultiBlendDM::FillRawRowFields(std::vector<QVariant>& row, int /*rcpIndex*/, TRcpRaw& line)
{
    const TMultiblendDataSetType t = mdstMultiblendData;
    const TFeedPrgRawConstraint* limit = GetFeedPrgRawConstraint(line.RawID());
    const auto put = [&](TMultiBlendCollumnType kind, double value) {
        PutCell(row, Grids().FieldsCache().Common(t, kind), limit ? NullIfZero(value) : QVariant());
    };
    put(mbctFeedPrgRawMin, limit ? limit->Min : 0);
    put(mbctFeedPrgRawMax, limit ? limit->Max : 0);
    put(mbctMinusPriceGlobalRestrict, limit ? limit->PriceDeltaMin : 0);
    put(mbctPlusPriceGlobalRestrict, limit ? limit->PriceDeltaMax : 0);
    put(mbctCompRejectionGlobalRestrict, limit ? limit->ShadowPrice : 0);
}

void TMultiBlendDM::RawGridEdit(TField* field, TMultiBlendCollumnType kind, double value)
{
    if (kind != mbctFeedPrgRawMin && kind != mbctFeedPrgRawMax) {
        TAbstMultiBlendDM::RawGridEdit(field, kind, value);
        return;
    }
    const int rawID = Edits().RawIDOfGridRow();
    SetRawLimit(rawID, value, kind == mbctFeedPrgRawMax);
    Grids().ShowRecipeChanges();
}
