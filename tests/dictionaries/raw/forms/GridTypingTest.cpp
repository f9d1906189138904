// A value typed into the grid of a window whose field handlers post the row
// themselves, then Down: the value is taken once, the row moves, nothing
// calls itself back (the price list and a raw material's nutrient values).
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"
#include "tests/dictionaries/framework/browsers/OpenBrowsers.h"

#include "core/forms/GridUtils.h"
#include "dictionaries/raw/forms/PriceListDM.h"
#include "dictionaries/raw/forms/PriceListWindow.h"
#include "dictionaries/raw/forms/ProdDict.h"
#include "dictionaries/raw/forms/ProdDictDM.h"
#include "dictionaries/raw/forms/RawQltDM.h"
#include "dictionaries/raw/forms/RawQltFrame.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

using namespace DemoRaw;

class GridTyping : public RawFormsDbTest {
protected:
    // Every user sees every animal kind (kind 1 is the root of the tree).
    QStringList BeforeStart() const override
    {
        return {QStringLiteral("insert into USER_BEASTS (USER_ID, BST_ID) select u.USER_ID, 1 from USERS u where not exists (select 1 from USER_BEASTS b where b.USER_ID = u.USER_ID and b.BST_ID = 1)")};
    }
    void TearDown() override
    {
        testing_support::DeleteOpenBrowsers(); // the price list too
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RawFormsDbTest::TearDown();
    }
    // Types `text` into the grid's current cell of `field` and presses Down.
    static void TypeAndGoDown(TDBGridEh* grid, const QString& field, const QString& text)
    {
        TColumnEh* column = FindGridColumn(grid, field);
        ASSERT_TRUE(column) << field.toStdString();
        grid->SetSelectedIndex(column->Index());
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(grid->InplaceEditor());
        ASSERT_TRUE(editor) << field.toStdString();
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Down);
        EXPECT_FALSE(grid->EditorMode());
    }
};

TEST_F(GridTyping, APriceTypedInThePriceListIsStoredOnceAndTheRowMovesDown)
{
    constexpr int DemoList = 2;
    TfmPriceList* b = TfmPriceList::ShowPriceList(Context, nullptr, DemoList);
    b->resize(1280, 720);
    QTest::qWait(900); // the list follows the tree, the frame the row
    TDataSet& rows = *b->PriceDM()->Table();
    ASSERT_TRUE(rows.Locate(QStringLiteral("RAW_ID"), 2001));
    const int row = rows.Rows().CurrentDisplayRow();
    TypeAndGoDown(b->dgrDDB, QStringLiteral("PRICE"), QStringLiteral("123"));
    EXPECT_EQ(rows.Rows().CurrentDisplayRow(), row + 1);
    EXPECT_EQ(rows.State(), dsBrowse);
    EXPECT_DOUBLE_EQ(rows.Lookup(QStringLiteral("RAW_ID"), 2001, QStringLiteral("PRICE")).toDouble(), 123);
}

TEST_F(GridTyping, ANutrientValueTypedInTheRawFrameIsTakenAndTheRowMovesDown)
{
    TfrmRawQlt f(Context);
    f.SetRaw(&Raw(Maize));
    f.resize(800, 600);
    f.show();
    TDataSet& rows = f.RawQltDM()->mdsRawQlt;
    ASSERT_TRUE(rows.Locate(QStringLiteral("QLT_ID"), 7));
    TypeAndGoDown(f.dgrRawQlt, QStringLiteral("QLT_VAL"), QStringLiteral("9"));
    // The rows follow the values again once the edit ends (in their own order).
    EXPECT_EQ(rows.State(), dsBrowse);
    EXPECT_DOUBLE_EQ(rows.Lookup(QStringLiteral("QLT_ID"), 7, QStringLiteral("QLT_VAL")).toDouble(), 9);
    EXPECT_DOUBLE_EQ(Raw(Maize).RawQltList().ReadQlt(7), 9);
}

} // namespace
