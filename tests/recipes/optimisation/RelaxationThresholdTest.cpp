// The relaxation of a recipe beyond reach found from its least feasible
// relaxation (one linear problem, then the last step solved) against the
// relaxation that solves every step of its bisection: on the demo compound
// feeds and variants of them beyond reach, the same steps in the same order
// with the same verdicts, the same relaxed limits and the same optimum to
// the bit.
#include "tests/recipes/optimisation/DemoRcpContext.h"

#include "recipes/optimisation/RcpIngredients.h"
#include "recipes/optimisation/SOptimizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Runs each demo compound feed, under each variant of its limits, through the optimiser twice,
// once solving every step of the relaxation and once with the threshold, and compares what the two
// runs leave behind. The suite shares one opened database context, and each run composes its own
// recipe from it, so nothing one run writes to a recipe reaches the other. The relaxed cases are
// also counted, so that the test cannot pass without enough of them or with the threshold saving
// too little work.
constexpr const auto& DemoProducts = DemoSet::CompoundFeeds;

class RelaxationThreshold : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Opened once for the whole suite. When opening fails, the message is kept and the context
        // dropped to null, which SetUp turns into a failure of each test carrying that message.
        Ctx = new TDemoDbContext;
        const ::testing::AssertionResult opened = Ctx->Open(QStringLiteral("relaxation-threshold.fdb"));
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

    static TDemoDbContext* Ctx;
    static std::string Skip;
};

TDemoDbContext* RelaxationThreshold::Ctx = nullptr;
std::string RelaxationThreshold::Skip;

struct TVariant {
    const char* Name;
    std::function<void(TMixedFeedRcpData&)> Apply;
};

void SetProtein(TMixedFeedRcpData& rcp, double min, double max)
{
    TRcpQlt* protein = rcp.GetQltByID(RcpIDs::Protein);
    protein->SetQltMax(max);
    protein->SetQltMin(min);
}

const std::vector<TVariant>& Variants()
{
    // Each variant edits a freshly composed feed in place; the first leaves it alone as the
    // baseline.
    static const std::vector<TVariant> variants = {
        {"as stored", [](TMixedFeedRcpData&) {}},
        {"protein 32-34", [](TMixedFeedRcpData& rcp) { SetProtein(rcp, 32, 34); }},
        {"protein at most 5", [](TMixedFeedRcpData& rcp) { SetProtein(rcp, 0, 5); }},
        {"protein 70-90", [](TMixedFeedRcpData& rcp) { SetProtein(rcp, 70, 90); }},
        {"protein 26.3-26.4 at one digit",
         [](TMixedFeedRcpData& rcp) {
             // The band is one rounding step wide at one digit, so relaxed limits move in steps as
             // large as the band itself.
             SetProtein(rcp, 26.3, 26.4);
             rcp.GetQltByID(RcpIDs::Protein)->SetRoundDigits(1);
         }},
        {"every minimum half as high again",
         [](TMixedFeedRcpData& rcp) {
             // A minimum of 20 becomes 30. Maxima stay as they are, so a raised minimum may pass
             // its own maximum; minima of 0 are left alone.
             for (const auto& qlt : rcp.QltList())
                 if (qlt->QltMin() > 0)
                     qlt->SetQltMin(qlt->QltMin() * 1.5);
         }},
        {"every maximum halved",
         [](TMixedFeedRcpData& rcp) {
             // The halved maximum stops at the minimum: 6 to 10 becomes 6 to 6, not 6 to 5, while
             // 4 to 10 becomes 4 to 5. A maximum of 0 or one not above its minimum is left alone.
             for (const auto& qlt : rcp.QltList())
                 if (qlt->QltMax() > 0 && qlt->QltMax() > qlt->QltMin())
                     qlt->SetQltMax(std::max(qlt->QltMin(), qlt->QltMax() / 2));
         }},
    };
    return variants;
}

// Plain copies of the results, since the recipe and the optimiser are gone once a run returns.
struct TRun {
    int Result = 0;
    std::vector<TSOptimizer::TRelaxStep> Steps;
    std::vector<double> Values;
    double Objective = 0;
    std::vector<double> TempMin, TempMax, Shares;
    int Solves = 0;
};

