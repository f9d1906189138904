// The joint optimisation on a small programme whose optimum is worked out
// by hand, and the price sequence and default range of the raw price sweep.
//
// Two recipes over three raws, protein at least 20 % in A (100 t) and 25 %
// in B (300 t): X (100 a tonne, 10 % protein), Y (300, 40 %), Z (150, 20 %).
// Alone A is all Z (150 a tonne) and B three quarters Z and a quarter Y
// (187.5): the programme costs 15 000 + 56 250 = 71 250. X enters either
// recipe as two parts X to one part Y in place of Z when it costs below 75.
// Forced in by a programme-wide minimum, each tonne of X costs 25 more
// (one tonne X and half a tonne Y, 250, for one and a half tonnes Z, 225)
// in either recipe: at least 50 t (50.15 t with the margin) costs 1 253.75.
#include "tests/programmes/FeedPrgDbFixture.h"

#include "platform/base/Exceptions.h"
#include "programmes/Multioptimizer.h"
#include "programmes/RawParametricAnalysisFeedPrg.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/editing/MultiBlendGrids.h"
#include "recipes/editing/MultiBlendHistory.h"
#include "recipes/model/undo/UndoRedoMgr.h"
#include "recipes/optimisation/SOptimizer.h"
#include "solver/SolverError.h"

namespace {

constexpr int X = -11, Y = -12, Z = -13, Protein = 7;

class MultioptimizerSmall : public TFeedPrgDbFixture {
protected:
    void SetUp() override
    {
        TFeedPrgDbFixture::SetUp();
        Ctx.AddRaw(X, {{18, 88}, {Protein, 10}});
        Ctx.AddRaw(Y, {{18, 88}, {Protein, 40}});
        Ctx.AddRaw(Z, {{18, 88}, {Protein, 20}});
        Ctx.Tran.StartTransaction();
        A = StoreRecipe(21, QStringLiteral("A"), {{X, 34}, {Y, 33}, {Z, 33}}, 100);
        B = StoreRecipe(21, QStringLiteral("B"), {{X, 34}, {Y, 33}, {Z, 33}}, 300);
        Ctx.Tran.Commit();
        Tran = std::make_unique<TFbTransaction>(Db.get());
        Store = std::make_unique<TRcpDbStore>(Ctx, *Tran);
        DM = std::make_unique<TMultiBlendDM>(Host, Store.get());
        DM->CreateNewFeedProgram(TMultiBlendDM::fptCompoundFeed, 0, 0);
        DM->SetLockRawList(true);
        DM->AddStoredRcp(A);
        DM->AddStoredRcp(B);
        const double proteinMin[] = {20, 25};
        for (int r = 0; r < 2; ++r) {
            TMixedFeedRcpData& rcp = *DM->GetRcp(r);
            for (const auto& [id, price] : {std::pair{X, 100.0}, {Y, 300.0}, {Z, 150.0}}) {
                TRcpRaw* line = rcp.GetRawByID(id);
                line->SetRoundDigits(2);
                line->SetRawPrice(price);
                line->SetRawMin(0);
                line->SetRawMax(100);
            }
            TRcpQlt* protein = rcp.AddQltConstraint(Protein);
            protein->SetQltMin(proteinMin[r]);
            protein->SetBalanced(true);
            rcp.RebuildQltLists();
            // Sold at its raw cost.
            rcp.Prices().OVPCalculator().AddItem(oatValue, 2, QStringLiteral("Сырьё"));
            rcp.Prices().OVPCalculator().AddItem(oatSubTotal, 2);
            rcp.Prices().RefreshOutCost();
        }
    }
    void TearDown() override
    {
        DM.reset();
        Store.reset();
        if (Tran->Active())
            Tran->Rollback();
        TFeedPrgDbFixture::TearDown();
    }
    TRcpRaw& Line(int r, int rawID) const { return *DM->GetRcp(r)->GetRawByID(rawID); }

