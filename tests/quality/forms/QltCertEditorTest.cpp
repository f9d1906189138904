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
#include "quality/forms/QltCertEditorEnv.h"
#include "tests/support/DemoRcpContext.h"
#include "tests/support/GridInput.h"
#include "tests/support/Shots.h"
#include "tests/quality/storage/QualityDbFixture.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QDate>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Runs the compound feed and premix analysis editors against a demo database copy and compares
// what their grids show with counts and values read by SQL. Tests of plain editing build the
// editor directly, while those that need the recipe's context or the pickers go through an
// environment set before PrepareData. Expected row counts are queried from the recipe's own
// nutrient rows and guarded against zero where an empty list would prove nothing. Message boxes
// are recorded, so a test can hold both the texts shown and that nothing else was asked. Database
// changes a test depends on come before the editor opens, since the context is loaded then.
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
        // A fatal failure inside a helper returns from that helper alone; the wrapper makes this
        // function stop as well.
        ASSERT_NO_FATAL_FAILURE(testing_support::TypeIntoGridCell(*grid, row, column, text));
        ASSERT_NE(grid->InplaceEditor(), nullptr) << "the refused text stays where it was typed";
        // Without Escape the refused text would stay in an open editor and get in the way of the
        // next cell's typing.
        QTest::keyClick(grid->InplaceEditor(), Qt::Key_Escape);
        QApplication::processEvents();
    }
    // Gives -1 when the grid has no current cell, as an invalid index has row -1; the caller
    // checks for that.
    static int CurrentRow(TDBGridEh* grid) { return grid->currentIndex().row(); }
    // The recipe's analyses gone, so that it opens as for the first time.
    void NoAnalyses(int rcp)
    {
        testing_support::ExecSql(Db.get(), QStringLiteral("delete from RCP_ANALYSES where RCP_ID = ?"), {rcp});
    }
    // The PROD_ID given here is what the tests match against PROD_DICT.RAW_ID.
    int ProductOf(int rcp) { return Scalar(QStringLiteral("select PROD_ID from RCPLIST where RCP_ID = ?"), {rcp}).toInt(); }
    // The recipe's nutrient by its name in the grid; -1 when not listed.
    int RowOfQlt(const TDBGridEh& grid, int qltID)
    {
        // The grid holds names and not keys, so the key is turned into the dictionary's name first
        // and looked for in column 0.
        return testing_support::GridRowOf(
            grid, 0, Scalar(QStringLiteral("select QLT_NAME from V_QLT_DICT where QLT_ID = ?"), {qltID}).toString());
    }
    // The editor reading its recipe through the demo set's context, which
    // is loaded after the test has changed the copy.
    std::unique_ptr<TfmMixedFeedQltCertEditor> OpenWithRecipe(int rcp, TQltCertEditorEnv env = {})
    {
        // Replaces the context of an earlier call, so an editor opened by that call must be gone
        // by now.
        Recipes = std::make_unique<TDemoRcpContext>();
        Recipes->Load(Db.get());
        // The environment gets a bare pointer; the fixture keeps ownership and outlives the
        // editor, which is a local of the test body.
        env.Recipes = Recipes.get();
        auto editor = std::make_unique<TfmMixedFeedQltCertEditor>(Db.get(), rcp, std::nullopt, atAllAccess);
        // The environment goes in before PrepareData, because the first filling of the lists
        // already depends on it.
        editor->SetEnv(std::move(env));
        editor->PrepareData();
        editor->show();
        return editor;
    }
    // Runs after the test body has ended, when no editor of its own still points to the context.
    void TearDown() override { Recipes.reset(); }

    // Null in tests that build the editor directly and give it no environment.
    std::unique_ptr<TDemoRcpContext> Recipes;
};

