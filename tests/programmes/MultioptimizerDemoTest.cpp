// The demo feed programme of the distribution database optimised as a whole:
// without programme-wide limits each recipe reaches its single reference;
// with sunflower meal at most 40 t the programme's total cost is the least
// one the demo set was checked with; a programme-wide minimum no recipe can
// take is named and the programme falls back to recipe by recipe.
#include "tests/recipes/data/RcpDump.h"
#include "tests/programmes/DemoProgrammeFixture.h"

#include "localisation/LCStrings.h"
#include "programmes/Multioptimizer.h"
#include "programmes/RawParametricAnalysisFeedPrg.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/optimisation/SOptimizer.h"

#include <gtest/gtest.h>

namespace {

// The demo references, RUB per tonne and RUB.
constexpr double StarterAlone = 28219.57, GrowerAlone = 26646.65, FinisherAlone = 25359.95;
constexpr double ProgrammeAlone = 26031923.02;
constexpr double Starter40 = 28365.37, Grower40 = 26738.41, Finisher40 = 25597.20;
constexpr double Programme40 = 26216382.99;
// Within 0.01 %.
constexpr double Tolerance = 1e-4;

class MultioptimizerDemo : public TDemoProgrammeFixture {
protected:
    static void ExpectNear(double value, double reference, const char* what)
    {
        EXPECT_NEAR(value, reference, reference * Tolerance) << what;
    }
    QString Status() const { return Opt().StatusMsgList().join(QStringLiteral(" | ")); }
};

TEST_F(MultioptimizerDemo, WithoutProgrammeLimitsEachRecipeReachesItsOwnReference)
{
    ASSERT_FALSE(DM->HasGlobalRawConstraint());
    // The joint problem without programme rows is the three recipes side by side.
    ASSERT_TRUE(Opt().PerformMultiMixOptimize(opFast)) << Status().toStdString();
    ExpectNear(Opt().JointRcpCost(0), StarterAlone, "starter");
    ExpectNear(Opt().JointRcpCost(1), GrowerAlone, "grower");
    ExpectNear(Opt().JointRcpCost(2), FinisherAlone, "finisher");
    ExpectNear(Opt().JointObjectiveValue(), ProgrammeAlone, "programme");

    // The programme's road: each recipe on its own, the limits' results 0.
    ASSERT_TRUE(Opt().PerformOptimize());
    const double alone[] = {StarterAlone, GrowerAlone, FinisherAlone};
    for (int r = 0; r < 3; ++r) {
        TMixedFeedRcpData& rcp = *DM->GetRcp(r);
        EXPECT_EQ(rcp.OptResult(), OptResults::Optimal);
        // Rounded to hundredths of a percent.
        EXPECT_NEAR(rcp.RawCost(), alone[r], alone[r] * 5e-3);
    }
    EXPECT_TRUE(Opt().StatusMsgList().isEmpty());
}

TEST_F(MultioptimizerDemo, SunflowerMealAtMost40TonnesCostsTheProgrammeItsReference)
{
    DM->SetFeedPrgRawMax(Sunflower, 40);
    ASSERT_TRUE(DM->HasGlobalRawConstraint());
    ASSERT_TRUE(Opt().PerformOptimize()) << Status().toStdString();
    EXPECT_FALSE(Opt().GlobalRawConstraintRejectedByOptimizer());
    ExpectNear(Opt().JointObjectiveValue(), Programme40, "programme");
    ExpectNear(Opt().JointRcpCost(0), Starter40, "starter");
    ExpectNear(Opt().JointRcpCost(1), Grower40, "grower");
    ExpectNear(Opt().JointRcpCost(2), Finisher40, "finisher");
    // The mill's money, not the plain sum of costs per tonne (26 240 126.74).
    EXPECT_LT(Opt().JointObjectiveValue(), 26240126.74 - 20000);

    // The recipes take the solution rounded to their digits; the limit holds
    // with its margin (up to the rounding of the shares).
    double tonnes = 0, rawCost = 0;
    for (int r = 0; r < 3; ++r) {
        TMixedFeedRcpData& rcp = *DM->GetRcp(r);
        EXPECT_EQ(rcp.OptResult(), OptResults::Optimal);
        // Rounded to their digits, the shares leave some nutrients a little
        // outside their limits, within what an optimal recipe is allowed
        // (as when it is optimised alone); their deviations show it.
        EXPECT_EQ(rcp.Calc().CalcState(), rcsRcpOptimal) << rcp.Calc().StatusMsg().join('|').toStdString();
        EXPECT_TRUE(rcp.Is100Pct());
        tonnes += rcp.GetRawTotalQnt(Sunflower);
        rawCost += rcp.RawCost() * rcp.Header().ProdQnt();
    }
    EXPECT_NEAR(DM->Costs().GetRawTotalQnt(Sunflower, 0), tonnes, 1e-9);
    EXPECT_NEAR(tonnes, 40 * 0.997, 0.01 * 6);
    EXPECT_NEAR(rawCost, Programme40, Programme40 * 5e-3);

    // The maximum binds: lifting it saves money, one tonne more saves some,
    // one less costs some.
    const TFeedPrgRawConstraint* limit = DM->GetFeedPrgRawConstraint(Sunflower);
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->LimitType, 2);
    EXPECT_LT(limit->ShadowPrice, 0);
    EXPECT_LT(limit->PriceDeltaMax, 0);
    EXPECT_GT(limit->PriceDeltaMin, 0);
    // Lifting it altogether saves more than one tonne more does.
    EXPECT_LE(limit->ShadowPrice, limit->PriceDeltaMax);
}

