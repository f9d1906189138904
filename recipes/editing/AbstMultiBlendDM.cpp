// The life cycle of the editing module: its parts made, recipes in and out,
// documents loaded and saved, the optimisation, the kinds' operations handed
// to the parts that do their work, and the context texts. The parts live in
// the MultiBlend*.cpp files of their headers.
#include "recipes/editing/AbstMultiBlendDM.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/RcpCopy.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/optimisation/OptimizeRecipe.h"

#include <QSet>

namespace {

const QString kRcpPricesPrivilege = QStringLiteral("visibility_rcp_prices");

} // namespace

// The store is not owned and may be null: Save and NestedRecipes then raise, and Cancel does
// nothing.
TAbstMultiBlendDM::TAbstMultiBlendDM(TMultiBlendHost host, IMultiBlendStore* store, bool needLock)
    : FHost(std::move(host)),
      FStore(store),
      FNeedLock(needLock)
{
    // Without a signed-in user or a security manager the prices stay hidden.
    FAllowedShowRcpPrices = FHost.HasPrivilege(kRcpPricesPrivilege, false);
    // The parts get the module while it is still being built, so a part's constructor cannot count
    // on parts made after it. Sources is missing here because Sources() makes it on first use.
    FParts.Document = std::make_unique<TMultiBlendDocument>(*this);
    FParts.Grids = std::make_unique<TMultiBlendGrids>(*this);
    FParts.RawQlt = std::make_unique<TMultiBlendRawQltTable>(*this);
    FParts.Edits = std::make_unique<TMultiBlendEdits>(*this);
    FParts.History = std::make_unique<TMultiBlendHistory>(*this);
    FParts.Attributes = std::make_unique<TMultiBlendAttributes>(*this);
    FParts.Costs = std::make_unique<TMultiBlendCosts>(*this);
    FParts.Concentrate = std::make_unique<TMultiBlendConcentrate>(*this);
    FParts.PriceLists = std::make_unique<TMultiBlendPriceLists>(*this);
    FParts.Raws = std::make_unique<TMultiBlendRaws>(*this);
    FParts.Qlts = std::make_unique<TMultiBlendQltLists>(*this);
    // The raw-nutrient table follows the raw grid's cursor.
    FParts.Grids->mdsMultiBlendData.AfterScroll = [this](TDataSet*) { FParts.RawQlt->RawGridScrolled(); };
}

TAbstMultiBlendDM::~TAbstMultiBlendDM()
{
    // Logged first, while the recipes are still there: GetContextName takes the kind and number
    // from them.
    if (FHost.WriteLog)
        FHost.WriteLog(QStringLiteral("Закрытие"), GetContextName(), ltClosed, false);
    // What the module wired between its parts goes before the parts do.
    FParts.Sources.reset();
    // The handler reaches into another part, so a scroll during the teardown could otherwise call
    // a part that is already gone.
    FParts.Grids->mdsMultiBlendData.AfterScroll = nullptr;
    // FActiveRcp is a bare pointer to a recipe that FRcpList owns, so it is cleared before the
    // list is.
    FActiveRcp = nullptr;
    FRcpList.clear();
}

TMultiBlendSources& TAbstMultiBlendDM::Sources()
{
    if (!FParts.Sources)
        FParts.Sources = std::make_unique<TMultiBlendSources>(*this, FHost.Sources);
    return *FParts.Sources;
}

// ------------------------------------------------------------------ recipes

TMixedFeedRcpData* TAbstMultiBlendDM::GetRcpByID(int rcpID, int* index) const
{
    // `index` is written only when the recipe is found; on a null result the caller's variable
    // keeps its old value. An id occurs at most once, because AttachRcp refuses a second recipe
    // with the same one.
    for (size_t i = 0; i < FRcpList.size(); ++i)
        if (FRcpList[i]->RcpID() == rcpID) {
            if (index)
                *index = static_cast<int>(i);
            return FRcpList[i].get();
        }
    return nullptr;
}

int TAbstMultiBlendDM::IndexOfRcp(const TMixedFeedRcpData* rcp) const
{
    // Compares addresses and never follows `rcp`, so null or a pointer to a recipe that has left
    // the list simply gives -1.
    for (size_t i = 0; i < FRcpList.size(); ++i)
        if (FRcpList[i].get() == rcp)
            return static_cast<int>(i);
    return -1;
}

TRcpRaw* TAbstMultiBlendDM::GetRcpRawByID(const TMixedFeedRcpData* rcp, int rawID)
{
    return rcp ? rcp->GetRawByID(rawID) : nullptr;
}

