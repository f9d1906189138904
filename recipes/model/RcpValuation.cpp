// Valuing a recipe: all values of a constraint in one walk over the
// lines, the selling price from the recipe's sheet, the rescaling of limits
// to a new energy level and the text of a value.
#include "recipes/model/AbstRcpData.h"

#include "core/NumericHelpers.h"
#include "dictionaries/reference/Measure.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "recipes/model/RcpRawQlt.h"

#include <cmath>
#include <vector>

namespace {

// The unit the values of a ration are shown in on dry matter.
constexpr int RacionDMMeasure = 14;

} // namespace

void TRcpQlt::CalcAllValues(TRcpQltValues& values) const
{
    values = TRcpQltValues();
    if (!FRcp)
        return;
    const int id = ID();
    const bool effects = FRcp->Options().CalcFmntAffection();
    const double k = BaseToCurrent();
    if (isRelation()) {
        // A ratio is no sum of lines: its own getters value it.
        values.PureValue = PureValue();
        values.Value = Value();
        values.ValueWORounding = effects ? ValueWORounding() : values.PureValue;
        values.ValueInConc = ValueInConc();
    } else {
        double p = 0, c = 0, b = 0;
        if (id == RcpIDs::RacionStructure || id == RcpIDs::RacionDMPercent) {
            p = PureValue();
            c = ValueInConc();
            b = p;
        } else {
            const double concCoeff = FRcp->PctToAbsCoeff();
            for (const auto& line : FRcp->RawList()) {
                if (line->RawID() == RcpIDs::VirtualConcentrateRaw)
                    continue;
                const TRcpRawQlt* rv = line->RcpRawQltList().Find(id);
                if (!rv)
                    continue;
                const double m = line->HumidityNormalisedValue(rv->ValueWOFerment(), id);
                const double g = effects ? line->HumidityNormalisedValue(rv->Value(), id) : m;
                const double coeff = line->QltCalcCoeff();
                p += coeff * m;
                b += coeff * g;
                c += concCoeff * line->RawPctInConc() * (effects ? g : m);
            }
        }
        values.PureValue = RoundInCurrentMeasure(p);
        values.ValueInConc = RoundInCurrentMeasure(c);
        values.ValueWORounding = effects ? b : values.PureValue;
        values.Value = RoundInCurrentMeasure(values.ValueWORounding);
    }
    // The deviation of what the shares give (as GetDelta), not of the value
    // rounded for showing.
    const double v = values.ValueWORounding * k;
    double d = 0;
    if (QltMin() != 0 && QltMin() > v)
        d = (v / QltMin() - 1) * 100;
    else if (QltMax() != 0 && QltMax() < v)
        d = (v / QltMax() - 1) * 100;
    values.Delta = RoundToDigits(d, RoundDigits() + 1);
    if (isRelation() && std::fabs(values.Delta) < 1)
        values.Delta = 0;
    values.FmntAffected = values.PureValue != values.Value;
    values.ValueInDM = 0;
    if (!FRcp->IsRacion())
        return;
    values.ValueInConc /= 100;
    double x = values.Value;
    const TRcpQlt* dm = FRcp->GetQltByID(RcpIDs::DryMatter);
    if (dm && dm->Visible() && id != RcpIDs::RacionStructure && id != RcpIDs::RacionDMPercent) {
        const TMeasure* base = dm->RcpBaseMeasure();
        const TMeasure* target = FRcp->Measure(RacionDMMeasure);
        const double dmValue = dm->Value() * (base && target && base != target ? base->ConvertTo(*target) : 1.0);
        x = dmValue == 0 ? 0 : values.Value * k / dmValue;
    }
    const int digits = x >= 100 ? 0 : x > 10 ? 1 : x > 1 ? 2 : 3;
    values.ValueInDM = RoundToDigits(x, std::max(digits, RoundDigits()));
}

namespace {

// The sums over the lines of one constraint, not yet rounded.
struct TLineSums {
    double Pure = 0;
    double WithEffects = 0;
    double Native = 0;
    double Premix = 0;
};

// A constraint the walk values: one whose getters sum the lines as the
// walk does (a ratio or a whole-ration value is valued by its getters).
bool WalkValues(const TRcpQlt& qlt, const TAbstRcpData& rcp)
{
    return qlt.ValuedAsLineSums() && qlt.Rcp() == &rcp;
}

} // namespace

