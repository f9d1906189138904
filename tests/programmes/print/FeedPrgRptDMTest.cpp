// The programme report's tables of the fixture's three broiler recipes:
// one summary row per recipe with its tonnes and cost, the lines each kind
// of report prints, the crude protein in the names, the values the
// templates ask for, the sums of the report functions, the trace
// nutrients, nested ingredients, premixes, selling-price build-up and
// economic worksheet; a ration programme's costs per head and day; and a
// programme without recipes is refused.
#include "tests/programmes/FeedPrgDbFixture.h"
#include "tests/support/MemorySettings.h"

#include "core/NumericHelpers.h"
#include "platform/base/Format.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "localisation/LCStrings.h"
#include "programmes/print/FeedPrgRptDM.h"
#include "recipes/model/economics/SheetDocument.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpQltRelation.h"

namespace {

// Each test gets a stored programme already opened in Prg and a print environment in Env. Tests
// change Settings or the recipes directly, then build a TFeedPrgRptDM over them and read its
// tables.
class FeedPrgRptDMTest : public TFeedPrgDbFixture {
protected:
    // The base class's set-up comes first, ahead of storing and opening the programme. Env keeps
    // the address of Settings, so a test can change a setting later and the next build sees it.
    void SetUp() override
    {
        TFeedPrgDbFixture::SetUp();
        Settings.SetCurrencyShortName(QStringLiteral("руб."));
        Env.Settings = &Settings;
        Prg = Open(StoreProgramme());
    }
    // The column of a table, row by row.
    static QStringList Column(TMemTableEh& table, const QString& field)
    {
        // Reading a column moves the table's own cursor from the first row past the last. A test
        // that then needs a current row has to place the cursor again with First, Next or Last.
        QStringList values;
        for (table.First(); !table.Eof(); table.Next())
            values << table.FieldByName(field).AsString();
        return values;
    }
    TMemorySettings Settings;
    TRcpPrintEnv Env;
    // Declared last, so it is destroyed first, while Settings and Env still exist.
    std::unique_ptr<TOpen> Prg;
};

} // namespace

TEST_F(FeedPrgRptDMTest, TheSummaryHasARowPerRecipeWithItsTonnesAndTheReportKindsChooseTheLines)
{
    TMultiBlendDM& dm = Prg->DM;
    TFeedPrgRptDM report(dm, Env);
    report.BuildTables(TFeedPrgRptDM::frtFull);
    // The tonnes of the three recipes add up to the BatchAmount checked below: 100 + 300 + 600 =
    // 1000.
    EXPECT_EQ(Column(report.mdsRcpSummary, QStringLiteral("QNT")), (QStringList{"100", "300", "600"}));
    EXPECT_EQ(report.mdsRcpRaw.RecordCount(), 6);
    QVariant value;
    ASSERT_TRUE(report.GetValue(QStringLiteral("BatchAmount"), value));
    EXPECT_EQ(value.toDouble(), 1000);
    // The name is asked for here in lower case and further down as "ShowPrice"; both spellings
    // have to find the same value.
    ASSERT_TRUE(report.GetValue(QStringLiteral("showprice"), value));
    EXPECT_TRUE(value.toBool());
    // The return value tells whether the name is known; the value itself comes back through the
    // second argument.
    EXPECT_FALSE(report.GetValue(QStringLiteral("Nowhere"), value));

    // A raw of the concentrate leaves the concentrate's proposal and has
    // its own table; a share of 0 never prints.
    dm.GetRcp(0)->GetRawByID(-2)->SetConcentrated(true);
    // Of the 6 lines, one goes to the concentrate and one drops out with its share of 0, which
    // leaves the 4 expected below.
    dm.GetRcp(2)->GetRawByID(-3)->SetRawPct(0);
    report.BuildTables(TFeedPrgRptDM::frtConcCommPropos);
    EXPECT_EQ(report.mdsRcpRaw.RecordCount(), 4);
    EXPECT_EQ(Column(report.mdsConcentrate, QStringLiteral("RAW_ID")), QStringList{"-2"});
    // Prices depend on the kind of report: the full one shows them, the proposal does not. The
    // second BuildTables on the same object has to replace both the rows and this answer.
    ASSERT_TRUE(report.GetValue(QStringLiteral("ShowPrice"), value));
    EXPECT_FALSE(value.toBool());
}

