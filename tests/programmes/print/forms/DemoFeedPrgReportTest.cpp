// The demo feed programme's report through the program's templates,
// exported to PDF and read back: each recipe with its number, tonnes, cost
// per tonne and cost, every line's share, tonnes and price, its nutrient
// values (the recipes side by side); the trace nutrients, nested ingredients, selling-price build-up,
// economic worksheet and premixes after them, the enterprise in the head;
// a programme with a recipe not calculated and a missing template are told
// to the user and nothing is shown.
#include "tests/recipes/print/forms/PrintSupport.h"
#include "tests/support/DemoRcpContext.h"
#include "tests/support/TestDb.h"

#include "core/NumericHelpers.h"
#include "core/database/QueryHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "programmes/MultiBlendDataModule.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "programmes/print/forms/FeedPrgReport.h"
#include "recipes/data/RcpNumbering.h"
#include "recipes/model/economics/SheetDocument.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpRawQlt.h"

#include <QRegularExpression>
#include <map>

namespace {

// Prints a programme loaded from a copy of the distribution database and compares the text of the
// PDF with figures worked out from the same recipes in memory. SetUp opens the copy, loads the
// dictionaries into Ctx and the programme into DM, and each test calls ShowFeedPrgReport with
// Prints.Env. The text of a shown document then stands in Prints.Texts and messages to the user in
// Prints.Notices, so a refusal is an empty Texts with a filled Notices. DM works through Store,
// Store through Tran and Tran through Db, which fixes the order of building and of taking down.
// Changes a test makes to DM or the database stay within that test.
class DemoFeedPrgReport : public ::testing::Test {
protected:
    // Each step needs the one before it: the file is copied, opened, read into Ctx, and only then
    // can the store and the programme be built on it. A failed ASSERT leaves SetUp at once and the
    // test body is not run, but TearDown still is, so later members may then be null.
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext reads the PDF back";
        ASSERT_TRUE(testing_support::LoadFbClient());
        const QString file = Dir.filePath(QStringLiteral("demo-programme-report.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(file, true, true));
        Db = testing_support::OpenDb(file);
        Ctx.Load(Db.get());
        Ctx.Tran.SetDefaultDatabase(Db.get());
        Host.Rcp = &Ctx;
        // The programme is found by its name, so the test does not depend on its ID. A null or
        // invalid QVariant converts to 0, which the check below turns into a clear failure instead
        // of a load of programme 0.
        const int demoID = testing_support::ScalarSql(Db.get(), QStringLiteral("select FEED_PRG_ID from FEED_PRG_LIST "
                                                                               "where FEED_PRG_NAME = ?"),
                                                      {QStringLiteral("Бройлеры 1000 т")})
                               .toInt();
        ASSERT_NE(demoID, 0);
        Tran = std::make_unique<TFbTransaction>(Db.get());
        Store = std::make_unique<TRcpDbStore>(Ctx, *Tran);
        DM = std::make_unique<TMultiBlendDM>(Host, Store.get());
        // The tests rely on these three recipes: they take recipes 0 and 1 by index, and the
        // worksheet test writes one total and three recipe values in a row.
        ASSERT_EQ(DM->Load(demoID), 3);
        // The currency name becomes part of the printed headings and sums, and the tests look for
        // it there, as in "Стоимость, руб./т".
        Prints.Settings.SetCurrencyShortName(QStringLiteral("руб."));
    }
    // Takes down in the reverse order of SetUp: the programme lets go of the store, the store of
    // the transaction, and the dictionaries are unloaded while the database is still open.
    void TearDown() override
    {
        DM.reset();
        Store.reset();
        // Tran is null when SetUp stopped before making it. What a test left uncommitted is rolled
        // back.
        if (Tran && Tran->Active())
            Tran->Rollback();
        Tran.reset();
        Ctx.Unload();
    }

    // Declared first and therefore destroyed last: the folder with the database file goes only
    // after Db has been released.
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    TDemoRcpContext Ctx;
    TMultiBlendHost Host;
    std::unique_ptr<TFbTransaction> Tran;
    std::unique_ptr<TRcpDbStore> Store;
    std::unique_ptr<TMultiBlendDM> DM;
    print_test::TPdfPrints Prints;
};

// Money as the program writes it: two decimals, the thousands grouped.
QString Money(double value) { return FormatMoney(value); }

} // namespace

// The expected figures are computed from the recipes with the same rounding and formatting as the
// print, so the test holds whatever amounts the demo data carry. Most searches cover the whole
// text, because the recipes stand side by side and have no block of text of their own.
TEST_F(DemoFeedPrgReport, EachRecipePrintsItsNumberTonnesLinesNutrientsAndCostsAsItHoldsThem)
{
    ASSERT_TRUE(DM->CanPrint(0)) << "the demo programme's recipes are calculated";
    Prints.ShotName = QStringLiteral("feed-programme-report");
    ASSERT_TRUE(ShowFeedPrgReport(*DM, TFeedPrgRptDM::frtFull, Prints.Env)) << Prints.Notices.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(Prints.Texts.size(), 1);
    const QString& text = Prints.Texts[0];
    EXPECT_TRUE(text.contains(Fmt(LC("Кормовая программа №%d"), DM->MultiblendNumber()))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Бройлеры 1000 т")));
    EXPECT_EQ(Prints.ExportNames.value(0), QStringLiteral("Бройлеры 1000 т"));
    double programme = 0;
    // The numbering is built from the print settings, so the number looked for has the form the
    // report gives it. SCOPED_TRACE adds it to each failure of this pass.
    for (const auto& rcp : DM->Recipes()) {
        const QString number = TRcpNumbering(RcpNumberingSettingsFrom(Prints.Settings)).GetSTRNUM(*rcp);
        ASSERT_FALSE(number.isEmpty());
        SCOPED_TRACE(number.toStdString());
        // The price is rounded before it is multiplied, so that the printed price times the
        // printed tonnes gives the printed cost. A price of 100.004 for 500 t counts as 100.00 and
        // gives 50,000.00, not 50,002.00. The programme's total adds up these same products.
        const double price = RoundToDigits(rcp->OutCost(), 2);
        programme += price * rcp->Header().ProdQnt();
        EXPECT_TRUE(text.contains(QStringLiteral("Рецепт ") + number));
        EXPECT_TRUE(text.contains(Money(price))) << price;
        EXPECT_TRUE(text.contains(Money(price * rcp->Header().ProdQnt()))) << price * rcp->Header().ProdQnt();
        EXPECT_TRUE(text.contains(FormatFloat(QStringLiteral("0.###"), rcp->Header().ProdQnt())));
        int lines = 0;
        // Lines without a share and the virtual concentrate's line are passed over; for the others
        // the share, name and price must be printed.
        for (const auto& line : rcp->RawList()) {
            if (line->RawPct() == 0 || line->RawID() == RcpIDs::VirtualConcentrateRaw)
                continue;
            ++lines;
            // A line dosed from outside is given in grams per tonne: 1 % is 10,000 g/t, so 0.05 %
            // becomes "500 г/т". Other lines keep per cent with their own number of decimals. The
            // format pads short numbers with blanks, which trimmed() takes off to match the text
            // in the PDF.
            const QString share = line->IsOuterDoze()
                                      ? Fmt(QStringLiteral("%5.0f %s"), line->RawPct() * 10000, LC("г/т")).trimmed()
                                      : Fmt(QStringLiteral("%2.*f %%"), line->RoundDigits(), line->RawPct());
            EXPECT_TRUE(text.contains(share)) << line->RawShortName4Report().toStdString() << " " << share.toStdString();
            EXPECT_TRUE(text.contains(line->RawShortName4Report())) << line->RawShortName4Report().toStdString();
            EXPECT_TRUE(text.contains(Money(line->RawPrice())));
        }
        // Without this a recipe with no lines would pass, as the loop above would have checked
        // nothing.
        EXPECT_GT(lines, 3);
        // The recipe's totals line: its printed shares, tonnes and the cost of its lines.
        double shares = 0, cost = 0;
        // The totals leave out raw 110 as well as the virtual concentrate, although the loop above
        // does look for raw 110 among the printed lines. Each line adds its share of its price: 60
        // % at 10,000 a tonne is 6,000.
        for (const auto& line : rcp->RawList())
            if (line->RawID() != RcpIDs::VirtualConcentrateRaw && line->RawID() != 110) {
                shares += line->RawPct();
                cost += line->RawPct() * line->RawPrice() / 100;
            }
        // The search starts at the heading, so an equal amount higher up does not count. If the
        // heading is absent the start is -1, which Qt takes as the last character, and an amount
        // of several characters cannot be found there.
        EXPECT_TRUE(text.indexOf(Money(shares), text.indexOf(QStringLiteral("Итого"))) > 0) << shares;
        EXPECT_TRUE(text.indexOf(Money(cost), text.indexOf(QStringLiteral("Стоимость, руб./т"))) > 0) << cost;
        int nutrients = 0;
        for (TRcpQlt* qlt : rcp->PrintableQltList()) {
            // The value is brought to the unit shown and rounded to the nutrient's own decimals
            // before the test for zero. So 0.004 with two decimals counts as 0 and is not expected
            // in the print.
            const double value = RoundToDigits(qlt->Value() * qlt->BaseToCurrent(), qlt->RoundDigits());
            if (!qlt->Printable() || value == 0)
                continue;
            ++nutrients;
            EXPECT_TRUE(text.contains(Fmt(QStringLiteral("%3.*f"), qlt->RoundDigits(), value).trimmed()))
                << qlt->QltShortName4Report().toStdString() << " " << value;
        }
        EXPECT_GT(nutrients, 3);
    }
    // The sum of the recipes' rounded costs, followed by the currency name set in SetUp.
    EXPECT_TRUE(text.contains(Money(programme) + QStringLiteral(" руб."))) << programme;
    // The footer: the programme's quantity and the pages.
    EXPECT_TRUE(text.contains(QStringLiteral("партию 1000 т")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Лист \\d+ из \\d+"))));
    // Every page says which of how many it is.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    EXPECT_GT(pages.size(), 1);
    // pdftotext ends a page with a form feed, so the split gives one part per page and drops the
    // empty one after the last. Each part must hold its own page number and the true number of
    // pages exactly once.
    for (int page = 0; page < pages.size(); ++page)
        EXPECT_EQ(pages[page].count(QStringLiteral("Лист %1 из %2").arg(page + 1).arg(pages.size())), 1)
            << "page " << page + 1 << " of " << pages.size();
    // The summary's price per tonne is the recipes' selling price, named so.
    EXPECT_TRUE(text.contains(QStringLiteral("Отпускная цена,"))) << "the summary's head";
    EXPECT_FALSE(text.contains(QStringLiteral("Цена корма")));
    EXPECT_TRUE(Prints.Notices.isEmpty());
    // The whole text is written out only after a failure, to show what was printed instead.
    if (HasFailure())
        std::cerr << text.toStdString();
}

// One recipe that is not calculated is enough to refuse the whole programme, for the full report
// and for the commercial proposal kind alike. Each call leaves one notice, hence two in all, and
// the size is asserted before the first is read.
TEST_F(DemoFeedPrgReport, AProgrammeWithARecipeNotCalculatedIsToldSoAndNothingIsShown)
{
    // The state is changed on the recipe in memory, after a load that left the programme
    // printable.
    DM->GetRcp(1)->Calc().SetCalcState(rcsRcpNotCalc, true);
    EXPECT_FALSE(ShowFeedPrgReport(*DM, TFeedPrgRptDM::frtFull, Prints.Env));
    EXPECT_FALSE(ShowFeedPrgReport(*DM, TFeedPrgRptDM::frtPrgCommPropos, Prints.Env));
    EXPECT_TRUE(Prints.Texts.isEmpty());
    ASSERT_EQ(Prints.Notices.size(), 2);
    EXPECT_EQ(Prints.Notices[0], LC("Кормовую программу, содержащую не рассчитанный рецепт, вывести на печать нельзя."));
}

TEST_F(DemoFeedPrgReport, AMissingTemplateIsNamedAndNothingIsShown)
{
    // The program's loading: a template the reports folder lacks is named.
    TRcpPrintEnv env = Prints.Env;
    const TRcpReportFactory shipped = env.NewReport;
    // The factory still makes a real report but replaces both of its callbacks. The first loads a
    // template by name, the second stands for showing the document and only leaves a mark in
    // Texts, so an empty Texts proves that it never ran.
    env.NewReport = [&](const std::vector<TRcpReportDataSet>& dataSets) -> std::unique_ptr<IRcpReport> {
        return std::make_unique<TRcpFrxReport>(
            dataSets,
            [](TfrxReport& report, const QString& name) {
                // Only the template whose name ends in FeedPrgQlt is turned into a file that does
                // not exist; "FeedPrg/FeedPrgQlt" becomes "FeedPrg/FeedPrgQlt-gone.fr3". The other
                // names lead to the templates in the reports folder, so the report fails on this
                // one alone.
                const QString file = testing_support::ProgramDir() + QStringLiteral("/reports/") +
                                     (name.endsWith(QStringLiteral("FeedPrgQlt")) ? name + QStringLiteral("-gone") : name) +
                                     QStringLiteral(".fr3");
                if (!QFileInfo::exists(file))
                    throw Exception(Fmt(LC("Не найден шаблон отчета: %s"), file));
                report.LoadFromFile(file);
            },
            [&](TfrxReport&, const QString&) { Prints.Texts << QStringLiteral("shown"); });
    };
    EXPECT_FALSE(ShowFeedPrgReport(*DM, TFeedPrgRptDM::frtFull, env));
    EXPECT_TRUE(Prints.Texts.isEmpty());
    // The exception thrown by the loader does not leave ShowFeedPrgReport: the call returns false
    // and the text arrives as the single notice, with the file's name in it.
    ASSERT_EQ(Prints.Notices.size(), 1);
    EXPECT_TRUE(Prints.Notices[0].contains(QStringLiteral("FeedPrg/FeedPrgQlt-gone.fr3"))) << Prints.Notices[0].toStdString();
}

// All input is prepared before the one call that prints: the setting, the address, the enterprise,
// the nested ingredient and the worksheet. The checks then go down the text by the positions of
// the headings: trace nutrients, build-up, worksheet and last the premixes.
TEST_F(DemoFeedPrgReport, TheTraceNutrientsNestedIngredientsBuildUpEconomicsAndPremixesFollowTheComposition)
{
    Prints.Settings.SetPrintOVPDataInFeedPrgRpt(true);
    Prints.ShotName = QStringLiteral("feed-programme-report-sections");
    // The enterprise of the recipes, with an address.
    testing_support::ExecSql(Db.get(), QStringLiteral("update CLIENTS_DICT set CLIENT_ADDRESS = ? where CLIENT_ID = 1"),
                             {QStringLiteral("г. Кормовск, ул. Полевая, 7")});
    for (const auto& rcp : DM->Recipes())
        rcp->Header().SetEnterpriseID(1);
    // The first recipe's premix carries 20 % of salt: 0.5 % of it is 1000 g/t of the feed.
    TRcpRaw* premix = nullptr;
    // The loop does not stop at the first match, so with several premixes the last one is taken.
    // The pointer belongs to the recipe and stays usable while DM holds it.
    for (const auto& line : DM->GetRcp(0)->RawList())
        if (line->IsPremix())
            premix = line.get();
    ASSERT_NE(premix, nullptr) << "the demo recipes hold a premix";
    // The salt is found among the recipe's lines by its name, but the nested ingredient is built
    // on the dictionary's raw of the same ID, not on the recipe's line.
    TRaw* salt = nullptr;
    for (const auto& line : DM->GetRcp(0)->RawList())
        if (line->RawShortName4Report().startsWith(QStringLiteral("Соль")))
            salt = Ctx.RawDct()->GetByID(line->RawID());
    ASSERT_NE(salt, nullptr);
    premix->NestedIngredients().Add(std::make_unique<TNestedIngredient>(premix, salt, 20.0));
    // The worksheet's rows from the fourth: a name, the total, the recipes.
    TSheetDocument sheet;
    // Puts the name in column 1 and the values from column 2 on. Rows are counted from zero, so
    // row 3 is the fourth. The first value is the total of the other three: 40.25 + 150.75 + 289.5
    // = 480.5.
    const auto row = [&](int r, const QString& name, std::initializer_list<double> values) {
        sheet.SetText(r, 1, name);
        int col = 2;
        for (double v : values)
            sheet.SetNumber(r, col++, v);
    };
    row(3, QStringLiteral("Прирост живой массы, т"), {480.5, 40.25, 150.75, 289.5});
    row(4, QStringLiteral("Затраты на корма за период"), {9876.5, 1111, 2222, 6543.5});
    // A row with numbers but no name ends the table. The row after it has a name and must still
    // not be printed.
    row(5, QString(), {1, 1, 1, 1});
    row(6, QStringLiteral("За пустой строкой"), {1, 1, 1, 1});

    ASSERT_TRUE(ShowFeedPrgReport(*DM, TFeedPrgRptDM::frtFull, Prints.Env, &sheet))
        << Prints.Notices.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(Prints.Texts.size(), 1);
    const QString& text = Prints.Texts[0];
    EXPECT_TRUE(text.contains(QStringLiteral("Наше предприятие")));
    EXPECT_TRUE(text.contains(QStringLiteral("г. Кормовск, ул. Полевая, 7")));
    const TRcpNumbering numbering(RcpNumberingSettingsFrom(Prints.Settings));
    // The trace nutrients of every recipe come after the nutrients, the
    // build-ups after them.
    const int qltAt = text.indexOf(QStringLiteral("Питательность рецептов"));
    const int ovpAt = text.indexOf(QStringLiteral("Формирование отпускной цены, "));
    // Only the text from the build-up on is split, so that rowOf does not meet a line of the same
    // name in an earlier section. The worksheet's rows can be looked up here too, since that
    // section comes after the build-up.
    const QStringList lines = text.mid(ovpAt).split(QLatin1Char('\n'));
    // The row of a name: the line that starts with it.
    const auto rowOf = [&lines](const QString& name) {
        for (const QString& line : lines)
            if (line.trimmed().startsWith(name))
                return line;
        return QString();
    };
    // The values of a row in the order of the recipes, each after the one before.
    const auto inOrder = [](const QString& row, const QStringList& values) {
        qsizetype at = 0;
        for (const QString& value : values) {
            at = row.indexOf(value, at);
            if (at < 0)
                return false;
            at += value.size();
        }
        return true;
    };
    const int bav = text.indexOf(QStringLiteral("Содержание БАВ в рецептах"));
    EXPECT_GT(bav, qltAt);
    EXPECT_LT(bav, ovpAt);
    // The build-up's lines, a row each, the recipes' values side by side after the line's total.
    std::map<QString, QStringList> buildUp;
    std::map<QString, double> totals;
    for (const auto& rcp : DM->Recipes()) {
        const QString number = numbering.GetSTRNUM(*rcp);
        SCOPED_TRACE(number.toStdString());
        EXPECT_GT(text.indexOf(QStringLiteral("Рецепт ") + number, bav), bav);
        int traces = 0;
        for (const auto& qlt : rcp->QltList()) {
            // The trace nutrients are checked with PureValue, where the nutrients of the first
            // test use Value. A value that rounds to zero is again not expected.
            const double value = RoundToDigits(qlt->PureValue() * qlt->BaseToCurrent(), qlt->RoundDigits());
            if (!qlt->IsTraceElement() || value == 0)
                continue;
            ++traces;
            EXPECT_TRUE(text.indexOf(Fmt(QStringLiteral("%3.*f"), qlt->RoundDigits(), value).trimmed(), bav) > bav)
                << qlt->QltShortName4Report().toStdString();
        }
        EXPECT_GT(traces, 0);
        EXPECT_GT(text.indexOf(QStringLiteral("Рецепт ") + number, ovpAt), ovpAt) << "a column of the build-up";
        for (const auto& item : rcp->Prices().OVPCalculator())
            if (item->Printable()) {
                buildUp[item->Naming()] << Money(item->Value());
                // The total adds the unrounded values and is rounded only when written: three
                // times 10.004 gives 30.01, while the printed parts of 10.00 would add up to
                // 30.00.
                totals[item->Naming()] += item->Value();
            }
    }
    ASSERT_FALSE(buildUp.empty());
    for (const auto& [naming, values] : buildUp) {
        const QString row = rowOf(naming);
        // The total comes first in the row and then the recipes' values. An item printable in only
        // some recipes has fewer values here, which inOrder accepts.
        EXPECT_TRUE(inOrder(row, QStringList{Money(totals[naming])} + values))
            << naming.toStdString() << ": " << row.toStdString();
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Вложенные ингредиенты рецептов")));
    // 0.5 % is 5,000 g/t of premix and 20 % of that is 1,000 g/t of salt. The word boundary keeps
    // 10000 from matching.
    EXPECT_TRUE(text.contains(QRegularExpression(salt->RawShortName4Report() + QStringLiteral("\\s+1000\\b"))))
        << "0.5 % of premix x 20 % of salt";
    // The worksheet's rows until the first without a name: the total, then a column per recipe.
    const int economic = text.indexOf(QStringLiteral("Экономика"));
    EXPECT_GT(economic, ovpAt);
    EXPECT_TRUE(inOrder(rowOf(QStringLiteral("Прирост живой массы, т")), {"480.5", "40.25", "150.75", "289.5"}))
        << rowOf(QStringLiteral("Прирост живой массы, т")).toStdString();
    EXPECT_TRUE(inOrder(rowOf(QStringLiteral("Затраты на корма за период")), {"9876.5", "1111", "2222", "6543.5"}));
    EXPECT_FALSE(text.contains(QStringLiteral("За пустой строкой")));
    // The premix after a header of its own, with the nutrients it carries.
    const int premixes = text.lastIndexOf(Fmt(LC("Кормовая программа №%d"), DM->MultiblendNumber()));
    EXPECT_GT(premixes, economic);
    const int premixAt = text.indexOf(premix->RawShortName4Report(), premixes);
    EXPECT_GT(premixAt, premixes);
    int nutrients = 0;
    for (const auto& qlt : DM->GetRcp(0)->QltList()) {
        // The recipe's nutrient gives the unit and the decimals, the premix the amount. A nutrient
        // that is not a trace element, or that the premix does not hold, counts as 0 and is
        // skipped.
        TRcpRawQlt* value = qlt->IsTraceElement() ? premix->RawQltByID(qlt->ID()) : nullptr;
        const double v = value ? RoundToDigits(value->ValueWOFerment() * qlt->BaseToCurrent(), qlt->RoundDigits()) : 0;
        if (v == 0)
            continue;
        ++nutrients;
        EXPECT_TRUE(text.indexOf(Fmt(QStringLiteral("%3.*f"), qlt->RoundDigits(), v).trimmed(), premixAt) > premixAt)
            << qlt->QltShortName4Report().toStdString();
    }
    EXPECT_GT(nutrients, 0);
    EXPECT_TRUE(text.contains(QStringLiteral("партию 1000 т")));
    if (HasFailure())
        std::cerr << text.toStdString();
}

// The first recipe alone gets a concentrate, by a flag on one of its lines. The programme's title
// opens each part, so its places in the text mark where the concentrate part begins and ends.
TEST_F(DemoFeedPrgReport, AConcentrateFollowsAHeaderOfItsOwnAndThePremixesAThirdOne)
{
    // The first recipe's meat and bone meal goes into its concentrate.
    TRcpRaw* meal = nullptr;
    for (const auto& line : DM->GetRcp(0)->RawList())
        if (line->RawShortName4Report().startsWith(QStringLiteral("Мука мясокостная")))
            meal = line.get();
    ASSERT_NE(meal, nullptr);
    meal->SetConcentrated(true);
    ASSERT_TRUE(ShowFeedPrgReport(*DM, TFeedPrgRptDM::frtFull, Prints.Env)) << Prints.Notices.join(QLatin1Char('\n')).toStdString();
    // value(0) gives an empty text when nothing was printed, so the checks below fail without an
    // index out of range.
    const QString& text = Prints.Texts.value(0);
    const QString title = Fmt(LC("Кормовая программа №%d"), DM->MultiblendNumber());
    EXPECT_EQ(text.count(title), 3) << "the programme's, the concentrate's and the premixes' headers";
    EXPECT_EQ(text.count(QStringLiteral("Стоимость кормовой программы")), 1) << "the recipes' table under the first only";
    // The search goes on one character after the first title, which finds the second one, the
    // concentrate part's.
    const int second = text.indexOf(title, text.indexOf(title) + 1);
    const QString number = TRcpNumbering(RcpNumberingSettingsFrom(Prints.Settings)).GetSTRNUM(*DM->GetRcp(0));
    // The recipes that have a concentrate stand in its columns: the first alone.
    const int conc = text.indexOf(QStringLiteral("Концентраты рецептов"));
    EXPECT_GT(conc, second);
    EXPECT_GT(text.indexOf(QStringLiteral("Рецепт ") + number, conc), conc);
    const QString other = TRcpNumbering(RcpNumberingSettingsFrom(Prints.Settings)).GetSTRNUM(*DM->GetRcp(1));
    // The next title closes the concentrate part. The second recipe's number is looked for only
    // between the two, as it does stand elsewhere in the report.
    const int concEnd = text.indexOf(title, conc);
    EXPECT_EQ(text.mid(conc, concEnd - conc).indexOf(QStringLiteral("Рецепт ") + other), -1) << "no concentrate, no column";
    const int mealAt = text.indexOf(meal->RawShortName4Report(), conc);
    EXPECT_GT(mealAt, conc);
    // Its share in the feed and its tonnes for the recipe's quantity on its row.
    const QString mealRow = text.mid(mealAt, text.indexOf(QLatin1Char('\n'), mealAt) - mealAt);
    EXPECT_TRUE(mealRow.contains(Fmt(QStringLiteral("%2.*f %%"), meal->RoundDigits(), meal->RawPct())))
        << mealRow.toStdString();
    EXPECT_LT(conc, text.lastIndexOf(title));
    if (HasFailure())
        std::cerr << text.toStdString();
}
