// The parametric analysis and chart windows over the demo broiler starter
// optimised from the demo price list, driven as a user drives them: the
// window opens on the crude protein with its default range and draws 21
// points; a step of 0, equal bounds or a text for a bound are refused with
// a message and change nothing; the raw window sweeps a price and the
// recipe of a point follows the value table; the balance and mix charts
// draw a bar per balanced nutrient and a slice per line. With
// PABULON_SHOTS set the windows are saved there as pictures.
#include "tests/support/Shots.h"
#include "tests/recipes/optimisation/DemoRcpContext.h"
#include "tests/support/TestSupport.h"

#include "core/ParamStore.h"
#include "core/forms/FormSupport.h"
#include "platform/grid/ResultsGrid.h"
#include "recipes/editing/forms/ParametricAnalysis.h"
#include "recipes/editing/forms/RcpCharts.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/SOptimizer.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

using testing_support::TMessageBoxRecorder;

// Does nothing unless PABULON_SHOTS names a directory, so the resize below happens in picture runs
// only. A check placed after a call must hold both at the window's own size and at 1280 by 860.
void SaveShot(QWidget& window, const char* name)
{
    const QString dir = qEnvironmentVariable("PABULON_SHOTS");
    if (dir.isEmpty())
        return;
    window.resize(1280, 860);
    // The new size has to reach the layout and the chart before grab() copies the window.
    QApplication::processEvents();
    window.grab().save(QDir(dir).filePath(QString::fromLatin1(name)));
}

// Real key events pass through the edit's own input handling, which setText() would bypass.
// Selecting the old text first lets the first key replace it; an empty text sends no key and so
// leaves the old one standing.
void Type(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// A click into a cell of the grid, scrolled to it first as a user scrolls.
void ClickCell(TResultsGrid& grid, int row, int column)
{
    const QModelIndex index = grid.Model()->index(row, column);
    // visualRect() of a row outside the viewport gives a point that no click can hit, so the row
    // is brought into view first and the pending events are run before the rectangle is read.
    static_cast<QAbstractItemView&>(grid).scrollTo(index);
    QApplication::processEvents();
    grid.setFocus();
    // The click goes to the viewport because visualRect() is in viewport coordinates.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.visualRect(index).center());
    QApplication::processEvents();
    // A failed ASSERT leaves this helper only, and the calling test goes on with whatever row is
    // current. The row is checked, the column is not.
    ASSERT_EQ(grid.CurrentRow(), row);
}

// The share of a raw in the recipe of the point shown, 0 when it is not there.
double PointShare(const TResultsGrid& recipe, const QString& raw)
{
    // Column 0 holds the raw's name and column 1 its percentage. Taking a missing line as 0 lets
    // the sweeps compare shares even at a point where the raw has dropped out.
    const int row = recipe.FindRow(0, raw);
    return row < 0 ? 0 : recipe.CellValue(row, 1).toDouble();
}

// The database context is opened once for the suite, while each test composes and optimises a
// recipe of its own, so a test may change Rcp freely. Rcp goes with the fixture object, before
// TearDownTestSuite deletes the context it was composed from.
class ParametricWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Ctx = new TDemoDbContext;
        const ::testing::AssertionResult opened = Ctx->Open(QStringLiteral("demo-parametric-window.fdb"));
        if (!opened) {
            // The text is kept because Ctx is gone by the time SetUp needs it. In spite of the
            // variable's name the tests fail with this message; they are not skipped.
            Skip = opened.message();
            delete Ctx;
            Ctx = nullptr;
        }
    }
    static void TearDownTestSuite()
    {
        delete Ctx;
        Ctx = nullptr;
    }
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the bodies use Rcp without
        // a check for null.
        if (!Ctx)
            FAIL() << Skip;
        Rcp = ComposeDemoFeed(*Ctx, Ctx->DbTran.get(), Ctx->ProductID(QStringLiteral("BR_START")));
        // The window titles are built from this number; the tests look for "BR-1" in them.
        Rcp->Doc().STRNUM = QStringLiteral("BR-1");
        // The windows refuse a recipe that is not calculated, and the shares add up to 100 only
        // after a solution has been found, so the recipe is optimised before the test starts.
        TSOptimizer opt(*Rcp, {});
        ASSERT_TRUE(PerformOptimize(opt));
    }
    // The sum of the lines' percentages. The tests expect 100 after a window closes, which shows
    // that no sweep point was left behind in the recipe.
    double Shares() const
    {
        double sum = 0;
        for (const auto& line : Rcp->RawList())
            sum += line->RawPct();
        return sum;
    }

    static TDemoDbContext* Ctx;
    static std::string Skip;
    std::unique_ptr<TMixedFeedRcpData> Rcp;
    TMessageBoxRecorder Boxes;
};

