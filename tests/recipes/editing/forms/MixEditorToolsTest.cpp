// The mix editor's tool commands over the demo broiler starter, driven by
// the menu as a user drives it (a click on the menu bar, a click on the
// entry, F4): each opens its window on the active recipe (the selling-price
// sheet, the parametric analyses of the current raw and nutrient, the
// balance, cost and nutrient charts, the shares from a workbook); what
// waits for the program's windows is hidden. The sheet offers the recipe's
// packing, an expression editor, and the feed programme's check box only
// for a recipe of a programme. The grids' pop-up menus offer the commands
// of their rows and the comment book of the current raw or nutrient. With
// PABULON_SHOTS set the menu and a tool are saved there as pictures.
#include "tests/recipes/editing/forms/SetupWindowsSupport.h"
#include "tests/recipes/optimisation/DemoRcpContext.h"
#include "tests/support/TestSupport.h"

#include "core/AttributesList.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/raw/forms/PriceListFinder.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "formulas/forms/ScriptEdit.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/data/OVPNamingDbStorage.h"
#include "recipes/data/OVPTemplateList.h"
#include "recipes/editing/FeedPrgOVP.h"
#include "recipes/editing/forms/AbstMixEditor.h"
#include "recipes/editing/forms/MixEditorCommands.h"
#include "recipes/editing/forms/OVPSheetWindow.h"
#include "tests/support/GridInput.h"
#include "recipes/editing/forms/ParametricAnalysis.h"
#include "recipes/editing/forms/RcpViews.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/RcpIngredients.h"
#include "recipes/optimisation/SOptimizer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <limits>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace {

// The smallest concrete editor: it answers what the abstract editor leaves open and carries the
// command set under test. The workbook test expects settings keys that begin with TToolsMixEditor,
// so a rename of the class has to be checked against those keys.
class TToolsMixEditor : public TfmAbstMixEditor {
    Q_OBJECT
public:
    // The arguments go to the base class first. The commands can only be built in the body,
    // because they take the finished editor itself.
    TToolsMixEditor(TMixEditorArgs args, TMixEditorCommandsEnv env) : TfmAbstMixEditor(std::move(args))
    {
        setObjectName(QStringLiteral("fmToolsMixEditor"));
        Commands = new TMixEditorCommands(*this, std::move(env));
    }
    TMixEditorCommands* Commands;

protected:
    QString GetDocKindName() const override { return QStringLiteral("Рецепт"); }
    TMixType GetMixType() const override { return mixRcp; }
    QString GetAttributesTitle() const override { return QStringLiteral("Свойства рецепта"); }
    // Without an active recipe the title is empty, so the document is never read through a null
    // recipe.
    void UpdateCaption() override { setWindowTitle(ActiveRcp() ? ActiveRcp()->Doc().STRNUM : QString()); }
};

// Settings in memory, as the program's per-user settings keep them.
class TMemoryVars : public TAbstAttributesList {};

// A programme's module that lets its recipes give their sheet to the others.
struct TFeedPrgModule : IRawRecipeSet, IFeedPrgOVPApply {
    // The set reports no recipes and so answers null for every index. The tests need it as an
    // owner with a flag, not as a source of recipes.
    int GetRcpCount() const override { return 0; }
    IRawRecipe* GetRcp(int) const override { return nullptr; }
    bool ApplyOVPDataForAllRcps() const override { return Apply; }
    void SetApplyOVPDataForAllRcps(bool value) override { Apply = value; }
    // Starts off. The programme test relies on that when it expects the sheet's check box
    // unchecked, then looks here for the effect of the click.
    bool Apply = false;
};

