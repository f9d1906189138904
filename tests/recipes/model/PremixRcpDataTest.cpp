// The premix: shares from doses (carriers by their nutrient and activity,
// direct components by their dose in the feed), fillers closing the 100 %,
// mixer loads and weights per load, the concentration keeping the contents
// in the feed, and the refusals (no filler, fillers not adding up, too
// much active substance, doses lost to the rounding digits).
#include "tests/recipes/model/PremixRaws.h"


#include <gtest/gtest.h>
#include <set>

namespace {

using namespace PremixRaws;
constexpr int kVitamin = Vitamin;
constexpr int kMineral = Mineral;
constexpr int kCarrier = Carrier;
constexpr int kCarrier2 = Carrier2;
constexpr int kDirect = Direct;
constexpr int kFiller = Filler;
constexpr int kFiller2 = Filler2;

// Each test starts from a recipe without lines and adds its own filler, so the counts and shares
// expected below include nothing but what the test put in.
class Premix : public ::testing::Test {
protected:
    void SetUp() override
    {
        PremixRaws::Add(Ctx);
        Rcp = Ctx.NewRecipe<TPremixRcpData>(22);
        // Attached once the recipe exists, so Warnings holds what is raised from here on, not
        // during the creation.
        Rcp->Events().OnWarning = [this](const QString& text) { Warnings << text; };
    }
    TPremixRaw* Add(int rawID, double ratio = 100)
    {
        TPremixRaw* line = Rcp->PrmxAddIngredient(rawID, ratio, 0, 0);
        EXPECT_NE(line, nullptr);
        return line;
    }
    // The line becomes a filler of this recipe whatever the dictionary says of the raw. The ratio,
    // its share among the fillers, is written again after the marking, so a test starts from
    // exactly the ratio it asked for.
    TPremixRaw* AddFiller(int rawID, double ratio)
    {
        TPremixRaw* line = Add(rawID, ratio);
        line->SetIsFiller(true, true);
        line->SetRawRatio(ratio);
        return line;
    }
    // The vitamin required at `content` (mg/kg of premix), its carrier added.
    TPremixRaw* RequireVitamin(double content)
    {
        // The content comes first, so the carrier has something to cover when it is added. The
        // constraint does not bring the carrier by itself, as the raw is not marked as a premix
        // source.
        Rcp->AddQltConstraint(kVitamin)->SetQltMin(content);
        return Add(kCarrier);
    }

