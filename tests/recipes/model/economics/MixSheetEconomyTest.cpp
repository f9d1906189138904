// The recipe columns of an economic worksheet: a template adapted to the
// recipes of a mix, refreshed as they come, go, move and change, its
// user's formulas following; loading, saving and the copies' labels.
#include "recipes/model/economics/EconomicTemplates.h"
#include "recipes/model/economics/MixSheetEconomy.h"
#include "recipes/model/economics/SheetXlsx.h"

#include <gtest/gtest.h>

namespace {

// A mix in memory.
class TFakeMix : public IEconomicMix {
public:
    std::vector<TEconomicRcpValues> Rcps;
    QByteArray Stored, Template;

    int EconomicRcpCount() const override { return static_cast<int>(Rcps.size()); }
    // at() throws on a bad index, so a sheet that asks for too many recipes shows up at once.
    TEconomicRcpValues EconomicRcp(int index) const override { return Rcps.at(static_cast<size_t>(index)); }
    QByteArray GetEconomicData() const override { return Stored; }
    void SetEconomicData(const QByteArray& data) override { Stored = data; }
    QByteArray GetEconomicTemplate() const override { return Template; }

    // The reference points into the vector and is good until the next Add, which may move the
    // elements.
    TEconomicRcpValues& Add(int id, double cost)
    {
        TEconomicRcpValues v;
        v.RcpID = id;
        v.Number = QStringLiteral("N%1").arg(id);
        v.IsEconomics = true;
        v.OutCost = cost;
        v.NeedFeedG = 0;
        v.Energy = 300;
        Rcps.push_back(v);
        return Rcps.back();
    }
};

// A small template: keys in column A, recipe columns C and D after
// "BEFORE_RCP" in B, a user row with a formula per column and a total in E.
//   row 0  BEG_ATTR       RCP_1  RCP_2
//   row 1  RCP_ID         RCP_0  RCP_0
//   row 2  MARKA_KORMA
//   row 3  INPUT_SENA_KORMA
//   row 4  (heads)        100    200
//   row 5  (cost)         =C4*C5 =D4*D5   total =SUM(C6:D6)
//   row 6  INPUT_KORM_OE
//   row 7  END_ATTR  BEFORE_RCP ...  RCP_BUFFER (column G)
QByteArray SmallTemplate()
{
    // Calls count rows and columns from 0, formulas from 1: SheetCellName(3, 2) is C4, and
    // SUM(C6:D6) adds up row 5 of the calls. The result is returned as workbook bytes, so the
    // tests load it as they would a real template.
    TSheetDocument s;
    s.SetText(0, 0, QStringLiteral("BEG_ATTR"));
    s.SetText(1, 0, QStringLiteral("RCP_ID"));
    s.SetText(2, 0, QStringLiteral("MARKA_KORMA"));
    s.SetText(3, 0, QStringLiteral("INPUT_SENA_KORMA"));
    s.SetText(6, 0, QStringLiteral("INPUT_KORM_OE"));
    s.SetText(7, 0, QStringLiteral("END_ATTR"));
    // Marks the column just before the first recipe column; searches for recipe columns start from
    // here.
    s.SetText(7, 1, QStringLiteral("BEFORE_RCP"));
    s.SetText(7, 6, QStringLiteral("RCP_BUFFER"));
    for (int i = 0; i < 2; ++i) {
        const int col = 2 + i;
        s.SetText(0, col, QStringLiteral("RCP_%1").arg(i + 1));
        // Id 0 marks a column that belongs to no recipe yet.
        s.SetText(1, col, QStringLiteral("RCP_0"));
        // The two columns carry different figures, 100 and 200, so a copied column shows which one
        // it came from.
        s.SetNumber(4, col, 100 * (i + 1));
        s.SetFormula(5, col, SheetCellName(3, col) + QLatin1Char('*') + SheetCellName(4, col));
    }
    s.SetFormula(5, 4, QStringLiteral("SUM(C6:D6)"));
    return SaveSheetXlsx(s);
}

class MixSheetEconomy : public ::testing::Test {
protected:
    using E = TMixSheetEconomy;
    // The recipe ids of the columns, left to right, from the id row.
    QStringList Columns() const
    {
        QStringList ids;
        // Reads up to the first cell that is not a recipe id, and ten columns at most, so it does
        // not suit the test with a hundred recipes. mid(4) cuts off "RCP_".
        for (int col = 2; col < 12 && Sheet.DisplayText(1, col).startsWith(QLatin1String("RCP_")); ++col)
            ids << Sheet.DisplayText(1, col).mid(4);
        return ids;
    }
    // A failed ASSERT in here ends this helper but not the test that called it, which goes on with
    // whatever the sheet holds. Load reads the template because these tests have nothing stored
    // yet.
    void Load()
    {
        Mix.Template = SmallTemplate();
        const TEconomicSheetLoad load = E::Load(&Sheet, &Mix);
        ASSERT_TRUE(load.Loaded);
        ASSERT_TRUE(load.FromTemplate);
        ASSERT_TRUE(load.Problem.isEmpty()) << load.Problem.toStdString();
    }

