// The document's attributes on the editor's panel: the edits coming back
// through AttributeChange, the module-wide setters with their undo items,
// and the re-sending of every attribute. Attributes are fired unless the
// module is loading.
#include "recipes/editing/MultiBlendAttributes.h"

#include "recipes/editing/AbstMultiBlendDM.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "dictionaries/reference/FermentAddMatrix.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpRaw.h"

// For null, ok stays false, so null ends like text that does not parse: "12.5" gives 12.5, "12x"
// gives 0.
double TMultiBlendAttributes::AttributeFloat(const QVariant& value)
{
    bool ok = false;
    const double result = value.isNull() ? 0 : value.toDouble(&ok);
    return ok ? result : 0;
}

// The setters keep their own guards and undo steps, so nothing is recorded here. Attributes
// without a case, such as paAvgCost or paClientName, are for display only: an edit of them is
// ignored.
void TMultiBlendAttributes::Apply(TParamAttribute attribute, const QVariant& value)
{
    switch (attribute) {
    case paName:
        FDM.SetMixName(value.toString());
        break;
    case paDescription:
        FDM.SetDescription(value.toString());
        break;
    case paDate:
        FDM.SetMixDate(DateTimeFromQt(value.toDateTime()));
        break;
    case paQltCalcSystem:
        FDM.Qlts().SetQltCalcSystem(value.toInt());
        break;
    case paDaysOfFeeding:
        FDM.SetDaysOfFeeding(value.toInt());
        break;
    case paNumberOfHeads:
        FDM.SetHeadNumber(value.toInt());
        break;
    case paMixerVolume:
        FDM.SetMixerVolume(AttributeFloat(value));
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
    // The setter recalculates the recipes but leaves the grids alone, so they are rebuilt here;
    // ApplyUndo does the same for its own call.
    case paPhytaseTensorListVersion:
        SetPhytaseTensorListVersion(value.toInt());
        FDM.Grids().BuildData(false);
        break;
    case paConcentratePercent:
        FDM.Concentrate().SetConcentratePercent(AttributeFloat(value));
        break;
    default:
        break;
    }
}

// Attributes of the active recipe are mixed here with those of the whole module, and each getter
// has its own answer when there is no recipe. The cost calls whose results are dropped are made
// for their effect, not for the number. While the module is loading DoAttributeChange passes
// nothing on.
void TMultiBlendAttributes::FireAll()
{
    DoAttributeChange(paName, FDM.GetMixName());
    DoAttributeChange(paDescription, FDM.GetDescription());
    DoAttributeChange(paDate, DateTimeToQt(FDM.GetMixDate()));
    FDM.Costs().GetTotalCost(false);
    DoAttributeChange(paClientName, FDM.GetClientName());
    FDM.Costs().GetPrevCost();
    FDM.Costs().GetDeltaCost();
    FDM.PriceLists().FireHotRawListAttribute();
    DoAttributeChange(paAvgCost, FDM.Costs().GetAverageCost());
    DoAttributeChange(paProdQnt, FDM.Costs().GetProdQnt());
    DoAttributeChange(paQltCalcSystem, FDM.ActiveRcp() ? FDM.ActiveRcp()->CurrentQltCalcSystem() : 0);
    DoAttributeChange(paEnterpriseName, EnterpriseName());
    DoAttributeChange(paDaysOfFeeding, FDM.DaysOfFeeding());
    DoAttributeChange(paNumberOfHeads, FDM.HeadNumber());
    DoAttributeChange(paMixerVolume, FDM.MixerVolume());
    DoAttributeChange(paCostWLost, FDM.Costs().GetCostWLost(0));
    DoAttributeChange(paFmntAddMX, FmntAddMatrixID());
    DoAttributeChange(paRcpStatus, Status());
    DoAttributeChange(paPhytaseTensorListVersion, PhytaseTensorListVersion());
    DoAttributeChange(paHumidityNormalisation, HumidityNormalisation());
    DoAttributeChange(paConcentratePercent, FDM.Concentrate().ConcentratePercent());
}

void TAbstMultiBlendDM::AttributeChange(TParamAttribute attribute, const QVariant& value)
{
    FParts.Attributes->Apply(attribute, value);
}

