/*
 * Re-optimises a recipe at each point of a parameter range and tabulates what comes out. A range
 * first becomes a list of points, and a bad one is refused there, before anything is solved. Each
 * point then gets its own copy of the recipe with its own optimiser: the swept price or limit is
 * set on the copy, the copy is solved, and the row is read back from it. Recipes go into the
 * caller's list under the swept value, which is how a row is matched to its lines later. The
 * default ranges are proposals for the caller; the sweeps do not apply them themselves.
 */
#include "recipes/optimisation/ParametricAnalysis.h"

#include "core/NumericHelpers.h"
#include "dictionaries/reference/Measure.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/optimisation/SOptimizer.h"

#include <algorithm>
#include <cmath>

// Searches from the end, so after several sweeps into one list the newest recipe wins. The
// comparison is exact: pass the swept value as the row holds it (RawPrice for a price sweep), not
// one computed again. The pointer goes into the list's vector, so a later Add or Clear can
// invalidate it.
const TParametricRcp* TParametricRcpList::ByParamValue(double value) const
{
    for (auto it = FItems.rbegin(); it != FItems.rend(); ++it)
        if (it->ParamValue == value)
            return &*it;
    return nullptr;
}

std::vector<double> TSweepRange::Points(int digits) const
{
    // Reversed bounds are an empty sweep, not an error: both sweeps then return no rows.
    if (Min > Max)
        return {};
    if (Min == Max)
        throw EInputRefused(LC("Минимальная и максимальная границы анализа должны отличаться!"));
    // Written as a negation so that a NaN step is refused too.
    if (!(Step > 0))
        throw EInputRefused(LC("Шаг анализа должен быть больше нуля."));
    // The allowance keeps Max when the division falls just short: 0.3 / 0.1 gives
    // 2.9999999999999996, which would floor to 2 and lose the point 0.3.
    const double steps = std::floor((Max - Min) / Step + 1e-6);
    // Tested while still a double, because casting an infinite or huge value to int is undefined.
    // Bounds 0 and 999 with step 1 give 1000 points and pass; 0 to 1000 is refused.
    if (!std::isfinite(steps) || steps + 1 > MaxPoints)
        throw EInputRefused(
            Fmt(LC("Шаг анализа слишком мал: диапазон даёт более %d точек."), MaxPoints));
    const int count = static_cast<int>(steps) + 1;
    std::vector<double> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Multiplied out rather than added up, so rounding errors do not accumulate along the
        // range.
        const double v = Min + i * Step;
        points.push_back(digits >= 0 ? RoundToDigits(v, digits) : v);
    }
    return points;
}

namespace {

// The recipe's lines with a share, the concentrate line left out.
TParametricRcp TakeRecipe(TMixedFeedRcpData& rcp, double paramValue)
{
    // Names and shares are taken by value, since the point's copy of the recipe is destroyed at
    // the end of its loop turn.
    TParametricRcp found;
    found.ParamValue = paramValue;
    for (const auto& line : rcp.RawList())
        if (TAbstRcpData::NotExcludedRaw(line->RawID()) && line->RawPct() > 0)
            found.Raws.push_back({line->RawName(), line->RawPct(), line->RcpRawSequenceID()});
    return found;
}

// One point of a sweep is optimised on an exact copy of the analysed
// recipe, with the optimiser of its kind: what the point changes (a price,
// a limit, the shares found) stays in the copy.
class TSweepPoint {
public:
    TSweepPoint(const TMixedFeedRcpData& rcp, const TSimplexPBlockOptions& options)
    {
        std::unique_ptr<TAbstRcpData> copy = rcp.Duplicate();
        // The cast comes before the release: if it fails, `copy` still owns the object and frees
        // it when the exception leaves.
        FRcp.reset(dynamic_cast<TMixedFeedRcpData*>(copy.get()));
        if (!FRcp)
            throw Exception(QStringLiteral("The recipe kind cannot be analysed"));
        copy.release();
        TOptimizerKinds kinds;
        RegisterOptimizerKinds(kinds);
        FOpt = kinds.Make(*FRcp, options);
        // Runs in the constructor, so the limits a sweep forces on the copy are set after it and
        // stand.
        FOpt->AssignTempLimits();
    }
    TMixedFeedRcpData& Rcp() const { return *FRcp; }
    // Builds the problem on the working block and solves it, relaxing when
    // needed; the result is in the copy.
    int Solve() const
    {
        FOpt->BeginOptimization();
        return FOpt->FindSolution(FOpt->TempPBlock());
    }

private:
    // The optimiser is made on *FRcp, so the recipe is declared first and therefore destroyed
    // last.
    std::unique_ptr<TMixedFeedRcpData> FRcp;
    std::unique_ptr<TSOptimizer> FOpt;
};

} // namespace

double SweepFeedPrice(TMixedFeedRcpData& rcp)
{
    // A recipe without a price sheet sells at its raw cost.
    TOVPCalculator& sheet = rcp.Prices().OVPCalculator();
    // Prices the lines as they stand now, which is why the sweeps call it after Solve.
    return sheet.Count() > 0 ? sheet.Upsize(rcp.RawCost()) : rcp.RawCost();
}

