// The figures a nutritionist reads on the road through the compound-feed
// archive and the recipe editor, offscreen on a copy of the distribution
// database, driven through the windows: the archive lists each demo recipe
// with its selling price and as optimal; an opened recipe's panel names the
// selling price and the raw cost of a tonne as what they are, and shows no
// change of price yet; its optimisation counts the premix line; a recipe
// saved as new is the one the editor goes on with, calculates as its source
// and is named by the close question; a new recipe not kept leaves no row.
// Each step leaves a picture when PABULON_SHOTS names a folder.
#include "ArchiveRoadSupport.h"
#include "tests/recipes/editing/forms/SetupWindowsSupport.h"

#include "app/RootAppPanel.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "core/forms/WindowList.h"
#include "dictionaries/raw/forms/ProdDict.h"
#include "dictionaries/raw/forms/ProdDictDM.h"
#include "platform/base/Format.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "platform/ui/WindowFit.h"
#include "recipes/editing/forms/MixEditorTypes.h"
#include "recipes/editors/forms/RcpBrowserKinds.h"
#include "recipes/editors/forms/RecipeEditor.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpQlt.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Each test gets its own database copy with the archive already open and message boxes answered No
// unless it sets another answer. A test hands its work on the editor to OnEditor before the key or
// click that opens the window, because that call returns only when the editor has closed. What the
// work learns goes into locals captured by reference, and the test compares them with the database
// afterwards, so the order is always prepare, open, then check.
class RecipeFiguresRoad : public ArchiveRoadTest {
protected:
    void SetUp() override
    {
        ArchiveRoadTest::SetUp();
        // The copy has to lie at DbFile before Start brings the program up on it. A fatal failure
        // here or further down in SetUp makes the test framework skip the test body, so no test
        // runs against a half-made archive.
        ASSERT_TRUE(testing_support::CopyDistributionDb(DbFile, true)) << "the demo archive";
        Start();
        ASSERT_TRUE(Online());
        // Set before any window appears, so a question met on the way is declined and nothing is
        // stored by accident. Tests that need Ok or Yes set it just before the step that asks.
        Boxes.SetAnswer(TMsgAnswer::No);
        ShowMainWindow();
        ASSERT_NE(OpenArchiveFromMenu(), nullptr);
    }
    // Works the next recipe editor that opens, at the main window's size.
    static void OnEditor(std::function<void(TfmRecipeEditor&)> work)
    {
        // KeepOpen leaves the closing to the work itself, since several tests check what the
        // editor asks on closing. Work passed here must therefore end with editor.close(), or the
        // key or click that opened the window does not return.
        ArchiveRoadTest::OnEditor(std::move(work), TAfterWork::KeepOpen, {1400, 900});
    }
    // Return on the archive's current row: the editor opens it modally.
    void OpenCurrent()
    {
        // The key goes to the grid, so it takes the focus first, and waiting events are run before
        // the key is sent. Nothing after this call runs until the editor is closed, which is why
        // tests may read the results of their work right after it.
        Archive->dgrDDB->setFocus();
        QApplication::processEvents();
        QTest::keyClick(Archive->dgrDDB, Qt::Key_Return);
        QApplication::processEvents();
    }
    // The caption of an edit of the editor's panel.
    static QString Caption(QLineEdit* edit)
    {
        // The label is found through the form layout that pairs it with the edit, not by an object
        // name. If there is no layout or no label for the edit, the null passes through the cast
        // and the result is an empty string, so a comparison fails with a readable message instead
        // of a crash.
        auto* form = edit->parentWidget()->findChild<QFormLayout*>();
        QWidget* label = form ? form->labelForField(edit) : nullptr;
        auto* text = qobject_cast<QLabel*>(label);
        return text ? text->text() : QString();
    }
    // A sum of money as the panel shows it, without the currency after it.
    static QString Money(double value) { return FormatFloat(QStringLiteral(",0.00 "), value); }
    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const auto& box : Boxes.Boxes())
            texts << box.Text;
        return texts;
    }
    // Counts in the database and not in the list, so a document left behind shows up even if the
    // archive does not display it. Tests use it as a before and after pair.
    int StoredRecipes() { return Scalar(QStringLiteral("select count(*) from DOC_DCT where DOC_TYPE_ID = 21")).toInt(); }
};

