/*
 * Keeps a line's nutrient value as fed and on dry matter, and derives the effective value from it
 * on each read. GetValue passes the stored figure through the dose tables, the enzyme effects, the
 * trace element rule and the additivity coefficient, in that order. The setters work on the stored
 * figure and carry a change over to the other basis through the line's dry matter, which they find
 * in the list that owns the values. Which basis stays fixed when moisture changes depends on the
 * setter used. Loading and saving go through rows that the recipe's queries read and write.
 */
#include "recipes/model/RcpRawQlt.h"

#include "core/NumericHelpers.h"
#include "dictionaries/raw/FmntAffection.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/RawCategory.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/reference/FermentCategory.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpQueries.h"
#include "recipes/model/RcpValueChecks.h"

#include <cmath>

namespace {

// Humidity and dry matter are each other's complement to 100, so they skip the effects on reading
// and take their own branch in the setters.
bool IsMoisture(int qltID)
{
    return qltID == RcpIDs::Humidity || qltID == RcpIDs::DryMatter;
}

// A null coefficient or effect counts as 0.
double ToDouble(const QVariant& value)
{
    return value.isNull() ? 0.0 : value.toDouble();
}

// Whether a nutrient is a trace element (the recipe's constraint, else the dictionary).
// An enzyme's change of a nutrient of a raw in percent, 0 for none: read
// on every value of every line, so straight from the expanded effects.
double EffectOn(TRaw& enzyme, int rawID, int qltID)
{
    const TFmntAffection::TAffValues& values = enzyme.FmntAffection().AffValueDict();
    const auto raw = values.find(rawID);
    if (raw == values.end())
        return 0;
    const auto value = raw->second.find(qltID);
    return value == raw->second.end() ? 0 : ToDouble(value->second);
}

bool IsTraceElement(const TRcpRawQlt& value)
{
    // The recipe's constraint decides when there is one; the dictionary is asked only without it,
    // and a nutrient in neither is no trace element.
    if (const TRcpQlt* qlt = value.RcpQlt())
        return qlt->IsTraceElement();
    const TQltDctItem* item = value.Qlt();
    return item && item->IsTraceElement();
}

} // namespace

TRcpRawQlt::TRcpRawQlt(TRcpRaw* raw, TAbstRawQltList* list, int qltID) : TRawQlt(raw, list, qltID) {}

TRcpRaw* TRcpRawQlt::Line() const
{
    // The constructor takes only a TRcpRaw, which is why a static cast is enough here.
    return static_cast<TRcpRaw*>(Raw());
}

TAbstRcpData* TRcpRawQlt::Rcp() const
{
    return Line() ? Line()->Rcp() : nullptr;
}

TRcpQlt* TRcpRawQlt::RcpQlt() const
{
    TAbstRcpData* rcp = Rcp();
    return rcp ? rcp->GetQltByID(ID()) : nullptr;
}

bool TRcpRawQlt::Visible() const
{
    // A value outside a recipe, or one the recipe does not constrain, counts as visible; only a
    // constraint can hide it.
    if (!Rcp())
        return true;
    const TRcpQlt* qlt = RcpQlt();
    return !qlt || qlt->Visible();
}

bool TRcpRawQlt::IsHiddenInRecipe() const
{
    return !Visible();
}

bool TRcpRawQlt::IsValidValue(double value) const
{
    // A hidden nutrient passes with whatever value it has, so a user is not stopped by something
    // the recipe does not show.
    return !Visible() || TRawQlt::IsValidValue(value);
}

TMeasure* TRcpRawQlt::CurrentMeasure() const
{
    if (const TRcpQlt* qlt = RcpQlt())
        return qlt->CurrentMeasure();
    // Without a constraint the unit is the dictionary's, looked up through the recipe; with no
    // recipe there is no unit.
    const TQltDctItem* item = Qlt();
    return item && Rcp() ? Rcp()->Measure(item->MeasureID()) : nullptr;
}

