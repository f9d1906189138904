// The compound-feed editor's attribute pickers in a signed-in application
// on the demo recipes: the product is chosen from the product dictionary
// and the animal kind from the kinds' tree by their buttons (a kind outside
// the product's is refused in the program's words), the supplementary
// number is typed; a recipe that belongs to a feed programme opens for
// reading only.
#include "tests/app/recipes/DemoRecipeEditing.h"
#include "tests/support/Shots.h"

#include "app/ThisApp.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/framework/browsers/GroupsFrame.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/raw/forms/ProdDict.h"
#include "dictionaries/raw/forms/ProdDictDM.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/RawContext.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editors/forms/RcpArchiveHost.h"
#include "recipes/editors/forms/RecipeEditor.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/editing/MultiBlendHistory.h"
#include "recipes/editing/forms/OVPSheetWindow.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpTypes.h"
#include "recipes/model/undo/UndoRedoMgr.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QFormLayout>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Works the editor's attribute controls and compares three things after each action: the recipe
// data, the field shown, and the message boxes or undo steps left behind. The work given to Edit
// runs while the editor's modal call is still on the stack, so a failed ASSERT inside it leaves
// only the lambda; Edit then still closes the editor and returns. Settings and database rows that
// an editor should open with are put in place before Edit is called.
class RecipeEditorAttrs : public DemoRecipeEditing {
protected:
    // Finds a product's RAW_ID by its external code. The join to PROD_DICT leaves out raw entries
    // that are not products. Callers take 0 as not found.
    int ProductOf(const QString& externalID)
    {
        return Scalar(QStringLiteral("select p.RAW_ID from PROD_DICT p join RAW_DICT r on r.RAW_ID = p.RAW_ID "
                                     "where r.EXTERNAL_ID = ?"),
                      {externalID})
            .toInt();
    }
};

} // namespace

