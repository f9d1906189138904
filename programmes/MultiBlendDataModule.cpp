// The programme's document: its header row, read under a lock and written
// at each save, its raw list with the storage ids and the programme-wide
// limits, the links to its recipes, and the save of all of it in one
// transaction.
#include "programmes/MultiBlendDataModule.h"

#include "core/DocListVersions.h"
#include "recipes/editing/GridCells.h"
#include "core/ParamStore.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "programmes/storage/FeedPrgStore.h"
#include "recipes/model/PrgDocumentLists.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpRaw.h"
#include "dictionaries/raw/RawDct.h"

#include <cmath>
#include <set>

int TMultiBlendDM::RcpDocTypeOf(int feedPrgType)
{
    // 0 stands for an unknown kind; InsertFeedProgram uses it to refuse one.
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
    // The root group is the kind plus one: compound-feed, FEED_PRG_TYPE 1, gives 2 and premix, 3,
    // gives 4. A kind outside the range gives 0. The test relies on the three constants being
    // consecutive.
    return feedPrgType >= fptCompoundFeed && feedPrgType <= fptPremix ? feedPrgType + 1 : 0;
}

TMultiBlendDM::TMultiBlendDM(TMultiBlendHost host, IMultiBlendStore* store)
    : TAbstMultiBlendDM(std::move(host), store, true)
{
}

TMultiBlendDM::~TMultiBlendDM() = default;

TFbTransaction& TMultiBlendDM::Tran() const
{
    // The module's own rows are reached through here, so they need a store, a recipe context and a
    // started transaction. Code that has called Db() or Tran() may therefore use Host().Rcp
    // without testing it.
    TFbTransaction* tran = Store() && Host().Rcp ? TFeedPrgStore::Started(Store()->Transaction()) : nullptr;
    if (!tran)
        throw EMultiBlendError(QStringLiteral("Feed program do not loaded"));
    return *tran;
}

// Built anew at each call and not kept, so it works on the transaction that is current at that
// moment.
TFeedPrgStore TMultiBlendDM::Db() const { return TFeedPrgStore(Tran()); }

void TMultiBlendDM::CheckLoaded() const
{
    if (!FLoaded)
        throw EMultiBlendError(QStringLiteral("Feed program do not loaded"));
}

// ------------------------------------------------------------------ loading

int TMultiBlendDM::LoadMix(int feedPrgID)
{
    // The old programme is dropped before the new one is read. FLoaded stays false until the
    // programme's own rows are in, so if one of those reads throws, CheckLoaded refuses a save of
    // half a programme.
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
    FSubObjects.Load(Db(), feedPrgID);
    ReadLinks(feedPrgID);
    FLoaded = true;
    TAbstMultiBlendDM::SetClientID(FHeader.ClientID);
    Grids().ShowRawDisplayMode(static_cast<TRawDisplayMode>(FHeader.RawDisplayMode));
    std::vector<int> rcpIDs;
    for (const TRcpLink& link : FLinks)
        rcpIDs.push_back(link.RcpID);
    // The programme's values of its raws replace the recipes' own: those are not read.
    const std::set<int> valued = FSubObjects.StorageIDsWithValues();
    // Goes from raw id by storage id to values: if raw 12 is stored under 501 and values are held
    // under 501, raw 12 is in the set. A raw without held values is left out, so that the recipe's
    // own are read for it.
    std::set<int> rawsValued;
    for (const auto& [rawID, storageID] : FFeedPrgRawList)
        if (valued.count(storageID))
            rawsValued.insert(rawID);
    std::vector<std::unique_ptr<TAbstRcpData>> loaded = Store()->LoadMany(rcpIDs, NeedLock(), rawsValued);
    // The index ties each recipe to the id that was asked for, so the message names the right one
    // only if LoadMany keeps the order of rcpIDs.
    for (size_t i = 0; i < loaded.size(); ++i) {
        auto* rcp = dynamic_cast<TMixedFeedRcpData*>(loaded[i].get());
        if (!rcp)
            throw EMultiBlendError(QStringLiteral("Recipe ID=%1 not found").arg(rcpIDs[i]));
        // Ownership moves to the derived type only after the cast has succeeded; until then the
        // vector would still free the recipe on a throw.
        loaded[i].release();
        std::unique_ptr<TMixedFeedRcpData> taken(rcp);
        AttachRcp(std::move(taken), -1);
        // The integrals come after the programme's raws, as the lines added and the values
        // replaced here enter into them; the cost is taken last for the same reason.
        TakeProgrammeRaws(*rcp);
        rcp->CalcIntegrals();
        // Its cost as opened is the base of the cost differences shown.
        rcp->Prices().SetPrevOutCost(rcp->OutCost());
    }
    // A programme without recipes is allowed and has no active one.
    SetActiveRcp(RcpCount() > 0 ? GetRcp(0) : nullptr);
    return RcpCount();
}

