// The prints of a premix in memory through the program's templates: the
// recipe lists its components stage by stage in grams a tonne; the filler,
// the last row, takes what the rounding left; the certificate lists the vitamins and minerals
// in the premix and in the feed; a negative filler quantity is refused
// before anything is shown; the full nutrient list.
#include "tests/recipes/model/PremixRaws.h"
#include "tests/recipes/print/forms/PrintSupport.h"

#include "core/NumericHelpers.h"
#include "platform/base/Format.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/print/PrmxRcpDM.h"

namespace {

using namespace PremixRaws;

// Prints a premix made in memory, whose shares come from the recipe's own calculation and not from
// an optimiser. SetUp puts in the filler, then two nutrient minimums, then the carriers and a
// directly dosed component, and calculates last. Most tests go through Rcp->Print and read the PDF
// text. The recipe test also fills the module's tables itself, to check the rows before a print
// empties them.
class PrmxPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext reads the PDF back";
        Ctx.KindRegistry.RegisterPrintModule(rtPrmx, [this](TAbstRcpData& rcp) -> std::unique_ptr<IRcpPrintModule> {
            return std::make_unique<TPrmxRcpDM>(rcp, Prints.Env);
        });
        PremixRaws::Add(Ctx);
        // The report names are set on the raws before the recipe is created; the tests look for
        // them in the printed text.
        for (const auto& [id, name] : {std::pair{Carrier, "Витамин-носитель"}, std::pair{Carrier2, "Минерал-носитель"},
                                       std::pair{Direct, "Антиоксидант"}, std::pair{Filler, "Отруби пшеничные"}})
            Ctx.Raw.Raws.GetByID(id)->SetRawShortName4Report(QString::fromUtf8(name));
        // Two digits of percent make steps of 0.01 %, or 100 g a tonne. Steps this coarse leave a
        // remainder for the filler to take.
        Prints.Settings.SetPremixPctDigits(2);
        Rcp = Ctx.NewRecipe<TPremixRcpData>(22);
        Rcp->Doc().STRNUM = QStringLiteral("ПМ-3");
        // The filler goes in before the constraints and the other components. As the only one it
        // has the whole ratio of 100.
        for (const auto& [rawID, ratio] : {std::pair{Filler, 100.0}}) {
            TPremixRaw* filler = Rcp->PrmxAddIngredient(rawID, ratio, 0, 0);
            filler->SetIsFiller(true, true);
            filler->SetRawRatio(ratio);
        }
        Rcp->AddQltConstraint(Vitamin)->SetQltMin(1234);
        Rcp->AddQltConstraint(Mineral)->SetQltMin(5000);
        for (const int id : {Carrier, Carrier2, Direct})
            Rcp->PrmxAddIngredient(id, 100, 0, 0);
        // The antioxidant is dosed directly: 150 g a tonne of feed.
        static_cast<TPremixRaw*>(Rcp->GetRawByID(Direct))->SetDozeInFeed(150);
        // Each nutrient is marked for both the ordinary and the wide report, since the tests print
        // documents of several kinds.
        for (const auto& qlt : Rcp->QltList()) {
            qlt->SetPrintable(true);
            qlt->SetPrintableForWideReport(true);
        }
        // Has to come last: the shares and nutrient values that the tests read depend on all the
        // lines, minimums and the dose set above.
        Rcp->CalcIntegrals();
    }
    TPrmxRcpDM& Module() { return dynamic_cast<TPrmxRcpDM&>(Rcp->RcpDM()); }

    print_test::TPdfPrints Prints;
    TMemoryRcpContext Ctx;
    std::unique_ptr<TPremixRcpData> Rcp;
};

} // namespace

