/*
 * Works out what a recipe contains of one nutrient and keeps that nutrient's limits, flags and
 * measure. Values come from SumLines, which adds up the lines' readings times their shares; the
 * callers choose the reading, with or without enzyme effects, and the rounding. Setting a limit
 * can touch other nutrients: with normalisation on, humidity and dry matter are kept
 * complementary, and a new daily feed rescales the limits of others. TRcpQltList owns the
 * nutrients, one per dictionary entry, and finds them by ID. Build must run before Assign, which
 * fills existing entries and adds none.
 */
#include "recipes/model/RcpQlt.h"

#include "core/NumericHelpers.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/model/RcpStoredRow.h"
#include "recipes/model/RcpValueChecks.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>

namespace {

// The pairs whose second nutrient may duplicate the first in premixes.
constexpr std::pair<int, int> PairedQlts[] = {{71, 261}, {72, 259}, {73, 255}, {74, 257},
                                              {75, 267}, {77, 263}, {79, 265}, {76, 269}};

double ConvertFactor(const TMeasure* from, const TMeasure* to)
{
    // A missing measure counts as no conversion, so callers can multiply without checking.
    if (!from || !to || from == to || from->ID() == to->ID())
        return 1.0;
    return from->ConvertTo(*to);
}

} // namespace

TRcpQlt::TRcpQlt(TAbstRcpData* rcp, int qltID) : TQlt(nullptr), FRcp(rcp)
{
    FID = qltID;
    if (TQltDct* nutrients = rcp ? rcp->Context().Raws().QltDct() : nullptr)
        if (TQltDctItem* item = nutrients->GetByID(qltID))
            AssignProperties(*item);
}

TRcpQlt::~TRcpQlt() = default;

void TRcpQlt::CheckKey()
{
    // A key already present is kept; one is drawn from the generator only for a nutrient that has
    // none and belongs to a recipe.
    if (Fpkgen_id == 0 && FRcp)
        Fpkgen_id = FRcp->Context().GenID(QStringLiteral("RCPCORRQ_GEN"), 1);
}

void TRcpQlt::AssignProperties(const TAbstDctObject& source)
{
    TQlt::AssignProperties(source);
    FID = source.ID();
    // A dictionary item brings just the common properties; limits, flags and current measure come
    // along only from another recipe nutrient.
    if (const auto* qlt = dynamic_cast<const TRcpQlt*>(&source)) {
        // A strong copy keeps the row key of its source; otherwise the key is cleared first, since
        // CheckKey draws a new one only for 0.
        if (FRcp && FRcp->Header().StrongCopy())
            Fpkgen_id = qlt->Fpkgen_id;
        else {
            Fpkgen_id = 0;
            CheckKey();
        }
        FQltMin = qlt->FQltMin;
        FQltMax = qlt->FQltMax;
        FTempQltMin = qlt->FTempQltMin;
        FTempQltMax = qlt->FTempQltMax;
        FValueInFeed = qlt->FValueInFeed;
        FPrintable = qlt->Printable();
        FVisible = qlt->Visible();
        FBalanced = qlt->FBalanced;
        FRoundDigits = qlt->RoundDigits();
        FPrintableForWideReport = qlt->FPrintableForWideReport;
        FLimitType = qlt->FLimitType;
        FPriceDeltaMin = qlt->FPriceDeltaMin;
        FPriceDeltaMax = qlt->FPriceDeltaMax;
        FCurrentMeasureID = qlt->FCurrentMeasureID;
        // The ID is copied but not the pointer, so the measure is looked up again through this
        // recipe.
        FCurrentMeasure = nullptr;
    }
    if (FCurrentMeasureID == 0)
        ResetCurrentMeasure();
}

void TRcpQlt::ResetCurrentMeasure()
{
    // The ration measure goes before the premix one, and either counts only if the nutrient names
    // one; otherwise the base measure stays.
    int measureID = MeasureID();
    if (FRcp && FRcp->IsRacion() && RacionMeasureID() != 0)
        measureID = RacionMeasureID();
    else if (FRcp && FRcp->IsPremix() && PremixMeasureID() != 0)
        measureID = PremixMeasureID();
    SetCurrentMeasureID(measureID);
}

TMeasure* TRcpQlt::RcpBaseMeasure() const
{
    return FRcp ? FRcp->Measure(MeasureID()) : nullptr;
}

