// The rounding digits of one recipe set up in the program's dialog and
// carried to every recipe of the module as one undo step.
#include "recipes/editing/MultiBlendQltLists.h"

#include "recipes/editing/AbstMultiBlendDM.h"

#include "localisation/LCStrings.h"
#include "recipes/model/RcpCopy.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"

// Lets the user set rounding digits for one recipe, gives those digits to the same lines of the
// other recipes and records the whole as one undo entry. The setup copies the recipe before the
// dialog and the others before the digits spread, recalculates, then pairs old and new copies in
// the history. A change that reaches RcpQltRoundDigitsChange is spread and shown as well, but
// nothing is recorded there. Both paths hold back the grids until the recipes agree.
bool TMultiBlendQltLists::SetupRoundDigits(bool setupRaw, int id, int rcpID)
{
    if (FDM.Recipes().empty() || !FDM.Host().SetupRoundDigits)
        return false;
    if (id == 0) {
        if (setupRaw) {
            if (const TRcpRaw* line = FDM.Grids().GetCurrentRaw())
                id = line->RawID();
        } else if (const TRcpQlt* qlt = FDM.Grids().GetCurrentRcpQlt()) {
            id = qlt->ID();
        }
    }
    TMixedFeedRcpData* edited = rcpID != 0 ? FDM.GetRcpByID(rcpID) : FDM.ActiveRcp();
    if (!edited)
        return false;
    // Taken before the dialog runs, since the dialog is given the recipe itself and a later copy
    // would already hold the new digits.
    std::unique_ptr<TAbstRcpData> beforeDialog = edited->Duplicate();
    if (!FDM.Host().SetupRoundDigits(*edited, setupRaw, id))
        return false;
    TMultiobjectUndoRedoItem* item = FDM.History().CreateRcpsUndoItem(
        setupRaw ? LC("Изменение настройки точности округления процентов ввода сырья")
                 : LC("Изменение настройки точности округления показателей питательности"),
        rutWholeRecipe);
    // The edited recipe's entry goes back to before the dialog; the others
    // to before the digits were carried over to them.
    std::vector<std::unique_ptr<TAbstRcpData>> before;
    // Slots follow the order of Recipes(), with an empty one for the edited recipe: with three
    // recipes and the second edited, before holds copy, null, copy.
    for (const auto& rcp : FDM.Recipes())
        before.push_back(rcp.get() == edited ? nullptr : rcp->Duplicate());
    {
        // Carried over once, checked and shown once, for raw shares and
        // nutrients alike.
        const auto held = FDM.Grids().HoldShowing();
        if (setupRaw)
            FDM.Raws().CopyRawRoundDigits(*edited);
        else
            CopyQltRoundDigits(*edited);
        for (const auto& rcp : FDM.Recipes())
            rcp->CalcIntegrals();
        if (!setupRaw)
            RecheckHandMadeRecipes();
    }
    // The redo copies are made here, after the recalculation; without an item the change stands
    // but gets no undo entry.
    if (item)
        for (size_t i = 0; i < FDM.Recipes().size(); ++i) {
            TMixedFeedRcpData* rcp = FDM.Recipes()[i].get();
            std::unique_ptr<TAbstRcpData> old = rcp == edited ? std::move(beforeDialog) : std::move(before[i]);
            FDM.History().UndoRedoMgr().AddDataActionToMultiaction(
                *item, std::make_unique<TRcpUndoCopy>(rcp->Duplicate()), std::make_unique<TRcpUndoCopy>(std::move(old)),
                rcp->RcpID());
        }
    FDM.Grids().ShowRecipeChanges();
    return true;
}

void TMultiBlendQltLists::RcpQltRoundDigitsChange(TMixedFeedRcpData& rcp)
{
    if (FDM.IsLoading())
        return;
    {
        const auto held = FDM.Grids().HoldShowing();
        CopyQltRoundDigits(rcp);
        RecheckHandMadeRecipes();
    }
    FDM.Grids().ShowRecipeChanges();
}

void TMultiBlendQltLists::CopyQltRoundDigits(const TMixedFeedRcpData& from)
{
    for (const auto& rcp : FDM.Recipes()) {
        if (rcp.get() == &from)
            continue;
        // A nutrient the source recipe lacks keeps its own digits; the ratios below are matched by
        // both of their ids.
        for (const auto& qlt : rcp->QltList())
            if (const TRcpQlt* source = from.GetQltByID(qlt->ID()))
                qlt->SetRoundDigits(source->RoundDigits());
        for (const auto& relation : rcp->QltRelList())
            if (const TRcpQlt* source = from.GetQltByID(relation->ID(), relation->QltID_2()))
                relation->SetRoundDigits(source->RoundDigits());
    }
}

void TMultiBlendQltLists::RecheckHandMadeRecipes()
{
    // Recipes not changed by hand keep the state they have.
    for (const auto& rcp : FDM.Recipes())
        if (rcp->Calc().ManualModifiedRcp())
            rcp->Calc().SetCalcState(rcp->Sums().Validate() ? rcsRcpOptimalDelta : rcsRcpNotCalc);
}
