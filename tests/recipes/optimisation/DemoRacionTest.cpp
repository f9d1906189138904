// The dairy cow ration of the demo set: composed from the demo price list
// with its product's raw limits (kilograms per head and day) and
// requirements, optimised in one call, it reaches the least cost the demo
// set was checked with; the factorial engine then sets the limits of the
// same cow (650 kg, 30 kg of milk) from the requirement scripts of the
// distribution database.
#include "tests/recipes/optimisation/DemoRcpContext.h"

#include "formulas/rations/RacionScript.h"
#include "formulas/rations/RcpParamsDct.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/RacionOptimizer.h"
#include "recipes/optimisation/RcpIngredients.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

namespace {

constexpr int kDairyRation = 2109;
constexpr double kReferenceCost = 311.73; // RUB per head and day

class DemoRacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::AssertionResult opened = Ctx.Open(QStringLiteral("demo-racion.fdb"));
        if (!opened)
            FAIL() << opened.message();
        Scripts = std::make_unique<TDemoRacionScripts>(Ctx);
    }

    std::unique_ptr<TRacionRcpData> Compose()
    {
        auto rcp = TAbstRcpData::CreateNewRecipe<TRacionRcpData>(Ctx, Ctx.DbTran.get(), kDairyRation, RcpIDs::DocRacion);
        rcp->Header().SetHotRawListID(DemoSet::PriceList);
        ComposeFromHotRawList(*rcp, Ctx.PriceLists, false);
        // The product's requirements constrain the ration.
        for (const auto& qlt : rcp->QltList())
            if (qlt->Visible() && (qlt->QltMin() != 0 || qlt->QltMax() != 0))
                qlt->SetBalanced(true);
        rcp->RebuildQltLists();
        for (const auto& line : rcp->RawList())
            line->SetRoundDigits(3);
        return rcp;
    }
    static void Print(const TRacionRcpData& rcp, const char* title)
    {
        if (!std::getenv("PABULON_PRINT_RATION"))
            return;
        std::printf("%s\n", title);
        for (TRcpQlt* q : const_cast<TRacionRcpData&>(rcp).BalancedQltList())
            std::printf("  %-4d %-40s %10.2f %10.2f %s\n", q->ID(), qPrintable(q->QltName()), q->QltMin(), q->QltMax(),
                        qPrintable(q->MeasureName()));
        for (const auto& line : rcp.RawList())
            if (line->RawPct() != 0)
                std::printf("  raw %-40s %8.3f kg\n", qPrintable(line->RawName()), line->RawPct());
    }

    TDemoDbContext Ctx;
    std::unique_ptr<TDemoRacionScripts> Scripts;
};

TEST_F(DemoRacion, TheDairyRationReachesItsReferenceLeastCost)
{
    auto rcp = Compose();
    ASSERT_GT(rcp->RawList().Count(), 10);
    TRacionOptimizer opt(*rcp, {});
    const bool ok = PerformOptimize(opt);
    Print(*rcp, "product's requirements");
    ASSERT_TRUE(ok) << rcp->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(rcp->OptResult(), OptResults::Optimal) << rcp->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
    // Prices are per tonne, amounts in kilograms.
    const double optimum = opt.ResultPBlock().LPS().ObjectiveValue() / 1000;
    EXPECT_NEAR(optimum, kReferenceCost, kReferenceCost * 1e-4);
    EXPECT_NEAR(rcp->RawCost(), kReferenceCost, kReferenceCost * 1e-4);
    EXPECT_FALSE(rcp->Is100Pct() && rcp->RawPctSum() == 100) << "amounts, not shares";
}