void TAbstMultiBlendDM::SetActiveRcp(TMixedFeedRcpData* rcp)
{
    // Null is accepted and leaves the module without an active recipe. A recipe outside the list
    // is refused, since nothing would clear the pointer when that recipe is destroyed.
    if (rcp && IndexOfRcp(rcp) < 0)
        throw EMultiBlendError(QStringLiteral("Rcp not found in list"));
    FActiveRcp = rcp;
}

void TAbstMultiBlendDM::CheckLoaded() const
{
    if (FRcpList.empty())
        throw EMultiBlendError(QStringLiteral("Recipe is not loaded"));
}

bool TAbstMultiBlendDM::GetIsRacion() const
{
    // The first recipe decides for the whole module, whereas IsPremix asks the active recipe and
    // falls back on the first.
    return !FRcpList.empty() && FRcpList.front()->IsRacion();
}

bool TAbstMultiBlendDM::IsPremix() const
{
    const TMixedFeedRcpData* rcp = FActiveRcp ? FActiveRcp : (FRcpList.empty() ? nullptr : FRcpList.front().get());
    return rcp && rcp->IsPremix();
}

QString TAbstMultiBlendDM::KindWord() const
{
    // The ration test comes first and wins. With no recipe loaded both tests are false and the
    // word is "Рецепт".
    if (IsRacion())
        return LC("Рацион");
    return IsPremix() ? LC("Премикс") : LC("Рецепт");
}

// Takes the recipe over, wires it to the module and returns its position. The argument is an
// rvalue reference and is moved from only after the checks, so a refused recipe is still the
// caller's. With three recipes, index 3 or a negative one appends and returns 3, while 4 is
// refused.
int TAbstMultiBlendDM::AttachRcp(std::unique_ptr<TMixedFeedRcpData>&& rcp, int index)
{
    if (!rcp)
        throw EMultiBlendError(QStringLiteral("Rcp not found in list"));
    // Refused before anything changes: the caller keeps the recipe.
    if (GetRcpByID(rcp->RcpID()))
        throw EMultiBlendError(Fmt(LC("Данный %s уже присутствует в кормовой программе"),
                                   (rcp->IsRacion() ? LC("Рацион") : LC("Рецепт")).toLower()));
    if (index > RcpCount())
        throw EMultiBlendError(QStringLiteral("List index out of bounds (%1)").arg(index));
    TMixedFeedRcpData* taken = rcp.get();
    // Settled before the insertion: with index 0 the new recipe would become the front one and be
    // asked for its own setting. The first recipe's option applies to those that join it.
    const bool useFmnt =
        FRcpList.empty() ? taken->Options().CalcFmntAffection() : FRcpList.front()->Options().CalcFmntAffection();
    int result;
    if (index < 0) {
        FRcpList.push_back(std::move(rcp));
        result = RcpCount() - 1;
    } else {
        FRcpList.insert(FRcpList.begin() + index, std::move(rcp));
        result = index;
    }
    taken->SetOwnerDataModule(this, IsSingleRcpModule());
    // Attached recipes share one undo manager, so their edits form a single history, which Save
    // clears as a whole.
    taken->Calc().SetUndoRedoMgr(&FParts.History->UndoRedoMgr());
    Document().BindRcpEvents(*taken);
    taken->Options().SetCalcFmntAffection(useFmnt);
    // While loading, neither this correction nor the grid rebuild at the end is done here; both
    // are left to the code that runs the load.
    if (!IsLoading())
        Qlts().CorrectRcpLists();
    if (RcpCount() > 1 && taken->Options().PhytaseTensorListVersionID() == 0)
        taken->Options().SetPhytaseTensorListVersionID(FRcpList.front()->Options().PhytaseTensorListVersionID());
    Attributes().DoAttributeChange(paProdQnt, Costs().GetProdQnt());
    const int lists = PriceLists().GetUsedPriceListsCount();
    if (lists > 1)
        Attributes().DoAttributeChange(paHotRawList, lists);
    // The first recipe becomes the active one; a recipe attached later does not take that place
    // from it.
    if (!FActiveRcp)
        FActiveRcp = taken;
    if (!IsLoading())
        Grids().BuildData(true);
    return result;
}

void TAbstMultiBlendDM::DetachRcp(TMixedFeedRcpData* rcp)
{
    if (IndexOfRcp(rcp) < 0)
        throw EMultiBlendError(QStringLiteral("Rcp not found in list"));
    // Logged before the release: the returned recipe is not kept, so it is destroyed within the
    // ReleaseRcp statement and `rcp` must not be used afterwards.
    if (FHost.WriteLog)
        FHost.WriteLog(
            Fmt(QStringLiteral("%s \"%s\" (ID=%d)"), rcp->Header().GetDocTypeName(), rcp->Doc().STRNUM, rcp->RcpID()),
            GetContextName(), ltRemoved, true);
    ReleaseRcp(rcp);
}