TDemoDbContext* ParametricWindow::Ctx = nullptr;
std::string ParametricWindow::Skip;

TEST_F(ParametricWindow, ProteinSweepOpensWithItsDefaultRangeAndRefusesBadBounds)
{
    TRcpQlt* protein = Rcp->GetQltByID(RcpIDs::Protein);
    // Taken before the window opens, as the value the recipe must come back to.
    const double cost = Rcp->RawCost();
    // The handler runs inside the Show call further down, so the driver must exist before that
    // call. Count, read afterwards, proves that the handler ran at all; without that check a
    // window that never opened would pass unnoticed.
    TDialogDriver<TfmQltParametricAnalysys> driver([&](TfmQltParametricAnalysys& w) {
        EXPECT_EQ(w.cbParameterObjectList->currentText(), protein->QltName());
        EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("BR-1")));
        // Fatal, because the code below indexes rows 0 to 20. Inside the handler it ends the
        // handler alone, and the test continues after the Show call.
        ASSERT_EQ(w.dgrValues->RowCount(), 21);
        EXPECT_EQ(w.Rows().size(), 21u);
        // The recipe gives no feed consumption: no column of zeros for it.
        EXPECT_EQ(Rcp->FeedConsumption(), 0);
        EXPECT_EQ(w.dgrValues->ColumnCount(), 2);
        EXPECT_EQ(w.dgrValues->CellText(0, 0), QLocale().toString(w.Rows()[0].ParamValue, 'f', 2));
        EXPECT_GE(w.RcpList().Count(), 10);
        EXPECT_FALSE(w.Chart->chart()->series().isEmpty());
        // A point with a recipe: the recipe found there.
        const int visible = [&] {
            // Searches from the last point down, so the result is the highest parameter value that
            // has a recipe, or -1 when no point has one.
            for (int r = 20; r >= 0; --r)
                if (w.Rows()[r].Visible)
                    return r;
            return -1;
        }();
        ASSERT_GE(visible, 0);
        ClickCell(*w.dgrValues, visible, 1);
        EXPECT_GT(w.dgrRecipe->RowCount(), 3);
        // A point without a recipe shows empty cells and no recipe.
        for (int r = 0; r < 21; ++r)
            if (!w.Rows()[r].Visible) {
                // The click before this one filled the recipe grid with more than three lines, so
                // a count of 0 shows that the grid was emptied for this point. One such point is
                // enough; if all 21 have a recipe, the loop checks nothing.
                ClickCell(*w.dgrValues, r, 0);
                EXPECT_EQ(w.dgrValues->CellText(r, 1), QString());
                EXPECT_EQ(w.dgrRecipe->RowCount(), 0);
                break;
            }
        SaveShot(w, "parametric-protein.png");

        // The messages are cleared after the typing and just before the click, so what Boxes holds
        // afterwards comes from this run alone.
        const auto run = [&](const char* min, const char* max, const char* step) {
            Type(w.edMinBound, QString::fromLatin1(min));
            Type(w.edMaxBound, QString::fromLatin1(max));
            Type(w.edStep, QString::fromLatin1(step));
            Boxes.Clear();
            QTest::mouseClick(w.tbRun, Qt::LeftButton);
        };
        struct TBad {
            const char* Min;
            const char* Max;
            const char* Step;
            const char* Message;
        };
        // Each row breaks one rule and keeps the other fields valid. The step 0.0000001 is
        // positive, but from 18 to 24 it would mean some 60 million points, so it is refused with
        // a message of its own.
        const TBad bad[] = {
            {"20", "20", "1", "Минимальная и максимальная границы анализа должны отличаться!"},
            {"18", "24", "0", "Шаг анализа должен быть больше нуля."},
            {"18", "24", "-1", "Шаг анализа должен быть больше нуля."},
            {"18", "24", "0.0000001", "Шаг анализа слишком мал"},
            {"abc", "24", "1", "не является числом"},
        };
        for (const TBad& b : bad) {
            SCOPED_TRACE(b.Step);
            run(b.Min, b.Max, b.Step);
            // Fatal, so that the first message is not read from an empty list.
            ASSERT_EQ(Boxes.Boxes().size(), 1u);
            // Some expected texts are only a part of the message, hence contains() and not
            // equality.
            EXPECT_TRUE(Boxes.Boxes()[0].Text.contains(QString::fromUtf8(b.Message))) << Boxes.Boxes()[0].Text.toStdString();
            EXPECT_EQ(w.dgrValues->RowCount(), 21) << "the last run stays";
        }
        run("24", "18", "1");
        EXPECT_TRUE(Boxes.Boxes().empty()) << "reversed bounds do nothing";
        run("19", "23", "1");
        EXPECT_TRUE(Boxes.Boxes().empty());
        // Both bounds are points: 19, 20, 21, 22 and 23 make five rows. The count differs from the
        // 21 of the opening run, so it also shows that this run replaced the table.
        EXPECT_EQ(w.dgrValues->RowCount(), 5);
    });
    // False here does not mean that the window was refused, since the driver counted it.
    // ARecipeNotCalculatedIsNotAnalysed gets the same false with a count of 0, so Count is what
    // tells the two apart.
    EXPECT_FALSE(ShowQltParametricAnalysis(*Rcp, RcpIDs::Protein));
    EXPECT_EQ(driver.Count, 1);
    // The tolerance is relative, a millionth of the cost: a cost of 20000 may move by 0.02.
    EXPECT_NEAR(Rcp->RawCost(), cost, cost * 1e-6) << "the recipe is left at its optimum";
    EXPECT_NEAR(Shares(), 100, 0.01);
}

