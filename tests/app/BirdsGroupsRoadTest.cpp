// The bird groups of the demo farm in a signed-in application, offscreen:
// the main menu opens "Расчет потребности в кормах" on the demo flocks, a
// period typed into the date boxes gives each flock's need, a flock typed
// into the grid under the house chosen in the tree is kept by OK, the
// building moves the farm forbids and deleting the root are refused with
// their messages, and both requirement reports print (PDF read back).
#include "ArchiveRoadSupport.h"

#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "planning/forms/BirdsGroupsBrowser.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/ReportExport.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportServices.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

class BirdsGroupsRoad : public ArchiveRoadTest {
protected:
    void SetUp() override
    {
        ArchiveRoadTest::SetUp();
        ASSERT_TRUE(testing_support::CopyDistributionDb(DbFile, true)) << "the demo archive";
    }
    TfmBirdsGroupsBrowser* OpenFromMenu()
    {
        QAction* entry = Panel->FindMenuItem(QStringLiteral("TfmBirdsGroupsBrowser"));
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return nullptr;
        entry->trigger();
        QApplication::processEvents();
        for (QMdiSubWindow* window : Panel->WorkArea->subWindowList())
            if (auto* birds = qobject_cast<TfmBirdsGroupsBrowser*>(window->widget()))
                return birds;
        ADD_FAILURE() << "the window did not open";
        return nullptr;
    }
    // Types a date into a date box as a user does: the digits of each part, Enter.
    static void TypeDate(QDateEdit* edit, const QString& text)
    {
        edit->setFocus();
        const QStringList parts = text.split(QLatin1Char('.'));
        const QDateTimeEdit::Section sections[] = {QDateTimeEdit::DaySection, QDateTimeEdit::MonthSection,
                                                   QDateTimeEdit::YearSection};
        for (int i = 0; i < 3; ++i) {
            edit->setSelectedSection(sections[i]);
            QTest::keyClicks(edit, parts.value(i));
        }
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
    }
    static void ClickNode(TDBTreeView* tree, int key)
    {
        const QModelIndex node = tree->FindNode(key);
        ASSERT_TRUE(node.isValid()) << key;
        tree->scrollTo(node);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(node).center());
        QApplication::processEvents();
        QTest::qWait(tree->NavigationDelay() + 50);
    }
    static int ColumnOf(TDBGridEh* grid, const QString& field)
    {
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == field)
                return c;
        return -1;
    }
    static QString Cell(TDBGridEh* grid, int row, int column)
    {
        return grid->model()->index(row, column).data().toString().trimmed();
    }
    // Types into the current row's cell of a field as a user does: the
    // first key opens the cell's editor, which takes the rest; Enter.
    static void TypeInto(TDBGridEh* grid, const QString& field, const QString& text)
    {
        TColumnEh* column = FindGridColumn(grid, field);
        ASSERT_NE(column, nullptr) << field.toStdString();
        grid->SetSelectedIndex(column->Index());
        grid->setFocus();
        for (const QChar c : text) {
            QWidget* target = grid->InplaceEditor() ? grid->InplaceEditor() : static_cast<QWidget*>(grid);
            QTest::keyClick(target, c.toLatin1());
        }
        ASSERT_NE(grid->InplaceEditor(), nullptr) << field.toStdString();
        QTest::keyClick(grid->InplaceEditor(), Qt::Key_Return);
        QApplication::processEvents();
    }
};