TEST_F(FeedPrgRptDMTest, TheLinesStandARowPerRawWithACellPerRecipeForTheColumnLayout)
{
    TMultiBlendDM& dm = Prg->DM;
    dm.GetRcp(2)->GetRawByID(-3)->SetRawPct(0);
    TFeedPrgRptDM report(dm, Env);
    report.BuildTables(TFeedPrgRptDM::frtFull);
    // The layout has one row for a raw however many recipes use it, unlike mdsRcpRaw, which has a
    // row per recipe and raw.
    ASSERT_EQ(report.mdsMultiBlendRptData.RecordCount(), 2) << "each raw once";
    // The table's cursor is a hidden argument of RCPPERCENT: the call passes only the recipe's id,
    // and the raw is that of the current row. Calling Column inside this loop would move the
    // cursor and end it early.
    for (report.mdsMultiBlendRptData.First(); !report.mdsMultiBlendRptData.Eof(); report.mdsMultiBlendRptData.Next()) {
        const int rawID = report.mdsMultiBlendRptData.FieldValue(QStringLiteral("RAW_ID")).toInt();
        for (const auto& rcp : dm.Recipes()) {
            SCOPED_TRACE(QStringLiteral("raw %1, recipe %2").arg(rawID).arg(rcp->RcpID()).toStdString());
            const TRcpRaw* line = rcp->GetRawByID(rawID);
            // A recipe may lack the raw altogether or hold it with a share of 0; both count as
            // unused and must give an empty cell.
            const bool used = line && line->RawPct() != 0;
            QVariant share;
            // The call succeeds even when the cell is empty. True means that the function is
            // known, not that there is something to print.
            ASSERT_TRUE(report.CalcReportFunction(QStringLiteral("RCPPERCENT"), {rcp->RcpID()}, share));
            EXPECT_EQ(share.toString().isEmpty(), !used) << share.toString().toStdString();
            if (used)
                EXPECT_TRUE(share.toString().endsWith(QStringLiteral(" %"))) << share.toString().toStdString();
        }
        // An id that is no recipe's has no cell.
        QVariant none;
        // Here 0 matches nothing, whereas in RCPRAWCOST, RCPRAWTOTAL and RCPHEADS it stands for
        // the whole programme.
        ASSERT_TRUE(report.CalcReportFunction(QStringLiteral("RCPPERCENT"), {0}, none));
        EXPECT_TRUE(none.toString().isEmpty());
    }
}

TEST_F(FeedPrgRptDMTest, TheCrudeProteinOfTheActiveRecipeFollowsTheNamesWhenTheSettingsAskForIt)
{
    TFeedPrgRptDM report(Prg->DM, Env);
    report.BuildTables(TFeedPrgRptDM::frtFull);
    // The names are read once with the setting still off, as the base to which the protein suffix
    // is added below.
    const QStringList plain = Column(report.mdsRcpRaw, QStringLiteral("RAW_NAME"));
    // The same report object is kept: the setting has to be read again at each BuildTables, not
    // once when the report is made.
    Settings.SetPrintCPInRawList(true);
    report.BuildTables(TFeedPrgRptDM::frtFull);
    const QStringList names = Column(report.mdsRcpRaw, QStringLiteral("RAW_NAME"));
    ASSERT_EQ(names.size(), plain.size());
    // Raw -2 has 40 % of crude protein in the fixture's dictionary.
    EXPECT_EQ(names[1], plain[1] + QStringLiteral(" (") + LC("СП") + QStringLiteral(" 40.00%)"));
}

TEST_F(FeedPrgRptDMTest, AProgrammeWithoutRecipesIsRefused)
{
    TMultiBlendDM& dm = Prg->DM;
    // The first recipe is deleted until none is left, so no index has to be adjusted as the list
    // shrinks.
    while (dm.RcpCount() > 0)
        dm.DeleteRcp(dm.GetRcp(0));
    // The factory hands out no report at all, so the refusal must come as ERcpPrintRefused without
    // relying on one.
    Env.NewReport = [](const std::vector<TRcpReportDataSet>&) -> std::unique_ptr<IRcpReport> { return nullptr; };
    TFeedPrgRptDM report(dm, Env);
    EXPECT_THROW(report.MakeReport(TFeedPrgRptDM::frtFull), ERcpPrintRefused);
}

