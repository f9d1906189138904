// New recipes made in the module for a list of products, and the document
// stored again under a new id.
#include "recipes/editing/AbstMultiBlendDM.h"

#include "core/ParamStore.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/optimisation/RcpIngredients.h"

#include <map>

TFbTransaction& TAbstMultiBlendDM::NewRecipeTransaction() const
{
    TFbTransaction* tran = FStore ? FStore->Transaction() : nullptr;
    if (!FHost.Rcp || !tran)
        throw EMultiBlendError(QStringLiteral("Recipe is not loaded"));
    return *tran;
}

std::unique_ptr<TMixedFeedRcpData> TAbstMultiBlendDM::NewMixRecipe(int prodID, int mixID, int hotRawListID)
{
    return NewMixRecipeOf<TMixedFeedRcpData>(prodID, mixID, hotRawListID);
}

int TAbstMultiBlendDM::GetHotRawListID() const
{
    return FActiveRcp ? FActiveRcp->Header().HotRawListID() : 0;
}

int TAbstMultiBlendDM::AddRcp(std::unique_ptr<TMixedFeedRcpData>&& rcp)
{
    return AttachRcp(std::move(rcp));
}

void TAbstMultiBlendDM::CreateRecipes(const std::vector<int>& prodIDs,
                                      const std::function<void(TMixedFeedRcpData& rcp, int count, int done)>& progress)
{
    const bool noRecipesBefore = FRcpList.empty();
    const int mixID = noRecipesBefore ? 0 : MixID();
    const int hotRawListID = GetHotRawListID();
    const int calcSystem = FActiveRcp ? FActiveRcp->CurrentQltCalcSystem() : FHost.CurrentQltCalcSystem;
    TMixedFeedRcpData* source = FActiveRcp && !FActiveRcp->IsPremix() ? FActiveRcp : nullptr;
    std::vector<TMixedFeedRcpData*> created;
    // The stored recipes nested in the active one, read once for all.
    std::map<int, TNestedRecipeRead> nestedReads;
    // One rebuild at the end.
    {
        const auto held = Grids().HoldShowing();
        for (size_t i = 0; i < prodIDs.size(); ++i) {
            std::unique_ptr<TMixedFeedRcpData> rcp = NewMixRecipe(prodIDs[i], mixID, hotRawListID);
            rcp->SetCurrentQltCalcSystem(calcSystem);
            if (FStore)
                FStore->StartNewRecipe(*rcp);
            if (!noRecipesBefore && source) {
                // The raws of the active recipe, in its order and at its prices.
                for (int k = rcp->RawList().Count() - 1; k >= 0; --k)
                    rcp->RemoveIngredient(rcp->RawList().Items(k)->RawID(), 0);
                for (const auto& line : source->RawList()) {
                    const TNestedRecipeRead* nested = nullptr;
                    if (line->DocID() > 0) {
                        auto read = nestedReads.find(line->DocID());
                        if (read == nestedReads.end())
                            read = nestedReads
                                       .emplace(line->DocID(), CheckNestedRecipe(*rcp, NestedRecipes(),
                                                                                 line->RawProdID(), line->DocID()))
                                       .first;
                        nested = &read->second;
                    }
                    if (TRcpRaw* added = AddIngredientToRcp(*rcp, nested ? nested->ProdID : line->RawID(), 0, nested))
                        added->SetRawPrice(line->RawPrice());
                }
            } else if (noRecipesBefore && !rcp->IsPremix()) {
                // The recipes made before in this call get the raws of this one.
                for (int k = rcp->RawList().Count() - 1; k >= 0; --k) {
                    const int rawID = rcp->RawList().Items(k)->RawID();
                    for (TMixedFeedRcpData* other : created)
                        if (!other->GetRawByID(rawID))
                            AddIngredientToRcp(*other, rawID, hotRawListID, nullptr);
                }
            }
            TMixedFeedRcpData* taken = rcp.get();
            AddRcp(std::move(rcp));
            created.push_back(taken);
            if (progress)
                progress(*taken, static_cast<int>(prodIDs.size()), static_cast<int>(i) + 1);
        }
        if (!created.empty())
            SetActiveRcp(created.back());
        // Raws no recipe allows (no maximum share, no dose anywhere) leave.
        if (FActiveRcp && !FActiveRcp->IsPremix())
            for (int k = FActiveRcp->RawList().Count() - 1; k >= 0; --k) {
                const int rawID = FActiveRcp->RawList().Items(k)->RawID();
                bool allowed = false;
                for (const auto& rcp : FRcpList)
                    if (const TRcpRaw* line = rcp->GetRawByID(rawID); line && (line->RawMax() > 0 || line->Doze() > 0))
                        allowed = true;
                if (!allowed)
                    for (const auto& rcp : FRcpList)
                        rcp->RemoveIngredient(rawID, 0);
            }
    }
    Grids().BuildData(true);
    PriceLists().FireHotRawListAttribute();
}