void TAbstMultiBlendDM::RefreshAttributes()
{
    FParts.Attributes->FireAll();
}

void TAbstMultiBlendDM::RefreshAll()
{
    RawQlt().RefreshCurrentRawQlt();
    RefreshAttributes();
}

QString TAbstMultiBlendDM::GetDescription() const
{
    return FActiveRcp ? FActiveRcp->Header().COMMENT() : QString();
}

// Works on the active recipe alone. The step is recorded before the write because GetDescription
// still has to read the old text. The setter announces the new text itself, so the undo of step 23
// needs no announcement of its own. An equal text is not filtered out.
void TAbstMultiBlendDM::SetDescription(const QString& value)
{
    if (!FActiveRcp)
        return;
    History().RegisterUndo(LC("Изменение комментария"), 23, value, GetDescription());
    FActiveRcp->Header().SetCOMMENT(value);
    Attributes().DoAttributeChange(paDescription, value);
}

QString TAbstMultiBlendDM::GetHotRawListName() const
{
    return FActiveRcp ? FActiveRcp->Header().HotRawListName() : QString();
}

TDateTime TAbstMultiBlendDM::GetMixDate() const
{
    return FActiveRcp ? DateTimeFromQt(FActiveRcp->Doc().RcpDate) : TDateTime();
}

// Loading a document sets the client too, and that must not become an undo step. The step takes
// the old value from FClientID, so it has to come before the assignment.
void TAbstMultiBlendDM::SetClientID(int value)
{
    if (!IsLoading())
        History().RegisterUndo(LC("Изменение клиента"), 15, value, FClientID);
    FClientID = value;
}

// Works on the active recipe alone. An unchanged value returns early, so it leaves no undo step
// and no new cost count.
void TAbstMultiBlendDM::SetDaysOfFeeding(int value)
{
    if (!FActiveRcp || FActiveRcp->Header().DaysOfFeeding() == value)
        return;
    // Recorded once the ration took the value (it refuses one out of range).
    const int old = FActiveRcp->Header().DaysOfFeeding();
    FActiveRcp->Header().SetDaysOfFeeding(value);
    History().RegisterUndo(LC("Изменение количества дней кормления"), 58, value, old);
    Costs().GetTotalCost(false);
}

void TAbstMultiBlendDM::SetHeadNumber(int value)
{
    if (!FActiveRcp || FActiveRcp->Header().HeadNumber() == value)
        return;
    // The step is recorded after the write, so the old number has to be kept first; reading it
    // later would give the new one. The total cost is counted again at the end, with the new
    // number in place.
    const int old = FActiveRcp->Header().HeadNumber();
    FActiveRcp->Header().SetHeadNumber(value);
    History().RegisterUndo(LC("Изменение количества голов"), 57, value, old);
    Costs().GetTotalCost(false);
}

// The first recipe speaks for all of them, since SetStatus writes one value to every recipe. The
// other module-wide getters here work the same way.
int TMultiBlendAttributes::Status() const
{
    return FDM.Recipes().empty() ? -1 : FDM.Recipes().front()->Header().RcpStatusID();
}

// The loop over the recipes belongs to a single step, which holds one old value, that of the first
// recipe. It is recorded before the loop, while Status still reads the old value. Undoing calls
// this method again and hands that value to every recipe.
void TMultiBlendAttributes::SetStatus(int value)
{
    if (FDM.Recipes().empty())
        return;
    FDM.History().RegisterUndo(LC("Изменение статуса"), 21, value, Status());
    for (const auto& rcp : FDM.Recipes())
        rcp->Header().SetRcpStatusID(value);
}

int TMultiBlendAttributes::HumidityNormalisation() const
{
    return FDM.Recipes().empty() ? 0 : static_cast<int>(FDM.Recipes().front()->Options().HumidityNormalisation());
}

// The step is recorded before the loop because HumidityNormalisation reads the first recipe, which
// the loop overwrites. The grids are rebuilt once, after every recipe has the new mode.
void TMultiBlendAttributes::SetHumidityNormalisation(int value)
{
    if (FDM.Recipes().empty())
        return;
    FDM.History().RegisterUndo(LC("Изменение режима усушки или увлажнения рецепта"), 22, value,
                               HumidityNormalisation());
    for (const auto& rcp : FDM.Recipes())
        rcp->Options().SetHumidityNormalisation(static_cast<THumidityNormalisation>(value));
    FDM.Grids().BuildData(false);
}