    TFakeMix Mix;
    TSheetDocument Sheet;
};

TEST_F(MixSheetEconomy, ATemplateOfTwoColumnsSpreadsOverFiveRecipes)
{
    for (int id = 11; id <= 15; ++id)
        Mix.Add(id, id * 1000.0);
    Load();
    EXPECT_EQ(E::GetRcpColumnCount(&Sheet), 5);
    EXPECT_EQ(Columns(), QStringList({"11", "12", "13", "14", "15"}));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Sheet.DisplayText(0, 2 + i), E::RcpLabel(i + 1));
        EXPECT_EQ(Sheet.DisplayText(2, 2 + i), QStringLiteral("N%1").arg(11 + i));
        EXPECT_EQ(Sheet.Value(3, 2 + i).Number, (11 + i) * 1000.0);
        // Positions count from 1 at the first recipe column, so sheet column 2 is position 1.
        EXPECT_EQ(E::GetRcpColumnPosition(&Sheet, 11 + i), i + 1);
    }
    // The copies are copies of the second column, their formulas their own.
    EXPECT_EQ(Sheet.EditText(5, 4), QStringLiteral("=E4*E5"));
    EXPECT_EQ(Sheet.Value(4, 4).Number, 200);
    // The third column belongs to recipe 13: its cost of 13000 times the copied figure 200.
    EXPECT_EQ(Sheet.Value(5, 4).Number, 13000.0 * 200);
    // Three columns were inserted, so the total went from column E to H, and its range now ends at
    // G instead of D.
    EXPECT_EQ(Sheet.EditText(5, 7), QStringLiteral("=SUM(C6:G6)")) << "the total widened over the new columns";
    EXPECT_EQ(Sheet.DisplayText(7, 9), QStringLiteral("RCP_BUFFER")) << "the spare column moved along";
}

TEST_F(MixSheetEconomy, ASingleRecipeLosesTheTemplatesSecondColumnOnTheFirstRefresh)
{
    Mix.Add(7, 500);
    Load();
    EXPECT_EQ(Columns(), QStringList({"7", "0"})) << "the second column stays until the refresh";
    // The refresh removes columns whose id is not in the mix. That takes away the second column,
    // still at id 0, and the total moves one to the left.
    ASSERT_TRUE(E::BuildExcelData(&Sheet, &Mix));
    EXPECT_EQ(Columns(), QStringList({"7"}));
    EXPECT_EQ(Sheet.EditText(5, 3), QStringLiteral("=SUM(C6:C6)"));
    EXPECT_EQ(Sheet.Value(5, 3).Number, 500 * 100.0);
}

TEST_F(MixSheetEconomy, AnEmptyIdCellEndsTheScanForStaleColumns)
{
    Mix.Add(7, 500);
    Load();
    // With its id emptied, the second column can no longer be recognised as stale. The scan stops
    // there and the column stays, unlike the one with id 0 in the test above.
    Sheet.SetText(1, 3, QString());
    ASSERT_TRUE(E::BuildExcelData(&Sheet, &Mix));
    EXPECT_EQ(E::GetRcpColumnCount(&Sheet), 2);
}

