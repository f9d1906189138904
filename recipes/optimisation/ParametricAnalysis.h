#pragma once
// The parametric analysis of a recipe: one parameter is swept over a range,
// the recipe is optimised again at every point, and the value of each point
// is kept with the recipe found there. Two sweeps:
//
//   - a nutrient's level (its limits forced to [a, 1.05 a]), the feed price
//     at each level;
//   - a raw's price (its share in the recipe found: the demand curve), or
//     its share (forced to [0.99 v, 1.01 v]), the feed price at each share.
//
// Every point is optimised on a copy of the recipe as it stands: the recipe
// itself (its shares, prices, limits and cost) never changes, and every
// point starts from the same recipe, so that a sweep run twice gives the
// same table.
//
// The points are counted from the range before the first solve: a step of
// 0 or less, or one so small that the range holds more than
// TSweepRange::MaxPoints points, is refused (EInputRefused), so a sweep
// always ends.
//
//   TSweepRange range = DefaultQltRange(*protein);
//   std::vector<TQltSweepRow> rows = CalcQltParametricAnalysis(rcp, *protein, range, list);

#include "platform/base/Exceptions.h"
#include "solver/SimplexPBlock.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class TRcpQlt;
class TRcpRaw;
class TMixedFeedRcpData;

// One line of a recipe found by a sweep.
struct TParametricRaw {
    QString RawName;
    double RawPct = 0;
    int SequenceID = 0;
};

// The lines (with a share) of the recipe found at one point of a sweep.
struct TParametricRcp {
    double ParamValue = 0;
    std::vector<TParametricRaw> Raws;
};

class TParametricRcpList {
public:
    void Add(TParametricRcp rcp) { FItems.push_back(std::move(rcp)); }
    void Clear() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    const TParametricRcp& operator[](int i) const { return FItems[i]; }
    // The last recipe whose parameter equals `value` exactly, none without one.
    const TParametricRcp* ByParamValue(double value) const;

private:
    std::vector<TParametricRcp> FItems;
};

struct TSweepRange {
    // More points than this are refused as an endless sweep.
    static constexpr int MaxPoints = 1000;
    double Min = 0;
    double Max = 0;
    double Step = 0;
    // The points from Min to Max (Max included within a millionth of a
    // step), Min + i * Step each; with `digits` >= 0 each rounded to as many
    // digits. None when Min > Max; EInputRefused for equal bounds, a step
    // of 0 or less or more than MaxPoints points.
    std::vector<double> Points(int digits = -1) const;
};

// The row of one point of the nutrient sweep; Visible false: no recipe
// without relaxation at that level. The fields the sweep has no source for
// (day price, egg price, profit, critical productivity) stay 0.
struct TQltSweepRow {
    bool Visible = false;
    double ParamValue = 0;
    double FeedPrice = 0;
    double FeedConsumption = 0;
    double FeedDayPrice = 0;
    double EggSelfPrice = 0;
    double Profit = 0;
    double CriticalProductivity = 0;
};

// The row of one point of the raw sweep: ParamValue is the line's share
// (the found one when the price is swept, the forced one otherwise).
struct TRawSweepRow {
    bool Visible = false;
    double ParamValue = 0;
    double RawPrice = 0;
    double FeedPrice = 0;
    bool IsOptimalRecipe = false;
};

enum TRawSweepKind {
    rskPrice = 0, // the price is swept, the share is shown
    rskShare = 1, // the share is forced, the feed price is shown
};

// The nutrient sweep of one of the recipe's nutrients (its level forced
// at each point). Replaces `list`; the recipe is left as it was.
std::vector<TQltSweepRow> CalcQltParametricAnalysis(const TMixedFeedRcpData& rcp, const TRcpQlt& qlt,
                                                    const TSweepRange& range, TParametricRcpList& list,
                                                    const TSimplexPBlockOptions& options = {});
// The raw sweep of one of the recipe's lines: at each price, the share in
// the recipe optimised at that price and that recipe's feed price; or at
// each forced share, the feed price. Adds to `list`; the recipe is left as
// it was.
std::vector<TRawSweepRow> CalcRawParametricAnalysis(const TMixedFeedRcpData& rcp, TRawSweepKind kind,
                                                    const TRcpRaw& raw, const TSweepRange& range,
                                                    TParametricRcpList& list, const TSimplexPBlockOptions& options = {});

// The selling price of the recipe's current lines: the raw cost through
// the recipe's price sheet (the raw cost itself without one).
double SweepFeedPrice(TMixedFeedRcpData& rcp);

// The default range of a nutrient: 0.8 to 1.2 times its value (in its
// current unit), a percentage kept within 80 and 100 above 100, 20 steps.
TSweepRange DefaultQltRange(const TRcpQlt& qlt);
// The level the product's norm asks for, from its minimum a and maximum b.
double QltNormValue(double a, double b);

// The price a raw is swept up to: its shadow price, else five times its price.
double EdgeRawPrice(const TRcpRaw& raw);
// The default range of a raw sweep: prices 0 to 1.3 times the edge price,
// shares from the line's minimum to 1.5 times its maximum; 40 steps.
TSweepRange DefaultRawRange(const TRcpRaw& raw, TRawSweepKind kind);
