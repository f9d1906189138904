// The compound-feed recipe editor over a stored demo layer feed on a copy
// of the distribution database, driven as a user drives it: keys and menu
// commands in the real grids, the dialogs answered by clicks. A recipe is
// composed (raws and nutrients removed and added), limited, optimised,
// sorted, repriced and saved, also as a new recipe; bad input is refused
// with the program's words and changes nothing.
#include "tests/recipes/editing/forms/SetupWindowsSupport.h"

#include "core/database/QueryHelpers.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/raw/PriceListRaw.h"
#include "platform/base/Format.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "platform/system/SettingsStore.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/editing/MultiBlendSort.h"
#include "recipes/editing/SingleRcpDM.h"
#include "recipes/editing/forms/MixEditorDialogs.h"
#include "recipes/editing/forms/MixEditorSources.h"
#include "recipes/editing/forms/RcpRawPropDlg.h"
#include "recipes/editors/forms/RcpPQlt.h"
#include "recipes/editors/forms/RecipeEditor.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpRawQlt.h"
#include "tests/support/PrivateHome.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The demo context whose new documents take their keys from the database
// and whose price lines are the demo price lists'.
struct TEditorDbContext : TDemoDbContext {
    // The leading :: picks the free function that works on a database handle. Inside this struct
    // the plain name would find this two-argument member and hide the free one, so the call would
    // not compile. The key is narrowed to int.
    int GenID(const QString& generator, int step) override
    {
        return static_cast<int>(::GenID(Copy.Db.get(), generator, step));
    }
    // Answers false, with the entry left as it came in, when the price lists are not loaded, when
    // the raw is not in the list, or when the lookup succeeds with a null row. On success the
    // entry also receives the row pointer itself, so that row has to outlive the use of the entry.
    bool PriceListEntry(int listID, int rawID, TRcpPriceEntry& entry) override
    {
        TPriceListRaw* row = nullptr;
        if (!PriceLists || !PriceLists->TryGetByRawID(listID, rawID, row) || !row)
            return false;
        entry.Price = row->Price();
        entry.CurrencyPrice = row->CurrencyPrice();
        entry.CurrencyID = row->PriceCurrencyID();
        entry.Raw = row;
        return true;
    }
};

// Searches the whole widget tree by object name. A misspelt name gives nullptr, which Choose turns
// into a readable failure, while a test that dereferences the result directly would crash.
QAction* Action(QWidget& editor, const char* name)
{
    return editor.findChild<QAction*>(QLatin1String(name));
}

// Runs a command as the menu does: the menu item of the action.
void Choose(QWidget& editor, const char* name)
{
    // A fatal assertion here leaves this helper and not the calling test, which then goes on
    // without the command having run. The enabled check matters because QAction::trigger does
    // nothing on a disabled action, and that would pass without notice.
    QAction* action = Action(editor, name);
    ASSERT_NE(action, nullptr) << name;
    ASSERT_TRUE(action->isEnabled()) << name;
    bool inMenu = false;
    for (QMenu* menu : editor.findChild<QMenuBar*>()->findChildren<QMenu*>())
        inMenu = inMenu || menu->actions().contains(action);
    ASSERT_TRUE(inMenu) << name << " is offered in a menu";
    // If the command opens a modal dialog, this call returns after the dialog has closed. Whatever
    // is to answer the dialog must therefore be set up before Choose is called.
    action->trigger();
}

// The database copy is shared by the tests of the suite, while each test stores a layer feed of
// its own in SetUp and works on that id. Per test the objects build on one another: the
// transaction, the store over it, the module over the store and the editor over the module. The
// message box hook joins them by collecting texts in Boxes and replying with Answer.
class RecipeEditor : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Ctx = new TEditorDbContext;
        const ::testing::AssertionResult opened = Ctx->Open(QStringLiteral("demo-recipe-editor.fdb"));
        // A database that cannot be opened does not fail the suite. The reason is kept in Skip and
        // Ctx goes back to null, which SetUp reads as the order to skip.
        if (!opened) {
            Skip = opened.message();
            delete Ctx;
            Ctx = nullptr;
            return;
        }
        Ctx->LoadSellingPriceSheets();
    }
    static void TearDownTestSuite()
    {
        delete Ctx;
        Ctx = nullptr;
    }
    void SetUp() override
    {
        // The skip leaves SetUp at once, yet the framework still calls TearDown. The members are
        // then in their initial empty state, so TearDown has to cope with null pointers.
        if (!Ctx)
            GTEST_SKIP() << Skip;
        ASSERT_TRUE(Settings.isValid());
        // Uses a temporary folder belonging to this one test. TearDown drops the scope before
        // QTemporaryDir removes the folder together with the fixture.
        Stores = std::make_unique<TStoreFoldersScope>(Settings.path());
        Env.Host.Rcp = Ctx;
        Env.Host.App = &Ctx->App;
        // Grants full access whatever privilege is asked for, so no command is hidden or refused
        // for lack of rights and the tests see the effect of the recipe's state alone.
        Env.Host.PrivilegeAccess = [](const QString&) { return std::optional<TAccessType>(atAllAccess); };
        Env.Host.CurrencyShortName = QStringLiteral("руб.");
        Env.Host.AutoNumberingPeriod = 2;
        Env.Database = Ctx->Copy.Db.get();
        Env.Settings.CurrencyShortName = Env.Host.CurrencyShortName;
        Env.Commands.PriceLists = Ctx->PriceLists;
        Env.Commands.RegKeyColWidth = QStringLiteral("Software\\qel\\Pabulon\\ColumnsWidth");
        // A fixed width keeps the column widths independent of the machine's screen: the editor's
        // defaults differ between 1366 and 1367 pixels, as the MixColumnWidths test shows.
        Env.Commands.ScreenWidth = 1920;
        // Message boxes are answered here instead of being shown. Answer is read at the moment of
        // the question, so a test can change it between two steps. The hook captures this fixture,
        // which is why TearDown must take it off before the fixture goes.
        SetMessageBoxHook([this](const TMessageBoxRequest& request) {
            Boxes << request.Text;
            return Answer;
        });
        // Runs for each test, so a save, a deleted line or a programme link made by one test does
        // not touch the recipe of the next.
        RcpID = StoreLayerFeed();
    }
    // The order runs from the user to the used: the editor holds a pointer to the module, the
    // module one to the store, and the store was built on the transaction. What a test left
    // uncommitted is rolled back. The hook stays until the editor is gone, so a question raised
    // while it is torn down would still be caught.
    void TearDown() override
    {
        Editor.reset();
        Dm.reset();
        Store.reset();
        if (Tran && Tran->Active())
            Tran->Rollback();
        Tran.reset();
        SetMessageBoxHook({});
        Stores.reset();
    }
    // The demo layer feed stored as a recipe of its own; its id.
    static int StoreLayerFeed() { return StoreDemoFeed(*Ctx, "LAYER_PEAK", QStringLiteral("LAYER-1")); }
    // The stored recipe in an editor of its own transaction.
    void Open(bool readOnly = false)
    {
        // The transaction has to be started before the store is built on it and the module loads
        // through it. A test that opens a second time drops its editor first, because the module
        // that editor points to is replaced here.
        Tran = std::make_unique<TFbTransaction>(Ctx->Copy.Db.get());
        Tran->StartTransaction();
        Store = std::make_unique<TRcpDbStore>(*Ctx, *Tran);
        // The last argument is the reverse of readOnly, so the module and the editor made in
        // ShowEditor are told the same thing about whether the recipe may be changed.
        Dm = std::make_unique<TSingleRcpDM>(Env.Host, Store.get(), !readOnly);
        ASSERT_EQ(Dm->Load(RcpID), 1);
        ShowEditor(readOnly);
    }
    // A new editor over the module as it is.
    void ShowEditor(bool readOnly = false)
    {
        // The old editor goes before the new one is built, so two editors do not work on the same
        // module and its grids at once. The module itself stays, with changes a test made to the
        // recipe directly; a new editor is how such changes get into its menus.
        Editor.reset();
        TMixEditorArgs args;
        args.MixDM = Dm.get();
        args.Settings = Env.Settings;
        Editor = std::make_unique<TfmRecipeEditor>(std::move(args), Env.Commands, readOnly);
        Editor->Initialize();
        Editor->resize(1500, 900);
        Editor->show();
        // Key presses and clicks need a window that is really shown, and the pending events give
        // the grids time to settle before a test measures or types.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Editor.get()));
        QApplication::processEvents();
        // Boxes raised while opening are dropped, so a test can afterwards expect an exact number
        // of messages caused by its own steps.
        Boxes.clear();
    }
    // Looks the active recipe up anew at each call and needs a loaded module. After a save as new
    // it gives the copy, so its id can differ from the fixture's RcpID.
    TMixedFeedRcpData& Rcp() const { return *Dm->ActiveRcp(); }
    // The main grid on the raw's row.
    // The editor's window is the active one again (a dialog was closed).
    void Activate() { ActivateWindowOf(*Editor); }
    // Puts the grid on the raw by its id and not by a row number, since rows move when the recipe
    // is sorted or a line is deleted. The typing and Del steps act on the current row, so they
    // call this first.
    void FocusRaw(int rawID)
    {
        FocusGridRow(*Editor, Editor->dgrDDB, Dm->Grids().mdsMultiBlendData, QStringLiteral("RAW_ID"), rawID);
    }
    // The focus is given and its events are handled before the record is located, so that the move
    // to the nutrient comes last and is what the following key press meets. A nutrient missing
    // from the grid's data fails here.
    void FocusQlt(int qltID)
    {
        Activate();
        Editor->dgrRcpQM->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(Dm->Grids().mdsRcpQltData.Locate(QStringLiteral("QLT_ID"), qltID));
    }
    // The row is a display position counted from 0, so the last one is DisplayRowCount() - 1. The
    // scope must be a named object: a temporary would end before the field is read.
    int RawAt(int row) const
    {
        const TDataSet::TRecordScope scope(Dm->Grids().mdsMultiBlendData, row);
        return Dm->Grids().mdsMultiBlendData.FieldByName(QStringLiteral("RAW_ID")).AsInteger();
    }
    // A used raw of the recipe (the first line with a share after an
    // optimisation, else the first line).
    int SomeRaw() const { return Rcp().RawList().Items(0)->RawID(); }
    // The database handle is passed, not Tran or the module, so the number comes from the table
    // and not from the recipe in memory. That makes it fit to tell a saved change from an unsaved
    // one.
    int StoredLines(int rcpID) const
    {
        return testing_support::ScalarSql(Ctx->Copy.Db.get(), QStringLiteral("select count(*) from RCPREP where RCP_ID = ?"),
                                          {rcpID})
            .toInt();
    }
    // A right click into the grid; its menu, open.
    QMenu* PopUp(TDBGridEh* grid) const { return OpenGridMenu(*Editor, grid); }
    // The item of the grid's menu clicked.
    void ChoosePopUp(TDBGridEh* grid, QAction* action) { ChooseGridMenuItem(*Editor, grid, action); }
    // Handles the events the key leaves behind before returning, so a test can look at the result
    // straight away. A key that opens a modal dialog returns after the dialog was answered.
    void Press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(target, key, modifiers);
        QApplication::processEvents();
    }
    // The text typed into the recipe's cell of the grid's current row, then Enter.
    void TypeInto(TDBGridEh* grid, TMultiblendDataSetType type, TMultiBlendCollumnType kind, const QString& text)
    {
        // The 0 stands for the first recipe of the editor. The column is found through the cache
        // by data set and kind, so the step does not depend on where the column stands. Callers
        // choose the row beforehand with FocusRaw or FocusQlt.
        TColumnEh* column = Editor->ColumnsCache().RcpColumn(0, type, kind);
        ASSERT_NE(column, nullptr);
        grid->SetSelectedIndex(column->Index());
        grid->setFocus();
        Press(grid, Qt::Key_F2);
        // F2 must have opened a line editor in the cell; a column that cannot be edited gives null
        // and fails here. This pointer is not used after Enter, when the cell's editor may be
        // closed: the grid is asked for its editor again.
        auto* editor = qobject_cast<QLineEdit*>(grid->InplaceEditor());
        ASSERT_NE(editor, nullptr);
        // Without selecting the old text the new one would be added to it, and typing 7 over a 5
        // would enter 57 or 75.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        Press(editor, Qt::Key_Return);
        // A refused value stays in the editor to be put right: Esc gives it up.
        if (QWidget* open = grid->InplaceEditor())
            Press(open, Qt::Key_Escape);
        // Hands the edited row over to the recipe, so the caller can read the new value, or the
        // unchanged one after a refusal, directly from the model.
        Editor->PostGridEdits();
    }
    // The key goes to the window and not to a grid, and shortcuts need an active window. A dialog
    // closed just before may have taken the activation away, hence Activate first.
    void Undo()
    {
        Activate();
        Press(Editor.get(), Qt::Key_Z, Qt::ControlModifier);
    }
    // A shown nutrient of the recipe limited from both sides.
    TRcpQlt* LimitedQlt() const
    {
        // The maximum has to be strictly above a positive minimum, so that a minimum typed at the
        // maximum is a real change. With limits 16 and 18, for example, 19 is above the maximum
        // and 18 is a new but allowed value. Gives null when no shown nutrient fits; the recipe
        // keeps ownership.
        for (const auto& item : Rcp().QltList())
            if (item->Visible() && item->QltMin() > 0 && item->QltMax() > item->QltMin())
                return item.get();
        return nullptr;
    }

    // Null stands for a database that could not be opened; Skip then holds the reason shown for
    // the skipped tests.
    static TEditorDbContext* Ctx;
    static std::string Skip;
    QTemporaryDir Settings;
    std::unique_ptr<TStoreFoldersScope> Stores;
    TRcpEditorEnv Env;
    int RcpID = 0;
    // These four are declared in the order they depend on one another. Members are destroyed in
    // reverse, so even without the resets of TearDown the editor would go first and the
    // transaction last.
    std::unique_ptr<TFbTransaction> Tran;
    std::unique_ptr<TRcpDbStore> Store;
    std::unique_ptr<TSingleRcpDM> Dm;
    std::unique_ptr<TfmRecipeEditor> Editor;
    QStringList Boxes;
    // Questions are answered with Yes unless a test says otherwise. A new fixture object is made
    // for each test, so an answer changed in one does not reach the next.
    TMsgAnswer Answer = TMsgAnswer::Yes;
};