TEST_F(MixSheetEconomy, RefreshingFollowsTheRecipesOfTheMix)
{
    for (int id : {1, 2, 3})
        Mix.Add(id, id * 10.0);
    Load();
    // The user's own figure in the column of recipe 2.
    Sheet.SetNumber(4, 3, 222);
    // Recipe 1 leaves, 4 comes, 3 goes before 2.
    Mix.Rcps.erase(Mix.Rcps.begin());
    // The mix is now 3, 2 and, after the next line, 4, so index 1 below is recipe 2.
    std::swap(Mix.Rcps[0], Mix.Rcps[1]);
    Mix.Add(4, 40);
    Mix.Rcps[1].OutCost = 25.555;
    ASSERT_TRUE(E::BuildExcelData(&Sheet, &Mix));
    // The sheet had 1, 2, 3. Column 1 goes, 3 moves before 2, and 4 gets a new column at the end.
    EXPECT_EQ(Columns(), QStringList({"3", "2", "4"}));
    // The figure is in the same column as before, but by two moves: left when recipe 1 went, and
    // right again when 3 came before it.
    EXPECT_EQ(Sheet.Value(4, 3).Number, 222) << "the user's figure moved with its recipe";
    EXPECT_EQ(Sheet.Value(3, 3).Number, 25.56) << "the cost, to two decimals";
    // The formula uses the rounded cost in the cell, 25.56, and not the 25.555 of the recipe.
    EXPECT_EQ(Sheet.Value(5, 3).Number, 25.56 * 222) << "the user's formula follows";
    EXPECT_EQ(Sheet.Value(3, 4).Number, 40);
    double total = 0;
    for (int col = 2; col <= 4; ++col)
        total += Sheet.Value(5, col).Number;
    EXPECT_EQ(Sheet.Value(5, 5).Number, total) << "the total counts the three columns";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Sheet.DisplayText(0, 2 + i), E::RcpLabel(i + 1));
}

TEST_F(MixSheetEconomy, ARecipeWithoutEconomicsKeepsItsColumnWithItsInputsEmpty)
{
    Mix.Add(1, 10);
    Mix.Add(2, 20);
    Load();
    Mix.Rcps[1].IsEconomics = false;
    ASSERT_TRUE(E::BuildExcelData(&Sheet, &Mix));
    EXPECT_EQ(Columns(), QStringList({"1", "2"}));
    // The inputs are emptied and not set to 0, so the sheet does not show a cost or energy of zero
    // as if it were known.
    EXPECT_EQ(Sheet.Cell(3, 3).Kind, TSheetCell::ckEmpty);
    EXPECT_EQ(Sheet.Cell(6, 3).Kind, TSheetCell::ckEmpty);
    EXPECT_EQ(Sheet.Value(4, 3).Number, 200) << "its other cells stay";
    EXPECT_EQ(Sheet.Value(6, 2).Number, 300) << "the other recipe's energy";
}

TEST_F(MixSheetEconomy, ASheetTakesNoRecipeColumnBeyondTheColumnsItsSearchesSee)
{
    // "BEFORE_RCP" in column B: the searches (to column 100) see 99 recipe columns.
    for (int id = 1; id <= 100; ++id)
        Mix.Add(id, id);
    Load();
    // The recipe columns run from index 2 to 100, which makes 99. Load reports no problem about
    // it, although recipe 100 gets no column.
    EXPECT_EQ(E::GetRcpColumnCount(&Sheet), 99);
    EXPECT_EQ(E::GetRcpColumnPosition(&Sheet, 99), 99);
    EXPECT_EQ(E::GetRcpColumnPosition(&Sheet, 100), -1);
    EXPECT_EQ(Sheet.Cell(0, 101).Kind, TSheetCell::ckEmpty) << "no column beyond";
    Mix.Add(101, 1);
    E::BuildExcelData(&Sheet, &Mix);
    EXPECT_EQ(E::GetRcpColumnPosition(&Sheet, 101), -1);
    EXPECT_EQ(E::GetRcpColumnCount(&Sheet), 99);
    // Recipe 101 must not overwrite the last visible column, which still belongs to recipe 99.
    EXPECT_EQ(Sheet.DisplayText(1, 100), E::RcpLabel(99)) << "the last column keeps its recipe";
}