TMeasure* TRcpQlt::CurrentMeasure() const
{
    // Looked up on first use and kept until the measure is set again. An ID the recipe cannot
    // resolve falls back to the base measure.
    if (FCurrentMeasureID != 0 && !FCurrentMeasure && FRcp)
        FCurrentMeasure = FRcp->Measure(FCurrentMeasureID);
    return FCurrentMeasure ? FCurrentMeasure : RcpBaseMeasure();
}

void TRcpQlt::SetCurrentMeasure(TMeasure* measure)
{
    if (measure && measure == FCurrentMeasure)
        return;
    FCurrentMeasureID = measure ? measure->ID() : 0;
    FCurrentMeasure = nullptr;
}

void TRcpQlt::SetCurrentMeasureID(int measureID)
{
    FCurrentMeasureID = measureID;
    FCurrentMeasure = nullptr;
}

double TRcpQlt::BaseToCurrent() const
{
    return ConvertFactor(RcpBaseMeasure(), CurrentMeasure());
}

QString TRcpQlt::GetMeasureName() const
{
    const TMeasure* measure = CurrentMeasure();
    return measure ? measure->Name() : TQlt::MeasureName();
}

QString TRcpQlt::GetMeasureName4Report() const
{
    const TMeasure* measure = CurrentMeasure();
    return measure ? measure->NameRpt() : TQlt::MeasureName4Report();
}

// ---------------------------------------------------------------------------
// Flags and limits

void TRcpQlt::SetBalanced(bool value)
{
    FBalanced = value;
    if (FRcp)
        FRcp->RebuildQltLists();
}

void TRcpQlt::SetPrintable(bool value)
{
    FPrintable = value;
    if (FRcp)
        FRcp->RebuildQltLists();
}

TQltTypes TRcpQlt::TypeOfQlt() const
{
    if (IsTraceElement())
        return QltTypeTraceElement;
    return isRelation() ? QltTypeRelations : QltTypeBalanced;
}

void TRcpQlt::RefreshRequired() const
{
    if (FRcp)
        FRcp->Events().RefreshRequired(this);
}

// Ties humidity to dry matter when normalisation is on: a humidity of 14 sets both its limits to
// 14 and both dry matter limits to 86. A value of 0 couples nothing, so clearing a limit does not
// set the partner to 100.
void TRcpQlt::CoupleHumidity(double value)
{
    assert(std::isfinite(value));
    const int id = ID();
    if ((id != RcpIDs::Humidity && id != RcpIDs::DryMatter) || !FRcp
        || FRcp->Options().HumidityNormalisation() == hnNone || value == 0)
        return;
    // The four limits are written here, not through the setters: no
    // coupling comes back to this one, whatever 100 - (100 - value) gives.
    const auto fix = [](TRcpQlt& qlt, double limit) {
        qlt.FQltMin = qlt.FTempQltMin = limit;
        qlt.FQltMax = qlt.FTempQltMax = limit;
    };
    fix(*this, value);
    if (TRcpQlt* partner = FRcp->GetQltByID(id == RcpIDs::Humidity ? RcpIDs::DryMatter : RcpIDs::Humidity)) {
        fix(*partner, 100 - value);
        partner->RefreshRequired();
    }
    RefreshRequired();
}

void TRcpQlt::SetQltMin(double value)
{
    RequireFinite(value, Name());
    DoSetQltMin(value);
}

void TRcpQlt::SetTempQltMin(double value)
{
    assert(std::isfinite(value));
    FTempQltMin = value;
}

void TRcpQlt::SetTempQltMax(double value)
{
    assert(std::isfinite(value));
    FTempQltMax = value;
}

void TRcpQlt::SetValueInFeed(double value)
{
    RequireFinite(value, Name());
    DoSetValueInFeed(value);
}

void TRcpQlt::SetPriceDeltaMin(double value)
{
    assert(std::isfinite(value));
    FPriceDeltaMin = value;
}

void TRcpQlt::SetPriceDeltaMax(double value)
{
    assert(std::isfinite(value));
    FPriceDeltaMax = value;
}

void TRcpQlt::SetQltMax(double value)
{
    RequireFinite(value, Name());
    // Refused for the two daily feed nutrients before a field changes; loading lets a stored
    // maximum through.
    if (FRcp && !FRcp->Calc().IsLoading() && (ID() == RcpIDs::DailyFeed || ID() == RcpIDs::DailyFeedSource))
        throw ERcpEditRefused(LC("У данного показателя питательности ограничения максимума не существует!"));
    FQltMax = value;
    FTempQltMax = value;
    CoupleHumidity(value);
}