// The fixture. The database context Ctx is set up once for the suite and shared by the tests,
// while the views, settings, recipe module and editor belong to one test. A test calls Open()
// first; Rcp(), Tools(), Click(), PopUp() and FocusGrid() all work on what it built.
class MixEditorTools : public TViewsDbSuite<MixEditorTools> {
public:
    static constexpr const char* kDbFile = "demo-editor-tools.fdb";

protected:
    static void SetUpTestSuite()
    {
        TViewsDbSuite::SetUpTestSuite();
        // The base set-up may leave no context, and then there is nothing to load the sheets into.
        if (Ctx)
            Ctx->LoadSellingPriceSheets();
    }
    void SetUp() override
    {
        TViewsDbSuite::SetUp();
        // A fatal failure in the base SetUp() only returns from that function. Without this check
        // the lines below would go on to use a context that may not be there.
        if (HasFatalFailure())
            return;
        Host.Rcp = Ctx;
        Host.App = &Ctx->App;
        // Every privilege asked for is granted in full, so no command is held back for lack of
        // rights.
        Host.PrivilegeAccess = [](const QString&) { return std::optional<TAccessType>(atAllAccess); };
        Host.CurrencyShortName = QStringLiteral("руб.");
        // The lambda fetches the database pointer at each call and does not keep one from now. The
        // list has to be loaded before a sheet can offer templates.
        Templates = std::make_unique<TOVPTemplateList>(Ctx->App, [] { return Ctx->Copy.Db.get(); });
        Templates->Load();
        TRcpViewOpeners openers;
        // The lambda looks at the fixture's member when it is called, so the fixture and its
        // template list must outlive the views that hold these openers.
        openers.Templates = [this] { return Templates.get(); };
        openers.Names = [] { return LoadedOVPNamingDict(Ctx->Copy.Db.get()); };
        // Two packings: id 7 holds 40 kg at a price of 25, id 8 holds 25 kg at a price of 18. The
        // larger one comes first on purpose for the F4 test, which expects the sheet to list the
        // 25 kg bag ahead of it.
        openers.PackingTypes = [] {
            return std::vector<TPackingType>{{7, QStringLiteral("Мешок 40 кг"), 40, 25}, {8, QStringLiteral("Мешок 25 кг"), 25, 18}};
        };
        // Instead of opening a book, the request is noted down. The pop-up test compares these
        // pairs.
        openers.Comments = [this](int bookID, const QString& name) { Comments.emplace_back(bookID, name); };
        Views = std::make_unique<TRcpViews>(Ctx->App, openers);
        // The shared context gets a plain pointer to views that this test owns. TearDown() must
        // take it back, or the next test would find it dangling.
        Ctx->ViewsGiven = Views.get();
        // Only the address is handed over, so the settings written by an editor can be read from
        // Vars after its dialog has closed.
        Env.Tools.Vars = &Vars;
        Env.Tools.ImportFromWorkbook = true;
    }
    void TearDown() override
    {
        // The editor goes first because it was given a plain pointer to the module. Googletest
        // runs TearDown() even after a failed SetUp(), hence the check of Ctx below.
        Editor.reset();
        Dm.reset();
        if (Ctx)
            Ctx->ViewsGiven = nullptr;
    }
    // The demo broiler starter, optimised, in an editor of its own.
    void Open()
    {
        const int prodID = Ctx->ProductID(QStringLiteral("BR_START"));
        auto rcp = ComposeDemoFeed(*Ctx, Ctx->DbTran.get(), prodID);
        // The tests look for this number in the titles of the analysis and sheet windows.
        rcp->Doc().STRNUM = QStringLiteral("BR-7");
        // The optimiser works on the recipe by reference, so it has to finish before the recipe is
        // moved into the module. The charts and analyses then start from a calculated recipe with
        // real shares.
        TSOptimizer opt(*rcp, {});
        ASSERT_TRUE(PerformOptimize(opt));
        // From here on the module owns the recipe and the local pointer is spent; tests reach the
        // recipe through Rcp().
        Dm = ModuleOfRecipe(Host, nullptr, std::move(rcp));
        TMixEditorArgs args;
        args.MixDM = Dm.get();
        args.Settings.CurrencyShortName = Host.CurrencyShortName;
        // Env is copied into the editor. A change to Env afterwards reaches only the editor built
        // by the next Open().
        Editor = std::make_unique<TToolsMixEditor>(std::move(args), Env);
        ShowEditor(*Editor, 1400, 900);
        Editor->activateWindow();
        // Keyboard focus and shortcuts such as F4 work only in the active window, so the test
        // waits for it here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Editor.get()));
        // Showing the recipe in the editor must not cost it its calculated state.
        ASSERT_TRUE(Rcp().Calc().isCalculated());
    }
    // Valid only after Open(), since it goes through the module and its active recipe.
    TMixedFeedRcpData& Rcp() const { return *Dm->ActiveRcp(); }
    TMixEditorToolActions& Tools() const { return *Editor->Commands->Tools; }
    // The menu of the bar that holds the action.
    QMenu* MenuOf(QAction* action) const
    {
        // Looks only at the entries directly on the bar and at their own actions. For an action in
        // a submenu the answer is null, and Click() takes that as the sign to search one level
        // deeper.
        for (QAction* top : Editor->mmMain->actions())
            if (QMenu* menu = top->menu(); menu && menu->actions().contains(action))
                return menu;
        return nullptr;
    }
    // Opens the menu by a click on the bar (and its submenu by a click on
    // its entry) and clicks the entry.
    void Click(QAction* action)
    {
        QMenu* menu = MenuOf(action);
        QMenu* sub = nullptr;
        // A submenu counts when it holds the action and itself hangs in a menu of the bar. For
        // acLoadRawPctFromExcel the first search gives null; then dxbLoadFromExcel is found as
        // sub, and menu becomes the menu of the bar that contains it. Deeper nesting is not
        // covered.
        if (!menu)
            for (QMenu* m : Editor->findChildren<QMenu*>())
                if (m->actions().contains(action) && (menu = MenuOf(m->menuAction())))
                    sub = m;
        ASSERT_NE(menu, nullptr) << action->text().toStdString();
        QTest::mouseClick(Editor->mmMain, Qt::LeftButton, {}, Editor->mmMain->actionGeometry(menu->menuAction()).center());
        // The entry's position is used for the next click, so the menu has to be on the screen
        // before it is asked for.
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        if (sub) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(sub->menuAction()).center());
            ASSERT_TRUE(QTest::qWaitFor([sub] { return sub->isVisible(); }));
            // The last click must land in the submenu, where the entry's geometry belongs.
            menu = sub;
        }
        // A click on a hidden or disabled entry would do nothing, and the test would fail later
        // with a less telling message.
        ASSERT_TRUE(action->isVisible() && action->isEnabled()) << action->text().toStdString();
        // The click opens the tool's window, so a test creates its TDialogDriver before calling
        // Click(); the driver then handles the window and closes it.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QApplication::processEvents();
    }
    // A right click into the grid: its pop-up menu, open.
    QMenu* PopUp(TDBGridEh* grid) const
    {
        // Menus left open would be mistaken for the new one, because the search below simply takes
        // a visible menu.
        for (QMenu* open : Editor->findChildren<QMenu*>())
            open->close();
        QApplication::processEvents();
        const QPoint pos = grid->viewport()->rect().center();
        // The event goes to the viewport, which is where a scroll area receives mouse input, with
        // the same point in local and in screen coordinates. sendEvent() delivers it at once, so
        // the menu is looked for straight after. Null means that no menu came up.
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, grid->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(grid->viewport(), &event);
        QMenu* shown = nullptr;
        for (QMenu* menu : Editor->findChildren<QMenu*>())
            if (menu->isVisible())
                shown = menu;
        return shown;
    }
    // Several tools act on the row of the focused grid. The window is activated first because a
    // widget in an inactive window does not receive the keyboard focus.
    void FocusGrid(TDBGridEh* grid)
    {
        Editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Editor.get()));
        grid->setFocus();
        QApplication::processEvents();
    }

    TMultiBlendHost Host;
    std::unique_ptr<TOVPTemplateList> Templates;
    std::unique_ptr<TRcpViews> Views;
    TMemoryVars Vars;
    TMixEditorCommandsEnv Env;
    // Declared before Editor, so that even without TearDown() the editor would be destroyed before
    // the module it points to.
    std::unique_ptr<TAbstMultiBlendDM> Dm;
    std::unique_ptr<TToolsMixEditor> Editor;
    // The comment books opened: book and entry name.
    std::vector<std::pair<int, QString>> Comments;
};

