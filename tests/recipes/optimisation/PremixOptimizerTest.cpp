// A premix in the linear problem: its components are held at the shares
// their doses give and its fillers close the 100 % in their proportions;
// the solved shares are rounded in the dose unit. In memory, and from the
// demo set: the two demo premix products composed from the demo price
// list's carriers and filler, solved and rounded.
#include "tests/recipes/model/PremixRaws.h"
#include "tests/recipes/optimisation/DemoRcpContext.h"

#include "recipes/model/PremixRcpData.h"
#include "recipes/optimisation/PremixOptimizer.h"

#include <gtest/gtest.h>

namespace {

constexpr int kVitamin = PremixRaws::Vitamin;
constexpr int kCarrier = PremixRaws::Carrier;
constexpr int kFiller = PremixRaws::Filler;
constexpr int kFiller2 = PremixRaws::Filler2;

int Solve(TPremixRcpData& rcp)
{
    TOptimizerKinds kinds;
    RegisterOptimizerKinds(kinds);
    std::unique_ptr<TSOptimizer> opt = kinds.Make(rcp, {});
    EXPECT_NE(dynamic_cast<TPremixOptimizer*>(opt.get()), nullptr) << "the premix kind has its own optimiser";
    opt->AssignTempLimits();
    return opt->FindSolution(opt->ResultPBlock());
}

TEST(PremixOptimizer, FillersCloseTheHundredInTheirProportions)
{
    TMemoryRcpContext ctx;
    PremixRaws::Add(ctx);
    struct TCase {
        double Vitamin; // mg/kg of premix
        int Result;
    };
    for (const TCase& c : {TCase{12345, OptResults::Optimal}, TCase{600000, OptResults::NoSolution}}) {
        auto rcp = ctx.NewRecipe<TPremixRcpData>(22);
        for (const auto& [rawID, ratio] : {std::pair{kFiller, 70.0}, std::pair{kFiller2, 30.0}}) {
            TPremixRaw* filler = rcp->PrmxAddIngredient(rawID, ratio, 0, 0);
            filler->SetIsFiller(true, true);
            filler->SetRawRatio(ratio);
        }
        rcp->AddQltConstraint(kVitamin)->SetQltMin(c.Vitamin);
        TPremixRaw* carrier = rcp->PrmxAddIngredient(kCarrier, 100, 0, 0);
        const double dosed = carrier->RawPct();
        ASSERT_EQ(Solve(*rcp), c.Result) << c.Vitamin;
        if (c.Result != OptResults::Optimal)
            continue;
        EXPECT_DOUBLE_EQ(carrier->RawPct(), dosed) << "held at its dose";
        const double rest = 100 - dosed;
        EXPECT_NEAR(rcp->GetRawByID(kFiller)->RawPct(), rest * 0.7, 1e-4);
        EXPECT_NEAR(rcp->GetRawByID(kFiller2)->RawPct(), rest * 0.3, 1e-4);
        EXPECT_DOUBLE_EQ(rcp->RawPctSum(), 100) << "the first filler takes the rounding";
    }
}

// ------------------------------------------------------------- demo premixes

class DemoPremix : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const ::testing::AssertionResult opened = Ctx.Open(QStringLiteral("demo-premix.fdb"));
        if (!opened)
            FAIL() << opened.message();
    }
    TDemoDbContext Ctx;
};

TEST_P(DemoPremix, IsComposedFromItsCarriersSolvedAndRounded)
{
    const int prodID = Ctx.ProductID(QLatin1String(GetParam()));
    ASSERT_NE(prodID, 0) << GetParam();
    auto rcp = TAbstRcpData::CreateNewRecipe<TPremixRcpData>(Ctx, Ctx.DbTran.get(), prodID, RcpIDs::DocPremix, 1, 0,
                                                            nullptr, DemoSet::PriceList);
    const TProd* prod = rcp->Header().CurrProd();
    ASSERT_TRUE(prod);
    EXPECT_DOUBLE_EQ(rcp->Concentration(), prod->PremixConc());
    // Every requirement has its carrier, and the demo filler closes the premix.
    int carriers = 0;
    for (const auto& [key, requirement] : const_cast<TProd*>(prod)->ProdQltList().Items()) {
        TPremixRaw* carrier = rcp->GetRawByPrimaryQltID(requirement->ID());
        ASSERT_NE(carrier, nullptr) << requirement->ID();
        const double activity = carrier->CarrierActivity();
        ASSERT_GT(activity, 0);
        // Percent contents: the carrier's share is the content over the activity.
        if (rcp->GetQltByID(requirement->ID())->CurrentMeasureID() == RcpIDs::PercentMeasure) {
            EXPECT_NEAR(carrier->RawPct(), requirement->QltMin() / activity, 1e-3) << requirement->ID();
        }
        ++carriers;
    }
    EXPECT_GE(carriers, 2);
    const TPremixRaw* filler = rcp->FillerIng();
    ASSERT_NE(filler, nullptr);
    EXPECT_EQ(filler->ExternalID(), QStringLiteral("WBRAN"));
    EXPECT_TRUE(rcp->ValidateErrorText().isEmpty()) << rcp->ValidateErrorText().toStdString();
    EXPECT_TRUE(rcp->Calc().StatusMsg().isEmpty()) << rcp->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();

    ASSERT_EQ(Solve(*rcp), OptResults::Optimal) << rcp->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
    EXPECT_DOUBLE_EQ(rcp->RawPctSum(), 100);
    EXPECT_NEAR(filler->RawPct(), 100 - rcp->ActiveSubstTotal(), 1e-9) << "the filler closes the 100 %";
    EXPECT_EQ(rcp->Calc().CalcState(), rcsRcpOptimal);
}

INSTANTIATE_TEST_SUITE_P(Products, DemoPremix, ::testing::Values("PMX_BR_AA", "PMX_PIG_AA"));

// How many other premix sources carry a nutrient: asked of the raw
// dictionary's rows in the recipe's transaction.
TEST(DemoPremixSources, ANutrientCountsTheOtherSourcesThatCarryIt)
{
    TDemoDbContext ctx;
    ASSERT_TRUE(ctx.Open(QStringLiteral("demo-premix.fdb")));
    const auto sources = [&](int qltID) {
        auto rcp = TAbstRcpData::CreateNewRecipe<TPremixRcpData>(ctx, ctx.DbTran.get(), 0, RcpIDs::DocPremix);
        auto* qlt = dynamic_cast<TPremixQlt*>(rcp->GetQltByID(qltID));
        EXPECT_NE(qlt, nullptr) << qltID;
        return qlt ? qlt->SrcCount() : -1;
    };
    constexpr int kLysine = 20, kThreonine = 31;
    EXPECT_EQ(sources(kLysine), 0) << "one carrier of lysine: no other";
    EXPECT_EQ(sources(7), 0) << "no carrier at all is no other either";
    // Two more raws become lysine sources.
    ExecFIBSQL(ctx.Copy.Db.get(),
               QStringLiteral("update raw_dict_raw set primary_qlt_id = 20, is_premix_source = 1 where raw_id in (2026, 2027)"),
               {}, ctx.DbTran.get());
    EXPECT_EQ(sources(kLysine), 2);
    EXPECT_EQ(sources(kThreonine), 0) << "its carrier now carries lysine";
}

} // namespace