TEST_F(MultioptimizerDemo, AMinimumNoRecipeCanTakeIsNamedAndTheProgrammeFallsBack)
{
    // More sunflower meal than the three recipes may take at their maxima.
    DM->SetFeedPrgRawMin(Sunflower, 900);
    const QString name = TAbstMultiBlendDM::GetRcpRawByID(DM->GetRcp(0), Sunflower)->RawShortName();

    // Fast: named, not retried; the recipes keep cleared shares.
    EXPECT_FALSE(Opt().PerformOptimize(opFast));
    ASSERT_EQ(Opt().StatusMsgList().size(), 1) << Status().toStdString();
    const QStringList lines = Opt().StatusMsgList().first().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2) << Status().toStdString();
    EXPECT_EQ(lines[0], LC("Получению оптимальной кормовой программы мешают следующие ограничения:"));
    EXPECT_TRUE(lines[1].startsWith(name + QStringLiteral(" мин. 900"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("т."))) << lines[1].toStdString();
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(DM->GetRcp(r)->OptResult(), OptResults::NoSolution);
        // Cleared shares are no recipe, whatever the recipe was before.
        EXPECT_EQ(DM->GetRcp(r)->Calc().CalcState(), rcsRcpNotCalc);
    }
    EXPECT_FALSE(Opt().GlobalRawConstraintRejectedByOptimizer());
    EXPECT_TRUE(DM->GetStatusMsg().startsWith(LC("Получение оптимальной кормовой программы невозможно.")))
        << DM->GetStatusMsg().toStdString();

    // In full: named, then every recipe alone without the programme's
    // limits; the programme asked for is still not reached.
    EXPECT_FALSE(Opt().PerformOptimize()) << Status().toStdString();
    ASSERT_EQ(Opt().StatusMsgList().size(), 2) << Status().toStdString();
    EXPECT_TRUE(Opt().StatusMsgList()[0].startsWith(lines[0]));
    EXPECT_EQ(Opt().StatusMsgList()[1], LC("Производится оптимизация без учета глобальных ограничений на ввод сырья"));
    EXPECT_TRUE(Opt().GlobalRawConstraintRejectedByOptimizer());
    // The module's status shows the programme's lines.
    EXPECT_TRUE(DM->GetStatusMsg().contains(Opt().StatusMsgList()[1])) << DM->GetStatusMsg().toStdString();
    const double alone[] = {StarterAlone, GrowerAlone, FinisherAlone};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(DM->GetRcp(r)->OptResult(), OptResults::Optimal);
        EXPECT_NEAR(DM->GetRcp(r)->RawCost(), alone[r], alone[r] * 5e-3);
    }
    const TFeedPrgRawConstraint* limit = DM->GetFeedPrgRawConstraint(Sunflower);
    ASSERT_TRUE(limit);
    EXPECT_EQ(*limit, (TFeedPrgRawConstraint{900, 0, 0, 0, 0, 0}));
}