TEST_F(MixEditorTools, TheMenusOfferTheToolsAndHideWhatWaitsForTheProgram)
{
    Open();
    TMixEditorToolActions& tools = Tools();
    // Menu is the object name of the menu expected to hold the action, used for the lookup with
    // findChild(), not a caption.
    struct TEntry {
        QAction* Action;
        const char* Caption;
        const char* Menu;
    };
    const TEntry entries[] = {
        {tools.acRefreshAlgoCalcMixPrice, "Расчет отпускной цены", "mnuRcp"},
        {tools.acAnalizeParamRaw, "Параметрический анализ сырья", "mnuRaws"},
        {tools.acAnalizeParamQlt, "Параметрический анализ качества", "mnuQlt"},
        {tools.acBalanceQlt, "Сбалансированность рецепта", "mnuCharts"},
        {tools.acStructCost, "Структура себестоимости", "mnuCharts"},
        {tools.acQltInRaw, "Данный показатель в сырье", "mnuCharts"},
        {tools.acLoadRawPctFromExcel, "Загрузить из Excel % содержания для имеющегося сырья в рецепте", "dxbLoadFromExcel"},
        {tools.acLoadAllRawPctFromExcel, "Загрузить из Excel % содержания всего сырья в рецепт", "dxbLoadFromExcel"},
    };
    for (const TEntry& e : entries) {
        EXPECT_EQ(e.Action->text(), QString::fromUtf8(e.Caption));
        EXPECT_TRUE(e.Action->isVisible()) << e.Caption;
        const QMenu* menu = Editor->findChild<QMenu*>(QLatin1String(e.Menu));
        ASSERT_NE(menu, nullptr) << e.Menu;
        EXPECT_TRUE(menu->actions().contains(e.Action)) << e.Caption << " in " << e.Menu;
    }
    EXPECT_EQ(tools.acRefreshAlgoCalcMixPrice->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_EQ(tools.dxbLoadFromExcel->title(), QStringLiteral("Загрузить из Excel % содержания сырья"));

    // The menu with its charts, as the user sees it.
    QMenu* charts = tools.mnuCharts;
    // Opened by hand and not through Click(), which would also choose an entry and open its
    // window; only the open menu is wanted for the pictures.
    QTest::mouseClick(Editor->mmMain, Qt::LeftButton, {}, Editor->mmMain->actionGeometry(charts->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([charts] { return charts->isVisible(); }));
    SaveShot(*charts, "editor-menu-charts.png");
    SaveShot(*Editor, "editor-with-charts-menu.png");
    charts->close();

    // Without the program's windows and its switch: the sheet, the charts
    // and the workbook wait; the analyses stay.
    Editor.reset();
    // Both settings must change before the second Open(), because the editor gets its environment
    // when it is built. The old editor is already gone at this point, which matters since Open()
    // replaces the module it pointed to.
    Ctx->ViewsGiven = nullptr;
    Env.Tools.ImportFromWorkbook = false;
    Open();
    TMixEditorToolActions& bare = Tools();
    // For the workbook submenu its own entry is checked as well, so that no empty submenu is left
    // in the menu.
    for (QAction* hidden : {bare.acRefreshAlgoCalcMixPrice, bare.acBalanceQlt, bare.acStructCost, bare.acQltInRaw,
                            bare.acLoadRawPctFromExcel, bare.acLoadAllRawPctFromExcel, bare.dxbLoadFromExcel->menuAction(),
                            bare.acWhatIsThis})
        EXPECT_FALSE(hidden->isVisible()) << hidden->text().toStdString();
    EXPECT_TRUE(bare.acAnalizeParamRaw->isVisible());
    EXPECT_TRUE(bare.acAnalizeParamQlt->isVisible());
}

TEST_F(MixEditorTools, EachChartOpensOnTheActiveRecipe)
{
    Open();
    TMixEditorToolActions& tools = Tools();
    TDialogDriver<TfmBalanceChart> balance([&](TfmBalanceChart& w) {
        EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("Сбалансированность рецепта"))) << w.windowTitle().toStdString();
        // One bar for each balanced nutrient. The next check rules out the case in which both
        // lists are empty and the sizes agree at zero.
        EXPECT_EQ(w.Bars().size(), Rcp().BalancedQltList().size());
        EXPECT_FALSE(w.Bars().empty());
        w.resize(1000, 640);
        QApplication::processEvents();
        SaveShot(w, "tool-balance-chart.png");
        w.reject();
    });
    Click(tools.acBalanceQlt);
    // The expectations inside the callback count only if it ran, so the number of windows handled
    // is checked too.
    EXPECT_EQ(balance.Count, 1);

    TDialogDriver<TfmMixedFeedChart> cost([&](TfmMixedFeedChart& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Структура себестоимости рецепта"));
        EXPECT_FALSE(w.Rows().empty());
        w.reject();
    });
    Click(tools.acStructCost);
    EXPECT_EQ(cost.Count, 1);

    // The nutrient under the cursor of the nutrient grid.
    FocusGrid(Editor->dgrRcpQM);
    // The grid shows this data set, so moving its cursor chooses the nutrient, as a click on the
    // row would.
    ASSERT_TRUE(Dm->Grids().mdsRcpQltData.Locate(QStringLiteral("QLT_ID"), RcpIDs::Protein));
    int shown = 0;
    TDialogDriver<TfmMixedFeedChart> spread([&](TfmMixedFeedChart& w) {
        shown = w.CurrentQltID();
        w.reject();
    });
    Click(tools.acQltInRaw);
    EXPECT_EQ(spread.Count, 1);
    EXPECT_EQ(shown, RcpIDs::Protein);
}

