// The purchase plan of a signed-in application, offscreen: the main menu
// opens it on the user's marked demo broiler recipes, a quantity typed on a
// day of the plan grid and a stock typed in the raw grid give the raw
// requirement, remainder and shortage colours; OK keeps them, the window
// opens again with them, a remainder file is written, and a damaged file
// is refused with its line and leaves the stock unchanged.
#include "app/AppServices.h"
#include "ArchiveRoadSupport.h"

#include "core/forms/FormSupport.h"
#include "localisation/LangDct.h"
#include "planning/forms/ProductionPlan.h"
#include "platform/base/ScopeGuard.h"
#include "platform/report/ReportExport.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportServices.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTabBar>
#include <QTest>

namespace {

// Drives the modal plan window from inside its own event loop: OpenPlanFromMenu() queues a poll,
// triggers the menu entry and runs the caller's work on the window once it shows, while TypeInto()
// and Cell() type into and read its grids. The tests share one order: Start(), the rows the plan
// needs, ShowMainWindow(), then the plan. The work has to close the window itself, by OK, Cancel
// or reject(), because the menu command returns only after that.
class ProductionPlanRoad : public ArchiveRoadTest {
protected:
    void SetUp() override
    {
        ArchiveRoadTest::SetUp();
        // The database file is filled here, before a test calls Start(), so the application signs
        // in on the demo data. A fatal failure in SetUp() makes googletest skip the test body.
        ASSERT_TRUE(testing_support::CopyDistributionDb(DbFile, true, true)) << "the demo archive and programme";
    }
    // Runs `work` on the plan window the next menu command opens (modally).
    void OpenPlanFromMenu(std::function<void(TfmProductionPlan&)> work)
    {
        QAction* entry = Panel->FindMenuItem(QStringLiteral("TfmProductionPlan"));
        ASSERT_NE(entry, nullptr);
        // Set from inside the poll and read after the menu command returns. It records only that
        // the window appeared; what the work found is reported by its own expectations.
        bool worked = false;
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [&, poll] {
            // The plan is recognised by its type among the top-level widgets, and a hidden one is
            // passed over, so the work never types into a window that is not on screen yet.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* plan = qobject_cast<TfmProductionPlan*>(w); plan && plan->isVisible()) {
                    worked = true;
                    // Runs inside the window's modal loop. An ASSERT in the work returns from that
                    // lambda alone, so the code after OpenPlanFromMenu() still runs.
                    work(*plan);
                    return;
                }
            // No visible plan yet: look again in 20 ms. Once the work has run, the return above
            // ends the polling.
            QTimer::singleShot(20, *poll);
        };
        // Queued before the trigger because the trigger blocks while the window is open; the timer
        // then fires in the window's own event loop. Queued afterwards, it would not run until the
        // window had closed.
        QTimer::singleShot(0, *poll);
        entry->trigger();
        EXPECT_TRUE(worked);
    }
    // Types `text` into a cell of a grid as a user does: a click, the keys, Enter.
    static void TypeInto(QTableView* grid, int row, int column, const QString& text)
    {
        // A cell outside the viewport has no place to click, so it is scrolled into view before
        // its rectangle is taken. With 31 day columns this matters for the later days.
        grid->scrollTo(grid->model()->index(row, column));
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        // The first key opens the cell's editor, which takes the rest.
        QTest::keyClicks(grid->viewport(), text.left(1));
        // Lets the editor opened by the first key take the focus before it is looked up on the
        // next line.
        QApplication::processEvents();
        QWidget* editor = QApplication::focusWidget();
        // For "40" the grid gets "4" and the editor gets "0". For a one-character text such as "5"
        // nothing is left to send here and only Enter follows.
        QTest::keyClicks(editor ? editor : grid->viewport(), text.mid(1));
        QTest::keyClick(editor ? editor : grid, Qt::Key_Return);
        QApplication::processEvents();
    }
    // The displayed text, trimmed because the callers compare it with a trimmed PlanCellText().
    static QString Cell(QTableView* grid, int row, int column)
    {
        return grid->model()->index(row, column).data().toString().trimmed();
    }
};

