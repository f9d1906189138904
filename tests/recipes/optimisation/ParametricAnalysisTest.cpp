// The parametric analysis: the points of a range (bad ranges refused, never
// an endless sweep), the default ranges and norm levels, and the three
// sweeps over the demo broiler starter optimised from the demo price list.
#include "tests/recipes/optimisation/DemoRcpContext.h"

#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/ParametricAnalysis.h"
#include "recipes/optimisation/SOptimizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <tuple>

namespace {

TEST(SweepRange, GivesThePointsByIndexUpToTheMaximum)
{
    struct TCase {
        TSweepRange Range;
        int Digits;
        size_t Count;
        double Last;
    };
    // The count is the number of whole steps plus one: (12 - 8) / 0.2 = 20 steps give 21 points.
    // Where the step does not fit, the maximum is not added: 0, 0.3, 0.6, 0.9 stops short of 1.
    const TCase cases[] = {
        {{8, 12, 0.2}, -1, 21, 12},
        {{0, 1300, 32.5}, 2, 41, 1300},
        {{0, 1, 0.3}, 2, 4, 0.9},
        {{0.1, 0.7, 0.1}, 2, 7, 0.7}, // 0.1 + 6 * 0.1 is a hair above 0.7
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Range.Step);
        const std::vector<double> points = c.Range.Points(c.Digits);
        // Fatal on a mismatch, because front() and back() on an empty vector are undefined.
        ASSERT_EQ(points.size(), c.Count);
        EXPECT_EQ(points.front(), c.Range.Min);
        EXPECT_NEAR(points.back(), c.Last, 1e-9);
    }
    EXPECT_EQ(TSweepRange({0, 1300, 32.5}).Points(2)[1], 32.5);
}

TEST(SweepRange, RefusesEqualBoundsAndStepsThatNeverEnd)
{
    // A step of 1e-9 is positive but would need 10^10 points for 0..10. NaN compares false with
    // everything, so a plain test for a step of zero or less would let it through.
    const TSweepRange refused[] = {{5, 5, 1}, {0, 10, 0}, {0, 10, -1}, {0, 10, 1e-9}, {0, 10, std::nan("")}};
    for (const TSweepRange& range : refused)
        EXPECT_THROW(range.Points(), EInputRefused) << range.Min << ".." << range.Max << " by " << range.Step;
    // No failure is needed after the call when nothing is thrown: the loop above has already
    // checked that this same range throws.
    try {
        TSweepRange{5, 5, 1}.Points();
    } catch (const EInputRefused& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Минимальная и максимальная границы анализа должны отличаться!"));
    }
    // Unlike equal bounds, a maximum below the minimum is no error: the caller gets no points and
    // so nothing to sweep.
    EXPECT_TRUE(TSweepRange({10, 5, 1}).Points().empty()) << "reversed bounds do nothing";
}

TEST(SweepRange, NormLevelFromTheProductsLimits)
{
    // For 10..40 the level is the midpoint, (10 + 40) / 2 = 25, but the narrower 10..15 gives its
    // minimum 10 and not 12.5. A limit of 0 counts as not set, and the other limit is the level.
    EXPECT_EQ(QltNormValue(10, 40), 25);
    EXPECT_EQ(QltNormValue(10, 15), 10);
    EXPECT_EQ(QltNormValue(0, 40), 40);
    EXPECT_EQ(QltNormValue(10, 0), 10);
}

TEST(ParametricRcpList, FindsTheLastRecipeOfAValue)
{
    // Two recipes share the value 1, and the later one must be found. A value that was never added
    // gives null.
    TParametricRcpList list;
    list.Add({1, {{QStringLiteral("a"), 10, 1}}});
    list.Add({2, {}});
    list.Add({1, {{QStringLiteral("b"), 20, 2}}});
    ASSERT_TRUE(list.ByParamValue(1));
    EXPECT_EQ(list.ByParamValue(1)->Raws.at(0).RawName, QStringLiteral("b"));
    EXPECT_FALSE(list.ByParamValue(3));
}