TRcpRawQlt* TRcpRawQlt::Partner(int qltID) const
{
    return static_cast<TRcpRawQlt*>(List()->GetByID(qltID));
}

TRcpRawQlt* TRcpRawQlt::DryMatter() const
{
    return static_cast<TRcpRawQltList*>(List())->Find(RcpIDs::DryMatter);
}

// ---------------------------------------------------------------------------
// Readings

double TRcpRawQlt::ValueWOFerment() const
{
    // Moisture returns before the zeroing rules below, so dry matter stays usable as a divisor
    // even on the virtual phytase line.
    const int id = ID();
    if (IsMoisture(id))
        return FValueWOFerment;
    const TRcpRaw* line = Line();
    if (line && line->RawID() == RcpIDs::VirtualPhytaseRaw)
        return 0;
    const TAbstRcpData* rcp = Rcp();
    // Native trace elements read as 0 when the option is off, except on a premix line. The stored
    // field keeps its figure, so switching the option back on brings the value back.
    if (rcp && !rcp->Options().CalcNativeBAV() && !line->IsPremix() && IsTraceElement(*this))
        return 0;
    return FValueWOFerment;
}

double TRcpRawQlt::ValueNative() const
{
    // Only a premix line has a native value of its own; on other lines the effective value stands
    // in for it.
    return Line() && Line()->IsPremix() ? FValueNative : Value();
}

QString TRcpRawQlt::Subject() const
{
    const TRcpRaw* line = Line();
    const TQltDctItem* qlt = Qlt();
    return (line ? line->LineName() : QString()) + QStringLiteral(", ") + (qlt ? qlt->Name() : QString::number(ID()));
}

void TRcpRawQlt::RequireFiniteValue(double value) const
{
    // The subject is named only for a refusal: values are set by the
    // thousand when a recipe is read or its lines are cleared.
    if (!(std::fabs(value) <= kRcpMaxMagnitude))
        RequireFinite(value, Subject());
}

void TRcpRawQlt::SetValueNative(double value)
{
    RequireFiniteValue(value);
    FValueNative = value;
    SetModified(true);
}

double TRcpRawQlt::ValuePremix() const
{
    const TRcpRaw* line = Line();
    // A premix line with no document of its own brings its whole value as premix; otherwise the
    // stored share is returned.
    return line && line->IsPremix() && line->DocID() == 0 ? Value() : FValuePremix;
}

void TRcpRawQlt::SetValuePremix(double value)
{
    RequireFiniteValue(value);
    // An unchanged value returns early, so the line is not marked modified; SetValueNative has no
    // such shortcut.
    if (value == FValuePremix)
        return;
    FValuePremix = value;
    SetModified(true);
}

unsigned TRcpRawQlt::RcpQltAffFactors() const
{
    // Starts from the nutrient's general factors and clears the enzyme and betaine bits when the
    // recipe does not use them. Without a recipe both bits are cleared.
    unsigned factors = QltAffFactors();
    const TAbstRcpData* rcp = Rcp();
    if (!rcp || !rcp->Options().CalcFmntAffection())
        factors &= ~static_cast<unsigned>(affFmnt);
    if (!rcp || !rcp->UseMethionineFromBetaine())
        factors &= ~static_cast<unsigned>(affBetaine);
    return factors;
}

