// The recipes of a programme: joining (with the raw list of the active
// recipe), leaving, their order, a copy of one, a new empty programme and
// the copy of a whole programme.
#include "programmes/MultiBlendDataModule.h"
#include "recipes/model/economics/MixSheetEconomy.h"

#include "core/ParamStore.h"
#include "dictionaries/raw/FmntAffection.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/RawQlt.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "programmes/storage/FeedPrgStore.h"
#include "recipes/model/PremixRcpData.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/optimisation/RcpIngredients.h"

namespace {

constexpr int kLogAdded = 10;
constexpr int kLogRemoved = 11;
constexpr int kLogCreated = 1;
constexpr int kLogCopied = 4;

// Lower case, because the word stands in the middle of the message in CheckJoining.
QString KindText(const TMixedFeedRcpData& rcp)
{
    return (rcp.IsRacion() ? LC("Рацион") : LC("Рецепт")).toLower();
}

} // namespace

// Extends the base step with what a recipe takes from its programme: the programme id, a storage
// id for each raw line and the economic type. Every recipe that joins through AddRcp passes here,
// so FHeader.EconomicType must be set before recipes are added.
int TMultiBlendDM::AttachRcp(std::unique_ptr<TMixedFeedRcpData>&& rcp, int index)
{
    // The plain pointer is taken before the move, since rcp may be empty after it.
    TMixedFeedRcpData* taken = rcp.get();
    const int result = TAbstMultiBlendDM::AttachRcp(std::move(rcp), index);
    taken->SetFeedPrgID(FHeader.FeedPrgID);
    for (const auto& line : taken->RawList())
        AssignStorageID(*line);
    if (FHeader.EconomicType == etNone)
        taken->Header().SetIsEconomics(false);
    else
        taken->Header().SetEconomicType(FHeader.EconomicType);
    return result;
}

// Changes nothing and throws on the first rule broken: the document type must fit the programme
// type, the recipe must not be in the programme already, and it must have a price list. AddRcp
// calls it before its first change, so a refusal needs no rollback.
void TMultiBlendDM::CheckJoining(const TMixedFeedRcpData& rcp) const
{
    CheckLoaded();
    if (rcp.DocTypeID() != RcpDocTypeOf(FHeader.Type))
        throw EMultiBlendError(LC("Рецепт этого вида нельзя включить в данную кормовую программу."));
    if (GetRcpByID(rcp.RcpID()))
        throw EMultiBlendError(Fmt(LC("Данный %s уже присутствует в кормовой программе"), KindText(rcp)));
    if (rcp.Header().HotRawListID() == 0)
        throw EMultiBlendError(
            Fmt(LC("У рецепта \"%s\" не указан прайс-лист: в кормовую программу его включить нельзя."), rcp.Doc().STRNUM));
}

// Loads a saved recipe and hands it to AddRcp. A null result of the load and a recipe of another
// class both fail the cast and give the same error.
int TMultiBlendDM::AddStoredRcp(int rcpID)
{
    CheckLoaded();
    std::unique_ptr<TAbstRcpData> loaded = Store()->Load(rcpID, NeedLock());
    auto* rcp = dynamic_cast<TMixedFeedRcpData*>(loaded.get());
    if (!rcp)
        throw EMultiBlendError(LC("Рецепт этого вида нельзя включить в данную кормовую программу."));
    // Ownership is given up only after the cast has succeeded. Until then the loaded object still
    // belongs to the first pointer, which frees it when the error is thrown.
    loaded.release();
    return AddRcp(std::unique_ptr<TMixedFeedRcpData>(rcp));
}