// The analysis grid's columns: 0 "№", 1 the production date, 4 the shift,
// 7 the batch number, 10 the batch weight; the nutrient grids' 2 is the value.
TEST_F(QltCertEditorTest, FirstAnalysisAddCopyEditTemplateSaveAndReopen)
{
    using testing_support::GridRows;
    using testing_support::GridText;
    using testing_support::TypeIntoGridCell;
    // Set here so that texts such as "3,75" are read and shown the same way whatever the machine's
    // locale.
    EditFormatSettings().DecimalSeparator = QLatin1Char(',');
    testing_support::TMessageBoxRecorder boxes;
    const int rcp = RecipeOf("BR_GROW");
    // Starting from none makes the final count of 3 add up: one made on opening, one added, one
    // copied.
    ASSERT_EQ(Analyses(rcp), 0);
    {
        TfmMixedFeedQltCertEditor editor(Db.get(), rcp, 1, atAllAccess);
        editor.PrepareData();
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        EXPECT_TRUE(editor.windowTitle().startsWith(QStringLiteral("Качественное удостоверение рецепта № ")));
        // Opened for the first time: one analysis, filled from the recipe.
        ASSERT_EQ(GridRows(*editor.dgrDDB), 1);
        // The expected number of rows comes from the recipe itself: its printable nutrients,
        // leaving out rows that name a second nutrient in QLT_ID_2.
        const int printable = Scalar(QStringLiteral("select count(*) from RCPCORRQ where RCP_ID = ? and QLT_ID_2 is "
                                                    "null and PRINTABLE = 1"),
                                     {rcp})
                                  .toInt();
        // With no printable nutrients the comparison below would pass on an empty grid.
        ASSERT_GT(printable, 0);
        EXPECT_EQ(GridRows(*editor.dgrAnalyzeQlt), printable);
        EXPECT_EQ(GridText(*editor.dgrDDB, 0, 4), QStringLiteral("1"));
        // The captions pin the column numbers used for typing below; a moved column is noticed
        // here and not as a wrong value later.
        EXPECT_EQ(editor.dgrDDB->Columns()[10]->Title().Caption(), QStringLiteral("Вес партии, кг"));
        EXPECT_EQ(editor.dgrAnalyzeQlt->Columns()[2]->Title().Caption(), QStringLiteral("Расчет"));

        QTest::mouseClick(editor.btnAdd, Qt::LeftButton);
        ASSERT_EQ(GridRows(*editor.dgrDDB), 2);
        // Kept to tell the added analysis from its copy and from the first one further on.
        const int added = editor.CurrAnalyzeID();
        // The row is asked from the grid, so the test does not depend on where a new analysis is
        // placed.
        const int row = CurrentRow(editor.dgrDDB);
        ASSERT_GE(row, 0);

        // Typed values: the weight, the batch number, a sieve value and a
        // nutrient's value, in the program's number format.
        TypeIntoGridCell(*editor.dgrDDB, row, 10, QStringLiteral("24500"));
        TypeIntoGridCell(*editor.dgrDDB, row, 7, QStringLiteral("B-12"));
        // Column 13 is stored as PROH_1MM: "62,5" typed here is looked for as 62.5 in the database
        // at the end.
        TypeIntoGridCell(*editor.dgrDDB, row, 13, QStringLiteral("62,5"));
        EXPECT_EQ(GridText(*editor.dgrDDB, row, 13), QStringLiteral("62,5"));
        TypeIntoGridCell(*editor.dgrAnalyzeQlt, 0, 2, QStringLiteral("3,75"));
        EXPECT_EQ(GridText(*editor.dgrAnalyzeQlt, 0, 2), QStringLiteral("3,75"));
        // Refused where typed: shown once, nothing stored.
        TypeRefused(editor.dgrDDB, row, 10, QStringLiteral("-5"));
        // The order of the refusals matters, since the messages are compared by position: the
        // weight first, then the nutrient's value, then the date.
        TypeRefused(editor.dgrAnalyzeQlt, 0, 2, QStringLiteral("abc"));
        // The date's editor: a date before the earliest picked in it.
        ASSERT_NO_FATAL_FAILURE(testing_support::ClickGridCell(*editor.dgrDDB, row, 1));
        // A key typed on the current cell opens its editor; the date itself is then set on the
        // widget.
        testing_support::TypeKeysInto(editor.dgrDDB, QStringLiteral("1"));
        auto* date = qobject_cast<QDateTimeEdit*>(editor.dgrDDB->InplaceEditor());
        ASSERT_NE(date, nullptr);
        date->setDate(QDate(1800, 1, 1));
        // Return tries to store the date from 1800, which is refused with the third message.
        QTest::keyClick(date, Qt::Key_Return);
        // Whether the editor stays open after the refusal is left open here; if it does, Escape
        // closes it before the cell is read.
        if (QWidget* still = editor.dgrDDB->InplaceEditor())
            QTest::keyClick(still, Qt::Key_Escape);
        // The cell keeps today's date, which the added analysis had before the refused entry.
        EXPECT_EQ(GridText(*editor.dgrDDB, row, 1), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        // Three refused entries and three boxes, so none was reported twice; fatal because the
        // boxes are indexed next.
        ASSERT_EQ(boxes.Boxes().size(), 3u);
        EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Вес не может быть отрицательным"));
        EXPECT_EQ(boxes.Boxes()[1].Text, QStringLiteral("Значение должно быть конечным числом"));
        EXPECT_EQ(boxes.Boxes()[2].Text, QStringLiteral("Дата вне допустимого диапазона"));
        // The values accepted before the refusals are still in their cells.
        EXPECT_EQ(GridText(*editor.dgrAnalyzeQlt, 0, 2), QStringLiteral("3,75"));
        EXPECT_EQ(GridText(*editor.dgrDDB, row, 10), QStringLiteral("24500"));

        // A template made beforehand, chosen in the list.
        {
            // A transaction of its own, committed while the editor is open; the editor's list
            // still has to offer the new template below.
            auto tran = CreateReadCommittedTransaction(Db.get());
            TQltAnalysesStore store(Db.get(), tran.get());
            store.AddTemplate(QStringLiteral("Птица"));
            tran->Commit();
        }
        // The copy is made from the current analysis, the added one, so its typed values have to
        // come along.
        QTest::mouseClick(editor.btnCopy, Qt::LeftButton);
        ASSERT_EQ(GridRows(*editor.dgrDDB), 3);
        EXPECT_NE(editor.CurrAnalyzeID(), added);
        EXPECT_EQ(GridText(*editor.dgrAnalyzeQlt, 0, 2), QStringLiteral("3,75"));
        // The lists follow the analysis clicked.
        const int copied = CurrentRow(editor.dgrDDB);
        // Picks a row other than the copy's: row 1 when the copy stands in row 0, otherwise row 0.
        // The next check holds that it is not the added analysis either, which leaves the one made
        // on opening.
        ASSERT_NO_FATAL_FAILURE(testing_support::ClickGridCell(*editor.dgrDDB, copied == 0 ? 1 : 0, 0));
        EXPECT_NE(editor.CurrAnalyzeID(), added);
        // Going back to the copy has to bring its own nutrient values into the list again.
        ASSERT_NO_FATAL_FAILURE(testing_support::ClickGridCell(*editor.dgrDDB, copied, 0));
        EXPECT_EQ(GridText(*editor.dgrAnalyzeQlt, 0, 2), QStringLiteral("3,75"));
        // The entry for no choice and the template committed above.
        ASSERT_EQ(editor.cbSafetyTemplate->count(), 2);
        EXPECT_EQ(editor.cbSafetyTemplate->itemText(0), QStringLiteral("Не выбран"));
        editor.cbSafetyTemplate->setFocus();
        QTest::keyClick(editor.cbSafetyTemplate, Qt::Key_Down);
        // Emits the combo box's signal for a user's choice with the template's index, 1.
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
    // The added analysis and its copy carry the typed weight, batch number and sieve value; the
    // first one does not.
    EXPECT_EQ(testing_support::ScalarSql(again.get(),
                                         QStringLiteral("select count(*) from RCP_ANALYSES where RCP_ID = ? and QNT = "
                                                        "24500 and PART_NO = 'B-12' and PROH_1MM = 62.5"),
                                         {rcp})
                  .toInt(),
              2);
    // The template was chosen while the copy was current, so it belongs to one analysis out of the
    // three.
    EXPECT_EQ(testing_support::ScalarSql(again.get(),
                                         QStringLiteral("select count(*) from RCP_ANALYSES a join safety_template_type t "
                                                        "on t.stt_id = a.STT_ID where a.RCP_ID = ?"),
                                         {rcp})
                  .toInt(),
              1);
    // One nutrient row with 3.75 in the added analysis and one in its copy.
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
        // Committed before the editor opens, so the template stands at index 1 of its list, after
        // the entry for no choice.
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
    // No template is chosen yet, so this click has to end in the warning and add no row.
    QTest::mouseClick(rows.btnAddSafetyProtocol, Qt::LeftButton);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Вначале выберите шаблон!"));
    EXPECT_EQ(GridRows(*rows.dbgSafety), 0);
    EXPECT_EQ(rows.dbgSafety->Columns()[0]->Title().Caption(), QStringLiteral("Наименование протокола безоапсности"));

    // Choosing the template is what lets the same button add rows from here on.
    editor.cbSafetyTemplate->activated(1);
    QTest::mouseClick(rows.btnAddSafetyProtocol, Qt::LeftButton);
    QTest::mouseClick(rows.btnAddSafetyProtocol, Qt::LeftButton);
    ASSERT_EQ(GridRows(*rows.dbgSafety), 2);
    // Columns 0 and 1 of a row are stored as st_name and st_num, which the query at the end looks
    // for.
    testing_support::TypeIntoGridCell(*rows.dbgSafety, 0, 0, QStringLiteral("Protocol"));
    testing_support::TypeIntoGridCell(*rows.dbgSafety, 0, 1, QStringLiteral("17-A"));
    testing_support::SaveShot(&editor, "qlt-cert-editor-safety");
    // Makes the second, still empty row current, so that removing it must leave the typed one.
    ASSERT_NO_FATAL_FAILURE(testing_support::ClickGridCell(*rows.dbgSafety, 1, 0));
    QTest::mouseClick(rows.btnRemoveSafetyProtocol, Qt::LeftButton);
    ASSERT_EQ(GridRows(*rows.dbgSafety), 1) << "only the current row goes";
    EXPECT_EQ(testing_support::GridText(*rows.dbgSafety, 0, 1), QStringLiteral("17-A"));
    QTest::mouseClick(editor.btnOk, Qt::LeftButton);
    // Joined through the template's name, so the row counts only if it was stored under the chosen
    // template.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from safety_template s join safety_template_type t on t.stt_id = "
                                    "s.stt_id where t.stt_name = 'Птица' and s.st_name = 'Protocol' and s.st_num = '17-A'"))
                  .toInt(),
              1);
    // The warning from the start is still the one box: adding, typing, removing and saving asked
    // nothing.
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// The recipe's certificate attributes: typed beside the analyses, written
// as the recipe's one row with OK, shown again on the next opening.
TEST_F(QltCertEditorTest, CertificateAttributesAreWrittenWithOkAndShownAgain)
{
    testing_support::TMessageBoxRecorder boxes;
    const int rcp = RecipeOf("BR_GROW");
    // The first round types and saves; the second opens a new editor, so what it shows was read
    // from the database and not left over in the widgets.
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
            // Index 1 is chosen next, so the list needs at least two entries.
            ASSERT_GT(info.dcbFillerType->count(), 1) << "the demo set has fillers";
            info.dcbFillerType->setCurrentIndex(1);
            // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it
            // is emitted here by hand.
            info.dcbFillerType->activated(1);
            QTest::mouseClick(editor.btnOk, Qt::LeftButton);
            // Ends the round and destroys the first editor before the second one opens.
            continue;
        }
        EXPECT_EQ(info.edStorageTime->text(), QStringLiteral("6 months"));
        EXPECT_EQ(info.edOKP->text(), QStringLiteral("10.91.10"));
        EXPECT_EQ(info.dcbFillerType->currentIndex(), 1);
        // Cancel writes nothing, so the count below rests on the first round's OK.
        QTest::mouseClick(editor.btnCancel, Qt::LeftButton);
    }
    // Exactly one row: saving neither skipped the recipe nor gave it a second row.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from rcp_qlt_cert_info where rcp_id = ? and okp = '10.91.10'"), {rcp})
                  .toInt(),
              1);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Goes through the three outcomes in turn: full rights left with Cancel, read-only rights that