TEST_F(RecipeEditorAttrs, TheProductAndTheAnimalKindArePickedByTheirButtons)
{
    const int brStart = ProductOf(QStringLiteral("BR_START"));
    ASSERT_NE(brStart, 0);
    // The picker lists products by group, so the test needs the group as well as the product to
    // reach the starter.
    const int brStartGroup = Scalar(QStringLiteral("select PROD_GROUP_ID from PROD_DICT where RAW_ID = ?"), {brStart}).toInt();
    Edit([&](TfmRecipeEditor& editor) {
        TRecipeAttrControls& attrs = editor.AttrControls();
        TMixedFeedRcpData* rcp = editor.ActiveRcp();
        ASSERT_NE(rcp, nullptr);
        IRcpContext* context = editor.MixDM().Host().Rcp;
        // This stays the product the recipe had at opening, even after another is picked, so it
        // can be compared with what the picker first stood on.
        const TProd* shown = context->ProdDct()->GetByID(rcp->Header().ProdID());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(attrs.edtProdType->text(), shown->Name());
        EXPECT_TRUE(attrs.edtProdType->isReadOnly()) << "a typed name chooses nothing";

        // The product: the compound feeds' dictionary opens on the recipe's
        // product; the broiler starter chosen becomes the recipe's.
        int opened = -1;
        // The driver is set up before the button is clicked, because the dialog is worked while
        // the click is still being handled. Count then tells how many dialogs were worked.
        TDialogDriver<TfmRcpProdDict> product([&](TfmRcpProdDict& picker) {
            // Read before the group is changed, since selecting a group moves the list away from
            // the product the dictionary opened on.
            opened = picker.ProdDM()->mdsDct.FieldByName(QStringLiteral("PROD_ID")).AsInteger();
            // The order matters: the group is selected, the pending events let the list follow it,
            // and only then is the starter looked for among the rows.
            picker.frmGroups->SetSelGroupID(brStartGroup);
            QApplication::processEvents();
            EXPECT_TRUE(picker.ProdDM()->mdsDct.Locate(QStringLiteral("PROD_ID"), brStart));
            QApplication::processEvents();
            picker.bbOk->click();
        });
        QTest::mouseClick(attrs.btnProdType, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(product.Count, 1);
        EXPECT_EQ(opened, shown->ID());
        EXPECT_EQ(rcp->Header().ProdID(), brStart);
        const TProd* chosen = context->ProdDct()->GetByID(brStart);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(attrs.edtProdType->text(), chosen->Name());
        // The window title names the product too, so it has to follow the choice along with the
        // field and the header.
        EXPECT_TRUE(editor.windowTitle().contains(chosen->Name())) << editor.windowTitle().toStdString();

        // The animal kind: the product's own kind is taken...
        ASSERT_NE(chosen->Beast(), nullptr);
        const int kind = chosen->Beast()->ID();
        TDialogDriver<TfmSimpleGroupObjectBrowser> kinds([&](TfmSimpleGroupObjectBrowser& picker) {
            EXPECT_EQ(picker.windowTitle(), QStringLiteral("Выберите группу"));
            picker.frmGroups->SetSelGroupID(kind);
            picker.bbOK->click();
        });
        QTest::mouseClick(attrs.btnAttrBeast, Qt::LeftButton);
        ASSERT_EQ(kinds.Count, 1);
        EXPECT_EQ(rcp->Header().BeastType(), kind);
        EXPECT_EQ(attrs.edtAttrBeast->text(), chosen->Beast()->Name());
        EXPECT_TRUE(Boxes.Boxes().empty());

        // ...one outside it is refused, and nothing changes.
        int other = 0;
        // Takes the smallest ID among the kinds not included in the product's kind, so the choice
        // does not depend on the order of the dictionary. With outside kinds met as 7, 3, 9, other
        // becomes 7, then 3, and stays 3. Zero means none found yet.
        for (const auto& [id, candidate] : context->Raws().BeastDct()->Items())
            if (!candidate->IsIncludedIn(chosen->Beast()) && (other == 0 || id < other))
                other = id;
        ASSERT_NE(other, 0);
        TDialogDriver<TfmSimpleGroupObjectBrowser> refused([&](TfmSimpleGroupObjectBrowser& picker) {
            picker.frmGroups->SetSelGroupID(other);
            picker.bbOK->click();
        });
        QTest::mouseClick(attrs.btnAttrBeast, Qt::LeftButton);
        ASSERT_EQ(refused.Count, 1);
        // No box had been shown up to the accepted choice, so the single one here belongs to the
        // refusal. Only its beginning is compared, as the text goes on after it.
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_TRUE(Boxes.Boxes()[0].Text.startsWith(QStringLiteral("Недопустимый вид животных.")))
            << Boxes.Boxes()[0].Text.toStdString();
        EXPECT_EQ(rcp->Header().BeastType(), kind);
        EXPECT_EQ(attrs.edtAttrBeast->text(), chosen->Beast()->Name());

        // Cancelled pickers change nothing.
        TDialogDriver<TfmRcpProdDict> cancelled([](TfmRcpProdDict& picker) { picker.close(); });
        QTest::mouseClick(attrs.btnProdType, Qt::LeftButton);
        EXPECT_EQ(cancelled.Count, 1);
        EXPECT_EQ(rcp->Header().ProdID(), brStart);
    });
}

TEST_F(RecipeEditorAttrs, TheVersionAndTheSupplementaryNumberAreTypedWhereTheProgramKeepsThem)
{
    // Without the settings the rows are not offered.
    Edit([](TfmRecipeEditor& editor) {
        // isVisibleTo asks whether the row would show whenever the editor does, so the answer is
        // about the row itself and not the state of the window.
        EXPECT_FALSE(editor.AttrControls().edtAttrSuppNumber->isVisibleTo(&editor));
        EXPECT_FALSE(editor.AttrControls().edtAttrVersion->isVisibleTo(&editor)) << "the code has no version";
    });
    // Changed between two editors: the first showed neither row, and the second opens with both
    // settings in force.
    App->SetRcpHasSuppNumber(true);
    App->SetRcpCodeFormat(4);
    Edit([](TfmRecipeEditor& editor) {
        // The version stands right under the number and is the document's number.
        QLineEdit* version = editor.AttrControls().edtAttrVersion;
        ASSERT_TRUE(version->isVisibleTo(&editor));
        auto* form = editor.pnlMixAttributes->findChild<QFormLayout*>();
        int numberRow = -1, versionRow = -1;
        QFormLayout::ItemRole role;
        // getWidgetPosition gives the row of each field, or -1 for a widget that is not in the
        // layout. With the number in row 2 the version must be in row 3; a version missing from
        // the form gives -1 and fails the comparison.
        form->getWidgetPosition(editor.edtAttrNumber, &numberRow, &role);
        form->getWidgetPosition(version, &versionRow, &role);
        EXPECT_EQ(versionRow, numberRow + 1);
        version->setFocus();
        // Selecting everything makes the typed text replace the old one. Without it, typing 5
        // after an existing 1 would give 15. Return then commits the entry.
        version->selectAll();
        QTest::keyClicks(version, QStringLiteral("5"));
        QTest::keyClick(version, Qt::Key_Return);
        EXPECT_EQ(editor.ActiveRcp()->Header().DOC_NUM(), 5);

        QLineEdit* supp = editor.AttrControls().edtAttrSuppNumber;
        ASSERT_TRUE(supp->isVisibleTo(&editor));
        // Kept as a copy before typing, since both the recipe and the field are compared with it
        // after the undo.
        const QString before = editor.ActiveRcp()->Doc().SuppNumber;
        EXPECT_EQ(supp->text(), before);
        supp->setFocus();
        supp->selectAll();
        QTest::keyClicks(supp, QStringLiteral("S-12"));
        QTest::keyClick(supp, Qt::Key_Return);
        EXPECT_EQ(editor.ActiveRcp()->Doc().SuppNumber, QStringLiteral("S-12"));

        // Undone from the grid: the recipe and the field have the old number.
        editor.dgrDDB->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(editor.acUndo->isEnabled());
        QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(editor.ActiveRcp()->Doc().SuppNumber, before);
        EXPECT_EQ(supp->text(), before);
        // Redone: the typed one again.
        editor.acRedo->trigger();
        EXPECT_EQ(editor.ActiveRcp()->Doc().SuppNumber, QStringLiteral("S-12"));
        EXPECT_EQ(supp->text(), QStringLiteral("S-12"));
    });
}

// The humidity normalisation is chosen from its list: the natural moisture
// and the dry feed (the wet feed is not offered); a choice is one undo step.
TEST_F(RecipeEditorAttrs, TheHumidityNormalisationIsChosenFromItsListAndUndone)
{
    Edit([&](TfmRecipeEditor& editor) {
        QComboBox* mode = editor.AttrControls().cbxHumidityNormalisation;
        ASSERT_TRUE(mode->isVisibleTo(&editor));
        auto* form = editor.pnlMixAttributes->findChild<QFormLayout*>();
        // The caption is found through the form layout as the label of this field, which also
        // proves that the two share a row.
        auto* label = qobject_cast<QLabel*>(form->labelForField(mode));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("Усушка/увлажнение продукта:"));
        ASSERT_EQ(mode->count(), 2);
        EXPECT_EQ(mode->itemText(0), QStringLiteral("На натуральную влажность"));
        EXPECT_EQ(mode->itemText(1), QStringLiteral("Сухой корм"));
        TMixedFeedRcpData* rcp = editor.ActiveRcp();
        ASSERT_NE(rcp, nullptr);
        EXPECT_EQ(rcp->Options().HumidityNormalisation(), hnNone);
        EXPECT_EQ(mode->currentIndex(), 0) << "the recipe's mode is shown";
        // A baseline, as the editor may already hold steps. One choice must add exactly one: from
        // 0 to 1, or from 3 to 4.
        const int steps = editor.MixDM().History().UndoRedoMgr().UndoItemCount();
        // The dry feed chosen by the keyboard: the recipe balances its humidity.
        mode->setFocus();
        // Down on the closed list moves from index 0 to index 1, the dry feed, and this counts as
        // the user's choice without opening the list.
        QTest::keyClick(mode, Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_EQ(rcp->Options().HumidityNormalisation(), hnDrying);
        EXPECT_EQ(editor.MixDM().History().UndoRedoMgr().UndoItemCount(), steps + 1);
        ASSERT_TRUE(editor.acUndo->isEnabled());
        // Choosing the mode also changes the recipe's humidity indicator, which becomes balanced.
        // This is checked before the undo takes the mode back.
        const TRcpQlt* humidity = rcp->GetQltByID(RcpIDs::Humidity);
        ASSERT_NE(humidity, nullptr);
        EXPECT_TRUE(humidity->Balanced());
        // Undone: the natural moisture again, in the recipe and the list.
        editor.acUndo->trigger();
        QApplication::processEvents();
        EXPECT_EQ(rcp->Options().HumidityNormalisation(), hnNone);
        EXPECT_EQ(mode->currentIndex(), 0);
        testing_support::SaveShot(&editor, "recipe-editor-humidity");
    });
}

// Shift+F4 opens the concentrate's selling-price sheet of the active recipe;
// an accepted sheet is one undo step that puts the sheet back.
TEST_F(RecipeEditorAttrs, ShiftF4OpensTheConcentratesSellingPriceSheetAsOneUndoStep)
{
    Edit([&](TfmRecipeEditor& editor) {
        QAction* command = editor.acRefreshAlgoCalcConcPrice;
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->text(), QStringLiteral("Расчет цены концентрата"));
        EXPECT_EQ(command->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F4));
        // Qt runs neither of two enabled actions that share a shortcut in the same window, as the
        // key is then ambiguous. The price command gets the key only while this one is disabled.
        EXPECT_FALSE(editor.acPrintRcpPQlt->isEnabled()) << "the other holder of Shift+F4 is off here";
        auto* menu = editor.mmMain->findChild<QMenu*>(QStringLiteral("mnuRcp"));
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->actions().contains(command));
        TMixedFeedRcpData* rcp = editor.ActiveRcp();
        ASSERT_NE(rcp, nullptr);
        ASSERT_NE(rcp->Prices().ConcOVPCalculator(), nullptr);
        // Row and step counts are taken before the sheet opens; everything below is measured
        // against them.
        const int rows = rcp->Prices().ConcOVPCalculator()->Count();
        TUndoRedoMgr& history = editor.MixDM().History().UndoRedoMgr();
        const int steps = history.UndoItemCount();
        // A markup row added in the sheet and accepted.
        TDialogDriver<TfmOVPBrowser> sheet([&](TfmOVPBrowser& w) {
            // The row goes straight into the recipe's own calculator while the sheet is open, not
            // through the sheet's controls. Accepting the sheet is what turns the change into an
            // undo step.
            rcp->Prices().ConcOVPCalculator()->AddItem(oatValue, 2, QStringLiteral("Наценка"))->SetValue(15);
            w.accept();
        });
        // A window shortcut fires only in the active window, so the test waits for activation
        // before it sends the key.
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        editor.dgrDDB->setFocus();
        QTest::keyClick(&editor, Qt::Key_F4, Qt::ShiftModifier);
        QApplication::processEvents();
        ASSERT_EQ(sheet.Count, 1);
        EXPECT_EQ(rcp->Prices().ConcOVPCalculator()->Count(), rows + 1);
        ASSERT_EQ(history.UndoItemCount(), steps + 1);
        // The current item is the step just recorded, and its description is the wording given to
        // this change.
        EXPECT_EQ(history.CurrentItem()->Description(), QStringLiteral("Изменение алгоритма расчета цены концентрата"));
        editor.acUndo->trigger();
        QApplication::processEvents();
        // Recipe and calculator are fetched again from the editor, so the check does not rely on
        // the undo having kept the same objects.
        EXPECT_EQ(editor.ActiveRcp()->Prices().ConcOVPCalculator()->Count(), rows) << "undone: the sheet as it was";
        // Cancelled: nothing recorded.
        TDialogDriver<TfmOVPBrowser> cancelled([](TfmOVPBrowser& w) { w.reject(); });
        // Triggered directly, as the shortcut has been proved above and this way needs no focus.
        // If steps was 0, the count went to 1 on accepting, back to 0 on undo, and must still be 0
        // after the cancelled sheet.
        command->trigger();
        EXPECT_EQ(cancelled.Count, 1);
        EXPECT_EQ(history.UndoItemCount(), steps);
    });
}