TMixedFeedRcpData* TMultiBlendDM::AddRcpForProd(int prodID)
{
    CheckLoaded();
    const int docType = RcpDocTypeOf(FHeader.Type);
    const int docGroup = RootGroupOf(FHeader.Type);
    TFbTransaction& tran = NewRecipeTransaction();
    IRcpContext& context = *Host().Rcp;
    // The active recipe serves as the pattern for the new one. It is null while the programme has
    // no active recipe.
    const TMixedFeedRcpData* pattern = ActiveRcp();
    std::unique_ptr<TMixedFeedRcpData> rcp;
    if (FHeader.Type == fptRacion)
        rcp = TAbstRcpData::CreateNewRecipe<TRacionRcpData>(context, &tran, prodID, docType, 5, FHeader.FeedPrgID,
                                                             pattern, FHeader.HotRawListID);
    else if (FHeader.Type == fptPremix)
        rcp = TAbstRcpData::CreateNewRecipe<TPremixRcpData>(context, &tran, prodID, docType, 4, FHeader.FeedPrgID,
                                                             pattern, FHeader.HotRawListID);
    else
        rcp = TAbstRcpData::CreateNewRecipe<TMixedFeedRcpData>(context, &tran, prodID, docType, docGroup,
                                                                FHeader.FeedPrgID, pattern, FHeader.HotRawListID);
    TMixedFeedRcpData* taken = rcp.get();
    AddRcp(std::move(rcp));
    // Reached only when the recipe has joined, because AddRcp throws on failure. The caller gets a
    // plain pointer and does not own the recipe.
    return taken;
}

// The common way in for stored, new and copied recipes. The checks come first, then the recipe is
// attached, its raws are aligned with the active recipe's, and its link is added. A failure in
// these steps is rolled back and rethrown with the recipe's number. On success the new recipe
// becomes the active one.
int TMultiBlendDM::AddRcp(std::unique_ptr<TMixedFeedRcpData>&& rcp)
{
    if (!rcp)
        throw EMultiBlendError(QStringLiteral("Rcp not found in list"));
    CheckJoining(*rcp);
    TMixedFeedRcpData* taken = rcp.get();
    TMixedFeedRcpData* previousActive = ActiveRcp();
    // Copied now, because the error text below needs it after the recipe may have been released.
    const QString strnum = taken->Doc().STRNUM;
    // Attaching gives storage ids to the recipe's raws, which can add entries to this map. The
    // copy lets the failure branch bring it back as it was.
    const std::map<int, int> rawListBefore = FFeedPrgRawList;
    int index = -1;
    try {
        TRcpLink link;
        link.FpRcpID = Host().Rcp->GenID(QStringLiteral("FEED_PRG_RCP_GEN"), 1);
        link.RcpID = taken->RcpID();
        // The next number follows the last link: 5 after 4, and 1 in an empty programme.
        link.SequenceID = FLinks.empty() ? 1 : FLinks.back().SequenceID + 1;
        {
            // The grids' showing is held only within this block, while the recipe is attached and
            // its raw lines are removed and added again.
            const auto held = Grids().HoldShowing();
            index = AttachRcp(std::move(rcp), -1);
            // Three cases keep the recipe's own raws: a premix, a copy made under FLockRawList,
            // and a recipe that joins when none is active. AlignRawList recalculates the recipe
            // itself, so the premix, which never gets there, is recalculated below.
            if (!taken->IsPremix() && !FLockRawList && previousActive)
                AlignRawList(*taken, *previousActive);
            if (taken->IsPremix())
                taken->CalcIntegrals();
        }
        FLinks.push_back(link);
        RenumberFeedPrgRcps();
    } catch (const std::exception& e) {
        // The programme as it was: the recipe, its raws' new storage ids and its link go.
        if (IndexOfRcp(taken) >= 0)
            ReleaseRcp(taken);
        FFeedPrgRawList = rawListBefore;
        SetActiveRcp(previousActive);
        Grids().BuildData(true);
        throw EMultiBlendError(Fmt(LC("Рецепт \"%s\" не добавлен в кормовую программу: %s"), strnum, ExceptionMessage(e)));
    }
    if (Host().WriteLog)
        Host().WriteLog(
            Fmt(QStringLiteral("%s \"%s\" (ID=%d)"), taken->Header().GetDocTypeName(), strnum, taken->RcpID()),
            GetContextName(), kLogAdded, true);
    SetActiveRcp(taken);
    Grids().BuildData(true);
    Attributes().UpdateEconomicsState();
    return index;
}