// open but change nothing, and rights with which the editor cannot even be constructed.
TEST_F(QltCertEditorTest, CancelStoresNothingAndReadOnlyChangesNothing)
{
    testing_support::TMessageBoxRecorder boxes;
    const int rcp = RecipeOf("BR_START");
    // Taken from the database, so the test does not depend on how many analyses the demo recipe
    // has.
    const int before = Analyses(rcp);
    {
        TfmMixedFeedQltCertEditor editor(Db.get(), rcp, std::nullopt, atAllAccess);
        editor.PrepareData();
        editor.show();
        QTest::mouseClick(editor.btnAdd, Qt::LeftButton);
        // The analysis just added is dropped with the editor; the count after the block has to be
        // the old one.
        QTest::mouseClick(editor.btnCancel, Qt::LeftButton);
    }
    EXPECT_EQ(Analyses(rcp), before);
    {
        TfmMixedFeedQltCertEditor editor(Db.get(), rcp, std::nullopt, atReadOnly);
        editor.PrepareData();
        editor.show();
        EXPECT_TRUE(editor.ReadOnly());
        // Read-only shows just what is stored, with no row added on opening.
        EXPECT_EQ(testing_support::GridRows(*editor.dgrDDB), before);
        EXPECT_FALSE(editor.btnAdd->isEnabled());
        EXPECT_FALSE(editor.btnOk->isEnabled());
        ASSERT_NO_FATAL_FAILURE(testing_support::ClickGridCell(*editor.dgrDDB, 0, 10));
        // With write access a typed key opens the cell's editor, as in the date entry of the first
        // test; here none may appear.
        testing_support::TypeKeysInto(editor.dgrDDB, QStringLiteral("7"));
        EXPECT_EQ(editor.dgrDDB->InplaceEditor(), nullptr) << "nothing is typed in read-only";
    }
    // The refusal comes from the constructor, so no window is ever prepared or shown for these two
    // rights.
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
    // The expected rows meet both conditions: a nutrient group of 5 or 6 and a key from the list.
    // A listed nutrient that the recipe lacks adds nothing to the count.
    const int expected = Scalar(QStringLiteral("select count(*) from RCPCORRQ c join V_QLT_DICT d on d.QLT_ID = c.QLT_ID "
                                               "where c.RCP_ID = ? and c.QLT_ID_2 is null and d.QLT_GROUP_ID in (5, 6) "
                                               "and c.QLT_ID in (82, 83, 84, 85, 86, 87, 88, 89, 95, 75, 72, 71, 74, 73)"),
                                {rcp})
                             .toInt();
    EXPECT_EQ(testing_support::GridRows(*editor.dgrAnalyzeQlt), expected);
    // Its biologically active substances on the third tab, shown only.
    ASSERT_EQ(editor.tcQltTypes->count(), 3);
    EXPECT_EQ(editor.tcQltTypes->tabText(2), QStringLiteral("БАВ"));
    // This list follows PRINTABLE2, a different flag from the PRINTABLE behind the main list of a
    // compound feed.
    const int bav = Scalar(QStringLiteral("select count(*) from RCPCORRQ where RCP_ID = ? and PRINTABLE2 = 1 and QLT_ID_2 "
                                          "is null"),
                           {rcp})
                        .toInt();
    EXPECT_GT(bav, 0) << "the demo premix has its active substances";
    EXPECT_EQ(testing_support::GridRows(*editor.dgrBAV), bav);
    EXPECT_TRUE(editor.dgrBAV->ReadOnly());
    testing_support::SaveShot(&editor, "qlt-cert-editor-premix");
    QTest::mouseClick(editor.btnOk, Qt::LeftButton);
    // The analysis made on opening is stored by OK, without anything having been added by hand.
    EXPECT_EQ(Analyses(rcp), 1);
}