// The window is opened twice: OK closes it the first time and Cancel the second. The requirement
// and the raw name live outside the lambdas, so the second opening can be compared with what the
// first one calculated.
TEST_F(ProductionPlanRoad, APlanOfTheDemoBroilersIsTypedKeptReopenedAndItsStockMovesThroughAFile)
{
    Start();
    ASSERT_TRUE(Online());
    // The plan's template, as the program folder has it.
    const QString from = testing_support::ProgramDir() + QStringLiteral("/reports/Common/RawReqPlan/PlanningByDays.fr3");
    const QString to = App->ReportsDir + QStringLiteral("Common/RawReqPlan/PlanningByDays.fr3");
    // QFile::copy() creates no directories and does not overwrite an existing file, so the path is
    // made first and the copy has to succeed.
    QDir().mkpath(QFileInfo(to).path());
    ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
    const int user = App->CurrentUserID();
    {
        // The marked recipes go in before the window opens, because the plan is filled from them.
        // The connection ends with this block.
        auto db = OpenDb();
        testing_support::ExecSql(db.get(),
                                 QStringLiteral("insert into SEL_RCPLIST (RCP_ID, DOC_TYPE_ID, USER_ID) select p.RCP_ID, 21, ? "
                                                "from FEED_PRG_RCP p join FEED_PRG_LIST l on l.FEED_PRG_ID = p.FEED_PRG_ID "
                                                "where l.FEED_PRG_NAME = ?"),
                                 {user, QStringLiteral("Бройлеры 1000 т")});
    }
    ShowMainWindow();
    double requirement = 0;
    QString raw;
    OpenPlanFromMenu([&](TfmProductionPlan& plan) {
        plan.resize(1300, 760);
        QApplication::processEvents();
        TProductionPlanModel& model = plan.Plan();
        // The three recipes marked above; the indexes used below rely on them.
        ASSERT_EQ(model.Recipes().size(), 3u);
        EXPECT_TRUE(model.DetailByDays());
        EXPECT_EQ(model.StartDate().day(), 1);
        EXPECT_EQ(model.DayCount(), 31);
        // 40 t of the starter on the second day of the period.
        const int day2 = plan.mdsMain->FixedColumns() + 1;
        // The day columns start at FixedColumns(), which is Days[0], so one column further is
        // Days[1], the second day.
        TypeInto(plan.dgrInputRaw, 0, day2, QStringLiteral("40"));
        EXPECT_EQ(model.Recipes()[0].Days[1], 40);
        // The last fixed column is the recipe's total. With one day filled, the sum over the days
        // is that day's 40.
        EXPECT_EQ(Cell(plan.dgrInputRaw, 0, plan.mdsMain->FixedColumns() - 1), PlanCellText(40).trimmed());
        const TPlanRawRow& first = model.Raws()[0];
        raw = first.RawName;
        // Taken from the model and not written as a number, since it depends on the recipe's
        // composition. The grid, the printed report and the reopened plan are all compared with
        // this one value.
        requirement = first.Days[1];
        EXPECT_GT(requirement, 0);
        EXPECT_EQ(first.Days[0], 0);
        // The raw grid has its own count of leading columns, colFixed, so its second day is
        // colFixed + 1 and not the recipe grid's column number.
        EXPECT_EQ(Cell(plan.dgrDDB, 0, TPlanRawsModel::colFixed + 1), PlanCellText(requirement).trimmed());
        // A stock below the requirement: the remainder turns red, the day is short.
        TypeInto(plan.dgrDDB, 0, TPlanRawsModel::colInit, QStringLiteral("1.5"));
        EXPECT_EQ(model.Raws()[0].InitQnt, 1.5);
        const QModelIndex rem = plan.mdsResult->index(0, TPlanRawsModel::colRem);
        // Colours are read through the model's roles, not from the picture, so the check does not
        // depend on the style or on what is scrolled into view.
        EXPECT_EQ(rem.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        EXPECT_TRUE(plan.mdsResult->index(0, TPlanRawsModel::colFixed + 1).data(Qt::BackgroundRole).isValid());
        // The first day needs nothing, so it gets no shortage background although the stock is
        // below the second day's requirement.
        EXPECT_FALSE(plan.mdsResult->index(0, TPlanRawsModel::colFixed).data(Qt::BackgroundRole).isValid());
        Shot(&plan, "i72-plan-by-days");
        // "Вывод результатов": the preview, exported to PDF and read back.
        const QString text = PrintPreviewToText(plan.acReportByDate, "i72-plan-report");
        // No message box is expected up to this point; one that was recorded fails the test with
        // its own text.
        for (const auto& box : Boxes.Boxes())
            ADD_FAILURE() << box.Text.toStdString();
        EXPECT_TRUE(text.contains(raw)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Вывод результатов"))) << text.toStdString();
        EXPECT_TRUE(text.contains(PlanCellText(requirement).trimmed())) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Наличие")));
        // OK both stores the plan and ends the modal loop, so the queries below run after the
        // window has closed.
        QTest::mouseClick(plan.findChild<QPushButton*>(QStringLiteral("bbOk")), Qt::LeftButton);
    });
    auto db = OpenDb();
    // XDATE is set on the rows kept by day. The sum covers all of this user's dated rows, so a
    // quantity stored twice or on another day as well would not give 40.
    EXPECT_EQ(testing_support::ScalarSql(db.get(), QStringLiteral("select sum(QNT) from PRODUCTION_PLAN where USER_ID = ? "
                                                                  "and XDATE is not null"),
                                         {user})
                  .toDouble(),
              40);
    EXPECT_EQ(testing_support::ScalarSql(db.get(), QStringLiteral("select sum(INIT_QNT) from PRODUCTION_PLAN_REM_RAW where "
                                                                  "USER_ID = ?"),
                                         {user})
                  .toDouble(),
              1.5);

    const QString file = Dir.filePath(QStringLiteral("RawRemain.pbr"));
    const QString damaged = Dir.filePath(QStringLiteral("damaged.pbr"));
    OpenPlanFromMenu([&](TfmProductionPlan& plan) {
        TProductionPlanModel& model = plan.Plan();
        EXPECT_EQ(model.Recipes()[0].Days[1], 40);
        EXPECT_EQ(model.Raws()[0].InitQnt, 1.5);
        // The requirement is not typed in this opening: it has to come out the same from the
        // stored quantity of 40.
        EXPECT_DOUBLE_EQ(model.Raws()[0].Days[1], requirement);
        plan.SaveToFile(file);
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray text = in.readAll();
        // A decimal comma makes the stock unreadable as a number. If the text were not found, the
        // copy would stay undamaged and the load below would reach the failure line.
        text.replace("<Qnt>1.5</Qnt>", "<Qnt>1,5</Qnt>");
        QFile out(damaged);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
        // Closed before loading, so the whole text is on the disk.
        out.close();
        Boxes.Clear();
        // With Yes ready, a question asked too early would be answered and the load would go on.
        // The empty box list below therefore shows that the file was read and checked before
        // anything was asked.
        Boxes.SetAnswer(TMsgAnswer::Yes);
        // The damaged file: refused, naming its line; the stock stays.
        try {
            plan.LoadFromFile(damaged);
            ADD_FAILURE() << "a damaged file was taken";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("строка"))) << e.Message().toStdString();
        }
        EXPECT_TRUE(Boxes.Boxes().empty()); // refused before the question
        EXPECT_EQ(model.Raws()[0].InitQnt, 1.5);
        // The file as written: asked, then the same stock again.
        plan.LoadFromFile(file);
        // The boxes were cleared before the damaged file, which raised none, so this single box
        // belongs to the good file.
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_TRUE(Boxes.Boxes()[0].Text.startsWith(QStringLiteral("Загрузить остатки сырья, от ")));
        EXPECT_EQ(model.Raws()[0].InitQnt, 1.5);
        QTest::mouseClick(plan.findChild<QPushButton*>(QStringLiteral("bbCancel")), Qt::LeftButton);
    });
    EXPECT_EQ(testing_support::ScalarSql(db.get(), QStringLiteral("select sum(INIT_QNT) from PRODUCTION_PLAN_REM_RAW where "
                                                                  "USER_ID = ?"),
                                         {user})
                  .toDouble(),
              1.5);
}

