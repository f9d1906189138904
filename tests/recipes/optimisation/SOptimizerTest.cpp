// The optimiser on small recipes in memory whose optimum is worked out by
// hand: the rows it builds, the staged solve of a recipe that cannot meet its
// limits, the difference and shadow prices, and the refusals of the one-call
// optimisation.
#include "tests/support/MemoryRcpContext.h"

#include "recipes/model/RcpQltRelation.h"
#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/SOptimizer.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int A = -1, B = -2, C = -3, Protein = 7, Fat = 9;

// Three raws and protein at least `proteinMin`: A (100 a tonne, 10 %
// protein), B (300, 40 %), C (250, 30 %). The optimum mixes A and B
// (two thirds and one third for 20 %), C stays out.
struct TSmallRecipe {
    TMemoryRcpContext Ctx;
    std::unique_ptr<TMixedFeedRcpData> Rcp;

    explicit TSmallRecipe(double proteinMin = 20)
    {
        Ctx.Raw.AddQlt(Protein, 4, 2, 2, QStringLiteral("CP"));
        Ctx.Raw.AddQlt(Fat, 4, 2, 2, QStringLiteral("Fat"));
        const struct {
            int ID;
            double Price, Protein, Fat;
        } raws[] = {{A, 100, 10, 2}, {B, 300, 40, 1}, {C, 250, 30, 10}};
        for (const auto& r : raws)
            Ctx.AddRaw(r.ID, {{18, 88}, {Protein, r.Protein}, {Fat, r.Fat}})->SetRawName(QStringLiteral("Raw%1").arg(-r.ID));
        Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(RcpIDs::DocRcp);
        for (const auto& r : raws) {
            TRcpRaw* line = Rcp->AddIngredient(r.ID, 0, 0);
            line->SetRoundDigits(2);
            line->SetRawPrice(r.Price);
            line->SetRawMin(0);
            line->SetRawMax(100);
        }
        TRcpQlt* protein = Rcp->AddQltConstraint(Protein);
        protein->SetQltMin(proteinMin);
        protein->SetBalanced(true);
        Rcp->RebuildQltLists();
    }
    TRcpRaw& Line(int id) { return *Rcp->GetRawByID(id); }
    // A selling-price sheet whose price is the raw cost.
    void SellAtRawCost()
    {
        Rcp->Prices().OVPCalculator().AddItem(oatValue, 2, QStringLiteral("Сырьё"));
        Rcp->Prices().OVPCalculator().AddItem(oatSubTotal, 2);
    }
    QString Status() const { return Rcp->Calc().StatusMsg().join(QLatin1Char('|')); }
};

