// The prints of a compound feed in memory through the program's templates:
// the main print with the recipe's number, shares, nutrient values, limits
// and costs as the recipe holds them; an outer dose in grams a tonne; the
// concentrate print of the concentrate's own lines and the mixing scheme
// with the concentrate's row; both agreements with the agreement date; the
// nested premixes offered once after the preview.
#include "tests/recipes/print/forms/PrintSupport.h"
#include "tests/support/MemoryRcpContext.h"

#include "core/NumericHelpers.h"
#include "platform/base/Format.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/print/MixedFeedRcpDM.h"

namespace {

constexpr int kProtein = 7;
constexpr int kFat = 9;

// Builds a small feed by hand, without a database or an optimiser, so its shares, prices and
// limits are known exactly. SetUp adds nutrients and raws to the context, then the recipe's lines
// and constraints. Tests change flags, doses or settings, call Print() and search the returned
// text. The same recipe and module serve every print within a test, so a flag stays set until the
// test clears it.
class MixedFeedPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext reads the PDF back";
        Ctx.KindRegistry.RegisterPrintModule(rtRcp, [this](TAbstRcpData& rcp) -> std::unique_ptr<IRcpPrintModule> {
            return std::make_unique<TMixedFeedRcpDM>(rcp, Prints.Env);
        });
        Ctx.Raw.AddQlt(kProtein, 4, 2, 2, QStringLiteral("Сырой протеин"));
        Ctx.Raw.AddQlt(kFat, 4, 2, 2, QStringLiteral("Сырой жир"));
        const struct {
            int id;
            const char* name;
            double protein, fat;
        } raws[] = {{-1, "Пшеница", 12, 2}, {-2, "Шрот соевый", 46, 1.5}, {-3, "Масло подсолнечное", 0, 99},
                    {-4, "Фермент", 0, 0}};
        // The raws must be in the context before the recipe refers to them by id. The names are
        // UTF-8 literals and are decoded as such.
        for (const auto& r : raws)
            Ctx.AddRaw(r.id, {{18, 88}, {kProtein, r.protein}, {kFat, r.fat}})->SetRawShortName4Report(QString::fromUtf8(r.name));
        Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        Rcp->Doc().STRNUM = QStringLiteral("КБ-7");
        // The shares make exactly 100, and the last two together make 4.5, which the concentrate
        // test relies on. The costs are 9870, 10500, 3816.5 and 90, in all 24276.5 a tonne.
        const struct {
            int id;
            double pct, price;
        } lines[] = {{-1, 70.5, 14000}, {-2, 25, 42000}, {-3, 4.49, 85000}, {-4, 0.01, 900000}};
        for (const auto& l : lines) {
            TRcpRaw* line = Rcp->AddIngredient(l.id, 0, 0);
            line->SetRawPct(l.pct);
            line->SetRawPrice(l.price);
        }
        // The recipe keeps within both limits. Weighted by share, protein is (70.5 * 12 + 25 * 46)
        // / 100 = 19.96 against a minimum of 16, and fat is 6.2301 against a maximum of 8.
        Rcp->AddQltConstraint(kProtein)->SetQltMin(16);
        Rcp->AddQltConstraint(kFat)->SetQltMax(8);
        // Runs after the constraints are added, so that the nutrients they bring into the list are
        // marked too.
        for (const auto& qlt : Rcp->QltList())
            qlt->SetPrintable(true);
        // Nothing is solved here; the state is set by hand so that the recipe counts as
        // calculated.
        Rcp->Calc().SetCalcState(rcsRcpOptimal, true);
    }
    TMixedFeedRcpDM& Module() { return dynamic_cast<TMixedFeedRcpDM&>(Rcp->RcpDM()); }
    QString Print()
    {
        // Clearing first makes item 0 the document of this call. Notices are left alone and add up
        // over several prints.
        Prints.Texts.clear();
        Rcp->Print(QStringLiteral("acPrintRcp"));
        // value(0) gives an empty string when nothing was shown, so the checks fail without an
        // index error.
        return Prints.Texts.value(0);
    }

    print_test::TPdfPrints Prints;
    TMemoryRcpContext Ctx;
    std::unique_ptr<TMixedFeedRcpData> Rcp;
};

} // namespace