std::vector<TRcpQltRowValues> TRcpQltList::RowValues() const
{
    std::vector<TRcpQltRowValues> values(FItems.size());
    std::vector<TLineSums> sums(FItems.size());
    std::vector<bool> walked(FItems.size(), false);
    // A line of dose-response tables makes its values as they are asked
    // for: the getters keep their own order then.
    bool tables = false;
    for (const auto& line : FRcp->RawList())
        tables = tables || line->IsMatrixRaw();
    if (!tables)
        for (size_t i = 0; i < FItems.size(); ++i)
            walked[i] = WalkValues(*FItems[i], *FRcp);
    const bool effects = FRcp->Options().CalcFmntAffection();
    // Each sum adds the lines in their order, the terms as the getters make them.
    // A value's Value is worked out once for all the sums that take it: its
    // native value is Value on a line that is no premix, its premix value
    // Value on a premix line of no document (TRcpRawQlt).
    for (const auto& line : FRcp->RawList()) {
        const TRcpRawQltList& held = line->RcpRawQltList();
        const bool withEffects = effects && !line->IsVirtualConcentrate();
        const bool premixLine = line->IsPremix();
        const bool ownPremix = premixLine && line->DocID() == 0;
        const bool needsValue = withEffects || !premixLine || ownPremix;
        for (size_t i = 0; i < FItems.size(); ++i) {
            if (!walked[i])
                continue;
            const int id = FItems[i]->ID();
            const TRcpRawQlt* v = held.Find(id);
            if (!v)
                continue;
            const double value = needsValue ? v->Value() : 0;
            TLineSums& sum = sums[i];
            sum.Pure += line->QltCalcCoeff() * line->HumidityNormalisedValue(v->ValueWOFerment(), id);
            if (withEffects)
                sum.WithEffects += line->QltCalcCoeff() * line->HumidityNormalisedValue(value, id);
            sum.Native += line->QltCalcCoeff() * line->HumidityNormalisedValue(premixLine ? v->ValueNative() : value, id);
            sum.Premix += line->QltCalcCoeff() * line->HumidityNormalisedValue(ownPremix ? value : v->ValuePremix(), id);
        }
    }
    for (size_t i = 0; i < FItems.size(); ++i) {
        const TRcpQlt& qlt = *FItems[i];
        TRcpQltRowValues& row = values[i];
        if (!walked[i]) {
            row.Value = qlt.Value();
            row.ValueNative = qlt.ValueNative();
            row.ValuePremix = qlt.ValuePremix();
            row.PureValue = qlt.PureValue();
            continue;
        }
        const TLineSums& sum = sums[i];
        const double pure = qlt.RoundInCurrentMeasure(sum.Pure);
        row.Value = qlt.RoundedValue(effects ? sum.WithEffects : pure);
        row.ValueNative = qlt.RoundValue(sum.Native, qlt.RoundDigits());
        row.ValuePremix = qlt.RoundValue(sum.Premix, qlt.RoundDigits());
        row.PureValue = pure;
    }
    return values;
}

// ---------------------------------------------------------------------------
// The selling price

double TAbstRcpData::GetOutCost() const
{
    const double raw = RawCost();
    if (raw == Prices().FOutCostRawCost && Prices().FOutCost != 0)
        return Prices().FOutCost;
    Prices().FOutCostRawCost = raw;
    if (!Prices().IsPriceLocked())
        Prices().FPrevOutCost = Prices().FOutCost;
    Prices().FOutCost = Prices().FOVPCalculator ? Prices().FOVPCalculator->Upsize(raw) : 0;
    return Prices().FOutCost;
}

void TRcpPrices::RefreshOutCost()
{
    FOutCostRawCost = StaleOutCost;
    FRcp.OutCost();
}

// ---------------------------------------------------------------------------
// Limits and texts

void TAbstRcpData::CorrectMetabolizableEnergy(double newME)
{
    TRcpQlt* energy = Sums().EnergyEntry();
    if (!energy || energy->QltMin() == 0)
        return;
    const double f = newME / energy->QltMin();
    energy->SetQltMin(newME);
    if (energy->QltMax() != 0)
        energy->SetQltMax(energy->Round(energy->QltMax() * f));
    for (TRcpQlt* qlt : std::vector<TRcpQlt*>(FDisplayedQltList)) {
        if (qlt == energy)
            continue;
        if (qlt->QltMin() != 0)
            qlt->SetQltMin(qlt->Round(qlt->QltMin() * f));
        if (qlt->QltMax() != 0)
            qlt->SetQltMax(qlt->Round(qlt->QltMax() * f));
    }
}

QString TRcpSums::FormatQltValue(int qltID, double value) const
{
    const TRcpQlt* qlt = FRcp.GetQltByID(qltID);
    if (!qlt || value == 0)
        return {};
    return QStringLiteral("%1").arg(value, 10, 'f', std::max(0, qlt->RoundDigits()));
}

QString TAbstRcpData::RecipeSpecString() const
{
    return LC("Рецепт");
}