int TAbstMultiBlendDM::EnterpriseID() const
{
    return FRcpList.empty() ? 0 : FRcpList.front()->Header().EnterpriseID();
}

// The name comes from the host's callback, which may be unset; the text is then empty.
QString TMultiBlendAttributes::EnterpriseName() const
{
    return FDM.Host().EnterpriseName ? FDM.Host().EnterpriseName(FDM.EnterpriseID()) : QString();
}

// The panel shows the name and not the id, so the name is what is announced, and only after the
// recipes hold the new id, from which EnterpriseName looks it up.
void TAbstMultiBlendDM::SetEnterpriseID(int value)
{
    if (FRcpList.empty())
        return;
    // Recorded even when unchanged: every recipe reloads its enterprise.
    History().RegisterUndo(LC("Изменение предприятия"), 25, value, EnterpriseID());
    for (const auto& rcp : FRcpList)
        rcp->Header().SetEnterpriseID(value);
    Attributes().DoAttributeChange(paEnterpriseName, Attributes().EnterpriseName());
}

double TAbstMultiBlendDM::MixerVolume() const
{
    return FRcpList.empty() ? 0 : FRcpList.front()->Doc().MixerVolume;
}

// The comparison is exact and looks at the first recipe only. Nothing is announced here: an edit
// comes from the panel, which already shows it, and the undo of step 52 announces the volume
// itself.
void TAbstMultiBlendDM::SetMixerVolume(double value)
{
    if (FRcpList.empty() || value == MixerVolume())
        return;
    History().RegisterUndo(LC("Изменение Объема миксера"), 52, value, MixerVolume());
    for (const auto& rcp : FRcpList)
        rcp->Doc().MixerVolume = value;
}

// A matrix in use answers with its own id; without one, the id stored in the document stands. With
// no matrix set and 7 stored in the document, the result is 7.
int TMultiBlendAttributes::FmntAddMatrixID() const
{
    if (FDM.Recipes().empty())
        return 0;
    const TMixedFeedRcpData& first = *FDM.Recipes().front();
    return first.FermentAddMatrix() ? first.FermentAddMatrix()->ID() : first.Doc().FermentAddMatrixID;
}

// An id the host does not know ends as no matrix: for an unknown 7, matrix is null and the
// document gets 0, not 7. The matrix and the stored id are written together so that
// FmntAddMatrixID gives the same answer from either. The undo announces what FmntAddMatrixID reads
// back, because the id asked for may not be the one that was set.
void TMultiBlendAttributes::SetFmntAddMatrix(int value)
{
    if (FDM.Recipes().empty())
        return;
    FDM.History().RegisterUndo(LC("Изменение матрицы аддитивности ферментов"), 19, value, FmntAddMatrixID());
    TFermentAddMatrix* matrix = value != 0 && FDM.Host().Rcp ? FDM.Host().Rcp->FermentMatrix(value) : nullptr;
    for (const auto& rcp : FDM.Recipes()) {
        // Every recipe gets a pointer to the same matrix object, looked up once before the loop.
        rcp->SetFermentAddMatrix(matrix);
        rcp->Doc().FermentAddMatrixID = matrix ? value : 0;
        // The enzymes' effects are counted again by the new matrix.
        rcp->ResetFermentAdditivity();
        rcp->CalcIntegrals();
    }
    FDM.Grids().ShowRecipeChanges();
    FDM.Costs().GetTotalCost(false);
}

int TMultiBlendAttributes::PhytaseTensorListVersion() const
{
    return FDM.Recipes().empty() ? 0 : FDM.Recipes().front()->Options().PhytaseTensorListVersionID();
}