TEST_F(MixEditorTools, TheAnalysesOpenOnTheCurrentNutrientAndRaw)
{
    Open();
    TMixEditorToolActions& tools = Tools();
    FocusGrid(Editor->dgrRcpQM);
    ASSERT_TRUE(Dm->Grids().mdsRcpQltData.Locate(QStringLiteral("QLT_ID"), RcpIDs::Protein));
    // Zero stands for "no window or nothing selected", which cannot pass for the nutrient located
    // above.
    int qlt = 0;
    TDialogDriver<TfmQltParametricAnalysys> qltWindow([&](TfmQltParametricAnalysys& w) {
        qlt = w.SelectedQlt() ? w.SelectedQlt()->QltID() : 0;
        EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("BR-7"))) << w.windowTitle().toStdString();
        w.reject();
    });
    Click(tools.acAnalizeParamQlt);
    EXPECT_EQ(qltWindow.Count, 1);
    EXPECT_EQ(qlt, RcpIDs::Protein);

    const TRcpRaw* used = nullptr;
    // Takes the first raw with a share above zero; later ones are ignored because used is already
    // set.
    for (const auto& line : Rcp().RawList())
        if (!used && line->RawPct() > 0)
            used = line.get();
    ASSERT_NE(used, nullptr);
    const int rawID = used->RawID();
    FocusGrid(Editor->dgrDDB);
    ASSERT_TRUE(Dm->Grids().mdsMultiBlendData.Locate(QStringLiteral("RAW_ID"), rawID));
    int raw = 0;
    TDialogDriver<TfmRawParametricAnalysys> rawWindow([&](TfmRawParametricAnalysys& w) {
        raw = w.SelectedRaw() ? w.SelectedRaw()->RawID() : 0;
        w.reject();
    });
    Click(tools.acAnalizeParamRaw);
    EXPECT_EQ(rawWindow.Count, 1);
    EXPECT_EQ(raw, rawID);
    // The recipe is left at its optimum and the editor shows it.
    EXPECT_TRUE(Rcp().Calc().isCalculated());
}