// Keys typed into the plan stay in the plan: Enter after a quantity moves
// to the next recipe and never presses OK; the total "Потребность" of the
// detail by days says where its quantities are typed, and takes them once
// the detail is off.
TEST_F(ProductionPlanRoad, TypedKeysAndEnterStayInThePlanAndTheTotalSaysWhereItsQuantitiesGo)
{
    Start();
    ASSERT_TRUE(Online());
    {
        auto db = OpenDb();
        testing_support::ExecSql(db.get(),
                                 QStringLiteral("insert into SEL_RCPLIST (RCP_ID, DOC_TYPE_ID, USER_ID) select p.RCP_ID, 21, ? "
                                                "from FEED_PRG_RCP p join FEED_PRG_LIST l on l.FEED_PRG_ID = p.FEED_PRG_ID "
                                                "where l.FEED_PRG_NAME = ?"),
                                 {App->CurrentUserID(), QStringLiteral("Бройлеры 1000 т")});
    }
    ShowMainWindow();
    OpenPlanFromMenu([&](TfmProductionPlan& plan) {
        // Rejects the window on every way out of the lambda, a failed ASSERT included. Without it
        // the modal loop would go on and the menu command would not return.
        const auto close = ScopeExit([&] { plan.reject(); });
        plan.resize(1300, 760);
        QApplication::processEvents();
        TProductionPlanModel& model = plan.Plan();
        ASSERT_EQ(model.Recipes().size(), 3u);
        ASSERT_TRUE(model.DetailByDays());
        // The total is the last fixed column, just before the first day.
        const int total = plan.mdsMain->FixedColumns() - 1;
        Boxes.Clear();
        // A quantity typed into the total: told where it goes, nothing changes.
        TypeInto(plan.dgrInputRaw, 0, total, QStringLiteral("5"));
        EXPECT_TRUE(plan.isVisible()) << "Enter pressed OK";
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("С детализацией по дням потребность складывается из количеств по дням: "
                                                         "введите их в столбцы дней или выключите \"Детализация по дням\"."));
        EXPECT_EQ(Boxes.Boxes()[0].Icon, TMsgIcon::Information);
        // FactQnt() follows the day quantities, so 0 shows that the 5 typed into the total was not
        // spread over the days.
        EXPECT_EQ(model.Recipes()[0].FactQnt(), 0);
        // A day's quantity and Enter: kept, the cursor on the next recipe, the window open.
        const int day1 = plan.mdsMain->FixedColumns();
        TypeInto(plan.dgrInputRaw, 0, day1, QStringLiteral("40"));
        QApplication::processEvents();
        EXPECT_TRUE(plan.isVisible()) << "Enter pressed OK";
        EXPECT_EQ(model.Recipes()[0].Days[0], 40);
        // The quantity was typed in row 0; Enter has to take it and move the cursor one row down.
        EXPECT_EQ(plan.dgrInputRaw->currentIndex().row(), 1);
        Shot(&plan, "i90a-plan-enter-stays");
        // Without the detail the total takes the typing.
        plan.acSwitchDetailByDays->trigger();
        QApplication::processEvents();
        ASSERT_FALSE(model.DetailByDays());
        // The column number was worked out with the detail on and is used again here, so the total
        // has to keep its place when the detail goes off.
        TypeInto(plan.dgrInputRaw, 1, total, QStringLiteral("25"));
        QApplication::processEvents();
        EXPECT_TRUE(plan.isVisible()) << "Enter pressed OK";
        // Without the detail the typed total is held in ReqQnt; with it the quantity is held by
        // day and read through FactQnt().
        EXPECT_EQ(model.Recipes()[1].ReqQnt, 25);
        // Still the one message from the first attempt: this time the total was taken without a
        // word.
        EXPECT_EQ(Boxes.Boxes().size(), 1u);
        Shot(&plan, "i90a-plan-total-typed");
        plan.acSwitchDetailByDays->trigger();
    });
}