std::unique_ptr<TMixedFeedRcpData> TAbstMultiBlendDM::NewDocumentCopy(const TMixedFeedRcpData& rcp) const
{
    const TRcpKindRegistry* kinds = rcp.Context().Kinds();
    TFbTransaction* tran = FStore && FStore->Transaction() ? FStore->Transaction() : rcp.Tran();
    // Without the kinds' registry the recipe makes an object of its own kind.
    std::unique_ptr<TAbstRcpData> made =
        kinds ? kinds->Create(rcp.Context(), tran, 0, rcp.DocTypeID()) : rcp.Duplicate();
    auto* fresh = dynamic_cast<TMixedFeedRcpData*>(made.get());
    if (!fresh)
        return nullptr;
    // Not a strong copy: the new document gets its own id, date and number.
    fresh->Header().SetStrongCopy(false);
    fresh->Assign(rcp);
    made.release();
    return std::unique_ptr<TMixedFeedRcpData>(fresh);
}

TParamStore& TAbstMultiBlendDM::SaveAsNew(TParamStore& params)
{
    InternalSaveAsNew(params);
    if (params.CheckExists(QStringLiteral("ID")) && params.GetVar(QStringLiteral("ID")).toInt() != 0) {
        TMixedFeedRcpData* active = FActiveRcp;
        SetActiveRcp(nullptr);
        SetActiveRcp(active);
        if (FHost.BroadcastMessage)
            FHost.BroadcastMessage(SavedAsNewMessage, MixID(), 0);
    }
    return params;
}

void TAbstMultiBlendDM::InternalSaveAsNew(TParamStore& params)
{
    // The module's document is the active recipe: it becomes a new
    // document (new id, date and number) and is written as such.
    CheckLoaded();
    if (!FActiveRcp || !FStore)
        return;
    std::unique_ptr<TMixedFeedRcpData> fresh = NewDocumentCopy(*FActiveRcp);
    if (!fresh)
        return;
    FStore->Save(*fresh);
    FStore->CommitRetaining();
    // The new document takes the old one's place (nothing was removed: no log entry).
    const int index = IndexOfRcp(FActiveRcp);
    BeginLoading();
    {
        const auto endLoading = ScopeExit([this] { EndLoading(); });
        FActiveRcp = nullptr;
        FParts.Costs->RecipeReplaced(*FRcpList[index], *fresh);
        FRcpList.erase(FRcpList.begin() + index);
        AttachRcp(std::move(fresh), index);
    }
    FActiveRcp = GetRcp(index);
    Document().SetMixID(FActiveRcp->RcpID());
    Document().SetIsNew(false);
    FParts.History->UndoRedoMgr().Clear();
    Grids().BuildData(true);
    params.SetVar(QStringLiteral("ID"), FActiveRcp->RcpID());
    params.SetVar(QStringLiteral("DOC_NUM"), FActiveRcp->Header().DOC_NUM());
}