TEST_F(BirdsGroupsRoad, TheDemoFlocksNeedTheirFeedAreKeptAndPrintedByRawsAndByFeeds)
{
    Start();
    ASSERT_TRUE(Online());
    CopyTemplates();
    ShowMainWindow();
    TfmBirdsGroupsBrowser* birds = OpenFromMenu();
    ASSERT_NE(birds, nullptr);
    EXPECT_EQ(birds->windowTitle(), QStringLiteral("Расчет потребности в кормах"));
    TDBGridEh* grid = birds->dgrDDB;
    ASSERT_EQ(grid->model()->rowCount(), 3);
    const int house = ColumnOf(grid, QStringLiteral("Птичник"));
    const int recipe = ColumnOf(grid, QStringLiteral("Рецепт"));
    const int heads = ColumnOf(grid, QStringLiteral("Поголовье"));
    const int need = ColumnOf(grid, QStringLiteral("Потребность, кг"));
    ASSERT_GE(need, 0);
    EXPECT_EQ(Cell(grid, 0, house), QStringLiteral("Птичник 1"));
    EXPECT_FALSE(Cell(grid, 0, recipe).isEmpty()) << "fed a demo recipe";

    // Ten days: 20000 birds × 45 g × 10 = 9000 kg.
    TypeDate(birds->edStartDate, QStringLiteral("01.03.2026"));
    TypeDate(birds->edEndDate, QStringLiteral("11.03.2026"));
    EXPECT_EQ(birds->edStartDate->date(), QDate(2026, 3, 1));
    EXPECT_EQ(birds->PeriodDays(), 10);
    EXPECT_EQ(birds->fdsDct.FieldByName(QStringLiteral("COL")).AsFloat(), 9000);
    EXPECT_FALSE(Cell(grid, 0, need).isEmpty());
    EXPECT_EQ(grid->model()->index(0, need).data(Qt::EditRole).toDouble(), 9000);

    // A new flock in "Птичник 2": the house chosen in the tree, Insert in the grid, its figures typed.
    ClickNode(birds->dbtGroups, 5);
    grid->setFocus();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->visualRect(grid->model()->index(0, heads)).center());
    QTest::keyClick(grid, Qt::Key_Insert);
    QApplication::processEvents();
    ASSERT_EQ(birds->fdsDct.State(), dsInsert);
    EXPECT_LT(birds->fdsDct.FieldByName(QStringLiteral("BIRD_ID")).AsInteger(), 0);
    EXPECT_EQ(birds->fdsDct.FieldByName(QStringLiteral("BLD_ID")).AsInteger(), 5);
    EXPECT_EQ(birds->fdsDct.FieldByName(QStringLiteral("HEAD_COUNT")).AsInteger(), 0);
    TypeInto(grid, QStringLiteral("HEAD_COUNT"), QStringLiteral("1000"));
    TypeInto(grid, QStringLiteral("EAT_VALUE"), QStringLiteral("100"));
    birds->fdsDct.Post();
    EXPECT_EQ(birds->fdsDct.FieldByName(QStringLiteral("COL")).AsFloat(), 1000);
    if (QWidget* frame = birds->parentWidget())
        frame->resize(1250, 620);
    QApplication::processEvents();
    Shot(birds, "i72-birds-groups");

    // The farm's building rules: a house into a house, a brigade with houses, the root.
    Boxes.Clear();
    ClickNode(birds->dbtGroups, 4);
    std::unique_ptr<QMimeData> drag(birds->GroupDragData());
    birds->DropOnTree(drag.get(), birds->dbtGroups->FindNode(7));
    ClickNode(birds->dbtGroups, 3);
    drag.reset(birds->GroupDragData());
    birds->DropOnTree(drag.get(), birds->dbtGroups->FindNode(6));
    ClickNode(birds->dbtGroups, 1);
    birds->dbtGroups->setFocus();
    QTest::keyClick(birds->dbtGroups, Qt::Key_Delete);
    QApplication::processEvents();
    const QStringList expected{QStringLiteral("Нельзя вставить группу в птичник!"),
                               QStringLiteral("Нельзя переместить группу имеющую подгруппы!"),
                               QStringLiteral("Нельзя удалить эту запись!\r\nОна является корневой!")};
    ASSERT_EQ(Boxes.Boxes().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Boxes.Boxes()[static_cast<size_t>(i)].Text, expected[i]);
    EXPECT_EQ(birds->GroupMoveRefusal(4, 6), QString()) << "a house goes into a brigade";
    EXPECT_EQ(birds->GroupMoveRefusal(4, 2), QStringLiteral("Птичник можно поместить только в бригады!"));
    Boxes.Clear();

    // The two reports.
    const QString raws = PrintPreviewToText(birds->acRawReqReport, "i72-birds-raws-report");
    EXPECT_TRUE(raws.contains(QStringLiteral("Потребность в сырье по птичникам"))) << raws.toStdString();
    EXPECT_TRUE(raws.contains(QStringLiteral("Птичник 1"))) << raws.toStdString();
    EXPECT_TRUE(raws.contains(QStringLiteral("Бригада бройлеров"))) << raws.toStdString();
    EXPECT_TRUE(raws.contains(QStringLiteral("Итого по сырью"))) << raws.toStdString();
    const QString feeds = PrintPreviewToText(birds->acFeedReqReport, "i72-birds-feeds-report");
    EXPECT_TRUE(feeds.contains(QRegularExpression(QStringLiteral("9000[.,]000")))) << feeds.toStdString();
    EXPECT_TRUE(feeds.contains(QStringLiteral("Птичник 3"))) << feeds.toStdString();
    EXPECT_TRUE(feeds.contains(QStringLiteral("01.03.2026"))) << feeds.toStdString();
    for (const auto& box : Boxes.Boxes())
        ADD_FAILURE() << box.Text.toStdString();

    // OK keeps the new flock and the period.
    QTest::mouseClick(birds->bbOk, Qt::LeftButton);
    QApplication::processEvents();
    auto db = OpenDb();
    EXPECT_EQ(testing_support::ScalarSql(db.get(), QStringLiteral("select count(*) from BIRD_GROUPS where BLD_ID = 5")).toInt(),
              2);
    EXPECT_EQ(testing_support::ScalarSql(db.get(), QStringLiteral("select sum(HEAD_COUNT) from BIRD_GROUPS")).toInt(),
              69000);
    EXPECT_EQ(testing_support::ScalarSql(db.get(), QStringLiteral("select PARENT from BUILDINGS where BLD_ID = 4")).toInt(), 3);
}

} // namespace