TEST_F(MixSheetEconomy, PositionQueriesTellWhatIsMissing)
{
    // The results go from the outside in: -3 without a sheet, -2 when the marker that positions
    // are counted from is not found, -1 when just the recipe has no column.
    EXPECT_EQ(E::GetRcpColumnPosition(nullptr, 1), -3);
    EXPECT_EQ(E::FindColInKeyedRow(nullptr, QStringLiteral("END_ATTR"), QStringLiteral("BEFORE_RCP")), -3);
    EXPECT_EQ(E::FindColInKeyedRow(&Sheet, QStringLiteral("END_ATTR"), QStringLiteral("BEFORE_RCP")), -2);
    Mix.Add(5, 1);
    Load();
    EXPECT_EQ(E::GetRcpColumnPosition(&Sheet, 99), -1);
    Sheet.SetText(7, 1, QString());
    EXPECT_EQ(E::GetRcpColumnPosition(&Sheet, 5), -2);
    EXPECT_FALSE(E::BuildExcelData(&Sheet, &Mix)) << "a column that cannot be placed stops the refresh";
    EXPECT_FALSE(E::BuildExcelData(nullptr, &Mix));
    // Works although BEFORE_RCP is gone, since it needs just the label in the top row and the key
    // in column A.
    EXPECT_EQ(E::GetKeyedCell(&Sheet, QStringLiteral("RCP_1"), QStringLiteral("INPUT_SENA_KORMA")), (TSheetPos{3, 2}));
    EXPECT_FALSE(E::GetKeyedCell(&Sheet, QStringLiteral("RCP_9"), QStringLiteral("INPUT_SENA_KORMA")));
}

TEST_F(MixSheetEconomy, TheStoredSheetGoesBeforeTheTemplateAndSavesBackEqual)
{
    Mix.Add(1, 10);
    Mix.Add(2, 20);
    Load();
    // Text that begins with an equals sign is taken as a formula. With the cost of 10 in C4 it
    // gives 30, and the cost row below then has 10 x 30 = 300.
    Sheet.SetCellText(4, 2, QStringLiteral("=C4*3"));
    E::Save(&Sheet, &Mix);
    ASSERT_FALSE(Mix.Stored.isEmpty());
    TSheetDocument again;
    // The mix still has its template, so this also shows that the stored sheet is preferred.
    const TEconomicSheetLoad load = E::Load(&again, &Mix);
    EXPECT_TRUE(load.Loaded);
    EXPECT_FALSE(load.FromTemplate);
    EXPECT_EQ(again.EditText(4, 2), QStringLiteral("=C4*3"));
    EXPECT_EQ(again.Value(5, 2).Number, 10.0 * 30) << "the cost times the typed formula";
}

TEST_F(MixSheetEconomy, AStoredSheetThatIsNoWorkbookIsNotLoadedAndStaysStored)
{
    Mix.Add(1, 10);
    Mix.Stored = QByteArray("garbage");
    Mix.Template = SmallTemplate();
    // The valid template is not used in place of the unreadable sheet. Doing so could let the next
    // save replace the stored data, which must remain as it is.
    const TEconomicSheetLoad load = E::Load(&Sheet, &Mix);
    EXPECT_FALSE(load.Loaded);
    EXPECT_FALSE(load.Problem.isEmpty());
    EXPECT_EQ(Mix.Stored, QByteArray("garbage"));
    EXPECT_TRUE(Sheet.UsedRange().IsEmpty());
    TFakeMix none;
    EXPECT_FALSE(E::Load(&Sheet, &none).Loaded) << "neither a sheet nor a template";
}

TEST_F(MixSheetEconomy, ATemplateNamingAValueTheProgramDoesNotWriteSaysSo)
{
    TSheetDocument t;
    LoadSheetXlsx(t, SmallTemplate());
    t.SetText(4, 0, QStringLiteral("INPUT_PRICE_OF_EGGS"));
    // Takes out the RCP_BUFFER mark as well, so that the message has to name two separate
    // problems.
    t.SetText(7, 6, QString());
    Mix.Template = SaveSheetXlsx(t);
    Mix.Add(1, 10);
    const TEconomicSheetLoad load = E::Load(&Sheet, &Mix);
    EXPECT_TRUE(load.Loaded) << "the sheet is usable all the same";
    EXPECT_TRUE(load.Problem.contains(QStringLiteral("INPUT_PRICE_OF_EGGS"))) << load.Problem.toStdString();
    EXPECT_TRUE(load.Problem.contains(QStringLiteral("RCP_BUFFER"))) << load.Problem.toStdString();
}