    // Declared before the recipe, so it is destroyed after the recipe that was made from it.
    TMemoryRcpContext Ctx;
    std::unique_ptr<TPremixRcpData> Rcp;
    QStringList Warnings;
};

TEST_F(Premix, ACarrierTakesTheShareItsNutrientNeedsAndTheFillerTheRest)
{
    // The defaults that other tests rely on without setting them: a premix at 1 % of the feed and
    // a mixer of 500 kg.
    EXPECT_DOUBLE_EQ(Rcp->Concentration(), 1.0);
    EXPECT_DOUBLE_EQ(Rcp->MixerCapacity(), 500.0);
    TPremixRaw* filler = AddFiller(kFiller, 100);
    TPremixRaw* carrier = RequireVitamin(10);
    ASSERT_EQ(carrier->PrimaryQltID(), kVitamin);
    // 10 / 0.5 x 100 / 100 = 20 dose units, 0.002 %.
    EXPECT_DOUBLE_EQ(carrier->CalcPctInput(), 20);
    // A share in percent is g/t over 10,000: 20 / 10,000 = 0.002, and the filler is left 100 -
    // 0.002.
    EXPECT_DOUBLE_EQ(carrier->RawPct(), 0.002);
    EXPECT_DOUBLE_EQ(filler->RawPct(), 99.998);
    EXPECT_DOUBLE_EQ(Rcp->RawPctSum(), 100);
    EXPECT_EQ(Rcp->Calc().CalcState(), rcsRcpOptimal);
    EXPECT_TRUE(Rcp->ValidateErrorText().isEmpty()) << Rcp->ValidateErrorText().toStdString();
    // Equals the carrier's dose of 20, not the required content of 10.
    EXPECT_DOUBLE_EQ(Rcp->VitaminsSummary(), 20);
    // The vitamin in the feed at 1 %.
    EXPECT_DOUBLE_EQ(Rcp->GetQltByID(kVitamin)->ValueInFeed(), 0.1);
}

TEST_F(Premix, ADirectComponentFollowsItsDoseInTheFeedAndTheConcentration)
{
    AddFiller(kFiller, 100);
    Rcp->SetConcentration(0.5);
    TPremixRaw* direct = Add(kDirect);
    direct->SetDozeInFeed(200);
    EXPECT_DOUBLE_EQ(direct->RawPct(), 4) << "200 / (0.5 x 100)";
    TPremixRaw* carrier = RequireVitamin(1000);
    const double carrierPct = carrier->RawPct();
    // Twice the premix in the feed needs half of everything in it. The vitamin stays at 5 mg/kg of
    // feed, 1000 x 0.5 % before and 500 x 1 % after, and its carrier goes from 0.2 % to 0.1 %.
    Rcp->SetConcentration(1.0);
    EXPECT_DOUBLE_EQ(direct->RawPct(), 2) << "the dose in the feed stays";
    EXPECT_DOUBLE_EQ(Rcp->GetQltByID(kVitamin)->QltMin(), 500) << "the content in the feed stays";
    EXPECT_DOUBLE_EQ(carrier->RawPct(), carrierPct / 2);
    EXPECT_THROW(Rcp->SetConcentration(0), ERcpEditRefused);
}

TEST_F(Premix, ALineAddedAsToAnyRecipeComesInAsAComponentCoveringItsNutrient)
{
    AddFiller(kFiller, 100);
    Rcp->AddQltConstraint(kVitamin)->SetQltMin(10);
    // Called through the base class, whose AddIngredient is given no ratio: the premix has to find
    // the nutrient and the ratio of 100 on its own.
    TAbstRcpData& recipe = *Rcp;
    auto* carrier = dynamic_cast<TPremixRaw*>(recipe.AddIngredient(kCarrier, 0, 0));
    ASSERT_NE(carrier, nullptr);
    EXPECT_FALSE(carrier->IsOuterDoze());
    EXPECT_EQ(carrier->PrimaryQltID(), kVitamin);
    EXPECT_DOUBLE_EQ(carrier->RawRatio(), 100) << "all of its nutrient";
    EXPECT_DOUBLE_EQ(carrier->RawPct(), 0.002) << "its share at once: 10 / 0.5 g/t";
    EXPECT_DOUBLE_EQ(Rcp->FirstFillerIng()->RawPct(), 99.998);
    // A repeated raw answers null and adds no line, so the count stays at the filler and one
    // carrier.
    EXPECT_EQ(recipe.AddIngredient(kCarrier, 0, 0), nullptr) << "a component already";
    EXPECT_EQ(Rcp->RawList().Count(), 2);
}

TEST_F(Premix, TheBatchIsSplitIntoMixerLoads)
{
    struct TCase {
        double Batch, Mixer;
        bool Equalize;
        int Count;
        double First, Last, Ratio;
    };
    // Count leaves out the smaller last load: 1,230 kg are two loads of 500 and a last one of 230,
    // ratio 230 / 500 = 0.46. Equalized, they are three loads of 1,230 / 3 = 410 and no last one.
    // A batch of 300 kg below the capacity is itself the first load. Without a mixer there are no
    // loads: the whole batch stands as the last one, and the ratio is 0, not a division by zero.
    for (const TCase& c : {TCase{1.23, 500, false, 2, 500, 230, 0.46}, TCase{1.23, 500, true, 3, 410, 0, 0},
                           TCase{0.3, 500, false, 1, 300, 0, 0}, TCase{1.0, 0, false, 0, 0, 1000, 0}}) {
        Ctx.RcpSettings.PremixEqualizeDozes = c.Equalize;
        Rcp->Header().SetProdQnt(c.Batch);
        Rcp->SetMixerCapacity(c.Mixer);
        EXPECT_EQ(Rcp->MixerDozeCount(), c.Count) << c.Batch << " t";
        EXPECT_DOUBLE_EQ(Rcp->FirstDoze(), c.First) << c.Batch << " t";
        EXPECT_DOUBLE_EQ(Rcp->LastDoze(), c.Last) << c.Batch << " t";
        EXPECT_DOUBLE_EQ(Rcp->LastToFirstDoze(), c.Ratio) << c.Batch << " t";
    }
}

TEST_F(Premix, DosesComeInWholePackagesAndWeightsRoundToFives)
{
    AddFiller(kFiller, 100);
    TPremixRaw* direct = Add(kDirect);
    Rcp->Header().SetProdQnt(2);
    direct->SetDosePerQuantum(25);
    struct TCase {
        double Target, Packed;
    };
    // In packages of 25 g, 60 g are 2.4 and go down to two (50 g), 63 g are 2.52 and go up to
    // three (75 g).
    for (const TCase& c : {TCase{60, 50}, TCase{63, 75}}) {
        // Target is in grams for the whole batch: over 2 t it gives g/t, over 10,000 the percent.
        // 60 g become 30 g/t, 0.003 %.
        direct->SetRawPct(c.Target / 2 / 10000);
        Rcp->CalcIntegrals();
        EXPECT_NEAR(direct->RawPct() * 10000 * 2, c.Packed, 1e-9) << c.Target;
    }
    // Packages are switched off first, or they would change the weights before the rounding tested
    // next.
    direct->SetDosePerQuantum(0);
    Rcp->Header().SetProdQnt(1);
    Ctx.RcpSettings.PremixRoundTechCard05 = true;
    // The first weight ends on a five, but 3.5 g become 4 and not 5: a small weight is not pulled
    // to a multiple of five.
    for (const TCase& c : {TCase{1234.6, 1235}, TCase{3.5, 4}}) {
        // One percent of a 500 kg load is 5,000 g, so this share weighs Target grams in the first
        // load.
        direct->SetRawPct(c.Target / 5000);
        Rcp->CalcIntegrals();
        EXPECT_DOUBLE_EQ(direct->FirstDozeWeight(), c.Packed) << c.Target;
    }
}

TEST_F(Premix, FillersShareTheRestByTheirRatiosAndTheFirstTakesTheRemainder)
{
    TPremixRaw* first = AddFiller(kFiller, 70);
    TPremixRaw* second = AddFiller(kFiller2, 30);
    // 10,000 / 0.5 = 20,000 g/t, 2 %. The fillers divide the other 98 % into about 68.6 and 29.4.
    TPremixRaw* carrier = RequireVitamin(10000);
    Rcp->Header().SetProdQnt(1);
    Rcp->CalcIntegrals();
    const double rest = 100 - carrier->RawPct();
    EXPECT_NEAR(first->RawPct(), rest * 0.7, 1e-4);
    EXPECT_NEAR(second->RawPct(), rest * 0.3, 1e-4);
    // Weights are in grams, hence 500 x 1000. The tolerance is tighter than for the shares above:
    // what rounding moves between the fillers must not change the mass of the load.
    EXPECT_NEAR(carrier->FirstDozeWeight() + first->FirstDozeWeight() + second->FirstDozeWeight(), 500 * 1000, 1e-6)
        << "a load adds up to its mass";
    EXPECT_TRUE(Rcp->ValidateErrorText().isEmpty());

    // Ratios adding up to 0 are repaired by the calculation, which writes 100 into the first
    // filler. Ratios adding up to another wrong sum, such as 60 and 30, are refused instead, as
    // the next test shows.
    first->SetRawRatio(0);
    second->SetRawRatio(0);
    Rcp->CalcIntegrals();
    EXPECT_DOUBLE_EQ(first->RawRatio(), 100) << "without ratios the first takes all";
    EXPECT_NEAR(first->RawPct(), rest, 1e-4);
    EXPECT_DOUBLE_EQ(second->RawPct(), 0);
}

TEST_F(Premix, RefusalsAreTextsNotCrashes)
{
    struct TCase {
        const char* Name;
        std::function<void()> Make;
        QString Text;
    };
    const std::vector<TCase> cases = {
        {"no filler", [this] { RequireVitamin(10); }, TPremixRcpData::NoFillerText()},
        {"fillers not adding up",
         [this] {
             AddFiller(kFiller, 60);
             AddFiller(kFiller2, 30);
         },
         TPremixRcpData::FillerRatioText()},
        {"too much active substance",
         [this] {
             AddFiller(kFiller, 100);
             Rcp->AddQltConstraint(kMineral)->SetQltMin(300000); // / 0.25 = 120 %
             Add(kCarrier2);
         },
         TPremixRcpData::ImpossiblePremixText()},
    };
    for (const TCase& c : cases) {
        // A fresh recipe keeps the lines of one case out of the next. The handler belongs to the
        // recipe, so it has to be attached again.
        Rcp = Ctx.NewRecipe<TPremixRcpData>(22);
        Rcp->Events().OnWarning = [this](const QString& text) { Warnings << text; };
        c.Make();
        Rcp->CalcIntegrals();
        // Looks for the text within the answer, since one premix may have several things to tell.
        EXPECT_TRUE(Rcp->ValidateErrorText().contains(c.Text)) << c.Name << ": " << Rcp->ValidateErrorText().toStdString();
        EXPECT_EQ(Rcp->Calc().CalcState(), rcsRcpNotCalc) << c.Name;
    }
}

TEST_F(Premix, APremixWithoutCarrierOrFillerSaysSoAndIsNotCalculated)
{
    // Has to come before the recipe is made: a premix created for a product looks for its filler
    // during the creation, while one created without a product, as in the fixture, starts empty.
    for (const int id : {kFiller, kFiller2})
        Ctx.Raw.Raws.GetByID(id)->SetIsFiller(false);
    Ctx.AddProd(-60);

    auto fresh = Ctx.NewRecipe<TPremixRcpData>(22, -60);

    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->RawList().Count(), 0) << "no filler in the dictionary";
    EXPECT_TRUE(fresh->Calc().StatusMsg().contains(TPremixRcpData::NoFillerText()));
    // A required nutrient that no raw carries: the requirement stays, no line comes.
    TRcpQlt* mineral = fresh->AddQltConstraint(kMineral);
    ASSERT_NE(mineral, nullptr);
    // kCarrier2 holds the mineral but is not marked as a premix source, so the requirement does
    // not bring it in.
    mineral->SetQltMin(2000);
    EXPECT_TRUE(mineral->Visible());
    EXPECT_EQ(fresh->RawList().Count(), 0);
    fresh->CalcIntegrals();
    EXPECT_TRUE(fresh->ValidateErrorText().contains(TPremixRcpData::NoFillerText()))
        << fresh->ValidateErrorText().toStdString();
    EXPECT_EQ(fresh->Calc().CalcState(), rcsRcpNotCalc);
}