// Every field of every recipe, with what lives in memory only (the last
// result, the costs, the nutrients' values).
QStringList Snapshot(const TMultiBlendDM& dm)
{
    QStringList out;
    for (const auto& rcp : dm.Recipes()) {
        out << DumpRecipe(*rcp);
        out << QStringLiteral("OptResult=%1 OutCost=%2 RawCost=%3 Prev=%4")
                   .arg(rcp->OptResult())
                   .arg(rcp->OutCost(), 0, 'g', 17)
                   .arg(rcp->RawCost(), 0, 'g', 17)
                   .arg(rcp->Prices().PrevOutCost(), 0, 'g', 17);
        for (const auto& qlt : rcp->QltList())
            out << QStringLiteral("Qlt%1=%2 %3 %4")
                       .arg(qlt->ID())
                       .arg(qlt->Value(), 0, 'g', 17)
                       .arg(qlt->QltMin(), 0, 'g', 17)
                       .arg(qlt->QltMax(), 0, 'g', 17);
    }
    return out;
}

TEST_F(MultioptimizerDemo, TheSweepOfSunflowerMealsPricePutsEveryRecipeBackFieldByField)
{
    DM->SetFeedPrgRawMax(Sunflower, 40);
    ASSERT_TRUE(Opt().PerformOptimize());
    DM->Grids().BuildData(true);
    const QStringList before = Snapshot(*DM);
    TRawParametricAnalysysFeedPrg sweep(*DM, Opt());
    double min = 0, max = 0, step = 0;
    ASSERT_TRUE(sweep.GetRawParametricAnalysysDefaultParams(Sunflower, min, max, step));
    const double price = TAbstMultiBlendDM::GetRcpRawByID(DM->GetRcp(0), Sunflower)->RawPrice();
    EXPECT_EQ(min, price - 5 * step);
    ASSERT_EQ(sweep.MakeRawParametricAnalysys(Sunflower, min, max, step), 0);
    const QStringList after = Snapshot(*DM);
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i], before[i]);

    const TFeedPrgSweepTable& table = sweep.Table();
    ASSERT_EQ(table.Prices.size(), 11u);
    EXPECT_EQ(table.Prices[5], price);
    ASSERT_GE(table.Rows.size(), 4u);
    EXPECT_EQ(table.Rows[0].ID, TFeedPrgSweepRow::CostRow);
    EXPECT_EQ(table.Rows[1].ID, TFeedPrgSweepRow::DiffRow);
    EXPECT_EQ(table.Rows[2].ID, TFeedPrgSweepRow::TonnesRow);
    // At the current price the programme costs what it cost; dearer meal
    // never makes it cheaper, and never more of it is taken.
    EXPECT_NEAR(table.Rows[1].Values[5], 0, 1e-6);
    for (size_t k = 1; k < table.Prices.size(); ++k) {
        EXPECT_GE(table.Rows[0].Values[k], table.Rows[0].Values[k - 1] - 1e-6) << k;
        EXPECT_LE(table.Rows[2].Values[k], table.Rows[2].Values[k - 1] + 1e-9) << k;
        EXPECT_LE(table.Rows[2].Values[k], 40 * 0.997 + 0.06) << k;
    }
    // Every raw row names a row of the raw grid; rows that stay 0 are gone.
    for (size_t i = 3; i < table.Rows.size(); ++i) {
        double sum = 0;
        for (const double v : table.Rows[i].Values)
            sum += v;
        EXPECT_NE(sum, 0) << table.Rows[i].RawName.toStdString();
    }
}

} // namespace