// A recipe for poultry lists its product's guaranteed nutrients (those the
// recipe calculates) on "Гарантированные"; the setting adds the recipe's
// other printable nutrients as supplementary rows.
TEST_F(QltCertEditorTest, GuaranteedModeListsTheProductsGuaranteedNutrients)
{
    using testing_support::GridRows;
    testing_support::TMessageBoxRecorder boxes;
    EditFormatSettings().DecimalSeparator = QLatin1Char(',');
    // The two recipes take the setting's two values, so the supplementary list has to be empty for
    // the first and filled for the second.
    const struct {
        const char* Recipe;
        bool AutoBuildSupp;
    } cases[] = {{"BR_GROW", false}, {"BR_START", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Recipe);
        const int rcp = RecipeOf(c.Recipe);
        // With its analyses gone the recipe opens as for the first time, and the lists are filled
        // anew and not read back.
        NoAnalyses(rcp);
        // The conditions below name list 1 directly, so the product has to belong to it.
        const int group = Scalar(QStringLiteral("select GQG_ID from PROD_DICT where RAW_ID = ?"), {ProductOf(rcp)}).toInt();
        ASSERT_EQ(group, 1) << "the demo broilers' list";
        // Refers to the recipe's row by the alias c, which each query using it has to give to
        // RCPCORRQ.
        const QString guaranteedOfRcp = QStringLiteral(
            "exists (select 1 from GUARANTED_QLT_LIST g where g.GQG_ID = 1 and g.QLT_ID = c.QLT_ID) and c.QLT_IN_CALC <> 0");
        const int guaranteed =
            Scalar(QStringLiteral("select count(*) from RCPCORRQ c where c.RCP_ID = ? and c.QLT_ID_2 is null and ") +
                       guaranteedOfRcp,
                   {rcp})
                .toInt();
        // The same condition negated, so no nutrient counts in both numbers. A listed nutrient
        // whose QLT_IN_CALC is null counts in neither, as the negation of null is not true in SQL.
        const int others = Scalar(QStringLiteral("select count(*) from RCPCORRQ c where c.RCP_ID = ? and c.QLT_ID_2 is null "
                                                 "and c.PRINTABLE = 1 and not (") +
                                      guaranteedOfRcp + QStringLiteral(")"),
                                  {rcp})
                               .toInt();
        // Both numbers must be above zero, or a list left empty by mistake would match.
        ASSERT_GT(guaranteed, 0);
        ASSERT_GT(others, 0);
        TQltCertEditorEnv env;
        env.AutoBuildSuppQltList = c.AutoBuildSupp;
        std::unique_ptr<TfmMixedFeedQltCertEditor> editor = OpenWithRecipe(rcp, env);
        EXPECT_TRUE(editor->IsNewSert());
        EXPECT_EQ(editor->tcQltTypes->tabText(0), QStringLiteral("Гарантированные"));
        EXPECT_EQ(editor->tcQltTypes->tabText(1), QStringLiteral("Дополнительные"));
        EXPECT_EQ(GridRows(*editor->dgrAnalyzeQlt), guaranteed);
        EXPECT_GE(RowOfQlt(*editor->dgrAnalyzeQlt, 7), 0) << "crude protein is guaranteed";
        // Without the setting the other nutrients are left out, even though the recipe marks them
        // printable.
        EXPECT_EQ(GridRows(*editor->dgrSuppQlt), c.AutoBuildSupp ? others : 0);
        if (!c.AutoBuildSupp)
            testing_support::SaveShot(editor.get(), "qlt-cert-guaranteed");
        // A second analysis is filled alike.
        QTest::mouseClick(editor->btnAdd, Qt::LeftButton);
        EXPECT_EQ(GridRows(*editor->dgrAnalyzeQlt), guaranteed);
        QTest::mouseClick(editor->btnOk, Qt::LeftButton);
        // Two analyses were filled, the one on opening and the one added. With 10 other nutrients
        // the setting gives 20 supplementary rows, and without it none.
        EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RCP_ANALYSES_QLT q join RCP_ANALYSES a on a.PKGEN_ID = "
                                        "q.PKGEN_ID where a.RCP_ID = ? and q.IS_SUPPLEMENTARY = 1"),
                         {rcp})
                      .toInt(),
                  c.AutoBuildSupp ? 2 * others : 0);
        // The next round replaces the recipe context this editor points to, so the editor goes
        // first.
        editor.reset();
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Values show in the recipe's unit of the nutrient and are stored in its
// base unit: crude protein (base %) shown in g/kg, 2 typed is 0,2 stored.
TEST_F(QltCertEditorTest, AValueShowsInTheRecipesUnitAndIsStoredInTheBaseUnit)
{
    testing_support::TMessageBoxRecorder boxes;
    EditFormatSettings().DecimalSeparator = QLatin1Char(',');
    const int rcp = RecipeOf("BR_GROW");
    // Has to precede OpenWithRecipe, which loads the context. Unit 12 is the one the grid names
    // "г/кг" below.
    testing_support::ExecSql(Db.get(),
                             QStringLiteral("update RCPCORRQ set MEASURE_ID = 12 where RCP_ID = ? and QLT_ID = 7 and QLT_ID_2 "
                                            "is null"),
                             {rcp});
    // The recipe's calculated value in the base unit, read directly to compare with what the grid
    // converts.
    const double calculated =
        Scalar(QStringLiteral("select QLT_IN_CALC from RCPCORRQ where RCP_ID = ? and QLT_ID = 7 and QLT_ID_2 is null"), {rcp})
            .toDouble();
    ASSERT_GT(calculated, 0);
    // A supplementary row of a nutrient the recipe does not have (any more).
    const int missing = Scalar(QStringLiteral("select max(QLT_ID) from RCPCORRQ where RCP_ID = ? and QLT_ID_2 is null and "
                                              "PRINTABLE = 0 and QLT_ID <> 7"),
                               {rcp})
                            .toInt();
    // max over no rows is null and reads as 0, so this catches a recipe without a suitable
    // nutrient.
    ASSERT_NE(missing, 0);
    // From here on the recipe has no row for this nutrient, while the analysis made below still
    // refers to it.
    testing_support::ExecSql(Db.get(), QStringLiteral("delete from RCPCORRQ where RCP_ID = ? and QLT_ID = ?"), {rcp, missing});
    {
        auto tran = CreateReadCommittedTransaction(Db.get());
        TQltAnalysesStore store(Db.get(), tran.get());
        // The analysis is made through the store and not by the editor, so that it can hold a row
        // the editor would not have filled in.
        const int key = store.AddNewAnalysis(rcp, std::nullopt, QDate::currentDate());
        store.FillGuaranteedFromRcp(key, rcp, {7}, false);
        // The value 5 is the one that has to be found unchanged after the save at the end.
        ExecFIBSQL(Db.get(),
                   QStringLiteral("insert into RCP_ANALYSES_QLT (PKGEN_ID, QLT_ID, QLT_VAL, QLT_MIN, QLT_MAX, "
                                  "IS_SUPPLEMENTARY) values (?, ?, 5, 0, 0, 1)"),
                   {key, missing}, tran.get());
        // The editor is opened after the commit and so finds this analysis and its two nutrient
        // rows ready.
        tran->Commit();
    }
    std::unique_ptr<TfmMixedFeedQltCertEditor> editor = OpenWithRecipe(rcp);
    ASSERT_EQ(testing_support::GridRows(*editor->dgrSuppQlt), 1);
    EXPECT_EQ(testing_support::GridText(*editor->dgrSuppQlt, 0, 2), QString()) << "not shown";
    editor->tcQltTypes->setCurrentIndex(1);
    // The keys typed here must reach neither the cell nor the database; the stored value is
    // checked at the end.
    testing_support::TypeIntoGridCell(*editor->dgrSuppQlt, 0, 2, QStringLiteral("7"));
    EXPECT_EQ(testing_support::GridText(*editor->dgrSuppQlt, 0, 2), QString()) << "typing is ignored";
    // Back to the first tab, where the grid with crude protein is.
    editor->tcQltTypes->setCurrentIndex(0);
    TDBGridEh& grid = *editor->dgrAnalyzeQlt;
    const int row = RowOfQlt(grid, 7);
    ASSERT_GE(row, 0);
    EXPECT_EQ(testing_support::GridText(grid, row, 1), QStringLiteral("г/кг"));
    EXPECT_NEAR(testing_support::GridText(grid, row, 2).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
                calculated * 10, 1e-6);
    testing_support::SaveShot(editor.get(), "qlt-cert-converted-value");
    // 2 g/kg is divided by 10 on its way to the database and must arrive as 0.2.
    testing_support::TypeIntoGridCell(grid, row, 2, QStringLiteral("2"));
    EXPECT_EQ(testing_support::GridText(grid, row, 2), QStringLiteral("2"));
    QTest::mouseClick(editor->btnOk, Qt::LeftButton);
    EXPECT_NEAR(Scalar(QStringLiteral("select q.QLT_VAL from RCP_ANALYSES_QLT q join RCP_ANALYSES a on a.PKGEN_ID = "
                                      "q.PKGEN_ID where a.RCP_ID = ? and q.QLT_ID = 7"),
                       {rcp})
                    .toDouble(),
                0.2, 1e-9);
    // Saving kept the 5: neither the empty cell nor the ignored 7 was written over it.
    EXPECT_EQ(Scalar(QStringLiteral("select QLT_VAL from RCP_ANALYSES_QLT where QLT_ID = ? and PKGEN_ID in (select "
                                    "PKGEN_ID from RCP_ANALYSES where RCP_ID = ?)"),
                     {missing, rcp})
                  .toDouble(),
              5.0);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// A recipe without its certificate row starts one from its product (written
// with OK); a batch without an order number shows none; a change of the
// product type sets the fixed codes of types 1 and 2, the recipe's own for
// 4, and leaves the code for any other type.
TEST_F(QltCertEditorTest, CertificateRowStartsFromTheProductAndFollowsTheProductType)
{
    testing_support::TMessageBoxRecorder boxes;
    const int rcp = RecipeOf("BR_GROW");
    const int prod = ProductOf(rcp);
    // Gives the product known defaults, each of which has to turn up in its own field of the
    // panel.
    testing_support::ExecSql(Db.get(),
                             QStringLiteral("update PROD_DICT set OKP = '10.91.10.111', DEFAULT_STORAGE_TIME = '1 месяц', "
                                            "DEFAULT_USABILITY_PERIOD = '2 месяца' where RAW_ID = ?"),
                             {prod});
    // The direction for use comes from the product's group and ends up in the certificate's
    // comment.
    testing_support::ExecSql(Db.get(),
                             QStringLiteral("update PROD_GROUPS set DIRECTION_TO_USE = 'Скармливать вволю' where "
                                            "PROD_GROUP_ID = (select PROD_GROUP_ID from PROD_DICT where RAW_ID = ?)"),
                             {prod});
    // Adds the fourth product type, which is later chosen by this name in the grid's list.
    testing_support::ExecSql(Db.get(), QStringLiteral("insert into PRODTYPES (PRODTYPE_ID, PRODTYPE_NAME, SEQUENCE_ID) "
                                                       "values (4, 'Брикеты', 4)"));
    // An existing certificate row would be shown in place of the product's defaults, so there must
    // be none.
    ASSERT_EQ(Scalar(QStringLiteral("select count(*) from rcp_qlt_cert_info where rcp_id = ?"), {rcp}).toInt(), 0);
    std::unique_ptr<TfmMixedFeedQltCertEditor> editor = OpenWithRecipe(rcp);
    TQltCertInfoPanel& info = *editor->pnQltCertInfo;
    EXPECT_EQ(info.edStorageTime->text(), QStringLiteral("1 месяц"));
    EXPECT_EQ(info.edUsabilityPeriod->text(), QStringLiteral("2 месяца"));
    EXPECT_EQ(info.edOKP->text(), QStringLiteral("10.91.10.111"));
    EXPECT_EQ(info.mmComment->toPlainText(), QStringLiteral("Скармливать вволю"));
    EXPECT_EQ(testing_support::GridText(*editor->dgrDDB, 0, 5), QString()) << "no order number";

    // The product type chosen in its list, column 9.
    const auto chooseType = [&](int prodTypeID) {
        const QString name =
            Scalar(QStringLiteral("select PRODTYPE_NAME from PRODTYPES where PRODTYPE_ID = ?"), {prodTypeID}).toString();
        // A fatal check returns from the lambda alone; the test itself goes on with the next
        // product type.
        ASSERT_FALSE(name.isEmpty());
        ASSERT_NO_FATAL_FAILURE(testing_support::ClickGridCell(*editor->dgrDDB, 0, 9));
        // F2 opens the cell's editor, which for this column is a combo box.
        QTest::keyClick(editor->dgrDDB, Qt::Key_F2);
        auto* list = qobject_cast<QComboBox*>(editor->dgrDDB->InplaceEditor());
        ASSERT_NE(list, nullptr);
        // findText gives -1 for a name not in the list, which clears the choice, and the check of
        // the cell's text then fails.
        list->setCurrentIndex(list->findText(name));
        QTest::keyClick(list, Qt::Key_Return);
        // Moves to another cell, so that the chosen type is read from the grid and not from an
        // open editor.
        ASSERT_NO_FATAL_FAILURE(testing_support::ClickGridCell(*editor->dgrDDB, 0, 0));
        EXPECT_EQ(testing_support::GridText(*editor->dgrDDB, 0, 9), name);
    };
    // The order matters. Type 3 follows type 1 and has to leave "92 9606" as it is; type 2 then
    // sets its own code, and type 4 brings back the code the row started with.
    const struct {
        int ProdType;
        const char* Okp;
    } types[] = {{1, "92 9606"}, {3, "92 9606"}, {2, "92 9604"}, {4, "10.91.10.111"}};
    for (const auto& t : types) {
        SCOPED_TRACE(t.ProdType);
        chooseType(t.ProdType);
        EXPECT_EQ(info.edOKP->text(), QString::fromUtf8(t.Okp));
    }
    // Returns to type 1, so the code saved differs from the product's and shows that the changed
    // value was written.
    chooseType(1);
    QTest::mouseClick(editor->btnOk, Qt::LeftButton);
    // The code follows the chosen type, while the other three fields are stored as they came from
    // the product and its group.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from rcp_qlt_cert_info where rcp_id = ? and okp = '92 9606' and "
                                    "storage_time = '1 месяц' and usability_period = '2 месяца' and qlt_cert_comment = "
                                    "'Скармливать вволю'"),
                     {rcp})
                  .toInt(),
              1);
    // The empty order number is stored as null and not as a zero.
    EXPECT_TRUE(Scalar(QStringLiteral("select DIRECTION_NUM from RCP_ANALYSES where RCP_ID = ?"), {rcp}).isNull());
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The client's ellipsis and the add command in a nutrient list go to the
// program's pickers: the chosen client is the batch's; a chosen nutrient
// joins the list of the tab (the main one from "БАВ"), once.
TEST_F(QltCertEditorTest, PickersChooseTheClientAndAddNutrients)
{
    using testing_support::GridRows;
    testing_support::TMessageBoxRecorder boxes;
    const int rcp = RecipeOf("BR_GROW");
    const int client = 900;
    testing_support::ExecSql(Db.get(), QStringLiteral("insert into CLIENTS_DICT (CLIENT_ID, CLIENT_NAME, CLIENT_FNAME) "
                                                       "values (900, 'Агрохолдинг', 'ООО Агрохолдинг')"));
    // Printable nutrients of the recipe outside its guaranteed list.
    const QString others = QStringLiteral(
        "select min(c.QLT_ID) from RCPCORRQ c where c.RCP_ID = ? and c.QLT_ID_2 is null and c.QLT_IN_CALC <> 0 and "
        "c.QLT_ID > ? and not exists (select 1 from GUARANTED_QLT_LIST g where g.GQG_ID = 1 and g.QLT_ID = c.QLT_ID)");
    // The query gives the lowest key above its second parameter: 0 finds the first nutrient, and
    // the first one's key finds the next.
    const int first = Scalar(others, {rcp, 0}).toInt();
    const int second = Scalar(others, {rcp, first}).toInt();
    // With no match min is null and reads as 0, so both checks make sure that two different
    // nutrients were found.
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    // Collects the key each picker is opened with; declared before the editor, because the pickers
    // hold references to it.
    std::vector<int> offered;
    int next = first;
    TQltCertEditorEnv env;
    env.SelectClient = [&](int current) {
        offered.push_back(current);
        return client;
    };
    // Reads next by reference, so changing that variable later changes what the picker answers.
    env.SelectQlt = [&](int current) {
        offered.push_back(current);
        return next;
    };
    std::unique_ptr<TfmMixedFeedQltCertEditor> editor = OpenWithRecipe(rcp, env);
    TDBGridEh& analyses = *editor->dgrDDB;
    ASSERT_NO_FATAL_FAILURE(testing_support::ClickGridCell(analyses, 0, 2));
    // Ctrl+Enter stands for a click on the cell's ellipsis.
    QTest::keyClick(&analyses, Qt::Key_Return, Qt::ControlModifier);
    QApplication::processEvents();
    // Called once and with 0, as the batch has no client yet.
    ASSERT_EQ(offered, (std::vector<int>{0}));
    const QString clientName =
        Scalar(QStringLiteral("select CLIENT_NAME from CLIENTS_DICT where CLIENT_ID = ?"), {client}).toString();
    EXPECT_EQ(testing_support::GridText(analyses, 0, 2), clientName);

    const int main = GridRows(*editor->dgrAnalyzeQlt);
    editor->tcQltTypes->setCurrentIndex(1);
    // The focus decides where the add button works: with a nutrient list focused it adds a
    // nutrient and not an analysis.
    editor->dgrSuppQlt->setFocus();
    QTest::mouseClick(editor->btnAdd, Qt::LeftButton);
    EXPECT_EQ(GridRows(*editor->dgrSuppQlt), 1);
    // The picker answers with the same nutrient, which is already in the list and must not be
    // doubled.
    QTest::mouseClick(editor->btnAdd, Qt::LeftButton); // the same again: once
    EXPECT_EQ(GridRows(*editor->dgrSuppQlt), 1);
    EXPECT_EQ(offered.back(), first) << "opened on the current row's nutrient";
    // The picker now answers with the second nutrient, so the row added from the third tab can be
    // told from the first.
    next = second;
    editor->tcQltTypes->setCurrentIndex(2);
    editor->dgrBAV->setFocus();
    QTest::mouseClick(editor->btnAdd, Qt::LeftButton);
    EXPECT_EQ(GridRows(*editor->dgrAnalyzeQlt), main + 1) << "from the active substances into the main list";
    // Three clicks on the add button, and still the one analysis made on opening.
    EXPECT_EQ(testing_support::GridRows(analyses), 1) << "no analysis added";
    QTest::mouseClick(editor->btnOk, Qt::LeftButton);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RCP_ANALYSES where RCP_ID = ? and CLIENT_ID = ?"), {rcp, client})
                  .toInt(),
              1);
    // The first nutrient is stored as supplementary and the second as a main one. A doubled row
    // would give 3, one under the wrong mark 1.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RCP_ANALYSES_QLT q join RCP_ANALYSES a on a.PKGEN_ID = "
                                    "q.PKGEN_ID where a.RCP_ID = ? and ((q.QLT_ID = ? and q.IS_SUPPLEMENTARY = 1) or "
                                    "(q.QLT_ID = ? and q.IS_SUPPLEMENTARY = 0))"),
                     {rcp, first, second})
                  .toInt(),
              2);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The delete command removes, after asking, the row of the list in use:
// a nutrient row of the main list clicked last, not the analysis; nothing
// from the active substances; the analysis from its own grid.
TEST_F(QltCertEditorTest, DeleteAsksAndRemovesTheRowOfTheListInUse)
{
    using testing_support::GridRows;
    // Answers No at first, so the same question can be tried with both answers.
    testing_support::TMessageBoxRecorder boxes(TMsgAnswer::No);
    const int rcp = RecipeOf("BR_GROW");
    TfmMixedFeedQltCertEditor editor(Db.get(), rcp, std::nullopt, atAllAccess);
    editor.PrepareData();
    editor.show();
    // Waits for the active window and not just a visible one, since the delete command depends on
    // which list has the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    const int rows = GridRows(*editor.dgrAnalyzeQlt);
    // Row 1 is the one deleted, so at least two rows are needed.
    ASSERT_GT(rows, 1);
    // Read before the deletion; it is needed for the question's text and for the search
    // afterwards.
    const QString name = testing_support::GridText(*editor.dgrAnalyzeQlt, 1, 0);
    ASSERT_NO_FATAL_FAILURE(testing_support::ClickGridCell(*editor.dgrAnalyzeQlt, 1, 0));
    QTest::mouseClick(editor.btnDelete, Qt::LeftButton);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Удалить ") + name + QStringLiteral("?"));
    EXPECT_EQ(GridRows(*editor.dgrAnalyzeQlt), rows) << "answered No";
    boxes.SetAnswer(TMsgAnswer::Yes);
    // The refused attempt left the same row current, so the second click asks about it again and
    // now removes it.
    QTest::mouseClick(editor.btnDelete, Qt::LeftButton);
    EXPECT_EQ(GridRows(*editor.dgrAnalyzeQlt), rows - 1);
    EXPECT_EQ(GridRows(*editor.dgrDDB), 1) << "the analysis stays";
    EXPECT_EQ(testing_support::GridRowOf(*editor.dgrAnalyzeQlt, 0, name), -1);

    editor.tcQltTypes->setCurrentIndex(2);
    // An item view takes its mouse events in its viewport, so the click goes there to bring the
    // list into use.
    QTest::mouseClick(editor.dgrBAV->viewport(), Qt::LeftButton);
    ASSERT_TRUE(editor.dgrBAV->hasFocus());
    QTest::mouseClick(editor.btnDelete, Qt::LeftButton);
    // Still the two questions from before: the active substances are not removed, although the
    // recorder would answer Yes.
    EXPECT_EQ(boxes.Boxes().size(), 2u) << "nothing asked";
    EXPECT_EQ(GridRows(*editor.dgrDDB), 1);

    // A click in the analysis grid makes it the list in use, so the same button now removes the
    // analysis.
    ASSERT_NO_FATAL_FAILURE(testing_support::ClickGridCell(*editor.dgrDDB, 0, 0));
    QTest::mouseClick(editor.btnDelete, Qt::LeftButton);
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    // The analysis is named by its number, one above those committed.
    const int number = Scalar(QStringLiteral("select max(ANALYZE_ID) from RCP_ANALYSES")).toInt() + 1;
    EXPECT_EQ(boxes.Boxes()[2].Text, QStringLiteral("Удалить %1?").arg(number));
    // The answer is still Yes from above, so the recipe's one analysis goes.
    EXPECT_EQ(GridRows(*editor.dgrDDB), 0);
    QTest::mouseClick(editor.btnOk, Qt::LeftButton);
    // The analysis made on opening was deleted before OK, so nothing of it may be stored.
    EXPECT_EQ(Analyses(rcp), 0);
}

