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