void TMultiBlendDM::TakeProgrammeRaws(TMixedFeedRcpData& rcp)
{
    // Every raw of the programme has a line in every recipe.
    TRawDct* raws = Host().Rcp->RawDct();
    // A copy, because AssignStorageID files new entries in FFeedPrgRawList, and the loop should
    // see just the raws that were there when it began.
    const std::map<int, int> programmeRaws = FFeedPrgRawList;
    for (const auto& [rawID, storageID] : programmeRaws) {
        const bool nestedRecipe = rawID >= TAbstRaw::FirstStubRawID && rawID <= TAbstRaw::LastStubRawID;
        // No line is added for a raw the recipe already has, for an id in the stub range, which
        // stands for a nested recipe, or for a raw the dictionary does not know. Without a
        // dictionary nothing is added at all.
        if (rcp.GetRawByID(rawID) || nestedRecipe || !raws || !raws->GetByID(rawID))
            continue;
        AddIngredientToRcp(rcp, rawID, rcp.Header().HotRawListID(), nullptr);
    }
    // Runs after the loop above so that the lines just added take the programme's values too.
    for (const auto& line : rcp.RawList())
        FSubObjects.ApplyTo(*line);
}

void TMultiBlendDM::ReadHeader(int feedPrgID)
{
    FHeader = ReadHeaderRow(Tran(), feedPrgID);
}

void TMultiBlendDM::LockHeaderRow(TFbTransaction& tran, int feedPrgID) { TFeedPrgStore(tran).LockHeader(feedPrgID); }

TFeedPrgHeader TMultiBlendDM::ReadHeaderRow(TFbTransaction& tran, int feedPrgID)
{
    return TFeedPrgStore(tran).ReadHeader(feedPrgID);
}

void TMultiBlendDM::ReadRawList(int feedPrgID)
{
    // A raw with both limits at 0 gets no entry in FFeedPrgRawMinMax. Its getters then return 0,
    // and FillRawRowFields leaves its cells empty.
    for (const TFeedPrgRawRow& row : Db().RawRows(feedPrgID)) {
        FFeedPrgRawList[row.RawID] = row.StorageID;
        if (row.Limit.Min != 0 || row.Limit.Max != 0)
            FFeedPrgRawMinMax[row.RawID] = row.Limit;
    }
}

void TMultiBlendDM::ReadLinks(int feedPrgID)
{
    // Both sequence fields start equal, so WriteLinks updates a link only when the recipe's place
    // has changed since the load.
    for (const TFeedPrgLinkRow& row : Db().Links(feedPrgID)) {
        TRcpLink link;
        link.FpRcpID = row.FpRcpID;
        link.RcpID = row.RcpID;
        link.SequenceID = link.StoredSequenceID = row.SequenceID;
        link.Stored = true;
        FLinks.push_back(link);
    }
}

// ------------------------------------------------------------------- saving

void TMultiBlendDM::RenumberFeedPrgRcps()
{
    CheckLoaded();
    // A link whose recipe is not in the module keeps the number it had.
    for (TRcpLink& link : FLinks)
        if (TMixedFeedRcpData* rcp = GetRcpByID(link.RcpID))
            link.SequenceID = IndexOfRcp(rcp);
}

std::set<int> TMultiBlendDM::StorageIDs() const
{
    // These ids decide which rows the save may delete and which records survive it, so a raw that
    // left the list is no longer covered.
    std::set<int> ids;
    for (const auto& [rawID, storageID] : FFeedPrgRawList)
        ids.insert(storageID);
    return ids;
}

void TMultiBlendDM::WriteHeader(const TFeedPrgStore& db)
{
    db.WriteHeader(FHeader, MultiblendNumber());
}