TEST(SOptimizer, BuildsNutrientRatioRawPriceAndMassRowsInOrder)
{
    TSmallRecipe small;
    TMixedFeedRcpData& rcp = *small.Rcp;
    TRcpQlt* fat = rcp.AddQltConstraint(Fat);
    fat->SetQltMax(6);
    fat->SetBalanced(true);
    TRcpQltRelation* ratio = rcp.AddQltRelConstraint(Protein, Fat);
    ratio->SetQltMin(5);
    ratio->SetQltMax(0);
    ratio->SetBalanced(true);
    rcp.RebuildQltLists();
    small.Line(C).SetIsDisabledIngredient(true);
    small.Line(A).SetIsOuterDoze(true);
    small.Line(A).SetRawMin(500);
    small.Line(A).SetRawMax(1000);
    rcp.SetMaxPrice(400);
    rcp.SetMaxPriceConstr(400);

    TSOptimizer opt(rcp, {});
    opt.AssignTempLimits();
    TSimplexPBlock& block = opt.ResultPBlock();
    opt.BuildPBlock(block);
    ASSERT_EQ(block.Columns(), 3);
    // Protein, fat, the ratio, three raws, the price, the mass.
    ASSERT_EQ(block.Rows(), 8);
    const TSimplexConstraintRow& protein = block.Row(0);
    EXPECT_EQ(protein.MinLimit(), 20);
    EXPECT_EQ(protein.GetMin(1), 40);
    EXPECT_EQ(protein.GetMin(2), 0) << "a disabled line takes part in no nutrient row";
    EXPECT_EQ(block.Row(1).MaxLimit(), 6);
    const TSimplexConstraintRow& rel = block.Row(2);
    EXPECT_EQ(rel.RelatedObject(), ratio);
    EXPECT_EQ(rel.MinLimit(), 0);
    EXPECT_DOUBLE_EQ(rel.GetMin(0), 10 - 5 * 2.0);
    EXPECT_DOUBLE_EQ(rel.GetMin(1), 40 - 5 * 1.0);
    EXPECT_TRUE(rel.IsMinLimitMandatory());
    EXPECT_FALSE(rel.IsMaxLimitMandatory()) << "no upper ratio";
    // An outer dose in g/t, as a fraction of the batch.
    EXPECT_DOUBLE_EQ(block.Row(3).MinLimit(), 0.0005);
    EXPECT_DOUBLE_EQ(block.Row(3).MaxLimit(), 0.001);
    EXPECT_DOUBLE_EQ(block.Row(4).MaxLimit(), 1.0);
    EXPECT_EQ(block.Row(5).MaxLimit(), 0) << "a disabled line is held at 0";
    EXPECT_EQ(block.Row(6).ConstrName(), "Price constraint");
    EXPECT_EQ(block.Row(6).GetMax(1), 300);
    EXPECT_EQ(block.Row(7).ConstrName(), "Ration volume constraint");
    EXPECT_EQ(block.Row(7).GetMin(0), 0) << "an outer dose is not part of the mass";
    EXPECT_EQ(block.Row(7).GetMin(1), 1);
    EXPECT_EQ(block.Objective()[2], 250);

    // The elastic build: a pair per nutrient row, priced a thousand times the dearest raw.
    opt.BuildPBlockEx(block, true, 0);
    ASSERT_EQ(block.Columns(), 7);
    EXPECT_EQ(block.Row(0).GetMin(3), 20);
    EXPECT_EQ(block.Row(1).GetMax(6), -6);
    EXPECT_EQ(block.ObjectiveNames()[3], "Elastic Показатель 7");
    EXPECT_EQ(block.Objective()[4], 300000);
}

// The rows and columns carry the lines' names as they are at each build,
// also when a line is renamed between two builds of one optimisation.
TEST(SOptimizer, ARowCarriesTheNameTheLineHasAtTheBuild)
{
    TSmallRecipe small;
    TSOptimizer opt(*small.Rcp, {});
    opt.AssignTempLimits();
    opt.BeginOptimization();
    TSimplexPBlock& block = opt.ResultPBlock();
    opt.BuildPBlock(block);
    // Protein, then the raws' rows in the order of the lines.
    EXPECT_EQ(block.Row(2).ConstrName(), "Raw2");
    EXPECT_EQ(block.ObjectiveNames()[1], "Raw2");
    small.Line(B).SetRawName(QStringLiteral("Шрот"));
    opt.BuildPBlock(block);
    EXPECT_EQ(block.Row(2).ConstrName(), "Шрот");
    EXPECT_EQ(block.ObjectiveNames()[1], "Шрот");
    EXPECT_EQ(block.Row(1).ConstrName(), "Raw1");
}

TEST(SOptimizer, AHumidityMinimumPutsTheLimitsOnDryMatter)
{
    TSmallRecipe small(17.6);
    TMixedFeedRcpData& rcp = *small.Rcp;
    rcp.Options().SetHumidityNormalisation(hnDrying);
    rcp.GetQltByID(RcpIDs::Humidity)->SetQltMin(12);
    AssignTempLimits(rcp);
    EXPECT_NEAR(rcp.GetQltByID(Protein)->TempQltMin(), 20, 1e-12);
    EXPECT_EQ(rcp.GetQltByID(RcpIDs::DryMatter)->TempQltMax(), 0);
    TSOptimizer opt(rcp, {});
    EXPECT_NEAR(opt.GetRawQltCoeff(small.Line(B), *rcp.GetQltByID(Protein)), 40 / 0.88, 1e-9);
}