// Takes a recipe out of the module and hands its ownership to the caller. Its wiring to the
// module's undo manager and events is not undone here.
std::unique_ptr<TMixedFeedRcpData> TAbstMultiBlendDM::ReleaseRcp(TMixedFeedRcpData* rcp)
{
    const int index = IndexOfRcp(rcp);
    if (index < 0)
        throw EMultiBlendError(QStringLiteral("Rcp not found in list"));
    if (FActiveRcp == rcp)
        FActiveRcp = nullptr;
    // The costs part is told while the recipe is still whole and in the list.
    FParts.Costs->RecipeLeft(*rcp);
    // The move leaves a null slot, and the lookups follow each entry without a test, so the slot
    // is erased before anything else runs.
    std::unique_ptr<TMixedFeedRcpData> taken = std::move(FRcpList[static_cast<size_t>(index)]);
    FRcpList.erase(FRcpList.begin() + index);
    // Only when the active recipe itself left does the last one take over: of A, B and C,
    // releasing an active B makes C active, while releasing A leaves B active.
    if (!FActiveRcp && !FRcpList.empty())
        FActiveRcp = FRcpList.back().get();
    if (!IsLoading())
        Grids().BuildData(true);
    return taken;
}

void TAbstMultiBlendDM::SwapRcps(int index1, int index2)
{
    if (index1 < 0 || index2 < 0 || index1 >= RcpCount() || index2 >= RcpCount())
        throw EMultiBlendError(QStringLiteral("List index out of bounds (%1)").arg(std::max(index1, index2)));
    // Only the owning pointers trade places. The recipes stay where they are in memory, so
    // FActiveRcp still names the same recipe.
    std::swap(FRcpList[static_cast<size_t>(index1)], FRcpList[static_cast<size_t>(index2)]);
    if (!IsLoading())
        Grids().BuildData(true);
}

void TAbstMultiBlendDM::ClearRcpList()
{
    // The same order as in ReleaseRcp: the active pointer and the costs part let go before the
    // recipes are destroyed. The grids are not rebuilt here.
    FActiveRcp = nullptr;
    FParts.Costs->AllRecipesLeft();
    FRcpList.clear();
}

// ---------------------------------------------------------------- documents

int TAbstMultiBlendDM::LoadMix(int mixID)
{
    return Document().AttachStored({mixID});
}

int TAbstMultiBlendDM::Load(int mixID)
{
    return Document().Open(mixID, [this, mixID] { return LoadMix(mixID); });
}

int TAbstMultiBlendDM::LoadRecipes(const std::vector<int>& rcpIDs)
{
    // The callback holds `rcpIDs` by reference, so it may run only before this call returns. An
    // empty list is opened under id 0.
    return Document().Open(rcpIDs.empty() ? 0 : rcpIDs.front(), [this, &rcpIDs] { return Document().AttachStored(rcpIDs); });
}

void TAbstMultiBlendDM::Save(bool showProgress)
{
    CheckLoaded();
    if (!FStore)
        throw EMultiBlendError(QStringLiteral("Recipe is not loaded"));
    if (FHost.WriteLog)
        FHost.WriteLog(QStringLiteral("Сохранение"), GetContextName(), ltSaved, true);
    // The recipes are written one by one and committed together. An exception from any of them
    // leaves before the commit, with the undo history and the new-document mark as they were.
    for (const auto& rcp : FRcpList)
        FStore->Save(*rcp);
    FStore->CommitRetaining();
    // Only a committed save ends the history: a failed one can still be undone.
    FParts.History->UndoRedoMgr().Clear();
    if (FActiveRcp && FHost.InvalidateDocumentList)
        FHost.InvalidateDocumentList(FActiveRcp->DocTypeID());
    Document().SetIsNew(false);
}

void TAbstMultiBlendDM::Cancel()
{
    // Only the store is rolled back: this method does not itself restore the recipes in memory,
    // the undo history or the grids.
    if (FStore)
        FStore->RollbackRetaining();
}

// ---------------------------------------------------------------- valuation

void TAbstMultiBlendDM::SetRcpRawPct(TMixedFeedRcpData& rcp, int rawID, double pct)
{
    // Looked up before anything is changed, so an unknown raw leaves the recipe as it was.
    TRcpRaw* line = rcp.GetRawByID(rawID);
    if (!line)
        throw EMultiBlendError(QStringLiteral("Raw ID=%1 not found").arg(rawID));
    line->SetRawPct(pct);
    RevalueRcp(rcp);
}

void TAbstMultiBlendDM::RevalueRcp(TMixedFeedRcpData& rcp)
{
    // The recipe's totals come first, because the grids and the total cost that follow show and
    // use what is calculated here.
    rcp.CalcIntegrals();
    Grids().ShowRecipeChanges(&rcp);
    Costs().GetTotalCost(false);
}