TEST_F(DemoRacion, TheFactorialEngineSetsTheLimitsOfTheSameCow)
{
    auto rcp = Compose();
    // The product's norms, before the engine sets those of its cow.
    std::map<int, std::pair<double, double>> product;
    for (TRcpQlt* q : rcp->BalancedQltList())
        product[q->ID()] = {q->QltMin(), q->QltMax()};
    ASSERT_EQ(product.size(), 12u);
    TRacionFactorialEngine& engine = rcp->FactorialEngine();
    engine.SetCalcMethod(1);
    const QString complaints = engine.Make(std::map<QString, QVariant>{{QStringLiteral("BeastType"), rbtKorova},
                                                                       {QStringLiteral("BodyWeight"), 650},
                                                                       {QStringLiteral("Udoi"), 30},
                                                                       {QStringLiteral("MilkFat"), 3.8},
                                                                       {QStringLiteral("MilkProtein"), 3.2}},
                                           false);
    EXPECT_TRUE(complaints.isEmpty());
    EXPECT_EQ(engine.BeastID(), 15);
    Print(*rcp, "factorial engine");
    // The cow the demo ration is for gets the demo ration's norms.
    for (const auto& [id, limits] : product) {
        const TRcpQlt* qlt = rcp->GetQltByID(id);
        ASSERT_NE(qlt, nullptr) << id;
        EXPECT_TRUE(qlt->Balanced()) << id;
        EXPECT_NEAR(qlt->QltMin(), limits.first, 1e-6) << qlt->QltName().toStdString();
        EXPECT_NEAR(qlt->QltMax(), limits.second, 1e-6) << qlt->QltName().toStdString();
    }
    // 0.335 x 650^0.75 + 30 x (0.39 x 3.8 + 0.23 x 3.2 + 0.945), to whole MJ.
    EXPECT_DOUBLE_EQ(rcp->GetQltByID(102)->QltMin(), 138);
    EXPECT_DOUBLE_EQ(rcp->GetQltByID(18)->QltMin(), 20.5);
    // Optimised to these limits: the demo ration's least cost, and its
    // energy and protein allow the milk it was made for.
    TRacionOptimizer opt(*rcp, {});
    ASSERT_TRUE(PerformOptimize(opt)) << rcp->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
    Print(*rcp, "optimised to the factorial limits");
    if (std::getenv("PABULON_PRINT_RATION"))
        std::printf("  cost %.2f, milk from NEL %.2f, from protein %.2f\n", rcp->RawCost(), rcp->MilkFromNEL(), rcp->MilkFromPP());
    EXPECT_NEAR(rcp->RawCost(), kReferenceCost, kReferenceCost * 1e-4);
    EXPECT_GE(rcp->MilkFromNEL(), 29.9);
    EXPECT_GE(rcp->MilkFromPP(), 29.9);
    // A cow giving less milk needs less.
    engine.Make(std::map<QString, QVariant>{{QStringLiteral("BeastType"), rbtKorova},
                                            {QStringLiteral("BodyWeight"), 650},
                                            {QStringLiteral("Udoi"), 20},
                                            {QStringLiteral("MilkFat"), 3.8},
                                            {QStringLiteral("MilkProtein"), 3.2}},
                false);
    EXPECT_LT(rcp->GetQltByID(102)->QltMin(), 138);
    EXPECT_LT(rcp->GetQltByID(7)->QltMin(), 3500);
}

TEST_F(DemoRacion, OutOfRangeParametersChangeNoLimit)
{
    auto rcp = Compose();
    const double before = rcp->GetQltByID(102)->QltMin();
    TRacionFactorialEngine& engine = rcp->FactorialEngine();
    engine.SetCalcMethod(1);
    EXPECT_THROW(engine.Make(std::map<QString, QVariant>{{QStringLiteral("BeastType"), rbtKorova},
                                                         {QStringLiteral("BodyWeight"), 1000},
                                                         {QStringLiteral("Udoi"), 130}},
                             false),
                 EFactorialParamsError);
    EXPECT_DOUBLE_EQ(rcp->GetQltByID(102)->QltMin(), before);
    // A kind whose system has no script: the engine clears the limits and sets none.
    engine.SetCalcMethod(3);
    EXPECT_NO_THROW(engine.Make(true));
}

} // namespace

namespace {

TEST_F(DemoRacion, TheRationParametersOfTheDatabase)
{
    const TRcpParam* housing = Scripts->Params.Find(14);
    ASSERT_NE(housing, nullptr);
    EXPECT_EQ(housing->DataType(), rpdtEnum);
    EXPECT_EQ(housing->ValueEnumIDList(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(housing->ValueEnumNameList().value(2), QStringLiteral("Беспривязное"));
    EXPECT_EQ(Scripts->Params.GetByName(QStringLiteral("Живая масса, кг")), Scripts->Params.Find(1));
    EXPECT_EQ(Scripts->Params.GetByName(QStringLiteral("живая масса, кг")), nullptr);
    EXPECT_TRUE(Scripts->Params.Find(1)->Script().isEmpty());
    const int count = Scripts->Params.Count();
    Scripts->Params.Load();
    EXPECT_EQ(Scripts->Params.Count(), count);
    EXPECT_THROW(RacionParamDataTypeOf(3), EConvertError);
}

} // namespace