TEST_F(ParametricWindow, RawSweepFollowsThePriceAndTheChosenPointsRecipe)
{
    // The raw with the largest share is certain to be in the optimum, so its price matters to the
    // solution. The strict comparison keeps the first of equal shares.
    TRcpRaw* main = nullptr;
    for (const auto& line : Rcp->RawList())
        if (!main || line->RawPct() > main->RawPct())
            main = line.get();
    const double price = main->RawPrice();
    TDialogDriver<TfmRawParametricAnalysys> driver([&](TfmRawParametricAnalysys& w) {
        EXPECT_EQ(w.cbParameterObjectList->currentText(), main->RawName());
        EXPECT_EQ(w.dgrValues->RowCount(), 41);
        EXPECT_EQ(w.dgrValues->Caption(3), QStringLiteral("Оптимальный"));
        // The recipe of a dear point holds less of the raw: Ctrl+End goes there.
        w.dgrValues->setFocus();
        QTest::keyClick(w.dgrValues, Qt::Key_End, Qt::ControlModifier);
        // Row 40 is the last of the 41 points and the dearest price.
        ASSERT_EQ(w.dgrValues->CurrentRow(), 40);
        // A raw driven out of the recipe altogether counts as 0 and meets this check too.
        EXPECT_LT(PointShare(*w.dgrRecipe, main->RawName()), main->RawPct());
        // The raw chosen in the recipe stays chosen from point to point.
        ClickCell(*w.dgrValues, 0, 1);
        const double cheap = PointShare(*w.dgrRecipe, main->RawName());
        EXPECT_GE(cheap, main->RawPct() - 0.01) << "a cheap raw stays in";
        const int cheapRow = w.dgrRecipe->FindRow(0, main->RawName());
        ASSERT_GE(cheapRow, 0);
        // Making the raw's line current here sets up the check after the Down key: the line may
        // stand at another row in the next point's recipe, so it is looked up by name and not by
        // row.
        ClickCell(*w.dgrRecipe, cheapRow, 0);
        w.dgrValues->setFocus();
        QTest::keyClick(w.dgrValues, Qt::Key_Down);
        EXPECT_EQ(w.dgrValues->CurrentRow(), 1);
        EXPECT_EQ(w.dgrRecipe->CellText(w.dgrRecipe->CurrentRow(), 0), main->RawName());
        EXPECT_EQ(w.dgrValues->CellText(1, 3), QStringLiteral("да"));
        // The second tab forces the share.
        w.tcAnalysysType->setCurrentIndex(1);
        EXPECT_GT(w.dgrValues->RowCount(), 10);
        EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("ингредиента")));
        SaveShot(w, "parametric-raw-share.png");
    });
    ShowRawParametricAnalysis(*Rcp, main->RawID());
    EXPECT_EQ(driver.Count, 1);
    // Compared exactly: the sweep tries many prices on this raw, and the one it started from must
    // come back bit for bit.
    EXPECT_EQ(main->RawPrice(), price);
    EXPECT_NEAR(Shares(), 100, 0.01);
}