TEST(SOptimizer, OptimisesAtLeastCostWithDifferenceAndShadowPrices)
{
    TSmallRecipe small;
    TMixedFeedRcpData& rcp = *small.Rcp;
    small.SellAtRawCost();
    TSOptimizer opt(rcp, {});
    ASSERT_TRUE(PerformOptimize(opt)) << small.Status().toStdString();
    EXPECT_EQ(rcp.OptResult(), OptResults::Optimal);
    // Optimal; without a premix in it the recipe is marked for a look.
    EXPECT_EQ(rcp.Calc().CalcState(), rcsRcpOptimalDelta);
    EXPECT_EQ(rcp.Calc().StatusMsg().value(0), QStringLiteral("Получен оптимальный рецепт"));
    // The rounded shares give 19.999 % protein, shown as 20.00: its
    // deviation is that of the shares, under its minimum of 20.
    EXPECT_DOUBLE_EQ(rcp.GetQltByID(Protein)->Delta(), -0.005);
    EXPECT_DOUBLE_EQ(small.Line(A).RawPct(), 66.67);
    EXPECT_DOUBLE_EQ(small.Line(B).RawPct(), 33.33);
    EXPECT_DOUBLE_EQ(small.Line(C).RawPct(), 0);
    EXPECT_NEAR(opt.ResultPBlock().LPS().ObjectiveValue(), 500.0 / 3, 1e-9);

    // Protein sits at its minimum. One step down (to 19) is 30 % of B:
    // 70 + 90 = 160; one step up (21) is 36.67 % of B: 63.33 + 110.01.
    const TRcpQlt& protein = *rcp.GetQltByID(Protein);
    EXPECT_DOUBLE_EQ(rcp.OutCost(), 166.66);
    EXPECT_EQ(protein.LimitType(), 1);
    EXPECT_DOUBLE_EQ(protein.PriceDeltaMin(), -6.66);
    EXPECT_DOUBLE_EQ(protein.PriceDeltaMax(), 6.68);

    // Shadow prices from the duals of the optimum (mass 33.33, protein
    // 6.67 a percent): C comes in below 33.33 + 30 x 6.67 = 233.33. Priced
    // out, A leaves C alone (250) and comes back below 250; B leaves A and
    // C half and half (duals 25 and 7.5) and comes back below 25 + 40 x 7.5.
    EXPECT_NEAR(small.Line(C).ShadowPrice(), 700.0 / 3, 1e-6);
    EXPECT_NEAR(small.Line(A).ShadowPrice(), 250, 1e-6);
    EXPECT_NEAR(small.Line(B).ShadowPrice(), 325, 1e-6);
}