// Needs a recipe: GetValue returns before this call when there is none. A table of the raw itself
// replaces the value, while tables of nested ingredients add to it.
double TRcpRawQlt::MatrixValue(double v) const
{
    TRcpRaw* line = Line();
    TAbstRcpData* rcp = Rcp();
    const int id = ID();
    const bool manual = rcp->Calc().CalcMode() == rcmManually;
    TRawQltTensorList& tensors = line->RawQltTensorList();
    if (!tensors.IsEmpty()) {
        if (const int kind = tensors.FindBeastIDByParentAndQlt(rcp->Header().BeastType(), id)) {
            double dose = 0;
            // The dose must be in the unit of the tensor's table, so percent is scaled by 10000: a
            // manual line at 0.05 percent gives 500. An outer dose is already in that unit and is
            // taken as it is.
            if (rcp->IsPremix())
                dose = line->RawPct() * rcp->Concentration() * 100;
            else if (manual)
                dose = line->RawPct() * 10000;
            else
                dose = line->RawMin() * (line->IsOuterDoze() ? 1 : 10000);
            v = ToDouble(tensors.GetCoefficient(kind, id, dose));
        }
    }
    TNestedIngredientsList& ingredients = line->NestedIngredients();
    for (int i = 0; i < ingredients.Count(); ++i) {
        const TNestedIngredient* entry = ingredients.Items(i);
        TRaw* ingredient = entry->Ingredient();
        // A raw that lists itself as an ingredient is left out, since its own table was already
        // applied above.
        if (!ingredient || ingredient == line)
            continue;
        TRawQltTensorList& inner = ingredient->RawQltTensorList();
        if (inner.IsEmpty())
            continue;
        const int kind = inner.FindBeastIDByParentAndQlt(rcp->Header().BeastType(), id);
        if (kind == 0)
            continue;
        // The two percentages multiplied by 100 give the ingredient's dose: a line at 0.5 percent
        // holding 10 percent of it gives 0.5 * 10 * 100 = 500.
        const double dose = (manual ? line->RawPct() : line->RawMin()) * entry->Pct() * 100;
        if (dose > 0 && line->PremixConc() > 0) {
            // Scales the coefficient back to the ingredient's share of the premix. With
            // coefficient 100, dose 500 and concentration 0.5 the addition is 100 * 500 / 0.5 /
            // 10000 = 10. The check above keeps a zero concentration out of the division.
            const double c = ToDouble(inner.GetCoefficient(kind, id, dose)) * dose / line->PremixConc() / 10000;
            if (c > 0)
                v += c;
        }
    }
    return v;
}

// Collects what the recipe's other enzymes, both lines and nested ingredients, change in this
// nutrient of this raw, then applies one percentage to the value. It needs a recipe, like
// MatrixValue.
double TRcpRawQlt::FermentEffects(double v) const
{
    TRcpRaw* line = Line();
    TAbstRcpData* rcp = Rcp();
    const TRcpRawList& lines = rcp->RawList();
    if (lines.FmntRawList().empty() && lines.FmntNestedIngList().empty())
        return v; // no enzyme in the recipe
    const int id = ID();
    const bool manual = rcp->Calc().CalcMode() == rcmManually;
    TRcpFermentAdditivityData& additivity = rcp->FermentAdditivityData();
    const int rawID = line->RawID();
    double best = 0;
    // Indexed by category id 1 to 4, so element 0 stays unused.
    double sums[5] = {0, 0, 0, 0, 0};
    // An effect of a single category adds to its category's sum under a
    // matrix row; any other counts only as the largest single effect.
    const auto take = [&](double effect, TRaw& enzyme) {
        const TFermentCategoriesList& categories = enzyme.FermentCategories().Categories();
        if (additivity.HasMatrixRow() && categories.Count() == 1) {
            const int category = categories.Items(0)->ID();
            // A category id outside 1 to 4 has no sum and falls through to the largest single
            // effect, which also keeps the index within the array.
            if (category >= 1 && category <= 4) {
                sums[category] += effect;
                return;
            }
        }
        if (effect > best)
            best = effect;
    };
    for (TRcpRaw* enzyme : lines.FmntRawList()) {
        // An enzyme does not act on itself, and one without a share has no effect. Zero limits
        // also switch it off, except in manual mode, where the limits do not matter.
        if (enzyme == line || enzyme->RawPct() == 0 || (enzyme->RawMin() == 0 && enzyme->RawMax() == 0 && !manual))
            continue;
        if (const double diff = EffectOn(*enzyme, rawID, id); diff != 0)
            take(diff * additivity.GetCoefficient(enzyme, id), *enzyme);
    }
    for (TNestedIngredient* entry : lines.FmntNestedIngList()) {
        TRaw* ingredient = entry->Ingredient();
        // A nested enzyme acts only if its owning line is in use, so the share and limits tested
        // are those of the owner.
        auto* owner = dynamic_cast<TRcpRaw*>(entry->Raw());
        if (!ingredient || ingredient == line || entry->Pct() == 0 || !owner || owner->RawPct() == 0
            || (owner->RawMin() == 0 && owner->RawMax() == 0 && !manual))
            continue;
        // The ingredient of its owning line: the coefficient of its raw.
        if (const double diff = EffectOn(*ingredient, rawID, id); diff != 0)
            take(diff * additivity.GetCoefficient(ingredient, id), *ingredient);
    }
    // A largest single effect, when there is one, is applied alone; the category sums count only
    // without it. Effects 3 and 2 in category 1 and 4 in category 2 then give 9 percent.
    if (best != 0)
        return AddPercent(v, best);
    const double total = sums[1] + sums[2] + sums[3] + sums[4];
    return total != 0 ? AddPercent(v, total) : v;
}