TEditorDbContext* RecipeEditor::Ctx = nullptr;
std::string RecipeEditor::Skip;

TEST_F(RecipeEditor, OpensTheStoredRecipeByItsIdModallyAndClosesWithoutAQuestionWhenNothingChanged)
{
    // The parameters name the recipe the way a caller outside the editor would. This test goes
    // through the program's own entry point and uses neither Open nor the fixture's module.
    TParamStore params;
    params.SetVar(QStringLiteral("SelKey"), RcpID);
    params.SetVar(QStringLiteral("IsNewRcp"), false);
    params.SetVar(QStringLiteral("ReadOnly"), QStringLiteral("no"));
    QString caption;
    bool saveOffered = false;
    // ShowModalBrowser blocks until the editor closes, so the steps are queued beforehand and run
    // inside its event loop. Closing the window at the end of the step is what lets the call
    // return.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<TfmRecipeEditor*>(w); editor && editor->isVisible()) {
                caption = editor->windowTitle();
                saveOffered = editor->acSave->isVisible() && editor->acSaveAs->isVisible();
                editor->close();
            }
    });
    EXPECT_EQ(TfmRecipeEditor::ShowModalBrowser(Env, params), 1);
    EXPECT_TRUE(caption.startsWith(QStringLiteral("РЕЦЕПТ (ID %1) LAYER-1 №").arg(RcpID))) << caption.toStdString();
    EXPECT_TRUE(caption.contains(QStringLiteral("для Комбикорм для кур-несушек"))) << caption.toStdString();
    EXPECT_TRUE(saveOffered);
    EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join(QLatin1Char('\n')).toStdString();

    // A recipe that is not there is said so, and no editor opens.
    params.SetVar(QStringLiteral("SelKey"), 987654);
    // No timer is queued for this call: if an editor did open, nothing would close it and the test
    // would hang. The expected course is a return value of 0 with a single message.
    EXPECT_EQ(TfmRecipeEditor::ShowModalBrowser(Env, params), 0);
    EXPECT_EQ(Boxes.size(), 1);
}

TEST_F(RecipeEditor, ACompoundFeedOfTheArchivePageOpensForReadingBesideTheRecipe)
{
    // A broiler starter filed in the archive beside the layer feed.
    int broilerStarter = 0;
    {
        // Filed in a transaction of its own and committed, so that the editor opened later, which
        // works through other transactions, can find it. The id is read after the save and handed
        // out of the block.
        TFbTransaction tran(Ctx->Copy.Db.get());
        tran.StartTransaction();
        auto rcp = ComposeDemoFeed(*Ctx, &tran, Ctx->ProductID(QStringLiteral("BR_START")));
        rcp->Doc().STRNUM = QStringLiteral("BROILER-1");
        TRcpStorage::Save(*rcp);
        tran.Commit();
        broilerStarter = rcp->RcpID();
    }
    ASSERT_NE(broilerStarter, RcpID);
    TParamStore params;
    params.SetVar(QStringLiteral("SelKey"), RcpID);
    // Holds the outer editor so that the inner step can tell the two apart: both are visible
    // top-level windows of the same class while the second one is open.
    TfmRecipeEditor* first = nullptr;
    int beside = 0;
    bool besideReadOnly = false;
    bool menuOffered = false;
    // The second editor, once it shows: its recipe, then closed.
    const auto second = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<TfmRecipeEditor*>(w); editor && editor != first && editor->isVisible()) {
                // The findings are copied out, because the second editor is closed in the same
                // step and is not there to be asked when the expectations run. The 0 marks an
                // editor without an active recipe.
                beside = editor->ActiveRcp() ? editor->ActiveRcp()->RcpID() : 0;
                besideReadOnly = editor->IsReadOnly();
                editor->resize(900, 700);
                SaveShot(*editor, "recipe-editor-archived-recipe-beside.png");
                editor->close();
            }
    };
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<TfmRecipeEditor*>(w); editor && editor->isVisible())
                first = editor;
        if (!first)
            return;
        // The steps work on the first editor's source pages as a user would: the archive tab is
        // clicked at its own rectangle, found by page and not by number, so another order of the
        // tabs does not matter.
        TMixEditorSourcePages* pages = first->Commands().SourcePages;
        QTabBar* bar = pages->pgcMain->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(pages->pgcMain->indexOf(pages->tsArchivFeed)).center());
        TDBGridEh* grid = pages->dgrArchivRcp;
        menuOffered = grid->actions().contains(pages->acOpenArchivedRcp) && pages->acOpenArchivedRcp->isVisible();
        TDataSet& list = *grid->DataSet();
        // When the recipe is not in the archive list nothing is double-clicked and beside stays 0.
        // The test then fails on its expectation instead of waiting for a window that does not
        // come.
        if (list.Locate(QStringLiteral("RCP_ID"), broilerStarter)) {
            // The data set's current record is turned into a display row and joined with the
            // product column to give a cell. The click later needs the rectangle of that cell
            // inside the viewport.
            const QModelIndex index =
                grid->Model()->index(list.Rows().CurrentDisplayRow(), FindGridColumn(grid, QStringLiteral("PROD_NAME"))->Index());
            SaveShot(*first, "recipe-editor-archive-page.png");
            // Queued before the double click, because the click opens the second editor modally
            // and does not return until it is closed. Queued after it, the step would come too
            // late.
            QTimer::singleShot(0, second);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(index).center());
        }
        // Reached after the second editor has been closed. It ends the outer modal loop, so the
        // two windows close in the reverse of the order they opened.
        first->close();
    });
    EXPECT_EQ(TfmRecipeEditor::ShowModalBrowser(Env, params), 1);
    EXPECT_TRUE(menuOffered);
    EXPECT_EQ(beside, broilerStarter) << Boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(besideReadOnly);
    EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join(QLatin1Char('\n')).toStdString();
}

TEST_F(RecipeEditor, F5OptimisesTheLayerFeedAndTheAttributesShowItsCosts)
{
    // The stored feed is loaded without being calculated, so a calculated state after F5 comes
    // from the key press. If the optimiser refuses, its message from Boxes is printed as the
    // reason.
    Open();
    Activate();
    Editor->dgrDDB->setFocus();
    Press(Editor.get(), Qt::Key_F5);
    ASSERT_NE(Rcp().Calc().CalcState(), rcsRcpNotCalc) << Boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(Editor->edtAttrCostWLost->text().isEmpty());
    EXPECT_TRUE(Editor->windowTitle().contains(QStringLiteral("LAYER-1")));
    SaveShot(*Editor, "recipe-editor-layer-optimised.png");
}

TEST_F(RecipeEditor, ARecipeOpenedReadOnlyOffersNothingThatChangesIt)
{
    Open(true);
    // The commands are checked for being hidden, not just greyed out. A wrong name in this list
    // would give a null action and crash the test.
    for (const char* name : {"acRcpOptimization", "acSave", "acSaveAs", "acAdd", "acDelete", "acRefreshPrice",
                             "acCustomSortRcpRawList", "acCurrencyRates", "acOuterDoze", "acDavalRaw", "acCorrectME"})
        EXPECT_FALSE(Action(*Editor, name)->isVisible()) << name;
    EXPECT_TRUE(Editor->edtAttrProdQnt->isReadOnly());
    const int lines = Rcp().RawList().Count();
    FocusRaw(SomeRaw());
    // Hiding the command is not enough, since the key could still reach the grid. The same line
    // count and the lack of any question show that Del is ignored before it gets as far as asking.
    Press(Editor->dgrDDB, Qt::Key_Delete);
    EXPECT_EQ(Rcp().RawList().Count(), lines);
    EXPECT_TRUE(Boxes.isEmpty());
}