TEST_F(Premix, ANewPremixTakesThePriceListsFirstFillerElseTheDictionarys)
{
    constexpr int kList = 7;
    // Asked for rather than written down, as two raws are marked as fillers and the choice between
    // them is the dictionary's.
    const int dictionaryFiller = Ctx.Raw.Raws.GetPremixFiller();
    ASSERT_NE(dictionaryFiller, 0);
    Ctx.AddProd(-60);
    struct Row {
        int RawID;
        bool IsFiller;
    };
    // A filler found on the list carries the list's ID, one from the dictionary carries 0. In the
    // first case two rows are marked, and the earlier one, kDirect, has to win over kCarrier.
    const struct {
        const char* Name;
        int ListID;
        std::vector<Row> Rows; // in the list's order
        int Filler;
        int FillerListID;
    } cases[] = {
        // The direct component is no filler in the dictionary, but it is on this list.
        {"the list's first filler", kList, {{Carrier3, false}, {kDirect, true}, {kCarrier, true}}, kDirect, kList},
        {"a list without filler", kList, {{Carrier3, false}, {kDirect, false}}, dictionaryFiller, 0},
        {"no price list", 0, {}, dictionaryFiller, 0},
    };
    for (const auto& c : cases) {
        // Owns the raws that the list's rows point to. Being declared before the recipe, it
        // outlives it; the next pass clears the lists before filling them again.
        std::vector<std::unique_ptr<TRaw>> listRaws;
        Ctx.PriceLists.clear();
        Ctx.LastPriceList = c.ListID;
        if (c.ListID != 0) {
            auto& list = Ctx.PriceLists[c.ListID];
            list.Name = QStringLiteral("Premixes");
            for (const Row& row : c.Rows) {
                listRaws.push_back(std::make_unique<TRaw>(Ctx.Raws()));
                TRaw* raw = listRaws.back().get();
                raw->SetID(row.RawID);
                raw->MarkSubObjectsLoaded();
                // The mark is set on the list's own raw, not on the dictionary's, so the two can
                // disagree about the same ID.
                raw->SetIsFiller(row.IsFiller);
                list.Rows[row.RawID] = {10, 10, 1, raw};
            }
        }

        auto fresh = Ctx.NewRecipe<TPremixRcpData>(22, -60);

        ASSERT_TRUE(fresh) << c.Name;
        ASSERT_EQ(fresh->FillerCount(), 1) << c.Name;
        const TPremixRaw* filler = fresh->FirstFillerIng();
        EXPECT_EQ(filler->RawID(), c.Filler) << c.Name;
        EXPECT_EQ(filler->HotRawListID(), c.FillerListID) << c.Name;
        EXPECT_EQ(filler->RawRatio(), 100) << c.Name;
        EXPECT_FALSE(fresh->Calc().StatusMsg().contains(TPremixRcpData::NoFillerText())) << c.Name;
    }
}