double TRcpRawQlt::GetValue() const
{
    double v = FValueWOFerment;
    const int id = ID();
    TAbstRcpData* rcp = Rcp();
    if (IsMoisture(id) || !rcp)
        return v;
    TRcpRaw* line = Line();
    v = MatrixValue(v);
    v = FermentEffects(v);
    // Zeroed after the tables and enzymes, so that neither can bring an ignored native trace
    // element back.
    if (!rcp->Options().CalcNativeBAV() && IsTraceElement(*this) && !line->IsPremix())
        v = 0;
    // The coefficient comes last and so scales the table value and the enzyme gain together.
    return v * rcp->FermentAdditivityData().GetCoefficient(line, id);
}

double TRcpRawQlt::RoundValueInDM(double value) const
{
    const int id = ID();
    if (id == RcpIDs::DryMatter)
        return 100;
    if (id == RcpIDs::Humidity)
        return 0;
    const TRcpRawQlt* dm = DryMatter();
    if (!dm)
        return value;
    // No dry matter means no meaningful value on it, so 0 is returned.
    if (dm->Value() == 0)
        return 0;
    const TRcpQlt* qlt = RcpQlt();
    // Without a constraint, or with one that rounds to whole numbers, 2 digits are used.
    const int digits = qlt && qlt->RoundDigits() > 0 ? qlt->RoundDigits() : 2;
    const double factor = qlt ? qlt->BaseToCurrent() : 1.0;
    // Digits are set for the recipe's unit while the value is in the base unit, so the power of
    // ten between them is added: 2 digits and a factor of 10 round to 3 digits here.
    return RoundToDigits(value, digits + static_cast<int>(std::lround(std::log10(factor))));
}

double TRcpRawQlt::GetValueInDM() const
{
    const int id = ID();
    // A factor does not scale with dry matter; DoSetValueInDM gives it the same figure on both
    // bases.
    if (IsFactor())
        return RoundValueInDM(Value());
    if (id == RcpIDs::Humidity)
        return 0;
    if (id == RcpIDs::DryMatter)
        return 100;
    return RoundValueInDM(DryMatter() ? FValueInDM : 0);
}

double TRcpRawQlt::GetValueInDMWOFerment() const
{
    const int id = ID();
    if (id == RcpIDs::Humidity)
        return 0;
    if (id == RcpIDs::DryMatter)
        return 100;
    // Computed from the as-fed value rather than read from FValueInDM: 17.6 at 88 dry matter gives
    // 20. With dry matter 0 the division is skipped and RoundValueInDM returns 0.
    double value = ValueWOFerment();
    const TRcpRawQlt* dm = DryMatter();
    if (dm && dm->Value() != 0)
        value = value / dm->Value() * 100;
    return RoundValueInDM(value);
}

