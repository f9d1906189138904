// The document's attributes on the editor's panel: the edits coming back
// through AttributeChange, the module-wide setters with their undo items,
// and the re-sending of every attribute. Attributes are fired unless the
// module is loading.
#include "recipes/editing/AbstMultiBlendDM.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "dictionaries/reference/FermentAddMatrix.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpRaw.h"

double TAbstMultiBlendDM::AttributeFloat(const QVariant& value)
{
    bool ok = false;
    const double result = value.isNull() ? 0 : value.toDouble(&ok);
    return ok ? result : 0;
}

void TAbstMultiBlendDM::AttributeChange(TParamAttribute attribute, const QVariant& value)
{
    switch (attribute) {
    case paName:
        SetMixName(value.toString());
        break;
    case paDescription:
        SetDescription(value.toString());
        break;
    case paDate:
        SetMixDate(DateTimeFromQt(value.toDateTime()));
        break;
    case paQltCalcSystem:
        Qlts().SetQltCalcSystem(value.toInt());
        break;
    case paDaysOfFeeding:
        SetDaysOfFeeding(value.toInt());
        break;
    case paNumberOfHeads:
        SetHeadNumber(value.toInt());
        break;
    case paMixerVolume:
        SetMixerVolume(AttributeFloat(value));
        break;
    case paRcpStatus:
        SetStatus(value.toInt());
        break;
    case paHumidityNormalisation:
        SetHumidityNormalisation(value.toInt());
        break;
    case paFmntAddMX:
        SetFmntAddMatrix(value.toInt());
        break;
    case paPhytaseTensorListVersion:
        SetPhytaseTensorListVersion(value.toInt());
        BuildData(false);
        break;
    case paConcentratePercent:
        Concentrate().SetConcentratePercent(AttributeFloat(value));
        break;
    default:
        break;
    }
}

void TAbstMultiBlendDM::RefreshAttributes()
{
    DoAttributeChange(paName, GetMixName());
    DoAttributeChange(paDescription, GetDescription());
    DoAttributeChange(paDate, DateTimeToQt(GetMixDate()));
    Costs().GetTotalCost(false);
    DoAttributeChange(paClientName, GetClientName());
    Costs().GetPrevCost();
    Costs().GetDeltaCost();
    PriceLists().FireHotRawListAttribute();
    DoAttributeChange(paAvgCost, Costs().GetAverageCost());
    DoAttributeChange(paProdQnt, Costs().GetProdQnt());
    DoAttributeChange(paQltCalcSystem, ActiveRcp() ? ActiveRcp()->CurrentQltCalcSystem() : 0);
    DoAttributeChange(paEnterpriseName, EnterpriseName());
    DoAttributeChange(paDaysOfFeeding, DaysOfFeeding());
    DoAttributeChange(paNumberOfHeads, HeadNumber());
    DoAttributeChange(paMixerVolume, MixerVolume());
    DoAttributeChange(paCostWLost, Costs().GetCostWLost(0));
    DoAttributeChange(paFmntAddMX, FmntAddMatrixID());
    DoAttributeChange(paRcpStatus, Status());
    DoAttributeChange(paPhytaseTensorListVersion, PhytaseTensorListVersion());
    DoAttributeChange(paHumidityNormalisation, HumidityNormalisation());
    DoAttributeChange(paConcentratePercent, Concentrate().ConcentratePercent());
}

void TAbstMultiBlendDM::RefreshAll()
{
    RefreshCurrentRawQlt();
    RefreshAttributes();
}

QString TAbstMultiBlendDM::GetDescription() const
{
    return FActiveRcp ? FActiveRcp->COMMENT() : QString();
}

void TAbstMultiBlendDM::SetDescription(const QString& value)
{
    if (!FActiveRcp)
        return;
    History().RegisterUndo(LC("Изменение комментария"), 23, value, GetDescription());
    FActiveRcp->SetCOMMENT(value);
    DoAttributeChange(paDescription, value);
}

QString TAbstMultiBlendDM::GetHotRawListName() const
{
    return FActiveRcp ? FActiveRcp->HotRawListName() : QString();
}

TDateTime TAbstMultiBlendDM::GetMixDate() const
{
    return FActiveRcp ? DateTimeFromQt(FActiveRcp->Doc().RcpDate) : TDateTime();
}

void TAbstMultiBlendDM::SetClientID(int value)
{
    if (!IsLoading())
        History().RegisterUndo(LC("Изменение клиента"), 15, value, FClientID);
    FClientID = value;
}

void TAbstMultiBlendDM::SetDaysOfFeeding(int value)
{
    if (!FActiveRcp || FActiveRcp->DaysOfFeeding() == value)
        return;
    // Recorded once the ration took the value (it refuses one out of range).
    const int old = FActiveRcp->DaysOfFeeding();
    FActiveRcp->SetDaysOfFeeding(value);
    History().RegisterUndo(LC("Изменение количества дней кормления"), 58, value, old);
    Costs().GetTotalCost(false);
}