void TRcpQlt::DoSetQltMin(double value)
{
    assert(std::isfinite(value));
    // Worked out before FQltMin is overwritten. When the daily feed goes from 100 to 125 the scale
    // is 0.8, so a limit of 20 becomes 16 and the daily amount stays the same: 100 * 20 = 125 *
    // 16. A scale of 0 means no rescaling, as for a first, cleared or unchanged value.
    double scale = 0;
    if (ID() == RcpIDs::DailyFeed && value != FQltMin && FQltMin != 0 && value != 0)
        scale = FQltMin / value;
    FQltMin = value;
    FTempQltMin = value;
    CoupleHumidity(value);
    if (ID() == RcpIDs::DailyFeedSource)
        RefreshRequired();
    if (scale == 0 || !FRcp)
        return;
    for (const auto& qlt : FRcp->QltList()) {
        if (qlt->IsTraceElement() || IsVirtualNutrientID(qlt->ID()))
            continue;
        const TMeasure* measure = qlt->CurrentMeasure();
        const int digits = measure ? measure->RoundDigits() : 2;
        qlt->SetQltMin(RoundToDigits(qlt->QltMin() * scale, digits));
        qlt->SetQltMax(RoundToDigits(qlt->QltMax() * scale, digits));
    }
    RefreshRequired();
}

// ---------------------------------------------------------------------------
// Rounding

double TRcpQlt::Round(double value) const
{
    return RoundToDigits(value, RoundDigits());
}

double TRcpQlt::RoundValue(double value, int roundDigits) const
{
    // Anything below 0.000001 in size becomes 0, whatever digits are asked for; -1 asks for the
    // nutrient's own digits.
    if (std::fabs(value) < 0.000001)
        return 0;
    return RoundToDigits(value, roundDigits == -1 ? RoundDigits() : roundDigits);
}

double TRcpQlt::RoundInCurrentMeasure(double value) const
{
    // Rounding happens in the current measure and the result goes back to the base one. With k =
    // 1000 and 2 digits, 0.0012346 becomes 1.2346, then 1.23, then 0.00123; rounding it directly
    // would give 0. A factor of 0 would divide by zero, hence the test.
    const double k = BaseToCurrent();
    return k == 0 ? 0 : RoundToDigits(value * k, RoundDigits()) / k;
}

// ---------------------------------------------------------------------------
// Values

namespace {

// Sums a reading of this nutrient over the lines of the recipe.
template <class F>
double SumLines(const TAbstRcpData& rcp, int qltID, bool skipConcentrate, F term)
{
    double sum = 0;
    for (const auto& line : rcp.RawList()) {
        if (skipConcentrate && line->IsVirtualConcentrate())
            continue;
        TRcpRawQltList& values = line->RcpRawQltList();
        if (TRcpRawQlt* value = line->IsMatrixRaw() ? values.GetByID(qltID) : values.Find(qltID))
            sum += term(*line, *value);
    }
    return sum;
}

} // namespace

double TRcpQlt::CalcPureValue(bool normalised) const
{
    if (!FRcp)
        return 0;
    const int id = ID();
    const double sum = SumLines(*FRcp, id, false, [&](const TRcpRaw& line, const TRcpRawQlt& v) {
        const double value = v.ValueWOFerment();
        return line.QltCalcCoeff() * (normalised ? line.HumidityNormalisedValue(value, id) : value);
    });
    return RoundInCurrentMeasure(sum);
}

double TRcpQlt::GetValueWORounding() const
{
    // With enzyme effects off the value is the pure one. With them on, the sum is returned
    // unrounded and GetValue rounds it.
    if (!FRcp || !FRcp->Options().CalcFmntAffection())
        return PureValue();
    const int id = ID();
    return SumLines(*FRcp, id, true, [&](const TRcpRaw& line, const TRcpRawQlt& v) {
        return line.QltCalcCoeff() * line.HumidityNormalisedValue(v.Value(), id);
    });
}

double TRcpQlt::GetValue() const
{
    return RoundedValue(ValueWORounding());
}