// ---------------------------------------------------------------------------
// Setting a value

void TRcpRawQlt::StoreValueWOFerment(double value, bool always)
{
    // The always flag is for the moisture partner, which is marked modified even when its figure
    // stays the same, so both halves of the pair are saved together.
    if (!always && value == FValueWOFerment)
        return;
    FOldValue = FValueWOFerment;
    FValueWOFerment = value;
    SetModified(true);
}

void TRcpRawQlt::StoreValueInDM(double value)
{
    // Equal values return early so that a recalculation over the whole list marks only what really
    // changed.
    if (value == FValueInDM)
        return;
    FValueInDM = value;
    SetModified(true);
}

void TRcpRawQlt::RecalcDMFromAsFed(double dm)
{
    // Without dry matter there is nothing to divide by: 0, never infinite.
    StoreValueInDM(dm == 0 ? 0 : ValueInBaseUnits() / (dm / 100));
}

// The reverse of RecalcDMFromAsFed: 20 on dry matter at 88 gives 17.6 as fed.
void TRcpRawQlt::RecalcAsFedFromDM(double dm)
{
    StoreValueWOFerment(dm == 0 ? 0 : FValueInDM * dm / 100, false);
}

void TRcpRawQlt::SetValueInBaseUnits(double value)
{
    // Checked before anything is stored, so a refused value leaves the line as it was.
    RequireFiniteValue(value);
    const int id = ID();
    StoreValueWOFerment(value, false);
    // Humidity 12 sets dry matter to 88. This has to come before the dry matter is read below, or
    // the other values would be computed from the old figure.
    if (IsMoisture(id))
        Partner(id == RcpIDs::Humidity ? RcpIDs::DryMatter : RcpIDs::Humidity)->StoreValueWOFerment(100 - value, true);
    const TRcpRawQlt* dmValue = DryMatter();
    if (!dmValue)
        return;
    const double dm = dmValue->ValueInBaseUnits();
    if (!IsMoisture(id)) {
        RecalcDMFromAsFed(dm);
        return;
    }
    // Here the as-fed values stay and those on dry matter follow: 17.6 as fed is 20 at 88 dry
    // matter and becomes 22 at 80. Compare DoSetValueInDM, which keeps the other side.
    for (const auto& [otherID, other] : List()->Items())
        if (!IsMoisture(otherID) && !other->IsFactor())
            static_cast<TRcpRawQlt*>(other.get())->RecalcDMFromAsFed(dm);
}

void TRcpRawQlt::SetValueWOFerment(double value)
{
    RequireFiniteValue(value);
    const TQltDctItem* item = Qlt();
    const TMeasure* base = item && Rcp() ? Rcp()->Measure(item->MeasureID()) : nullptr;
    const TMeasure* current = CurrentMeasure();
    // Storage is in the dictionary's unit, so a value given in the recipe's unit is converted
    // first; a missing or equal unit leaves it unchanged.
    const double converted = base && current && base->ID() != current->ID() ? value * current->ConvertTo(*base) : value;
    if (IsMoisture(ID())) {
        DoSetValueInDM(converted);
        return;
    }
    StoreValueWOFerment(converted, false);
    const TRcpRawQlt* dmValue = DryMatter();
    const double dm = dmValue ? dmValue->ValueInBaseUnits() : 0;
    // Uses the effective value, enzyme effects included, unlike RecalcDMFromAsFed. Both dry matter
    // readings must be nonzero before the division.
    StoreValueInDM(dmValue && dmValue->Value() != 0 && dm != 0 ? Value() / dm * 100 : 0);
}

