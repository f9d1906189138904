// The analysis editors on a copy of the distribution database, offscreen,
// driven as a user: a recipe's first analysis made on opening, an analysis
// added and copied by clicks, values typed into the program's grids in its
// number format (refused ones shown once, kept in the cell and not stored),
// a template chosen, saved with OK and read again; the refusals of the
// rights.
#include "core/AccessTypes.h"
#include "core/database/QueryHelpers.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/ColumnEh.h"
#include "quality/forms/QltCertEditor.h"
#include "quality/forms/QltCertInfoPanel.h"
#include "quality/forms/QltSafetyRows.h"
#include "quality/storage/QltAnalysesStore.h"
#include "tests/support/GridInput.h"
#include "tests/support/Shots.h"
#include "tests/quality/storage/QualityDbFixture.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QTabWidget>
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
    // Types `text` into the cell as a user does; a refused text stays in
    // the cell's editor, which Escape then leaves.
    static void TypeRefused(TDBGridEh* grid, int row, int column, const QString& text)
    {
        ASSERT_NO_FATAL_FAILURE(testing_support::TypeIntoGridCell(*grid, row, column, text));
        ASSERT_NE(grid->InplaceEditor(), nullptr) << "the refused text stays where it was typed";
        QTest::keyClick(grid->InplaceEditor(), Qt::Key_Escape);
        QApplication::processEvents();
    }
    static int CurrentRow(TDBGridEh* grid) { return grid->currentIndex().row(); }
};