void TMultiBlendDM::WriteRawList(const TFeedPrgStore& db)
{
    // What hangs on a raw that left goes with its row.
    db.DeleteRawRows(FDeletedRawList);
    // Each raw in the list gets a row, with or without a limit: one that has none is written with
    // zeros, which mean no bound. Limits of raws outside the list are not written.
    std::vector<TFeedPrgRawRow> rows;
    for (const auto& [rawID, storageID] : FFeedPrgRawList) {
        const auto limit = FFeedPrgRawMinMax.find(rawID);
        rows.push_back({storageID, rawID, limit == FFeedPrgRawMinMax.end() ? TFeedPrgRawConstraint{} : limit->second});
    }
    db.WriteRawRows(FHeader.FeedPrgID, rows);
}

void TMultiBlendDM::WriteLinks(const TFeedPrgStore& db)
{
    // The list of deleted links is not emptied here but in Save after the commit, so a save that
    // was taken back deletes them again.
    for (const int fpRcpID : FDeletedLinks)
        db.DeleteLink(fpRcpID);
    // A new link is inserted whole. A stored one costs a write only if it moved: stored as 2 and
    // still 2, nothing happens; now 0, its sequence alone is written.
    for (const TRcpLink& link : FLinks) {
        if (!link.Stored)
            db.InsertLink(FHeader.FeedPrgID, {link.FpRcpID, link.RcpID, link.SequenceID});
        else if (link.SequenceID != link.StoredSequenceID)
            db.WriteLinkSequence(link.FpRcpID, link.SequenceID);
    }
}

void TMultiBlendDM::MarkProgrammeListChanged(const TFeedPrgStore& db)
{
    // Inside the save's transaction: other workstations hear of the
    // programme exactly when it is stored.
    static const std::map<int, TDocumentListType> lists{{RcpIDs::DocRcp, dltFeedPrgList},
                                                        {RcpIDs::DocPremix, dltPremixPrgList},
                                                        {RcpIDs::DocRacion, dltRacionPrgList}};
    // The document type comes from the active recipe, so without one there is no list to choose.
    if (!ActiveRcp())
        return;
    // A type that is not in the table, or a list without a generator, moves no version.
    const auto list = lists.find(ActiveRcp()->DocTypeID());
    const QString generator = list == lists.end() ? QString() : ProgrammeListGenerator(list->second);
    if (!generator.isEmpty())
        db.MoveListVersion(generator);
}

void TMultiBlendDM::Save(bool /*showProgress*/)
{
    // Checks, opening the store and renumbering stand before the savepoint: a throw from them
    // leaves nothing to take back. The new numbers are needed by WriteLinks further down.
    CheckLoaded();
    const TFeedPrgStore db = Db();
    RenumberFeedPrgRcps();
    // Holds the recipes whose own save went through, as they are the ones that must be told if a
    // later step fails. The pointers own nothing.
    std::vector<TMixedFeedRcpData*> saved;
    // One savepoint for the whole programme: a failure anywhere takes every
    // row of this save back, and the recipes saved before it are written
    // whole at the next save.
    db.BeginSave();
    try {
        if (Host().WriteLog)
            Host().WriteLog(QStringLiteral("Сохранение"), GetContextName(), ltSaved, true);
        WriteHeader(db);
        // Raw rows go before the values, which are stored under the storage ids of those rows.
        WriteRawList(db);
        for (const auto& rcp : Recipes()) {
            Store()->Save(*rcp);
            saved.push_back(rcp.get());
        }
        // The first recipe speaks for the whole programme. With no recipe the step is skipped, so
        // the stored values stay as they are instead of being compared with nothing.
        if (RcpCount() > 0)
            FSubObjects.Write(db, *GetRcp(0), StorageIDs());
        // A link names its recipe by id, so the recipes are saved before it.
        WriteLinks(db);
        MarkProgrammeListChanged(db);
        // Still inside the try, so that a failure to close the savepoint is handled like any
        // other.
        db.EndSave();
    } catch (...) {
        // An error while taking the save back is swallowed: the recipes must still be told, and
        // the caller should get the first error, which the bare throw below passes on.
        try {
            db.TakeSaveBack();
        } catch (...) {
        }
        for (TMixedFeedRcpData* rcp : saved)
            Store()->SaveTakenBack(*rcp);
        throw;
    }
    // Everything below changes what memory regards as stored. If the commit throws, none of it
    // runs, and the deleted rows and new links are still there for the next save.
    Store()->CommitRetaining();
    ++FSaveCount;
    // Only what was committed counts as stored.
    FDeletedRawList.clear();
    FDeletedLinks.clear();
    // The current numbers become the base for the next comparison; without this each later save
    // would insert the new links again.
    for (TRcpLink& link : FLinks) {
        link.Stored = true;
        link.StoredSequenceID = link.SequenceID;
    }
    // Uses the raw list as just saved, so records of raws that left the programme go now.
    FSubObjects.Written(StorageIDs());
    // Steps from before the save can no longer be undone.
    History().UndoRedoMgr().Clear();
    if (ActiveRcp() && Host().InvalidateDocumentList)
        Host().InvalidateDocumentList(ActiveRcp()->DocTypeID());
    SetIsNew(false);
}