void TRcpRawQlt::DoSetValueInDM(double value)
{
    RequireFiniteValue(value);
    const int id = ID();
    if (IsFactor()) {
        FValueWOFerment = value;
        FValueInDM = value;
        SetModified(true);
        return;
    }
    // An ordinary nutrient keeps the given figure on dry matter and gets its as-fed value from it,
    // or 0 when the line has no dry matter.
    if (!IsMoisture(id)) {
        StoreValueInDM(value);
        const TRcpRawQlt* dmValue = DryMatter();
        RecalcAsFedFromDM(dmValue ? dmValue->ValueInBaseUnits() : 0);
        return;
    }
    StoreValueWOFerment(value, false);
    Partner(id == RcpIDs::Humidity ? RcpIDs::DryMatter : RcpIDs::Humidity)->StoreValueWOFerment(100 - value, true);
    const double dm = DryMatter()->ValueInBaseUnits();
    // The values on dry matter stay and the as-fed ones follow: 20 on dry matter is 17.6 at 88 and
    // becomes 16 at 80.
    for (const auto& [otherID, other] : List()->Items())
        if (!IsMoisture(otherID) && !other->IsFactor())
            static_cast<TRcpRawQlt*>(other.get())->RecalcAsFedFromDM(dm);
    TRcpRaw* line = Line();
    TAbstRcpData* rcp = Rcp();
    // In manual mode a line with a stored dry matter amount keeps that amount, so its share must
    // move. The zero test protects the division below.
    if (id == RcpIDs::DryMatter && rcp && rcp->Calc().CalcMode() == rcmManually && line->HasStoredDMValue()
        && value != 0) {
        const bool blocked = line->BlockRawDMChange();
        line->SetBlockRawDMChange(true);
        // The guard puts the flag back to its earlier state, not simply to false, and does so even
        // if SetRawPct throws.
        auto restore = ScopeExit([line, blocked] { line->SetBlockRawDMChange(blocked); });
        // An amount of 44 needs a share of 50 percent at 88 dry matter and 55 percent at 80.
        line->SetRawPct(RoundToDigits(line->DMValue() * 100 / value, line->RoundDigits()));
    }
}

// ---------------------------------------------------------------------------
// Loading, copying, saving

void TRcpRawQlt::LoadStored(const TRcpRawQltRow& row)
{
    TRawQlt::LoadFromRow(row.Value);
    FValueNative = row.ValueNative;
    FValuePremix = row.ValuePremix;
    // The base class fills FValue; the copy makes it the figure that GetValue starts from, and
    // FOldValue begins equal to it.
    FValueWOFerment = FValue;
    FOldValue = FValueWOFerment;
    // A stored value that is no finite number makes the recipe damaged.
    const std::pair<const char*, double> read[] = {
        {"QLT_VAL", FValue}, {"VALUE_IN_DM", FValueInDM}, {"VALUE_NATIVE", FValueNative}, {"VALUE_PREMIX", FValuePremix}};
    // The negated test catches NaN as well, and the exception names the column and the nutrient.
    for (const auto& [column, value] : read)
        if (!(std::fabs(value) <= kRcpMaxMagnitude))
            throw ERcpDamaged(StoredField("RCP_RAW_QLT", column) + QStringLiteral(" (") + Subject() + QLatin1Char(')'),
                              ValueText(value));
}

void TRcpRawQlt::LoadFromRec(const TRawQltDataRec& rec)
{
    TRawQlt::LoadFromRec(rec);
    // The base class knows nothing of FValueWOFerment, so it is set here; otherwise GetValue would
    // go on from the old figure.
    FValueWOFerment = rec.FQltVal;
}

void TRcpRawQlt::Assign(const TRawQlt& source)
{
    SetModified(true);
    if (const auto* value = dynamic_cast<const TRcpRawQlt*>(&source)) {
        // Copies the stored figure, not Value(), because the target line applies its own recipe's
        // effects on reading.
        FValueWOFerment = value->FValueWOFerment;
        FValueNative = value->ValueNative();
        FValuePremix = value->ValuePremix();
        FValueInDM = value->FValueInDM;
    } else {
        // A source outside a recipe line has no separate figure without effects, so its plain
        // value becomes the stored one; native and premix values stay as they were.
        FValueWOFerment = source.Value();
        FValueInDM = source.ValueInDM();
    }
    SetIsCalcByFormula(source.IsCalcByFormula());
}