// Replaces the whole raw list of rcp by the lines of source. Prices, nutrient values, nested
// ingredients and calculation flags come along; limits do so only when they fix the share. The old
// limits of rcp go with its old lines.
void TMultiBlendDM::AlignRawList(TMixedFeedRcpData& rcp, TMixedFeedRcpData& source)
{
    // Walked from the end, so that a removal does not shift the lines still to be visited.
    for (int k = rcp.RawList().Count() - 1; k >= 0; --k)
        rcp.RemoveIngredient(rcp.RawList().Items(k)->RawID(), 0);
    for (const auto& line : source.RawList()) {
        std::optional<TNestedRecipeRead> nested;
        // A line with a document id stands for a nested recipe. It is read and checked against the
        // receiving recipe first, and the line is then added under the product id that was read,
        // not under the source line's raw id.
        if (line->DocID() > 0)
            nested = CheckNestedRecipe(rcp, NestedRecipes(), line->RawProdID(), line->DocID());
        TRcpRaw* added = AddIngredientToRcp(rcp, nested ? nested->ProdID : line->RawID(), line->HotRawListID(),
                                            nested ? &*nested : nullptr);
        if (!added)
            continue;
        added->SetRawPrice(line->RawPrice());
        {
            // The digits are set in loading mode. The guard leaves that mode at the end of this
            // small block, also when the setter throws, so the setters below run outside it.
            BeginLoading();
            const auto endLoading = ScopeExit([this] { EndLoading(); });
            added->SetRoundDigits(line->RoundDigits());
        }
        added->SetIsDavalRaw(line->IsDavalRaw());
        added->SetManualQltCalc(line->ManualQltCalc());
        added->SetQltByDM(line->QltByDM());
        added->RawQltList().Assign(line->RawQltList());
        added->NestedIngredients().Assign(line->NestedIngredients());
        added->FmntAffection().Assign(line->FmntAffection());
        // A fixed share goes with the raw; a range stays the recipe's own.
        if (!line->IsPremix() && line->RawMin() > 0 && line->RawMin() == line->RawMax()) {
            // With limits 2.5 and 2.5 the share is fixed and copied. Limits of 1 and 3 are a
            // range, and 0 and 0 are no limit, so neither is copied.
            added->SetRawMax(line->RawMax());
            added->SetRawMin(line->RawMin());
        }
    }
    // Once at the end, when all lines and their values are in place.
    rcp.CalcIntegrals();
}

void TMultiBlendDM::DeleteRcp(TMixedFeedRcpData* rcp)
{
    // A recipe that is not in the programme, a null pointer included if the list holds none,
    // changes nothing.
    if (IndexOfRcp(rcp) < 0)
        return;
    const auto link = std::find_if(FLinks.begin(), FLinks.end(), [rcp](const TRcpLink& l) { return l.RcpID == rcp->RcpID(); });
    if (link != FLinks.end()) {
        // Logged before the detach, while the recipe can still be asked for its type, number and
        // id.
        if (Host().WriteLog)
            Host().WriteLog(Fmt(QStringLiteral("%s \"%s\" (ID=%d)"), rcp->Header().GetDocTypeName(), rcp->Doc().STRNUM,
                                rcp->RcpID()),
                            GetContextName(), kLogRemoved, true);
        // Only a link that is already stored has a row to delete at the next save. One added since
        // then is simply forgotten. Its id is read before the erase, which makes the iterator
        // invalid.
        if (link->Stored)
            FDeletedLinks.push_back(link->FpRcpID);
        FLinks.erase(link);
        DetachRcp(rcp);
    }
    // With no recipe left, the economic data is cleared too. Otherwise the first recipe becomes
    // active, whichever one was active before.
    if (RcpCount() == 0) {
        ClearEconomicData();
        SetActiveRcp(nullptr);
    } else {
        SetActiveRcp(GetRcp(0));
    }
    Grids().BuildData(true);
    Attributes().UpdateEconomicsState();
}