TEST_F(RecipeEditor, ARecipeIsComposedLimitedOptimisedSortedRepricedAndSavedThroughItsCommands)
{
    Open();
    EXPECT_EQ(Editor->pnlTitleAttributes->text(), QStringLiteral("Свойства рецепта"));
    // This raw is the thread of the whole test: it is removed, picked again from the price list,
    // limited to 3, optimised and repriced. The steps build on one another, so one moved or left
    // out changes what the later ones find.
    const int raw = SomeRaw();
    const QString rawName = Rcp().GetRawByID(raw)->RawName();
    const int lines = Rcp().RawList().Count();

    // Del on a raw asks, and Yes removes it.
    FocusRaw(raw);
    Press(Editor->dgrDDB, Qt::Key_Delete);
    // Fatal, because the next line reads the first message. A list that is empty here means that
    // Del did not ask.
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_EQ(Boxes[0], QStringLiteral("Удалить ингредиент \"%1\"?").arg(rawName));
    EXPECT_EQ(Rcp().RawList().Count(), lines - 1);
    EXPECT_EQ(Rcp().GetRawByID(raw), nullptr);

    // No keeps it.
    const int other = SomeRaw();
    // With the first line gone, SomeRaw has just given a different raw, so the refused deletion is
    // tried on a line that is really there.
    Answer = TMsgAnswer::No;
    FocusRaw(other);
    Press(Editor->dgrDDB, Qt::Key_Delete);
    EXPECT_NE(Rcp().GetRawByID(other), nullptr);
    Answer = TMsgAnswer::Yes;

    // Ins in the raw grid offers the price list's raws the recipe lacks;
    // the ticked one comes back into the recipe.
    int offered = -1;
    {
        // The driver has to exist before the key is pressed and until the dialog is closed. The
        // inner block ends it before the next dialog of the test, and its count proves that the
        // picker really came up once.
        TDialogDriver<TfmPriceListRawPicker> driver([&](TfmPriceListRawPicker& picker) {
            // Turns the starting -1 into a count when the dialog opens, so a picker that did not
            // appear (-1) can be told from one that did not offer the raw (0).
            offered = 0;
            for (int i = 0; i < picker.lbxRaws->count(); ++i) {
                const int id = picker.lbxRaws->item(i)->data(Qt::UserRole + 1).toInt();
                EXPECT_EQ(Rcp().GetRawByID(id), nullptr) << "a raw of the recipe is not offered";
                offered += id == raw ? 1 : 0;
            }
            // The ids were checked over the full list; the search is applied after that, as it may
            // shorten the list. The item is then looked up again by its whole name, since the
            // first five letters may fit several raws.
            picker.edtSearch->setText(rawName.left(5));
            for (int i = 0; i < picker.lbxRaws->count(); ++i)
                if (picker.lbxRaws->item(i)->text() == rawName)
                    picker.lbxRaws->item(i)->setCheckState(Qt::Checked);
            SaveShot(picker, "dlg-add-raws.png");
            picker.bbOK->click();
        });
        FocusRaw(other);
        Press(Editor->dgrDDB, Qt::Key_Insert);
        EXPECT_EQ(driver.Count, 1);
    }
    EXPECT_EQ(offered, 1) << "the removed raw is offered";
    ASSERT_NE(Rcp().GetRawByID(raw), nullptr);
    // One line was removed and one added, so the count is back at its start. The refused deletion
    // between the two must have had no effect on it.
    EXPECT_EQ(Rcp().RawList().Count(), lines);

    // Del on a nutrient limit asks and removes it from the recipe.
    int qlt = 0;
    // Takes the first shown nutrient: the condition on 0 lets no later one replace it.
    for (const auto& item : Rcp().QltList())
        if (qlt == 0 && item->Visible())
            qlt = item->ID();
    FocusQlt(qlt);
    Press(Editor->dgrRcpQM, Qt::Key_Delete);
    EXPECT_TRUE(Boxes.last().startsWith(QStringLiteral("Удалить показатель питательности \""))) << Boxes.last().toStdString();
    // A removed nutrient may be missing from the recipe or merely hidden in it. Both count as not
    // shown, so the undo and redo checks do not depend on which of the two it is.
    const auto shown = [&] {
        const TRcpQlt* item = Rcp().GetQltByID(qlt);
        return item && item->Visible();
    };
    EXPECT_FALSE(shown());
    // Ctrl+Z brings it back, the redo command removes it again.
    ASSERT_TRUE(Editor->acUndo->isEnabled());
    Activate();
    Press(Editor.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(shown()) << "undone";
    Choose(*Editor, "acRedo");
    EXPECT_FALSE(shown()) << "redone";

    // A limit typed into the grid: the raw's maximum.
    FocusRaw(raw);
    TColumnEh* maxColumn = Editor->ColumnsCache().RcpColumn(0, mdstMultiblendData, mbctMaxPercent);
    ASSERT_NE(maxColumn, nullptr);
    Editor->dgrDDB->SetSelectedIndex(maxColumn->Index());
    // The digit goes to the grid itself and not to a cell editor opened with F2, as in TypeInto.
    // This covers the other way of typing: the first key opens the cell with that character.
    QTest::keyClicks(Editor->dgrDDB, QStringLiteral("3"));
    Press(Editor->dgrDDB, Qt::Key_Return);
    Editor->PostGridEdits();
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(raw)->RawMax(), 3);

    // F5 optimises within the limit.
    Boxes.clear();
    Activate();
    Editor->dgrDDB->setFocus();
    Press(Editor.get(), Qt::Key_F5);
    ASSERT_NE(Rcp().Calc().CalcState(), rcsRcpNotCalc) << Boxes.join(QLatin1Char('\n')).toStdString();
    // The small allowance covers rounding in the solver: a share of 3.0000000001 still counts as
    // within the limit of 3.
    EXPECT_LE(Rcp().GetRawByID(raw)->RawPct(), 3 + 1e-9);
    // Kept for the repricing step further down: once the list price is restored, the optimised
    // recipe has to cost the same again.
    const double cost = Rcp().OutCost();
    SaveShot(*Editor, "recipe-editor-layer-limited.png");

    // The raw order by hand: the last raw moved to the top comes first.
    const int rows = Dm->Grids().mdsMultiBlendData.Rows().DisplayRowCount();
    // Remembered before the sorting dialog opens, as the id and not the row, because the row is
    // what the dialog changes.
    const int last = RawAt(rows - 1);
    {
        TDialogDriver<TfmRcpRawSortingDlg> driver([&](TfmRcpRawSortingDlg& dlg) {
            dlg.lbxRaws->setCurrentRow(dlg.lbxRaws->count() - 1);
            dlg.acMoveUp->trigger();
            EXPECT_EQ(dlg.lbxRaws->currentRow(), dlg.lbxRaws->count() - 2) << "the moved item stays selected";
            // The first move took the item from count - 1 to count - 2, and this loop makes count
            // - 2 more. With five raws that is 4 to 3, then three moves to 0. The extra move after
            // the loop tests the upper end.
            for (int i = dlg.lbxRaws->count() - 2; i > 0; --i)
                dlg.acMoveUp->trigger();
            dlg.acMoveUp->trigger();
            EXPECT_EQ(dlg.lbxRaws->currentRow(), 0) << "the first item does not move up";
            SaveShot(dlg, "dlg-raw-sorting.png");
            dlg.bbOK->click();
        });
        Choose(*Editor, "acCustomSortRcpRawList");
        EXPECT_EQ(driver.Count, 1);
    }
    EXPECT_EQ(RawAt(0), last);
    Choose(*Editor, "acAutoSortRcpRawList");
    EXPECT_NE(RawAt(0), last) << "the automatic order again";

    // A price that left its list is checked back against the price list.
    TRcpRaw* priced = Rcp().GetRawByID(raw);
    const double listPrice = priced->RawPrice();
    ASSERT_GT(listPrice, 0);
    // Sets a price that is certainly not the list's: a list price of 12000 becomes 13000. It goes
    // through the module, since typing is not what is tested here.
    Dm->SetRawPriceInAllRcps(raw, listPrice + 1000);
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(raw)->RawPrice(), listPrice + 1000);
    Choose(*Editor, "acRefreshPrice");
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(raw)->RawPrice(), listPrice);
    // A tolerance and not equality, as the cost is added up anew after the price went up by 1000
    // and came back.
    EXPECT_NEAR(Rcp().OutCost(), cost, 1e-6);

    // Saved: the lines are in the database.
    Choose(*Editor, "acSave");
    // Compares the table with the recipe in memory, so lines that were lost or doubled while
    // saving would show.
    EXPECT_EQ(StoredLines(RcpID), Rcp().RawList().Count());
    EXPECT_FALSE(Dm->History().CanUndo()) << "a save ends the history";

    // Saved as new: another document with the same lines, and the editor
    // goes on with it, under its number.
    Boxes.clear();
    Choose(*Editor, "acSaveAs");
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes[0].startsWith(QStringLiteral("Рецепт сохранен под новым номером № "))) << Boxes[0].toStdString();
    // The new document's id is taken as the highest in the table. This relies on the keys growing
    // and on nobody else writing to the copy between the save and this query.
    const int newID = testing_support::ScalarSql(Ctx->Copy.Db.get(),
                                                 QStringLiteral("select max(RCP_ID) from RCPREP"))
                          .toInt();
    EXPECT_NE(newID, RcpID);
    EXPECT_EQ(StoredLines(newID), StoredLines(RcpID));
    // Read through the module to show that the editor has moved on to the copy; a further save
    // would go to the new document and leave the first one alone.
    EXPECT_EQ(Dm->ActiveRcp()->RcpID(), newID);
    const int newNum = Dm->ActiveRcp()->Header().DOC_NUM();
    EXPECT_TRUE(Boxes[0].endsWith(QString::number(newNum))) << Boxes[0].toStdString();
    EXPECT_TRUE(Editor->windowTitle().contains(QStringLiteral("(ID %1)").arg(newID))) << Editor->windowTitle().toStdString();
    EXPECT_EQ(Editor->edtAttrNumber->text(), QString::number(newNum));
    EXPECT_FALSE(Dm->History().CanUndo()) << "nothing of the copy to save yet";
}

TEST_F(RecipeEditor, TheChecksAgainstThePriceListSaySoWhenEverythingAgrees)
{
    Open();
    // The command clicked in the editor's "Прайс-лист" menu.
    const auto click = [this](const char* name) {
        // The menu is opened and clicked, whereas Choose triggers the action. A fatal assertion
        // inside this lambda ends the lambda, and the test then fails on the messages it expected.
        auto* menu = Editor->findChild<QMenu*>(QStringLiteral("mnuPrices"));
        ASSERT_NE(menu, nullptr);
        QAction* action = Action(*Editor, name);
        ASSERT_NE(action, nullptr) << name;
        Boxes.clear();
        // Popup returns at once, while exec would block. The wait is needed because the geometry
        // of an item can be clicked when the menu is laid out and shown.
        menu->popup(Editor->mapToGlobal(QPoint(40, 40)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QApplication::processEvents();
    };
    // These cases need the recipe to agree with the price list, so they run before the test shifts
    // a price and a nutrient value below.
    const struct {
        const char* Action;
        const char* Said;
    } cases[] = {
        {"acRefreshPriceQlt", "Цены и качество сырья рецепта совпадают с прайс-листом: ничего не изменилось."},
        {"acRefreshPrice", "Цены сырья рецепта совпадают с прайс-листом: ничего не изменилось."},
        {"acRefreshQlt", "Качество сырья рецепта совпадает с прайс-листом: ничего не изменилось."},
    };
    for (const auto& c : cases) {
        click(c.Action);
        EXPECT_EQ(Boxes, QStringList{QString::fromUtf8(c.Said)}) << c.Action;
    }
    // A price that left its list is put back without a word: the grid shows it.
    const int raw = SomeRaw();
    // The list price has to be read before it is spoilt, as it is the value the command must bring
    // back.
    const double listPrice = Rcp().GetRawByID(raw)->RawPrice();
    Dm->SetRawPriceInAllRcps(raw, listPrice + 1000);
    click("acRefreshPriceQlt");
    EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(raw)->RawPrice(), listPrice);
    // A value that left its list likewise.
    TRcpRaw& line = *Rcp().GetRawByID(raw);
    int qlt = 0;
    // Takes the first nutrient with a value above zero that is not one of the three named ids. The
    // value test also rules out an empty entry, and the final check stops the test if the raw has
    // nothing suitable.
    for (const auto& [id, item] : line.RawQltList().Items())
        if (!qlt && item && item->Value() > 0 && id != RawQltIDs::Humidity && id != RawQltIDs::DryMatter && id != RawQltIDs::Protein)
            qlt = id;
    ASSERT_NE(qlt, 0);
    const double value = line.RawQltList().ReadQlt(qlt);
    // Set directly on the raw, past the grid and its checks, so the recipe differs from the list
    // in just this value. A value of 2, say, becomes 3, and the refresh has to bring back 2.
    line.RawQltList().GetByID(qlt)->SetValue(value + 1);
    click("acRefreshQlt");
    EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(raw)->RawQltList().ReadQlt(qlt), value);
}