void TRcpRawQlt::ClearValues()
{
    StoreValueWOFerment(0, false);
    FValueInDM = 0;
    SetValueWOFerment(0);
    SetValueNative(0);
    SetValuePremix(0);
}

TRcpRawQltRow TRcpRawQlt::StoredRow() const
{
    // The stored value is the one without enzyme effects: loading reads it
    // back as such, so the effects are never applied twice.
    TRcpRawQltRow row;
    row.QltID = ID();
    row.Value.QltVal = FValueWOFerment;
    row.Value.ValueInDM = ValueInDM();
    row.Value.IsCalcByFormula = IsCalcByFormula();
    row.ValueNative = ValueNative();
    row.ValuePremix = ValuePremix();
    return row;
}

void TRcpRawQlt::WriteRow(TFbTransaction* tran)
{
    const TRcpRaw* line = Line();
    TAbstRcpData* rcp = Rcp();
    // The table depends on the recipe, so a value without one raises instead of being lost
    // silently.
    if (!rcp)
        throw Exception(QStringLiteral("TRcpRawQlt: a value of a line outside a recipe has nowhere to be written"));
    rcp->Context().Queries().WriteLineValue(*rcp, tran, line ? line->RcpRepID() : 0, StoredRow());
}

// ---------------------------------------------------------------------------
// TRcpRawQltList

TRcpRawQltList::TRcpRawQltList(TRcpRaw* raw) : TAbstRawQltList(raw) {}

TRcpRaw* TRcpRawQltList::Line() const
{
    return static_cast<TRcpRaw*>(Raw());
}

TRcpRawQlt* TRcpRawQltList::Find(int qltID) const
{
    return static_cast<TRcpRawQlt*>(Held(qltID));
}

double TRcpRawQltList::ReadQlt(int qltID) const
{
    // Find creates nothing, so reading an absent nutrient gives 0 and leaves the list unchanged.
    const TRcpRawQlt* value = Find(qltID);
    return value ? value->ValueInBaseUnits() : 0.0;
}

void TRcpRawQltList::AssignNewQltValue(int qltID, double value)
{
    const TAbstRcpData* rcp = Line() ? Line()->Rcp() : nullptr;
    const TRcpQlt* qlt = rcp ? rcp->GetQltByID(qltID) : nullptr;
    if (!qlt)
        return;
    const bool percentInRacion = rcp->IsRacion() && qlt->MeasureID() == RcpIDs::PercentMeasure;
    // One spare digit, or two for a percent nutrient in a ration, keeps later rounding from adding
    // error: 1.23456 with 2 digits is kept as 1.235.
    const double rounded = RoundToDigits(value, qlt->RoundDigits() + (percentInRacion ? 2 : 1));
    TRcpRawQlt* own = Find(qltID);
    // A nutrient the line does not hold is not created, and an equal value is not set again, so
    // nothing is marked modified for no reason.
    if (own && own->ValueInBaseUnits() != rounded)
        own->SetValueInBaseUnits(rounded);
}

std::unique_ptr<TRawQlt> TRcpRawQltList::NewValue(int qltID)
{
    // Values made here are TRcpRawQlt, which is what the static casts in Find, GetByID and Partner
    // rely on.
    return std::make_unique<TRcpRawQlt>(Line(), this, qltID);
}

void TRcpRawQltList::LoadStored(const std::vector<TRcpRawQltRow>& rows)
{
    for (const TRcpRawQltRow& row : rows)
        if (TRcpRawQlt* value = GetByID(row.QltID))
            value->LoadStored(row);
}

void TRcpRawQltList::VisitStoredValues(const std::function<void(const IStoredRow&)>&)
{
    throw Exception(QStringLiteral("TRcpRawQltList: a line's values are read through its recipe's queries"));
}