TEST_F(FeedPrgRptDMTest, TheReportFunctionsSumThePrintedLinesOfARecipeOrOfTheWholeProgramme)
{
    TMultiBlendDM& dm = Prg->DM;
    // Raw IDs here are negative, so the price comes out positive and different for each raw: raw
    // -2 costs 2000. Equal prices would hide a sum that took the wrong line.
    for (const auto& rcp : dm.Recipes())
        for (const auto& line : rcp->RawList())
            line->SetRawPrice(1000 * -line->RawID());
    dm.GetRcp(1)->GetRawByID(-2)->SetConcentrated(true);
    TFeedPrgRptDM report(dm, Env);
    report.BuildTables(TFeedPrgRptDM::frtFull);
    double all = 0;
    for (const auto& rcp : dm.Recipes()) {
        double cost = 0, concCost = 0, pct = 0;
        // Expected costs are worked out independently of the report, split by the concentrate
        // flag. The grower's raw -2 with 30 % at 2000 gives 30 * 2000 / 100 = 600, and it lands in
        // concCost.
        for (const auto& line : rcp->RawList()) {
            (line->Concentrated() ? concCost : cost) += line->RawPct() * line->RawPrice() / 100;
            // The percentage is not split: concentrated lines count towards it as well, so each
            // recipe still reaches its full total.
            pct += line->RawPct();
        }
        EXPECT_NEAR(report.SumRptRawCost(rcp.get(), false), cost, 1e-9);
        EXPECT_NEAR(report.SumRptRawCost(rcp.get(), true), concCost, 1e-9);
        EXPECT_NEAR(report.SumRptRawPercent(rcp.get()), pct, 1e-9);
        // Only the costs outside the concentrate are gathered, to match RCPRAWCOST called with 0
        // and false.
        all += cost;
    }
    EXPECT_GT(report.SumRptRawCost(dm.GetRcp(1), true), 0) << "the concentrated line counts apart";
    // A null recipe sums to 0 in the direct methods. It does not mean the whole programme, as the
    // id 0 does in the report functions.
    EXPECT_EQ(report.SumRptRawCost(nullptr, false), 0);
    EXPECT_EQ(report.SumRptRawPercent(nullptr), 0);

    // The type held in Result also picks the comparison: a double is compared within a tolerance,
    // anything else exactly.
    struct TCase {
        const char* Name;
        QVariantList Args;
        QVariant Result;
    };
    // Three different head counts make the total tell: 20 + 3 + 5 = 28, while a single recipe
    // gives its own number.
    dm.GetRcp(0)->Header().SetHeadNumber(20);
    dm.GetRcp(1)->Header().SetHeadNumber(3);
    dm.GetRcp(2)->Header().SetHeadNumber(5);
    // An id of 0 covers all the recipes, and an id that belongs to none gives 0 heads rather than
    // a failure. RCPRAWTOTAL returns text with two decimals: 100.00 for one recipe, 300.00 for
    // three.
    const TCase cases[] = {
        {"RCPRAWCOST", {0, false}, all},
        {"RCPRAWCOST", {dm.GetRcp(1)->RcpID(), true}, report.SumRptRawCost(dm.GetRcp(1), true)},
        {"RCPRAWTOTAL", {dm.GetRcp(0)->RcpID()}, QStringLiteral("100.00")},
        {"RCPRAWTOTAL", {0}, QStringLiteral("300.00")},
        {"RCPHEADS", {0}, 28.0},
        {"RCPHEADS", {dm.GetRcp(2)->RcpID()}, 5.0},
        {"RCPHEADS", {12345}, 0.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QVariant result;
        ASSERT_TRUE(report.CalcReportFunction(QString::fromLatin1(c.Name), c.Args, result));
        if (c.Result.typeId() == QMetaType::Double)
            EXPECT_NEAR(result.toDouble(), c.Result.toDouble(), 1e-9);
        else
            EXPECT_EQ(result, c.Result);
    }
    QVariant result;
    // An unknown function name is reported by returning false.
    EXPECT_FALSE(report.CalcReportFunction(QStringLiteral("NOWHERE"), {}, result));
}

TEST_F(FeedPrgRptDMTest, ATraceNutrientPrintsInTheRecipesThatHoldItAndNestedIngredientsSumOverTheLines)
{
    TMultiBlendDM& dm = Prg->DM;
    // Nutrient 17 ("Показатель 17") stands for a trace nutrient; crude protein, 0 in every
    // recipe not calculated, too.
    for (const auto& rcp : dm.Recipes())
        for (const int qltID : {17, 7})
            rcp->GetQltByID(qltID)->SetIsTraceElement(true);
    TFeedPrgRptDM report(dm, Env);
    report.BuildTables(TFeedPrgRptDM::frtFull);
    // Two nutrients were flagged in three recipes, yet only 3 rows appear: nutrient 7 has a value
    // of 0 everywhere and is left out.
    ASSERT_EQ(report.mdsBAVRpt.RecordCount(), 3);
    EXPECT_EQ(Column(report.mdsBAVRpt, QStringLiteral("QLT_ID")), (QStringList{"17", "17", "17"}));
    QStringList values;
    for (const auto& rcp : dm.Recipes()) {
        const TRcpQlt* qlt = rcp->GetQltByID(17);
        // A value of 0 would not be printed, so the comparison below needs one that is not.
        ASSERT_NE(qlt->PureValue(), 0);
        // The printed figure is the pure value converted to the nutrient's current unit and only
        // then rounded to its own digits. Rounding before the conversion could give another
        // number.
        values << QString::number(RoundToDigits(qlt->PureValue() * qlt->BaseToCurrent(), qlt->RoundDigits()));
    }
    EXPECT_EQ(Column(report.mdsBAVRpt, QStringLiteral("QLT_VAL")), values);

    // In the concentrates only the concentrated lines count: none here.
    report.BuildRptBAVAndNestedData(true);
    EXPECT_EQ(report.mdsBAVRpt.RecordCount(), 0);

    // Raw -2 carries 10 % of raw -3: 40 % of it gives 4 % (40,000 g/t)
    // in the starter, 30 % 3 % in the grower.
    TRaw* ingredient = Ctx.RawDct()->GetByID(-3);
    ASSERT_NE(ingredient, nullptr);
    // The finisher gets no nested ingredient and therefore must have no row in the result.
    for (int i : {0, 1}) {
        TRcpRaw* line = dm.GetRcp(i)->GetRawByID(-2);
        // The line's list takes ownership of the nested ingredient, while the raw it refers to
        // belongs to the dictionary and is passed as a plain pointer.
        line->NestedIngredients().Add(std::make_unique<TNestedIngredient>(line, ingredient, 10.0));
    }
    report.BuildRptBAVAndNestedData(false);
    EXPECT_EQ(Column(report.mdsNestedIngridients, QStringLiteral("RCPID")),
              (QStringList{QString::number(dm.GetRcp(0)->RcpID()), QString::number(dm.GetRcp(1)->RcpID())}));
    EXPECT_EQ(Column(report.mdsNestedIngridients, QStringLiteral("VALUE_TEXT")), (QStringList{"40000", "30000"}));
}

TEST_F(FeedPrgRptDMTest, APremixUsedInTwoRecipesPrintsOnceWithItsNutrients)
{
    TMultiBlendDM& dm = Prg->DM;
    TFeedPrgRptDM report(dm, Env);
    report.BuildTables(TFeedPrgRptDM::frtFull);
    EXPECT_EQ(report.mdsPremix.RecordCount(), 0) << "no premix, no premix section";
    EXPECT_EQ(report.mdsPremixQlt.RecordCount(), 0);
    // The grower is marked before the starter on purpose of the check below: the premix must be
    // listed under the recipe that stands first in the programme, not the one flagged first.
    for (int i : {1, 0}) {
        dm.GetRcp(i)->GetRawByID(-2)->SetIsPremix(true);
        // Crude protein is flagged as a trace nutrient too; it is the one nutrient the premix
        // tables are expected to list.
        dm.GetRcp(i)->GetQltByID(7)->SetIsTraceElement(true);
    }
    report.BuildTables(TFeedPrgRptDM::frtFull);
    EXPECT_EQ(Column(report.mdsPremix, QStringLiteral("RAW_ID")), QStringList{"-2"});
    EXPECT_EQ(Column(report.mdsPremix, QStringLiteral("RCPID")), QStringList{QString::number(dm.GetRcp(0)->RcpID())})
        << "by the first recipe of the programme";
    // Its crude protein of 40 % as the starter holds it.
    EXPECT_EQ(Column(report.mdsPremixQltRows, QStringLiteral("QLT_ID")), QStringList{"7"});
    EXPECT_EQ(Column(report.mdsPremixQltRows, QStringLiteral("VALUE")), QStringList{"40"});
    // Side by side: a row per nutrient, the premix's column by its raw.
    EXPECT_EQ(Column(report.mdsPremixQlt, QStringLiteral("QLT_ID")), QStringList{"7"});
    // The column name is built from the raw's ID with its sign, hence "VALUE_-2".
    EXPECT_EQ(Column(report.mdsPremixQlt, QStringLiteral("VALUE_-2")), QStringList{"40"});
    QVariant shown;
    ASSERT_TRUE(report.CalcReportFunction(QStringLiteral("PRMXQLTVALUE"), {-2}, shown));
    // The function returns text for printing, so it is compared as a number and the count of
    // decimals does not matter.
    EXPECT_EQ(shown.toString().toDouble(), 40);
    EXPECT_EQ(report.mdsPremixContainment.RecordCount(), 0);
}

TEST_F(FeedPrgRptDMTest, TheBuildUpCollectsThePrintableLinesOfEveryRecipeAndTotalsThem)
{
    TMultiBlendDM& dm = Prg->DM;
    // After the raw cost each sheet starts from (the sheet works its value
    // out), the starter: markup, transport; the grower: markup, packing
    // (not printable), bonus; the finisher: bonus.
    // (A row's value is set once the sheet has all its rows: a row added
    // after it works it out anew.)
    std::vector<std::pair<TOVPItem*, double>> values;
    // Appends a row at the end of the recipe's sheet, or as the first one when the sheet is empty,
    // and only notes its value in the list above. The values are written in one go after the last
    // row has been added.
    const auto add = [&](TMixedFeedRcpData& rcp, int namingID, const char* name, double value, bool printable = true) {
        TOVPCalculator& sheet = rcp.Prices().OVPCalculator();
        TOVPItem* item = sheet.InsertNewItem(sheet.Count() ? sheet.Items(sheet.Count() - 1) : nullptr, namingID,
                                             QString::fromUtf8(name));
        values.emplace_back(item, value);
        if (!printable)
            item->TogglePrintable();
    };
    // Whatever rows a sheet already has are removed from the front, so that the order and totals
    // below depend only on the rows added here.
    for (const auto& rcp : dm.Recipes()) {
        while (rcp->Prices().OVPCalculator().Count() > 0)
            rcp->Prices().OVPCalculator().RemoveItem(rcp->Prices().OVPCalculator().Items(0));
        add(*rcp, 900, "Стоимость сырья", 0);
    }
    add(*dm.GetRcp(0), 901, "Наценка", 100);
    add(*dm.GetRcp(0), 902, "Доставка", 50);
    add(*dm.GetRcp(1), 901, "Наценка", 120);
    add(*dm.GetRcp(1), 903, "Упаковка", 30, false);
    add(*dm.GetRcp(1), 904, "Бонус", 10);
    add(*dm.GetRcp(2), 904, "Бонус", 7);
    for (const auto& [item, value] : values)
        item->SetValue(value);
    TFeedPrgRptDM report(dm, Env);
    report.BuildRptOvpData();
    // The starter gives 900, 901, 902. The grower's printable rows are 900, 901, 904, so 904 is
    // placed right after 901, ahead of the starter's 902. Row 903 is not printable and appears
    // nowhere.
    EXPECT_EQ(Column(report.mdsRcpOvpRptData, QStringLiteral("OVPID")), (QStringList{"900", "901", "904", "902"}))
        << "the grower's bonus goes where it stands in the grower";
    // The first row is skipped because the sheet calculates the raw cost itself. The rest are sums
    // over the recipes: 100 + 120 = 220 for 901, 10 + 7 = 17 for 904, and 50 for 902 alone.
    EXPECT_EQ(Column(report.mdsRcpOvpRptData, QStringLiteral("TOTAL")).mid(1), (QStringList{"220", "17", "50"}));
    EXPECT_EQ(Column(report.mdsRcpOvpValues, QStringLiteral("OVPID")),
              (QStringList{"900", "901", "902", "900", "901", "904", "900", "904"}))
        << "recipe by recipe in the order of the lines, the packing not printed";
    // Positions follow the list of rows above: 1 and 2 are the starter's markup and transport.
    EXPECT_EQ(Column(report.mdsRcpOvpValues, QStringLiteral("OVP")).mid(1, 2), (QStringList{"100", "50"}));
    // Position 3 is the grower's raw cost, so 4 and 5 are its markup and bonus.
    EXPECT_EQ(Column(report.mdsRcpOvpValues, QStringLiteral("OVP")).mid(4, 2), (QStringList{"120", "10"}));
    // A line's row holds each recipe's value in its column; a recipe without the line has none.
    const QString grower = QStringLiteral("RCP%1_OVP").arg(dm.GetRcp(1)->RcpID());
    const QString finisher = QStringLiteral("RCP%1_OVP").arg(dm.GetRcp(2)->RcpID());
    // The rows after the raw cost are 901, 904, 902. The grower has no transport, so its last cell
    // is empty rather than 0.
    EXPECT_EQ(Column(report.mdsRcpOvpRptData, grower).mid(1), (QStringList{"120", "10", ""}));
    EXPECT_EQ(Column(report.mdsRcpOvpRptData, finisher).mid(1), (QStringList{"", "7", ""}));
    // RCPOVP takes only the recipe's id and reads the line from the current row. Column left the
    // cursor at the end, so it is moved to the second row, the markup, before the calls.
    report.mdsRcpOvpRptData.First();
    report.mdsRcpOvpRptData.Next();
    QVariant markup;
    ASSERT_TRUE(report.CalcReportFunction(QStringLiteral("RCPOVP"), {dm.GetRcp(1)->RcpID()}, markup));
    EXPECT_EQ(markup.toString(), QStringLiteral("120.00"));
    // A line the recipe does not have still counts as a successful call, with empty text.
    ASSERT_TRUE(report.CalcReportFunction(QStringLiteral("RCPOVP"), {dm.GetRcp(2)->RcpID()}, markup));
    EXPECT_EQ(markup.toString(), QString()) << "the finisher has no markup";
}

TEST_F(FeedPrgRptDMTest, TheEconomicSheetGivesItsVisibleRowsFromTheFourthUntilOneWithoutAName)
{
    TMultiBlendDM& dm = Prg->DM;
    TSheetDocument sheet;
    sheet.SetText(0, 1, QStringLiteral("Экономика"));
    // Writes a sheet row in the layout the report reads: the name in column 1, the total in column
    // 2, then one column per recipe in programme order.
    const auto row = [&](int r, const QString& name, std::initializer_list<double> values) {
        sheet.SetText(r, 1, name);
        int col = 2;
        for (double v : values)
            sheet.SetNumber(r, col++, v);
    };
    // Rows count from 0, so row 3 is the fourth. The values are the total 6 followed by 1, 2 and 3
    // for the three recipes.
    row(3, QStringLiteral("Прирост, кг"), {6, 1, 2, 3});
    row(4, QStringLiteral("Скрытая"), {9, 9, 9, 9});
    // A hidden row is passed over without ending the reading: row 5 after it still has to appear.
    sheet.SetRowHidden(4, true);
    // The spaces around the name must be gone in the table, which is expected to hold the bare
    // word.
    row(5, QStringLiteral("  Затраты  "), {60, 10, 20, 30});
    // The row without a name ends the reading, so row 7 is not taken although it has both a name
    // and values.
    row(6, QString(), {1, 1, 1, 1});
    row(7, QStringLiteral("После пустой"), {1, 1, 1, 1});
    TFeedPrgRptDM report(dm, Env);
    // No sheet at all is allowed and gives an empty table.
    report.BuildRptEconomicData(nullptr);
    EXPECT_EQ(report.mdsRptEconomic.RecordCount(), 0);
    report.BuildRptEconomicData(&sheet);
    // A row per sheet row, a column per recipe.
    EXPECT_EQ(Column(report.mdsRptEconomic, QStringLiteral("NAME")), (QStringList{"Прирост, кг", "Затраты"}));
    EXPECT_EQ(Column(report.mdsRptEconomic, QStringLiteral("TOTAL")), (QStringList{"6", "60"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Column(report.mdsRptEconomic, QStringLiteral("RCP_%1").arg(dm.GetRcp(i)->RcpID())),
                  (QStringList{QString::number(i + 1), QString::number(10 * (i + 1))}));
    // GETECONOMICVALUE reads the current row as well. The last one holds 60, 10, 20, 30, so the
    // third recipe gives 30.
    report.mdsRptEconomic.Last();
    QVariant value;
    ASSERT_TRUE(report.CalcReportFunction(QStringLiteral("GETECONOMICVALUE"), {dm.GetRcp(2)->RcpID()}, value));
    EXPECT_EQ(value.toString(), QStringLiteral("30"));

    // A first data row without a name leaves the table empty.
    TSheetDocument empty;
    // The row has a number but no name. The two rows built from the previous sheet must disappear
    // too.
    empty.SetNumber(3, 2, 5);
    report.BuildRptEconomicData(&empty);
    EXPECT_EQ(report.mdsRptEconomic.RecordCount(), 0);
}

TEST_F(FeedPrgRptDMTest, ARationProgrammeCostsPerHeadAndDayAndItsLinesCountForTheHerd)
{
    // This test builds its own programme instead of using Prg. The data module works through the
    // store and the store through the transaction, so they are declared in that order and
    // destroyed in reverse.
    TFbTransaction tran(Db.get());
    TRcpDbStore store(Ctx, tran);
    TMultiBlendDM dm(Host, &store);
    dm.CreateNewFeedProgram(TMultiBlendDM::fptRacion, 0, 0);
    dm.AddStoredRcp(Ration);
    ASSERT_TRUE(dm.IsRacion());
    TMixedFeedRcpData& cow = *dm.GetRcp(0);
    // The herd figures below rest on these two: 50 heads fed for 30 days, with 100 kg of the raw
    // per head and day.
    cow.Header().SetHeadNumber(50);
    cow.Header().SetDaysOfFeeding(30);
    TFeedPrgRptDM report(dm, Env);
    report.BuildTables(TFeedPrgRptDM::frtFull);
    const TRcpRaw& line = *cow.GetRawByID(-1);
    ASSERT_EQ(report.mdsRcpRaw.RecordCount(), 1);
    EXPECT_EQ(Column(report.mdsRcpRaw, QStringLiteral("PCT_TEXT")).value(0), Fmt(QStringLiteral("%2.*f"), line.RoundDigits(), 100.0))
        << "a ration's kilograms have no unit";
    // Per day for the herd: 100 kg * 50 heads = 5000 kg.
    EXPECT_EQ(Column(report.mdsRcpRaw, QStringLiteral("HERD_KG")), QStringList{"5000"});
    // Over the whole feeding period: 5000 kg * 30 days = 150,000 kg, or 150 tonnes.
    EXPECT_EQ(Column(report.mdsRcpRaw, QStringLiteral("TONNES")), QStringList{"150"});
    // A ration's line is in kilograms, so the price per tonne is divided by 1000, not by 100 as
    // for the shares of a mixed feed.
    EXPECT_NEAR(report.SumRptRawCost(&cow, false), 100 * line.RawPrice() / 1000, 1e-9) << "kilograms of a price per tonne";
    // The cost per head is rounded before it is multiplied. A cost of 10.004 becomes 10.00 and
    // gives 500 for 50 heads, not 500.2.
    const double price = RoundToDigits(cow.OutCost(), 2);
    EXPECT_EQ(Column(report.mdsRcpSummary, QStringLiteral("HEADS")), QStringList{"50"});
    EXPECT_EQ(Column(report.mdsRcpSummary, QStringLiteral("HERD_COST")), QStringList{QString::number(price * 50)});
    EXPECT_EQ(Column(report.mdsRcpSummary, QStringLiteral("COST")), QStringList{QString::number(price * 50 * 30)});
    tran.Rollback();
}

TEST_F(FeedPrgRptDMTest, APrintedRatioFollowsTheNutrientsNamedByItsSides)
{
    TMultiBlendDM& dm = Prg->DM;
    TMixedFeedRcpData& starter = *dm.GetRcp(0);
    // The recipe's list owns the ratio; the pointer kept here stays usable for switching its
    // printing off further down.
    TRcpQltRelation* ratio = starter.QltRelList().Add(std::make_unique<TRcpQltRelation>(&starter, 17, 7));
    ratio->SetPrintable(true);
    TFeedPrgRptDM report(dm, Env);
    report.BuildTables(TFeedPrgRptDM::frtFull);
    const QStringList names = Column(report.mdsRcpQlt, QStringLiteral("QLT_NAME"));
    const QStringList ids = Column(report.mdsRcpQlt, QStringLiteral("QLT_ID"));
    const int at = static_cast<int>(ids.indexOf(QStringLiteral("17")));
    ASSERT_GE(at, 0);
    // The ratio's row is named after the short report names of its two nutrients, joined by a
    // slash in the order given to the constructor.
    const QString expected = starter.GetQltByID(17)->QltShortName4Report() + QLatin1Char('/') +
                             starter.GetQltByID(7)->QltShortName4Report();
    EXPECT_TRUE(names.contains(expected)) << names.join(QLatin1Char('|')).toStdString();
    // The build that follows must drop the ratio's row, which shows that the flag, and not the
    // mere presence of the ratio, decides.
    ratio->SetPrintable(false);
    report.BuildTables(TFeedPrgRptDM::frtFull);
    EXPECT_EQ(Column(report.mdsRcpQlt, QStringLiteral("QLT_NAME")).count(expected), 0);
}

namespace {

// A report that writes down the templates it prepares.
class TTemplateLog : public IRcpReport {
public:
    // The log is held by reference and outlives the report, so it can still be read after
    // MakeReport has finished.
    explicit TTemplateLog(QStringList& log) : FLog(log) {}
    // Loading only remembers the name. The entry is written at Prepare, so the log holds the
    // sections really prepared, in that order.
    void LoadTemplate(const QString& name) override { FName = name; }
    void SetStrVariable(const QString& name, const QString& text) override { FVars[name] = text; }
    void SetVariable(const QString& name, const QVariant& value) override { FVars[name] = value; }
    void SetScriptVariable(const QString&, const QVariant&) override {}
    void SetValueHandler(TValueHandler) override {}
    void AddFunctions(const QStringList&, TFunctionHandler) override {}
    void SetFooterPrinted(std::function<void(double, double)>) override {}
    double BandHeight(const QString&) const override { return 0; }
    // A star marks a section prepared with the clear flag set; the others are added to what has
    // been prepared already.
    void Prepare(bool clear) override { FLog << (clear ? QStringLiteral("*") : QString()) + FName; }
    void Show(const QString&) override { FLog << QStringLiteral("shown"); }

private:
    QStringList& FLog;
    QString FName;
    std::map<QString, QVariant> FVars;
};

} // namespace

TEST_F(FeedPrgRptDMTest, TheSectionsFollowOneAnotherAsTheProgrammeAndTheSettingsAskForThem)
{
    TMultiBlendDM& dm = Prg->DM;
    for (const auto& rcp : dm.Recipes())
        rcp->Calc().SetCalcState(rcsRcpOptimal, true);
    QStringList log;
    Env.NewReport = [&](const std::vector<TRcpReportDataSet>&) -> std::unique_ptr<IRcpReport> {
        return std::make_unique<TTemplateLog>(log);
    };
    // Every run empties the log and uses a new report object, then returns a copy, so the two runs
    // do not mix.
    const auto run = [&](const TSheetDocument* sheet = nullptr) {
        log.clear();
        TFeedPrgRptDM(dm, Env).MakeReport(TFeedPrgRptDM::frtFull, sheet);
        return log;
    };
    // Only the first section carries the star: clearing again later would throw away the sections
    // before it.
    EXPECT_EQ(run(), (QStringList{"*FeedPrg/FeedPrgHeader", "FeedPrg/FeedPrgComposition", "FeedPrg/FeedPrgQlt",
                                  "FeedPrg/FeedPrgTraceElements", "Common/RcpFooter", "shown"}))
        << "no build-up, worksheet, concentrate nor premix";

    // Each extra section has its own condition: the price section this setting, the economic one a
    // sheet, the other two a concentrated line and a premix line.
    Settings.SetPrintOVPDataInFeedPrgRpt(true);
    TSheetDocument sheet;
    // One name in the fourth row is enough to give the worksheet a row; no numbers are needed.
    sheet.SetText(3, 1, QStringLiteral("Прирост"));
    dm.GetRcp(0)->GetRawByID(-2)->SetConcentrated(true);
    dm.GetRcp(2)->GetRawByID(-3)->SetIsPremix(true);
    // The header is prepared again before the concentrate and before the premixes, and the trace
    // elements follow the concentrate a second time. The footer comes once, after all of them.
    EXPECT_EQ(run(&sheet), (QStringList{"*FeedPrg/FeedPrgHeader", "FeedPrg/FeedPrgComposition", "FeedPrg/FeedPrgQlt",
                                        "FeedPrg/FeedPrgTraceElements", "FeedPrg/FeedPrgPrice", "FeedPrg/FeedPrgEconomic",
                                        "FeedPrg/FeedPrgHeader", "FeedPrg/FeedPrgConcentrate",
                                        "FeedPrg/FeedPrgTraceElements", "FeedPrg/FeedPrgHeader",
                                        "FeedPrg/FeedPrgPremixes", "Common/RcpFooter", "shown"}));
}