TEST_F(Premix, ANegativeFillerIsToldOncePerValue)
{
    AddFiller(kFiller, 100);
    TRcpQlt* mineral = Rcp->AddQltConstraint(kMineral);
    // 300,000 / 0.25 = 1,200,000 g/t, 120 %: the filler would have to be -20 %, and its share is
    // held at 0.
    mineral->SetQltMin(300000);
    Add(kCarrier2);
    Rcp->CalcIntegrals();
    // Repeats the calculation with nothing changed, which must not repeat the warning.
    Rcp->CalcIntegrals();
    EXPECT_EQ(Warnings.count(TPremixRcpData::NegativeFillerText()), 1);
    EXPECT_EQ(Rcp->FirstFillerIng()->RawPct(), 0) << "no negative share";
    // Now 160 %. Setting the content recalculates the premix by itself, so the new warning comes
    // without a call of CalcIntegrals, and the status holds the text once, not once per
    // calculation.
    mineral->SetQltMin(400000);
    EXPECT_EQ(Warnings.count(TPremixRcpData::NegativeFillerText()), 2) << "a new value is told again";
    EXPECT_EQ(Rcp->Calc().StatusMsg().count(TPremixRcpData::NegativeFillerText()), 1);
}

TEST_F(Premix, ADoseBelowTheRoundingDigitsIsWarnedOnce)
{
    AddFiller(kFiller, 100);
    TPremixRaw* carrier = RequireVitamin(0.1); // 0.2 g/t
    // With 0 digits the dose is rounded to whole grams per tonne, so 0.2 becomes 0 and the carrier
    // would drop out unnoticed without the warning.
    carrier->SetRoundDigits(0);
    Rcp->CalcIntegrals();
    Rcp->CalcIntegrals();
    EXPECT_DOUBLE_EQ(carrier->RawPct(), 0);
    ASSERT_EQ(Warnings.size(), 1);
    EXPECT_TRUE(Warnings[0].contains(carrier->RawName())) << Warnings[0].toStdString();
}