TEST_F(RecipeEditor, AQuantityOrPriceThatIsNotANumberIsRefusedAndChangesNothing)
{
    Open();
    // The quantity is read from the recipe and not from the edit box, because the box may still
    // show the refused text while the recipe must be unchanged.
    const double before = Dm->ActiveRcp()->Header().ProdQnt();
    Editor->edtAttrProdQnt->setFocus();
    Editor->edtAttrProdQnt->selectAll();
    QTest::keyClicks(Editor->edtAttrProdQnt, QStringLiteral("12x"));
    Press(Editor->edtAttrProdQnt, Qt::Key_Return);
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_EQ(Boxes[0], QStringLiteral("12x не является числом!"));
    EXPECT_DOUBLE_EQ(Dm->ActiveRcp()->Header().ProdQnt(), before);
    // A refused entry must not leave an undo step either. Otherwise closing would ask to save a
    // recipe in which nothing changed.
    EXPECT_FALSE(Dm->History().CanUndo());

    // A number is taken, with its undo step.
    Editor->edtAttrProdQnt->selectAll();
    // Replaces whatever the box holds after the refusal, since the text was selected first. Typed
    // after a remaining 12x it would be refused again.
    QTest::keyClicks(Editor->edtAttrProdQnt, QStringLiteral("25"));
    Press(Editor->edtAttrProdQnt, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(Dm->ActiveRcp()->Header().ProdQnt(), 25);
    EXPECT_TRUE(Dm->History().CanUndo());

    // Closing asks to save; Cancel keeps the window open.
    Answer = TMsgAnswer::Cancel;
    Boxes.clear();
    // QWidget::close gives false when the window declines to close, which is how Cancel reaches
    // the caller.
    EXPECT_FALSE(Editor->close());
    ASSERT_EQ(Boxes.size(), 1);
    // The question names the recipe: its number and product.
    EXPECT_EQ(Boxes[0],
              QStringLiteral("Сохранить изменения в рецепте № %1 \"Комбикорм для кур-несушек: пик яйцекладки\"?")
                  .arg(Rcp().Header().DOC_NUM()));
    EXPECT_TRUE(Editor->isVisible());
}

TEST_F(RecipeEditor, ADeletedRawAndTypedLimitsAreUndoneByCtrlZAndClosingAsksToSave)
{
    Open();
    const int raw = SomeRaw();
    const TRcpRaw* line = Rcp().GetRawByID(raw);
    // Copied as plain numbers because the deletion takes the line out of the recipe. The pointer
    // is not used after this, and the line is looked up by id again once it is back.
    const double pct = line->RawPct(), min = line->RawMin(), max = line->RawMax();
    const double cost = Rcp().RawCost();
    const int lines = Rcp().RawList().Count();

    // Del, confirmed: the line goes, and that is a change.
    FocusRaw(raw);
    Press(Editor->dgrDDB, Qt::Key_Delete);
    ASSERT_EQ(Rcp().GetRawByID(raw), nullptr);
    EXPECT_TRUE(Dm->History().CanUndo());
    EXPECT_TRUE(Editor->acUndo->isEnabled());
    SaveShot(*Editor, "recipe-editor-raw-deleted.png");

    // Ctrl+Z brings the line back as it was; the redo command takes it again.
    Undo();
    ASSERT_NE(Rcp().GetRawByID(raw), nullptr) << "undone";
    EXPECT_EQ(Rcp().RawList().Count(), lines);
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(raw)->RawPct(), pct);
    // The cost is compared as well as the share: a line that came back with its share but without
    // its price would show here.
    EXPECT_NEAR(Rcp().RawCost(), cost, 1e-9);
    EXPECT_TRUE(Dm->Grids().mdsMultiBlendData.Locate(QStringLiteral("RAW_ID"), raw)) << "the row is back in the grid";
    Choose(*Editor, "acRedo");
    EXPECT_EQ(Rcp().GetRawByID(raw), nullptr) << "redone";
    // Undone through the menu command this time, after Ctrl+Z above, so both ways are covered. It
    // also leaves the raw in place for the limits that follow.
    Choose(*Editor, "acUndo");
    ASSERT_NE(Rcp().GetRawByID(raw), nullptr);

    // The limits typed into the grid are steps of the history too.
    const double newMax = max > 2 ? max - 1 : max + 1;
    // The new maximum differs from the old one in either case: 5 becomes 4 and 2 becomes 3. It
    // does not fall below 1 for a maximum of zero or more, so the minimum of 0.5 typed next fits
    // under it.
    FocusRaw(raw);
    TypeInto(Editor->dgrDDB, mdstMultiblendData, mbctMaxPercent, QString::number(newMax));
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(raw)->RawMax(), newMax);
    FocusRaw(raw);
    TypeInto(Editor->dgrDDB, mdstMultiblendData, mbctMinPercent, QStringLiteral("0.5"));
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(raw)->RawMin(), 0.5);
    // Steps come back last first, so the minimum is restored while the maximum still has its typed
    // value, and the second undo restores the maximum. One undo per typed value shows that each
    // was recorded by itself.
    Undo();
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(raw)->RawMin(), min);
    Undo();
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(raw)->RawMax(), max);

    // The deletion alone is a change: closing asks to save, Cancel keeps
    // the window, No lets it go without saving.
    FocusRaw(raw);
    // Both limits have been undone by now, so this deletion is the sole difference from the stored
    // recipe when closing asks.
    Press(Editor->dgrDDB, Qt::Key_Delete);
    ASSERT_EQ(Rcp().GetRawByID(raw), nullptr);
    Answer = TMsgAnswer::Cancel;
    Boxes.clear();
    EXPECT_FALSE(Editor->close());
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes[0].startsWith(QStringLiteral("Сохранить изменения в рецепте № "))) << Boxes[0].toStdString();
    EXPECT_TRUE(Editor->isVisible());
    // The window refused to close on Cancel and is still usable, so the same close is tried again
    // with the other answer. The stored lines then still include the deleted one.
    Answer = TMsgAnswer::No;
    EXPECT_TRUE(Editor->close());
    EXPECT_EQ(StoredLines(RcpID), lines) << "nothing was saved";
}

TEST_F(RecipeEditor, TheOptionsAndTheRawOrderAreUndoneToo)
{
    Open();
    // The starting value is read and not assumed, so the test holds whether the recipe comes with
    // the option on or off.
    const bool bav = Rcp().Options().CalcNativeBAV();
    Choose(*Editor, "acCalcNativeBAV");
    EXPECT_NE(Rcp().Options().CalcNativeBAV(), bav);
    EXPECT_TRUE(Dm->History().CanUndo()) << "an option the recipe keeps is a change";
    Undo();
    EXPECT_EQ(Rcp().Options().CalcNativeBAV(), bav);
    EXPECT_EQ(Action(*Editor, "acCalcNativeBAV")->isChecked(), bav) << "the option shows the recipe again";
    // One undo has emptied the history: switching the option recorded a single step, and putting
    // the check mark back did not record another.
    EXPECT_FALSE(Dm->History().CanUndo());

    // A raw order by hand, then the automatic order: Ctrl+Z gives the hand's back.
    const int rows = Dm->Grids().mdsMultiBlendData.Rows().DisplayRowCount();
    const int last = RawAt(rows - 1);
    // Calls the sorting directly with one id, which puts that raw at the top. No dialog is needed
    // here, as the matter is the undo step it records: the test takes back two steps, first the
    // automatic order and then this one.
    CustomSortRcpRaws(*Dm, {last});
    ASSERT_EQ(RawAt(0), last);
    Choose(*Editor, "acAutoSortRcpRawList");
    ASSERT_NE(RawAt(0), last);
    Undo();
    EXPECT_EQ(RawAt(0), last);
    Undo();
    EXPECT_NE(RawAt(0), last);
    EXPECT_FALSE(Dm->History().CanUndo());
}

TEST_F(RecipeEditor, SharesAndLimitsOutOfRangeAreRefusedWhereTheyAreTyped)
{
    Open();
    // Shares are the result of optimising; manual composition has to be on before one can be
    // typed. The assertion makes sure the refusals below come from the range check.
    Choose(*Editor, "acCalcMixByManually");
    ASSERT_TRUE(Rcp().Calc().ManualModifiedRcp());
    const int raw = SomeRaw();
    const QString name = Rcp().GetRawByID(raw)->RawName();
    const double pct = Rcp().GetRawByID(raw)->RawPct();
    const QString shareRefused = QStringLiteral("Ввод сырья \"%1\" задаётся числом от 0 до 100.").arg(name);
    // One value below the range, one that is a valid number but enormous, and one just above 100.
    // All three parse as numbers, so the refusal is about the range.
    for (const char* typed : {"-5", "1e300", "101"}) {
        SCOPED_TRACE(typed);
        Boxes.clear();
        FocusRaw(raw);
        TypeInto(Editor->dgrDDB, mdstMultiblendData, mbctPercent, QString::fromLatin1(typed));
        ASSERT_EQ(Boxes.size(), 1) << Boxes.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Boxes[0], shareRefused);
        // Compared with the share read before the loop, so an effect of one refused entry would
        // also show in the passes after it.
        EXPECT_DOUBLE_EQ(Rcp().GetRawByID(raw)->RawPct(), pct) << "nothing changed";
    }
    SaveShot(*Editor, "recipe-editor-manual-share-refused.png");
    Boxes.clear();
    FocusRaw(raw);
    // The same cell takes a share within the range, which shows that the refusals have not left
    // the grid locked in an edit.
    TypeInto(Editor->dgrDDB, mdstMultiblendData, mbctPercent, QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(raw)->RawPct(), 7);
    EXPECT_TRUE(Dm->History().CanUndo());

    // A raw minimum above its maximum, and a maximum below its minimum.
    const double max = Rcp().GetRawByID(raw)->RawMax();
    Boxes.clear();
    FocusRaw(raw);
    // One above the maximum is the nearest simple case: with a maximum of 10 it types 11, and the
    // message has to name both numbers in that order.
    TypeInto(Editor->dgrDDB, mdstMultiblendData, mbctMinPercent, QString::number(max + 1));
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_EQ(Boxes[0], QStringLiteral("Минимальный ввод сырья \"%1\" (%2) не может быть больше максимального (%3).")
                            .arg(name, QString::number(max + 1), QString::number(max)));
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(raw)->RawMin(), 0);
    FocusRaw(raw);
    // The maximum can be put below the minimum when the minimum is above 0.5. It is therefore set
    // to 1 first, and the check is fatal because the next message quotes that 1.
    TypeInto(Editor->dgrDDB, mdstMultiblendData, mbctMinPercent, QStringLiteral("1"));
    ASSERT_DOUBLE_EQ(Rcp().GetRawByID(raw)->RawMin(), 1);
    Boxes.clear();
    FocusRaw(raw);
    TypeInto(Editor->dgrDDB, mdstMultiblendData, mbctMaxPercent, QStringLiteral("0.5"));
    ASSERT_EQ(Boxes.size(), 1);
    // The message is the one used for the minimum, with the unchanged minimum of 1 in it. Just its
    // beginning is compared here.
    EXPECT_TRUE(Boxes[0].startsWith(QStringLiteral("Минимальный ввод сырья \"%1\" (1)").arg(name))) << Boxes[0].toStdString();
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(raw)->RawMax(), max);

    // A nutrient minimum above its maximum.
    TRcpQlt* qlt = LimitedQlt();
    ASSERT_NE(qlt, nullptr);
    const double qltMin = qlt->QltMin(), qltMax = qlt->QltMax();
    Boxes.clear();
    FocusQlt(qlt->QltID());
    // The nutrient grid has its own data set type, so the column must be asked for with
    // mdstRcpQltData. The raw grid's type would give a column of the other grid.
    TypeInto(Editor->dgrRcpQM, mdstRcpQltData, mbctMinPercent, QString::number(qltMax + 1));
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_EQ(Boxes[0], QStringLiteral("Минимум показателя питательности \"%1\" (%2) не может быть больше максимума (%3).")
                            .arg(qlt->QltName(), QString::number(qltMax + 1), QString::number(qltMax)));
    EXPECT_DOUBLE_EQ(qlt->QltMin(), qltMin);
    SaveShot(*Editor, "recipe-editor-nutrient-limit-refused.png");
    // Below the maximum it is taken.
    Boxes.clear();
    FocusQlt(qlt->QltID());
    TypeInto(Editor->dgrRcpQM, mdstRcpQltData, mbctMinPercent, QString::number(qltMax));
    EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join(QLatin1Char('\n')).toStdString();
    // A minimum equal to the maximum is allowed, as the refusal is for values above it. With a
    // maximum of 18, typing 19 is refused and 18 is taken.
    EXPECT_DOUBLE_EQ(qlt->QltMin(), qltMax);
}