TEST_F(MixEditorTools, EachGridsPopUpMenuOffersItsCommandsAndTheCommentBookOfItsRow)
{
    Open();
    TMixEditorToolActions& tools = Tools();
    TMixEditorCommands& commands = *Editor->Commands;
    struct TCase {
        TDBGridEh* Grid;
        QMenu* Menu;
        std::vector<QAction*> Offered;
    };
    const TCase cases[] = {
        {Editor->dgrDDB, commands.pmDefault, {commands.acAdd, commands.acDelete, tools.acWhatIsThis, tools.acAnalizeParamRaw}},
        {Editor->dgrRcpQM, commands.pmRcpQM, {commands.acAdd, commands.acDelete, tools.acWhatIsThis, tools.acAnalizeParamQlt, tools.acQltInRaw}},
        {Editor->dgrRawQM, commands.pmRawQM, {tools.acWhatIsThis, tools.acQltInRaw}},
    };
    for (const TCase& c : cases) {
        // The focus is first put on another grid: dgrRcpQM when dgrDDB is to be clicked, dgrDDB
        // otherwise. Without this the focus check below could pass although the right click moved
        // nothing.
        FocusGrid(Editor->dgrDDB == c.Grid ? Editor->dgrRcpQM : Editor->dgrDDB);
        QMenu* menu = PopUp(c.Grid);
        // Each grid must raise its own menu; a null from PopUp() fails here as well, before the
        // menu is used.
        ASSERT_EQ(menu, c.Menu) << c.Grid->objectName().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), c.Grid) << "the clicked grid takes the focus";
        for (QAction* action : c.Offered) {
            EXPECT_TRUE(menu->actions().contains(action)) << action->text().toStdString();
            EXPECT_TRUE(action->isVisible() && action->isEnabled()) << action->text().toStdString();
        }
        menu->close();
    }

    // "Что это такое?" on a raw line: book 1 at the raw's name.
    const TRcpRaw* line = Rcp().RawList().Items(1);
    ASSERT_TRUE(Dm->Grids().mdsMultiBlendData.Locate(QStringLiteral("RAW_ID"), line->RawID()));
    QMenu* menu = PopUp(Editor->dgrDDB);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->actions().contains(tools.acWhatIsThis));
    menu->close();
    FocusGrid(Editor->dgrDDB);
    // Triggered directly, with the menu closed and the focus back in the grid. A disabled action
    // ignores trigger(), so the entry in Comments also shows that it was enabled.
    tools.acWhatIsThis->trigger();
    QApplication::processEvents();
    ASSERT_EQ(Comments.size(), 1u);
    EXPECT_EQ(Comments.back(), std::make_pair(1, line->RawName()));

    // On a nutrient limit: book 2 at the nutrient's name.
    ASSERT_TRUE(Dm->Grids().mdsRcpQltData.Locate(QStringLiteral("QLT_ID"), RcpIDs::Protein));
    menu = PopUp(Editor->dgrRcpQM);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->actions().contains(tools.acWhatIsThis));
    menu->close();
    FocusGrid(Editor->dgrRcpQM);
    tools.acWhatIsThis->trigger();
    QApplication::processEvents();
    // The requests add up over the test, so this second one makes two, and back() is the newest.
    ASSERT_EQ(Comments.size(), 2u);
    EXPECT_EQ(Comments.back(), std::make_pair(2, Ctx->Raws().QltDct()->GetByID(RcpIDs::Protein)->Name()));

    // With the focus outside the grids there is no row to ask about.
    Editor->edtAttrName->setFocus();
    // The action's state may follow the change of focus only once pending events have been
    // handled.
    QApplication::processEvents();
    EXPECT_FALSE(tools.acWhatIsThis->isEnabled());
}