// Each recipe is recalculated with its new version, but the grids are not touched: a caller has to
// rebuild them afterwards, as Apply and ApplyUndo do.
void TMultiBlendAttributes::SetPhytaseTensorListVersion(int value)
{
    if (FDM.Recipes().empty())
        return;
    FDM.History().RegisterUndo(LC("Изменение фитазной активности"), 20, value, PhytaseTensorListVersion());
    for (const auto& rcp : FDM.Recipes()) {
        rcp->Options().SetPhytaseTensorListVersionID(value);
        rcp->CalcIntegrals();
    }
}

// One recipe with economics is enough: with false and true the state is true. If it was false
// before, the handler is called once, and a further call with the same recipes is silent.
bool TMultiBlendAttributes::UpdateEconomicsState()
{
    // While loading, the recipes are not asked and the last known state is the answer, so a
    // half-loaded document announces nothing.
    if (FDM.IsLoading())
        return FPrevEconomicsState;
    bool state = false;
    for (const auto& rcp : FDM.Recipes())
        state = state || rcp->Header().IsEconomics();
    const bool changed = state != FPrevEconomicsState;
    // Stored before the handler runs, so that a call back into this method from there compares
    // with the new state and does not announce the same change again.
    FPrevEconomicsState = state;
    if (changed && OnEconomicStateChange) {
        if (!state)
            FDM.SetEconomicType(etNone);
        OnEconomicStateChange(&FDM, state);
    }
    return state;
}

// Only writes the flag into the documents; nothing is recorded, recalculated or announced here.
void TMultiBlendAttributes::SetPriceCalcPerKg(bool value)
{
    for (const auto& rcp : FDM.Recipes())
        rcp->Doc().PriceCalcPerKg = value;
}

void TMultiBlendAttributes::DoAttributeChange(TParamAttribute attribute, const QVariant& value)
{
    if (!FDM.IsLoading() && OnAttributeChange)
        OnAttributeChange(attribute, value);
}

// The tags are the numbers the setters pass to RegisterUndo and have to change together with them.
// The type given to OldOf follows the type the setter recorded: text for 23, a double for 52, a
// whole number for the others. Going back through the setter repeats its recalculation; the
// announcement follows here where the setter makes none.
bool TMultiBlendAttributes::ApplyUndo(TAbstUndoRedoItem& item)
{
    switch (item.PropertyTag()) {
    case 15:
        FDM.SetClientID(TMultiBlendHistory::OldOf<int>(item));
        return true;
    case 19:
        SetFmntAddMatrix(TMultiBlendHistory::OldOf<int>(item));
        DoAttributeChange(paFmntAddMX, FmntAddMatrixID());
        return true;
    case 20:
        // The grids are rebuilt last, when the recipes are already recalculated with the old
        // version.
        SetPhytaseTensorListVersion(TMultiBlendHistory::OldOf<int>(item));
        DoAttributeChange(paPhytaseTensorListVersion, TMultiBlendHistory::OldOf<int>(item));
        FDM.Grids().BuildData(true);
        return true;
    case 21:
        SetStatus(TMultiBlendHistory::OldOf<int>(item));
        DoAttributeChange(paRcpStatus, TMultiBlendHistory::OldOf<int>(item));
        return true;
    case 22:
        SetHumidityNormalisation(TMultiBlendHistory::OldOf<int>(item));
        DoAttributeChange(paHumidityNormalisation, TMultiBlendHistory::OldOf<int>(item));
        return true;
    case 23:
        FDM.SetDescription(TMultiBlendHistory::OldOf<QString>(item));
        return true;
    case 25:
        FDM.SetEnterpriseID(TMultiBlendHistory::OldOf<int>(item));
        return true;
    case 52:
        FDM.SetMixerVolume(TMultiBlendHistory::OldOf<double>(item));
        DoAttributeChange(paMixerVolume, TMultiBlendHistory::OldOf<double>(item));
        return true;
    // The panel is told the number read back from the module, which is the one the recipe really
    // holds.
    case 57:
        FDM.SetHeadNumber(TMultiBlendHistory::OldOf<int>(item));
        DoAttributeChange(paNumberOfHeads, FDM.HeadNumber());
        return true;
    case 58:
        FDM.SetDaysOfFeeding(TMultiBlendHistory::OldOf<int>(item));
        DoAttributeChange(paDaysOfFeeding, FDM.DaysOfFeeding());
        return true;
    default:
        return false;
    }
}