// The value table as the user reads it, row by row.
QStringList TableText(const TResultsGrid& table)
{
    // Cells are joined with a bar, so a whole table is compared with one equality and a failure
    // prints readable rows.
    QStringList rows;
    for (int r = 0; r < table.RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table.ColumnCount(); ++c)
            cells << table.CellText(r, c);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

double CellNumber(const TResultsGrid& table, int row, int column)
{
    // Turns the displayed text back into a number. In a Russian locale "12 345,67" loses its group
    // separator and reads as 12345.67. A text that cannot be read gives 0, which then fails the
    // comparison with a price.
    return QLocale::system().toDouble(table.CellText(row, column).remove(QLocale::system().groupSeparator()));
}

TEST_F(ParametricWindow, APriceSweepCostsEachPriceByItsOwnOptimumAndLeavesTheRecipeAsItWas)
{
    TRcpRaw* main = nullptr;
    for (const auto& line : Rcp->RawList())
        if (!main || line->RawPct() > main->RawPct())
            main = line.get();
    // The id, unlike the pointer, also finds the raw's line in a duplicate of the recipe.
    const int rawID = main->RawID();
    // A snapshot in line order, so a changed order counts as a change just as a changed share or
    // price does.
    std::vector<std::tuple<int, double, double>> before;
    for (const auto& line : Rcp->RawList())
        before.emplace_back(line->RawID(), line->RawPct(), line->RawPrice());
    const double rawCost = Rcp->RawCost(), outCost = Rcp->OutCost();
    // There is no tolerance: solving the recipe again and landing close to the old numbers would
    // not pass, the old values themselves must be back.
    const auto unchanged = [&] {
        std::vector<std::tuple<int, double, double>> now;
        for (const auto& line : Rcp->RawList())
            now.emplace_back(line->RawID(), line->RawPct(), line->RawPrice());
        return now == before && Rcp->RawCost() == rawCost && Rcp->OutCost() == outCost;
    };
    QStringList first;
    TDialogDriver<TfmRawParametricAnalysys> driver([&](TfmRawParametricAnalysys& w) {
        EXPECT_EQ(w.tcAnalysysType->tabText(w.tcAnalysysType->currentIndex()),
                  QStringLiteral("% ввода компонента от цены"));
        ASSERT_EQ(w.dgrValues->RowCount(), 41);
        // Kept outside the handler, because the second window at the end of the test is compared
        // with it.
        first = TableText(*w.dgrValues);
        EXPECT_TRUE(unchanged()) << "a sweep leaves the recipe as it was";
        // Run again: the same table.
        QTest::mouseClick(w.tbRun, Qt::LeftButton);
        EXPECT_EQ(TableText(*w.dgrValues), first);
        // The feed cost follows the price of the raw.
        std::set<QString> costs;
        for (int r = 0; r < w.dgrValues->RowCount(); ++r)
            costs.insert(w.dgrValues->CellText(r, 2));
        // Not all 41 costs need to differ: once the raw has left the recipe, a still higher price
        // no longer moves the cost.
        EXPECT_GT(costs.size(), 10u);
        // A row against an optimisation of the recipe at that price.
        for (const int r : {0, 6, 20}) {
            const double price = w.Rows()[r].RawPrice;
            // The check optimises a duplicate, so Rcp stays untouched while the window is still
            // open on it. The cast to a reference throws if the duplicate is of another kind.
            std::unique_ptr<TAbstRcpData> copy = Rcp->Duplicate();
            auto& direct = dynamic_cast<TMixedFeedRcpData&>(*copy);
            direct.GetRawByID(rawID)->SetRawPrice(price);
            TSOptimizer opt(direct, {});
            ASSERT_TRUE(PerformOptimize(opt));
            // The cell is read back from its displayed text, so rounding is part of the difference
            // that the 0.5 allows.
            EXPECT_NEAR(CellNumber(*w.dgrValues, r, 2), SweepFeedPrice(direct), 0.5) << "at " << price;
        }
        ClickCell(*w.dgrValues, 6, 2);
        SaveShot(w, "parametric-raw-price.png");
    });
    ShowRawParametricAnalysis(*Rcp, rawID);
    EXPECT_EQ(driver.Count, 1);
    EXPECT_TRUE(unchanged()) << "the window leaves the recipe as it was";

    // A second window shows the same table.
    TDialogDriver<TfmRawParametricAnalysys> again([&](TfmRawParametricAnalysys& w) {
        EXPECT_EQ(TableText(*w.dgrValues), first);
    });
    ShowRawParametricAnalysis(*Rcp, rawID);
    EXPECT_EQ(again.Count, 1);
    EXPECT_TRUE(unchanged());
}

// A recipe that gives its feed consumption shows it beside each point's price.
TEST_F(ParametricWindow, TheFeedConsumptionIsShownWhenTheRecipeGivesOne)
{
    // Set before the window opens: the third column exists only for a recipe with a consumption.
    // With the value at 0 the protein window has two columns.
    Rcp->SetFeedConsumption(120);
    TDialogDriver<TfmQltParametricAnalysys> driver([&](TfmQltParametricAnalysys& w) {
        ASSERT_EQ(w.dgrValues->ColumnCount(), 3);
        EXPECT_EQ(w.dgrValues->Caption(2), QStringLiteral("Расход корма"));
        // Points without a recipe are passed over, as their cells are empty.
        for (int r = 0; r < w.dgrValues->RowCount(); ++r)
            if (w.Rows()[r].Visible)
                EXPECT_DOUBLE_EQ(w.dgrValues->CellValue(r, 2).toDouble(), 120) << r;
        // The qualified name picks the shared helper, which takes a pointer and a name without an
        // extension, and not the function of the same name in this file.
        testing_support::SaveShot(&w, "i90a-quality-sweep-consumption");
    });
    ShowQltParametricAnalysis(*Rcp, RcpIDs::Protein);
    EXPECT_EQ(driver.Count, 1);
}

TEST_F(ParametricWindow, ARecipeNotCalculatedIsNotAnalysed)
{
    // Takes back the calculated state that the optimisation in SetUp left.
    Rcp->Calc().SetCalcState(rcsRcpNotCalc, true);
    // The handler is empty because no window is expected; the driver is there for its count.
    TDialogDriver<TfmQltParametricAnalysys> driver([](TfmQltParametricAnalysys&) {});
    EXPECT_FALSE(ShowQltParametricAnalysis(*Rcp, RcpIDs::Protein));
    EXPECT_EQ(driver.Count, 0);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Рецепт не рассчитан!"));
}

TEST_F(ParametricWindow, BalanceAndMixChartsDrawTheRecipe)
{
    TRcpChartViews views;
    TDialogDriver<TfmBalanceChart> balance([&](TfmBalanceChart& w) {
        EXPECT_EQ(w.Bars().size(), Rcp->BalancedQltList().size());
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Баланс BR-1"));
        // The chart holds a single series whatever the number of nutrients; the bars are counted
        // through Bars() instead.
        EXPECT_EQ(w.Chart->chart()->series().size(), 1);
        SaveShot(w, "balance-chart.png");
    });
    views.ShowQltBalanceChart(*Rcp, QStringLiteral("Баланс BR-1"));
    EXPECT_EQ(balance.Count, 1);

    TDialogDriver<TfmMixedFeedChart> mix([&](TfmMixedFeedChart& w) {
        EXPECT_TRUE(w.cbQlt->isVisible());
        EXPECT_EQ(w.CurrentQltID(), RcpIDs::Protein);
        EXPECT_GT(w.dgrValues->rowCount(), 3);
        const int shown = w.cbQlt->count();
        // Unticking the box fills the list anew with at least as many nutrients, so the chosen one
        // has to be found again by its id, its position being free to change.
        w.cbxVisibledQlt->setChecked(false);
        EXPECT_GE(w.cbQlt->count(), shown) << "every nutrient that is not virtual";
        EXPECT_EQ(w.CurrentQltID(), RcpIDs::Protein) << "the nutrient stays chosen";
        SaveShot(w, "protein-distribution.png");
    });
    views.ShowMixedFeedChart(*Rcp, QString(), true, RcpIDs::Protein);
    EXPECT_EQ(mix.Count, 1);

    TDialogDriver<TfmMixedFeedChart> cost([&](TfmMixedFeedChart& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Структура себестоимости рецепта"));
        double total = 0;
        for (const TRcpChartShare& row : w.Rows())
            total += row.RelValue;
        // RelValue is a percentage of the whole, so the rows must add up to 100.
        EXPECT_NEAR(total, 100, 0.1);
    });
    // An empty title makes the window use its own, where the balance chart above showed the title
    // it was given. With false as the third argument the chart is about cost and takes no
    // nutrient, hence the 0.
    views.ShowMixedFeedChart(*Rcp, QString(), false, 0);
    EXPECT_EQ(cost.Count, 1);
}

} // namespace