    int A = 0, B = 0;
    std::unique_ptr<TFbTransaction> Tran;
    std::unique_ptr<TRcpDbStore> Store;
    std::unique_ptr<TMultiBlendDM> DM;
};

TEST_F(MultioptimizerSmall, ShadowPricesOfTheRawsComeFromTheWholeProgramme)
{
    // A limit that does not bind puts the programme on the joint road.
    DM->SetFeedPrgRawMax(Z, 1000);
    TMultioptimizer opt(*DM);
    ASSERT_TRUE(opt.PerformOptimize()) << opt.StatusMsgList().join('|').toStdString();
    EXPECT_NEAR(opt.JointObjectiveValue(), 71250, 1e-6);
    EXPECT_NEAR(Line(0, Z).RawPct(), 100, 1e-9);
    EXPECT_NEAR(Line(1, Z).RawPct(), 75, 1e-9);
    EXPECT_NEAR(Line(1, Y).RawPct(), 25, 1e-9);
    // Per tonne of the raw, though the objective weighs each recipe by its tonnes.
    EXPECT_NEAR(Line(0, X).ShadowPrice(), 75, 1e-6);
    EXPECT_NEAR(Line(1, X).ShadowPrice(), 75, 1e-6);
    const TFeedPrgRawConstraint* limit = DM->GetFeedPrgRawConstraint(Z);
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->LimitType, 0);
    EXPECT_EQ(limit->ShadowPrice, 0);
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(DM->GetRcp(r)->Calc().CalcState(), rcsRcpOptimal);
}

TEST_F(MultioptimizerSmall, APriceEffectOfAProgrammeMinimumIsWhatItCostsTheProgramme)
{
    DM->SetFeedPrgRawMin(X, 50);
    TMultioptimizer opt(*DM);
    ASSERT_TRUE(opt.PerformOptimize()) << opt.StatusMsgList().join('|').toStdString();
    EXPECT_NEAR(opt.JointObjectiveValue(), 71250 + 25 * 50 * 1.003, 1e-6);
    EXPECT_NEAR(DM->Costs().GetRawTotalQnt(X, 0), 50.15, 0.02);
    const TFeedPrgRawConstraint* limit = DM->GetFeedPrgRawConstraint(X);
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->LimitType, 1);
    // Dropping the minimum saves 1 253.75; one tonne less saves 25.075, one
    // more costs as much (the rounded shares move the totals by a few roubles).
    EXPECT_NEAR(limit->ShadowPrice, -1253.75, 4);
    EXPECT_NEAR(limit->PriceDeltaMin, -25, 4);
    EXPECT_NEAR(limit->PriceDeltaMax, 25, 4);
}

TEST_F(MultioptimizerSmall, ForceDiscretModeOptimisesEachRecipeAloneAndLeavesManualOnesAsTheyAre)
{
    DM->SetFeedPrgRawMin(X, 50);
    TMixedFeedRcpData& manual = *DM->GetRcp(1);
    manual.Calc().SetCalcMode(rcmManually);
    const double kept = Line(1, X).RawPct();
    TMultioptimizer opt(*DM);
    EXPECT_TRUE(opt.PerformOptimize(0, true));
    EXPECT_NEAR(Line(0, Z).RawPct(), 100, 1e-9);
    EXPECT_EQ(Line(1, X).RawPct(), kept);
    EXPECT_EQ(DM->GetFeedPrgRawConstraint(X)->LimitType, 0);
    EXPECT_EQ(opt.JointObjectiveValue(), 0);
}

TEST_F(MultioptimizerSmall, TheActiveRecipeCommandOptimisesTheWholeProgrammeWhenLimitsTieIt)
{
    TMultioptimizer opt(*DM);
    DM->SetActiveRcp(DM->GetRcp(1));
    // No programme-wide limit: the active recipe alone, its own status shown.
    EXPECT_TRUE(opt.PerformOptimizeSingleRcp());
    EXPECT_TRUE(opt.OnlyActiveRcpOptimizationMode());
    EXPECT_EQ(opt.StatusMsg(), DM->GetRcp(1)->Calc().StatusMsg());
    EXPECT_NE(DM->GetRcp(0)->Calc().CalcState(), rcsRcpOptimal);
    // A minimum ties the recipes: both are optimised, the programme's lines shown.
    DM->SetFeedPrgRawMin(X, 50);
    EXPECT_TRUE(opt.PerformOptimizeSingleRcp());
    EXPECT_FALSE(opt.OnlyActiveRcpOptimizationMode());
    EXPECT_EQ(opt.StatusMsg(), opt.StatusMsgList());
    EXPECT_EQ(DM->GetRcp(0)->Calc().CalcState(), rcsRcpOptimal);
    EXPECT_GT(DM->Costs().GetRawTotalQnt(X, 0), 50);
}

