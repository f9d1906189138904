// The premix programme: shares in grams per tonne, doses in the feed from
// the concentration, the filler and active substances over all premixes.
#include "programmes/PrmxFeedPrgDM.h"

#include "localisation/LCStrings.h"
#include "recipes/editing/MultiBlendAttributes.h"
#include "recipes/editing/MultiBlendCosts.h"
#include "recipes/editing/MultiBlendEdits.h"
#include "recipes/editing/GridCells.h"
#include "recipes/editing/MultiBlendGrids.h"
#include "recipes/editing/MultiBlendHistory.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "recipes/editing/PremixBlendDM.h"
#include "recipes/model/PremixRcpData.h"
#include "recipes/model/RcpQlt.h"

namespace {

// The spelling is the field's name in the header table, and lookups go by this exact text.
const QString kConcentration = QStringLiteral("PRMX_CONCENTRARION");

QString ValueChangeText(const QString& column, const QString& name)
{
    return Fmt(LC("Изменение значения \"%s\" %s"), column, name);
}

void RefuseNegative(double value, const QString& column)
{
    // Zero passes. The throw comes before the calling setter has changed a premix.
    if (value < 0)
        throw EInputRefused(Fmt(LC("Значение \"%s\" не может быть отрицательным."), column));
}

// The typed cell goes into its row, unless the value is refused: then the
// cell keeps what it showed.
void PostOrCancel(TDataSet& table, double value)
{
    // PostEdit runs in both cases; after Cancel the row is back to its former value.
    if (value < 0 && table.IsEditing())
        table.Cancel();
    TMultiBlendEdits::PostEdit(table);
}

} // namespace

TPrmxFeedPrgDM::TPrmxFeedPrgDM(TMultiBlendHost host, IMultiBlendStore* store) : TMultiBlendDM(std::move(host), store)
{
    Grids().SetMeaUnitMark(TPrmxDM::SharesPerKiloOf(*this) ? QStringLiteral("г/кг") : LC("г/т"));
    TPrmxDM::LinkPremixGrids(*this, FAllreadyNavigating);
    TMemTableEh& header = Grids().mdsRcpQntGridData;
    header.FieldByName(kConcentration).OnChange = [this](TField* f) {
        // Filling the table from code also fires OnChange; these two states tell that apart from a
        // typed value.
        if (IsLoading() || f->DataSet()->ControlsDisabled())
            return;
        TDataSet& table = *f->DataSet();
        // Goes by the id in the edited row, which need not be the active recipe. Another kind of
        // recipe, or an unknown id, ends here.
        auto* premix = dynamic_cast<TPremixRcpData*>(GetRcpByID(table.FieldByName(QStringLiteral("RCP_ID")).AsInteger()));
        if (!premix)
            return;
        // An emptied cell counts as 0. The value is read before PostOrCancel, because Cancel puts
        // the old one back in the field.
        const double value = f->IsNull() ? 0 : f->AsFloat();
        // The row shows the premix's value afterwards, a refused one given up.
        PostOrCancel(table, value);
        SetRcpConcentration(*premix, value);
    };
}

TPremixRcpData* TPrmxFeedPrgDM::ActivePremix() const { return dynamic_cast<TPremixRcpData*>(ActiveRcp()); }

// Reads as 0 when no premix is active, so 0 does not prove that there is one.
double TPrmxFeedPrgDM::Concentration() const { return ActivePremix() ? ActivePremix()->Concentration() : 0; }

void TPrmxFeedPrgDM::SetConcentration(double value)
{
    if (TPremixRcpData* premix = ActivePremix())
        SetRcpConcentration(*premix, value);
}

void TPrmxFeedPrgDM::SetRcpConcentration(TPremixRcpData& premix, double value)
{
    // Refused before EditPremix, so no copy is made and no step recorded; the grid is refreshed to
    // show the value that stays.
    if (value < 0) {
        Grids().ShowRecipeChanges(&premix);
        throw EMultiBlendError(LC("Концентрация премикса не может быть отрицательной."));
    }
    // The shares of the doses in the feed and the nutrients' norms follow:
    // the premix's copy before it is the step's. A norm that asks for the
    // tables anew (the daily feed's source) changes no row or column of
    // them: the premix's cells are shown once it is done.
    EditPremix(premix, true, LC("Изменение концентрации премикса"), premix.Concentration(), value,
               [this, &premix](double v) {
                   // The hold covers one call of the setter. EditPremix hands the setter over
                   // twice, with the new value and with the old one for going back.
                   const auto held = Grids().HoldShowing();
                   premix.SetConcentration(v);
               });
    // Listeners hear of the active premix alone, and get the value it reports after the edit. A
    // refused edit throws earlier and does not reach this.
    if (&premix == ActivePremix())
        Attributes().DoAttributeChange(paConcentration, premix.Concentration());
}