// The analysis grid's columns: 0 "№", 1 the production date, 4 the shift,
// 7 the batch number, 10 the batch weight; the nutrient grids' 2 is the value.
TEST_F(QltCertEditorTest, FirstAnalysisAddCopyEditTemplateSaveAndReopen)
{
    using testing_support::GridRows;
    using testing_support::GridText;
    using testing_support::TypeIntoGridCell;
    EditFormatSettings().DecimalSeparator = QLatin1Char(',');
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
        ASSERT_EQ(GridRows(*editor.dgrDDB), 1);
        const int printable = Scalar(QStringLiteral("select count(*) from RCPCORRQ where RCP_ID = ? and QLT_ID_2 is "
                                                    "null and PRINTABLE = 1"),
                                     {rcp})
                                  .toInt();
        ASSERT_GT(printable, 0);
        EXPECT_EQ(GridRows(*editor.dgrAnalyzeQlt), printable);
        EXPECT_EQ(GridText(*editor.dgrDDB, 0, 4), QStringLiteral("1"));
        EXPECT_EQ(editor.dgrDDB->Columns()[10]->Title().Caption(), QStringLiteral("Вес партии, кг"));
        EXPECT_EQ(editor.dgrAnalyzeQlt->Columns()[2]->Title().Caption(), QStringLiteral("Расчет"));

        QTest::mouseClick(editor.btnAdd, Qt::LeftButton);
        ASSERT_EQ(GridRows(*editor.dgrDDB), 2);
        const int added = editor.CurrAnalyzeID();
        const int row = CurrentRow(editor.dgrDDB);
        ASSERT_GE(row, 0);

        // Typed values: the weight, the batch number, a sieve value and a
        // nutrient's value, in the program's number format.
        TypeIntoGridCell(*editor.dgrDDB, row, 10, QStringLiteral("24500"));
        TypeIntoGridCell(*editor.dgrDDB, row, 7, QStringLiteral("B-12"));
        TypeIntoGridCell(*editor.dgrDDB, row, 13, QStringLiteral("62,5"));
        EXPECT_EQ(GridText(*editor.dgrDDB, row, 13), QStringLiteral("62,5"));
        TypeIntoGridCell(*editor.dgrAnalyzeQlt, 0, 2, QStringLiteral("3,75"));
        EXPECT_EQ(GridText(*editor.dgrAnalyzeQlt, 0, 2), QStringLiteral("3,75"));
        // Refused where typed: shown once, nothing stored.
        TypeRefused(editor.dgrDDB, row, 10, QStringLiteral("-5"));
        TypeRefused(editor.dgrAnalyzeQlt, 0, 2, QStringLiteral("abc"));
        // The date's editor: a date before the earliest picked in it.
        ASSERT_NO_FATAL_FAILURE(testing_support::ClickGridCell(*editor.dgrDDB, row, 1));
        testing_support::TypeKeysInto(editor.dgrDDB, QStringLiteral("1"));
        auto* date = qobject_cast<QDateTimeEdit*>(editor.dgrDDB->InplaceEditor());
        ASSERT_NE(date, nullptr);
        date->setDate(QDate(1800, 1, 1));
        QTest::keyClick(date, Qt::Key_Return);
        if (QWidget* still = editor.dgrDDB->InplaceEditor())
            QTest::keyClick(still, Qt::Key_Escape);
        EXPECT_EQ(GridText(*editor.dgrDDB, row, 1), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        ASSERT_EQ(boxes.Boxes().size(), 3u);
        EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Вес не может быть отрицательным"));
        EXPECT_EQ(boxes.Boxes()[1].Text, QStringLiteral("Значение должно быть конечным числом"));
        EXPECT_EQ(boxes.Boxes()[2].Text, QStringLiteral("Дата вне допустимого диапазона"));
        EXPECT_EQ(GridText(*editor.dgrAnalyzeQlt, 0, 2), QStringLiteral("3,75"));
        EXPECT_EQ(GridText(*editor.dgrDDB, row, 10), QStringLiteral("24500"));

        // A template made beforehand, chosen in the list.
        {
            auto tran = CreateReadCommittedTransaction(Db.get());
            TQltAnalysesStore store(Db.get(), tran.get());
            store.AddTemplate(QStringLiteral("Птица"));
            tran->Commit();
        }
        QTest::mouseClick(editor.btnCopy, Qt::LeftButton);
        ASSERT_EQ(GridRows(*editor.dgrDDB), 3);
        EXPECT_NE(editor.CurrAnalyzeID(), added);
        EXPECT_EQ(GridText(*editor.dgrAnalyzeQlt, 0, 2), QStringLiteral("3,75"));
        // The lists follow the analysis clicked.
        const int copied = CurrentRow(editor.dgrDDB);
        ASSERT_NO_FATAL_FAILURE(testing_support::ClickGridCell(*editor.dgrDDB, copied == 0 ? 1 : 0, 0));
        EXPECT_NE(editor.CurrAnalyzeID(), added);
        ASSERT_NO_FATAL_FAILURE(testing_support::ClickGridCell(*editor.dgrDDB, copied, 0));
        EXPECT_EQ(GridText(*editor.dgrAnalyzeQlt, 0, 2), QStringLiteral("3,75"));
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
                                                        "24500 and PART_NO = 'B-12' and PROH_1MM = 62.5"),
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

// The safety-control rows of the chosen template: none added without a
// template (the warning), a row added, typed and removed by its buttons.
TEST_F(QltCertEditorTest, SafetyProtocolRowsBelongToTheChosenTemplate)
{
    using testing_support::GridRows;
    testing_support::TMessageBoxRecorder boxes;
    const int rcp = RecipeOf("BR_GROW");
    {
        auto tran = CreateReadCommittedTransaction(Db.get());
        TQltAnalysesStore store(Db.get(), tran.get());
        store.AddTemplate(QStringLiteral("Птица"));
        tran->Commit();
    }
    TfmMixedFeedQltCertEditor editor(Db.get(), rcp, std::nullopt, atAllAccess);
    editor.PrepareData();
    editor.show();
    editor.PageControl1->setCurrentIndex(1);
    TQltSafetyRows& rows = *editor.pnSafety;
    QTest::mouseClick(rows.btnAddSafetyProtocol, Qt::LeftButton);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Вначале выберите шаблон!"));
    EXPECT_EQ(GridRows(*rows.dbgSafety), 0);
    EXPECT_EQ(rows.dbgSafety->Columns()[0]->Title().Caption(), QStringLiteral("Наименование протокола безоапсности"));

    editor.cbSafetyTemplate->activated(1);
    QTest::mouseClick(rows.btnAddSafetyProtocol, Qt::LeftButton);
    QTest::mouseClick(rows.btnAddSafetyProtocol, Qt::LeftButton);
    ASSERT_EQ(GridRows(*rows.dbgSafety), 2);
    testing_support::TypeIntoGridCell(*rows.dbgSafety, 0, 0, QStringLiteral("Protocol"));
    testing_support::TypeIntoGridCell(*rows.dbgSafety, 0, 1, QStringLiteral("17-A"));
    testing_support::SaveShot(&editor, "qlt-cert-editor-safety");
    ASSERT_NO_FATAL_FAILURE(testing_support::ClickGridCell(*rows.dbgSafety, 1, 0));
    QTest::mouseClick(rows.btnRemoveSafetyProtocol, Qt::LeftButton);
    ASSERT_EQ(GridRows(*rows.dbgSafety), 1) << "only the current row goes";
    EXPECT_EQ(testing_support::GridText(*rows.dbgSafety, 0, 1), QStringLiteral("17-A"));
    QTest::mouseClick(editor.btnOk, Qt::LeftButton);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from safety_template s join safety_template_type t on t.stt_id = "
                                    "s.stt_id where t.stt_name = 'Птица' and s.st_name = 'Protocol' and s.st_num = '17-A'"))
                  .toInt(),
              1);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// The recipe's certificate attributes: typed beside the analyses, written