// The database is opened once for the whole suite, but each test composes and optimises its own
// recipe, so a sweep that changed it could not affect the next test.
class ParametricAnalysis : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Ctx = new TDemoDbContext;
        const ::testing::AssertionResult opened = Ctx->Open(QStringLiteral("demo-parametric.fdb"));
        if (!opened) {
            // A failed open is kept as text and Ctx goes back to null; SetUp takes the null as the
            // sign to fail each test with this reason.
            Skip = opened.message();
            delete Ctx;
            Ctx = nullptr;
        }
    }
    static void TearDownTestSuite()
    {
        delete Ctx;
        Ctx = nullptr;
    }
    void SetUp() override
    {
        // FAIL returns from SetUp, and gtest then skips the test body, so no test reaches the null
        // context.
        if (!Ctx)
            FAIL() << Skip;
        Rcp = ComposeDemoFeed(*Ctx, Ctx->DbTran.get(), Ctx->ProductID(QStringLiteral("BR_START")));
        // The optimiser works on the recipe by reference, which is why Opt is declared after Rcp
        // and so destroyed before it.
        Opt = std::make_unique<TSOptimizer>(*Rcp, TSimplexPBlockOptions{});
        ASSERT_TRUE(PerformOptimize(*Opt));
    }
    static double SharesSum(const TParametricRcp& found)
    {
        // The start value must be 0.0: with an int 0, accumulate would cut the sum to a whole
        // number at every step.
        return std::accumulate(found.Raws.begin(), found.Raws.end(), 0.0,
                               [](double s, const TParametricRaw& raw) { return s + raw.RawPct; });
    }
    // The line of the largest share.
    TRcpRaw& MainRaw() const
    {
        // Needs at least one line, since the result is dereferenced. The comparison is strict, so
        // of equal shares the first line wins.
        TRcpRaw* main = nullptr;
        for (const auto& line : Rcp->RawList())
            if (!main || line->RawPct() > main->RawPct())
                main = line.get();
        return *main;
    }

    static TDemoDbContext* Ctx;
    static std::string Skip;
    std::unique_ptr<TMixedFeedRcpData> Rcp;
    std::unique_ptr<TSOptimizer> Opt;
};

TDemoDbContext* ParametricAnalysis::Ctx = nullptr;
std::string ParametricAnalysis::Skip;

TEST_F(ParametricAnalysis, ProteinSweepPricesEachLevelAndKeepsItsRecipe)
{
    TRcpQlt* protein = Rcp->GetQltByID(RcpIDs::Protein);
    ASSERT_TRUE(protein);
    // The range is in the nutrient's current measure, so the stored value is converted before the
    // bounds are compared. From 0.8 to 1.2 of it by 0.02 makes 20 steps, hence the 21 rows below.
    const double value = protein->Value() * protein->BaseToCurrent();
    const TSweepRange range = DefaultQltRange(*protein);
    EXPECT_NEAR(range.Min, 0.8 * value, 1e-9);
    EXPECT_NEAR(range.Max, 1.2 * value, 1e-9);
    EXPECT_NEAR(range.Step, 0.02 * value, 1e-9);

    TParametricRcpList list;
    list.Add({-1, {}}); // replaced by the sweep
    // Taken before the sweep, which has to hand the constraint back with the same flag and leave
    // the prices unlocked.
    const bool balanced = protein->Balanced();
    const std::vector<TQltSweepRow> rows = CalcQltParametricAnalysis(*Rcp, *protein, range, list);
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(protein->Balanced(), balanced);
    EXPECT_FALSE(Rcp->Prices().IsPriceLocked());
    int visible = 0;
    double cheapest = 1e32;
    for (const TQltSweepRow& row : rows) {
        // A level without a recipe has no price to compare and nothing in the list. The final
        // count relies on this: the list must hold exactly the visible levels, so the entry for -1
        // must be gone too.
        if (!row.Visible)
            continue;
        ++visible;
        cheapest = std::min(cheapest, row.FeedPrice);
        const TParametricRcp* found = list.ByParamValue(row.ParamValue);
        ASSERT_TRUE(found) << row.ParamValue;
        EXPECT_NEAR(SharesSum(*found), 100, 0.05);
        EXPECT_GT(row.FeedPrice, 0);
    }
    EXPECT_EQ(list.Count(), visible);
    EXPECT_GE(visible, 10) << "the levels around the optimum have recipes";
    // More protein than the optimum holds costs more than the optimum.
    EXPECT_GT(rows.back().Visible ? rows.back().FeedPrice : 1e32, cheapest);
}

