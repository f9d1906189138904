// The control chart on a copy of the distribution database with the demo
// laboratory's year, offscreen, driven as a user: the animal kind picked
// on its panel, the nutrient and the period chosen, the chart built, zoomed,
// scrolled and switched to the deviation view; restricted to one recipe and
// to one product through the analyses list, the analyses behind the points
// listed; a period without analyses; the statistics and Word hooks handed
// the chart's query and picture; the chart printed and read back from PDF;
// the period, nutrient and animal kind kept in the user's settings.
#include "core/AttributesList.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/Report.h"
#include "platform/report/ReportExport.h"
#include "quality/forms/AnalysisByRcp.h"
#include "quality/forms/ChartShuhart.h"
#include "quality/storage/ShuhartStore.h"
#include "tests/quality/storage/QualityDbFixture.h"
#include "tests/support/GridInput.h"
#include "tests/support/Shots.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLineEdit>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QProcess>
#include <QPushButton>
#include <QScatterSeries>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QValueAxis>
#include <gtest/gtest.h>
#include <functional>

namespace {

using testing_support::ClickGridCheckBox;
using testing_support::GridChecked;
using testing_support::GridRows;
using testing_support::GridText;

// Returns the text of a PDF by running pdftotext and reading its standard output. The result is
// empty when the tool gives no output, so the print test asserts that the tool can be found before
// it prints.
QString PdfText(const QString& pdf)
{
    QProcess p;
    // The encoding is named because the expected texts are Cyrillic and the output is decoded as
    // UTF-8 below; the final "-" sends the text to standard output instead of a file beside the
    // PDF.
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
            {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // Waits up to 60 seconds for the process to end; reading earlier would return only what had
    // arrived by then.
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Presses the toolbar button that stands for an action, where trigger() would also work on an
// action the user cannot see. The button is looked up in the chart's toolbars and must be visible.
// A failed assertion here returns from Click only, so the calling test goes on to its next line.
void Click(TfmChartShuhart& chart, QAction* action)
{
    QWidget* button = nullptr;
    for (QToolBar* bar : chart.findChildren<QToolBar*>())
        if (QWidget* w = bar->widgetForAction(action))
            button = w;
    ASSERT_NE(button, nullptr) << action->objectName().toStdString();
    ASSERT_TRUE(button->isVisible()) << action->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
    // Lets queued events, such as repaints and posted updates, be handled before the caller looks
    // at the chart.
    QApplication::processEvents();
}

// Types "dd.MM.yyyy" section by section, as the user types over each.
void TypeDate(QDateEdit* edit, const QString& text)
{
    edit->setFocus();
    const QStringList parts = text.split(QLatin1Char('.'));
    // The order of the sections must match the order of the parts: for "31.12.2025" the day gets
    // "31", the month "12" and the year "2025".
    const QDateTimeEdit::Section sections[] = {QDateTimeEdit::DaySection, QDateTimeEdit::MonthSection,
                                               QDateTimeEdit::YearSection};
    for (int i = 0; i < 3; ++i) {
        // Selecting the section first makes the typed digits replace its old value.
        edit->setSelectedSection(sections[i]);
        QTest::keyClicks(edit, parts[i]);
    }
    // Tab takes the focus away, which ends the editing of the last section. The date is compared
    // afterwards, so a value that the field corrected or refused fails here and not later as a
    // wrong count.
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_EQ(edit->date(), QDate::fromString(text, QStringLiteral("dd.MM.yyyy"))) << text.toStdString();
}

// Sets up the database-backed source, the settings and the hooks that a TfmChartShuhart gets
// through Env. Dialogs the chart would ask the user with are answered by the hooks: the animal
// kind is always Bst, and the analyses list is driven by whatever OnList holds at that moment.
// Each test makes its own chart from Env, after changing the hooks it needs.
class ChartShuhartTest : public QualityDbTest {
protected:
    void SetUp() override
    {
        QualityDbTest::SetUp();
        Rcp = RecipeOf("BR_START");
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on Rcp,
        // Bst and Analyses being filled.
        ASSERT_NE(Rcp, 0);
        Bst = Scalar(QStringLiteral("select BST_ID from RCPLIST where RCP_ID = ?"), {Rcp}).toInt();
        // Counts the analyses of every recipe of the animal kind, not only those of Rcp, because
        // an unrestricted chart shows them all. The query has no period, so the figure matches the
        // chart only while all these analyses lie in 2025.
        Analyses = Scalar(QStringLiteral("select count(*) from RCP_ANALYSES a join RCPLIST r on r.RCP_ID = a.RCP_ID "
                                         "where r.BST_ID = ?"),
                          {Bst})
                       .toInt();
        ASSERT_GE(Analyses, 24);
        Store = std::make_unique<TShuhartStore>(Db.get(), nullptr);
        Env.Source = Store.get();
        // The user 7, who may not change the installation's settings.
        Vars = std::make_unique<TDBAttributesList>(Db.get(), nullptr);
        // The settings test looks for rows of USER_ID 7 in CFG, so this number and that query must
        // change together.
        Vars->CurrentUserID = [] { return 7; };
        Vars->MayChangeGlobals = [] { return false; };
        Env.Settings = Vars.get();
        // The selection and the values live outside the chart, so the tests can read them after a
        // step, or add a recipe without going through the list.
        Env.Shared = &Shared;
        Env.SelectAnimalKind = [this](QWidget*, int) {
            return std::optional<TAnimalKindChoice>(TAnimalKindChoice{Bst, Store->AnimalKindName(Bst)});
        };
        // Takes the place of running the list modally: shows it, waits for the window, hands it to
        // OnList and returns the result set there. The result starts at 0, QDialog's Rejected, so
        // a handler that does nothing or stops at a failed assertion counts as not accepted. The
        // cast to a reference throws if the chart passes another kind of dialog.
        Env.ShowAnalyses = [this](QDialog& d) {
            auto& list = dynamic_cast<TfmAnalysisByRcp&>(d);
            list.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
            int result = 0;
            OnList(list, result);
            list.hide();
            return result;
        };
    }

    // The chart over the demo broiler kind, calcium, the year 2025, built.
    void OpenAndBuild(TfmChartShuhart& chart)
    {
        chart.show();
        // A failed assertion leaves only this helper, which is why the tests call it inside
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
        QTest::mouseClick(chart.pnlCurrentBeast, Qt::LeftButton);
        EXPECT_EQ(chart.pnlCurrentBeast->text(), Store->AnimalKindName(Bst));
        TypeDate(chart.BeginDateTime, QStringLiteral("01.01.2025"));
        TypeDate(chart.EndDateTime, QStringLiteral("31.12.2025"));
        ASSERT_EQ(chart.BeginDateTime->date(), QDate(2025, 1, 1));
        ASSERT_EQ(chart.EndDateTime->date(), QDate(2025, 12, 31));
        chart.cbQLT->setFocus();
        // Steps down from whatever entry is current until index 5. An index already above 5 gets
        // no key press and is caught by the check of the text below.
        while (chart.cbQLT->currentIndex() < 5)
            QTest::keyClick(chart.cbQLT, Qt::Key_Down);
        ASSERT_EQ(chart.cbQLT->currentText(), QStringLiteral("Кальций"));
        Click(chart, chart.acBuildMap);
    }

    int Rcp = 0;
    int Bst = 0;
    int Analyses = 0;
    // Env holds plain pointers to Store, Vars and Shared, so the fixture must keep these alive for
    // as long as a chart uses them; the charts are locals of the tests and are gone before the
    // fixture's members are destroyed.
    std::unique_ptr<TShuhartStore> Store;
    std::unique_ptr<TDBAttributesList> Vars;
    TShuhartShared Shared;
    TChartShuhartEnv Env;
    // Called through the fixture at the time the list opens, so a test can assign a new handler
    // before each step and the same chart will use it.
    std::function<void(TfmAnalysisByRcp&, int&)> OnList = [](TfmAnalysisByRcp&, int&) {};
};

TEST_F(ChartShuhartTest, BuildZoomScrollAndDeviationViewOfTheDemoYear)
{
    TfmChartShuhart chart(Env);
    EXPECT_FALSE(chart.acStaticYear->isVisible()) << "no statistics without the program's";
    EXPECT_FALSE(chart.acExportWord->isVisible()) << "no Word export without the program's";
    EXPECT_FALSE(chart.acZoomIn->isEnabled()) << "nothing to zoom before a build";
    ASSERT_NO_FATAL_FAILURE(OpenAndBuild(chart));

    EXPECT_EQ(chart.Chart->chart()->title(), QStringLiteral("Карта Шухарта. Кальций."));
    EXPECT_EQ(chart.lbCountAll->text(), QString::number(Analyses));
    // The division comes first and gives the number of recipes, with 24 batches each. Batches 5,
    // 10, 15 and 20 of each recipe are out, so 48 analyses would give 48 / 24 * 4 = 8.
    EXPECT_EQ(chart.lbCountBag->text(), QString::number(Analyses / 24 * 4)) << "every fifth batch is 12 % above";
    EXPECT_TRUE(chart.lbStability->text().endsWith(QStringLiteral(" (плохо)"))) << chart.lbStability->text().toStdString();
    EXPECT_TRUE(chart.gbStability->isVisible());
    EXPECT_TRUE(chart.acInfRcp->isEnabled());
    EXPECT_TRUE(chart.acZoomIn->isEnabled());
    // Calcium has both limits: every series holds a point per analysis.
    for (QXYSeries* s : std::initializer_list<QXYSeries*>{chart.Series1, chart.Series2, chart.Series3, chart.Series4}) {
        EXPECT_EQ(s->count(), Analyses) << s->name().toStdString();
        EXPECT_TRUE(s->isVisible());
    }
    EXPECT_FALSE(chart.Series5->isVisible());
    EXPECT_EQ(chart.Series1->name(), QStringLiteral("Максимальное значение"));
    // Index 4 is the fifth point, as the series count from 0 while the chart numbers its analyses
    // from 1.
    EXPECT_GT(chart.Series4->at(4).y(), chart.Series1->at(4).y()) << "the fifth batch above its upper limit";
    EXPECT_EQ(chart.BottomAxis->min(), 0.0);
    // The axis runs from 0 to one past the last number, which leaves free space on both sides: 48
    // analyses would give a range of 0 to 49.
    EXPECT_EQ(chart.BottomAxis->max(), Analyses + 1.0);
    testing_support::SaveShot(&chart, "shuhart-chart");

    // Zoomed in the range narrows, the whole comes back with "Восстановить масштаб".
    const double width = chart.BottomAxis->max() - chart.BottomAxis->min();
    Click(chart, chart.acZoomIn);
    EXPECT_LT(chart.BottomAxis->max() - chart.BottomAxis->min(), width);
    Click(chart, chart.acZoom);
    EXPECT_DOUBLE_EQ(chart.BottomAxis->max() - chart.BottomAxis->min(), width);
    // "Влево" moves the range by a tenth of its width; "Восстановить положение" gives the build's.
    Click(chart, chart.acMoveLetf);
    // Moving left raises the minimum: a width of 49 would give 4.9, not -4.9. The comparison
    // allows for rounding in the moved limits.
    EXPECT_NEAR(chart.BottomAxis->min(), width / 10, 1e-9);
    Click(chart, chart.acMoveRestore);
    EXPECT_NEAR(chart.BottomAxis->min(), 0, 1e-9);

    // The deviation view: one point per analysis and the zero line; nothing counts as out.
    chart.acGraphicDeclination->trigger();
    // The action was triggered directly and not through Click, so the pending events have to be
    // handled here.
    QApplication::processEvents();
    EXPECT_EQ(chart.Chart->chart()->title(),
              QStringLiteral("Отклонение фактического значения от расчетного. Кальций."));
    EXPECT_EQ(chart.Series5->count(), Analyses);
    // Two points are enough for the zero line, however many analyses there are.
    EXPECT_EQ(chart.Series6->count(), 2);
    EXPECT_TRUE(chart.Series5->isVisible());
    EXPECT_FALSE(chart.Series4->isVisible());
    EXPECT_EQ(chart.lbCountBag->text(), QStringLiteral("0"));
    EXPECT_TRUE(chart.lbStability->text().endsWith(QStringLiteral(" (отлично)")));
    testing_support::SaveShot(&chart, "shuhart-deviation");
}

TEST_F(ChartShuhartTest, RestrictedToOneRecipeThenToOneProductAndTheAnalysesListed)
{
    TfmChartShuhart chart(Env);
    ASSERT_NO_FATAL_FAILURE(OpenAndBuild(chart));

    // The recipe selection: every analysis marked while none is chosen;
    // cleared, then the first one ticked: its recipe's 24 batches remain.
    int firstRcp = 0;
    // The assertions in this handler leave only the handler. If the row count is wrong, firstRcp
    // stays 0 and the check after the trigger stops the test.
    OnList = [&](TfmAnalysisByRcp& list, int& result) {
        EXPECT_EQ(list.windowTitle(), QStringLiteral("Выбор рецептур для анализа"));
        ASSERT_EQ(GridRows(*list.dbgDct), Analyses);
        EXPECT_TRUE(GridChecked(*list.dbgDct, 0, 0));
        EXPECT_TRUE(GridChecked(*list.dbgDct, Analyses - 1, 0));
        EXPECT_TRUE(list.edFind->isVisible());
        list.acClearAll->trigger();
        EXPECT_FALSE(GridChecked(*list.dbgDct, 0, 0));
        ClickGridCheckBox(*list.dbgDct, 0, 0);
        EXPECT_TRUE(GridChecked(*list.dbgDct, 0, 0));
        // The first value belongs to the first row, the one just ticked. It is read while the list
        // is still open, before the chart is built again from the new selection.
        firstRcp = Shared.QltValues.front().RcpID;
        QTest::mouseClick(list.bbOk, Qt::LeftButton);
        result = list.result();
    };
    chart.miRcpSel->trigger();
    ASSERT_NE(firstRcp, 0);
    // The list ticks analyses but the selection holds recipes: one ticked row becomes one recipe,
    // and the chart then shows all of that recipe's 24 batches, 4 of them out.
    ASSERT_EQ(Shared.RcpSelList.Count(), 1);
    EXPECT_EQ(Shared.RcpSelList.Values().front(), firstRcp);
    EXPECT_EQ(chart.lbCountAll->text(), QStringLiteral("24"));
    EXPECT_EQ(chart.lbCountBag->text(), QStringLiteral("4"));
    EXPECT_EQ(chart.Series4->count(), 24);

    // The analyses behind the points: numbered as the chart numbers them,
    // with the day, the code and the product of each.
    const QString product = Scalar(QStringLiteral("select w.RAW_NAME from RCPLIST r join V_RAW_DICT w on w.RAW_ID = "
                                                  "r.PROD_ID where r.RCP_ID = ?"),
                                   {firstRcp})
                                .toString();
    // This handler only reads. The dates are compared by their beginning, so the cell may hold
    // more text after the day; row 0 must start with 06.01.2025 and row 23, 23 * 15 = 345 days
    // later, with 17.12.2025.
    OnList = [&](TfmAnalysisByRcp& list, int& result) {
        EXPECT_EQ(list.windowTitle(), QStringLiteral("Соответствие анализа типу продукции"));
        EXPECT_FALSE(list.edFind->isVisible());
        EXPECT_FALSE(list.acSelAll->isVisible());
        ASSERT_EQ(GridRows(*list.dbgDct), 24);
        for (int row : {0, 23}) {
            EXPECT_EQ(GridText(*list.dbgDct, row, 0), QString::number(row + 1));
            EXPECT_EQ(GridText(*list.dbgDct, row, 3), product);
        }
        // Each analysis its own day (batches every 15 days), also where two share their values.
        for (int row = 0; row < 24; ++row)
            EXPECT_TRUE(GridText(*list.dbgDct, row, 1)
                            .startsWith(QDate(2025, 1, 6).addDays(row * 15).toString(QStringLiteral("dd.MM.yyyy"))))
                << row << " " << GridText(*list.dbgDct, row, 1).toStdString();
        EXPECT_FALSE(GridText(*list.dbgDct, 0, 2).isEmpty()) << "the code";
        testing_support::SaveShot(&list, "shuhart-analyses");
        // 2 differs from QDialog's Accepted, which is 1, so the list is left without its choice
        // being confirmed.
        result = 2;
    };
    Click(chart, chart.acInfRcp);
    // A click on the fifth point asks for analysis 5 alone.
    OnList = [&](TfmAnalysisByRcp& list, int& result) {
        // The single row must keep the chart's number 5 and not be counted from 1 again.
        ASSERT_EQ(GridRows(*list.dbgDct), 1);
        EXPECT_EQ(GridText(*list.dbgDct, 0, 0), QStringLiteral("5"));
        result = 2;
    };
    chart.ShowAnalysis(5);

    // The product selection: the products of the data, all unmarked but
    // the broiler starter's once the others are cleared.
    const int prod = Scalar(QStringLiteral("select PROD_ID from RCPLIST where RCP_ID = ?"), {Rcp}).toInt();
    // The expected count covers all the product's recipes of this animal kind, whatever single
    // recipe was chosen before: the product choice has to replace that selection, not narrow it
    // further.
    const int ofProduct = Scalar(QStringLiteral("select count(*) from RCP_ANALYSES a join RCPLIST r on r.RCP_ID = "
                                                "a.RCP_ID where r.PROD_ID = ? and r.BST_ID = ?"),
                                 {prod, Bst})
                              .toInt();
    OnList = [&](TfmAnalysisByRcp& list, int& result) {
        ASSERT_GE(GridRows(*list.dbgDct), 1);
        // With every mark cleared first, the one click below is sure to set a mark and not remove
        // it.
        list.acClearAll->trigger();
        const QString name = Store->Products(Bst, 49, QDate(2025, 1, 1), QDate(2025, 12, 31)).front().Name;
        int row = -1;
        for (int r = 0; r < GridRows(*list.dbgDct); ++r)
            if (list.Rows().RecordCount() > r && GridText(*list.dbgDct, r, 3).isEmpty())
                ADD_FAILURE() << "a product without its name";
        // The grid row is found through the store: the same animal kind, nutrient and period as in
        // the chart should give the same products in the same order, so entry r stands for row r.
        // If the product is absent, row stays -1 and the assertion below stops before a click on a
        // wrong row.
        for (int r = 0; r < GridRows(*list.dbgDct); ++r)
            if (Store->Products(Bst, 49, QDate(2025, 1, 1), QDate(2025, 12, 31))[size_t(r)].ProdID == prod)
                row = r;
        ASSERT_GE(row, 0);
        (void)name;
        ClickGridCheckBox(*list.dbgDct, row, 0);
        QTest::mouseClick(list.bbOk, Qt::LeftButton);
        result = list.result();
    };
    chart.miProdType->trigger();
    EXPECT_EQ(chart.lbCountAll->text(), QString::number(ofProduct));

    // Another nutrient discards the selection silently.
    chart.cbQLT->setFocus();
    // One step up from index 5 makes the entry at index 4 current, which is a real change of
    // nutrient.
    QTest::keyClick(chart.cbQLT, Qt::Key_Up);
    EXPECT_EQ(Shared.RcpSelList.Count(), 0);
}

TEST_F(ChartShuhartTest, PeriodWithoutAnalysesAndOneAnalysisOnlyAndNoMethod)
{
    TfmChartShuhart chart(Env);
    ASSERT_NO_FATAL_FAILURE(OpenAndBuild(chart));
    TypeDate(chart.BeginDateTime, QStringLiteral("01.01.2024"));
    TypeDate(chart.EndDateTime, QStringLiteral("31.12.2024"));
    Click(chart, chart.acBuildMap);
    EXPECT_EQ(chart.lbCountAll->text(), QStringLiteral("0"));
    EXPECT_EQ(chart.lbCountBag->text(), QStringLiteral("0"));
    // With no analyses the label holds the bare number, without a verdict in brackets such as the
    // other builds show, and the group around it is hidden.
    EXPECT_EQ(chart.lbStability->text(), QStringLiteral("1"));
    EXPECT_FALSE(chart.gbStability->isVisible());
    EXPECT_FALSE(chart.acInfRcp->isEnabled());
    EXPECT_FALSE(chart.acZoomIn->isEnabled());
    EXPECT_EQ(chart.Series4->count(), 0);

    // One day, one recipe: one analysis, drawn and counted.
    TypeDate(chart.BeginDateTime, QStringLiteral("06.01.2025"));
    TypeDate(chart.EndDateTime, QStringLiteral("06.01.2025"));
    // Put straight into the shared selection, without the list. The period of one day alone would
    // also let in other recipes' batches of 6 January.
    Shared.RcpSelList.Add(Rcp);
    Click(chart, chart.acBuildMap);
    // The beginning was typed while the end was still 31.12.2024, so for a moment the period was
    // reversed. Both dates are read again to show that neither was moved by the typing or the
    // build.
    EXPECT_EQ(chart.BeginDateTime->date(), QDate(2025, 1, 6));
    EXPECT_EQ(chart.EndDateTime->date(), QDate(2025, 1, 6));
    EXPECT_EQ(chart.lbCountAll->text(), QStringLiteral("1"));
    EXPECT_EQ(chart.Series4->count(), 1);
    // With one analysis the values may all lie close together or coincide; the value axis must
    // still have a height.
    EXPECT_LT(chart.LeftAxis->min(), chart.LeftAxis->max());

    // Without a laboratory method the tolerance is 0: every sample off its
    // calculated value is out, and nothing divides by zero.
    testing_support::ExecSql(Db.get(), QStringLiteral("delete from LIB_METHODS where QLT_ID = 49"));
    Shared.RcpSelList.Clear();
    TypeDate(chart.BeginDateTime, QStringLiteral("01.01.2025"));
    TypeDate(chart.EndDateTime, QStringLiteral("31.12.2025"));
    Click(chart, chart.acBuildMap);
    EXPECT_EQ(chart.lbCountAll->text(), QString::number(Analyses));
    // With a tolerance of 0 the upper limit has no distance left to keep from Series3, so the two
    // meet at the same value.
    EXPECT_DOUBLE_EQ(chart.Series1->at(0).y(), chart.Series3->at(0).y());
}

TEST_F(ChartShuhartTest, StatisticsAndWordHooksPrintAndTheUsersSettings)
{
    std::optional<TShuhartQuery> asked;
    QImage picture;
    QString pictureTitle;
    // The hooks are set before the chart is made from Env, since the statistics and Word actions
    // are hidden in a chart made without them.
    Env.OpenStatistics = [&](QWidget*, const TShuhartQuery& q) { asked = q; };
    Env.ExportToWord = [&](QWidget*, const QImage& image, const QString& title) {
        picture = image;
        pictureTitle = title;
    };
    QTemporaryDir out;
    QString printed;
    Env.LoadReport = [](TfrxReport& report, const QString& name) {
        report.LoadFromFile(testing_support::ProgramDir() + QStringLiteral("/reports/") + name + QStringLiteral(".fr3"));
    };
    // Exports the prepared pages to PDF instead of showing them, then keeps their text for the
    // checks after the click.
    Env.ShowReport = [&](TfrxReport& report, QWidget*) {
        const QString pdf = out.filePath(QStringLiteral("chart.pdf"));
        ExportReport(report.PreparedPages(), TfrxExportKind::PDF, pdf);
        printed = PdfText(pdf);
        const QString shots = qEnvironmentVariable("PABULON_SHOTS");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            // QFile::copy does not overwrite, so the copy of an earlier run has to be removed
            // first.
            QFile::remove(shots + QStringLiteral("/shuhart-print.pdf"));
            QFile::copy(pdf, shots + QStringLiteral("/shuhart-print.pdf"));
        }
    };
    {
        // The chart lives in its own block so that it is closed and destroyed before the settings
        // are counted and a second chart reads them.
        TfmChartShuhart chart(Env);
        ASSERT_NO_FATAL_FAILURE(OpenAndBuild(chart));
        // Added after the build and with no new build: the statistics query must carry this
        // recipe, while the printed count below is still that of the whole chart.
        Shared.RcpSelList.Add(Rcp);

        Click(chart, chart.acStaticYear);
        ASSERT_TRUE(asked.has_value());
        EXPECT_EQ(asked->BstID, Bst);
        EXPECT_EQ(asked->QltID, 49);
        EXPECT_EQ(asked->First, QDate(2025, 1, 1));
        EXPECT_EQ(asked->Last, QDate(2025, 12, 31));
        EXPECT_TRUE(asked->Selection.IsSelected(Rcp));
        // An id that was never added must be refused; a selection that accepts everything would
        // pass the check above but not this one.
        EXPECT_FALSE(asked->Selection.IsSelected(-5));

        Click(chart, chart.acExportWord);
        EXPECT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), chart.Chart->size());
        EXPECT_EQ(pictureTitle, QStringLiteral("Карта Шухарта. Кальций."));
        EXPECT_EQ(chart.Chart->chart()->title(), pictureTitle) << "the title is back";

        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
        Click(chart, chart.acPrintEx);
        EXPECT_TRUE(printed.contains(QStringLiteral("Статистический анализ качества"))) << printed.toStdString();
        EXPECT_TRUE(printed.contains(QStringLiteral("Число всех образцов: ") + QString::number(Analyses)));
        EXPECT_TRUE(printed.contains(QStringLiteral("Стабильность процесса: ") + chart.lbStability->text()));
        EXPECT_TRUE(printed.contains(Store->AnimalKindName(Bst)));
        chart.close();
    }
    // The user's own settings, not the installation's.
    for (const char* name : {"ChartSchuhart.period.start", "ChartSchuhart.period.finish", "ChartSchuhart.SelectedBst",
                             "ChartSchuhart.SelectedQlt"})
        EXPECT_EQ(Scalar(QStringLiteral("select count(*) from CFG where ATTRIB_NAME = ? and USER_ID = 7"),
                         {QString::fromLatin1(name)})
                      .toInt(),
                  1)
            << name;
    // This chart is neither shown nor built, so what it displays can only come from the saved
    // settings, read while it is constructed.
    TfmChartShuhart again(Env);
    EXPECT_EQ(again.cbQLT->currentIndex(), 5);
    EXPECT_EQ(again.BeginDateTime->date(), QDate(2025, 1, 1));
    EXPECT_EQ(again.EndDateTime->date(), QDate(2025, 12, 31));
    EXPECT_EQ(again.pnlCurrentBeast->text(), Store->AnimalKindName(Bst));
    EXPECT_TRUE(Vars->GetVars(QStringLiteral("ChartSchuhart.SelectedQlt"))->IsUser());
}

} // namespace