TEST(SOptimizer, AnUnreachableMinimumIsRelaxedInStagesAndNamedLimiting)
{
    TSmallRecipe small(45); // the richest raw has 40 %
    TMixedFeedRcpData& rcp = *small.Rcp;
    QTemporaryDir dumps;
    TSimplexPBlockOptions options;
    options.DebugFlag = true;
    options.DumpRoot = dumps.path().toStdString() + "/";
    TSOptimizer opt(rcp, options);

    // The relaxation alone: a minimum below 40 needs at least 11.1 %; the
    // bisection stops within 0.1 of it.
    AssignTempLimits(rcp);
    opt.BeginOptimization();
    opt.SetOptStage("FirstTouch");
    ASSERT_EQ(opt.FindSolution(opt.ResultPBlock()), OptResults::Relaxed);
    const double relaxedMin = rcp.GetQltByID(Protein)->TempQltMin();
    EXPECT_LE(relaxedMin, 40);
    EXPECT_GT(relaxedMin, 45 * (1 - 0.1122));
    EXPECT_DOUBLE_EQ(small.Line(B).RawPct(), 100);
    const QDir solves(dumps.filePath(QStringLiteral("DebugSimplex/000001")));
    EXPECT_TRUE(solves.exists(QStringLiteral("000000-FirstTouch/1-model.csv")));
    EXPECT_TRUE(solves.exists(QStringLiteral("000001-MaximumRelax/4-results.tst")));
    EXPECT_TRUE(solves.exists(QStringLiteral("000002-RelaxStep50.0/simplex-5.tst")) || solves.exists(QStringLiteral("000002-RelaxStep50.0")));

    // The whole road: relaxed, the deviation reported, protein limiting.
    ASSERT_TRUE(PerformOptimize(opt));
    EXPECT_EQ(rcp.OptResult(), OptResults::Relaxed);
    EXPECT_EQ(rcp.Calc().CalcState(), rcsRcpOptimalDelta);
    EXPECT_EQ(rcp.Calc().StatusMsg().value(0).toStdString(),
              QStringLiteral("Получен рецепт\r\nс максимальным нарушением норм питательности\r\nна 11.1%.").toStdString());
    EXPECT_TRUE(rcp.Calc().StatusMsg().contains(QStringLiteral("\r\nЛимитирующий показатель:"))) << small.Status().toStdString();
    EXPECT_TRUE(rcp.Calc().StatusMsg().contains(QStringLiteral("Показатель 7")));
    EXPECT_EQ(opt.LimitedNutrients(), QStringList{QStringLiteral("Показатель 7")});
    EXPECT_DOUBLE_EQ(small.Line(B).RawPct(), 100);
}

TEST(SOptimizer, ARatioNoRecipeMeetsIsDroppedAndNamed)
{
    // Protein over fat of at least 50: A gives 5, B 40, C 3.
    TSmallRecipe small;
    TMixedFeedRcpData& rcp = *small.Rcp;
    TRcpQlt* fat = rcp.AddQltConstraint(Fat);
    fat->SetBalanced(true);
    TRcpQltRelation* ratio = rcp.AddQltRelConstraint(Protein, Fat);
    ratio->SetQltMin(50);
    ratio->SetQltMax(0);
    ratio->SetBalanced(true);
    rcp.RebuildQltLists();
    TSOptimizer opt(rcp, {});
    ASSERT_EQ(opt.CountActiveRelations(), 1);
    ASSERT_TRUE(PerformOptimize(opt)) << small.Status().toStdString();
    EXPECT_EQ(rcp.OptResult(), OptResults::RatioOrElastic);
    EXPECT_TRUE(small.Status().contains(QStringLiteral("мешает получить оптимальный рецепт с отклонением на")))
        << small.Status().toStdString();
    EXPECT_DOUBLE_EQ(small.Line(A).RawPct(), 66.67) << "the recipe solved without the ratio";
    EXPECT_EQ(opt.ExcludedRelNo, -1);
    EXPECT_FALSE(opt.DoNotBuildRelConstraints);
}

TEST(SOptimizer, RelaxationRoundsToTheNutrientsDigitsAndCapsPercentages)
{
    TSmallRecipe small;
    TMixedFeedRcpData& rcp = *small.Rcp;
    TRcpQlt& protein = *rcp.GetQltByID(Protein);
    protein.SetQltMax(25);
    protein.SetRoundDigits(1);
    TSOptimizer opt(rcp, {});
    opt.AssignTempLimits();
    opt.BuildPBlock(opt.TempPBlock());
    opt.RelaxQltRows(opt.TempPBlock(), 12.5);
    EXPECT_DOUBLE_EQ(opt.TempPBlock().Row(0).MinLimit(), 17.5);
    EXPECT_DOUBLE_EQ(opt.TempPBlock().Row(0).MaxLimit(), 28.1);
    protein.SetQltMax(90);
    opt.AssignTempLimits();
    opt.BuildPBlock(opt.TempPBlock());
    opt.RelaxQltRows(opt.TempPBlock(), 50);
    EXPECT_EQ(opt.TempPBlock().Row(0).MaxLimit(), 100);
}