TEST_F(Premix, TheLinesSortCarriersFirstAndFillersLast)
{
    // Added in the reverse of the expected order, so a sorting value that followed the order of
    // adding would fail.
    TPremixRaw* filler = AddFiller(kFiller, 100);
    TPremixRaw* direct = Add(kDirect);
    TPremixRaw* carrier = RequireVitamin(10);
    EXPECT_LT(carrier->SortingValue(), direct->SortingValue());
    EXPECT_LT(direct->SortingValue(), filler->SortingValue());
    EXPECT_EQ(Rcp->GetRawByPrimaryQltID(kVitamin), carrier);
    EXPECT_EQ(Rcp->FillerIng(), filler);
}

TEST_F(Premix, ACopyKeepsThePremixColumns)
{
    TPremixRaw* filler = AddFiller(kFiller, 100);
    Add(kDirect)->SetDozeInFeed(50);
    Rcp->SetMixerCapacity(250);
    std::unique_ptr<TAbstRcpData> copy = Rcp->Duplicate();
    // Duplicate answers the base type. The cast to a reference throws if the copy is not a premix,
    // which fails the test.
    auto& premix = dynamic_cast<TPremixRcpData&>(*copy);
    EXPECT_DOUBLE_EQ(premix.MixerCapacity(), 250);
    auto* line = dynamic_cast<TPremixRaw*>(premix.GetRawByID(kDirect));
    ASSERT_NE(line, nullptr);
    EXPECT_DOUBLE_EQ(line->DozeInFeed(), 50);
    EXPECT_TRUE(premix.GetRawByID(kFiller)->IsFiller());
    EXPECT_DOUBLE_EQ(dynamic_cast<TPremixRaw*>(premix.GetRawByID(kFiller))->RawRatio(), filler->RawRatio());
}