// Const, yet it can change the recipe: reading a value may mark the calculation as not done.
double TRcpQlt::RoundedValue(double unrounded) const
{
    const double rounded = RoundInCurrentMeasure(unrounded);
    // A value that rounding moved far makes the recipe's calculation stale.
    if (FRcp && Visible() && Printable() && unrounded != 0) {
        // The shift is relative: 0.12 rounded to 0.1 moves by 16.7 percent, past the 10 of the
        // other modes but within the 25 of manual mode; 0.14 rounded to 0.1 moves by 28.6 and is
        // past both.
        const double threshold = FRcp->Calc().CalcMode() == rcmManually ? 25 : 10;
        const bool exempt = (ID() == 175 || ID() == 177) && std::fabs(unrounded) < 0.1;
        if (!exempt && std::fabs(unrounded - rounded) / std::fabs(unrounded) * 100 > threshold)
            FRcp->Calc().SetCalcState(rcsRcpNotCalc);
    }
    return rounded;
}

double TRcpQlt::GetValueInConc() const
{
    if (!FRcp)
        return 0;
    const bool withEffects = FRcp->Options().CalcFmntAffection();
    const double coeff = FRcp->PctToAbsCoeff();
    const double sum = SumLines(*FRcp, ID(), false, [&](const TRcpRaw& line, const TRcpRawQlt& v) {
        return coeff * line.RawPctInConc() * (withEffects ? v.Value() : v.ValueWOFerment());
    });
    // A ration keeps two digits more than the nutrient's own. The sum is rounded as it stands,
    // without going through the current measure.
    return RoundValue(sum, FRcp->IsRacion() ? RoundDigits() + 2 : RoundDigits());
}

double TRcpQlt::PureValueInConc() const
{
    if (!FRcp)
        return 0;
    const double coeff = FRcp->PctToAbsCoeff();
    return RoundValue(SumLines(*FRcp, ID(), false,
                               [&](const TRcpRaw& line, const TRcpRawQlt& v) {
                                   return coeff * line.RawPctInConc() * v.ValueWOFerment();
                               }),
                      RoundDigits());
}

double TRcpQlt::ValueInRaw() const
{
    if (!FRcp)
        return 0;
    const double coeff = FRcp->PctToAbsCoeff();
    return RoundValue(
        SumLines(*FRcp, ID(), false, [&](const TRcpRaw& line, const TRcpRawQlt& v) { return coeff * line.RawMax() * v.Value(); }),
        RoundDigits());
}

double TRcpQlt::ValueNative() const
{
    if (!FRcp)
        return 0;
    const int id = ID();
    return RoundValue(SumLines(*FRcp, id, false,
                               [&](const TRcpRaw& line, const TRcpRawQlt& v) {
                                   return line.QltCalcCoeff() * line.HumidityNormalisedValue(v.ValueNative(), id);
                               }),
                      RoundDigits());
}

double TRcpQlt::ValuePremix() const
{
    if (!FRcp)
        return 0;
    const int id = ID();
    return RoundValue(SumLines(*FRcp, id, false,
                               [&](const TRcpRaw& line, const TRcpRawQlt& v) {
                                   return line.QltCalcCoeff() * line.HumidityNormalisedValue(v.ValuePremix(), id);
                               }),
                      RoundDigits());
}

double TRcpQlt::ValuePremixInConc() const
{
    if (!FRcp)
        return 0;
    // Leaves out the concentrate line and weighs by the share in the concentrate, without the
    // humidity normalisation used in ValuePremix.
    return RoundValue(SumLines(*FRcp, ID(), true,
                               [&](const TRcpRaw& line, const TRcpRawQlt& v) {
                                   return line.ConcQltCalcCoeff() * v.ValuePremix();
                               }),
                      RoundDigits());
}

double TRcpQlt::DryMatterFraction(const TAbstRcpData& rcp)
{
    const TRcpQlt* dm = rcp.GetQltByID(RcpIDs::DryMatter);
    const TMeasureDct* units = rcp.Context().Raws().MeasureDct();
    const TMeasure* percent = units ? units->GetByID(RcpIDs::PercentMeasure) : nullptr;
    if (!dm)
        return 0;
    // From base to current measure, then to percent, then to a fraction: 88 percent gives 0.88.
    // Without the percent measure ConvertFactor gives 1, and the number is taken as percent
    // already.
    const double value = dm->Value() * dm->BaseToCurrent();
    return value * ConvertFactor(dm->CurrentMeasure(), percent) / 100;
}

