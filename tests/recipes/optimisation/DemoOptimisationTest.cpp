// Each compound feed of the demo set composed from the demo price list with
// its product's input norms and requirements, optimised in one call, reaches
// the least-cost value the demo set was checked with.
#include "tests/recipes/optimisation/DemoRcpContext.h"

#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/RcpIngredients.h"
#include "recipes/optimisation/SOptimizer.h"

#include <gtest/gtest.h>

namespace {

using DemoSet::TDemoProduct;
constexpr const auto& DemoProducts = DemoSet::CompoundFeeds;

class DemoOptimisation : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Ctx = new TDemoDbContext;
        const ::testing::AssertionResult opened = Ctx->Open(QStringLiteral("demo-optimisation.fdb"));
        if (!opened) {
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
        if (!Ctx)
            FAIL() << Skip;
    }
    // A recipe of the product composed from the demo price list.
    static std::unique_ptr<TMixedFeedRcpData> Compose(int prodID)
    {
        return ComposeDemoFeed(*Ctx, Ctx->DbTran.get(), prodID);
    }

    static TDemoDbContext* Ctx;
    static std::string Skip;
};

TDemoDbContext* DemoOptimisation::Ctx = nullptr;
std::string DemoOptimisation::Skip;

TEST_F(DemoOptimisation, EveryCompoundFeedReachesItsReferenceLeastCost)
{
    for (const TDemoProduct& demo : DemoProducts) {
        SCOPED_TRACE(demo.ExternalID);
        const int prodID = Ctx->ProductID(QString::fromLatin1(demo.ExternalID));
        ASSERT_NE(prodID, 0);
        auto rcp = Compose(prodID);
        ASSERT_GT(rcp->RawList().Count(), 5);
        TSOptimizer opt(*rcp, {});
        const bool ok = PerformOptimize(opt);
        ASSERT_TRUE(ok) << rcp->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(rcp->OptResult(), OptResults::Optimal)
            << rcp->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
        // Rounding the shares to their digits may leave a nutrient a little
        // outside its limits (then the state says so), never uncalculated.
        EXPECT_NE(rcp->Calc().CalcState(), rcsRcpNotCalc);
        EXPECT_EQ(rcp->Calc().StatusMsg().value(0), rcp->OptMsgSuccess());
        // The least cost of the problem itself, before the shares are rounded.
        const double optimum = opt.ResultPBlock().LPS().ObjectiveValue();
        EXPECT_NEAR(optimum, demo.Cost, demo.Cost * 1e-4);
        // The recipe rounded to hundredths of a percent moves the cost by the
        // rounding of its shares only (a hundredth of a percent of tryptophan
        // at 1.1 million a tonne is 110 a tonne).
        EXPECT_NEAR(rcp->RawCost(), demo.Cost, demo.Cost * 5e-3);
        EXPECT_TRUE(rcp->Is100Pct());
    }
}

} // namespace

namespace {

TEST_F(DemoOptimisation, ComposesFromThePriceListByTheProductsNormsOrInFull)
{
    const int prodID = Ctx->ProductID(QStringLiteral("BR_START"));
    auto rcp = TAbstRcpData::CreateNewRecipe<TMixedFeedRcpData>(*Ctx, Ctx->DbTran.get(), prodID, RcpIDs::DocRcp);
    rcp->Header().SetHotRawListID(DemoSet::PriceList);
    ComposeFromHotRawList(*rcp, Ctx->PriceLists, true);
    EXPECT_EQ(rcp->RawList().Count(), 38) << "every raw of the list, none blocked";
    ComposeFromHotRawList(*rcp, Ctx->PriceLists, false);
    EXPECT_EQ(rcp->RawList().Count(), 25) << "the raws the product allows";
    const TRcpRaw* premix = rcp->GetRawByID(2030);
    ASSERT_TRUE(premix);
    EXPECT_EQ(premix->RawMin(), 0.5);
    EXPECT_EQ(premix->HotRawListID(), DemoSet::PriceList);
    EXPECT_EQ(premix->RawPrice(), 450000);
    // Dosed to hundredths as every other line: no rounding group of one line.
    for (const auto& line : rcp->RawList())
        EXPECT_EQ(line->RoundDigits(), 2) << line->RawName().toStdString();

    rcp->Header().SetHotRawListID(0);
    EXPECT_THROW(ComposeFromHotRawList(*rcp, Ctx->PriceLists, false), ENoActivePriceList);
    EXPECT_EQ(rcp->RawList().Count(), 0) << "the recipe is emptied first";
}

} // namespace

#include "recipes/model/RcpQlt.h"

#include <algorithm>