TEST_F(ProductionPlanRoad, ThePeriodIsAskedAgainUntilItsEndFollowsItsStartAndALongOneIsConsentedTo)
{
    Start();
    ASSERT_TRUE(Online());
    ShowMainWindow();
    OpenPlanFromMenu([&](TfmProductionPlan& plan) {
        // The window closes whatever the checks find.
        const auto close = ScopeExit([&] { plan.reject(); });
        EXPECT_TRUE(plan.acSelPeriod->isVisible());
        ASSERT_TRUE(plan.acSelPeriod->isEnabled());
        // What the user types into the period dialog and confirms, in turn:
        // an end before the start, 32 days, 31 days.
        const std::vector<std::pair<QDate, QDate>> typed{{QDate(2026, 3, 10), QDate(2026, 3, 1)},
                                                         {QDate(2026, 3, 1), QDate(2026, 4, 2)},
                                                         {QDate(2026, 3, 1), QDate(2026, 4, 1)}};
        // Counts across showings of the dialog, so a dialog that opens again goes on with the next
        // pair instead of starting over.
        size_t next = 0;
        int showings = 0;
        Boxes.Clear();
        // No to the long period brings the dialog back; Yes would take the 32 days and the third
        // pair would not be typed.
        Boxes.SetAnswer(TMsgAnswer::No);
        {
            TModalDriverScope driver([&](QDialog& d) {
                auto* start = d.findChild<QDateEdit*>(QStringLiteral("dtpStartPeriod"));
                auto* finish = d.findChild<QDateEdit*>(QStringLiteral("dtpFinishPeriod"));
                auto* ok = d.findChild<QPushButton*>(QStringLiteral("bbOK"));
                // A dialog without all three controls is not the period dialog; it is left alone
                // and not counted.
                if (!start || !finish || !ok)
                    return;
                ++showings;
                // The first showing takes two pairs: the reversed one is refused and the dialog
                // stays, the second closes it and ends the loop. After the No a second showing
                // takes the third pair.
                while (d.isVisible() && next < typed.size()) {
                    start->setDate(typed[next].first);
                    finish->setDate(typed[next].second);
                    ++next;
                    QTest::mouseClick(ok, Qt::LeftButton);
                }
            });
            // Returns once the period is settled. The driver's scope ends right after it, so it
            // does not touch later dialogs.
            plan.acSelPeriod->trigger();
        }
        EXPECT_EQ(next, 3u);
        // Three pairs in two showings, because only the long period closes the dialog before it is
        // questioned.
        EXPECT_EQ(showings, 2);
        ASSERT_EQ(Boxes.Boxes().size(), 2u);
        EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Окончание периода ранее начала!")) << "the dialog stays";
        EXPECT_TRUE(Boxes.Boxes()[1].Text.startsWith(QStringLiteral("Выбран большой период расчета!"))) << "32 days ask";
        // 31 days between start and end are taken without a question.
        EXPECT_EQ(plan.Plan().StartDate(), QDate(2026, 3, 1));
        EXPECT_EQ(plan.Plan().EndDate(), QDate(2026, 4, 1));
        // The period counts both its ends: the 31 days of March and 1 April make 32, though the
        // two dates are 31 days apart. The question goes by the distance, which is 32 for 2 April.
        EXPECT_EQ(plan.Plan().DayCount(), 32);
        EXPECT_EQ(plan.mdsMain->columnCount(), plan.mdsMain->FixedColumns() + 32);
        // The model refuses an end before the start on its own.
        EXPECT_THROW(plan.Plan().ChangePeriod(QDate(2026, 3, 10), QDate(2026, 3, 1)), EProductionPlan);
        // The refused change leaves the earlier period whole, so the check comes before anything
        // is assigned.
        EXPECT_EQ(plan.Plan().EndDate(), QDate(2026, 4, 1));
    });
}