int TMultiBlendDM::InsertFeedProgram(int feedPrgType, int groupID, int basedOn)
{
    // Checked before an id or a number is drawn for a kind that does not exist.
    if (RcpDocTypeOf(feedPrgType) == 0)
        throw EMultiBlendError(QStringLiteral("Unknown feed program type %1").arg(feedPrgType));
    // Db() comes first because it throws when there is no recipe context, which the next line uses
    // untested.
    const TFeedPrgStore db = Db();
    const int id = Host().Rcp->GenID(QStringLiteral("FEED_PRG_LIST_GEN"), 1);
    const int num = db.NextNumber(feedPrgType);
    // No group given means the root group of the kind: a ration, kind 2, with groupID 0 goes into
    // group 3.
    const int group = groupID > 0 ? groupID : RootGroupOf(feedPrgType);
    // The number is part of the default name, so number 14 ends in "№14". The module itself does
    // not change: LoadMix with the returned id opens the new programme.
    db.InsertHeader(id, group, num, feedPrgType, Fmt(QStringLiteral("%s №%d"), LC("Кормовая программа"), num), basedOn);
    return id;
}

// ----------------------------------------------------------- the raw list

void TMultiBlendDM::AssignStorageID(TRcpRaw& line)
{
    // One raw has one storage id in all recipes: the first line that brings it draws the id, later
    // ones share it. The generator is asked only if the raw has no entry. A raw that was removed
    // and comes back gets a fresh id, since its old one is already queued for deletion.
    auto entry = FFeedPrgRawList.find(line.RawID());
    if (entry == FFeedPrgRawList.end())
        entry = FFeedPrgRawList.emplace(line.RawID(), Host().Rcp->GenID(QStringLiteral("FEED_PRG_RAW_LIST_GEN"), 1)).first;
    line.SetStorageID(entry->second);
}

const TFeedPrgRawConstraint* TMultiBlendDM::GetFeedPrgRawConstraint(int rawID) const
{
    // Null means no entry was ever made for the raw; an entry may still hold zeros. The pointer
    // leads into the map and ends with the next LoadMix, which clears it.
    const auto limit = FFeedPrgRawMinMax.find(rawID);
    return limit == FFeedPrgRawMinMax.end() ? nullptr : &limit->second;
}

double TMultiBlendDM::GetFeedPrgRawMin(int rawID) const
{
    const TFeedPrgRawConstraint* limit = GetFeedPrgRawConstraint(rawID);
    // 0 is returned both for no entry and for a bound that is not set; the two mean the same.
    return limit ? limit->Min : 0;
}

double TMultiBlendDM::GetFeedPrgRawMax(int rawID) const
{
    const TFeedPrgRawConstraint* limit = GetFeedPrgRawConstraint(rawID);
    return limit ? limit->Max : 0;
}

void TMultiBlendDM::SetRawLimit(int rawID, double value, bool isMax)
{
    // The new value is checked together with the other bound as it stands. To move 2 to 10 up to
    // 12 to 20, the maximum has to be set first, as a minimum of 12 against 10 is refused.
    const double min = isMax ? GetFeedPrgRawMin(rawID) : value;
    const double max = isMax ? value : GetFeedPrgRawMax(rawID);
    if (const QString fault = FeedPrgRawLimitsFault(min, max); !fault.isEmpty())
        throw EMultiBlendError(fault);
    // operator[] creates the entry, so it comes after the check: a refused value leaves no trace.
    // Setting a bound back to 0 keeps the entry and its results.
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
    // Gives one line per raw, from the first recipe that has it. The recipes own the lines, so the
    // pointers are for use at once, not for keeping.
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
    // Goes by the lines and not by the map of limits, because the map keeps entries of raws that
    // have left the recipes, and those must not count.
    for (const TRcpRaw* line : ProgrammeRawLines())
        if (GetFeedPrgRawMin(line->RawID()) > 0 || GetFeedPrgRawMax(line->RawID()) > 0)
            return true;
    return false;
}