// as the recipe's one row with OK, shown again on the next opening.
TEST_F(QltCertEditorTest, CertificateAttributesAreWrittenWithOkAndShownAgain)
{
    testing_support::TMessageBoxRecorder boxes;
    const int rcp = RecipeOf("BR_GROW");
    for (int round = 0; round < 2; ++round) {
        TfmMixedFeedQltCertEditor editor(Db.get(), rcp, std::nullopt, atAllAccess);
        editor.PrepareData();
        editor.show();
        TQltCertInfoPanel& info = *editor.pnQltCertInfo;
        if (round == 0) {
            EXPECT_TRUE(info.edStorageTime->text().isEmpty());
            info.edStorageTime->setFocus();
            QTest::keyClicks(info.edStorageTime, QStringLiteral("6 months"));
            QTest::keyClicks(info.edOKP, QStringLiteral("10.91.10"));
            ASSERT_GT(info.dcbFillerType->count(), 1) << "the demo set has fillers";
            info.dcbFillerType->setCurrentIndex(1);
            info.dcbFillerType->activated(1);
            QTest::mouseClick(editor.btnOk, Qt::LeftButton);
            continue;
        }
        EXPECT_EQ(info.edStorageTime->text(), QStringLiteral("6 months"));
        EXPECT_EQ(info.edOKP->text(), QStringLiteral("10.91.10"));
        EXPECT_EQ(info.dcbFillerType->currentIndex(), 1);
        QTest::mouseClick(editor.btnCancel, Qt::LeftButton);
    }
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from rcp_qlt_cert_info where rcp_id = ? and okp = '10.91.10'"), {rcp})
                  .toInt(),
              1);
    EXPECT_TRUE(boxes.Boxes().empty());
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
        EXPECT_EQ(testing_support::GridRows(*editor.dgrDDB), before);
        EXPECT_FALSE(editor.btnAdd->isEnabled());
        EXPECT_FALSE(editor.btnOk->isEnabled());
        ASSERT_NO_FATAL_FAILURE(testing_support::ClickGridCell(*editor.dgrDDB, 0, 10));
        testing_support::TypeKeysInto(editor.dgrDDB, QStringLiteral("7"));
        EXPECT_EQ(editor.dgrDDB->InplaceEditor(), nullptr) << "nothing is typed in read-only";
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
    ASSERT_EQ(testing_support::GridRows(*editor.dgrDDB), 1);
    const int expected = Scalar(QStringLiteral("select count(*) from RCPCORRQ c join V_QLT_DICT d on d.QLT_ID = c.QLT_ID "
                                               "where c.RCP_ID = ? and c.QLT_ID_2 is null and d.QLT_GROUP_ID in (5, 6) "
                                               "and c.QLT_ID in (82, 83, 84, 85, 86, 87, 88, 89, 95, 75, 72, 71, 74, 73)"),
                                {rcp})
                             .toInt();
    EXPECT_EQ(testing_support::GridRows(*editor.dgrAnalyzeQlt), expected);
    // Its biologically active substances on the third tab, shown only.
    ASSERT_EQ(editor.tcQltTypes->count(), 3);
    EXPECT_EQ(editor.tcQltTypes->tabText(2), QStringLiteral("БАВ"));
    const int bav = Scalar(QStringLiteral("select count(*) from RCPCORRQ where RCP_ID = ? and PRINTABLE2 = 1 and QLT_ID_2 "
                                          "is null"),
                           {rcp})
                        .toInt();
    EXPECT_GT(bav, 0) << "the demo premix has its active substances";
    EXPECT_EQ(testing_support::GridRows(*editor.dgrBAV), bav);
    EXPECT_TRUE(editor.dgrBAV->ReadOnly());
    testing_support::SaveShot(&editor, "qlt-cert-editor-premix");
    QTest::mouseClick(editor.btnOk, Qt::LeftButton);
    EXPECT_EQ(Analyses(rcp), 1);
}

} // namespace