// The premix editor fills its vitamins and minerals unless the premix's
// product has a guaranteed list: then it is filled as a compound feed.
TEST_F(QltCertEditorTest, APremixWithAGuaranteedListIsFilledAsACompoundFeed)
{
    testing_support::TMessageBoxRecorder boxes;
    const int rcp = RecipeOf("PMX_BR_AA");
    ASSERT_NE(rcp, 0);
    // Counts the rows of the premix's own fill. It gives the expected number for the first round
    // and the number to differ from in the second.
    const QString vitamins = QStringLiteral("select count(*) from RCPCORRQ c join V_QLT_DICT d on d.QLT_ID = c.QLT_ID "
                                            "where c.RCP_ID = ? and c.QLT_ID_2 is null and d.QLT_GROUP_ID in (5, 6) and "
                                            "c.QLT_ID in (82, 83, 84, 85, 86, 87, 88, 89, 95, 75, 72, 71, 74, 73)");
    for (const bool guaranteedList : {false, true}) {
        SCOPED_TRACE(guaranteedList);
        NoAnalyses(rcp);
        // An empty QVariant is stored as null and takes the product off its guaranteed list; 1
        // puts it on the list used by the queries.
        testing_support::ExecSql(Db.get(), QStringLiteral("update PROD_DICT set GQG_ID = ? where RAW_ID = ?"),
                                 {guaranteedList ? QVariant(1) : QVariant(), ProductOf(rcp)});
        // Loaded anew in each round, after the product has changed. OpenWithRecipe is not used, as
        // it makes the compound feed editor.
        Recipes = std::make_unique<TDemoRcpContext>();
        Recipes->Load(Db.get());
        TQltCertEditorEnv env;
        env.Recipes = Recipes.get();
        TfmPremixQltCertEditor editor(Db.get(), rcp, std::nullopt, atAllAccess);
        editor.SetEnv(env);
        editor.PrepareData();
        editor.show();
        int expected = Scalar(vitamins, {rcp}).toInt();
        if (guaranteedList) {
            // A compound feed is filled in one of two ways, and the editor tells which: the
            // calculated guaranteed nutrients for a new certificate, otherwise the printable ones.
            const QString rows = editor.IsNewSert()
                                     ? QStringLiteral("select count(*) from RCPCORRQ c where c.RCP_ID = ? and c.QLT_ID_2 "
                                                      "is null and c.QLT_IN_CALC <> 0 and exists (select 1 from "
                                                      "GUARANTED_QLT_LIST g where g.GQG_ID = 1 and g.QLT_ID = c.QLT_ID)")
                                     : QStringLiteral("select count(*) from RCPCORRQ c where c.RCP_ID = ? and c.QLT_ID_2 "
                                                      "is null and c.PRINTABLE = 1");
            expected = Scalar(rows, {rcp}).toInt();
            // If both fills gave the same number of rows, the count below could not show which one
            // was used.
            ASSERT_NE(expected, Scalar(vitamins, {rcp}).toInt()) << "the two fills are told apart";
        }
        EXPECT_EQ(testing_support::GridRows(*editor.dgrAnalyzeQlt), expected);
        // Leaves without storing, so the analysis made in this round does not reach the next.
        QTest::mouseClick(editor.btnCancel, Qt::LeftButton);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

} // namespace