TEST_F(RecipeFiguresRoad, TheArchiveListsEachDemoRecipeOptimalWithItsSellingPrice)
{
    // Fatal on purpose: with an empty list the loop below would check nothing and the test would
    // pass.
    ASSERT_EQ(Archive->DefaultDataSet()->RecordCount(), 8) << "the demo recipes";
    // The archive over the whole work area, on its selling price column.
    Panel->WorkArea->subWindowList()[0]->showMaximized();
    QApplication::processEvents();
    TColumnEh* price = FindGridColumn(Archive->dgrDDB, QStringLiteral("PROD_PRICE"));
    ASSERT_NE(price, nullptr);
    EXPECT_TRUE(price->Visible());
    EXPECT_EQ(price->Title().Caption(), QStringLiteral("Отпускная цена"));
    Archive->dgrDDB->SetSelectedIndex(price->Index());
    QApplication::processEvents();
    Shot(Panel.get(), "archive-selling-prices");
    // The loop moves the list's own cursor, and the fields read inside belong to the row it stands
    // on. The price is taken from the list as the user sees it, the calculation state from the
    // stored recipe.
    for (Archive->fdsDct.First(); !Archive->fdsDct.Eof(); Archive->fdsDct.Next()) {
        const int id = Archive->fdsDct.FieldByName(QStringLiteral("RCP_ID")).AsInteger();
        const double listed = Archive->fdsDct.FieldByName(QStringLiteral("PROD_PRICE")).AsFloat();
        SCOPED_TRACE(id);
        EXPECT_GT(listed, 0) << "a selling price";
        EXPECT_EQ(Scalar(QStringLiteral("select CALC_STATE from RCPLIST where RCP_ID = ?"), {id}).toInt(),
                  static_cast<int>(rcsRcpOptimal))
            << "optimal, without deviations: "
            << Scalar(QStringLiteral("select MSG_STATUS_CALC from RCPLIST where RCP_ID = ?"), {id}).toString().toStdString();
    }
}