TEST_F(ParametricAnalysis, PriceSweepDrawsTheRawsDemandCurve)
{
    TRcpRaw& raw = MainRaw();
    const double price = raw.RawPrice();
    // With no shadow price, the expected bounds follow from the raw's price alone. A price of 200
    // gives a maximum of 1300 and a step of 32.5, so 41 points counting the one at 0.
    raw.SetShadowPrice(0);
    const TSweepRange range = DefaultRawRange(raw, rskPrice);
    EXPECT_EQ(range.Min, 0);
    EXPECT_NEAR(range.Max, 6.5 * price, 1e-6);
    EXPECT_NEAR(range.Step, 6.5 * price / 40, 1e-6);

    TParametricRcpList list;
    const std::vector<TRawSweepRow> rows = CalcRawParametricAnalysis(*Rcp, rskPrice, raw, range, list);
    ASSERT_EQ(rows.size(), 41u);
    EXPECT_EQ(raw.RawPrice(), price) << "the swept price is put back";
    EXPECT_EQ(list.Count(), 41) << "a recipe for every price";
    // Above any possible share, so the first row always passes.
    double previous = 101;
    for (const TRawSweepRow& row : rows) {
        ASSERT_TRUE(row.Visible) << row.RawPrice;
        EXPECT_LE(row.ParamValue, previous + 0.05) << "dearer never means more, at " << row.RawPrice;
        previous = row.ParamValue;
    }
    // The loop would also accept a flat curve; this asks for a real drop in demand between the
    // first price and the last.
    EXPECT_GT(rows.front().ParamValue, rows.back().ParamValue);
}

// What a sweep must leave as it was: every line's share and price, the
// raw cost and the selling price.
struct TRcpState {
    std::vector<std::tuple<int, double, double>> Lines;
    double RawCost = 0;
    double OutCost = 0;
    // The defaulted comparison is exact and follows the order of the lines, so a price put back
    // with a rounding error, or two lines swapped, counts as a change.
    bool operator==(const TRcpState&) const = default;
};

TRcpState StateOf(const TMixedFeedRcpData& rcp)
{
    TRcpState state;
    for (const auto& line : rcp.RawList())
        state.Lines.emplace_back(line->RawID(), line->RawPct(), line->RawPrice());
    state.RawCost = rcp.RawCost();
    state.OutCost = rcp.OutCost();
    return state;
}