TEST_F(RecipeEditor, TheRefusalOfUnreachableNutrientLimitsSaysItOnce)
{
    Open();
    TRcpQlt* qlt = Rcp().GetQltByID(RcpIDs::Protein);
    ASSERT_NE(qlt, nullptr);
    // The test rests on the protein limit being one the optimiser must meet, so this is checked
    // before the limits are made impossible.
    ASSERT_TRUE(qlt->Balanced());
    FocusQlt(RcpIDs::Protein);
    // The maximum goes up first. With the old maximum still in place, a minimum of 90 would be
    // refused in the grid and the optimiser would not get the impossible demand.
    TypeInto(Editor->dgrRcpQM, mdstRcpQltData, mbctMaxPercent, QStringLiteral("95"));
    FocusQlt(RcpIDs::Protein);
    TypeInto(Editor->dgrRcpQM, mdstRcpQltData, mbctMinPercent, QStringLiteral("90"));
    ASSERT_DOUBLE_EQ(qlt->QltMin(), 90);
    Boxes.clear();
    Activate();
    Editor->dgrDDB->setFocus();
    Press(Editor.get(), Qt::Key_F5);
    EXPECT_EQ(Rcp().Calc().CalcState(), rcsRcpNotCalc);
    // One box for the whole refusal, so the text is then searched for repeats inside it: the
    // heading and the nutrient's name have to occur exactly once.
    ASSERT_EQ(Boxes.size(), 1) << Boxes.join(QLatin1String("\n----\n")).toStdString();
    const QString text = Boxes[0];
    EXPECT_EQ(text.count(QStringLiteral("При заданных нормах ввода ингредиентов")), 1) << text.toStdString();
    EXPECT_EQ(text.count(qlt->QltName()), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("не удовлетворяются следующим требованиям к питательности:")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("следующие требованиям"))) << text.toStdString();
}

TEST_F(RecipeEditor, TheColumnWidthsChosenInTheirDialogAreKeptForTheUserAndApplied)
{
    Open();
    TColumnEh* name = nullptr;
    // The column is found by its field and not by position, as the order of the columns is not
    // what the test is about. The grid owns the column.
    for (const auto& column : Editor->dgrDDB->Columns())
        if (column->FieldName() == QStringLiteral("RAW_NAME"))
            name = column.get();
    ASSERT_NE(name, nullptr);
    {
        TDialogDriver<TfmMixEditorColWidthStngDlg> driver([&](TfmMixEditorColWidthStngDlg& dlg) {
            EXPECT_EQ(dlg.edtColName->value(), Editor->Settings().Widths.WidthRawName);
            // Asks whether the field would show within the dialog, so the answer depends on the
            // field's own state and not on whether the dialog is on the screen yet.
            EXPECT_FALSE(dlg.edtColExternalID->isVisibleTo(&dlg)) << "no external keys shown";
            dlg.edtColName->setValue(333);
            // A zero width would make the column vanish. It is entered to see below that it is
            // kept in the store but not taken over as a width.
            dlg.edtColRcpPct->setValue(0);
            SaveShot(dlg, "dlg-column-widths.png");
            dlg.bbOK->click();
        });
        Choose(*Editor, "acChangeColWidth");
        EXPECT_EQ(driver.Count, 1);
    }
    for (const auto& column : Editor->dgrDDB->Columns())
        if (column->FieldName() == QStringLiteral("RAW_NAME")) {
            EXPECT_EQ(column->Width(), 333);
        }

    // The next editor starts from the kept widths; a kept 0 is no width.
    TMixColumnWidths widths;
    // Reads the widths the way a newly opened editor does, with the same key and the editor's
    // class name, so the values can come from the store and not from the open window.
    TMixEditorCommands::InitColWidths(widths, mixRcp, 1920, Env.Commands.RegKeyColWidth,
                                      QStringLiteral("TfmRecipeEditor"));
    EXPECT_EQ(widths.WidthRawName, 333);
    // The expected value is the struct's own default, taken from a fresh object. The kept 0 must
    // leave it as it was, while the kept 333 replaced the default for the name.
    EXPECT_EQ(widths.WidthPct, TMixColumnWidths{}.WidthPct);
}

TEST_F(RecipeEditor, ThePanelOfPropertiesHidesAndTheRoundingWaitsForItsDialog)
{
    // Emptied before Open, because the host is handed to the module when it is built. Without a
    // handler there is nothing the rounding command could open.
    Env.Host.SetupRoundDigits = {};
    Open();
    EXPECT_FALSE(Action(*Editor, "acRawRoundDigits")->isVisible()) << "no rounding dialog in the program";
    // The panel's parent is what the command hides, so that is the widget to watch. The same
    // command is chosen twice since it switches the state over.
    QWidget* side = Editor->pnlMixAttributes->parentWidget();
    ASSERT_TRUE(side->isVisible());
    Choose(*Editor, "acHidePanelInfo");
    EXPECT_FALSE(side->isVisible());
    Choose(*Editor, "acHidePanelInfo");
    EXPECT_TRUE(side->isVisible());
}

TEST_F(RecipeEditor, SavingAsAPriceListNamesTheClientTheListAndTheFolderFirst)
{
    QStringList refusals;
    int clientID = 0;
    // The arguments go both ways: the list id enters as the recipe's price list and comes back as
    // 1, while the client and the name start empty and return filled from the dialog.
    int listID = DemoSet::PriceList;
    QString name;
    TDialogDriver<TfmRcpToPriceDlg> driver([&](TfmRcpToPriceDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Сохранить рецепт как прайс-лист"));
        EXPECT_FALSE(dlg.edtOldPriceName->text().isEmpty()) << "the recipe's list";
        EXPECT_FALSE(dlg.edtNewPriceName->isEnabled());
        dlg.SetMode(1);
        EXPECT_TRUE(dlg.edtNewPriceName->isEnabled());
        EXPECT_FALSE(dlg.edtOldPriceName->isEnabled());
        // Client and folder are emptied so the first OK finds nothing filled in. Each later step
        // then supplies one item and meets the next refusal: client, list name, folder.
        dlg.SetClient(0, {});
        dlg.SetFolder(0, {});
        const auto ok = [&] {
            // Clearing first means the entry belongs to this click. QStringList::value gives an
            // empty string when there is no box, so the accepted fourth click also adds an entry,
            // and the list has four.
            Boxes.clear();
            dlg.bbOK->click();
            refusals << Boxes.value(0);
        };
        ok();
        dlg.SetClient(7, QStringLiteral("Птицефабрика"));
        ok();
        dlg.edtNewPriceName->setText(QStringLiteral("Несушки из рецепта"));
        ok();
        dlg.SetFolder(1, QStringLiteral("Прайс-листы"));
        SaveShot(dlg, "dlg-save-as-price-list.png");
        ok();
    });
    EXPECT_EQ(TfmRcpToPriceDlg::ShowModalDlg(Ctx->App, clientID, listID, name), mrOk);
    EXPECT_EQ(refusals, (QStringList{QStringLiteral("Укажите название клиента."), QStringLiteral("Укажите название прайс-листа."),
                                     QStringLiteral("Укажите название папки."), QString()}));
    EXPECT_EQ(clientID, 7);
    EXPECT_EQ(listID, 1);
    EXPECT_EQ(name, QStringLiteral("Несушки из рецепта"));
}

TEST(MixColumnWidths, FollowTheEditorKindAndTheScreen)
{
    struct TCase {
        TMixType Type;
        int Screen;
        int RawName, Pct, MinMax;
    };
    // The pairs around 1366 and 1367 pin the border: 1366 still gets the narrow set and 1367 the
    // wide one. For the recipe editor the name column goes from 160 to 270 across that single
    // pixel.
    for (const TCase& c : {TCase{mixRcp, 1920, 270, 75, 65}, TCase{mixRcp, 1366, 160, 65, 60},
                           TCase{mixRcp, 1367, 270, 75, 65}, TCase{mixRacion, 1920, 270, 125, 50},
                           TCase{mixRacion, 1366, 160, 110, 45}, TCase{mixPrmx, 1366, 130, 80, 35}}) {
        TMixColumnWidths widths;
        // Empty key and editor name are passed, so the expected numbers are the defaults by kind
        // and screen and do not depend on widths a user has kept.
        TMixEditorCommands::InitColWidths(widths, c.Type, c.Screen, {}, {});
        EXPECT_EQ(widths.WidthRawName, c.RawName) << c.Type << " " << c.Screen;
        EXPECT_EQ(widths.WidthPct, c.Pct) << c.Type << " " << c.Screen;
        EXPECT_EQ(widths.WidthMinMax, c.MinMax) << c.Type << " " << c.Screen;
    }
}

} // namespace

namespace {

TEST_F(RecipeEditor, ASaveRaisesTheRecipeSavedEventSoThatOpenArchivesFollowClosingUnchangedDoesNot)
{
    std::vector<std::pair<int, int>> saved;
    // Must be set before the editor is opened through Env. It adds to a list instead of setting a
    // flag, so a second notification for one save would be seen.
    Env.RcpSaved = [&saved](int docTypeID, int rcpID) { saved.emplace_back(docTypeID, rcpID); };
    // The type is read from the stored document, so the event is compared with what the database
    // holds and no type number is fixed in the test.
    const int docType = testing_support::ScalarSql(Ctx->Copy.Db.get(),
                                                   QStringLiteral("select DOC_TYPE_ID from DOC_DCT where DOC_ID = ?"), {RcpID})
                            .toInt();
    TParamStore params;
    params.SetVar(QStringLiteral("SelKey"), RcpID);
    params.SetVar(QStringLiteral("ReadOnly"), false);
    // Runs the steps inside the modal loop and then closes the editor. The steps are copied into
    // the queued lambda, because that runs later, from within ShowModalBrowser.
    const auto work = [&](std::function<void(TfmRecipeEditor&)> steps) {
        QTimer::singleShot(0, [steps] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* editor = qobject_cast<TfmRecipeEditor*>(w); editor && editor->isVisible()) {
                    steps(*editor);
                    editor->close();
                }
        });
        EXPECT_EQ(TfmRecipeEditor::ShowModalBrowser(Env, params), 1);
    };
    // Opened and closed: nothing saved, nothing raised.
    work([](TfmRecipeEditor&) {});
    EXPECT_TRUE(saved.empty());
    // A new quantity typed in and saved: raised once, after the save.
    work([&](TfmRecipeEditor& editor) {
        editor.edtAttrProdQnt->setFocus();
        editor.edtAttrProdQnt->selectAll();
        QTest::keyClicks(editor.edtAttrProdQnt, QStringLiteral("12"));
        QTest::keyClick(editor.edtAttrProdQnt, Qt::Key_Return);
        QApplication::processEvents();
        // Typing the quantity changes the recipe in memory, and that must not be announced yet.
        // The event belongs to the save.
        EXPECT_TRUE(saved.empty()) << "not before the save";
        editor.acSave->trigger();
        QApplication::processEvents();
    });
    // Exactly one pair with the right type and id. The empty Boxes after it shows that closing
    // asked nothing, as the save had left no changes open.
    EXPECT_EQ(saved, (std::vector<std::pair<int, int>>{{docType, RcpID}}));
    EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join(QLatin1Char('\n')).toStdString();
}

} // namespace