bool TMultiBlendDM::ExchangeRcps(int index1, int index2)
{
    // Both positions must lie in 0 to RcpCount() - 1. A refused exchange leaves no undo step.
    if (index1 < 0 || index2 < 0 || index1 >= RcpCount() || index2 >= RcpCount())
        return false;
    History().RegisterUndo(LC("Изменение порядка рецептов"), 55, index2, index1,
                           {{QStringLiteral("Index1"), index1}, {QStringLiteral("Index2"), index2}});
    SwapRcps(index1, index2);
    return true;
}

bool TMultiBlendDM::RcpLeft(int rcpID)
{
    int index = -1;
    // The recipe at index 0 has no left neighbour. One at index 2 changes places with index 1.
    if (!GetRcpByID(rcpID, &index) || index <= 0)
        return false;
    return ExchangeRcps(index, index - 1);
}

bool TMultiBlendDM::RcpRight(int rcpID)
{
    int index = -1;
    // The last recipe has no right neighbour: of 3 recipes, the one at index 2 is refused, while
    // index 1 changes places with index 2.
    if (!GetRcpByID(rcpID, &index) || index < 0 || index >= RcpCount() - 1)
        return false;
    return ExchangeRcps(index, index + 1);
}

// Adds a copy of the given recipe, or of the active one when source is null. It returns null when
// there is nothing to copy or no copy could be made, and throws when AddRcp refuses the copy.
TMixedFeedRcpData* TMultiBlendDM::CopyRcp(const TMixedFeedRcpData* source)
{
    CheckLoaded();
    if (!source)
        source = ActiveRcp();
    if (!source)
        return nullptr;
    // While this is set, AddRcp does not align raw lists, so the copy keeps the raws, limits and
    // prices of its source and not those of the active recipe.
    FLockRawList = true;
    const auto unlock = ScopeExit([this] { FLockRawList = false; });
    std::unique_ptr<TMixedFeedRcpData> copy = NewDocumentCopy(*source);
    if (!copy)
        return nullptr;
    copy->Header().SetHeadNumber(source->Header().HeadNumber());
    copy->Header().SetDaysOfFeeding(source->Header().DaysOfFeeding());
    copy->Doc().BasedOn = source->RcpID();
    TMixedFeedRcpData* taken = copy.get();
    AddRcp(std::move(copy));
    return taken;
}

void TMultiBlendDM::SetRcpProdQnt(TMixedFeedRcpData& rcp, double value)
{
    // An unchanged amount ends here, so it makes no undo step and no redrawing.
    if (rcp.Header().ProdQnt() == value)
        return;
    // Read before the new value is set, as the undo step needs both.
    const double old = rcp.Header().ProdQnt();
    rcp.Header().SetProdQnt(value);
    History().RegisterUndo(LC("Изменение количества рецепта"), 13, value, old,
                           {{QStringLiteral("RcpID"), rcp.RcpID()}});
    Grids().ShowRecipeChanges(&rcp);
    Attributes().DoAttributeChange(paProdQnt, Costs().GetProdQnt());
    Costs().GetTotalCost(false);
}

// Inserts the programme's row and then loads it into this same module. FHeader and the recipes are
// the new programme's from then on, so a caller that needs the old ones must read them beforehand,
// as CopyFeedPrg does.
int TMultiBlendDM::CreateNewFeedProgram(int feedPrgType, int groupID, int basedOn)
{
    const int id = InsertFeedProgram(feedPrgType, groupID, basedOn);
    Load(id);
    SetRawDisplayMode(rdmConcentrateFull);
    SetIsNew(true);
    if (Host().WriteLog)
        Host().WriteLog(GetContextName(), GetContextName(), kLogCreated, true);
    return id;
}