double TRcpQlt::OnDryMatter(double value, double dryMatterFraction) const
{
    // A value of 17.6 at a fraction of 0.88 gives 20. No dry matter gives 0 and avoids the
    // division.
    return dryMatterFraction == 0 ? 0 : Round(value / dryMatterFraction);
}

double TRcpQlt::ValueInDM() const
{
    const double d = FRcp ? DryMatterFraction(*FRcp) : 0;
    return d == 0 ? 0 : OnDryMatter(Value(), d);
}

double TRcpQlt::PureValueInDM() const
{
    const double d = FRcp ? DryMatterFraction(*FRcp) : 0;
    return d == 0 ? 0 : OnDryMatter(PureValue(), d);
}

bool TRcpQlt::FmntAffected() const
{
    return std::fabs(PureValue() - Value()) > 0.000001;
}

unsigned TRcpQlt::QltAffFactors() const
{
    // The flags of the lines are united: one affected line is enough to set a bit.
    unsigned factors = 0;
    if (FRcp)
        for (const auto& line : FRcp->RawList())
            if (TRcpRawQlt* value = line->RcpRawQltList().Find(ID()))
                factors |= value->RcpQltAffFactors();
    return factors;
}

// ---------------------------------------------------------------------------
// Helpers of the optimiser and the prints

double TRcpQlt::RawCompCoeff(double value) const
{
    // Nutrient 10 is measured against its maximum with the sign turned: 3 against 6 gives -0.5.
    // The others use the minimum; a limit of 0 gives 0.
    const double divisor = ID() == 10 ? -FQltMax : FQltMin;
    return divisor == 0 ? 0 : Round(value / divisor);
}

double TRcpQlt::ValueForDiffPrice() const
{
    return Value() * BaseToCurrent();
}

bool TRcpQlt::NeedDiffPrice() const
{
    const double v = ValueForDiffPrice();
    const double value = Value();
    // Tolerance and digits follow the size of Value(): 0.5 gets 0.000001 and 3, 5 gets 0.01 and 4,
    // 50 gets 0.015 and 3. Exactly 10 keeps the starting pair.
    double tolerance = 0.000001;
    int digits = 3;
    if (value < 1) {
        tolerance = 0.000001;
        digits = 3;
    } else if (value < 10) {
        tolerance = 0.01;
        digits = 4;
    } else if (value > 10) {
        tolerance = 0.015;
        digits = 3;
    }
    if (MeasureID() == 2) {
        tolerance = 1;
        digits = 2;
    }
    return SitsAtLimit(v, FQltMin, FQltMax, tolerance, digits);
}

double TRcpQlt::GetQltDelta(double limit)
{
    return LimitStep(limit, 1000, 10);
}

double TRcpQlt::CalcQltConstraintDiff(double limit, bool maximize) const
{
    return maximize ? limit + GetQltDelta(limit) : limit - GetQltDelta(limit);
}

double TRcpQlt::GuarantedQltRange(bool min, double humidityMax) const
{
    const double v = Value();
    // Gives the lower end when min is set, else the upper; an end the nutrient does not have is 0.
    // For nutrient 15 at 20, rounded to one digit, p = 0.02 makes a = 0.4 and the range 19.6 to
    // 20.4.
    const auto bounds = [&](double p, bool lower, bool upper) {
        const double a = Round(v * p);
        return min ? (lower ? v - a : 0.0) : (upper ? v + a : 0.0);
    };
    switch (ID()) {
    case 7:
        return bounds(0.02, true, false);
    case 9: case 20: case 21: case 23: case 31:
        return min ? v : 0;
    case 10:
        return bounds(0.02, false, true);
    case 15:
        return bounds(0.02, true, true);
    case 17:
        // There is only an upper end here: the caller's humidityMax, or the nutrient's own maximum
        // if that is 0.
        return min ? 0 : (humidityMax != 0 ? humidityMax : FQltMax);
    case 49: case 50: case 55: case 58:
        return bounds(0.03, true, true);
    default:
        return v;
    }
}

bool TRcpQlt::IsDuplicateOfPairedQlt(bool inConc) const
{
    if (!FRcp)
        return false;
    // Only the second of a pair can be the duplicate: 261 is compared with 71, while 71 itself
    // finds no match and gives false. Two zero values count as equal.
    for (const auto& [first, second] : PairedQlts) {
        if (second != ID())
            continue;
        const TRcpQlt* other = FRcp->GetQltByID(first);
        if (!other)
            return false;
        const double a = inConc ? ValuePremixInConc() : ValuePremix();
        const double b = inConc ? other->ValuePremixInConc() : other->ValuePremix();
        return std::fabs(a - b) < 0.000001;
    }
    return false;
}

