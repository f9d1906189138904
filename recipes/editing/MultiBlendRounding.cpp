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
    for (const auto& rcp : FRcpList) {
        if (rcp.get() == edited)
            continue;
        if (setupRaw) {
            for (const auto& line : edited->RawList())
                if (TRcpRaw* other = rcp->GetRawByID(line->RawID()))
                    other->SetRoundDigits(line->RoundDigits());
        } else {
            for (const auto& qlt : edited->QltList())
                if (TRcpQlt* other = rcp->GetQltByID(qlt->ID()))
                    other->SetRoundDigits(qlt->RoundDigits());
            for (const auto& relation : edited->QltRelList())
                if (TRcpQlt* other = rcp->GetQltByID(relation->ID(), relation->QltID_2()))
                    other->SetRoundDigits(relation->RoundDigits());
        }
        rcp->CalcIntegrals();
    }
    // The recipes composed by hand are checked again with the new digits.
    if (!setupRaw && edited->OnQltRoundDigitsChange)
        edited->OnQltRoundDigitsChange(id);
    if (item)
        for (size_t i = 0; i < FRcpList.size(); ++i) {
            TMixedFeedRcpData* rcp = FRcpList[i].get();
            std::unique_ptr<TAbstRcpData> old = rcp == edited ? std::move(beforeDialog) : std::move(before[i]);
            FUndoRedoMgr->AddDataActionToMultiaction(*item, std::make_unique<TRcpUndoCopy>(rcp->Duplicate()),
                                                     std::make_unique<TRcpUndoCopy>(std::move(old)), rcp->RcpID());
        }
    edited->CalcIntegrals();
    ShowRecipeChanges();
    return true;
}

void TAbstMultiBlendDM::RcpQltRoundDigitsChange(TMixedFeedRcpData& rcp)
{
    if (IsLoading())
        return;
    for (const auto& other : FRcpList) {
        if (other.get() == &rcp)
            continue;
        for (const auto& qlt : rcp.QltList())
            if (TRcpQlt* same = other->GetQltByID(qlt->ID()))
                same->SetRoundDigits(qlt->RoundDigits());
    }
    for (const auto& r : FRcpList)
        if (r->ManualModifiedRcp())
            r->SetCalcState(r->Validate() ? rcsRcpOptimalDelta : rcsRcpNotCalc);
    ShowRecipeChanges();
}