TEST_F(MixedFeedPrint, TheMainPrintShowsTheRecipeAsItHoldsIt)
{
    const QString text = Print();
    ASSERT_EQ(Prints.Texts.size(), 1) << "one document of six templates";
    EXPECT_TRUE(text.contains(QStringLiteral("РЕЦЕПТ КОМБИКОРМА № КБ-7"))) << text.toStdString();
    double cost = 0;
    for (const auto& line : Rcp->RawList()) {
        if (!line->IsInnerDoze())
            continue;
        const QString share = Fmt(QStringLiteral("%2.*f %%"), line->RoundDigits(), line->RawPct());
        const QString lineCost = FormatMoney(line->RawPct() * 0.01 * line->RawPrice());
        // The total adds up unrounded costs and is formatted once, so the rounding of single lines
        // does not build up in it.
        cost += line->RawPct() * 0.01 * line->RawPrice();
        EXPECT_TRUE(text.contains(line->RawShortName4Report())) << line->RawShortName4Report().toStdString();
        EXPECT_TRUE(text.contains(share)) << share.toStdString();
        EXPECT_TRUE(text.contains(lineCost)) << lineCost.toStdString();
    }
    EXPECT_TRUE(text.contains(FormatMoney(cost))) << "the cost per tonne";
    for (const int id : {kProtein, kFat}) {
        const TRcpQlt* qlt = Rcp->GetQltByID(id);
        ASSERT_NE(qlt, nullptr);
        const QString value = FormatFloat(QStringLiteral("0.####"), RoundToDigits(qlt->Value(), qlt->RoundDigits()));
        EXPECT_TRUE(text.contains(qlt->QltShortName4Report() )) << qlt->QltShortName4Report().toStdString();
        EXPECT_TRUE(text.contains(value)) << value.toStdString() << "\n" << text.toStdString();
    }
    EXPECT_TRUE(text.contains(QStringLiteral("16"))) << "the protein's minimum";
    // The lines were entered in falling order of share, from 70.5 down to 0.01, so the expected
    // list follows the table in SetUp.
    EXPECT_TRUE(text.contains(QStringLiteral("Состав: Пшеница, Шрот соевый, Масло подсолнечное, Фермент")))
        << "the composition by falling share";
    EXPECT_EQ(Module().mdsRcpRaw.RecordCount(), 0) << "the tables are emptied after the print";
}

TEST_F(MixedFeedPrint, AnOuterDoseIsInGramsATonneWithoutAPercentSign)
{
    Rcp->GetRawByID(-4)->SetIsOuterDoze(true);
    const QString text = Print();
    // The enzyme's 0.01 % is 100 g in a tonne, so the text looked for is "100 г/т".
    const QString dose = Fmt(QStringLiteral("%5.0f %s"), 0.01 * 10000, QStringLiteral("г/т")).trimmed();
    EXPECT_TRUE(text.contains(dose)) << dose.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(dose + QStringLiteral(" %")));
}