TEST_F(Premix, TheBatchQuantityOfARawIsInKilograms)
{
    AddFiller(kFiller, 100);
    Add(kDirect)->SetDozeInFeed(50); // 0.5 % of the premix at 1 %
    // The batch is in tonnes, the totals in kilograms: the filler's 99.5 % of 2,000 kg is 1,990.
    Rcp->Header().SetProdQnt(2);
    EXPECT_DOUBLE_EQ(Rcp->GetRawTotalQnt(kDirect), 10) << "0.5 % of 2 t";
    EXPECT_DOUBLE_EQ(Rcp->GetRawTotalQnt(kFiller), 1990);
    EXPECT_EQ(Rcp->GetRawTotalQnt(kCarrier), 0) << "not in the premix";
}

TEST_F(Premix, TraceElementsGoToTheWideReportUnlessANutrientIsMarkedForIt)
{
    // Marked before the recipe below is made. The fixture's own recipe was created without these
    // marks, so the test needs a new one.
    Ctx.Raw.Nutrients.GetByID(kVitamin)->SetIsTraceElement(true);
    Ctx.Raw.Nutrients.GetByID(kMineral)->SetIsTraceElement(true);
    const auto marked = [](TPremixRcpData& rcp) {
        std::set<int> ids;
        for (const auto& qlt : rcp.QltList())
            if (qlt->PrintableForWideReport())
                ids.insert(qlt->ID());
        return ids;
    };
    auto fresh = Ctx.NewRecipe<TPremixRcpData>(22);
    EXPECT_EQ(marked(*fresh), (std::set<int>{kMineral, kVitamin})) << "a new premix";

    // A loaded premix with a nutrient of its own choice keeps the choice.
    fresh->GetQltByID(kVitamin)->SetPrintableForWideReport(false);
    // With the mineral still marked, the load adds nothing. Once no mark is left, the next load
    // marks both trace elements again, the vitamin switched off earlier included.
    fresh->LoadKindRows();
    EXPECT_EQ(marked(*fresh), std::set<int>{kMineral});
    fresh->GetQltByID(kMineral)->SetPrintableForWideReport(false);
    fresh->LoadKindRows();
    EXPECT_EQ(marked(*fresh), (std::set<int>{kMineral, kVitamin})) << "none marked: the trace elements";
    EXPECT_EQ(dynamic_cast<TPremixQlt&>(*fresh->GetQltByID(kVitamin)).SrcCount(), 0) << "no database to ask";
}

TEST_F(Premix, ANutrientComesWithItsCarrierAndLeavesWithItsContent)
{
    // This mark makes the constraint bring the carrier along, so it has to be set before the
    // constraint is added.
    Ctx.Raw.Raws.GetByID(kCarrier2)->SetIsPremixSource(true);
    AddFiller(kFiller, 100);
    TRcpQlt* mineral = Rcp->AddQltConstraint(kMineral);
    ASSERT_NE(mineral, nullptr);
    EXPECT_TRUE(mineral->Visible());
    auto* carrier = dynamic_cast<TPremixRaw*>(Rcp->GetRawByID(kCarrier2));
    ASSERT_NE(carrier, nullptr) << "the dictionary's source of the mineral came in";
    EXPECT_EQ(carrier->PrimaryQltID(), kMineral);
    EXPECT_DOUBLE_EQ(carrier->RawRatio(), 100);
    // The same object comes back and no second carrier is added: the lines stay the filler and one
    // carrier.
    EXPECT_EQ(Rcp->AddQltConstraint(kMineral), mineral) << "shown already: answered as it is";
    EXPECT_EQ(Rcp->RawList().Count(), 2);

    mineral->SetQltMin(2000);
    EXPECT_DOUBLE_EQ(carrier->RawPct(), 0.8) << "2,000 mg/kg at activity 0.25";
    // The nutrient is hidden and its content set to 0, but neither it nor the carrier's line is
    // destroyed, so both pointers can still be read. The filler takes back the 0.8 %.
    EXPECT_EQ(Rcp->RemoveQltConstraint(*mineral), mineral);
    EXPECT_FALSE(mineral->Visible());
    EXPECT_EQ(mineral->QltMin(), 0);
    EXPECT_EQ(carrier->RawPct(), 0) << "the carrier has nothing left to carry";
    EXPECT_DOUBLE_EQ(Rcp->FirstFillerIng()->RawPct(), 100);
}

} // namespace