TEST_F(ParametricAnalysis, EachPriceIsCostedByTheOptimumAtThatPriceAndTheRecipeStaysAsItWas)
{
    TRcpRaw& raw = MainRaw();
    // The id is kept because the copies made further down have lines of their own; raw belongs to
    // the original recipe only.
    const int rawID = raw.RawID();
    const TRcpState before = StateOf(*Rcp);
    const TSweepRange range = DefaultRawRange(raw, rskPrice);
    TParametricRcpList list;
    const std::vector<TRawSweepRow> rows = CalcRawParametricAnalysis(*Rcp, rskPrice, raw, range, list);
    ASSERT_EQ(rows.size(), 41u);
    EXPECT_TRUE(StateOf(*Rcp) == before) << "the recipe is as it was";

    // A second sweep starts from the same recipe: the same table.
    TParametricRcpList again;
    const std::vector<TRawSweepRow> second = CalcRawParametricAnalysis(*Rcp, rskPrice, raw, range, again);
    ASSERT_EQ(second.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        // Compared exactly, with no tolerance: anything the first sweep left behind, in the recipe
        // or its prices, could shift the second.
        EXPECT_EQ(second[i].ParamValue, rows[i].ParamValue) << i;
        EXPECT_EQ(second[i].FeedPrice, rows[i].FeedPrice) << i;
    }

    // The cost follows the price: cheaper raw, cheaper feed, as long as the
    // mix holds any of it.
    std::set<double> costs;
    // Rounded to hundredths before going into the set, so that floating-point noise does not pass
    // for different costs.
    for (const TRawSweepRow& row : rows)
        costs.insert(std::round(row.FeedPrice * 100) / 100);
    EXPECT_GT(costs.size(), 10u);
    EXPECT_LT(rows.front().FeedPrice, rows.back().FeedPrice);

    // A few points against an optimisation of the recipe at that price.
    for (const size_t i : {size_t{0}, size_t{5}, size_t{8}, size_t{20}, size_t{40}}) {
        SCOPED_TRACE(rows[i].RawPrice);
        // Each point is optimised on a copy, so that setting the price and solving leave the
        // original for the last comparison. The cast to a reference throws if the copy is of
        // another kind.
        std::unique_ptr<TAbstRcpData> copy = Rcp->Duplicate();
        auto& direct = dynamic_cast<TMixedFeedRcpData&>(*copy);
        direct.GetRawByID(rawID)->SetRawPrice(rows[i].RawPrice);
        TSOptimizer opt(direct, {});
        ASSERT_TRUE(PerformOptimize(opt));
        // The sweep and a separate optimisation need not agree to the last digit, hence the 0.5 on
        // the price and 0.05 on the share.
        EXPECT_NEAR(rows[i].FeedPrice, SweepFeedPrice(direct), 0.5);
        EXPECT_NEAR(rows[i].ParamValue, direct.GetRawByID(rawID)->RawPct(), 0.05);
    }
    EXPECT_TRUE(StateOf(*Rcp) == before);
}

TEST_F(ParametricAnalysis, ShareSweepForcesTheLineAndMarksRelaxedPoints)
{
    TRcpRaw& raw = MainRaw();
    const double share = raw.RawPct();
    // Ten steps around the optimum, so 11 points: a share of 60 would be swept from 30 to 90 by 6.
    const TSweepRange range{share * 0.5, share * 1.5, share / 10};
    TParametricRcpList list;
    const std::vector<TRawSweepRow> rows = CalcRawParametricAnalysis(*Rcp, rskShare, raw, range, list);
    ASSERT_EQ(rows.size(), 11u);
    int optimal = 0;
    for (const TRawSweepRow& row : rows) {
        // Relaxed points must also be shown and priced; what sets them apart is the
        // IsOptimalRecipe flag.
        EXPECT_TRUE(row.Visible);
        EXPECT_GT(row.FeedPrice, 0);
        if (!row.IsOptimalRecipe)
            continue;
        ++optimal;
        const TParametricRcp* found = list.ByParamValue(row.ParamValue);
        ASSERT_TRUE(found);
        const auto line = std::find_if(found->Raws.begin(), found->Raws.end(),
                                       [&](const TParametricRaw& r) { return r.RawName == raw.RawName(); });
        // Fatal, because line is dereferenced next and must not be the end iterator.
        ASSERT_NE(line, found->Raws.end());
        // Within 1 % of the point, give or take the rounding of the shares.
        EXPECT_NEAR(line->RawPct, row.ParamValue, row.ParamValue * 0.01 + 0.05) << "the share is forced";
    }
    // Only optimal points leave a recipe in the list; the relaxed ones give a row and nothing
    // more.
    EXPECT_EQ(list.Count(), optimal);
    // Without at least one optimal point, the loop would have skipped every check of the forced
    // share and still passed.
    EXPECT_GE(optimal, 1);
}

} // namespace