// Copies a whole programme and leaves the copy loaded in this module. The source's header and
// recipes are read first, because creating the new programme replaces what the module holds. Then
// the header fields, recipes, raw limits and economics are carried over and the result is saved. A
// sourceID of 0 means the loaded programme.
TParamStore& TMultiBlendDM::CopyFeedPrg(TParamStore& result, int sourceID, int groupID)
{
    TFbTransaction& tran = Tran();
    const TFeedPrgStore db(tran);
    // The source as stored: its header (locked, as for editing) and its recipes in order.
    const int source = sourceID != 0 ? sourceID : FHeader.FeedPrgID;
    // Held by value: a reference to FHeader would show the new programme's header after
    // CreateNewFeedProgram.
    const TFeedPrgHeader sourceHeader = [&] {
        if (sourceID == 0 || sourceID == FHeader.FeedPrgID) {
            CheckLoaded();
            return FHeader;
        }
        return ReadHeaderRow(tran, sourceID);
    }();
    const std::vector<int> sourceRcps = db.RecipeIDs(source);
    const QString sourceContext = Fmt(QStringLiteral("\"%s\" #%s (ID=%s)"), sourceHeader.Name,
                                      QString::number(sourceHeader.Num), QString::number(source));
    // The source's recipes as stored, read before the module takes the copy.
    std::vector<std::unique_ptr<TMixedFeedRcpData>> originals;
    for (const int rcpID : sourceRcps) {
        // Read without a lock, since the originals are only copied from and never saved here.
        std::unique_ptr<TAbstRcpData> loaded = Store()->Load(rcpID, false);
        if (auto* rcp = dynamic_cast<TMixedFeedRcpData*>(loaded.get())) {
            loaded.release();
            originals.emplace_back(rcp);
        }
    }
    // A group of 0 puts the copy in the group of its source.
    const int target = groupID != 0 ? groupID : sourceHeader.GroupID;
    CreateNewFeedProgram(sourceHeader.Type, target, source);
    result.SetVar(QStringLiteral("ID"), FHeader.FeedPrgID);
    // Set before the recipes are copied, because AttachRcp gives each copy the economic type found
    // in FHeader at that moment.
    FHeader.EconomicType = sourceHeader.EconomicType;
    FHeader.Description = sourceHeader.Description;
    FHeader.ApplyOVPDataForAllRcps = sourceHeader.ApplyOVPDataForAllRcps;
    result.SetVar(QStringLiteral("DOC_NUM"), MultiblendNumber());
    if (Host().WriteLog)
        Host().WriteLog(Fmt(QStringLiteral("\"%s\" #%s (ID=%s)"), FHeader.Name, QString::number(MultiblendNumber()),
                            QString::number(FHeader.FeedPrgID)),
                        sourceContext, kLogCopied, true);
    for (const auto& original : originals)
        CopyRcp(original.get());
    // Only the first 16 characters are compared. When they differ, the copy takes the source's
    // name with a plus sign after it; otherwise it keeps the name it was created with.
    if (sourceHeader.Name.left(16) != FHeader.Name.left(16))
        SetMixName(sourceHeader.Name + QLatin1Char('+'));
    // The limits come from the source's stored rows, keyed by raw id. A row with 0 and 0 sets no
    // limit and gets no entry.
    for (const TFeedPrgRawRow& row : db.RawRows(source))
        if (row.Limit.Min != 0 || row.Limit.Max != 0)
            FFeedPrgRawMinMax[row.RawID] = row.Limit;
    SetClientID(sourceHeader.ClientID);
    FHeader.HotRawListID = sourceHeader.HotRawListID;
    // The sheet's recipe columns name the copies, in the programme's order.
    FHeader.Economic = sourceHeader.Economic;
    // Collected in the order of Recipes(), which is the order in which the originals were copied,
    // so the stored sheet can be given the new recipe ids.
    std::vector<int> copies;
    for (const auto& rcp : Recipes())
        copies.push_back(rcp->RcpID());
    TMixSheetEconomy::RelabelStored(FHeader.Economic, copies);
    // Last, so that the limits, client, price list and relabelled sheet are saved with the
    // recipes.
    Save(false);
    return result;
}

void TMultiBlendDM::InternalSaveAsNew(TParamStore& params)
{
    // The two zeros stand for the loaded programme and its own group.
    CopyFeedPrg(params, 0, 0);
}