TEST_F(MixEditorTools, SharesFromAWorkbookGoIntoTheActiveRecipeAndTheCellsAreKept)
{
    Open();
    TMixEditorToolActions& tools = Tools();
    // Two lines of the recipe get the codes the workbook lists.
    TRcpRaw* first = Rcp().RawList().Items(0);
    TRcpRaw* second = Rcp().RawList().Items(1);
    // The workbook rows are matched to the recipe by these codes. The sheet writes the first one
    // as "c-1", so the match must ignore case.
    first->SetExternalID(QStringLiteral("C-1"));
    second->SetExternalID(QStringLiteral("C-2"));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shares.xlsx"));
    lxw_workbook* wb = workbook_new(QFile::encodeName(file).constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    // The library counts rows and columns from zero: row 2, column 0 is cell A3 and row 2, column
    // 2 is C3. These are the cells where the dialog starts reading codes and shares.
    worksheet_write_string(ws, 2, 0, "c-1", nullptr);
    worksheet_write_number(ws, 2, 2, 60, nullptr);
    worksheet_write_string(ws, 3, 0, "C-2", nullptr);
    worksheet_write_number(ws, 3, 2, 40, nullptr);
    // Closing is what writes the file to disk, so it has to come before the import opens it.
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);

    const int undoBefore = Dm->History().UndoRedoMgr().UndoItemCount();
    TDialogDriver<TfmImpFromExcelDlg> dialog([&](TfmImpFromExcelDlg& d) {
        EXPECT_EQ(d.edtIDCellName->text(), QStringLiteral("A3")) << "the first cell of the codes by default";
        d.edtFileName->setText(file);
        // Typed in lower case on purpose; the settings checked at the end must hold it as "C3".
        d.edtValueCellName->setText(QStringLiteral("c3"));
        QTest::mouseClick(d.bbOK, Qt::LeftButton);
    });
    Click(tools.acLoadRawPctFromExcel);
    EXPECT_EQ(dialog.Count, 1);
    EXPECT_EQ(first->RawPct(), 60);
    EXPECT_EQ(second->RawPct(), 40);
    // Two shares change, yet the whole import must be undone by a single step.
    EXPECT_EQ(Dm->History().UndoRedoMgr().UndoItemCount(), undoBefore + 1) << "one undo step";
    // The file and the cells are kept for this kind of editor.
    EXPECT_EQ(Vars.GetVarValues(QStringLiteral("TToolsMixEditor.Excel.FileName")).toString(), file);
    EXPECT_EQ(Vars.GetVarValues(QStringLiteral("TToolsMixEditor.Excel.ValueCellName")).toString(), QStringLiteral("C3"));
}