TEST_F(MixedFeedPrint, TheConcentratePrintShowsTheConcentratesOwnLines)
{
    // The oil and the enzyme make the concentrate (its line, raw 100, stands for them).
    Ctx.AddRaw(RcpIDs::VirtualConcentrateRaw, {{18, 0}});
    // No share is set on this line. The 4.5 expected below is the sum of its two members, 4.49 and
    // 0.01.
    Rcp->AddIngredient(RcpIDs::VirtualConcentrateRaw, 0, 0);
    TRcpRaw* oil = Rcp->GetRawByID(-3);
    TRcpRaw* enzyme = Rcp->GetRawByID(-4);
    oil->SetConcentrated(true);
    enzyme->SetConcentrated(true);
    TMixedFeedRcpDM& dm = Module();
    dm.isPrintConc = true;
    const QString text = Print();
    // The concentrate's share of the feed in the title.
    const QString title =
        Fmt(QStringLiteral("%10.*f%% КОНЦЕНТРАТА № КБ-7"), Rcp->Sums().MaxRoundDigits(), 4.5).trimmed();
    EXPECT_TRUE(text.contains(title)) << title.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Масло подсолнечное")));
    // The share is taken within the concentrate and not within the feed: 4.49 / 4.5 is 99.78 %.
    EXPECT_TRUE(text.contains(Fmt(QStringLiteral("%2.*f %%"), oil->RoundDigits(), 99.78)))
        << "the share in the concentrate\n" << text.toStdString();
    // The two spaces after the name stand for the gap before the next column of a table row. A
    // name followed by a comma in running text would not match.
    EXPECT_FALSE(text.contains(QStringLiteral("Пшеница  "))) << "the lines outside the concentrate are not listed";
    EXPECT_FALSE(text.contains(QStringLiteral("Мин."))) << "a concentrate print has no limits";

    // The mixing scheme: the lines outside the concentrate and one row for it.
    dm.isPrintConc = false;
    dm.IsPrintWConc = true;
    // A second print of the same recipe; Print() drops the first document, so only the scheme is
    // searched.
    const QString scheme = Print();
    EXPECT_TRUE(scheme.contains(QStringLiteral("СХЕМА СМЕШИВАНИЯ КОНЦЕНТРАТА"))) << scheme.toStdString();
    const QString row =
        Fmt(QStringLiteral("%s %10.*f%%"), QStringLiteral("КОНЦЕНТРАТ"), Rcp->Sums().MaxRoundDigits(), 4.5)
            .simplified();
    // Both sides are simplified because the width of 10 in the format and the page layout pad with
    // different numbers of spaces.
    EXPECT_TRUE(scheme.simplified().contains(row)) << row.toStdString();
    EXPECT_TRUE(scheme.contains(QStringLiteral("Пшеница")));
    EXPECT_TRUE(scheme.contains(QStringLiteral("Состав концентрата: Масло подсолнечное, Фермент")));
}

// Prints twice with the same module and changes one flag between the prints, so the date can
// depend only on that flag. The year 2026 matches the fixed Today of the print environment.
TEST_F(MixedFeedPrint, BothAgreementsBringTheAgreementDate)
{
    TMixedFeedRcpDM& dm = Module();
    dm.isPrintPHS = true;
    dm.isPrintQHS = true;
    dm.isPrintWPremix = true;
    const QString text = Print();
    for (const QString& shown : {QStringLiteral("УТВЕРЖДАЮ"), QStringLiteral("СОГЛАСОВАНО"),
                                 QStringLiteral("\"__\" ___________ 2026г.")})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
    // One of them alone: no date.
    dm.isPrintPHS = false;
    // The pattern is shorter than the one above, without the quotes and the closing letter, so a
    // partly printed date is caught as well.
    EXPECT_FALSE(Print().contains(QStringLiteral("___________ 2026")));
}

TEST_F(MixedFeedPrint, NestedPremixesAreOfferedOnceAfterThePreviewWhenTheSettingAsks)
{
    // Two lines stand for recipes of the archive.
    Rcp->GetRawByID(-1)->SetDocID(501);
    Rcp->GetRawByID(-2)->SetDocID(502);
    Print();
    EXPECT_TRUE(Prints.Notices.isEmpty()) << "the setting is off: nothing is asked";

    Prints.Settings.Set("PrintNestedPremix", true);
    Print();
    // Notices are not cleared between prints, so one entry also shows that the first print asked
    // nothing.
    ASSERT_EQ(Prints.Notices.size(), 1) << "one question for both";
    EXPECT_EQ(Prints.Notices[0], QStringLiteral("Распечатать вложенный премикс?"));
    EXPECT_EQ(Prints.Texts.size(), 1) << "answered No: only the feed was printed";
}