namespace {

// One solve of the road: its stage, its outcome, the problem the solver
// received and the shares it found.
struct TSolve {
    std::string Stage;
    TSimplexStatus Status;
    TLinearProblem Problem;
    std::vector<double> Values;
};

// The plain optimiser that notes every solve of its road.
class TRecordingOptimizer : public TSOptimizer {
public:
    using TSOptimizer::TSOptimizer;
    TSimplexStatus SolveBlock(TSimplexPBlock& block) override
    {
        const TSimplexStatus status = TSOptimizer::SolveBlock(block);
        Solves.push_back({OptStage(), status, block.BuildProblem(), block.ResultValues()});
        return status;
    }
    std::vector<TSolve> Solves;
};

// The nutrients whose elastic columns a problem holds, by their rows' names.
std::string ElasticRows(const TSolve& solve, int lines)
{
    std::string rows;
    for (const TLinearRow& row : solve.Problem.Rows)
        if (!row.Columns.empty() && row.Columns.back() >= lines)
            rows += row.Name + ";";
    return rows;
}

// The optimiser touches the nutrients the elastic pass found in the order
// of their objects in memory, which differs from recipe to recipe: each
// run of such solves is put in the order of the nutrients they touch.
void SortTouches(std::vector<TSolve>& solves, int lines)
{
    for (auto first = solves.begin(); first != solves.end();) {
        const auto last = std::find_if(first, solves.end(), [&](const TSolve& s) { return s.Stage != first->Stage; });
        if (first->Stage == "ElasticSolutionTouchQlt")
            std::sort(first, last, [&](const TSolve& a, const TSolve& b) { return ElasticRows(a, lines) < ElasticRows(b, lines); });
        first = last;
    }
}

// What the price analysis leaves in a recipe: each line's limit type, price
// moves and shadow price, each nutrient's and ratio's limit type and moves.
std::vector<double> PriceAnalysis(TMixedFeedRcpData& rcp)
{
    std::vector<double> prices;
    for (const auto& line : rcp.RawList())
        prices.insert(prices.end(), {double(line->LimitType()), line->PriceDeltaMin(), line->PriceDeltaMax(),
                                     line->ShadowPrice()});
    for (const auto& qlt : rcp.QltList())
        prices.insert(prices.end(), {double(qlt->LimitType()), qlt->PriceDeltaMin(), qlt->PriceDeltaMax()});
    for (const auto& ratio : rcp.QltRelList())
        prices.insert(prices.end(), {double(ratio->LimitType()), ratio->PriceDeltaMin(), ratio->PriceDeltaMax()});
    return prices;
}

struct TRun {
    std::vector<TSolve> Solves;
    std::vector<double> Shares;
    std::vector<double> Prices;
    int Result = 0;
    QStringList Status;
};

void ExpectSameProblem(const TLinearProblem& a, const TLinearProblem& b)
{
    ASSERT_EQ(a.ColumnCount(), b.ColumnCount());
    ASSERT_EQ(a.RowCount(), b.RowCount());
    for (int c = 0; c < a.ColumnCount(); ++c)
        EXPECT_EQ(a.Columns[c].Cost, b.Columns[c].Cost) << "column " << c;
    for (int r = 0; r < a.RowCount(); ++r) {
        EXPECT_EQ(a.Rows[r].Name, b.Rows[r].Name);
        EXPECT_EQ(a.Rows[r].Sense, b.Rows[r].Sense) << a.Rows[r].Name;
        EXPECT_EQ(a.Rows[r].Rhs, b.Rows[r].Rhs) << a.Rows[r].Name;
        EXPECT_EQ(a.Rows[r].Columns, b.Rows[r].Columns) << a.Rows[r].Name;
        EXPECT_EQ(a.Rows[r].Values, b.Rows[r].Values) << a.Rows[r].Name;
    }
}

// Each demo compound feed, and its variant beyond reach (protein at 32-34 %,
// which the relaxation and the elastic pass must widen), optimised with the
// solver's warm starts and the optimiser's table of coefficients, and again
// with every problem built afresh and every solve started cold: solve by
// solve (the nutrients the elastic pass touches taken in one order) the
// stages, the outcomes and the problems are the same, the shares
// of every solve that succeeded and the price analysis agree to the
// solver's precision, and the recipe reached is the same.
TEST_F(DemoOptimisation, WarmStartsGiveWhatColdSolvesGiveSolveBySolve)
{
    for (const TDemoProduct& demo : DemoProducts)
        for (const bool beyondReach : {false, true}) {
            SCOPED_TRACE(std::string(demo.ExternalID) + (beyondReach ? " beyond reach" : ""));
            const auto run = [&](bool warm) {
                auto rcp = Compose(Ctx->ProductID(QString::fromLatin1(demo.ExternalID)));
                if (beyondReach) {
                    TRcpQlt* protein = rcp->GetQltByID(RcpIDs::Protein);
                    protein->SetQltMax(34);
                    protein->SetQltMin(32);
                }
                TSimplexPBlockOptions options;
                options.WarmStart = warm;
                TRecordingOptimizer opt(*rcp, options);
                PerformOptimize(opt);
                TRun r;
                r.Solves = std::move(opt.Solves);
                SortTouches(r.Solves, rcp->RawList().Count());
                for (const auto& line : rcp->RawList())
                    r.Shares.push_back(line->RawPct());
                r.Prices = PriceAnalysis(*rcp);
                r.Result = rcp->OptResult();
                r.Status = rcp->Calc().StatusMsg();
                return r;
            };
            const TRun warm = run(true), cold = run(false);
            ASSERT_GT(warm.Solves.size(), 10u);
            ASSERT_EQ(warm.Solves.size(), cold.Solves.size());
            for (size_t i = 0; i < warm.Solves.size(); ++i) {
                const TSolve& w = warm.Solves[i];
                const TSolve& c = cold.Solves[i];
                SCOPED_TRACE(std::to_string(i) + " " + w.Stage);
                ASSERT_EQ(w.Stage, c.Stage);
                ExpectSameProblem(w.Problem, c.Problem);
                ASSERT_EQ(w.Status, c.Status);
                // The values of a failed solve mean nothing.
                if (w.Status != TSimplexStatus::Solved)
                    continue;
                ASSERT_EQ(w.Values.size(), c.Values.size());
                for (size_t k = 0; k < w.Values.size(); ++k)
                    EXPECT_NEAR(w.Values[k], c.Values[k], 1e-9 * std::max(1.0, std::fabs(c.Values[k]))) << k;
            }
            EXPECT_EQ(warm.Shares, cold.Shares);
            // The shadow prices come from the ranging of solves that start
            // from other bases: they agree to the solver's precision.
            ASSERT_EQ(warm.Prices.size(), cold.Prices.size());
            for (size_t k = 0; k < warm.Prices.size(); ++k)
                EXPECT_NEAR(warm.Prices[k], cold.Prices[k], 1e-9 * std::max(1.0, std::fabs(cold.Prices[k]))) << k;
            EXPECT_EQ(warm.Result, cold.Result);
            EXPECT_EQ(warm.Status, cold.Status);
        }
}

} // namespace

