#include "core/DataSetHelpers.h"
#include "core/forms/GridUtils.h"
#include "core/forms/LogContextFilter.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/DBGridEh.h"

#include <gtest/gtest.h>

namespace {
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
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{1, true}}) {
        f.grid.SetSelectedIndex(c.Column);
        UpdateGridEditingForColumn(&f.grid);
        EXPECT_EQ(f.grid.Editing(), c.Editing) << c.Column;
    }
    f.grid.SetReadOnly(true); // a read-only grid is left alone
    f.grid.SetSelectedIndex(0);
    UpdateGridEditingForColumn(&f.grid);
    EXPECT_TRUE(f.grid.Editing());
}

TEST(LogContextFilter, Patterns)
{
    EXPECT_EQ(SingleDocumentLogPattern(rtRcp, 12), QStringLiteral("Рецепт \"%\" (ID=12)%"));
    EXPECT_EQ(SingleDocumentLogPattern(rtRacion, 5), QStringLiteral("Рацион \"%\" (ID=5)%"));
    EXPECT_EQ(SingleDocumentLogPattern(rtPrmx, -3), QStringLiteral("Премикс \"%\" (ID=-3)%"));
    EXPECT_EQ(SingleDocumentLogPattern(rtConc, 1), QStringLiteral("Рецепт \"%\" (ID=1)%"));
    EXPECT_EQ(ProgrammeLogPattern(rtFeedPrg, 7), QStringLiteral("Кормовая программа #%\"%\" (ID=7)%"));
    EXPECT_EQ(ProgrammeLogPattern(rtRacionPrg, 8), QStringLiteral("Программа кормления КРС #%\"%\" (ID=8)%"));
    EXPECT_EQ(ProgrammeLogPattern(rtPrmxPrg, 9), QStringLiteral("Программа премиксов #%\"%\" (ID=9)%"));
}