TEST_F(ProductionPlanRoad, TheClientReportsShowEachRawsStockRequirementAndTheClientsRecipesDayByDay)
{
    Start();
    ASSERT_TRUE(Online());
    CopyTemplates();
    const int user = App->CurrentUserID();
    {
        auto db = OpenDb();
        testing_support::ExecSql(db.get(),
                                 QStringLiteral("insert into SEL_RCPLIST (RCP_ID, DOC_TYPE_ID, USER_ID) select p.RCP_ID, 21, ? "
                                                "from FEED_PRG_RCP p join FEED_PRG_LIST l on l.FEED_PRG_ID = p.FEED_PRG_ID "
                                                "where l.FEED_PRG_NAME = ?"),
                                 {user, QStringLiteral("Бройлеры 1000 т")});
    }
    ShowMainWindow();
    OpenPlanFromMenu([&](TfmProductionPlan& plan) {
        const auto close = ScopeExit([&] { plan.reject(); });
        TProductionPlanModel& model = plan.Plan();
        ASSERT_FALSE(model.Recipes().empty());
        // Typed on the second day, Days[1], which is the date model.Day(1) gives when the report
        // is searched for it below.
        TypeInto(plan.dgrInputRaw, 0, plan.mdsMain->FixedColumns() + 1, QStringLiteral("40"));
        const QString raw = model.Raws()[0].RawName.trimmed();
        const QString recipe = model.Recipes()[0].Strnum.trimmed();
        // Cleared here so that the loop after both reports sees only the boxes raised while
        // printing.
        Boxes.Clear();
        const QString byRecipes = PrintPreviewToText(plan.acReportByClientsAndRcp, "i72-plan-clients-rcps-report");
        EXPECT_TRUE(byRecipes.contains(QStringLiteral("Отчет по клиентам и рецептам"))) << byRecipes.toStdString();
        EXPECT_TRUE(byRecipes.contains(raw)) << byRecipes.toStdString();
        // The labels are narrow strings, so they are converted from UTF-8 before the search in the
        // report's text.
        for (const char* label : {"Наличие", "Потребность", "Остаток"})
            EXPECT_TRUE(byRecipes.contains(QString::fromUtf8(label))) << label;
        EXPECT_TRUE(byRecipes.contains(recipe)) << recipe.toStdString() << byRecipes.toStdString();
        EXPECT_TRUE(byRecipes.contains(model.Day(1).toString(QStringLiteral("dd.MM.yyyy")))) << byRecipes.toStdString();
        const QString byClients = PrintPreviewToText(plan.acReportByClients, "i72-plan-clients-report");
        EXPECT_TRUE(byClients.contains(QStringLiteral("Отчет по клиентам"))) << byClients.toStdString();
        EXPECT_TRUE(byClients.contains(raw));
        for (const auto& box : Boxes.Boxes())
            ADD_FAILURE() << box.Text.toStdString();
        // The report's id list is left empty again.
        auto db = OpenDb();
        EXPECT_EQ(testing_support::ScalarSql(db.get(), QStringLiteral("select count(*) from TTBL_IDLIST")).toInt(), 0);
    });
}