#include <QTemporaryDir>

namespace {

// Each demo compound feed optimised as the program does, and again with the
// dumps on (where every step of the road is solved and dumped), as composed
// and with its largest line held in by a minimum: the price analysis comes
// to the same prices, without the solve of the result block's copy that only
// the dump reads and without pricing out the line held in.
TEST_F(DemoOptimisation, ThePriceAnalysisSolvesNothingWhoseAnswerIsKnown)
{
    QTemporaryDir dumps;
    ASSERT_TRUE(dumps.isValid());
    for (const TDemoProduct& demo : DemoProducts)
        for (const bool held : {false, true}) {
            SCOPED_TRACE(std::string(demo.ExternalID) + (held ? " with a line held in" : ""));
            // The line to hold: the largest of the recipe as composed.
            int largest = -1;
            if (held) {
                auto rcp = Compose(Ctx->ProductID(QString::fromLatin1(demo.ExternalID)));
                TSOptimizer opt(*rcp, {});
                ASSERT_TRUE(PerformOptimize(opt));
                for (int i = 0; i < rcp->RawList().Count(); ++i)
                    if (largest < 0 || rcp->RawList().Items(i)->RawPct() > rcp->RawList().Items(largest)->RawPct())
                        largest = i;
            }
            const auto run = [&](bool everyStep, std::vector<double>& prices) {
                auto rcp = Compose(Ctx->ProductID(QString::fromLatin1(demo.ExternalID)));
                if (held)
                    rcp->RawList().Items(largest)->SetRawMin(1);
                TSimplexPBlockOptions options;
                options.DebugFlag = everyStep;
                options.DumpRoot = dumps.path().toStdString();
                TRecordingOptimizer opt(*rcp, options);
                EXPECT_TRUE(PerformOptimize(opt));
                EXPECT_EQ(rcp->OptResult(), OptResults::Optimal);
                prices = PriceAnalysis(*rcp);
                return std::move(opt.Solves);
            };
            std::vector<double> everyPrice, prices;
            const std::vector<TSolve> every = run(true, everyPrice), solves = run(false, prices);
            // The shadow prices are read from solves that may start from
            // other bases: they agree to the solver's precision.
            ASSERT_EQ(prices.size(), everyPrice.size());
            for (size_t k = 0; k < prices.size(); ++k)
                EXPECT_NEAR(prices[k], everyPrice[k], 1e-9 * std::max(1.0, std::fabs(everyPrice[k]))) << k;
            for (const TSolve& s : solves)
                EXPECT_NE(s.Stage, "CalcShadowPrices");
            EXPECT_EQ(every.size() - solves.size(), held ? 2u : 1u);
        }
}

} // namespace