void TRcpQlt::LoadRow(const IRcpStoredRow& row)
{
    // Each value within what its field holds, the nutrient named with it.
    // The field's name is made only for a value it cannot hold.
    const auto field = [&](const char* name) {
        // The name is captured by value, since this lambda can run after field has returned.
        return [this, name] {
            return StoredField("RCPCORRQ", name) + QStringLiteral(" (%1)").arg(Name().isEmpty() ? QString::number(ID()) : Name());
        };
    };
    const auto value = [&](const char* name) { return row.Value(name); };
    const auto number = [&](const char* name) { return StoredNumber(value(name), field(name)); };
    const auto integer = [&](const char* name, int min, int max) { return StoredInt(value(name), field(name), min, max); };
    // Any non-zero number is true. The flags are written straight to the fields, so no nutrient
    // list is rebuilt for each row.
    const auto flag = [&](const char* name) { return integer(name, INT_MIN, INT_MAX) != 0; };
    Fpkgen_id = integer("PKGEN_ID", 0, INT_MAX);
    FBalanced = flag("BALANCED");
    FPrintable = flag("PRINTABLE");
    FVisible = flag("VISIBLE");
    FQltMin = number("QLT_MIN");
    FTempQltMin = FQltMin;
    // Goes through the setter, which refuses the daily feed nutrients unless the recipe is
    // loading, and can couple humidity with dry matter. It follows QLT_MIN because the coupling
    // overwrites the minimum as well.
    SetQltMax(number("QLT_MAX"));
    FValueInFeed = number("QLT_MIN_IN_FEED");
    FLimitType = integer("LIMIT_TYPE", 0, 2);
    FPriceDeltaMin = number("PRICE_DELTA_MIN");
    FPriceDeltaMax = number("PRICE_DELTA_MAX");
    FRoundDigits = integer("ROUND_DIGITS", kRcpMinRoundDigits, kRcpMaxRoundDigits);
    SetCurrentMeasureID(integer("MEASURE_ID", 0, INT_MAX));
    FPrintableForWideReport = flag("PRINTABLE2");
}

// ---------------------------------------------------------------------------
// TRcpQltList

TRcpQltList::TRcpQltList(TAbstRcpData* rcp) : FRcp(rcp) {}

TRcpQltList::~TRcpQltList() = default;

void TRcpQltList::Build()
{
    // Destroys the former nutrients, so pointers to them held elsewhere become invalid. Without a
    // dictionary the list stays empty.
    FItems.clear();
    FInternalIndex.clear();
    const TQltDct* nutrients = FRcp->Context().Raws().QltDct();
    if (!nutrients)
        return;
    for (const auto& [id, object] : nutrients->Items()) {
        const TAbstDctObject* item = object;
        std::unique_ptr<TRcpQlt> qlt = FRcp->NewRcpQlt(item->ID());
        FRcp->InitQltRounding(*qlt);
        FInternalIndex[qlt->ID()] = qlt.get();
        FItems.push_back(std::move(qlt));
    }
    // Sorting moves the owning pointers, not the nutrients, so the bare pointers in FInternalIndex
    // stay valid.
    std::sort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) { return a->ID() < b->ID(); });
}

TRcpQlt* TRcpQltList::GetByID(int qltID) const
{
    const auto it = FInternalIndex.find(qltID);
    return it == FInternalIndex.end() ? nullptr : it->second;
}

TRcpQlt* TRcpQltList::GetByPKGenID(int pkGenID) const
{
    // 0 is the key of a nutrient not yet given one, so it matches none.
    if (pkGenID == 0)
        return nullptr;
    for (const auto& qlt : FItems)
        if (qlt->pkgen_id() == pkGenID)
            return qlt.get();
    return nullptr;
}

int TRcpQltList::IndexOf(const TRcpQlt* qlt) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i) == qlt)
            return i;
    return -1;
}

void TRcpQltList::Assign(const TRcpQltList& list)
{
    // Matched by ID: source nutrients missing here are skipped, and own ones missing in the source
    // keep their state.
    for (const auto& source : list.FItems)
        if (TRcpQlt* own = GetByID(source->ID()))
            own->AssignProperties(*source);
}