int TMultiBlendDM::CountFeedPrgRawLimits() const
{
    int count = 0;
    // Counts bounds, not raws: one raw with a minimum and a maximum and another with a maximum
    // alone make 3.
    for (const TRcpRaw* line : ProgrammeRawLines())
        count += (GetFeedPrgRawMin(line->RawID()) != 0) + (GetFeedPrgRawMax(line->RawID()) != 0);
    return count;
}

void TMultiBlendDM::SetFeedPrgRawResults(int rawID, double priceDeltaMin, double priceDeltaMax, double shadowPrice,
                                         int limitType)
{
    // Results for a raw without an entry are dropped. Creating one would make a raw without limits
    // look limited to GetFeedPrgRawConstraint.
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
    // The call finds the entry again and only assigns to its fields, so the loop's iterators stay
    // valid.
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
    // Reached only when no recipe holds the raw any more. While one does, its storage id must
    // stay, as the remaining lines are stored under it.
    const auto entry = FFeedPrgRawList.find(rawID);
    if (entry == FFeedPrgRawList.end())
        return;
    // The row itself goes at the next save, in WriteRawList; until then only its storage id is
    // remembered.
    FDeletedRawList.push_back(entry->second);
    FFeedPrgRawList.erase(entry);
}

void TMultiBlendDM::ReloadRawFromPrice()
{
    TAbstMultiBlendDM::ReloadRawFromPrice();
    // The reload may change which raws the lines hold, so the ids are matched to the lines before
    // the grids are built from them.
    SyncStorageIDs();
    PruneUnusedRaws();
    Grids().BuildData(false);
}

void TMultiBlendDM::SyncStorageIDs()
{
    // Two passes: the lines first give each raw they hold an id, then entries that no line stands
    // behind are removed. In the reverse order the new raws would not be known yet.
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
        // The id is queued before the entry is erased; otherwise its row would stay in the
        // database.
        FDeletedRawList.push_back(entry->second);
        entry = FFeedPrgRawList.erase(entry);
    }
}

void TMultiBlendDM::FixupRawID(int oldID, int newID)
{
    const auto entry = FFeedPrgRawList.find(oldID);
    if (entry == FFeedPrgRawList.end())
        return;
    // The storage id moves to the new raw id unchanged, so the values filed under it still belong
    // to the raw and no row is deleted or created.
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
            // Filling the grid during a load also changes the field, and that must not be taken
            // for typing. The handler captures this, so it may not be called after the module is
            // gone.
            field->OnChange = [this](TField* f) {
                if (!IsLoading())
                    FieldDataChange(f);
            };
        }
}

void TMultiBlendDM::FillRawRowFields(std::vector<QVariant>& row, int /*rcpIndex*/, TRcpRaw& line)
{
    const TMultiblendDataSetType t = mdstMultiblendData;
    // Null for a raw without an entry; its five cells are then filled with an empty QVariant, and
    // the zeros passed below are not used.
    const TFeedPrgRawConstraint* limit = GetFeedPrgRawConstraint(line.RawID());
    const auto put = [&](TMultiBlendCollumnType kind, double value) {
        PutCell(row, Grids().FieldsCache().Common(t, kind), limit ? NullIfZero(value) : QVariant());
    };
    // The argument is evaluated before put looks at limit, so each line needs its own null test.
    put(mbctFeedPrgRawMin, limit ? limit->Min : 0);
    put(mbctFeedPrgRawMax, limit ? limit->Max : 0);
    put(mbctMinusPriceGlobalRestrict, limit ? limit->PriceDeltaMin : 0);
    put(mbctPlusPriceGlobalRestrict, limit ? limit->PriceDeltaMax : 0);
    put(mbctCompRejectionGlobalRestrict, limit ? limit->ShadowPrice : 0);
}

void TMultiBlendDM::RawGridEdit(TField* field, TMultiBlendCollumnType kind, double value)
{
    // Only the two limit columns belong to the programme; an edit in any other goes on to the
    // base.
    if (kind != mbctFeedPrgRawMin && kind != mbctFeedPrgRawMax) {
        TAbstMultiBlendDM::RawGridEdit(field, kind, value);
        return;
    }
    const int rawID = Edits().RawIDOfGridRow();
    // Throws when the limit is refused, so the recipe changes are shown only for a value that was
    // taken.
    SetRawLimit(rawID, value, kind == mbctFeedPrgRawMax);
    Grids().ShowRecipeChanges();
}