// The active recipe's optimisation in a programme without programme-wide
// limits changes that recipe alone: the step keeps only its copies, and no
// grid is built anew (the editor shows the changed cells).
TEST_F(MultioptimizerSmall, TheActiveRecipeAloneIsKeptInTheStepAndNoGridIsBuiltAnew)
{
    DM->Grids().BuildData(true);
    const int builds = DM->Grids().BuildCount();
    DM->SetActiveRcp(DM->GetRcp(1));
    TMultioptimizer opt(*DM);
    const std::vector<TMixedFeedRcpData*> touched = opt.RecipesChangedBy(true);
    ASSERT_EQ(touched, std::vector<TMixedFeedRcpData*>{DM->GetRcp(1)});
    EXPECT_EQ(opt.RecipesChangedBy(false).size(), 2u);
    const double other = Line(0, X).RawPct();
    DM->History().ChangeRcpsAsOneStep(QStringLiteral("active"), touched, [&] { EXPECT_TRUE(opt.PerformOptimizeSingleRcp()); });
    EXPECT_EQ(DM->Grids().BuildCount(), builds) << "nothing built anew";
    const TUndoRedoMgr& history = DM->History().UndoRedoMgr();
    TMultiobjectUndoRedoItem* step = nullptr;
    for (int i = 0; i < history.Count(); ++i)
        if (history.Items(i)->Description() == QStringLiteral("active"))
            step = dynamic_cast<TMultiobjectUndoRedoItem*>(history.Items(i));
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->Count(), 1) << "the active recipe's copies only";
    EXPECT_EQ(Line(0, X).RawPct(), other);
    EXPECT_NEAR(Line(1, Y).RawPct(), 25, 0.01);
    // The shown cells follow: the grid's share of Y in B is the optimum's.
    DM->Grids().ShowRecipeChanges(DM->GetRcp(1));
    EXPECT_EQ(DM->Grids().BuildCount(), builds);
    // A programme-wide limit ties the recipes: both go into the step.
    DM->SetFeedPrgRawMin(X, 50);
    EXPECT_EQ(opt.RecipesChangedBy(true).size(), 2u);
}

// A joint solve that the user breaks ends the joint optimisation as one
// step of the history would have begun it: no answer, every recipe as it
// was before, no step left in the history.
TEST_F(MultioptimizerSmall, AJointSolveBrokenPutsEveryRecipeBackAndLeavesNoStep)
{
    TMultioptimizer opt(*DM);
    ASSERT_TRUE(opt.PerformOptimize());
    const auto shares = [this] {
        std::vector<double> all;
        for (const auto& rcp : DM->Recipes())
            for (const auto& line : rcp->RawList())
                all.push_back(line->RawPct());
        return all;
    };
    const std::vector<double> before = shares();
    ASSERT_DOUBLE_EQ(Line(0, Z).RawPct(), 100);
    const int state = DM->GetRcp(0)->Calc().CalcState();
    const double cost = DM->GetRcp(1)->OutCost();
    DM->SetFeedPrgRawMin(X, 50);
    const int steps = DM->History().UndoRedoMgr().UndoItemCount();
    int asked = 0;
    // The optimiser takes the module's options as it is made.
    DM->SetSolveBreak([&] { return ++asked == 1; });
    TMultioptimizer broken(*DM);
    try {
        DM->History().ChangeRcpsAsOneStep(QStringLiteral("joint"), [&] { broken.PerformOptimize(); });
        ADD_FAILURE() << "not broken";
    } catch (const ESolveCutOff& e) {
        EXPECT_EQ(e.Reason(), ESolveCutOff::TReason::Break);
    }
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(shares(), before);
    EXPECT_EQ(DM->GetRcp(0)->Calc().CalcState(), state);
    EXPECT_EQ(DM->GetRcp(1)->OutCost(), cost);
    EXPECT_EQ(DM->History().UndoRedoMgr().UndoItemCount(), steps);

    // Without the break the same optimisation reaches the minimum.
    DM->SetSolveBreak({});
    DM->History().ChangeRcpsAsOneStep(QStringLiteral("joint"), [&] { opt.PerformOptimize(); });
    EXPECT_GT(DM->Costs().GetRawTotalQnt(X, 0), 50);
    EXPECT_EQ(DM->History().UndoRedoMgr().UndoItemCount(), steps + 1);
}