TEST_F(RelaxationThreshold, TakesTheStepsVerdictsLimitsAndOptimumOfTheStageByStageRoad)
{
    int relaxed = 0, steps = 0, stepsSolved = 0;
    for (const DemoSet::TDemoProduct& demo : DemoProducts)
        for (const TVariant& variant : Variants()) {
            SCOPED_TRACE(std::string(demo.ExternalID) + " " + variant.Name);
            const auto run = [&](bool stageByStage) {
                // A new recipe for each run: applying a variant twice to one recipe would raise a
                // minimum by 2.25 instead of 1.5, and a solve leaves its relaxed limits and shares
                // in the recipe.
                auto rcp = ComposeDemoFeed(*Ctx, Ctx->DbTran.get(), Ctx->ProductID(QString::fromLatin1(demo.ExternalID)));
                variant.Apply(*rcp);
                TSOptimizer opt(*rcp, {});
                opt.SetRelaxStageByStage(stageByStage);
                // The temporary limits are taken after the variant has been applied, so that they
                // start from the changed limits.
                opt.AssignTempLimits();
                opt.BeginOptimization();
                TRun r;
                r.Result = opt.FindSolution(opt.ResultPBlock());
                r.Steps = opt.RelaxSteps();
                r.Values = opt.ResultPBlock().ResultValues();
                r.Objective = opt.ResultPBlock().LPS().ObjectiveValue();
                for (const auto& qlt : rcp->QltList()) {
                    r.TempMin.push_back(qlt->TempQltMin());
                    r.TempMax.push_back(qlt->TempQltMax());
                }
                for (const auto& line : rcp->RawList())
                    r.Shares.push_back(line->RawPct());
                r.Solves = opt.OptIterCount();
                return r;
            };
            const TRun staged = run(true), threshold = run(false);
            ASSERT_EQ(staged.Result, threshold.Result);
            // Asserted rather than expected, because the loop below indexes both lists by the same
            // position.
            ASSERT_EQ(staged.Steps.size(), threshold.Steps.size());
            for (size_t i = 0; i < staged.Steps.size(); ++i) {
                EXPECT_EQ(staged.Steps[i].Stage, threshold.Steps[i].Stage) << i;
                EXPECT_EQ(staged.Steps[i].Feasible, threshold.Steps[i].Feasible) << staged.Steps[i].Stage;
                EXPECT_TRUE(staged.Steps[i].Solved);
            }
            // The values of a failed solve mean nothing.
            if (staged.Result != OptResults::NoSolution) {
                // Vectors of doubles compared with no tolerance: a difference in the last bit
                // fails.
                EXPECT_EQ(staged.Values, threshold.Values);
                EXPECT_EQ(staged.Objective, threshold.Objective);
            }
            EXPECT_EQ(staged.TempMin, threshold.TempMin);
            EXPECT_EQ(staged.TempMax, threshold.TempMax);
            EXPECT_EQ(staged.Shares, threshold.Shares);
            // Feeds that needed no relaxation, or found no solution even so, are compared above
            // but stay out of the counts.
            if (staged.Result != OptResults::Relaxed)
                continue;
            ++relaxed;
            // The threshold road solves the last step, and a step whose
            // rounded limits lie too near the threshold to tell.
            int solved = 0;
            for (const TSOptimizer::TRelaxStep& step : threshold.Steps)
                solved += step.Solved;
            EXPECT_TRUE(threshold.Steps.back().Solved);
            // With only the last step solved the count is 2; each further step solved adds one.
            EXPECT_EQ(threshold.Solves, 1 + solved);
            EXPECT_GT(staged.Solves, 10);
            stepsSolved += solved;
            steps += static_cast<int>(staged.Steps.size());
        }
    EXPECT_GT(relaxed, 30) << "variants beyond reach relaxed";
    // Most steps are told by the threshold.
    EXPECT_LT(stepsSolved, 3 * relaxed);
    // With 31 relaxations, the least allowed, these two limits ask for at most 92 solved steps and
    // at least 311 steps in all.
    EXPECT_GT(steps, 10 * relaxed);
    std::printf("%d relaxations: %d steps, %d solved\n", relaxed, steps, stepsSolved);
}

} // namespace