void TAbstMultiBlendDM::SetHeadNumber(int value)
{
    if (!FActiveRcp || FActiveRcp->HeadNumber() == value)
        return;
    const int old = FActiveRcp->HeadNumber();
    FActiveRcp->SetHeadNumber(value);
    History().RegisterUndo(LC("Изменение количества голов"), 57, value, old);
    Costs().GetTotalCost(false);
}

int TAbstMultiBlendDM::Status() const
{
    return FRcpList.empty() ? -1 : FRcpList.front()->RcpStatusID();
}

void TAbstMultiBlendDM::SetStatus(int value)
{
    if (FRcpList.empty())
        return;
    History().RegisterUndo(LC("Изменение статуса"), 21, value, Status());
    for (const auto& rcp : FRcpList)
        rcp->SetRcpStatusID(value);
}

int TAbstMultiBlendDM::HumidityNormalisation() const
{
    return FRcpList.empty() ? 0 : static_cast<int>(FRcpList.front()->HumidityNormalisation());
}

void TAbstMultiBlendDM::SetHumidityNormalisation(int value)
{
    if (FRcpList.empty())
        return;
    History().RegisterUndo(LC("Изменение режима усушки или увлажнения рецепта"), 22, value, HumidityNormalisation());
    for (const auto& rcp : FRcpList)
        rcp->SetHumidityNormalisation(static_cast<THumidityNormalisation>(value));
    BuildData(false);
}

int TAbstMultiBlendDM::EnterpriseID() const
{
    return FRcpList.empty() ? 0 : FRcpList.front()->EnterpriseID();
}

QString TAbstMultiBlendDM::EnterpriseName() const
{
    return FHost.EnterpriseName ? FHost.EnterpriseName(EnterpriseID()) : QString();
}

void TAbstMultiBlendDM::SetEnterpriseID(int value)
{
    if (FRcpList.empty())
        return;
    // Recorded even when unchanged: every recipe reloads its enterprise.
    History().RegisterUndo(LC("Изменение предприятия"), 25, value, EnterpriseID());
    for (const auto& rcp : FRcpList)
        rcp->SetEnterpriseID(value);
    DoAttributeChange(paEnterpriseName, EnterpriseName());
}

double TAbstMultiBlendDM::MixerVolume() const
{
    return FRcpList.empty() ? 0 : FRcpList.front()->Doc().MixerVolume;
}

void TAbstMultiBlendDM::SetMixerVolume(double value)
{
    if (FRcpList.empty() || value == MixerVolume())
        return;
    History().RegisterUndo(LC("Изменение Объема миксера"), 52, value, MixerVolume());
    for (const auto& rcp : FRcpList)
        rcp->Doc().MixerVolume = value;
}


int TAbstMultiBlendDM::FmntAddMatrixID() const
{
    if (FRcpList.empty())
        return 0;
    const TMixedFeedRcpData& first = *FRcpList.front();
    return first.FermentAddMatrix() ? first.FermentAddMatrix()->ID() : first.Doc().FermentAddMatrixID;
}

void TAbstMultiBlendDM::SetFmntAddMatrix(int value)
{
    if (FRcpList.empty())
        return;
    History().RegisterUndo(LC("Изменение матрицы аддитивности ферментов"), 19, value, FmntAddMatrixID());
    TFermentAddMatrix* matrix = value != 0 && FHost.Rcp ? FHost.Rcp->FermentMatrix(value) : nullptr;
    for (const auto& rcp : FRcpList) {
        rcp->SetFermentAddMatrix(matrix);
        rcp->Doc().FermentAddMatrixID = matrix ? value : 0;
        // The enzymes' effects are counted again by the new matrix.
        rcp->ResetFermentAdditivity();
        rcp->CalcIntegrals();
    }
    ShowRecipeChanges();
    Costs().GetTotalCost(false);
}

int TAbstMultiBlendDM::PhytaseTensorListVersion() const
{
    return FRcpList.empty() ? 0 : FRcpList.front()->PhytaseTensorListVersionID();
}

void TAbstMultiBlendDM::SetPhytaseTensorListVersion(int value)
{
    if (FRcpList.empty())
        return;
    History().RegisterUndo(LC("Изменение фитазной активности"), 20, value, PhytaseTensorListVersion());
    for (const auto& rcp : FRcpList) {
        rcp->SetPhytaseTensorListVersionID(value);
        rcp->CalcIntegrals();
    }
}

bool TAbstMultiBlendDM::UpdateEconomicsState()
{
    if (IsLoading())
        return FPrevEconomicsState;
    bool state = false;
    for (const auto& rcp : FRcpList)
        state = state || rcp->IsEconomics();
    const bool changed = state != FPrevEconomicsState;
    FPrevEconomicsState = state;
    if (changed && OnEconomicStateChange) {
        if (!state)
            SetEconomicType(etNone);
        OnEconomicStateChange(this, state);
    }
    return state;
}

void TAbstMultiBlendDM::SetPriceCalcPerKg(bool value)
{
    for (const auto& rcp : FRcpList)
        rcp->Doc().PriceCalcPerKg = value;
}
