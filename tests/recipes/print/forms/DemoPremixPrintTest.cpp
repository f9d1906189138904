// The demo set's broiler premix, composed from its product's requirements
// with the demo carriers and filler and optimised, printed through the
// program's templates: the recipe with every component's input in grams a
// tonne, the certificate with its vitamins in the premix and in the feed.
#include "tests/recipes/optimisation/DemoRcpContext.h"
#include "tests/recipes/print/forms/PrintSupport.h"

#include "core/NumericHelpers.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "platform/base/Format.h"
#include "recipes/model/PremixRcpData.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/SOptimizer.h"
#include "recipes/print/PrmxRcpDM.h"

namespace {

// Prints a solved premix and checks the text read back from the PDF against figures worked out
// again from the recipe, so no solver result is fixed in the tests. SetUp opens the database,
// registers the print module, creates the recipe and solves it. Each test then sets one print flag
// on Module(), calls Rcp->Print and reads the single document in Prints.Texts.
class DemoPremixPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT here makes the framework skip the test body. Without the tool every PDF
        // would read back as empty text and the failures would point at the templates.
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext reads the PDF back";
        const ::testing::AssertionResult opened = Ctx.Open(QStringLiteral("demo-premix-print.fdb"));
        if (!opened)
            FAIL() << opened.message();
        // The factory captures the fixture and reads Prints.Env only when it is called, so the
        // registration must not outlive the fixture. Ctx, a member, holds the registry.
        Ctx.KindRegistry.RegisterPrintModule(rtPrmx, [this](TAbstRcpData& rcp) -> std::unique_ptr<IRcpPrintModule> {
            return std::make_unique<TPrmxRcpDM>(rcp, Prints.Env);
        });
        Prints.Settings.SetPremixPctDigits(4);
        const int prodID = Ctx.ProductID(QStringLiteral("PMX_BR_AA"));
        ASSERT_NE(prodID, 0);
        Rcp = TAbstRcpData::CreateNewRecipe<TPremixRcpData>(Ctx, Ctx.DbTran.get(), prodID, RcpIDs::DocPremix, 1, 0, nullptr,
                                                           DemoSet::PriceList);
        // Solved as the premix's own optimiser solves it.
        TOptimizerKinds kinds;
        RegisterOptimizerKinds(kinds);
        // The order matters: the optimiser is made for this recipe, its temporary limits are
        // assigned, and only then does it solve into its own result block. It is gone when SetUp
        // ends, so the tests read the result from Rcp.
        std::unique_ptr<TSOptimizer> opt = kinds.Make(*Rcp, {});
        opt->AssignTempLimits();
        ASSERT_EQ(opt->FindSolution(opt->ResultPBlock()), OptResults::Optimal)
            << Rcp->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
        Rcp->Doc().STRNUM = QStringLiteral("ПМ-АА");
    }
    // The cast is to a reference, so a module of another type throws std::bad_cast instead of
    // giving a null to follow.
    TPrmxRcpDM& Module() { return dynamic_cast<TPrmxRcpDM&>(Rcp->RcpDM()); }

    print_test::TPdfPrints Prints;
    TDemoDbContext Ctx;
    // Declared last and so destroyed first, while the context and the print environment it was
    // created with still exist.
    std::unique_ptr<TPremixRcpData> Rcp;
};

} // namespace

TEST_F(DemoPremixPrint, TheRecipeListsEveryComponentInGramsATonne)
{
    Module().isPrintPrice = true;
    Rcp->Print(QStringLiteral("acPrintPrice"));
    ASSERT_EQ(Prints.Texts.size(), 1);
    const QString& text = Prints.Texts[0];
    EXPECT_TRUE(text.contains(QStringLiteral("РЕЦЕПТ"))) << text.toStdString();
    int components = 0;
    for (const auto& line : Rcp->RawList()) {
        if (line->RawPct() <= 0)
            continue;
        ++components;
        // A percent of a tonne is 10000 g, so a share of 0.25 is looked for as 2500.
        const QString input = FormatFloat(QStringLiteral("0.##"), line->RawPct() * 10000);
        // Only the first twenty characters are compared, so a long name that the page breaks after
        // them still matches.
        EXPECT_TRUE(text.contains(line->RawShortName4Report().left(20))) << line->RawShortName4Report().toStdString();
        EXPECT_TRUE(text.contains(input)) << line->RawShortName4Report().toStdString() << " " << input.toStdString();
    }
    // Keeps the test from passing on a recipe whose lines were all skipped.
    EXPECT_GE(components, 3);
}

TEST_F(DemoPremixPrint, TheCertificateShowsTheNutrientsOfThePremix)
{
    Module().isPrintQltCert = true;
    Prints.ShotName = QStringLiteral("demo-premix-certificate");
    Rcp->Print(QStringLiteral("acPrintRcp"));
    ASSERT_EQ(Prints.Texts.size(), 1);
    const QString& text = Prints.Texts[0];
    EXPECT_TRUE(text.contains(QStringLiteral("КАЧЕСТВЕННОЕ УДОСТОВЕРЕНИЕ"))) << text.toStdString();
    // The vitamins and minerals of the premix, in the premix and in the feed.
    int shown = 0;
    for (const auto& qlt : Rcp->QltList()) {
        const TQltDctItem* item = Ctx.Raws().QltDct()->GetByID(qlt->ID());
        // A nutrient missing from the dictionary gets group 0 instead of a null dereference.
        const int group = item ? item->GroupID() : 0;
        if (qlt->Value() == 0 || (group != PremixIDs::VitaminsQltGroup && group != PremixIDs::MineralsQltGroup))
            continue;
        ++shown;
        const double value = qlt->Value() * qlt->BaseToCurrent();
        // Only values above 10 are rounded to the nutrient's own digits. With one digit 12.3456
        // becomes 12.3, while 0.1234 keeps its four decimals.
        const QString printed = FormatFloat(QStringLiteral("0.####"), value > 10 ? RoundToDigits(value, qlt->RoundDigits()) : value);
        // The feed value starts from Value() without the unit factor used above. At a
        // concentration of 1 % a value of 60 gives 0.6.
        const QString inFeed = FormatFloat(QStringLiteral("0.###"), RoundToDigits(Rcp->Concentration() * 0.01 * qlt->Value(), 3));
        EXPECT_TRUE(text.contains(printed)) << qlt->QltShortName4Report().toStdString() << " " << printed.toStdString();
        EXPECT_TRUE(text.contains(inFeed)) << qlt->QltShortName4Report().toStdString() << " " << inFeed.toStdString();
    }
    EXPECT_GE(shown, 1) << "the choline of the demo premix";
    EXPECT_TRUE(text.contains(QStringLiteral("Витамины"))) << "the group's name from the raw dictionary";
    EXPECT_TRUE(text.contains(Rcp->FillerIng()->RawShortName())) << "the filler among the other components";
}
