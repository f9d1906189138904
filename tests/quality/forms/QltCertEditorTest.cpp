// The analysis editors on a copy of the distribution database, offscreen,
// driven as a user: a recipe's first analysis made on opening, an analysis
// added and copied by clicks, values typed into the grids (refused ones
// shown once and not stored), a template chosen, saved with OK and read
// again; the refusals of the rights.
#include "core/AccessTypes.h"
#include "core/database/QueryHelpers.h"
#include "platform/base/Exceptions.h"
#include "quality/forms/QltCertEditor.h"
#include "quality/storage/QltAnalysesStore.h"
#include "tests/support/Shots.h"
#include "tests/quality/storage/QualityDbFixture.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class QltCertEditorTest : public QualityDbTest {
protected:
    int Analyses(int rcp)
    {
        return Scalar(QStringLiteral("select count(*) from RCP_ANALYSES where RCP_ID = ?"), {rcp}).toInt();
    }
    // Types `text` over the cell as a user does: the cell chosen, the text
    // typed, Enter.
    static void TypeInto(QTableWidget* grid, int row, int column, const QString& text)
    {
        grid->setFocus();
        grid->setCurrentCell(row, column);
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, grid);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }

};

TEST_F(QltCertEditorTest, FirstAnalysisAddCopyEditTemplateSaveAndReopen)
{
    testing_support::TMessageBoxRecorder boxes;
    const int rcp = RecipeOf("BR_GROW");
    ASSERT_EQ(Analyses(rcp), 0);
    {
        TfmMixedFeedQltCertEditor editor(Db.get(), rcp, 1, atAllAccess);
        editor.PrepareData();
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        EXPECT_TRUE(editor.windowTitle().startsWith(QStringLiteral("Качественное удостоверение рецепта № ")));
        // Opened for the first time: one analysis, filled from the recipe.
        ASSERT_EQ(editor.dgrDDB->rowCount(), 1);
        const int printable = Scalar(QStringLiteral("select count(*) from RCPCORRQ where RCP_ID = ? and QLT_ID_2 is "
                                                    "null and PRINTABLE = 1"),
                                     {rcp})
                                  .toInt();
        ASSERT_GT(printable, 0);
        EXPECT_EQ(editor.dgrAnalyzeQlt->rowCount(), printable);
        EXPECT_EQ(editor.dgrDDB->item(0, 2)->text(), QStringLiteral("1"));

        QTest::mouseClick(editor.btnAdd, Qt::LeftButton);
        ASSERT_EQ(editor.dgrDDB->rowCount(), 2);
        const int added = editor.CurrAnalyzeID();

        // Typed values: the weight and a nutrient's value.
        TypeInto(editor.dgrDDB, editor.dgrDDB->currentRow(), 3, QStringLiteral("24500"));
        TypeInto(editor.dgrDDB, editor.dgrDDB->currentRow(), 4, QStringLiteral("B-12"));
        TypeInto(editor.dgrAnalyzeQlt, 0, 2, QStringLiteral("3,75"));
        EXPECT_EQ(editor.dgrAnalyzeQlt->item(0, 2)->text(), QStringLiteral("3.75"));
        // Refused where typed: shown once, the cell shows what is stored.
        TypeInto(editor.dgrDDB, editor.dgrDDB->currentRow(), 3, QStringLiteral("-5"));
        TypeInto(editor.dgrAnalyzeQlt, 0, 2, QStringLiteral("abc"));
        TypeInto(editor.dgrDDB, editor.dgrDDB->currentRow(), 1, QStringLiteral("01.01.1800"));
        ASSERT_EQ(boxes.Boxes().size(), 3u);
        EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Вес не может быть отрицательным"));
        EXPECT_EQ(boxes.Boxes()[1].Text, QStringLiteral("Значение должно быть конечным числом"));
        EXPECT_EQ(boxes.Boxes()[2].Text, QStringLiteral("Дата вне допустимого диапазона"));
        EXPECT_EQ(editor.dgrAnalyzeQlt->item(0, 2)->text(), QStringLiteral("3.75"));

        // A template made beforehand, chosen in the list.
        {
            auto tran = CreateReadCommittedTransaction(Db.get());
            TQltAnalysesStore store(Db.get(), tran.get());
            store.AddTemplate(QStringLiteral("Птица"));
            tran->Commit();
        }
        QTest::mouseClick(editor.btnCopy, Qt::LeftButton);
        ASSERT_EQ(editor.dgrDDB->rowCount(), 3);
        EXPECT_NE(editor.CurrAnalyzeID(), added);
        EXPECT_EQ(editor.dgrAnalyzeQlt->item(0, 2)->text(), QStringLiteral("3.75"));
        // The list is filled again when an analysis becomes current.
        editor.dgrDDB->setCurrentCell(0, 0);
        editor.dgrDDB->setCurrentCell(2, 0);
        ASSERT_EQ(editor.cbSafetyTemplate->count(), 2);
        EXPECT_EQ(editor.cbSafetyTemplate->itemText(0), QStringLiteral("Не выбран"));
        editor.cbSafetyTemplate->setFocus();
        QTest::keyClick(editor.cbSafetyTemplate, Qt::Key_Down);
        editor.cbSafetyTemplate->activated(1);
        EXPECT_EQ(editor.cbSafetyTemplate->currentText(), QStringLiteral("Птица"));
        testing_support::SaveShot(&editor, "qlt-cert-editor-mixed-feed");
        QTest::mouseClick(editor.btnOk, Qt::LeftButton);
        EXPECT_EQ(editor.result(), QDialog::Accepted);
    }
    // Read again from another connection.
    std::unique_ptr<TFbDatabase> again = testing_support::OpenDb(File);
    EXPECT_EQ(testing_support::ScalarSql(again.get(), QStringLiteral("select count(*) from RCP_ANALYSES where RCP_ID = ?"),
                                         {rcp})
                  .toInt(),
              3);
    EXPECT_EQ(testing_support::ScalarSql(again.get(),
                                         QStringLiteral("select count(*) from RCP_ANALYSES where RCP_ID = ? and QNT = "
                                                        "24500 and PART_NO = 'B-12'"),
                                         {rcp})
                  .toInt(),
              2);
    EXPECT_EQ(testing_support::ScalarSql(again.get(),
                                         QStringLiteral("select count(*) from RCP_ANALYSES a join safety_template_type t "
                                                        "on t.stt_id = a.STT_ID where a.RCP_ID = ?"),
                                         {rcp})
                  .toInt(),
              1);
    EXPECT_EQ(testing_support::ScalarSql(again.get(),
                                         QStringLiteral("select count(*) from RCP_ANALYSES_QLT q join RCP_ANALYSES a on "
                                                        "a.PKGEN_ID = q.PKGEN_ID where a.RCP_ID = ? and q.QLT_VAL = 3.75"),
                                         {rcp})
                  .toInt(),
              2);
}