int TPrmxFeedPrgDM::LoadMix(int feedPrgID)
{
    const int count = TMultiBlendDM::LoadMix(feedPrgID);
    // Recipes loaded into this programme are switched to manual calculation; AddRcp does the same
    // for one that comes later.
    for (const auto& rcp : Recipes())
        rcp->Calc().SetCalcMode(rcmManually);
    return count;
}

int TPrmxFeedPrgDM::AddRcp(std::unique_ptr<TMixedFeedRcpData>&& rcp)
{
    // Set before the move, after which rcp may be empty. A null recipe is passed on for the base
    // to handle.
    if (rcp)
        rcp->Calc().SetCalcMode(rcmManually);
    return TMultiBlendDM::AddRcp(std::move(rcp));
}

double TPrmxFeedPrgDM::ColumnRawPct(const TRcpRaw& raw) const
{
    // Premix lines are shown in the column's unit, other lines as the base shows them. With 10000
    // units per percent, a share of 0.5 shows as 5000.
    if (dynamic_cast<const TPremixRaw*>(&raw))
        return raw.RawPct() * ShareUnitsPerPercent();
    return TMultiBlendDM::ColumnRawPct(raw);
}

double TPrmxFeedPrgDM::ShareColumnMax(const TRcpRaw& raw) const
{
    // The whole premix, 100 percent, in the same unit as ColumnRawPct; the two must use one
    // factor.
    if (dynamic_cast<const TPremixRaw*>(&raw))
        return 100 * ShareUnitsPerPercent();
    return TMultiBlendDM::ShareColumnMax(raw);
}

void TPrmxFeedPrgDM::SetRcpRawPct(TMixedFeedRcpData& rcp, int rawID, double value)
{
    auto* line = dynamic_cast<TPremixRaw*>(rcp.GetRawByID(rawID));
    if (!line) {
        TMultiBlendDM::SetRcpRawPct(rcp, rawID, value);
        return;
    }
    // The reverse of ColumnRawPct: at 10000 units per percent, a typed 5000 is stored as 0.5.
    const double pct = value / ShareUnitsPerPercent();
    line->SetRawPct(pct);
    // Share and dose are kept in step by hand here. A share of 2 percent at a concentration of 0.5
    // gives a dose of 2 * 0.5 * 100 = 100.
    line->SetDozeInFeedWithoutRecalculation(pct * rcp.Concentration() * 100);
    RevalueRcp(rcp);
}

void TPrmxFeedPrgDM::FillRcpHeaderRow(std::vector<QVariant>& row, TMixedFeedRcpData& rcp)
{
    TMultiBlendDM::FillRcpHeaderRow(row, rcp);
    // FindField, unlike FieldByName, allows for the column being absent; the size test covers a
    // row shorter than the table's field list.
    const TField* field = Grids().mdsRcpQntGridData.FindField(kConcentration);
    if (field && static_cast<size_t>(field->Index()) < row.size())
        row[static_cast<size_t>(field->Index())] = rcp.Concentration();
}

double TPrmxFeedPrgDM::ShareUnitsPerPercent() const { return TPrmxDM::ShareUnitsPerPercentOf(*this); }

// With prices per kilogram a typed 2.5 reaches the base as 2500.
void TPrmxFeedPrgDM::SetRawPriceInAllRcps(int rawID, double value)
{
    // Typed per kilogram unless the setting says per tonne; the recipes keep tonnes.
    TMultiBlendDM::SetRawPriceInAllRcps(rawID, TPrmxDM::PricesPerTonneOf(*this) ? value : value * 1000);
}