namespace {

// An editor built on the recipe editor that is not a single recipe's (as a
// feed programme's editor is).
class TfmProgrammeLikeEditor : public TfmRecipeEditor {
public:
    // The first false means not read-only, as in the fixture's ShowEditor. The second makes the
    // base class say it is not a single recipe's editor, which keeps it editable when the recipe
    // belongs to a programme.
    TfmProgrammeLikeEditor(TMixEditorArgs args, TMixEditorCommandsEnv commands)
        : TfmRecipeEditor(std::move(args), std::move(commands), false, false)
    {
    }
};

TEST_F(RecipeEditor, ThePriceSourcesOfTheLinesChangeInTheirWindowAsOneUndoStep)
{
    Open();
    const int raw = SomeRaw();
    TRcpRaw* line = Rcp().GetRawByID(raw);
    const double price = line->RawPrice();
    FocusRaw(raw);
    {
        TDialogDriver<TfmRcpRawPropDlg> driver([&](TfmRcpRawPropDlg& w) {
            EXPECT_EQ(w.RcpRawPropDM().CurrRcpRawID(), raw) << "on the editor's raw";
            EXPECT_EQ(w.RcpRawPropDM().mdsRcpRawProp.RecordCount(), Rcp().RawList().Count());
            // The price is typed for the raw named by its id. The recipe's line takes it while the
            // window is still open, as the next check shows, so OK is not what writes it.
            TypeInCell(w.dgrDDB, QStringLiteral("CURRENCY_PRICE"), raw, QStringLiteral("1234"));
            EXPECT_DOUBLE_EQ(line->CurrencyPrice(), 1234);
            w.resize(980, 460);
            SaveShot(w, "dlg-price-sources.png");
            w.bbOk->click();
        });
        Choose(*Editor, "acCurrencyRates");
        EXPECT_EQ(driver.Count, 1);
    }
    // The typed currency price has also become the raw's own price, which is the one the costs are
    // built on.
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(raw)->RawPrice(), 1234);
    ASSERT_TRUE(Dm->History().CanUndo());
    EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join(QLatin1Char('\n')).toStdString();

    // Ctrl+Z puts the price back.
    Activate();
    Editor->dgrDDB->setFocus();
    Press(Editor.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(raw)->RawPrice(), price);
    // One undo leaves the history empty, so the whole visit to the window counted as a single
    // step.
    EXPECT_FALSE(Dm->History().CanUndo());

    // Closed without a change: no step.
    {
        TDialogDriver<TfmRcpRawPropDlg> driver([](TfmRcpRawPropDlg& w) { w.bbOk->click(); });
        Choose(*Editor, "acCurrencyRates");
        EXPECT_EQ(driver.Count, 1);
    }
    EXPECT_FALSE(Dm->History().CanUndo());
}

TEST_F(RecipeEditor, TheNutrientsOfTheWideReportAreTickedOnTheWholeListAndFoundInAnyCase)
{
    Open();
    EXPECT_FALSE(Action(*Editor, "acPrintRcpPQlt")->isVisible()) << "the premix editors offer it";
    TRcpQlt* chosen = nullptr;
    int all = 0;
    for (const auto& qlt : Rcp().QltList()) {
        // Ticks the recipe may have brought along are cleared, so the dialog has to open with an
        // empty chosen list. Virtual nutrients are left out of the count, as the dialog's whole
        // list does not hold them.
        qlt->SetPrintableForWideReport(false);
        if (!qlt->IsVirtualNutrient()) {
            ++all;
            // More than three letters are needed for the search further down, which uses the
            // second to fourth letter of the name: Лизин gives изи.
            if (!chosen && qlt->QltName().size() > 3)
                chosen = qlt.get();
        }
    }
    ASSERT_NE(chosen, nullptr);
    TDialogDriver<TfmRcpPQlt> driver([&](TfmRcpPQlt& w) {
        EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Качественные показатели для печати. Рецепт №")))
            << w.windowTitle().toStdString();
        EXPECT_EQ(w.mdsRcpPQlt.RecordCount(), 0) << "none chosen";
        EXPECT_FALSE(w.acAdd->isVisible());
        EXPECT_EQ(FindGridColumn(w.dgrDDB, QStringLiteral("Printable")), nullptr) << "no ticks on the chosen list";

        // The whole list: Space on a nutrient ticks it and it is chosen at once.
        QTest::mouseClick(w.tcQT, Qt::LeftButton, {}, w.tcQT->tabRect(1).center());
        // The second tab shows the full list, whose size has to match the count made from the
        // recipe. Fatal, since the search result is later measured against it.
        ASSERT_EQ(w.mdsAllQlt.RecordCount(), all);
        ASSERT_NE(FindGridColumn(w.dgrDDB, QStringLiteral("Printable")), nullptr);
        ASSERT_TRUE(w.mdsAllQlt.Locate(QStringLiteral("QLT_ID"), chosen->ID()));
        w.dgrDDB->setFocus();
        // Space works on the current record, hence the Locate before it. The tick goes straight
        // into the recipe's nutrient, and the chosen list follows without the window being closed.
        QTest::keyClick(w.dgrDDB, Qt::Key_Space);
        EXPECT_TRUE(chosen->PrintableForWideReport());
        EXPECT_EQ(w.mdsRcpPQlt.RecordCount(), 1);
        // Enter takes it off again, and Space back on.
        QTest::keyClick(w.dgrDDB, Qt::Key_Return);
        EXPECT_FALSE(chosen->PrintableForWideReport());
        EXPECT_EQ(w.mdsRcpPQlt.RecordCount(), 0);
        QTest::keyClick(w.dgrDDB, Qt::Key_Space);
        EXPECT_TRUE(chosen->PrintableForWideReport());

        // The search in lower case finds the name in any case.
        // (QTest types Latin letters only: the Cyrillic text goes in as typed text.)
        w.edFindText->setFocus();
        w.edFindText->insert(chosen->QltName().mid(1, 3).toLower());
        EXPECT_GE(w.mdsAllQlt.RecordCount(), 1);
        // Fewer than the whole list proves that the filter worked at all; finding the chosen
        // nutrient in it alone would also hold for an unfiltered list.
        EXPECT_LT(w.mdsAllQlt.RecordCount(), all);
        EXPECT_TRUE(w.mdsAllQlt.Locate(QStringLiteral("QLT_ID"), chosen->ID()));
        QTest::keyClick(w.edFindText, Qt::Key_Return);
        EXPECT_TRUE(w.isVisible()) << "Enter in the search box does nothing";
        SaveShot(w, "dlg-print-nutrients.png");

        // Back on the chosen list, on the same nutrient.
        QTest::mouseClick(w.tcQT, Qt::LeftButton, {}, w.tcQT->tabRect(0).center());
        // No Locate comes before this read. The chosen list must itself stand on the nutrient that
        // was current on the other tab.
        EXPECT_EQ(w.mdsRcpPQlt.FieldByName(QStringLiteral("QLT_ID")).AsInteger(), chosen->ID());
        w.close();
    });
    TfmRcpPQlt::Show4Recipe(Ctx->App, Rcp());
    ASSERT_EQ(driver.Count, 1);
    EXPECT_TRUE(chosen->PrintableForWideReport());
}

TEST_F(RecipeEditor, OnlyASingleRecipesEditorOpensAProgrammesRecipeForReading)
{
    // Derives a number from the recipe's id so that tests sharing the copy do not easily meet on
    // one: recipe 12345 gives 9100 + 345 = 9445. The result lies between 9100 and 10099.
    const int programme = 9100 + RcpID % 1000;
    // The programme comes before the row that links the recipe to it, and both before Open,
    // because the editor looks for the link when its window shows.
    testing_support::ExecSql(Ctx->Copy.Db.get(),
                             QStringLiteral("insert into FEED_PRG_LIST (FEED_PRG_ID, FEED_PRG_NAME, FEED_PRG_NUM) values (?, 'Несушки', 7)"),
                             {programme});
    testing_support::ExecSql(Ctx->Copy.Db.get(), QStringLiteral("insert into FEED_PRG_RCP (FEED_PRG_ID, RCP_ID) values (?, ?)"),
                             {programme, RcpID});
    Open();
    EXPECT_TRUE(Editor->IsSingleRcpEditor());
    // The editor was opened for changing, with readOnly left at false, so the reading mode comes
    // from the link to the programme alone.
    EXPECT_TRUE(Editor->IsReadOnly()) << "found out when the window showed";
    EXPECT_FALSE(Editor->acSave->isVisible());

    // A programme's editor keeps its recipe editable.
    TMixEditorArgs args;
    args.MixDM = Dm.get();
    args.Settings = Env.Settings;
    // The first editor has to go before another one is built over the same module. The new one is
    // a local object and so is destroyed before TearDown releases the module.
    Editor.reset();
    TfmProgrammeLikeEditor programmeEditor(std::move(args), Env.Commands);
    programmeEditor.Initialize();
    programmeEditor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&programmeEditor));
    EXPECT_FALSE(programmeEditor.IsSingleRcpEditor());
    EXPECT_FALSE(programmeEditor.SetReadOnlyIfInFeedPrg());
    EXPECT_FALSE(programmeEditor.IsReadOnly());
    EXPECT_TRUE(programmeEditor.acSave->isVisible());
}

TEST_F(RecipeEditor, TheOptionsTakeTheFirstRecipesSwitchesAndSwitchTheRecipes)
{
    Open();
    // This switch has the opposite sense of its menu item: true means printing without the
    // enzymes' effect, so the item that shows the effect must come up unchecked.
    Rcp().SetPrintQltWOFmnt(true);
    Rcp().Options().SetCalcFmntAffection(false);
    Rcp().Options().SetCalcNativeBAV(true);
    // The switches were set past the editor's commands, so a new editor is made that takes its
    // checks from the recipe as it is now.
    ShowEditor();
    ASSERT_EQ(Editor->dxbOptions->title(), QStringLiteral("Опции"));
    const std::vector<std::pair<QAction*, const char*>> offered{
        {Editor->acShowQltFmnt, "Показывать воздействие ферментов"},
        {Editor->acCalcFmntAffection, "Учет воздействия ферментов"},
        {Editor->acCalcNativeBAV, "Учитывать нативное содержание БАВ"},
        {Editor->acSortingBalansedQltFirst, "Балансируемые показатели питательности в начало списка"}};
    for (const auto& [action, caption] : offered) {
        EXPECT_TRUE(Editor->dxbOptions->actions().contains(action)) << caption;
        EXPECT_EQ(action->text(), QString::fromUtf8(caption));
        EXPECT_TRUE(action->isVisible() && action->isCheckable()) << caption;
    }
    // This item is checked apart from the table because its caption is not compared, and because
    // it must also be enabled.
    EXPECT_TRUE(Editor->dxbOptions->actions().contains(Editor->acShowDeltaPriceSinceRcpOpen));
    EXPECT_TRUE(Editor->acShowDeltaPriceSinceRcpOpen->isVisible() && Editor->acShowDeltaPriceSinceRcpOpen->isEnabled());
    EXPECT_FALSE(Editor->acShowQltFmnt->isChecked());
    EXPECT_FALSE(Editor->acCalcFmntAffection->isChecked());
    EXPECT_TRUE(Editor->acCalcNativeBAV->isChecked());

    // Each item switches the recipe and its own check.
    struct TCase {
        QAction* Action;
        std::function<bool()> RecipeState;
    };
    const std::vector<TCase> cases{
        {Editor->acShowQltFmnt, [this] { return !Rcp().PrintQltWOFmnt(); }},
        {Editor->acCalcFmntAffection, [this] { return Rcp().Options().CalcFmntAffection(); }},
        {Editor->acCalcNativeBAV, [this] { return Rcp().Options().CalcNativeBAV(); }}};
    for (const TCase& c : cases) {
        // The state before the click is read in each case, so the check is that it turned over,
        // whatever it was. The recipe must then agree with the item, which for the first case
        // means the reversed switch.
        const bool before = c.Action->isChecked();
        ClickMenuItem(Editor->dxbOptions, c.Action);
        EXPECT_NE(c.Action->isChecked(), before) << c.Action->objectName().toStdString();
        EXPECT_EQ(c.RecipeState(), !before) << c.Action->objectName().toStdString();
    }
    EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join(QLatin1Char('\n')).toStdString();
    Editor->dxbOptions->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Editor->dxbOptions));
    SaveShot(*Editor->dxbOptions, "recipe-editor-options.png");
    Editor->dxbOptions->close();
}