TEST_F(RecipeEditorAttrs, ARecipeOfAFeedProgrammeOpensForReadingOnly)
{
    {
        // The block ends the use of this connection before the editor opens, with both rows
        // already written.
        auto db = OpenDb();
        testing_support::ExecSql(db.get(), QStringLiteral("insert into FEED_PRG_LIST (FEED_PRG_ID, FEED_PRG_NAME, FEED_PRG_NUM) "
                                                          "values (9001, 'Несушки', 7)"));
        // This link is what ties the demo recipe to programme 9001. The programme itself goes in
        // first, since the link names its ID.
        testing_support::ExecSql(db.get(), QStringLiteral("insert into FEED_PRG_RCP (FEED_PRG_ID, RCP_ID) values (9001, ?)"),
                                 {RcpID});
    }
    Edit([](TfmRecipeEditor& editor) {
        EXPECT_TRUE(editor.IsReadOnly());
        EXPECT_TRUE(editor.IsSingleRcpEditor());
        // The commands that save or optimise are hidden altogether, while the pickers below stay
        // in place but disabled and the quantity can still be read.
        for (QAction* action : {editor.acSave, editor.acSaveAs, editor.acRcpOptimization})
            EXPECT_FALSE(action->isVisible()) << action->objectName().toStdString();
        EXPECT_FALSE(editor.AttrControls().btnProdType->isEnabled());
        EXPECT_FALSE(editor.AttrControls().btnAttrBeast->isEnabled());
        EXPECT_TRUE(editor.edtAttrProdQnt->isReadOnly());
    });
    // Checked after Edit has closed the editor. The fixture answers No to questions by itself, so
    // a save question would not stop the test and would show only in this list.
    EXPECT_TRUE(Boxes.Boxes().empty()) << "closed without the save question";
}