TEST_F(MultioptimizerSmall, TheJointProblemHasEachRecipesRowsAndOneWeightedRowPerProgrammeLimit)
{
    DM->SetFeedPrgRawMax(Y, 10);
    DM->SetFeedPrgRawMin(X, 5);
    TMultioptimizer opt(*DM);
    opt.BeginOptimization();
    opt.AssignTempLimits();
    opt.BuildPBlock(opt.ResultPBlock());
    const TSimplexPBlock& block = opt.ResultPBlock();
    ASSERT_EQ(block.Columns(), 6);
    EXPECT_EQ(opt.GetRcpFirstColumn(1), 3);
    EXPECT_EQ(opt.GetRcpLastColumn(1), 5);
    QStringList names;
    for (int i = 0; i < block.Rows(); ++i)
        names << QString::fromStdString(block.Row(i).ConstrName());
    EXPECT_TRUE(names.contains(QStringLiteral("Rcp 1: Ration volume constraint"))) << names.join('|').toStdString();
    const TSimplexConstraintRow* maxY = nullptr;
    const TSimplexConstraintRow* minX = nullptr;
    for (int i = 0; i < block.Rows(); ++i) {
        if (block.Row(i).ConstrName().rfind("Global volume constraint on ", 0) != 0)
            continue;
        (block.Row(i).GetMin(1) != 0 ? maxY : minX) = &block.Row(i);
    }
    ASSERT_TRUE(maxY && minX);
    // Each recipe's column of the raw holds the recipe's tonnes.
    EXPECT_EQ(maxY->GetMin(1), 100);
    EXPECT_EQ(maxY->GetMin(4), 300);
    EXPECT_EQ(maxY->GetMin(0), 0);
    EXPECT_NEAR(maxY->MaxLimit(), 9.97, 1e-12);
    EXPECT_NEAR(minX->MinLimit(), 5.015, 1e-12);
    // No maximum: the programme's quantity with its margin.
    EXPECT_NEAR(minX->MaxLimit(), 400 * 0.997, 1e-9);
    // The objective is the programme's cost: prices times tonnes.
    EXPECT_EQ(block.Objective()[2], 150 * 100);
    EXPECT_EQ(block.Objective()[5], 150 * 300);
}

TEST_F(MultioptimizerSmall, TheSweepPutsEveryRecipeBackAndRefusesASweepThatWouldNotEnd)
{
    DM->SetFeedPrgRawMax(Y, 80);
    TMultioptimizer opt(*DM);
    ASSERT_TRUE(opt.PerformOptimize());
    TRawParametricAnalysysFeedPrg sweep(*DM, opt);
    double min = 0, max = 0, step = 0;
    ASSERT_TRUE(sweep.GetRawParametricAnalysysDefaultParams(Y, min, max, step));
    EXPECT_EQ(step, 10);
    EXPECT_EQ(min, 250);
    EXPECT_EQ(max, 350);
    EXPECT_FALSE(sweep.GetRawParametricAnalysysDefaultParams(-999, min, max, step));
    for (const double bad : {-1.0, 1e-9}) {
        double s = bad;
        EXPECT_THROW(sweep.MakeRawParametricAnalysys(Y, 250, 350, s), EInputRefused) << bad;
    }
    EXPECT_TRUE(sweep.Table().Empty());
    double s = 10;
    EXPECT_EQ(sweep.MakeRawParametricAnalysys(Y, 350, 250, s), 1);
    EXPECT_TRUE(sweep.Table().Empty());
    double zero = 0;
    EXPECT_EQ(sweep.MakeRawParametricAnalysys(Y, 250, 350, zero), 0);
    EXPECT_EQ(zero, 2.5);
    EXPECT_EQ(sweep.Table().Prices.size(), 41u);
}