TEST_F(ProductionPlanRoad, AClientsRequestIsAddedWithItsPickedClientAndRawTypedInAndDeletedAfterTheQuestion)
{
    Start();
    ASSERT_TRUE(Online());
    int client = 0, raw = 0;
    {
        auto db = OpenDb();
        client = testing_support::ScalarSql(db.get(), QStringLiteral("select first 1 CLIENT_ID from CLIENTS_DICT")).toInt();
        // The ordering makes the choice the same on each run over the same data.
        raw = testing_support::ScalarSql(db.get(), QStringLiteral("select first 1 r.RAW_ID from RAW_DICT_RAW r where r.RAW_ID not in (100, 110) order by r.RAW_ID"))
                  .toInt();
    }
    // An empty result converts to 0, so this stops the test when the demo data has no client to
    // pick.
    ASSERT_NE(client, 0);
    ASSERT_NE(raw, 0);
    // The pickers are shared by the whole process. The replacements below hold references to this
    // test's locals, so the saved ones are put back when the test ends, however it ends.
    const TPlanRequestPickers saved = AppPlanRequestPickers();
    const auto restore = ScopeExit([&] { AppPlanRequestPickers() = saved; });
    int askedClients = 0, askedRaws = 0;
    // Answers at once with the chosen client instead of showing a window, and counts how often it
    // was asked.
    AppPlanRequestPickers().Client = [&](const TAppContext&, int) { ++askedClients; return client; };
    AppPlanRequestPickers().Raw = [&](const TAppContext&, int) { ++askedRaws; return raw; };
    ShowMainWindow();
    OpenPlanFromMenu([&](TfmProductionPlan& plan) {
        const auto close = ScopeExit([&] { plan.reject(); });
        TProductionPlanModel& model = plan.Plan();
        EXPECT_FALSE(plan.acAddRequest->isEnabled()) << "only on the requests' page";
        QTabBar* tabs = plan.pgcInputRaw->tabBar();
        // The second tab, index 1, holds the requests. It is clicked as a user would, and the
        // action becomes enabled through the page change.
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
        ASSERT_TRUE(plan.acAddRequest->isEnabled());
        plan.acAddRequest->trigger();
        EXPECT_EQ(askedClients, 1);
        EXPECT_EQ(askedRaws, 1);
        ASSERT_EQ(model.Requests().size(), 1u);
        EXPECT_EQ(model.Requests()[0].ReqDate, QDate::currentDate());
        // FindRaw() gives a negative number for a raw material outside the plan, so this is
        // checked before the result is used as an index below.
        const int row = model.FindRaw(raw);
        ASSERT_GE(row, 0) << "the raw material joins the plan";
        // 5 typed into the request's quantity: today's requirement of the raw material.
        TypeInto(plan.dgrUserReq, 0, 3, QStringLiteral("5"));
        EXPECT_EQ(model.Requests()[0].Qnt, 5);
        // Looked up again after the typing, so neither the row number nor a reference from before
        // the recalculation is relied on.
        const TPlanRawRow& r = model.Raws()[static_cast<size_t>(model.FindRaw(raw))];
        // The request is dated today, so with the detail on its 5 counts among the day quantities;
        // with it off, it is in the plain total.
        EXPECT_DOUBLE_EQ(model.DetailByDays() ? r.FactQnt() : r.ReqQnt, 5);
        Shot(&plan, "i72-plan-requests");
        auto db = OpenDb();
        // The window is still open and OK has not been pressed: a request is written to the
        // database as soon as its quantity is typed.
        EXPECT_EQ(testing_support::ScalarSql(db.get(), QStringLiteral("select QNT from PRODUCTION_PLAN_CLIENT_REQ where RAW_ID = ? "
                                                                      "and CLIENT_ID = ?"),
                                             {raw, client})
                      .toDouble(),
                  5);
        // Deleted after the question that names its raw material.
        Boxes.Clear();
        Boxes.SetAnswer(TMsgAnswer::Yes);
        // The deletion works on the current row, so the request's row is made current before the
        // action is checked and triggered.
        plan.dgrUserReq->setCurrentIndex(plan.dgrUserReq->model()->index(0, 0));
        ASSERT_TRUE(plan.acDeleteRequest->isEnabled());
        plan.acDeleteRequest->trigger();
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_TRUE(Boxes.Boxes()[0].Text.startsWith(QStringLiteral("Удалить "))) << Boxes.Boxes()[0].Text.toStdString();
        EXPECT_TRUE(model.Requests().empty());
        // Gone from the table as well as from the model, again without OK.
        EXPECT_EQ(testing_support::ScalarSql(db.get(), QStringLiteral("select count(*) from PRODUCTION_PLAN_CLIENT_REQ")).toInt(), 0);
    });
}

} // namespace

