// The document-number check, printing and the economics template of the
// editing module: reads on the module's own transaction.
#include "recipes/editing/AbstMultiBlendDM.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <optional>

// Answers three questions about the module's recipes without changing them: whether a document
// number may be used, whether recipes can be printed, and which economics template fits the active
// one. The number and the template are looked up through FStore; without a store the number passes
// and there is no template. A number already in use passes only when OnConfirm is set and agrees.
bool TAbstMultiBlendDM::CheckDocNumIsUnique(int newNum)
{
    if (!FActiveRcp || !FStore)
        return true;
    const std::optional<int> uses =
        FStore->DocNumUses(newNum, FActiveRcp->DocTypeID(), FActiveRcp->RcpID(), FHost.AutoNumberingPeriod);
    if (!uses || *uses <= 0)
        return true;
    return OnConfirm && OnConfirm(Fmt(LC(" Номер рецепта %d уже был назначен. Продолжать?"), newNum));
}

bool TAbstMultiBlendDM::CanPrint(int rcpID) const
{
    // A recipe prints once it has been calculated.
    const auto printable = [](const TMixedFeedRcpData& rcp) { return rcp.Calc().CalcState() != rcsRcpNotCalc; };
    if (rcpID != 0) {
        const TMixedFeedRcpData* rcp = GetRcpByID(rcpID);
        return rcp && printable(*rcp);
    }
    // Id 0 asks for all recipes: one uncalculated recipe blocks printing, and an empty list
    // passes.
    for (const auto& rcp : FRcpList)
        if (!printable(*rcp))
            return false;
    return true;
}

bool TAbstMultiBlendDM::GetEconomicTemplate(QByteArray& stream)
{
    if (!FActiveRcp || !FActiveRcp->Header().IsEconomics() || !FStore)
        return false;
    const int beast = EconomicTypeToBeastType(static_cast<TEconomicType>(FActiveRcp->Header().EconomicType()));
    const std::optional<QByteArray> stored = FStore->EconomicTemplate(beast);
    if (!stored)
        return false;
    stream = *stored;
    return true;
}