// A ration programme's limits are tonnes over the programme and its
// recipes amounts per head and day: it stays on the recipe-by-recipe road.
using MultioptimizerRation = TFeedPrgDbFixture;

TEST_F(MultioptimizerRation, ARationProgrammeWithProgrammeLimitsIsOptimisedRecipeByRecipe)
{
    TFbTransaction tran(Db.get());
    TRcpDbStore store(Ctx, tran);
    TMultiBlendDM dm(Host, &store);
    dm.CreateNewFeedProgram(TMultiBlendDM::fptRacion, 0, 0);
    dm.AddStoredRcp(Ration);
    dm.SetFeedPrgRawMax(-1, 5);
    ASSERT_TRUE(dm.HasGlobalRawConstraint());
    TMultioptimizer opt(dm);
    opt.PerformOptimize();
    EXPECT_EQ(opt.JointObjectiveValue(), 0);
    EXPECT_EQ(opt.OptimizationCount(), 0) << "no joint problem was built";
    EXPECT_FALSE(opt.GlobalRawConstraintRejectedByOptimizer());
    EXPECT_TRUE(opt.StatusMsgList().isEmpty());
    tran.Rollback();
}

struct TSequenceCase {
    double Min, Max, Step, Current;
    std::vector<double> Prices;
};

TEST(RawParametricAnalysysFeedPrg, PricesAreRepeatedAdditionsWithTheCurrentPriceInsertedOnce)
{
    const TSequenceCase cases[] = {
        {984, 1484, 50, 1234, {984, 1034, 1084, 1134, 1184, 1234, 1284, 1334, 1384, 1434, 1484}},
        {8, 12, 0.4, 10, {}},                    // checked below: 10 stands beside 10.000000000000002
        {10, 14, 1, 5, {10, 11, 12, 13, 14}},    // below the range: not in it
        {10, 14, 1, 20, {10, 11, 12, 13, 14}},   // above it: not either
        {10, 14, 1, 11.5, {10, 11, 11.5, 12, 13, 14}},
    };
    for (const TSequenceCase& c : cases) {
        const std::vector<double> prices = TRawParametricAnalysysFeedPrg::PriceSequence(c.Min, c.Max, c.Step, c.Current);
        if (!c.Prices.empty()) {
            EXPECT_EQ(prices, c.Prices) << c.Min << ".." << c.Max;
            continue;
        }
        ASSERT_EQ(prices.size(), 11u);
        EXPECT_EQ(prices[5], 10);
        EXPECT_NE(prices[6], 10);
        EXPECT_NEAR(prices[6], 10, 1e-12);
        EXPECT_LT(prices.back(), 12);
    }
    EXPECT_THROW(TRawParametricAnalysysFeedPrg::PriceSequence(0, 10, 0, 5), EInputRefused);
    EXPECT_THROW(TRawParametricAnalysysFeedPrg::PriceSequence(0, 10, -1, 5), EInputRefused);
    EXPECT_THROW(TRawParametricAnalysysFeedPrg::PriceSequence(0, 10, 0.001, 5), EInputRefused);
    EXPECT_THROW(TRawParametricAnalysysFeedPrg::PriceSequence(1e20, 1e20 + 1e6, 1, 5), EInputRefused);
}

TEST(RawParametricAnalysysFeedPrg, TheDefaultStepIsHalfALeadingDigitOfTwoFifthsOfThePrice)
{
    const std::pair<double, double> cases[] = {{1234, 50}, {100, 4}, {10, 0.4}, {25, 1}, {2585, 150}, {1.25, 0}, {0, 0}};
    for (const auto& [price, step] : cases)
        EXPECT_DOUBLE_EQ(TRawParametricAnalysysFeedPrg::DefaultPriceStep(price), step) << price;
}

} // namespace
