/*
 * Checks the helpers that build grid columns, decide where a grid may be edited, colour its cells
 * and supply it with texts, questions and a layout store, along with the log search patterns. The
 * grid tests join an in-memory table to a real grid through a data source, so they need no
 * database. Questions and the store are available only while a services object lives, so the tests
 * end its life by reset to see what remains.
 */
#include "core/database/DataSetHelpers.h"
#include "core/forms/ControlUtils.h"
#include "core/forms/GridUtils.h"
#include "core/forms/LogContextFilter.h"
#include "localisation/LCStrings.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/DataSourceAccess.h"
#include "platform/system/SettingsStore.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <memory>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The order of the members matters: the source points at the table and the grid at the source, so
// they are built in that order and destroyed in reverse. The one row is there for GridHasRecords
// and for drawing a cell.
struct TGridFixture {
    TGridFixture()
    {
        table.AddField(QStringLiteral("ID"), ftInteger);
        table.AddField(QStringLiteral("NAME"), ftString, 20);
        table.AddField(QStringLiteral("SEL"), ftInteger);
        table.CreateDataSet();
        table.AppendRecord({1, QStringLiteral("a"), 0});
        grid.SetDataSource(&source);
    }
    TMemTableEh table;
    TDataSource source{&table};
    TDBGridEh grid;
};
} // namespace

TEST(GridUtils, AddFindAndEditingByColumn)
{
    TGridFixture f;
    // The numbers are the lower limit, the upper limit and, last, the starting width; -1 gives the
    // lower limit, here 60. The two flags are read-only and word wrap.
    TColumnEh* id = AddGridColumn(&f.grid, QStringLiteral("ID"), QStringLiteral("Код"), 60, 200, true, false, -1);
    EXPECT_EQ(id->Width(), 60);
    EXPECT_EQ(f.grid.columnWidth(0), 60);
    TColumnEh* name = AddGridColumn(&f.grid, QStringLiteral("NAME"), QStringLiteral("Имя"), 20, 300, false, true, 150);
    TColumnEh* sel = AddGridColumn(&f.grid, QStringLiteral("SEL"), QString(), 20, 0, false, false, 30);
    EXPECT_EQ(f.grid.Columns().Count(), 3);
    EXPECT_EQ(f.grid.Model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Имя"));
    EXPECT_EQ(sel->Title().Caption(), QStringLiteral("SEL")); // the field's label
    EXPECT_TRUE(id->ReadOnly());
    EXPECT_TRUE(name->WordWrap());
    EXPECT_EQ(name->Width(), 150);
    name->SetWidth(400); // kept within its limits
    EXPECT_EQ(name->Width(), 300);
    EXPECT_EQ(FindGridColumn(&f.grid, QStringLiteral("NAME")), name);
    EXPECT_EQ(FindGridColumn(&f.grid, QStringLiteral("name")), nullptr); // exact names only
    EXPECT_EQ(GetGridDataSet(&f.grid), &f.table);
    EXPECT_TRUE(GridHasRecords(&f.grid));

    struct Case {
        int Column;
        bool Editing;
    };
    // Column 1 comes twice, so editing is seen to switch back on after the columns that turned it
    // off. Column 2 is refused although it was added without the read-only flag.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{1, true}}) {
        f.grid.SetSelectedIndex(c.Column);
        UpdateGridEditingForColumn(&f.grid);
        EXPECT_EQ(f.grid.Editing(), c.Editing) << c.Column;
    }
    f.grid.SetReadOnly(true); // a read-only grid is left alone
    // The loop ended with editing on, and column 0 would turn it off in a grid that may be
    // written, so a true below shows that nothing was changed.
    f.grid.SetSelectedIndex(0);
    UpdateGridEditingForColumn(&f.grid);
    EXPECT_TRUE(f.grid.Editing());
}