// With the interface English the plan writes its days as its date edits and
// every grid of the program write a date: one form in one window.
TEST_F(ProductionPlanRoad, WithTheInterfaceEnglishTheDaysAreWrittenAsEveryDateOfTheProgram)
{
    Start();
    ASSERT_TRUE(Online());
    // Switched before the main window and the plan are created, so their captions and date formats
    // are built with the English interface.
    App->LangDct->SetUILangID(2);
    // Sets the language back even when an ASSERT leaves the test early.
    const auto russian = ScopeExit([this] { App->LangDct->SetUILangID(1); });
    {
        auto db = OpenDb();
        testing_support::ExecSql(db.get(),
                                 QStringLiteral("insert into SEL_RCPLIST (RCP_ID, DOC_TYPE_ID, USER_ID) select p.RCP_ID, 21, ? "
                                                "from FEED_PRG_RCP p join FEED_PRG_LIST l on l.FEED_PRG_ID = p.FEED_PRG_ID "
                                                "where l.FEED_PRG_NAME = ?"),
                                 {App->CurrentUserID(), QStringLiteral("Бройлеры 1000 т")});
    }
    ShowMainWindow();
    OpenPlanFromMenu([&](TfmProductionPlan& plan) {
        const auto close = ScopeExit([&] { plan.reject(); });
        plan.resize(1300, 760);
        QApplication::processEvents();
        TProductionPlanModel& model = plan.Plan();
        ASSERT_TRUE(model.DetailByDays());
        const int first = plan.mdsMain->FixedColumns();
        const QString title = plan.mdsMain->headerData(first, Qt::Horizontal, Qt::DisplayRole).toString();
        EXPECT_EQ(title, model.StartDate().toString(QStringLiteral("dd.MM.yyyy")));
        // The date edits are held to the same rule below: 01.03.2026 passes, while a form such as
        // 3/1/2026 fails.
        EXPECT_FALSE(title.contains(QLatin1Char('/'))) << title.toStdString();
        for (QDateEdit* edit : plan.findChildren<QDateEdit*>())
            EXPECT_FALSE(edit->text().contains(QLatin1Char('/'))) << edit->objectName().toStdString();
        Shot(&plan, "production-plan-days-en");
    });
}