TEST_F(RecipeFiguresRoad, AnOpenedDemoRecipeNamesItsSellingPriceAndRawCostAndOptimisesWithItsPremix)
{
    // Besides returning the ID, this puts the archive on the recipe, and OpenCurrent later opens
    // whatever row is current. The listed price is read now, while that row is sure to be the
    // current one.
    const int id = LocateDemoRecipe("BR_START");
    const double listed = Archive->fdsDct.FieldByName(QStringLiteral("PROD_PRICE")).AsFloat();
    // If the editor never opened, none of the expectations in the work would run and the test
    // would pass unnoticed; this flag, checked at the end, prevents that.
    bool worked = false;
    OnEditor([&](TfmRecipeEditor& editor) {
        worked = true;
        TMixedFeedRcpData* rcp = editor.ActiveRcp();
        ASSERT_NE(rcp, nullptr);
        ASSERT_EQ(rcp->RcpID(), id);
        // What the panel says a tonne costs and sells for.
        EXPECT_EQ(Caption(editor.edtAttrCost1T), QStringLiteral("Отпускная цена, 1 т:"));
        // Only the start is compared because the currency follows the sum. The space that ends the
        // Money format closes the number, so a sum with further digits after the second decimal
        // does not match.
        EXPECT_TRUE(editor.edtAttrCost1T->text().startsWith(Money(rcp->OutCost()))) << editor.edtAttrCost1T->text().toStdString();
        // The tolerance is half of the last digit shown: 100.004 against 100.00 passes, 100.01
        // against 100.00 does not.
        EXPECT_NEAR(rcp->OutCost(), listed, 0.005) << "the archive lists the saved selling price";
        EXPECT_EQ(Caption(editor.edtAttrRawCost1T), QStringLiteral("Стоимость сырья, 1 т:"));
        EXPECT_TRUE(editor.edtAttrRawCost1T->text().startsWith(Money(rcp->RawCost()))) << editor.edtAttrRawCost1T->text().toStdString();
        EXPECT_LT(rcp->RawCost(), rcp->OutCost()) << "the build-up adds to the raw cost";
        EXPECT_EQ(Caption(editor.edtAttrCostWLost), QStringLiteral("Стоимость сырья с уч. потерь, 1 т:"));
        // The whole quantity at the selling price.
        EXPECT_EQ(Caption(editor.edtAttrCost), QStringLiteral("Отпускная стоимость партии:"));
        // The expected sum is computed from the unrounded price: at 200.004 a tonne and a quantity
        // of 3 it is 600.01, while the price as displayed, 200.00, would give 600.00.
        EXPECT_TRUE(editor.edtAttrCost->text().startsWith(Money(rcp->OutCost() * rcp->Header().ProdQnt())))
            << editor.edtAttrCost->text().toStdString();
        EXPECT_EQ(Caption(editor.edtAttrPrevCost), QStringLiteral("Предыдущая стоимость партии:"));
        EXPECT_EQ(Caption(editor.edtAttrDeltaCost), QStringLiteral("Разница в стоимости партии:"));
        // Just opened: no change of price, in the panel or under the grid.
        EXPECT_TRUE(editor.edtAttrDeltaCost->text().startsWith(Money(0))) << editor.edtAttrDeltaCost->text().toStdString();
        // The grid has a percent column for each recipe, with the ID in the field name: recipe 7
        // has RCP7_PERCENT.
        TColumnEh* pct = FindGridColumn(editor.dgrDDB, QStringLiteral("RCP%1_PERCENT").arg(id));
        ASSERT_NE(pct, nullptr);
        // Footers are counted from 0, so reading Footers(1) below needs at least two of them.
        ASSERT_GT(pct->FooterCount(), 1);
        // The Russian interface writes its decimal comma.
        EXPECT_EQ(pct->Footers(1).Value(), QStringLiteral("0,00")) << pct->Footers(1).Value().toStdString();
        // Saved optimal, shown optimal.
        EXPECT_EQ(rcp->Calc().CalcState(), rcsRcpOptimal);
        // The line above checks the state held by the recipe, this one the text the user reads;
        // the two could part if the label were not refreshed.
        EXPECT_EQ(editor.lblCalcState->text().contains(GetCalcStateCaption(rcsRcpOptimalDelta)), false)
            << editor.lblCalcState->text().toStdString();
        Shot(&editor, "editor-panel-opened");

        // F5: the premix at 0.5 % is a source of the active substances.
        Boxes.Clear();
        editor.dgrDDB->setFocus();
        QTest::keyClick(&editor, Qt::Key_F5);
        QApplication::processEvents();
        EXPECT_NE(rcp->Calc().CalcState(), rcsRcpNotCalc)
            << rcp->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
        // A complaint may come in a message box or in the calculation's status lines, so both are
        // searched. The boxes were cleared before F5, so none from the opening is mixed in.
        const QString all = BoxTexts().join(QLatin1Char('\n')) + rcp->Calc().StatusMsg().join(QLatin1Char('\n'));
        EXPECT_FALSE(all.contains(QStringLiteral("биологически-активных веществ"))) << all.toStdString();
        EXPECT_TRUE(rcp->Sums().ContainPremix());
        EXPECT_EQ(rcp->Calc().CalcState(), rcsRcpOptimal)
            << rcp->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
        // The prices are read from the recipe again, since the calculation may have changed them.
        // The panel has to follow the new values, not the listed price.
        EXPECT_TRUE(editor.edtAttrCost1T->text().startsWith(Money(rcp->OutCost()))) << editor.edtAttrCost1T->text().toStdString();
        EXPECT_TRUE(editor.edtAttrRawCost1T->text().startsWith(Money(rcp->RawCost()))) << editor.edtAttrRawCost1T->text().toStdString();
        Shot(&editor, "editor-panel-optimised");
        // If closing asks to save the recalculated recipe, the answer keeps the stored one as it
        // was.
        Boxes.SetAnswer(TMsgAnswer::No);
        editor.close();
    });
    OpenCurrent();
    EXPECT_TRUE(worked);
}