TEST_F(MixSheetEconomy, RelabellingStopsAtTheLastColumnOrTheLastID)
{
    for (int id : {1, 2, 3})
        Mix.Add(id, 1);
    Load();
    // The result is the number of columns relabelled, the smaller of columns and ids: two ids
    // leave the third column alone, and five ids fill three columns.
    EXPECT_EQ(E::RelabelRcpIDs(Sheet, {71, 72}), 2);
    EXPECT_EQ(Columns(), QStringList({"71", "72", "3"}));
    EXPECT_EQ(E::RelabelRcpIDs(Sheet, {81, 82, 83, 84, 85}), 3);
    EXPECT_EQ(Columns(), QStringList({"81", "82", "83"}));
}

TEST_F(MixSheetEconomy, RecipeNumbersAreWrittenAnew)
{
    Mix.Add(1, 1);
    Mix.Add(2, 1);
    Load();
    Mix.Rcps[1].Number = QStringLiteral("17-Б");
    // Writes the recipe numbers without a full refresh of the sheet.
    E::RefreshTitleRcpName(&Sheet, &Mix);
    EXPECT_EQ(Sheet.DisplayText(2, 3), QStringLiteral("17-Б"));
}

// The delivered templates: complete, and their formulas compute.
TEST(EconomicTemplates, EachTypeHasACompleteTemplateThatComputes)
{
    for (const TEconomicType type : {etLayer, etBroiler, etPig, etCow}) {
        SCOPED_TRACE(type);
        TSheetDocument sheet;
        BuildEconomicTemplate(sheet, type);
        // CheckTemplate answers with a text of problems; empty means the template is complete.
        EXPECT_TRUE(TMixSheetEconomy::CheckTemplate(sheet).isEmpty()) << TMixSheetEconomy::CheckTemplate(sheet).toStdString();
        TFakeMix mix;
        mix.Template = SaveSheetXlsx(sheet);
        mix.Add(1, 25000).NeedFeedG = 0;
        mix.Add(2, 24000);
        TSheetDocument loaded;
        ASSERT_TRUE(TMixSheetEconomy::Load(&loaded, &mix).Loaded);
        // The refresh runs on top of the load, so the formulas have to survive both steps.
        ASSERT_TRUE(TMixSheetEconomy::BuildExcelData(&loaded, &mix));
        const TSheetRange used = loaded.UsedRange();
        // Top, bottom, left and right are all part of the used range. Each cell in it is checked,
        // so a formula that fails is reported by its cell name.
        for (int row = used.Top; row <= used.Bottom; ++row)
            for (int col = used.Left; col <= used.Right; ++col)
                EXPECT_NE(loaded.Value(row, col).Kind, TSheetValue::vkError) << SheetCellName(row, col).toStdString();
        // The row is looked up by its heading in column B, as it can differ between the types of
        // template.
        const int margin = TMixSheetEconomy::FindRowByKey(&loaded, 1, QStringLiteral("Доход сверх стоимости корма"));
        ASSERT_GT(margin, 0);
        // The two recipes are in columns D and E, and F holds their total.
        EXPECT_EQ(loaded.Value(margin, 5).Number, loaded.Value(margin, 3).Number + loaded.Value(margin, 4).Number);
        // Column A holds the keys and row 0 the recipe labels; the sheet code needs them, the user
        // does not see them.
        EXPECT_TRUE(loaded.IsColumnHidden(0));
        EXPECT_TRUE(loaded.IsRowHidden(0));
    }
    TSheetDocument none;
    // A mix without an economic type gets no template: the sheet stays empty.
    BuildEconomicTemplate(none, etNone);
    EXPECT_TRUE(none.UsedRange().IsEmpty());
}

} // namespace
