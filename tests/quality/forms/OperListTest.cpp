// The premix operation sheet on a copy of the distribution database,
// offscreen, driven as a user: a premix without batches gets its first on
// opening (today, the recipe's product type, numbered above every other
// batch), a batch added by a click, its columns typed into the program's
// grid (a negative weight refused where typed), saved with "Сохранить"
// and read again; cancelling keeps nothing.
#include "core/AccessTypes.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "quality/forms/OperList.h"
#include "tests/quality/storage/QualityDbFixture.h"
#include "tests/support/GridInput.h"
#include "tests/support/Shots.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDate>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using testing_support::GridRows;
using testing_support::GridText;
using testing_support::TypeIntoGridCell;

class OperListTest : public QualityDbTest {
protected:
    // Counts the recipe's batches in the table, not the rows of a sheet, so batches that were only
    // added on screen and not saved do not show up here.
    int Batches(int rcp)
    {
        return Scalar(QStringLiteral("select count(*) from RCP_ANALYSES where RCP_ID = ?"), {rcp}).toInt();
    }
};

// Columns: 0 "№", 1 the production date, 2 the client, 3 the batch weight,
// 4 the bag weight, 5 the batch number, 6 the card number, 7 the label
// colour, 8 the manager.
TEST_F(OperListTest, FirstBatchOnOpeningBatchesTypedSavedAndCancelled)
{
    // Fixes the decimal comma, so that "500,5" is typed and displayed the same way whatever the
    // machine's locale.
    EditFormatSettings().DecimalSeparator = QLatin1Char(',');
    testing_support::TMessageBoxRecorder boxes;
    const int rcp = RecipeOf("PMX_BR_AA");
    ASSERT_NE(rcp, 0);
    // The sheet adds a batch by itself only when the recipe has none, so the test makes sense only
    // from an empty start.
    ASSERT_EQ(Batches(rcp), 0);
    // Taken over the batches of all recipes, because the numbers are shared: with a highest of 480
    // the first batch here must get 481 and the next one 482.
    const int highest = Scalar(QStringLiteral("select max(ANALYZE_ID) from RCP_ANALYSES")).toInt();
    {
        // The 0 is the client, which must appear as an empty cell and be stored as null. The empty
        // last argument is the missing print hook, which hides the print button.
        TfmOperList sheet(Db.get(), rcp, 0, atAllAccess, {});
        sheet.PrepareData();
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Операционный лист"));
        const QStringList captions{QStringLiteral("№"),          QStringLiteral("Дата выработки"),
                                   QStringLiteral("Клиент"),     QStringLiteral("Вес партии, кг"),
                                   QStringLiteral("Вес мешка, кг"), QStringLiteral("№ партии"),
                                   QStringLiteral("№ техкарты"), QStringLiteral("Цвет этикеток"),
                                   QStringLiteral("Менеджер")};
        // Asserted before the loop, so that no column is read beyond the last one.
        ASSERT_EQ(sheet.dgrDDB->Columns().Count(), captions.size());
        for (int i = 0; i < captions.size(); ++i)
            EXPECT_EQ(sheet.dgrDDB->Columns()[i]->Title().Caption(), captions[i]);
        ASSERT_EQ(GridRows(*sheet.dgrDDB), 1);
        EXPECT_EQ(GridText(*sheet.dgrDDB, 0, 0), QString::number(highest + 1));
        EXPECT_EQ(GridText(*sheet.dgrDDB, 0, 1), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_EQ(GridText(*sheet.dgrDDB, 0, 2), QString()) << "a client of 0 is none";
        EXPECT_FALSE(sheet.btnPrint->isVisible()) << "no print without the program's";

        QTest::mouseClick(sheet.btnAdd, Qt::LeftButton);
        ASSERT_EQ(GridRows(*sheet.dgrDDB), 2);
        // The added batch becomes the current row. Its position is asked for and not assumed,
        // since the grid may order the rows in its own way.
        const int row = sheet.dgrDDB->currentIndex().row();
        ASSERT_GE(row, 0);
        EXPECT_EQ(GridText(*sheet.dgrDDB, row, 0), QString::number(highest + 2));
        TypeIntoGridCell(*sheet.dgrDDB, row, 3, QStringLiteral("500,5"));
        EXPECT_EQ(GridText(*sheet.dgrDDB, row, 3), QStringLiteral("500,5"));
        // The other columns are filled before the bag weight, because the refused value leaves the
        // cell's editor open.
        TypeIntoGridCell(*sheet.dgrDDB, row, 5, QStringLiteral("P-7"));
        TypeIntoGridCell(*sheet.dgrDDB, row, 6, QStringLiteral("TK-3"));
        TypeIntoGridCell(*sheet.dgrDDB, row, 7, QStringLiteral("green"));
        // A negative bag weight stays in the cell, refused once.
        TypeIntoGridCell(*sheet.dgrDDB, row, 4, QStringLiteral("-1"));
        // The open editor shows that the refused value was not taken. Escape gives it up, and the
        // count of one message shows that leaving the cell this way does not raise the complaint
        // again.
        ASSERT_NE(sheet.dgrDDB->InplaceEditor(), nullptr);
        QTest::keyClick(sheet.dgrDDB->InplaceEditor(), Qt::Key_Escape);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Вес не может быть отрицательным"));
        testing_support::SaveShot(&sheet, "oper-list");
        QTest::mouseClick(sheet.btnOk, Qt::LeftButton);
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
    }
    // Reads through a second connection, which sees only what was committed; the sheet's own
    // connection could also show changes still pending.
    std::unique_ptr<TFbDatabase> again = testing_support::OpenDb(File);
    // Finds only the batch typed above: "500,5" must be stored as 500.5. The bag weight may be
    // null or at least 0, so a stored -1 would give a count of 0.
    EXPECT_EQ(testing_support::ScalarSql(again.get(),
                                         QStringLiteral("select count(*) from RCP_ANALYSES where RCP_ID = ? and QNT = "
                                                        "500.5 and PART_NO = 'P-7' and TECH_CARD_NO = 'TK-3' and "
                                                        "LABEL_COLOR = 'green' and coalesce(PACK_UNIT_WEIGHT, 0) >= 0"),
                                         {rcp})
                  .toInt(),
              1);
    // Covers both batches, the one made on opening and the one added. The expected product type is
    // the recipe's own, or 4 where that is 0 or null: nullif turns 0 into null and coalesce turns
    // null into 4.
    EXPECT_EQ(testing_support::ScalarSql(again.get(),
                                         QStringLiteral("select count(*) from RCP_ANALYSES a join RCPLIST r on "
                                                        "r.RCP_ID = a.RCP_ID where a.RCP_ID = ? and a.PRODTYPE_ID = "
                                                        "coalesce(nullif(r.PRODTYPE_ID, 0), 4) and a.CLIENT_ID is null"),
                                         {rcp})
                  .toInt(),
              2);
    {
        TfmOperList sheet(Db.get(), rcp, std::nullopt, atAllAccess, {});
        sheet.PrepareData();
        sheet.show();
        EXPECT_EQ(GridRows(*sheet.dgrDDB), 2) << "batches there: none added on opening";
        // The new batch exists only in the sheet until it is saved, so after the cancel the table
        // must still hold the 2 batches from before.
        QTest::mouseClick(sheet.btnAdd, Qt::LeftButton);
        QTest::mouseClick(sheet.btnCancel, Qt::LeftButton);
    }
    EXPECT_EQ(Batches(rcp), 2);
    // Without access the constructor itself throws, before any data is prepared or a first batch
    // could be added.
    EXPECT_THROW(TfmOperList(Db.get(), rcp, std::nullopt, atDenyAll, {}), Exception);
}

// The print item hands the current batch to the program's print.
TEST_F(OperListTest, ThePrintItemPrintsTheCurrentBatch)
{
    testing_support::TMessageBoxRecorder boxes;
    const int rcp = RecipeOf("PMX_BR_AA");
    int printed = 0;
    int printedRcp = 0;
    // The hook writes to variables declared before the sheet, so they outlive it.
    TfmOperList sheet(Db.get(), rcp, std::nullopt, atAllAccess, [&](int rcpID, const TQltAnalysis& batch, QWidget*) {
        printedRcp = rcpID;
        printed = batch.PkgenID;
    });
    sheet.PrepareData();
    sheet.show();
    ASSERT_TRUE(sheet.btnPrint->isVisible());
    EXPECT_EQ(sheet.mOperList->text(), QStringLiteral("Операционный лист"));
    // The only row is the batch made on opening, so it is also the current one that the print item
    // must hand over.
    ASSERT_EQ(GridRows(*sheet.dgrDDB), 1);
    sheet.mOperList->trigger();
    EXPECT_EQ(printedRcp, rcp);
    // The sheet was not confirmed with OK, yet the batch handed over already carries its number.
    EXPECT_GT(printed, 0) << "the batch made on opening";
}

} // namespace