TEST_F(RecipeFiguresRoad, ARecipeSavedAsNewIsTheOneTheEditorGoesOnWithAndCalculatesAsItsSource)
{
    const int sourceID = LocateDemoRecipe("BR_START");
    // A precondition: the checks that the copy has this setting switched on only mean something if
    // the source has it.
    ASSERT_EQ(Scalar(QStringLiteral("select CALC_NATIVE_BAV from RCPLIST where RCP_ID = ?"), {sourceID}).toInt(), 1)
        << "the demo recipes count the trace elements of every raw";
    // A missing dictionary entry gives 0, and each check on this nutrient is then skipped.
    const int cholineID = Scalar(QStringLiteral("select QLT_ID from QLT_DICT where EXTERNAL_ID = 'CHOLINE'")).toInt();
    int copyID = 0;
    int copyNum = 0;
    double sourceCholine = 0;
    QString question;
    OnEditor([&](TfmRecipeEditor& editor) {
        TMixedFeedRcpData* rcp = editor.ActiveRcp();
        ASSERT_NE(rcp, nullptr);
        const TRcpQlt* choline = cholineID ? rcp->GetQltByID(cholineID) : nullptr;
        // Kept as a plain number, so the later comparisons do not depend on the source recipe's
        // objects after the editor has moved on to the copy.
        sourceCholine = choline ? choline->Value() : 0;
        Boxes.SetAnswer(TMsgAnswer::Ok);
        editor.acSaveAs->trigger();
        QApplication::processEvents();
        // Fetched again because saving as new changes the active recipe; the pointer taken earlier
        // must not be used for the copy.
        rcp = editor.ActiveRcp();
        copyID = rcp->RcpID();
        copyNum = rcp->Header().DOC_NUM();
        EXPECT_NE(copyID, sourceID) << "the editor goes on with the copy";
        // Fatal, because back() on an empty list of boxes is undefined.
        ASSERT_FALSE(Boxes.Boxes().empty());
        EXPECT_EQ(Boxes.Boxes().size(), 1u) << BoxTexts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Рецепт сохранен под новым номером № %1").arg(copyNum));
        EXPECT_TRUE(editor.windowTitle().contains(QStringLiteral("(ID %1)").arg(copyID))) << editor.windowTitle().toStdString();
        // The space after the number is part of the check: without it, copy number 12 would also
        // be found in a title that says №123. The closing bracket does the same for the ID above.
        EXPECT_TRUE(editor.windowTitle().contains(QStringLiteral("№%1 ").arg(copyNum))) << editor.windowTitle().toStdString();
        EXPECT_EQ(editor.edtAttrNumber->text(), QString::number(copyNum));
        EXPECT_FALSE(editor.edtAttrHotRawList->text().isEmpty()) << "the copy's price list by its name";
        EXPECT_TRUE(rcp->Options().CalcNativeBAV()) << "the copy counts as its source";
        if (cholineID) {
            EXPECT_NEAR(rcp->GetQltByID(cholineID)->Value(), sourceCholine, 1e-9);
        }
        Shot(&editor, "editor-saved-as-new");
        // A change, and the close question names the recipe it is about.
        editor.edtAttrDesc->setFocus();
        QTest::keyClicks(editor.edtAttrDesc, QStringLiteral("copy"));
        QTest::keyClick(editor.edtAttrDesc, Qt::Key_Tab);
        QApplication::processEvents();
        // Drops the notice from saving as new, so that the single box counted below is the close
        // question.
        Boxes.Clear();
        Boxes.SetAnswer(TMsgAnswer::No);
        editor.close();
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        question = Boxes.Boxes().front().Text;
    });
    OpenCurrent();
    ASSERT_NE(copyID, 0);
    // The text is matched up to the opening quote of the name, so the whole number has to agree
    // and not just its first digits.
    EXPECT_TRUE(question.startsWith(QStringLiteral("Сохранить изменения в рецепте № %1 \"").arg(copyNum)))
        << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("бройлер"))) << question.toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("select CALC_NATIVE_BAV from RCPLIST where RCP_ID = ?"), {copyID}).toInt(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("select DOC_NUM from DOC_DCT where DOC_ID = ?"), {copyID}).toInt(), copyNum);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from DOC_DCT where DOC_ID = ?"), {sourceID}).toInt(), 1)
        << "the source stays";
    if (cholineID) {
        EXPECT_NEAR(Scalar(QStringLiteral("select QLT_IN_CALC from RCPCORRQ where RCP_ID = ? and QLT_ID = ? and QLT_ID_2 is null"),
                           {copyID, cholineID})
                        .toDouble(),
                    sourceCholine, 1e-6)
            << "stored with the source's choline";
    }
}