void TAbstMultiBlendDM::PerformOptimization(TMixedFeedRcpData& rcp)
{
    BeginOptimization();
    {
        // The inner block makes EndOptimization run before the grids are refreshed. It also runs
        // when the optimiser throws; the refresh and the total cost are then skipped.
        const auto end = ScopeExit([this] { EndOptimization(); });
        TOptimizeOptions options;
        options.RunInDebugMode = FHost.RunInDebugMode;
        OptimizeRecipe(rcp, SolverOptions(), options);
    }
    // Valued by the optimiser as it finished: shown, not valued again.
    Grids().ShowRecipeChanges(&rcp);
    Costs().GetTotalCost(false);
}

TSimplexPBlockOptions TAbstMultiBlendDM::SolverOptions() const
{
    // The host's hook is optional, and without it the solver's defaults apply. The module's own
    // break request replaces the host's only when one is set.
    TSimplexPBlockOptions options = FHost.SolverOptions ? FHost.SolverOptions() : TSimplexPBlockOptions{};
    if (FSolveBreak)
        options.Limits.BreakRequested = FSolveBreak;
    return options;
}

bool TAbstMultiBlendDM::CanPrint(int rcpID) const
{
    // A recipe prints once it has been calculated.
    const auto printable = [](const TMixedFeedRcpData& rcp) { return rcp.Calc().CalcState() != rcsRcpNotCalc; };
    // Id 0 asks about the whole list, where one uncalculated recipe is enough for a refusal and an
    // empty list gives true. An id that is not in the list gives false.
    if (rcpID != 0) {
        const TMixedFeedRcpData* rcp = GetRcpByID(rcpID);
        return rcp && printable(*rcp);
    }
    for (const auto& rcp : FRcpList)
        if (!printable(*rcp))
            return false;
    return true;
}

// ------------------------------------------------- the kinds' operations

TRcpRaw* TAbstMultiBlendDM::AddIngredientToRcp(TMixedFeedRcpData& rcp, int rawID, int hotRawListID,
                                               const TNestedRecipeRead* nested)
{
    return FParts.Raws->AddLine(rcp, rawID, hotRawListID, nested);
}

void TAbstMultiBlendDM::RemoveIngredientFromAllRcps(int rawID, int nestedRcpID, TMultiobjectUndoRedoItem* undoItem)
{
    FParts.Raws->RemoveFromEveryRcp(rawID, nestedRcpID, undoItem);
}

void TAbstMultiBlendDM::DelCurrRaw()
{
    FParts.Raws->DeleteCurrentRaw();
}

void TAbstMultiBlendDM::SetRawPriceInAllRcps(int rawID, double newValue)
{
    FParts.Raws->SetPriceInEveryRcp(rawID, newValue);
}

void TAbstMultiBlendDM::ReloadRawFromPrice()
{
    FParts.PriceLists->ComposeFromPriceLists();
}

void TAbstMultiBlendDM::SetRawDisplayMode(TRawDisplayMode mode)
{
    FParts.Grids->ShowRawDisplayMode(mode);
}

void TAbstMultiBlendDM::AddRcpQlt(int qltID)
{
    FParts.Qlts->ShowInEveryRcp(qltID);
}

// -------------------------------------------------------------------- costs

// ------------------------------------------------------------------ context

QString TAbstMultiBlendDM::GetMixName() const
{
    return FActiveRcp ? FActiveRcp->Doc().STRNUM : QString();
}

QString TAbstMultiBlendDM::GetContextName() const
{
    // Recipe "15" with id 7 gives: Рецепт "15" (ID=7). GetContextFilterForLog builds its pattern
    // on the same layout, so the two must change together.
    return Fmt(QStringLiteral("%s \"%s\" (ID=%d)"), KindWord(), GetMixName(), MixID());
}

QString TAbstMultiBlendDM::GetContextFilterForLog() const
{
    // The doubled signs come out as single ones: for id 7 the result is Рецепт "%" (ID=7)%. With %
    // standing for any text, it also finds entries logged while the document had another number,
    // and entries with more text after the id.
    return Fmt(QStringLiteral("%s \"%%\" (ID=%d)%%"), KindWord(), MixID());
}

INestedRecipeSource& TAbstMultiBlendDM::NestedRecipes() const
{
    // A missing store and a store without a nested source end in the same error, so callers get a
    // usable reference and need no null test.
    INestedRecipeSource* source = FStore ? FStore->NestedRecipes() : nullptr;
    if (!source)
        throw EMultiBlendError(LC("Рецепты архива недоступны: вложить рецепт нельзя"));
    return *source;
}
