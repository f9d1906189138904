// The rounding digits of one recipe set up in the program's dialog and
// carried to every recipe of the module as one undo step.
#include "recipes/editing/AbstMultiBlendDM.h"

#include "localisation/LCStrings.h"
#include "recipes/model/RcpCopy.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"

bool TAbstMultiBlendDM::SetupRoundDigits(bool setupRaw, int id, int rcpID)
{
    if (FRcpList.empty() || !FHost.SetupRoundDigits)
        return false;
    if (id == 0) {
        if (setupRaw) {
            if (const TRcpRaw* line = GetCurrentRaw())
                id = line->RawID();
        } else if (const TRcpQlt* qlt = GetCurrentRcpQlt()) {
            id = qlt->ID();
        }
    }
    TMixedFeedRcpData* edited = rcpID != 0 ? GetRcpByID(rcpID) : FActiveRcp;
    if (!edited)
        return false;
    std::unique_ptr<TAbstRcpData> beforeDialog = edited->Duplicate();
    if (!FHost.SetupRoundDigits(*edited, setupRaw, id))
        return false;
    TMultiobjectUndoRedoItem* item = CreateRcpsUndoItem(
        setupRaw ? LC("Изменение настройки точности округления процентов ввода сырья")
                 : LC("Изменение настройки точности округления показателей питательности"),
        rutWholeRecipe);
    // The edited recipe's entry goes back to before the dialog; the others
    // to before the digits were carried over to them.
    std::vector<std::unique_ptr<TAbstRcpData>> before;
    for (const auto& rcp : FRcpList)
        before.push_back(rcp.get() == edited ? nullptr : rcp->Duplicate());
    {
        // Carried over once, checked and shown once, for raw shares and
        // nutrients alike.
        const auto held = HoldShowing();
        if (setupRaw)
            Raws().CopyRawRoundDigits(*edited);
        else
            CopyQltRoundDigits(*edited);
        for (const auto& rcp : FRcpList)
            rcp->CalcIntegrals();
        if (!setupRaw)
            RecheckHandMadeRecipes();
    }
    if (item)
        for (size_t i = 0; i < FRcpList.size(); ++i) {
            TMixedFeedRcpData* rcp = FRcpList[i].get();
            std::unique_ptr<TAbstRcpData> old = rcp == edited ? std::move(beforeDialog) : std::move(before[i]);
            FUndoRedoMgr->AddDataActionToMultiaction(*item, std::make_unique<TRcpUndoCopy>(rcp->Duplicate()),
                                                     std::make_unique<TRcpUndoCopy>(std::move(old)), rcp->RcpID());
        }
    ShowRecipeChanges();
    return true;
}

void TAbstMultiBlendDM::RcpQltRoundDigitsChange(TMixedFeedRcpData& rcp)
{
    if (IsLoading())
        return;
    {
        const auto held = HoldShowing();
        CopyQltRoundDigits(rcp);
        RecheckHandMadeRecipes();
    }
    ShowRecipeChanges();
}

void TAbstMultiBlendDM::CopyQltRoundDigits(const TMixedFeedRcpData& from)
{
    for (const auto& rcp : FRcpList) {
        if (rcp.get() == &from)
            continue;
        for (const auto& qlt : rcp->QltList())
            if (const TRcpQlt* source = from.GetQltByID(qlt->ID()))
                qlt->SetRoundDigits(source->RoundDigits());
        for (const auto& relation : rcp->QltRelList())
            if (const TRcpQlt* source = from.GetQltByID(relation->ID(), relation->QltID_2()))
                relation->SetRoundDigits(source->RoundDigits());
    }
}

void TAbstMultiBlendDM::RecheckHandMadeRecipes()
{
    for (const auto& rcp : FRcpList)
        if (rcp->ManualModifiedRcp())
            rcp->SetCalcState(rcp->Validate() ? rcsRcpOptimalDelta : rcsRcpNotCalc);
}