TEST(GridUtils, ServicesGiveTextsQuestionsAndAPerUserLayoutStore)
{
    const QString root = QStringLiteral("Software\\qel\\Pabulon\\PropStorage");
    auto grids = std::make_unique<TProgramGridServices>(root);
    EXPECT_EQ(GridText("Удалить запись?"), LC("Удалить запись?"));
    {
        testing_support::TMessageBoxRecorder boxes(TMsgAnswer::Yes);
        EXPECT_TRUE(AskGridQuestion(nullptr, QStringLiteral("Удалить запись?")));
        boxes.SetAnswer(TMsgAnswer::No);
        EXPECT_FALSE(AskGridQuestion(nullptr, QStringLiteral("Удалить запись?")));
        ASSERT_EQ(boxes.Boxes().size(), 2u);
        EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Удалить запись?"));
    }
    {
        TGridFixture f;
        f.grid.setObjectName(QStringLiteral("dgrRaw"));
        f.grid.Layout().SetLayoutSection(QStringLiteral("TfmRawDict"));
        AddGridColumn(&f.grid, QStringLiteral("NAME"), QString(), 20, 0, false, false, 140);
        EXPECT_FALSE(f.grid.Layout().RestoreColumnsLayout());
        // The column was added with an upper limit of 0, which sets no limit: 170 is kept as it
        // is.
        f.grid.Columns()[0]->SetWidth(170);
    } // the grid writes its layout as it goes
    TSettingsStore reg(TRegRoot::CurrentUser, true);
    ASSERT_TRUE(reg.OpenKeyReadOnly(root + QStringLiteral("\\TfmRawDict")));
    // The section names the key under the root, and the grid's object name begins the name of the
    // value; the text starts with the field and its new width of 170.
    EXPECT_EQ(reg.ReadString(QStringLiteral("dgrRaw.Columns")), QStringLiteral("NAME=170,1,0"));
    grids.reset();
    EXPECT_EQ(GridLayoutStore(), nullptr);
    EXPECT_FALSE(AskGridQuestion(nullptr, QStringLiteral("?"))); // nobody to ask: no
}

// A program that opens its database again makes its window side anew: the
// older one's going leaves the newer one's services to the grids.
TEST(GridUtils, TheServicesOfTheNewerWindowSideOutliveTheOlderOnes)
{
    auto older = std::make_unique<TProgramGridServices>(QStringLiteral("Software\\qel\\PabulonTest\\Older"));
    const IGridLayoutStore* olderStore = GridLayoutStore();
    ASSERT_NE(olderStore, nullptr);
    auto newer = std::make_unique<TProgramGridServices>(QStringLiteral("Software\\qel\\PabulonTest\\Newer"));
    const IGridLayoutStore* newerStore = GridLayoutStore();
    EXPECT_NE(newerStore, olderStore);
    // The older object may withdraw only services that are still its own; clearing the store
    // unconditionally would leave the grids of the newer window side without one.
    older.reset();
    EXPECT_EQ(GridLayoutStore(), newerStore);
    newer.reset();
    EXPECT_EQ(GridLayoutStore(), nullptr);
    EXPECT_FALSE(AskGridQuestion(nullptr, QStringLiteral("?")));
}

TEST(GridUtils, DrawGridCellSelectedColoursTheCanvasAndDraws)
{
    TGridFixture f;
    AddGridColumn(&f.grid, QStringLiteral("NAME"), QString(), 20, 0, false, false, 140);
    QColor brush, font;
    int drawn = 0;
    // The colours are copied out to be compared after the painting is over, and the count proves
    // that the callback ran at all.
    f.grid.Events().OnDrawColumnCell = [&](TDBGridEh* grid, const QRect& rect, int col, TColumnEh* column, TGridDrawState) {
        DrawGridCellSelected(grid, rect, col, column, gdSelected | gdFocused, Qt::red);
        brush = grid->Canvas()->Brush;
        font = grid->Canvas()->FontColor;
        ++drawn;
    };
    f.grid.show();
    // Grabbing the viewport paints it at once, without waiting for the event loop.
    f.grid.viewport()->grab();
    ASSERT_GT(drawn, 0);
    // The overload that works on plain colours gives the expected brush, starting from a white
    // cell with black text.
    const TCellColors expected = DrawGridCellSelected({QColor(Qt::white), QColor(Qt::black)}, {true, true, false}, Qt::red);
    EXPECT_EQ(brush, expected.Brush);
    EXPECT_EQ(font, QColor(Qt::red));
    DrawGridCellSelected(nullptr, {}, 0, nullptr, 0, QColor()); // outside a drawing callback: nothing
}