void TPrmxFeedPrgDM::SetupRawGridFields()
{
    // The base comes first, and the premix part then works on the fields it set up. The handler
    // stays quiet while the programme loads.
    TMultiBlendDM::SetupRawGridFields();
    TPrmxDM::SetupPremixRawFields(*this, [this](TField* f) {
        if (!IsLoading())
            FieldDataChange(f);
    });
}

void TPrmxFeedPrgDM::AfterCreateQltFields(TMemTableEh& table)
{
    TMultiBlendDM::AfterCreateQltFields(table);
    TPrmxDM::SetupPremixQltFields(*this, table);
}

void TPrmxFeedPrgDM::FillRawRowFields(std::vector<QVariant>& row, int rcpIndex, TRcpRaw& line)
{
    TMultiBlendDM::FillRawRowFields(row, rcpIndex, line);
    TPrmxDM::FillPremixRawRow(*this, row, rcpIndex, line);
}

std::vector<std::pair<TPremixRcpData*, int>> TPrmxFeedPrgDM::PremixesWith(int rawID) const
{
    // A raw id of 0 stands for the raw of the current grid row. The resolved id is returned with
    // each premix, and callers must use it instead of their own rawID.
    const int id = rawID != 0 ? rawID : Edits().RawIDOfGridRow();
    std::vector<std::pair<TPremixRcpData*, int>> found;
    for (const auto& rcp : Recipes())
        if (auto* premix = dynamic_cast<TPremixRcpData*>(rcp.get()); premix && premix->GetRawByID(id))
            found.emplace_back(premix, id);
    return found;
}

void TPrmxFeedPrgDM::SetIsFiller(int rawID, bool isFiller)
{
    for (const auto& [premix, id] : PremixesWith(rawID))
        if (auto* line = dynamic_cast<TPremixRaw*>(premix->GetRawByID(id))) {
            // Applies to each premix that holds the raw, not just the active one. A filler takes
            // up the rest of the premix, so its link to a nutrient is cleared along with the
            // change.
            line->SetIsFiller(isFiller);
            if (isFiller && line->PrimaryQltID() != 0)
                line->SetPrimaryQltID(0);
            premix->CalcIntegrals();
        }
    Grids().ShowRecipeChanges();
    // Comes after the loop, so the total is taken from premixes that are already recalculated.
    Costs().GetTotalCost(false);
}

void TPrmxFeedPrgDM::SetPrimaryQltID(int rawID, int primaryQltID)
{
    for (const auto& [premix, id] : PremixesWith(rawID))
        if (TRcpRaw* line = premix->GetRawByID(id)) {
            // An id of 0 unlinks the raw from its nutrient, as SetIsFiller does.
            line->SetPrimaryQltID(primaryQltID);
            premix->CalcIntegrals();
        }
    Grids().ShowRecipeChanges();
    Costs().GetTotalCost(false);
}

void TPrmxFeedPrgDM::SetDosePerMixer(int rawID, double grams) { ChangeDose(rawID, grams, true); }

void TPrmxFeedPrgDM::SetDosePerQuantum(int rawID, double grams) { ChangeDose(rawID, grams, false); }

void TPrmxFeedPrgDM::ChangeDose(int rawID, double grams, bool perMixer)
{
    // Unlike activity, a dose is changed in the active premix alone.
    TPremixRcpData* premix = ActivePremix();
    const int id = rawID != 0 ? rawID : Edits().RawIDOfGridRow();
    auto* line = premix ? dynamic_cast<TPremixRaw*>(premix->GetRawByID(id)) : nullptr;
    // Leaves early when there is no such premix line or the dose is the same, so an untouched cell
    // adds no step to the history.
    if (!line || grams == (perMixer ? line->DosePerMixer() : line->DosePerQuantum()))
        return;
    const QString text = perMixer ? Fmt(LC("Нормирование на порцию смесителя %s"), line->RawShortName())
                                  : Fmt(LC("Нормирование на такт %s"), line->RawShortName());
    // Must be taken before the setter runs, since the history needs the state to go back to.
    std::unique_ptr<TAbstRcpData> before = premix->Duplicate();
    // A refusal of the premix leaves it as it was and records nothing.
    if (perMixer)
        premix->SetLineDosePerMixer(*line, grams);
    else
        premix->SetLineDosePerQuantum(*line, grams);
    History().RecordRcpChange(text, *premix, std::move(before));
    Grids().ShowRecipeChanges(premix);
}