TEST(SOptimizer, RefusesAManualRecipeAndNormalisationWithoutDryMatter)
{
    {
        TSmallRecipe small;
        small.Rcp->Calc().SetCalcMode(rcmManually);
        TSOptimizer opt(*small.Rcp, {});
        EXPECT_FALSE(PerformOptimize(opt));
        EXPECT_EQ(small.Rcp->Calc().CalcError().ErrorCode, RcpCalcErrors::ManuallyComposed);
        EXPECT_EQ(small.Rcp->Calc().StatusMsg().value(0),
                  QStringLiteral(" Рецепт составленный вручную нельзя оптимизировать!"));
    }
    {
        TSmallRecipe small;
        small.Ctx.AddRaw(-4, {{18, 0}, {Protein, 50}})->SetRawName(QStringLiteral("Water"));
        small.Rcp->AddIngredient(-4, 0, 0)->SetRoundDigits(2);
        small.Rcp->Options().SetHumidityNormalisation(hnDrying);
        small.Rcp->GetQltByID(RcpIDs::Humidity)->SetQltMin(12);
        TSOptimizer opt(*small.Rcp, {});
        bool result = true;
        ASSERT_NO_THROW(result = PerformOptimize(opt));
        EXPECT_FALSE(result);
        EXPECT_EQ(small.Rcp->Calc().CalcError().ErrorCode, OptCalcErrors::NoDryMatterForNormalisation);
        EXPECT_TRUE(small.Status().contains(QStringLiteral("Water"))) << small.Status().toStdString();
        // The builder refuses the same way instead of dividing by zero.
        AssignTempLimits(*small.Rcp);
        EXPECT_THROW(opt.BuildPBlock(opt.ResultPBlock()), ERcpCalcError);
    }
}

} // namespace

namespace {

TEST(SOptimizer, ANutrientsPriceDeltaIsTheSellingPriceAtOtherLimits)
{
    struct C {
        const char* Name;
        int QltID;
        double Min, Max;
        int Status;
        double Delta;
    };
    // At 25 % protein A and B go half and half (200 a tonne): 33.34 above
    // the optimum at 20 % (166.66). Beyond the richest raw (40 %) the
    // solve only relaxes: no price. Fat is not limited at first: balanced
    // for the probe, a maximum of 1.5 forces B (1 %) in with A (2 %).
    const C cases[] = {
        {"a higher minimum", Protein, 25, 0, 0, 33.34},
        {"out of reach", Protein, 45, 0, -1, 0},
        {"a nutrient balanced for the probe", Fat, 0, 1.5, 0, 200 - 166.66},
        {"not a nutrient of the recipe", 4711, 0, 0, -1, 0},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.Name);
        TSmallRecipe small;
        TMixedFeedRcpData& rcp = *small.Rcp;
        small.SellAtRawCost();
        TSOptimizer opt(rcp, {});
        ASSERT_TRUE(PerformOptimize(opt)) << small.Status().toStdString();
        ASSERT_DOUBLE_EQ(rcp.OutCost(), 166.66);
        const bool fatBalanced = rcp.GetQltByID(Fat) && rcp.GetQltByID(Fat)->Balanced();
        int status = 7;
        const double delta = opt.CalcPriceDeltaForQlt(c.QltID, c.Min, c.Max, status);
        EXPECT_EQ(status, c.Status);
        EXPECT_NEAR(delta, c.Delta, 1e-9);
        if (rcp.GetQltByID(Fat)) {
            EXPECT_EQ(rcp.GetQltByID(Fat)->Balanced(), fatBalanced) << "the balanced flag comes back";
        }
    }
}

} // namespace