// A share a spreadsheet wrote as NAN or INF is no share: the import lists
// the row and the text, and the recipe stays as it was.
TEST_F(MixEditorTools, AWorkbookShareThatIsNoFiniteNumberIsRefusedWithItsRow)
{
    Open();
    TMixEditorToolActions& tools = Tools();
    TRcpRaw* first = Rcp().RawList().Items(0);
    TRcpRaw* second = Rcp().RawList().Items(1);
    first->SetExternalID(QStringLiteral("C-1"));
    second->SetExternalID(QStringLiteral("C-2"));
    // Copied as numbers before the import, since the two lines themselves are what the import
    // would change.
    const double firstBefore = first->RawPct(), secondBefore = second->RawPct();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("nan-shares.xlsx"));
    lxw_workbook* wb = workbook_new(QFile::encodeName(file).constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    worksheet_write_string(ws, 2, 0, "C-1", nullptr);
    // The number is stored as the text NAN, and the infinity two lines below as INF; the message
    // is expected to quote both. Row index 2 is row 3 to the user, and so "строка 3" in the
    // message.
    worksheet_write_number(ws, 2, 2, std::numeric_limits<double>::quiet_NaN(), nullptr);
    worksheet_write_string(ws, 3, 0, "C-2", nullptr);
    worksheet_write_number(ws, 3, 2, std::numeric_limits<double>::infinity(), nullptr);
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);

    // Set up before the click, so that the box raised by the import is caught and its text can be
    // read.
    testing_support::TMessageBoxRecorder boxes;
    const int undoBefore = Dm->History().UndoRedoMgr().UndoItemCount();
    TDialogDriver<TfmImpFromExcelDlg> dialog([&](TfmImpFromExcelDlg& d) {
        d.edtFileName->setText(file);
        d.edtValueCellName->setText(QStringLiteral("C3"));
        QTest::mouseClick(d.bbOK, Qt::LeftButton);
    });
    Click(tools.acLoadRawPctFromExcel);
    EXPECT_EQ(dialog.Count, 1);
    // Both refused rows come in one box, and the size must be certain before the first box is
    // read.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const QString text = boxes.Boxes()[0].Text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Не все данные удалось загрузить! Рецепт не изменён."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("строка 3 (C-1): % ввода не число: \"NAN\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("строка 4 (C-2): % ввода не число: \"INF\""))) << text.toStdString();
    EXPECT_EQ(first->RawPct(), firstBefore);
    EXPECT_EQ(second->RawPct(), secondBefore);
    EXPECT_EQ(Dm->History().UndoRedoMgr().UndoItemCount(), undoBefore);
    SaveShot(*Editor, "editor-after-nan-share-import-refused.png");
}

TEST_F(MixEditorTools, F4OpensTheSheetOfTheRecipeWithItsPackingAndExpressionEditor)
{
    Open();
    // A packing row priced by the packing box.
    TOVPItem* packing = Rcp().Prices().OVPCalculator().AddItem(oatValue, 2, QStringLiteral("Упаковка"));
    packing->SetFlag(OVPFlags::Packing);
    // The price before the sheet is opened, kept for the comparison at the end.
    const double before = Rcp().Prices().OVPCalculator().Upsize(Rcp().RawCost());
    const int undoBefore = Dm->History().UndoRedoMgr().UndoItemCount();
    TDialogDriver<TfmOVPBrowser> sheet([&](TfmOVPBrowser& w) {
        EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("BR-7"))) << w.windowTitle().toStdString();
        EXPECT_TRUE(w.dblPackingType->isVisibleTo(&w));
        EXPECT_FALSE(w.cbApplyForAllRcps->isVisibleTo(&w)) << "a recipe outside a programme";
        // The two packings of the fixture and the entry for no packing.
        ASSERT_EQ(w.dblPackingType->count(), 3);
        EXPECT_EQ(w.dblPackingType->itemText(0), QStringLiteral("Без упаковки"));
        EXPECT_EQ(w.dblPackingType->itemText(1), QStringLiteral("Мешок 25 кг")) << "the smallest packing first";
        // The 40 kg bag: the packing row takes its price.
        w.dblPackingType->setFocus();
        // End goes to the last entry, the 40 kg bag with id 7, whose price of 25 must appear in
        // the packing row while the sheet is still open.
        QTest::keyClick(w.dblPackingType, Qt::Key_End);
        EXPECT_EQ(Rcp().Doc().PackingTypeID, 7);
        EXPECT_EQ(packing->Argument(), 25);
        SaveShot(w, "tool-build-up-sheet.png");
        // An expression typed under the grid counts when the editor is left.
        const int row = testing_support::GridRowOf(*w.dgrDDB, TfmOVPBrowser::colNaming, QStringLiteral("Упаковка"));
        ASSERT_GE(row, 0);
        // The click makes the packing row current, so that the expression typed below belongs to
        // it. The macro is needed because a fatal failure inside the helper would otherwise end
        // only the helper.
        ASSERT_NO_FATAL_FAILURE(testing_support::ClickGridCell(*w.dgrDDB, row, TfmOVPBrowser::colNaming));
        packing->SetAlgTypeID(oatExpression);
        w.sedExpression->setFocus();
        QTest::keyClicks(w.sedExpression, QStringLiteral("2 * 15"));
        // OK is clicked straight from the expression editor, without leaving it first, so the
        // sheet has to take over the pending text itself.
        QTest::mouseClick(w.pnlButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    Editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Editor.get()));
    QTest::keyClick(Editor.get(), Qt::Key_F4);
    EXPECT_EQ(sheet.Count, 1);
    EXPECT_EQ(Dm->History().UndoRedoMgr().UndoItemCount(), undoBefore + 1) << "an accepted sheet is one undo step";
    EXPECT_EQ(packing->Expression(), QStringLiteral("2 * 15")) << "OK takes the typed expression";
    // The expression 2 * 15 gives 30, which replaces the bag's price as the value of the row.
    EXPECT_EQ(packing->Value(), 30);
    EXPECT_NE(Rcp().Prices().OVPCalculator().Upsize(Rcp().RawCost()), before);
}