double TPrmxFeedPrgDM::ActiveMixerVolume() const { return ActivePremix() ? ActivePremix()->MixerCapacity() : 0; }

void TPrmxFeedPrgDM::SetMixerVolume(double value)
{
    TPremixRcpData* premix = ActivePremix();
    // An equal capacity is no change and records nothing.
    if (!premix || value == premix->MixerCapacity())
        return;
    std::unique_ptr<TAbstRcpData> before = premix->Duplicate();
    // Recorded once the premix took it (it refuses one its batch cannot be split into).
    premix->SetMixerCapacity(value);
    History().RecordRcpChange(LC("Изменение Объема миксера"), *premix, std::move(before));
    Grids().ShowRecipeChanges(premix);
}

// ------------------------------------------------------ the premix cells

void TPrmxFeedPrgDM::RawGridEdit(TField* field, TMultiBlendCollumnType kind, double value)
{
    // These three kinds are specific to premixes; other columns are edited by the base.
    if (kind != mbctActivity && kind != mbctInFeed && kind != mbctRawRatio) {
        TMultiBlendDM::RawGridEdit(field, kind, value);
        return;
    }
    // Read before the post, so the edit keeps its raw even if posting moves the current row.
    const int rawID = Edits().RawIDOfGridRow();
    PostOrCancel(Grids().mdsMultiBlendData, value);
    // Activity belongs to the raw across the programme and needs no recipe; the other two kinds
    // apply to the premix whose column was edited.
    if (kind == mbctActivity) {
        SetRawActivity(rawID, value);
        return;
    }
    if (auto* premix = dynamic_cast<TPremixRcpData*>(Grids().GetFieldRcp(field))) {
        if (kind == mbctInFeed)
            SetDozeInFeed(*premix, rawID, value);
        else
            SetRawRatio(*premix, rawID, value);
    }
}

void TPrmxFeedPrgDM::QltGridEdit(TField* field, TMultiBlendCollumnType kind, double value)
{
    TDataSet& table = *field->DataSet();
    auto* premix = dynamic_cast<TPremixRcpData*>(Grids().GetFieldRcp(field));
    // Taken here only for a norm or in-feed cell of a premix in this one table; anything else goes
    // to the base.
    if ((kind != mbctNorm && kind != mbctInFeed) || !premix || &table != &Grids().mdsRcpQltData) {
        TMultiBlendDM::QltGridEdit(field, kind, value);
        return;
    }
    int qltID = 0, qltID2 = 0;
    // As with the raws, the row is identified before it is posted.
    Edits().QltIDsOfGridRow(table, qltID, qltID2);
    PostOrCancel(table, value);
    if (kind == mbctNorm)
        SetQltNorm(*premix, qltID, value);
    else
        SetQltInFeed(*premix, qltID, value);
}

void TPrmxFeedPrgDM::EditPremix(TPremixRcpData& premix, bool typed, const QString& text, double old, double value,
                                const std::function<void(double)>& set)
{
    // With typed false the set function is not called. Callers depend on that: their lambdas may
    // hold a null line or nutrient in this case.
    if (!typed || value == old) {
        // The typed cell shows the premix as it stays.
        Grids().ShowRecipeChanges(&premix);
        return;
    }
    std::unique_ptr<TAbstRcpData> before = premix.Duplicate();
    try {
        // Both directions are passed in, the second to put the old value back. A refusal refreshes
        // the cells and goes on to the caller, and neither the history nor the revaluing below is
        // reached.
        premix.RefuseFillerOutOfRange([&] { set(value); }, [&] { set(old); });
    } catch (const ERcpEditRefused&) {
        Grids().ShowRecipeChanges(&premix);
        throw;
    }
    History().RecordRcpChange(text, premix, std::move(before));
    RevalueRcp(premix);
}

