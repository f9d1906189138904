// The compound-feed editor's attribute pickers in a signed-in application
// on the demo recipes: the product is chosen from the product dictionary
// and the animal kind from the kinds' tree by their buttons (a kind outside
// the product's is refused in the program's words), the supplementary
// number is typed; a recipe that belongs to a feed programme opens for
// reading only.
#include "tests/app/recipes/DemoRecipeEditing.h"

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
#include "recipes/model/RcpContext.h"

#include <QAction>
#include <QFormLayout>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

class RecipeEditorAttrs : public DemoRecipeEditing {
protected:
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
    const int brStartGroup = Scalar(QStringLiteral("select PROD_GROUP_ID from PROD_DICT where RAW_ID = ?"), {brStart}).toInt();
    Edit([&](TfmRecipeEditor& editor) {
        TRecipeAttrControls& attrs = editor.AttrControls();
        TMixedFeedRcpData* rcp = editor.ActiveRcp();
        ASSERT_NE(rcp, nullptr);
        IRcpContext* context = editor.MixDM().Host().Rcp;
        const TProd* shown = context->ProdDct()->GetByID(rcp->ProdID());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(attrs.edtProdType->text(), shown->Name());
        EXPECT_TRUE(attrs.edtProdType->isReadOnly()) << "a typed name chooses nothing";

        // The product: the compound feeds' dictionary opens on the recipe's
        // product; the broiler starter chosen becomes the recipe's.
        int opened = -1;
        TDialogDriver<TfmRcpProdDict> product([&](TfmRcpProdDict& picker) {
            opened = picker.ProdDM()->mdsDct.FieldByName(QStringLiteral("PROD_ID")).AsInteger();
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
        EXPECT_EQ(rcp->ProdID(), brStart);
        const TProd* chosen = context->ProdDct()->GetByID(brStart);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(attrs.edtProdType->text(), chosen->Name());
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
        EXPECT_EQ(rcp->BeastType(), kind);
        EXPECT_EQ(attrs.edtAttrBeast->text(), chosen->Beast()->Name());
        EXPECT_TRUE(Boxes.Boxes().empty());

        // ...one outside it is refused, and nothing changes.
        int other = 0;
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
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_TRUE(Boxes.Boxes()[0].Text.startsWith(QStringLiteral("Недопустимый вид животных.")))
            << Boxes.Boxes()[0].Text.toStdString();
        EXPECT_EQ(rcp->BeastType(), kind);
        EXPECT_EQ(attrs.edtAttrBeast->text(), chosen->Beast()->Name());

        // Cancelled pickers change nothing.
        TDialogDriver<TfmRcpProdDict> cancelled([](TfmRcpProdDict& picker) { picker.close(); });
        QTest::mouseClick(attrs.btnProdType, Qt::LeftButton);
        EXPECT_EQ(cancelled.Count, 1);
        EXPECT_EQ(rcp->ProdID(), brStart);
    });
}

TEST_F(RecipeEditorAttrs, TheVersionAndTheSupplementaryNumberAreTypedWhereTheProgramKeepsThem)
{
    // Without the settings the rows are not offered.
    Edit([](TfmRecipeEditor& editor) {
        EXPECT_FALSE(editor.AttrControls().edtAttrSuppNumber->isVisibleTo(&editor));
        EXPECT_FALSE(editor.AttrControls().edtAttrVersion->isVisibleTo(&editor)) << "the code has no version";
    });
    App->SetRcpHasSuppNumber(true);
    App->SetRcpCodeFormat(4);
    Edit([](TfmRecipeEditor& editor) {
        // The version stands right under the number and is the document's number.
        QLineEdit* version = editor.AttrControls().edtAttrVersion;
        ASSERT_TRUE(version->isVisibleTo(&editor));
        auto* form = editor.pnlMixAttributes->findChild<QFormLayout*>();
        int numberRow = -1, versionRow = -1;
        QFormLayout::ItemRole role;
        form->getWidgetPosition(editor.edtAttrNumber, &numberRow, &role);
        form->getWidgetPosition(version, &versionRow, &role);
        EXPECT_EQ(versionRow, numberRow + 1);
        version->setFocus();
        version->selectAll();
        QTest::keyClicks(version, QStringLiteral("5"));
        QTest::keyClick(version, Qt::Key_Return);
        EXPECT_EQ(editor.ActiveRcp()->DOC_NUM(), 5);

        QLineEdit* supp = editor.AttrControls().edtAttrSuppNumber;
        ASSERT_TRUE(supp->isVisibleTo(&editor));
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

TEST_F(RecipeEditorAttrs, ARecipeOfAFeedProgrammeOpensForReadingOnly)
{
    {
        auto db = OpenDb();
        testing_support::ExecSql(db.get(), QStringLiteral("insert into FEED_PRG_LIST (FEED_PRG_ID, FEED_PRG_NAME, FEED_PRG_NUM) "
                                                          "values (9001, 'Несушки', 7)"));
        testing_support::ExecSql(db.get(), QStringLiteral("insert into FEED_PRG_RCP (FEED_PRG_ID, RCP_ID) values (9001, ?)"),
                                 {RcpID});
    }
    Edit([](TfmRecipeEditor& editor) {
        EXPECT_TRUE(editor.IsReadOnly());
        EXPECT_TRUE(editor.IsSingleRcpEditor());
        for (QAction* action : {editor.acSave, editor.acSaveAs, editor.acRcpOptimization})
            EXPECT_FALSE(action->isVisible()) << action->objectName().toStdString();
        EXPECT_FALSE(editor.AttrControls().btnProdType->isEnabled());
        EXPECT_FALSE(editor.AttrControls().btnAttrBeast->isEnabled());
        EXPECT_TRUE(editor.edtAttrProdQnt->isReadOnly());
    });
    EXPECT_TRUE(Boxes.Boxes().empty()) << "closed without the save question";
}
