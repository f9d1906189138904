// The demo set's dairy ration, composed from the demo price list and
// optimised, printed through the program's templates: its title, each feed
// with its kilograms a head and day as the ration holds them, its nutrient
// values; and its feed distribution list for two sections.
#include "tests/recipes/optimisation/DemoRcpContext.h"
#include "tests/recipes/print/forms/PrintSupport.h"

#include "core/NumericHelpers.h"
#include "platform/base/Format.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/RacionOptimizer.h"
#include "recipes/optimisation/RcpIngredients.h"
#include "recipes/print/RacionRcpDM.h"

#include <cmath>

namespace {

// Passed as the product when the recipe is created. The number Р-2109 in the title is a separate
// literal, so a change here does not carry over to it.
constexpr int kDairyRation = 2109;

// Composes and solves a ration once for each test, then compares the PDF text with amounts
// formatted again from the same recipe. SetUp goes from price list to lines, from limits to
// balanced nutrients, and then to the optimiser. The tests differ in their way into the module:
// one prints through Rcp->Print with a flag, the other calls the distribution list directly.
class DemoRacionPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext reads the PDF back";
        const ::testing::AssertionResult opened = Ctx.Open(QStringLiteral("demo-racion-print.fdb"));
        if (!opened)
            FAIL() << opened.message();
        Ctx.KindRegistry.RegisterPrintModule(rtRacion, [this](TAbstRcpData& rcp) -> std::unique_ptr<IRcpPrintModule> {
            return std::make_unique<TRacionRcpDM>(rcp, Prints.Env);
        });
        Rcp = TAbstRcpData::CreateNewRecipe<TRacionRcpData>(Ctx, Ctx.DbTran.get(), kDairyRation, RcpIDs::DocRacion);
        // The price list has to be set before composing, because the lines are taken from it.
        Rcp->Header().SetHotRawListID(DemoSet::PriceList);
        ComposeFromHotRawList(*Rcp, Ctx.PriceLists, false);
        // A nutrient is balanced when it is visible and has at least one limit other than zero; a
        // pair of zeros counts as no limit. The lists are rebuilt once, after all the flags are
        // set.
        for (const auto& qlt : Rcp->QltList())
            if (qlt->Visible() && (qlt->QltMin() != 0 || qlt->QltMax() != 0))
                qlt->SetBalanced(true);
        Rcp->RebuildQltLists();
        // The three digits must agree with the literal 3 in the ration test, which formats the
        // kilograms itself.
        for (const auto& line : Rcp->RawList())
            line->SetRoundDigits(3);
        TRacionOptimizer opt(*Rcp, {});
        // On failure the solver's status messages are shown, one to a line, and the test body does
        // not run.
        ASSERT_TRUE(PerformOptimize(opt)) << Rcp->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
        Rcp->Doc().STRNUM = QStringLiteral("Р-2109");
    }
    TRacionRcpDM& Module() { return dynamic_cast<TRacionRcpDM&>(Rcp->RcpDM()); }

    print_test::TPdfPrints Prints;
    TDemoDbContext Ctx;
    std::unique_ptr<TRacionRcpData> Rcp;
};

} // namespace

TEST_F(DemoRacionPrint, TheRationPrintsItsFeedsInKilogramsAHeadAndItsNutrients)
{
    Module().isPrintRacion = true;
    Rcp->Print(QStringLiteral("acPrintRcp"));
    ASSERT_EQ(Prints.Texts.size(), 1);
    const QString& text = Prints.Texts[0];
    EXPECT_TRUE(text.contains(QStringLiteral("РАЦИОН"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("№ Р-2109")));
    int feeds = 0;
    for (const auto& line : Rcp->RawList()) {
        if (line->RawPct() <= 0)
            continue;
        ++feeds;
        // An inner dose prints as it is held, so 2.5 becomes "2.500". Another line is turned into
        // grams a tonne: 0.015 gives 150, and trimming removes the padding of the five-character
        // field.
        const QString amount = line->IsInnerDoze() ? Fmt(QStringLiteral("%2.*f"), 3, line->RawPct())
                                                   : Fmt(QStringLiteral("%5.0f %s"), line->RawPct() * 10000, QStringLiteral("г/т")).trimmed();
        EXPECT_TRUE(text.contains(amount)) << line->RawShortName4Report().toStdString() << " " << amount.toStdString();
    }
    EXPECT_GT(feeds, 3);
    int nutrients = 0;
    for (TRcpQlt* qlt : Rcp->PrintableQltList()) {
        // Only the first five printable and visible nutrients are compared; after that the loop
        // skips the rest.
        if (!qlt->Printable() || !qlt->Visible() || nutrients == 5)
            continue;
        ++nutrients;
        const QString value = FormatFloat(QStringLiteral("0.####"), RoundToDigits(qlt->Value() * qlt->BaseToCurrent(), qlt->RoundDigits()));
        EXPECT_TRUE(text.contains(value)) << qlt->QltShortName4Report().toStdString() << " " << value.toStdString();
    }
}

TEST_F(DemoRacionPrint, TheFeedDistributionListOfTheDemoRation)
{
    // Ten tonnes is the 10000 kg that divides the total below, so the two must change together.
    Rcp->Doc().MixerVolume = 10;
    Rcp->Sections().New(QStringLiteral("Раздой"))->SetHeadNumber(120);
    Rcp->Sections().New(QStringLiteral("Сухостой"))->SetHeadNumber(40);
    // The outcome is checked first, so a list that was not shown fails here and not on a missing
    // text.
    ASSERT_EQ(Module().PrintFeedDistributionList({Rcp.get()}).Result, TFeedListOutcome::Shown);
    ASSERT_EQ(Prints.Texts.size(), 1);
    const QString& text = Prints.Texts[0];
    // The daily amount a head times the heads, in loads of at most 10 t.
    const double perHead = Rcp->RawPctSum();
    // Part of a load counts as a whole one. At 50 kg a head 160 heads need 8000 kg, one load; at
    // 65 kg they need 10400 kg, two.
    const int loads = int(std::ceil(perHead * 160 / 10000));
    EXPECT_TRUE(text.contains(QStringLiteral("Итого, голов: 160"))) << text.toStdString();
    // The comma ends the number, so an expected 1 does not match a printed 12.
    EXPECT_TRUE(text.contains(Fmt(QStringLiteral("Замесов: %d,"), loads))) << perHead;
    EXPECT_TRUE(text.contains(QStringLiteral("секция Раздой")));
}