void TPrmxFeedPrgDM::SetRawActivity(int rawID, double value)
{
    RefuseNegative(value, LC("Активность"));
    // The raw's activity is one in the programme: every premix takes it,
    // or, when one refuses it, none.
    std::vector<std::pair<TPremixRaw*, double>> changed;
    // Two records of the same edit: changed holds old activities for undoing at once, before holds
    // whole copies for a single history step.
    TMultiBlendHistory::TRcpCopies before;
    QString name;
    try {
        for (const auto& [premix, id] : PremixesWith(rawID)) {
            auto* line = dynamic_cast<TPremixRaw*>(premix->GetRawByID(id));
            // A line without a nutrient has no activity to set, and one already at the value needs
            // no copy.
            if (!line || line->PrimaryQltID() == 0 || line->Activity() == value)
                continue;
            const double old = line->Activity();
            std::unique_ptr<TAbstRcpData> copy = premix->Duplicate();
            // The line is listed in changed after this succeeds. If the third premix refuses, its
            // own old value is the second callback's task, and the catch below restores the first
            // two.
            premix->RefuseFillerOutOfRange([&] { line->SetActivity(value); }, [&] { line->SetActivity(old); });
            before.emplace_back(premix, std::move(copy));
            changed.emplace_back(line, old);
            name = line->RawShortName();
        }
    } catch (const ERcpEditRefused&) {
        for (const auto& [line, old] : changed)
            line->SetActivity(old);
        Grids().ShowRecipeChanges();
        throw;
    }
    // When no premix changed, no empty step is recorded.
    if (!before.empty())
        History().RecordRcpsChange(Fmt(LC("Изменение активности %s"), name), std::move(before));
    Grids().ShowRecipeChanges();
    Costs().GetTotalCost(false);
}

void TPrmxFeedPrgDM::SetDozeInFeed(TPremixRcpData& premix, int rawID, double value)
{
    RefuseNegative(value, LC("В корме г/т"));
    auto* line = dynamic_cast<TPremixRaw*>(premix.GetRawByID(rawID));
    // A carrier's dose follows from its nutrient, a filler's from the rest.
    const bool typed = line && line->PrimaryQltID() == 0 && !line->IsFiller();
    // For a carrier, a filler or a missing line typed is false, so EditPremix just shows the row
    // again and the lambda does not touch line.
    EditPremix(premix, typed, typed ? ValueChangeText(LC("В корме"), line->RawShortName()) : QString(),
               typed ? line->DozeInFeed() : 0, value, [line](double v) { line->SetDozeInFeed(v); });
}

void TPrmxFeedPrgDM::SetRawRatio(TPremixRcpData& premix, int rawID, double value)
{
    RefuseNegative(value, LC("% источника"));
    auto* line = dynamic_cast<TPremixRaw*>(premix.GetRawByID(rawID));
    // Only a carrier's or a filler's share of its source is typed.
    const bool typed = line && (line->PrimaryQltID() != 0 || line->IsFiller());
    // The condition is the opposite of the one in SetDozeInFeed: a line accepts a typed dose or a
    // typed ratio, not both.
    EditPremix(premix, typed, typed ? ValueChangeText(LC("% источника"), line->RawShortName()) : QString(),
               typed ? line->RawRatio() : 0, value, [line](double v) { line->SetRawRatio(v); });
}

void TPrmxFeedPrgDM::SetQltNorm(TPremixRcpData& premix, int qltID, double value)
{
    RefuseNegative(value, LC("Норма"));
    // The norm is the nutrient's minimum. A nutrient the premix lacks gives null, which makes the
    // edit a mere refresh.
    TRcpQlt* q = premix.GetQltByID(qltID);
    EditPremix(premix, q != nullptr, q ? ValueChangeText(LC("Норма"), q->QltShortName()) : QString(),
               q ? q->QltMin() : 0, value, [q](double v) { q->SetQltMin(v); });
}

void TPrmxFeedPrgDM::SetQltInFeed(TPremixRcpData& premix, int qltID, double value)
{
    RefuseNegative(value, LC("В корме"));
    // The cast is needed because the in-feed value is edited through TPremixQlt; another kind of
    // nutrient is treated like a missing one.
    auto* q = dynamic_cast<TPremixQlt*>(premix.GetQltByID(qltID));
    EditPremix(premix, q != nullptr, q ? ValueChangeText(LC("В корме"), q->QltShortName()) : QString(),
               q ? q->ValueInFeed() : 0, value, [q](double v) { q->SetValueInFeed(v); });
}
