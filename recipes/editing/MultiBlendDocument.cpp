// The document of the editing module: opened from its stored recipes, the
// events of the recipes it holds, and the reads on the module's own
// transaction (the number check, the economics template).
#include "recipes/editing/MultiBlendDocument.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/editing/AbstMultiBlendDM.h"

#include <memory>
#include <optional>

// Opens a document by letting the caller's attach function fill the module while it is loading,
// then builds the tables and takes the cost bases. AttachStored is meant for that call: it reads
// the recipes through the store and hands their ownership to the module. BindRcpEvents ties a
// recipe's events to the handlers here; those for state, mode and refresh leave the grids alone
// during loading, so the one build in Open serves all recipes. The number check and the template
// lookup work on the active recipe.
int TMultiBlendDocument::Open(int mixID, const std::function<int()>& attach)
{
    FIsNew = false;
    if (FDM.IsLoading())
        return 0;
    FDM.FActiveRcp = nullptr;
    int result = 0;
    {
        // Loading must end before the tables are built, and also when attach throws; if it stayed
        // on, every later Open would return 0 at once.
        FDM.BeginLoading();
        const auto endLoading = ScopeExit([this] { FDM.EndLoading(); });
        FMixID = mixID;
        result = attach();
    }
    FDM.Grids().BuildData(true);
    // Comes after attach, so that the bases are the costs of the recipes just taken in.
    FDM.Costs().DocumentOpened();
    if (FDM.Host().WriteLog)
        FDM.Host().WriteLog(QStringLiteral(" Открытие"), FDM.GetContextName(), TAbstMultiBlendDM::ltOpened, false);
    return result;
}

int TMultiBlendDocument::AttachStored(const std::vector<int>& rcpIDs)
{
    IMultiBlendStore* store = FDM.Store();
    if (!store)
        throw EMultiBlendError(QStringLiteral("Recipe is not loaded"));
    // Every recipe is read before the module takes any.
    std::vector<std::unique_ptr<TMixedFeedRcpData>> loaded;
    for (const int id : rcpIDs) {
        std::unique_ptr<TAbstRcpData> rcp = store->Load(id, FDM.NeedLock());
        // The cast of a null pointer is null, so a recipe that was not loaded and one of another
        // type end in the same exception, with rcp still owning the object.
        auto* mixed = dynamic_cast<TMixedFeedRcpData*>(rcp.get());
        if (!mixed)
            throw EMultiBlendError(QStringLiteral("Recipe ID=%1 not found").arg(id));
        // Ownership moves on only after the cast succeeded; two owners would delete the recipe
        // twice.
        rcp.release();
        loaded.emplace_back(mixed);
    }
    for (auto& rcp : loaded)
        FDM.AttachRcp(std::move(rcp));
    if (FDM.RcpCount() > 0)
        FDM.FActiveRcp = FDM.GetRcp(FDM.RcpCount() - 1);
    // Moving the pointers out leaves the vector's size as it was, so this is the number of recipes
    // attached.
    return static_cast<int>(loaded.size());
}

void TMultiBlendDocument::BindRcpEvents(TMixedFeedRcpData& rcp)
{
    rcp.Events().OnRawRoundDigitsChange = [this](int rawID) { FDM.Grids().LocateRawRow(rawID); };
    rcp.Events().OnCalcStateChange = [this] { RcpCalcStateChange(); };
    rcp.Events().OnCalcModeChange = [this] { RcpCalcModeChange(); };
    rcp.Events().OnRefreshRequired = [this](const void*) { RcpRefreshRequired(); };
    TMixedFeedRcpData* changed = &rcp;
    rcp.OnQltRoundDigitsChange = [this, changed](int) { FDM.Qlts().RcpQltRoundDigitsChange(*changed); };
}

void TMultiBlendDocument::RcpCalcStateChange()
{
    if (!FDM.IsLoading())
        FDM.Grids().ShowRecipeChanges();
    if (FDM.OnCalcStateChange)
        FDM.OnCalcStateChange();
}

void TMultiBlendDocument::RcpCalcModeChange()
{
    // A mode change claimed by the header edit stops here: neither the grids nor OnCalcModeChange
    // hear of it from this handler.
    if (FDM.Edits().TakeCalcModeAfterHeaderEdit())
        return;
    if (!FDM.IsLoading())
        FDM.Grids().ShowRecipeChanges();
    if (FDM.OnCalcModeChange)
        FDM.OnCalcModeChange();
}

void TMultiBlendDocument::RcpRefreshRequired()
{
    if (!FDM.IsLoading())
        FDM.Grids().BuildData(false);
}

bool TMultiBlendDocument::CheckDocNumIsUnique(int newNum) const
{
    const TMixedFeedRcpData* active = FDM.ActiveRcp();
    IMultiBlendStore* store = FDM.Store();
    if (!active || !store)
        return true;
    const std::optional<int> uses =
        store->DocNumUses(newNum, active->DocTypeID(), active->RcpID(), FDM.Host().AutoNumberingPeriod);
    if (!uses || *uses <= 0)
        return true;
    // Without an OnConfirm handler nobody can agree, so a number in use is refused.
    return FDM.OnConfirm && FDM.OnConfirm(Fmt(LC(" Номер рецепта %d уже был назначен. Продолжать?"), newNum));
}

bool TMultiBlendDocument::EconomicTemplate(QByteArray& stream) const
{
    const TMixedFeedRcpData* active = FDM.ActiveRcp();
    IMultiBlendStore* store = FDM.Store();
    if (!active || !active->Header().IsEconomics() || !store)
        return false;
    const int beast = EconomicTypeToBeastType(static_cast<TEconomicType>(active->Header().EconomicType()));
    const std::optional<QByteArray> stored = store->EconomicTemplate(beast);
    if (!stored)
        return false;
    stream = *stored;
    return true;
}