std::vector<TQltSweepRow> CalcQltParametricAnalysis(const TMixedFeedRcpData& rcp, const TRcpQlt& qlt,
                                                    const TSweepRange& range, TParametricRcpList& list,
                                                    const TSimplexPBlockOptions& options)
{
    const std::vector<double> points = range.Points();
    std::vector<TQltSweepRow> rows;
    if (points.empty())
        return rows;
    // Cleared only once the points are known, so a refused or empty range leaves the earlier
    // recipes in place.
    list.Clear();
    rows.reserve(points.size());
    for (const double a : points) {
        const TSweepPoint point(rcp, options);
        // Looked up by id in the copy: `qlt` belongs to the analysed recipe, and forcing its
        // limits would change that recipe.
        TRcpQlt* level = point.Rcp().GetQltByID(qlt.ID());
        if (!level)
            throw Exception(QStringLiteral("The nutrient %1 is not in the recipe").arg(qlt.ID()));
        level->SetBalanced(true);
        level->SetTempQltMin(a);
        // A level of 20 is forced into 20 to 21.
        level->SetTempQltMax(RoundToDigits(a * 1.05, 2));
        TQltSweepRow row;
        row.ParamValue = a;
        // A relaxed solution does not count here. The row is still added, hidden and with zeros,
        // so rows and points match one to one.
        if (point.Solve() == OptResults::Optimal) {
            row.Visible = true;
            row.FeedPrice = SweepFeedPrice(point.Rcp());
            row.FeedConsumption = point.Rcp().FeedConsumption();
            list.Add(TakeRecipe(point.Rcp(), a));
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<TRawSweepRow> CalcRawParametricAnalysis(const TMixedFeedRcpData& rcp, TRawSweepKind kind,
                                                    const TRcpRaw& raw, const TSweepRange& range,
                                                    TParametricRcpList& list, const TSimplexPBlockOptions& options)
{
    const std::vector<double> points = range.Points(2);
    std::vector<TRawSweepRow> rows;
    if (points.empty())
        return rows;
    rows.reserve(points.size());
    for (const double v : points) {
        const TSweepPoint point(rcp, options);
        TRcpRaw* line = point.Rcp().GetRawByID(raw.RawID());
        if (!line)
            throw Exception(QStringLiteral("The raw %1 is not in the recipe").arg(raw.RawID()));
        TRawSweepRow row;
        if (kind == rskPrice) {
            // The recipe optimised at this price, priced at this price.
            line->SetRawPrice(v);
            row.RawPrice = v;
            // Unlike the nutrient sweep, a solution found with relaxation is shown as well.
            if (point.Solve() != OptResults::NoSolution) {
                row.Visible = true;
                row.ParamValue = line->RawPct();
                row.FeedPrice = SweepFeedPrice(point.Rcp());
                row.IsOptimalRecipe = true;
            }
            list.Add(TakeRecipe(point.Rcp(), v));
        } else {
            // A narrow band instead of one exact share: 10 becomes 9.9 to 10.1.
            line->SetTempRawMin(v * 0.99);
            line->SetTempRawMax(v * 1.01);
            const int result = point.Solve();
            row.Visible = true;
            row.ParamValue = v;
            row.RawPrice = line->RawPrice();
            row.FeedPrice = SweepFeedPrice(point.Rcp());
            row.IsOptimalRecipe = result == OptResults::Optimal;
            if (row.IsOptimalRecipe)
                list.Add(TakeRecipe(point.Rcp(), v));
        }
        rows.push_back(row);
    }
    return rows;
}

TSweepRange DefaultQltRange(const TRcpQlt& qlt)
{
    // A value of 20 gives 16 to 24 in steps of 0.4. As a percentage, 90 gives 72 to 108, cut to
    // 100, and 130 gives 104 to 156, replaced by 80 to 100. A value of 0 gives equal bounds, which
    // Points refuses.
    const double value = qlt.Value() * qlt.BaseToCurrent();
    TSweepRange range{0.8 * value, 1.2 * value, 0};
    const TMeasure* base = qlt.RcpBaseMeasure();
    if (base && base->ID() == RcpIDs::PercentMeasure) {
        if (range.Min > 100)
            range.Min = 80;
        if (range.Max > 100)
            range.Max = 100;
    }
    range.Step = (range.Max - range.Min) / 20;
    return range;
}

double QltNormValue(double a, double b)
{
    if (b == 0)
        return a;
    if (a == 0)
        return b;
    // Zero counts as a bound not given, and the returns above also keep this division defined.
    // With 10 and 15 the ratio is 2.5 and the minimum 10 is taken; with 10 and 30 it is 4, so the
    // middle, 20, is taken.
    if (RoundToDigits(std::fabs(a + b) / a, 2) > 3)
        return (a + b) / 2;
    return a;
}

double EdgeRawPrice(const TRcpRaw& raw)
{
    return raw.ShadowPrice() > 0 ? raw.ShadowPrice() : 5 * raw.RawPrice();
}

TSweepRange DefaultRawRange(const TRcpRaw& raw, TRawSweepKind kind)
{
    // Without a shadow price, a raw costing 10 is swept from 0 to 65 in steps of 1.625. Limits of
    // 5 and 20 give shares from 5 to 30 in steps of 0.625.
    TSweepRange range = kind == rskPrice ? TSweepRange{0, 1.3 * EdgeRawPrice(raw), 0}
                                         : TSweepRange{raw.RawMin(), 1.5 * raw.RawMax(), 0};
    range.Step = (range.Max - range.Min) / 40;
    return range;
}