TEST_F(RecipeEditor, TheBalancedNutrientsComeFirstWhenTheUserChoosesAndTheProgramKeepsTheChoice)
{
    Open();
    // The first nutrients of the list are not balanced.
    const auto& limits = Rcp().DisplayedQltList();
    // Guarantees that the halving below leaves at least two nutrients on either side, so an order
    // can be told at all.
    ASSERT_GT(limits.size(), 4u);
    // The first half loses its balancing: of ten nutrients numbers 0 to 4. Unless the program
    // sorts them, unbalanced ones now stand before balanced ones, which is the order the option
    // has to turn round.
    for (size_t i = 0; i < limits.size() / 2; ++i)
        limits[i]->SetBalanced(false);
    ShowEditor();
    // Down the nutrient grid: balanced or not.
    const auto gridOrder = [this] {
        // Walks the data set in its present order and so moves the current record. Virtual
        // nutrients and rows without a nutrient in the recipe are passed over, as being balanced
        // is of no interest there.
        std::vector<bool> balanced;
        TMemTableEh& rows = Dm->Grids().mdsRcpQltData;
        for (rows.First(); !rows.Eof(); rows.Next())
            if (const TRcpQlt* qlt = Rcp().GetQltByID(rows.FieldByName(QStringLiteral("QLT_ID")).AsInteger());
                qlt && !qlt->IsVirtualNutrient())
                balanced.push_back(qlt->Balanced());
        return balanced;
    };
    const auto balancedFirst = [](const std::vector<bool>& order) {
        // True when no balanced nutrient follows an unbalanced one. It would also be true for an
        // empty list or one of a single kind, which is why the test first makes sure that it is
        // false.
        return std::is_partitioned(order.begin(), order.end(), [](bool b) { return b; });
    };
    std::vector<bool> kept;
    // Stands for the program that keeps the choice. A list is used so that the number and order of
    // the calls are checked along with the last value.
    Editor->OnSortingBalansedQltFirstChange = [&](bool first) { kept.push_back(first); };
    ASSERT_FALSE(Editor->acSortingBalansedQltFirst->isChecked()) << "as the program holds it";
    ASSERT_FALSE(balancedFirst(gridOrder()));

    ClickMenuItem(Editor->dxbOptions, Editor->acSortingBalansedQltFirst);
    EXPECT_EQ(kept, std::vector<bool>{true});
    EXPECT_TRUE(Dm->Grids().SortingBalansedQltFirst());
    EXPECT_TRUE(balancedFirst(gridOrder()));

    ClickMenuItem(Editor->dxbOptions, Editor->acSortingBalansedQltFirst);
    EXPECT_EQ(kept, (std::vector<bool>{true, false}));
    EXPECT_FALSE(balancedFirst(gridOrder()));
}

TEST_F(RecipeEditor, ThePriceChangeSinceTheRecipeWasOpenedIsShownWhenTheUserChoosesAndTheProgramKeepsTheChoice)
{
    // The layer feed optimised, set to be calculated by hand (a new price
    // keeps it calculated) and saved; then opened anew.
    Env.Host.PriceListAccess = [](int) { return std::optional<TAccessType>(atAllAccess); };
    // The first opening prepares a calculated recipe and saves it, since the costs at opening can
    // be compared when the stored recipe already has some.
    Open();
    Activate();
    Editor->dgrDDB->setFocus();
    Press(Editor.get(), Qt::Key_F5);
    ASSERT_NE(Rcp().Calc().CalcState(), rcsRcpNotCalc) << Boxes.join(QLatin1Char('\n')).toStdString();
    // Set after the optimisation, so the recipe keeps the optimal shares while a new price no
    // longer throws the calculation away.
    Rcp().Calc().SetCalcMode(rcmManually);
    Choose(*Editor, "acSave");
    // The editor goes before the module it points to. The second Open then loads the saved recipe
    // into a fresh module, and that moment counts as the opening.
    Editor.reset();
    Dm.reset();
    Open();
    const double opened = Dm->Costs().GetTotalCost(true);
    const double openedOut = Rcp().OutCost();
    ASSERT_NE(opened, 0) << "a calculated recipe";
    std::vector<bool> kept;
    Editor->OnShowDeltaPriceSinceRcpOpenChange = [&](bool sinceOpening) { kept.push_back(sinceOpening); };
    ASSERT_FALSE(Editor->acShowDeltaPriceSinceRcpOpen->isChecked()) << "as the program holds it";

    // Two prices of a used raw typed into the grid.
    const int raw = SomeRaw();
    TColumnEh* priceColumn = Editor->ColumnsCache().CommonColumn(mdstMultiblendData, mbctPrice);
    ASSERT_NE(priceColumn, nullptr);
    // The first key opens the cell's editor, the rest go into it.
    const auto typePrice = [&](int typed) {
        // Goes back to the raw and the price column each time, because posting the edit may have
        // moved the grid. A fatal assertion in here ends the lambda and not the test.
        FocusRaw(raw);
        Editor->dgrDDB->SetSelectedIndex(priceColumn->Index());
        const QString text = QString::number(typed);
        // For 15800 the grid gets the 1, which opens the cell with it, and the editor then gets
        // 5800. Sending the whole text to the editor would double the first digit.
        QTest::keyClick(Editor->dgrDDB, text.at(0).toLatin1());
        QWidget* cell = Editor->dgrDDB->InplaceEditor();
        ASSERT_NE(cell, nullptr);
        QTest::keyClicks(cell, text.mid(1));
        QTest::keyClick(cell, Qt::Key_Return);
        Editor->PostGridEdits();
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(Rcp().GetRawByID(raw)->RawPrice(), typed) << Boxes.join(QLatin1Char('\n')).toStdString();
    };
    // Two prices are needed to tell the two ways of counting apart. Were the costs 100 at opening,
    // 120 after the first price and 130 now, the change would be 10 since the last step and 30
    // since the opening.
    typePrice(15800);
    const double first = Dm->Costs().GetTotalCost(true);
    const double firstOut = Rcp().OutCost();
    typePrice(17250);
    const double now = Dm->Costs().GetTotalCost(true);
    const double nowOut = Rcp().OutCost();
    // If the second price did not move the costs, both expected differences would be open to
    // passing by chance, so this is checked before the display.
    ASSERT_NE(now, first);
    ASSERT_NE(nowOut, firstOut);

    const bool parts = Env.Settings.CurrencyHasParts;
    const auto money = [&](double value) {
        // Repeats the editor's format of a sum: two decimals for a currency that has parts, none
        // otherwise, and the short name behind it. The footer of the grid has no currency and so
        // needs a format of its own.
        return FormatFloat(parts ? QStringLiteral(",0.00 ") : QStringLiteral(",0 "), value) + Env.Settings.CurrencyShortName;
    };
    const auto footer = [&](double value) {
        return FormatFloat(parts ? QStringLiteral("#,##0.00") : QStringLiteral("#,##0"), value);
    };
    TColumnEh* pct = Editor->ColumnsCache().RcpColumn(0, mdstMultiblendData, mbctPercent);
    ASSERT_NE(pct, nullptr);
    // The difference stands in the second footer line of the share column, so there must be at
    // least two.
    ASSERT_GT(pct->FooterCount(), 1);
    struct TShown {
        double Base, Out;
    };
    // The present cost is the same in all three calls, and the base alone changes with the option.
    // The attributes use the total cost, the footer the output cost, so each base carries both
    // numbers.
    const auto expectShown = [&](const TShown& base) {
        EXPECT_EQ(Editor->edtAttrPrevCost->text(), money(base.Base));
        EXPECT_EQ(Editor->edtAttrCost->text(), money(now));
        EXPECT_EQ(Editor->edtAttrDeltaCost->text(), money(now - base.Base));
        EXPECT_EQ(pct->Footers(1).Value(), footer(nowOut - base.Out));
    };
    {
        SCOPED_TRACE("since the last change");
        expectShown({first, firstOut});
    }
    ClickMenuItem(Editor->dxbOptions, Editor->acShowDeltaPriceSinceRcpOpen);
    EXPECT_EQ(kept, std::vector<bool>{true});
    {
        SCOPED_TRACE("since the opening");
        EXPECT_TRUE(Editor->acShowDeltaPriceSinceRcpOpen->isChecked());
        expectShown({opened, openedOut});
    }
    SaveShot(*Editor, "recipe-editor-price-change-since-opening.png");
    ClickMenuItem(Editor->dxbOptions, Editor->acShowDeltaPriceSinceRcpOpen);
    EXPECT_EQ(kept, (std::vector<bool>{true, false}));
    {
        SCOPED_TRACE("since the last change again");
        expectShown({first, firstOut});
    }

    // Closing writes the choice back.
    ClickMenuItem(Editor->dxbOptions, Editor->acShowDeltaPriceSinceRcpOpen);
    // The typed prices are unsaved, so closing asks; No lets the window go without touching the
    // stored recipe.
    Answer = TMsgAnswer::No;
    Editor->close();
    // The fourth entry comes from closing and repeats the current choice. The first three are the
    // three clicks.
    EXPECT_EQ(kept, (std::vector<bool>{true, false, true, true}));
}

TEST_F(RecipeEditor, TheEditorOpensWithThePriceChangeSinceOpeningAsTheProgramHoldsIt)
{
    // Set before Open, as the module takes the host when it is built and the editor reads its
    // starting choice from there.
    Env.Host.ShowDeltaPriceSinceRcpOpen = true;
    Open();
    EXPECT_TRUE(Editor->acShowDeltaPriceSinceRcpOpen->isChecked());
    // Nothing has been changed yet, so the cost at opening and the present one must read the same.
    EXPECT_EQ(Editor->edtAttrPrevCost->text(), Editor->edtAttrCost->text()) << "the cost at opening";
}

TEST_F(RecipeEditor, TheRawMenuMarksTheCurrentRawOverAHundredPercentOrAsTheCustomersOwn)
{
    Open();
    const int raw = SomeRaw();
    // A second line is needed as a control: the marks must go to the current raw and leave this
    // one alone. The recipe has to have at least two raws.
    const int other = Rcp().RawList().Items(1)->RawID();
    FocusRaw(raw);
    QMenu* menu = PopUp(Editor->dgrDDB);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("pmDefault"));
    EXPECT_EQ(Editor->acOuterDoze->text(), QStringLiteral("Сверх 100%"));
    EXPECT_EQ(Editor->acDavalRaw->text(), QStringLiteral("Давальческое сырьё"));
    // Checked while the menu is open, because the marks are brought up to date for the raw on
    // which it pops up.
    EXPECT_FALSE(Editor->acOuterDoze->isChecked());
    EXPECT_FALSE(Editor->acDavalRaw->isChecked());
    menu->close();

    ChoosePopUp(Editor->dgrDDB, Editor->acOuterDoze);
    EXPECT_TRUE(Rcp().GetRawByID(raw)->IsOuterDoze());
    EXPECT_FALSE(Rcp().GetRawByID(other)->IsOuterDoze());
    // Marking through the menu has to be recorded like typed changes, or a recipe changed in this
    // way alone would close without a question.
    EXPECT_TRUE(Dm->History().CanUndo()) << "one undo step";
    ChoosePopUp(Editor->dgrDDB, Editor->acDavalRaw);
    EXPECT_TRUE(Rcp().GetRawByID(raw)->IsDavalRaw());
    EXPECT_FALSE(Rcp().GetRawByID(other)->IsDavalRaw());
    // The customer's mark is a step of its own: Ctrl+Z takes it back (and
    // a recipe whose only change is this mark still asks to be saved).
    Press(Editor.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Rcp().GetRawByID(raw)->IsDavalRaw());
    // The undo took back just the later mark. The earlier one is still set, so the two were not
    // merged into one step.
    EXPECT_TRUE(Rcp().GetRawByID(raw)->IsOuterDoze());
    ChoosePopUp(Editor->dgrDDB, Editor->acDavalRaw);
    EXPECT_TRUE(Rcp().GetRawByID(raw)->IsDavalRaw());

    // The menu shows the marks of the raw it is opened on.
    menu = PopUp(Editor->dgrDDB);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Editor->acOuterDoze->isChecked());
    EXPECT_TRUE(Editor->acDavalRaw->isChecked());
    SaveShot(*menu, "recipe-editor-raw-menu.png");
    menu->close();
    // The same actions serve whichever raw is current, so a menu opened on an unmarked raw must
    // clear the checks left by the marked one.
    FocusRaw(other);
    menu = PopUp(Editor->dgrDDB);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(Editor->acOuterDoze->isChecked());
    EXPECT_FALSE(Editor->acDavalRaw->isChecked());
    menu->close();

    // Unchecked, the mark goes.
    FocusRaw(raw);
    ChoosePopUp(Editor->dgrDDB, Editor->acOuterDoze);
    EXPECT_FALSE(Rcp().GetRawByID(raw)->IsOuterDoze());
    EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join(QLatin1Char('\n')).toStdString();
}