TEST(LogContextFilter, Patterns)
{
    // The type picks the word and the number goes in as it is, minus sign included. rtConc shares
    // its word with rtRcp, so only the ID tells their entries apart.
    EXPECT_EQ(SingleDocumentLogPattern(rtRcp, 12), QStringLiteral("Рецепт \"%\" (ID=12)%"));
    EXPECT_EQ(SingleDocumentLogPattern(rtRacion, 5), QStringLiteral("Рацион \"%\" (ID=5)%"));
    EXPECT_EQ(SingleDocumentLogPattern(rtPrmx, -3), QStringLiteral("Премикс \"%\" (ID=-3)%"));
    EXPECT_EQ(SingleDocumentLogPattern(rtConc, 1), QStringLiteral("Рецепт \"%\" (ID=1)%"));
    EXPECT_EQ(ProgrammeLogPattern(rtFeedPrg, 7), QStringLiteral("Кормовая программа #%\"%\" (ID=7)%"));
    EXPECT_EQ(ProgrammeLogPattern(rtRacionPrg, 8), QStringLiteral("Программа кормления КРС #%\"%\" (ID=8)%"));
    EXPECT_EQ(ProgrammeLogPattern(rtPrmxPrg, 9), QStringLiteral("Программа премиксов #%\"%\" (ID=9)%"));
}

// A posting grid: a typed value is posted at once, a refused one shown in
// the program's box with the editor kept; its keys add and delete no rows.
TEST(GridUtils, APostingGridPostsEachValueAndAddsNoRows)
{
    TMemTableEh table;
    table.AddField(QStringLiteral("ID"), ftInteger);
    table.AddField(QStringLiteral("PRICE"), ftFloat);
    table.CreateDataSet();
    table.AppendRows({{1, 2.5}, {2, 4.0}});
    TDataSource source{&table};
    QWidget window;
    window.resize(300, 200);
    TDBGridEh* grid = CreatePostingGrid(&window, &source, QStringLiteral("dgrPrices"));
    grid->resize(300, 200);
    EXPECT_EQ(grid->objectName(), QStringLiteral("dgrPrices"));
    FixColumnWidth(grid->Columns().Add(QStringLiteral("ID")), 40);
    grid->Columns().Add(QStringLiteral("PRICE"));
    EXPECT_EQ(grid->Columns()[0]->MinWidth(), 40);
    EXPECT_EQ(grid->Columns()[0]->MaxWidth(), 40);
    // Rows are counted from 0, so row 1 holds ID 2, and row 2 is past the end, which gives 0
    // rather than an error.
    EXPECT_EQ(IntegerAtRow(table, 1, QStringLiteral("ID")), 2);
    EXPECT_EQ(IntegerAtRow(table, 2, QStringLiteral("ID")), 0) << "no such row";
    window.show();
    testing_support::TMessageBoxRecorder boxes(TMsgAnswer::Ok);
    table.First();
    grid->setFocus();
    grid->SetSelectedIndex(1);
    QTest::keyClicks(grid, QStringLiteral("7"));
    ASSERT_NE(grid->InplaceEditor(), nullptr);
    EXPECT_TRUE(TakeTypedCell(grid));
    EXPECT_FALSE(table.IsEditing()) << "posted";
    EXPECT_EQ(table.FieldByName(QStringLiteral("PRICE")).AsFloat(), 7);
    QTest::keyClicks(grid, QStringLiteral("8"));
    auto* editor = qobject_cast<QLineEdit*>(grid->InplaceEditor());
    ASSERT_NE(editor, nullptr);
    // The text is selected so that the inserted letters replace it; insert works without key
    // presses, so a filter on typed keys can't stop them.
    editor->selectAll();
    editor->insert(QStringLiteral("abc")); // pasted
    EXPECT_FALSE(TakeTypedCell(grid)) << "letters are no price";
    EXPECT_NE(grid->InplaceEditor(), nullptr) << "the editor keeps them";
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    QTest::keyClick(grid->InplaceEditor(), Qt::Key_Escape);
    QTest::keyClick(grid, Qt::Key_Insert);
    // Down is pressed on the last row, the place where a grid could append a new one.
    table.Last();
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(table.RecordCount(), 2) << "the grid's keys add no rows";
}