TEST_F(PrmxPrint, TheRecipeListsTheComponentsStageByStageInGramsATonne)
{
    TPrmxRcpDM& dm = Module();
    dm.isPrintPrice = true;
    // Filled directly, because the rows can no longer be read once Print has finished.
    ASSERT_TRUE(dm.FillTables());
    // The components as printed make 100: the filler, appended last, took
    // what the rounding left.
    double sum = 0;
    int fillerTotals = 0;
    for (dm.mdsTables.First(); !dm.mdsTables.Eof(); dm.mdsTables.Next()) {
        const int stage = dm.mdsTables.FieldValue(QStringLiteral("STAGE")).toInt();
        // A row with sequence id -1 is a total. Adding it to the sum would count its components
        // twice.
        const bool total = dm.mdsTables.FieldValue(QStringLiteral("SEQUENCE_ID")).toInt() == -1;
        // The comparison adds 1 for each row of stage 5, so the zero expected below means that
        // there is none.
        fillerTotals += stage == 5;
        if (!total)
            sum += dm.mdsTables.FieldValue(QStringLiteral("PCT")).toDouble();
    }
    EXPECT_EQ(fillerTotals, 0) << "a single filler has no total row";
    // The tolerance covers only floating-point error; a lost step of 0.01 would fail.
    EXPECT_NEAR(sum, 100, 1e-9);

    Rcp->Print(QStringLiteral("acPrintPrice"));
    ASSERT_EQ(Prints.Texts.size(), 1);
    const QString& text = Prints.Texts[0];
    EXPECT_TRUE(text.contains(QStringLiteral("РЕЦЕПТ ПРЕМИКСА"))) << text.toStdString();
    for (const int id : {Carrier, Carrier2, Direct, Filler}) {
        const TRcpRaw* line = Rcp->GetRawByID(id);
        ASSERT_NE(line, nullptr);
        // The expected grams come from the recipe line and not from the table, so this compares
        // the print with the model.
        const QString input = FormatFloat(QStringLiteral("0.##"), line->RawPct() * 10000);
        EXPECT_TRUE(text.contains(line->RawShortName4Report())) << line->RawShortName4Report().toStdString();
        EXPECT_TRUE(text.contains(input)) << line->RawShortName4Report().toStdString() << " " << input.toStdString();
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Содержание в 1 кг премикса")));
    EXPECT_EQ(dm.mdsTables.RecordCount(), 0) << "the tables are emptied after the print";
}

TEST_F(PrmxPrint, TheCertificateListsTheVitaminsAndMineralsInThePremixAndTheFeed)
{
    TPrmxRcpDM& dm = Module();
    dm.isPrintQltCert = true;
    Prints.ShotName = QStringLiteral("premix-certificate");
    Rcp->Print(QStringLiteral("acPrintRcp"));
    ASSERT_EQ(Prints.Texts.size(), 1);
    const QString& text = Prints.Texts[0];
    EXPECT_TRUE(text.contains(QStringLiteral("КАЧЕСТВЕННОЕ УДОСТОВЕРЕНИЕ"))) << text.toStdString();
    for (const int id : {Vitamin, Mineral}) {
        const TRcpQlt* qlt = Rcp->GetQltByID(id);
        // The value is converted to the nutrient's current unit before it is rounded. The mask
        // then drops trailing zeros, so 12.50 is looked for as 12.5.
        const QString value = FormatFloat(QStringLiteral("0.####"), RoundToDigits(qlt->Value() * qlt->BaseToCurrent(), qlt->RoundDigits()));
        EXPECT_TRUE(text.contains(value)) << id << " " << value.toStdString() << "\n" << text.toStdString();
        // In a kilogram of feed at the premix's inclusion rate.
        const QString inFeed = FormatFloat(QStringLiteral("0.###"), RoundToDigits(Rcp->Concentration() * 0.01 * qlt->Value(), 3));
        // The inclusion rate is a percentage, hence the factor 0.01: at 1 % a value of 5000
        // becomes 50 in the feed.
        EXPECT_TRUE(text.contains(inFeed)) << id << " " << inFeed.toStdString();
    }
    // A component without a nutrient of its own, under its short name.
    EXPECT_TRUE(text.contains(Rcp->GetRawByID(Direct)->RawShortName())) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Рецепт рассчитан"))) << "a certificate has no footer";
}

TEST_F(PrmxPrint, ANegativeFillerQuantityIsRefusedBeforeAnythingIsShown)
{
    // One component at 150 % leaves at most -50 % for the filler, as long as the other shares are
    // not negative.
    Rcp->GetRawByID(Direct)->SetRawPct(150);
    Module().isPrintPrice = true;
    // The exception is caught by hand so that its message can be compared. Reaching ADD_FAILURE
    // means that the print was not refused.
    try {
        Rcp->Print(QStringLiteral("acPrintPrice"));
        ADD_FAILURE() << "printed";
    } catch (const ERcpPrintRefused& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Премикс с отрицательным количеством наполнителя нельзя вывести на печать!"));
    }
    // A text is added only when a document is shown, so an empty list proves that the refusal came
    // first.
    EXPECT_TRUE(Prints.Texts.isEmpty());
}

TEST_F(PrmxPrint, TheFullNutrientListAndTheTechnologicalCards)
{
    TPrmxRcpDM& dm = Module();
    dm.PrintAllQlt(QStringLiteral("Все качественные показатели"));
    ASSERT_EQ(Prints.Texts.size(), 1);
    EXPECT_TRUE(Prints.Texts[0].contains(QStringLiteral("Все качественные показатели премикса"))) << Prints.Texts[0].toStdString();
    // The caption passed in becomes the export name unchanged, while the printed title has one
    // more word.
    EXPECT_EQ(Prints.ExportNames[0], QStringLiteral("Все качественные показатели"));
    // Each pass sets one flag through a pointer to member and clears it after printing, so two
    // cards are never selected together. The form 14-9 flag must stay last, because the final
    // check reads the last text.
    for (bool TPrmxRcpDM::*flag : {&TPrmxRcpDM::isPrintTech, &TPrmxRcpDM::isPrintTech2, &TPrmxRcpDM::isPrintTechQuindel,
                                   &TPrmxRcpDM::isPrintTech14_9}) {
        dm.*flag = true;
        Rcp->Print(QStringLiteral("acPrintTech"));
        dm.*flag = false;
        EXPECT_TRUE(Prints.Texts.last().contains(QStringLiteral("Технологическая карта"))) << Prints.Texts.last().toStdString();
        EXPECT_TRUE(Prints.Texts.last().contains(QStringLiteral("Отруби пшеничные")));
    }
    // One nutrient list and four cards; nothing clears Texts in this test.
    EXPECT_EQ(Prints.Texts.size(), 5);
    EXPECT_TRUE(Prints.Texts.last().contains(QStringLiteral("форма 14-9")));
}