TEST_F(MixEditorTools, TheSheetOfAProgrammesRecipeMayGoToAllItsRecipesAndCancelKeepsThePacking)
{
    Open();
    TFeedPrgModule programme;
    // The real owner and its single-recipe flag are saved because programme lives only as long as
    // this test; the last line puts both back before it is destroyed.
    IRawRecipeSet* module = Rcp().OwnerDataModule();
    const bool single = Rcp().OwnerIsSingleRecipeModule();
    Rcp().SetOwnerDataModule(&programme);
    Rcp().Doc().PackingTypeID = 8;
    // The sheet is called directly with its own arguments, not through F4, so that its result can
    // be checked. Only one packing is offered here.
    TOVPSheetArgs args;
    args.Calculator = &Rcp().Prices().OVPCalculator();
    args.DocTypeID = Rcp().DocTypeID();
    args.InPrice = Rcp().RawCost();
    args.Rcp = &Rcp();
    args.Templates = Templates.get();
    args.PackingTypes = {{8, QStringLiteral("Мешок 25 кг"), 25, 18}};
    args.Host = &BrowserHostOf(Ctx->App);
    TDialogDriver<TfmOVPBrowser> sheet([&](TfmOVPBrowser& w) {
        // The title names the document once: its type, then its number.
        const QString number =
            Rcp().Doc().STRNUM.isEmpty() ? QString::number(Rcp().Header().DOC_NUM()) : Rcp().Doc().STRNUM;
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Расчет отпускной цены: Рецепт № ") + number);
        EXPECT_TRUE(w.cbApplyForAllRcps->isVisibleTo(&w));
        EXPECT_FALSE(w.cbApplyForAllRcps->isChecked());
        QTest::mouseClick(w.cbApplyForAllRcps, Qt::LeftButton);
        // The check box writes to the programme at once, without waiting for OK.
        EXPECT_TRUE(programme.Apply);
        EXPECT_EQ(w.dblPackingType->currentText(), QStringLiteral("Мешок 25 кг"));
        w.dblPackingType->setFocus();
        // Home goes to the first entry, no packing. The recipe's id drops from 8 to 0 while the
        // sheet is open, so the cancel that follows has something to restore.
        QTest::keyClick(w.dblPackingType, Qt::Key_Home);
        EXPECT_EQ(Rcp().Doc().PackingTypeID, 0) << "no packing";
        w.reject();
    });
    // A rejected sheet returns false, which tells the caller that nothing was accepted.
    EXPECT_FALSE(ShowOVPSheet(args));
    EXPECT_EQ(sheet.Count, 1);
    EXPECT_EQ(Rcp().Doc().PackingTypeID, 8) << "Cancel puts the packing back with the sheet";
    Rcp().SetOwnerDataModule(module, single);
}

} // namespace

#include "MixEditorToolsTest.moc"