TEST_F(QltCertEditorTest, CancelStoresNothingAndReadOnlyChangesNothing)
{
    testing_support::TMessageBoxRecorder boxes;
    const int rcp = RecipeOf("BR_START");
    const int before = Analyses(rcp);
    {
        TfmMixedFeedQltCertEditor editor(Db.get(), rcp, std::nullopt, atAllAccess);
        editor.PrepareData();
        editor.show();
        QTest::mouseClick(editor.btnAdd, Qt::LeftButton);
        QTest::mouseClick(editor.btnCancel, Qt::LeftButton);
    }
    EXPECT_EQ(Analyses(rcp), before);
    {
        TfmMixedFeedQltCertEditor editor(Db.get(), rcp, std::nullopt, atReadOnly);
        editor.PrepareData();
        editor.show();
        EXPECT_TRUE(editor.ReadOnly());
        EXPECT_EQ(editor.dgrDDB->rowCount(), before);
        EXPECT_FALSE(editor.btnAdd->isEnabled());
        EXPECT_FALSE(editor.btnOk->isEnabled());
        EXPECT_EQ(editor.dgrDDB->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
    for (TAccessType refused : {atNone, atDenyAll})
        EXPECT_THROW(TfmMixedFeedQltCertEditor(Db.get(), rcp, std::nullopt, refused), Exception);
}

TEST_F(QltCertEditorTest, PremixEditorFillsItsVitaminsAndMinerals)
{
    testing_support::TMessageBoxRecorder boxes;
    const int rcp = RecipeOf("PMX_BR_AA");
    ASSERT_NE(rcp, 0);
    TfmPremixQltCertEditor editor(Db.get(), rcp, std::nullopt, atAllAccess);
    editor.PrepareData();
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    ASSERT_EQ(editor.dgrDDB->rowCount(), 1);
    const int expected = Scalar(QStringLiteral("select count(*) from RCPCORRQ c join V_QLT_DICT d on d.QLT_ID = c.QLT_ID "
                                               "where c.RCP_ID = ? and c.QLT_ID_2 is null and d.QLT_GROUP_ID in (5, 6) "
                                               "and c.QLT_ID in (82, 83, 84, 85, 86, 87, 88, 89, 95, 75, 72, 71, 74, 73)"),
                                {rcp})
                             .toInt();
    EXPECT_EQ(editor.dgrAnalyzeQlt->rowCount(), expected);
    testing_support::SaveShot(&editor, "qlt-cert-editor-premix");
    QTest::mouseClick(editor.btnOk, Qt::LeftButton);
    EXPECT_EQ(Analyses(rcp), 1);
}

} // namespace