TEST_F(RecipeEditor, TheEnergyRequirementTypedAnewScalesTheLimitsAndAWrongNumberIsAskedAgain)
{
    Open();
    const TRcpQlt* energy = Rcp().Sums().EnergyEntry();
    ASSERT_NE(energy, nullptr);
    const double oldMin = energy->QltMin();
    ASSERT_GT(oldMin, 0);
    // Ten percent more, so a minimum of 270 becomes 297. It is passed as text by the program's own
    // conversion, which keeps the decimal sign right for reading it back.
    const double newMin = oldMin * 1.1;
    const QString typed = FloatToStr(newMin);
    QStringList offered;
    QString title;
    // Runs once for each input box. The first time it enters something that is no number; the
    // question that follows is answered with Yes, so the box returns and gets the right value the
    // second time.
    TDialogDriver<QInputDialog> driver([&](QInputDialog& input) {
        title = input.windowTitle();
        offered << input.textValue();
        EXPECT_EQ(input.labelText(), QStringLiteral("Введите новое значение обменной энергии:"));
        input.setTextValue(offered.size() == 1 ? QStringLiteral("12x") : typed);
        input.accept();
    });
    FocusQlt(energy->ID());
    ChoosePopUp(Editor->dgrRcpQM, Editor->acCorrectME);
    EXPECT_EQ(Editor->acCorrectME->text(), QStringLiteral("Скорректировать требования к ОЭ"));
    EXPECT_EQ(title, QStringLiteral("Скорректировать требование к ОЭ"));
    // Fatal, as the two lines after it read both collected texts. A count of one would mean that
    // the wrong number was accepted or that the question was not repeated.
    ASSERT_EQ(driver.Count, 2);
    EXPECT_EQ(offered[0], FloatToStr(oldMin)) << "the current minimum is offered";
    EXPECT_EQ(offered[1], QStringLiteral("12x")) << "the text comes back as typed";
    EXPECT_EQ(Boxes, QStringList{QStringLiteral("Введено неверно значение. Повторить ввод?")});
    EXPECT_DOUBLE_EQ(Rcp().Sums().EnergyEntry()->QltMin(), newMin);
}

TEST_F(RecipeEditor, AWrongEnergyNumberNotToBeRetypedOrACancelledInputChangesNothing)
{
    Open();
    const double oldMin = Rcp().Sums().EnergyEntry()->QltMin();
    // Two ways out without a change: a wrong number with No to the question gives one message, and
    // a cancelled box gives none. In both the input appears once.
    for (const bool cancel : {false, true}) {
        Boxes.clear();
        Answer = TMsgAnswer::No;
        // The driver belongs to one pass of the loop, so its count starts from zero for the second
        // way out.
        TDialogDriver<QInputDialog> driver([&](QInputDialog& input) {
            input.setTextValue(QStringLiteral("абв"));
            if (cancel)
                input.reject();
            else
                input.accept();
        });
        FocusQlt(Rcp().Sums().EnergyEntry()->ID());
        ChoosePopUp(Editor->dgrRcpQM, Editor->acCorrectME);
        EXPECT_EQ(driver.Count, 1);
        EXPECT_EQ(Boxes.size(), cancel ? 0 : 1);
        EXPECT_DOUBLE_EQ(Rcp().Sums().EnergyEntry()->QltMin(), oldMin);
    }
}

TEST_F(RecipeEditor, ANutrientValueTheRawKeepsFixedIsRefusedWhenTypedIntoTheRawNutrientGrid)
{
    // Allowed in general, so that a refusal comes from the single value and not from the editor's
    // setting. It is set before Open, which hands the settings to the editor.
    Env.Settings.AllowEditingRcpRawQlt = true;
    Open();
    // Without the native trace elements counted, a raw's trace elements
    // are fixed.
    if (Editor->acCalcNativeBAV->isChecked())
        ClickMenuItem(Editor->dxbOptions, Editor->acCalcNativeBAV);
    TMemTableEh& values = Dm->RawQlt().mdsRawQltData;
    int raw = 0;
    int qlt = 0;
    // Moves from raw to raw, since the value table shows the nutrients of the raw the main grid
    // stands on. The search ends at the first value marked as not editable, and leaves the grid on
    // that raw for the typing below.
    for (const auto& line : Rcp().RawList()) {
        FocusRaw(line->RawID());
        for (values.First(); !values.Eof() && qlt == 0; values.Next())
            if (!values.FieldByName(QStringLiteral("CAN_EDIT")).AsBoolean())
                qlt = values.FieldByName(QStringLiteral("QLT_ID")).AsInteger();
        if (qlt != 0) {
            raw = line->RawID();
            break;
        }
    }
    ASSERT_NE(qlt, 0) << "a raw keeps a value fixed";
    const double before = Rcp().GetRawByID(raw)->RawQltByID(qlt)->Value();
    const int steps = Dm->History().UndoRedoMgr().UndoItemCount(); // the option switched above is one
    // The nutrient grid shares its place with other pages and must be brought to the front before
    // it can take the focus.
    Editor->pgcMixRaws->setCurrentWidget(Editor->dgrRawQM);
    Editor->dgrRawQM->setFocus();
    ASSERT_TRUE(values.Locate(QStringLiteral("QLT_ID"), qlt));
    TColumnEh* column = Editor->dgrRawQM->FindFieldColumn(QStringLiteral("QLT_VAL"));
    ASSERT_NE(column, nullptr);
    Editor->dgrRawQM->SetSelectedIndex(column->Index());
    // Three ways to begin an edit: a digit that would open the cell, Enter and Insert. Each must
    // give the message once, without an open cell editor or a record left in edit mode.
    for (const Qt::Key key : {Qt::Key_5, Qt::Key_Return, Qt::Key_Insert}) {
        Boxes.clear();
        Press(Editor->dgrRawQM, key);
        EXPECT_EQ(Boxes, QStringList{QStringLiteral("Запрещено изменять значения показателей питательности в данном ингредиенте.")})
            << key;
        EXPECT_EQ(Editor->dgrRawQM->InplaceEditor(), nullptr) << key;
        EXPECT_FALSE(values.IsEditing()) << key;
    }
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(raw)->RawQltByID(qlt)->Value(), before);
    // Compared with the count taken before, not with zero, because switching the option may
    // already have put a step there.
    EXPECT_EQ(Dm->History().UndoRedoMgr().UndoItemCount(), steps) << "the refused typing records nothing";

    // Moving along the row is no edit.
    Boxes.clear();
    Press(Editor->dgrRawQM, Qt::Key_Left);
    EXPECT_TRUE(Boxes.isEmpty());
}

} // namespace

TEST_F(RecipeEditor, TheTechnologicalCardSavesTheCalculatedRecipeAndOpensItsLoading)
{
    // Without the technology the command is not offered.
    Open();
    EXPECT_FALSE(Action(*Editor, "acLoadRcpTech")->isVisible());
    // The editor is dropped before the next Open replaces the module under it.
    Editor.reset();

    int opened = 0;
    int openedID = 0;
    // The host is changed before the second Open, since the module gets it when it is built; the
    // handler being there is what makes the command visible.
    Env.Host.LoadRcpTech = [&](TMixedFeedRcpData& rcp) {
        ++opened;
        openedID = rcp.RcpID();
    };
    Open();
    Activate();
    QAction* command = Action(*Editor, "acLoadRcpTech");
    ASSERT_TRUE(command->isVisible());
    EXPECT_EQ(command->text(), QStringLiteral("Технологическая карта производства комбикорма"));
    // A recipe that is not calculated is refused.
    ASSERT_EQ(Rcp().Calc().CalcState(), rcsRcpNotCalc);
    command->trigger();
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes.front().contains(QStringLiteral("нельзя вывести на печать"))) << Boxes.front().toStdString();
    Boxes.clear();
    // Calculated, it is saved first and then laid onto the line.
    Editor->dgrDDB->setFocus();
    Press(Editor.get(), Qt::Key_F5);
    ASSERT_NE(Rcp().Calc().CalcState(), rcsRcpNotCalc) << Boxes.join(QLatin1Char('\n')).toStdString();
    // The same action as before, now on a calculated recipe: the count goes from 0 to 1, and the
    // recipe handed over is the editor's active one.
    command->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_NE(openedID, 0);
    EXPECT_EQ(openedID, Rcp().RcpID());
}

TEST_F(RecipeEditor, TheVariationCommandOptimisesTheRecipeAgainOnClose)
{
    // Without the technology the command is not offered.
    Open();
    EXPECT_FALSE(Action(*Editor, "acCalcVariation")->isVisible());
    Editor.reset();

    int opened = 0;
    // The window leaves the recipe with another solution than the optimum.
    Env.Host.CalcVariation = [&](TMixedFeedRcpData& rcp) {
        ++opened;
        // Adds one to the first raw's share, so the recipe is left visibly off its optimum: 20
        // becomes 21. The test can then tell whether the recipe was optimised again.
        rcp.RawList().Items(0)->SetRawPct(rcp.RawList().Items(0)->RawPct() + 1);
    };
    Open();
    Activate();
    QAction* command = Action(*Editor, "acCalcVariation");
    ASSERT_TRUE(command->isVisible());
    EXPECT_EQ(command->text(), QStringLiteral("Статистическое управление качеством"));
    // A recipe that is not calculated is refused.
    command->trigger();
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_EQ(Boxes.front(), QStringLiteral("Вариации рассчитываются только для рассчитанного рецепта."));
    Boxes.clear();
    Editor->dgrDDB->setFocus();
    Press(Editor.get(), Qt::Key_F5);
    ASSERT_NE(Rcp().Calc().CalcState(), rcsRcpNotCalc) << Boxes.join(QLatin1Char('\n')).toStdString();
    // Noted before the window opens, as the handler changes just this share.
    const double optimum = Rcp().RawList().Items(0)->RawPct();
    command->trigger();
    EXPECT_EQ(opened, 1);
    // Optimised again on close: the optimum, not what the window left.
    EXPECT_DOUBLE_EQ(Rcp().RawList().Items(0)->RawPct(), optimum);
    EXPECT_NE(Rcp().Calc().CalcState(), rcsRcpNotCalc);
    // A recipe composed by hand stays as the user left it.
    QAction* manual = Action(*Editor, "acCalcMixByManually");
    manual->trigger();
    ASSERT_TRUE(Rcp().Calc().ManualModifiedRcp());
    // Switching to manual composition keeps the recipe calculated. This is needed for the last
    // step, as an uncalculated recipe would be refused and the handler would not run a second
    // time.
    ASSERT_TRUE(Rcp().Calc().isCalculated());
    command->trigger();
    EXPECT_EQ(opened, 2);
    // The second visit added its one and nothing took it back. With an optimum of 20 the share is
    // 21 here, whereas it returned to 20 after the first visit.
    EXPECT_DOUBLE_EQ(Rcp().RawList().Items(0)->RawPct(), optimum + 1);
}