TEST_F(RecipeFiguresRoad, ANewRecipeNeverSavedLeavesTheArchiveWhenNotKeptAndStaysWhenKept)
{
    const int brStart = Scalar(QStringLiteral("select p.RAW_ID from PROD_DICT p join RAW_DICT r on r.RAW_ID = p.RAW_ID "
                                              "where r.EXTERNAL_ID = 'BR_START'"))
                            .toInt();
    // The picker below is moved to this group first and only then searched for the product.
    const int brStartGroup = Scalar(QStringLiteral("select PROD_GROUP_ID from PROD_DICT where RAW_ID = ?"), {brStart}).toInt();
    struct C {
        TMsgAnswer Answer;
        // The number of rows expected for the recipe, 0 or 1. It serves as the count in each
        // table, as the growth of the total and, compared with 1, as whether the list finds the
        // recipe.
        int Kept;
    };
    for (const C c : {C{TMsgAnswer::No, 0}, C{TMsgAnswer::Yes, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.Answer));
        // Taken anew in each round, because the round answered Yes leaves its recipe behind:
        // starting from 8, No ends at 8 and Yes at 9, and a later round has to start from 9.
        const int before = StoredRecipes();
        // Inserting first asks for the product and then opens the editor, so both handlers must be
        // in place before the click. Declared inside the loop, the driver counts the pickers of
        // its own round only.
        TDialogDriver<TfmRcpProdDict> product([&](TfmRcpProdDict& picker) {
            picker.frmGroups->SetSelGroupID(brStartGroup);
            QApplication::processEvents();
            // Locate also makes the product the current row, and that row is what the OK click
            // takes.
            EXPECT_TRUE(picker.ProdDM()->mdsDct.Locate(QStringLiteral("PROD_ID"), brStart));
            QApplication::processEvents();
            picker.bbOk->click();
        });
        int newID = 0;
        QStringList asked;
        OnEditor([&](TfmRecipeEditor& editor) {
            // A recipe not yet saved already has an ID, which is what lets the tables be searched
            // for it after a No. Without an active recipe the 0 stops the test at the check below,
            // before any query.
            newID = editor.ActiveRcp() ? editor.ActiveRcp()->RcpID() : 0;
            EXPECT_TRUE(editor.IsNewUnsavedRecipe());
            Boxes.Clear();
            Boxes.SetAnswer(c.Answer);
            editor.close();
            asked = BoxTexts();
        });
        Archive->dgrDDB->setFocus();
        QApplication::processEvents();
        Archive->tbIns->click();
        QApplication::processEvents();
        ASSERT_EQ(product.Count, 1);
        ASSERT_NE(newID, 0);
        ASSERT_EQ(asked.size(), 1) << "a new recipe is asked about even unchanged";
        EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Сохранить изменения в рецепте № "))) << asked[0].toStdString();
        EXPECT_EQ(Scalar(QStringLiteral("select count(*) from DOC_DCT where DOC_ID = ?"), {newID}).toInt(), c.Kept);
        EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RCPLIST where RCP_ID = ?"), {newID}).toInt(), c.Kept);
        if (c.Kept == 0) {
            // Checked only for a recipe not kept, where no detail rows may outlive it; how many a
            // kept one has is not fixed by this test.
            EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RCPCORRQ where RCP_ID = ?"), {newID}).toInt(), 0);
        }
        EXPECT_EQ(StoredRecipes(), before + c.Kept);
        // The list is searched without being refreshed by the test, so the archive itself has to
        // have picked up the outcome.
        EXPECT_EQ(Archive->fdsDct.Locate(QStringLiteral("RCP_ID"), newID), c.Kept == 1) << "the archive follows";
    }

    // Saved as new at once: the copy stays, the recipe it was made from
    // (never saved) does not.
    TDialogDriver<TfmRcpProdDict> product([&](TfmRcpProdDict& picker) {
        picker.frmGroups->SetSelGroupID(brStartGroup);
        QApplication::processEvents();
        EXPECT_TRUE(picker.ProdDM()->mdsDct.Locate(QStringLiteral("PROD_ID"), brStart));
        QApplication::processEvents();
        picker.bbOk->click();
    });
    int madeID = 0, copyID = 0;
    OnEditor([&](TfmRecipeEditor& editor) {
        madeID = editor.ActiveRcp()->RcpID();
        Boxes.Clear();
        Boxes.SetAnswer(TMsgAnswer::Ok);
        editor.acSaveAs->trigger();
        QApplication::processEvents();
        // Read after saving as new, when the active recipe is the copy; madeID was taken before it
        // for the recipe left behind.
        copyID = editor.ActiveRcp()->RcpID();
        EXPECT_FALSE(editor.IsNewUnsavedRecipe());
        editor.close();
        // The one box is the notice of the new number, since the boxes were cleared just before
        // the save. A question on closing would make it two.
        EXPECT_EQ(Boxes.Boxes().size(), 1u) << "saved: closing asks nothing more";
    });
    const int before = StoredRecipes();
    Archive->tbIns->click();
    QApplication::processEvents();
    ASSERT_NE(madeID, 0);
    EXPECT_NE(copyID, madeID);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from DOC_DCT where DOC_ID = ?"), {madeID}).toInt(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from DOC_DCT where DOC_ID = ?"), {copyID}).toInt(), 1);
    // One click and one save involve two recipes but add one document: from 9 the total must be
    // 10, and 11 would mean that the recipe the copy was made from had stayed.
    EXPECT_EQ(StoredRecipes(), before + 1);
}

} // namespace
