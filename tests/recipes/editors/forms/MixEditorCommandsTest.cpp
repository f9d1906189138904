// The mix editor's commands on a copy of the distribution database, driven
// as a user drives them: the menu items, the grids' pop-up menus and keys of
// the compound-feed editor over the stored demo layer feed (and of a ration
// on the mix editor for the concentrate), their dialogs answered by clicks
// and their questions through the message-box hook. Each command is checked
// by what it did to the recipe, the module or the database.
#include "tests/recipes/editing/forms/SetupWindowsSupport.h"

#include "core/AttributesList.h"
#include "core/database/QueryHelpers.h"
#include "core/forms/FormSupport.h"
#include "core/forms/LogMessagesViewer.h"
#include "dictionaries/raw/PriceListRaw.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/raw/forms/PriceListFinder.h"
#include "dictionaries/raw/forms/RawFrameHooks.h"
#include "platform/dataset/FIBDataSet.h"
#include "platform/system/SettingsStore.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/editing/SingleRcpDM.h"
#include "recipes/editing/forms/MixEditorCommands.h"
#include "recipes/editing/forms/MixEditorConcActions.h"
#include "recipes/editing/forms/MixEditorPriceListActions.h"
#include "recipes/editing/forms/MixEditorRawActions.h"
#include "recipes/editing/forms/MixEditorSources.h"
#include "recipes/editing/forms/MixEditorViewActions.h"
#include "recipes/editors/forms/ProdTypes.h"
#include "recipes/editors/forms/RecipeEditor.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpRawQlt.h"
#include "tests/support/PrivateHome.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The nutrient the tests read, change and break. As a share it cannot pass a hundred per cent, so
// setting it to 150 is how a line is made to fail VerifyQlt.
constexpr int kProtein = 7;
// A second price list of the demo raws, a tenth dearer than the demo list.
constexpr int kAutumnList = 50;
// Given to the product dialog as the folder the filed concentrate goes into.
constexpr int kConcentrateFolder = 3;
// The product the stored ration is composed for.
constexpr int kDairyRation = 2109;
// Raws of the demo set: a grain, a forage (not a concentrated feed), a
// layer premix, a mineral for the premix.
constexpr int kBarley = 2002;
constexpr int kSilage = 2035;
constexpr int kLayerPremix = 2031;

// The demo context whose new documents take their keys from the database.
struct TCommandsDbContext : TPricedViewsDbContext {
    int GenID(const QString& generator, int step) override
    {
        // The leading :: is needed: inside the class the plain name finds this member, which hides
        // the three-argument function. The generator's value is narrowed to int, so the keys must
        // fit one.
        return static_cast<int>(::GenID(Copy.Db.get(), generator, step));
    }
};

// A ration on the mix editor with its commands (the ration's own editor
// is not there yet).
class TRacionMixEditor : public TfmAbstMixEditor {
public:
    TRacionMixEditor(TMixEditorArgs args, TMixEditorCommandsEnv env) : TfmAbstMixEditor(std::move(args))
    {
        // The commands are made in the constructor, after the base has taken its arguments, so
        // they are already there when the fixture calls Initialize and shows the window. The
        // environment comes in by value: the fixture's own copy stays whole for the next editor.
        Commands = new TMixEditorCommands(*this, std::move(env));
    }
    // OpenRation copies this pointer into the fixture's Cmd, so the tests reach the commands the
    // same way in both editors.
    TMixEditorCommands* Commands = nullptr;

protected:
    QString GetDocKindName() const override { return QStringLiteral("Рацион"); }
    TMixType GetMixType() const override { return mixRacion; }
    QString GetAttributesTitle() const override { return QStringLiteral("Свойства рациона"); }
    void UpdateCaption() override { setWindowTitle(QStringLiteral("Рацион")); }
};

// The database copy and its context are opened once and shared by the suite, while each test gets
// a recipe of its own, a module loaded in its own transaction, an editor and a settings folder. A
// test acts through Cmd, the menus and the keys, then reads the recipe, the undo count or the
// database. Whatever it changes in the shared context or dictionaries has to be put back, by
// SetUp, TearDown or a ScopeExit.
class MixEditorCommands : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Ctx = new TCommandsDbContext;
        // The copy is opened by itself here and loaded further down as a separate step, which
        // leaves room to insert the second price list in between.
        const ::testing::AssertionResult opened = Ctx->Copy.Open(*Ctx, QStringLiteral("demo-mix-commands.fdb"));
        if (!opened) {
            Skip = opened.message();
            // A null Ctx is the sign that the copy did not open: SetUp looks at it, and the reason
            // waits in Skip.
            delete Ctx;
            Ctx = nullptr;
            return;
        }
        // Inserted and committed before Load, so that the dictionaries are read from a database
        // that already holds list 50.
        AddAutumnList(Ctx->Copy.Db.get());
        Ctx->Load(Ctx->Copy.Db.get());
        Ctx->LoadSellingPriceSheets();
        // The program's price lists, as the price-list finder reads them.
        Ctx->Demo.MoreOwned[OwnedDct::PriceListDct] = Ctx->PriceLists;
        Ctx->PriceLists->SetFilterDate_N(0);
        Ctx->PriceLists->SetFilterDate_K(0);
    }
    static void TearDownTestSuite()
    {
        // The map holds a pointer to the context's price lists, so it is emptied before the
        // context goes.
        if (Ctx)
            Ctx->Demo.MoreOwned.clear();
        delete Ctx;
        Ctx = nullptr;
    }
    // Copies price list 2 into list 50 in three steps: the list, its raws, their nutrient values.
    // Raw rows get their old key plus 100000, and the values use the same shift, so they land on
    // the copied raws: the values of row 12 go to row 100012. A price of 200 becomes 220. The
    // literal 50 has to stay equal to kAutumnList.
    static void AddAutumnList(TFbDatabase* db)
    {
        TFbTransaction tran(db);
        tran.StartTransaction();
        // The order matters, since each insert refers to rows of the one before it. All three
        // share one transaction, so either the whole list appears or none of it.
        for (const QString& sql :
             {QStringLiteral("insert into HOT_RAW_LISTS (HOT_RAW_LIST_ID, PARENT, LIST_NAME, CLIENT_ID, IS_GROUP, SEQUENCE_ID, "
                             "IS_ACTIVE) select 50, PARENT, 'Осенний прайс-лист', CLIENT_ID, 0, 50, 0 from HOT_RAW_LISTS "
                             "where HOT_RAW_LIST_ID = 2"),
              QStringLiteral("insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, "
                             "MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY) select HOT_RAW_ID + 100000, 50, RAW_ID, "
                             "PRICE * 1.1, CURRENCY_PRICE * 1.1, MANUAL_QLT_CALC, QLT_BY_DM, CURRENCY_ID, PRIORITY "
                             "from HOT_RAW_LIST where HOT_RAW_LIST_ID = 2"),
              QStringLiteral("insert into HOT_RAW_QLT (HOT_RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, "
                             "MEASURE_ID) select q.HOT_RAW_ID + 100000, q.QLT_ID, q.QLT_VAL, q.VALUE_IN_DM, "
                             "q.IS_CALC_BY_FORMULA, q.MEASURE_ID from HOT_RAW_QLT q join HOT_RAW_LIST l on "
                             "l.HOT_RAW_ID = q.HOT_RAW_ID where l.HOT_RAW_LIST_ID = 2")})
            ExecFIBSQL(db, sql, {}, &tran);
        tran.Commit();
    }
    void SetUp() override
    {
        if (!Ctx)
            GTEST_SKIP() << Skip;
        ASSERT_TRUE(Settings.isValid());
        // The settings live under this test's temporary folder: an editor opened twice in one test
        // finds its choices again, while the next test starts without them.
        Stores = std::make_unique<TStoreFoldersScope>(Settings.path());
        // The settings belong to the shared context, and the price-list page test switches this
        // on, so every test starts by switching it off.
        Ctx->RcpSettings.MultiplePriceLists = false;
        Host.Rcp = Ctx;
        Host.App = &Ctx->App;
        // Every privilege is answered with full access, so a command that is disabled or hidden in
        // a test is so for another reason.
        Host.PrivilegeAccess = [](const QString&) { return std::optional<TAccessType>(atAllAccess); };
        Host.CurrencyShortName = QStringLiteral("руб.");
        Host.AutoNumberingPeriod = 2;
        Host.PriceLists = Ctx->PriceLists;
        // The real product dialog is used here, which lets a test answer it with a TDialogDriver.
        Host.SelectConcentrateProduct = [](int& prodID, int& groupID, QString& comment) {
            return TfmSelProdType::SelectConcentrateProduct(Ctx->App, prodID, groupID, comment);
        };
        Commands.PriceLists = Ctx->PriceLists;
        // A fixed width instead of the real screen's, so the commands are given the same figure on
        // each machine.
        Commands.ScreenWidth = 1920;
        // Only a pointer is handed over. Vars is a member of the fixture and TearDown drops the
        // editor first, so it outlives the commands that use it.
        Commands.Tools.Vars = &Vars;
        // Each message box is recorded, text and caption under the same index, and answered at
        // once without a window. Answers are taken from the front of the queue, and an empty queue
        // means Yes: with Answers holding a single No, the first question gets No and the next one
        // Yes.
        SetMessageBoxHook([this](const TMessageBoxRequest& request) {
            Boxes << request.Text;
            Captions << request.Caption;
            if (Answers.empty())
                return TMsgAnswer::Yes;
            const TMsgAnswer answer = Answers.front();
            Answers.pop_front();
            return answer;
        });
        // The hooks belong to the shared application context, so the present one is kept before a
        // test can replace it, and TearDown puts it back.
        KeptPickNested = RawFrameHooksOf(*Host.App).PickNestedIngredients;
        // Stored anew for each test, under a new id, so what one test saves into its recipe does
        // not reach the next one's.
        RcpID = StoreLayerFeed();
    }
    void TearDown() override
    {
        // Taken down from the user to the used: the editor works on the module, the module saves
        // through the store, and the store holds a reference to the transaction. Another order
        // would leave one of them with a reference to something already gone.
        Editor.reset();
        Dm.reset();
        Store.reset();
        // Only a transaction still open is rolled back. This drops what the test left uncommitted,
        // and it comes after the module and the store are gone, so nothing can write any more.
        if (Tran && Tran->Active())
            Tran->Rollback();
        Tran.reset();
        RawFrameHooksOf(*Host.App).PickNestedIngredients = KeptPickNested;
        // The service is shared by the suite, so the session the event log test supplies is
        // withdrawn here.
        Host.App->Service<TLogViewerSessions>().Current = nullptr;
        // The hook captures this fixture, so it must not outlive it. It is removed after the
        // editor, so a question asked while the window is destroyed is still answered.
        SetMessageBoxHook({});
        Stores.reset();
    }
    // Each call stores another recipe under the same number. The event log test repeats LAYER-1 in
    // the context text it looks for, so the two have to change together.
    static int StoreLayerFeed() { return StoreDemoFeed(*Ctx, "LAYER_PEAK", QStringLiteral("LAYER-1")); }
    // A dairy ration of a grain and a silage, the grain its concentrate.
    static int StoreRation()
    {
        // Declared before the recipe, which is created with its address: locals are destroyed in
        // reverse order, so the recipe goes first.
        TFbTransaction tran(Ctx->Copy.Db.get());
        tran.StartTransaction();
        auto rcp = TAbstRcpData::CreateNewRecipe<TRacionRcpData>(*Ctx, &tran, kDairyRation, RcpIDs::DocRacion);
        rcp->Header().SetHotRawListID(DemoSet::PriceList);
        rcp->AddIngredient(kBarley, DemoSet::PriceList, 0)->SetRawPct(6);
        rcp->AddIngredient(kSilage, DemoSet::PriceList, 0)->SetRawPct(20);
        // Done once both lines are in and before the save, so that the nutrient lists are built
        // from the whole composition.
        rcp->RebuildQltLists();
        rcp->Doc().STRNUM = QStringLiteral("COW-1");
        TRcpStorage::Save(*rcp);
        // Committed before the id is returned, because LoadModule reads the recipe in another
        // transaction, which sees only committed data.
        tran.Commit();
        return rcp->RcpID();
    }
    // Builds the chain every editor stands on: a transaction, a store over it, a module over the
    // store. Load reports how many recipes it read, and exactly one is expected. A failed
    // assertion leaves only this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    // Anything loaded earlier must be reset first, in the order TearDown uses.
    void LoadModule(int rcpID)
    {
        Tran = std::make_unique<TFbTransaction>(Ctx->Copy.Db.get());
        Tran->StartTransaction();
        Store = std::make_unique<TRcpDbStore>(*Ctx, *Tran);
        Dm = std::make_unique<TSingleRcpDM>(Host, Store.get(), true);
        ASSERT_EQ(Dm->Load(rcpID), 1);
    }
    // The layer feed in the compound-feed editor.
    void Open(bool readOnly = false)
    {
        ASSERT_NO_FATAL_FAILURE(LoadModule(RcpID));
        TMixEditorArgs args;
        args.MixDM = Dm.get();
        args.Settings.CurrencyShortName = Host.CurrencyShortName;
        // The derived pointer is kept just long enough to reach the commands. Editor then owns the
        // window as the base class, which lets the helpers below serve both kinds of editor.
        auto* editor = new TfmRecipeEditor(std::move(args), Commands, readOnly);
        Editor.reset(editor);
        Cmd = &editor->Commands();
        ASSERT_NO_FATAL_FAILURE(Show());
    }
    void OpenRation()
    {
        // The argument is evaluated first, so the ration is stored and committed before the
        // module's transaction starts.
        ASSERT_NO_FATAL_FAILURE(LoadModule(StoreRation()));
        TMixEditorArgs args;
        args.MixDM = Dm.get();
        auto* editor = new TRacionMixEditor(std::move(args), Commands);
        Editor.reset(editor);
        Cmd = editor->Commands;
        ASSERT_NO_FATAL_FAILURE(Show());
    }
    void Show()
    {
        Editor->Initialize();
        Editor->resize(1500, 900);
        Editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Editor.get()));
        QApplication::processEvents();
        // Messages raised while the window opened are forgotten, so a test counts only the boxes
        // its own commands cause.
        Boxes.clear();
        Captions.clear();
    }
    TMixedFeedRcpData& Rcp() const { return *Dm->ActiveRcp(); }
    // Found by object name in the main menu, null when there is none of that name; ClickMenuItem
    // asserts on null.
    QMenu* Menu(const char* name) const { return Editor->mmMain->findChild<QMenu*>(QLatin1String(name)); }
    void Activate() { ActivateWindowOf(*Editor); }
    // Puts the cursor of the recipe's raw table on the raw and the focus into its grid. Most raw
    // commands act on the row under the cursor, so this comes before them, and again after a line
    // was changed directly, to have their states worked out anew.
    void FocusRaw(int rawID)
    {
        ASSERT_NO_FATAL_FAILURE(
            FocusGridRow(*Editor, Editor->dgrDDB, Dm->Grids().mdsMultiBlendData, QStringLiteral("RAW_ID"), rawID));
        // The commands' states follow the cursor.
        QApplication::processEvents();
    }
    void Press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(target, key, modifiers);
        QApplication::processEvents();
    }
    void ShowPage(QWidget* page)
    {
        QTabWidget* pages = Cmd->SourcePages->pgcMain;
        QTabBar* bar = pages->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(pages->indexOf(page)).center());
        QApplication::processEvents();
        // Checks that the click really switched the page, so that a later failure is not blamed on
        // a command.
        ASSERT_EQ(pages->currentWidget(), page);
    }
    // A right click into the grid: its menu, open.
    QMenu* PopUp(TDBGridEh* grid) const { return OpenGridMenu(*Editor, grid); }
    // The item of the grid's menu clicked.
    void ChoosePopUp(TDBGridEh* grid, QAction* action) { ChooseGridMenuItem(*Editor, grid, action); }
    void Undo()
    {
        // The window has to be active, since Qt delivers a window's shortcut only then, and a menu
        // or dialog may have taken the activation.
        Activate();
        Press(Editor.get(), Qt::Key_Z, Qt::ControlModifier);
    }
    // A raw of the recipe priced from the demo list, neither a premix nor a
    // nested recipe.
    int PricedRaw() const
    {
        // The first fitting line in list order, so repeated calls give the same raw as long as the
        // lines stay as they are; 0 means that none fits.
        for (const auto& line : Rcp().RawList())
            if (line->HotRawListID() == DemoSet::PriceList && !line->IsPremix() && line->DocID() == 0)
                return line->RawID();
        return 0;
    }
    // The value of a recipe line without the share enzymes add. The result -1 stands for a line or
    // a nutrient the recipe does not hold, which keeps it apart from a true 0.
    double Value(int rawID, int qltID) const
    {
        TRcpRaw* line = Rcp().GetRawByID(rawID);
        const TRcpRawQlt* value = line ? line->RcpRawQltList().Find(qltID) : nullptr;
        return value ? value->ValueWOFerment() : -1;
    }
    // The same nutrient as the price list holds it. A raw missing from the list gives -1, a listed
    // raw without that nutrient 0, so a check for more than 0 rules out both.
    double ListValue(int listID, int rawID, int qltID) const
    {
        TPriceListRaw* row = nullptr;
        if (!Ctx->PriceLists->TryGetByRawID(listID, rawID, row) || !row)
            return -1;
        const TRawQlt* value = row->RawQltList().GetByID(qltID);
        return value ? value->Value() : 0;
    }
    // A raw of the user's own (the program's raws are never checked) in the
    // recipe, with its values as fed.
    int AddOwnRaw(int id)
    {
        // The dictionary is shared by the suite, so the raw is created only when this id is not
        // there yet. The ids are negative and the name shows them turned round: -77 is named with
        // 77.
        TRaw* raw = Ctx->RawDct()->GetByID(id);
        if (!raw) {
            raw = Ctx->Demo.AddRaw(id, 2001);
            // The raw exists only in memory. Its parts are marked as loaded before they are
            // filled, so that they are not looked for in the database.
            raw->MarkSubObjectsLoaded();
            raw->SetRawShortName(QStringLiteral("Своё зерно %1").arg(-id));
            raw->SetRawName(raw->RawShortName());
            raw->SetRoundDigits(2);
            // Believable figures, 88 and 12, that pass the check; a test that needs a failing raw
            // spoils the protein afterwards.
            raw->RawQltList().GetByID(RcpIDs::DryMatter)->SetValue(88);
            raw->RawQltList().GetByID(kProtein)->SetValue(12);
        }
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_NE(Dm->Raws().AddRaw(id, 0, 0), nullptr);
        return id;
    }
    QVariant Scalar(const QString& sql, const QVariantList& params = {}) const
    {
        return testing_support::ScalarSql(Ctx->Copy.Db.get(), sql, params);
    }
    // Tests compare this before and after a command: one more means the command made exactly one
    // undo step, the same count that it changed nothing the user could undo.
    int UndoCount() const { return Dm->History().UndoRedoMgr().UndoItemCount(); }

    // Null when the database copy could not be opened.
    static TCommandsDbContext* Ctx;
    static std::string Skip;
    QTemporaryDir Settings;
    std::unique_ptr<TStoreFoldersScope> Stores;
    TMultiBlendHost Host;
    TMixEditorCommandsEnv Commands;
    TAbstAttributesList Vars;
    int RcpID = 0;
    // This and the next three are declared in order of dependence, so that even plain member
    // destruction, which runs backwards, takes the editor first and the transaction last.
    std::unique_ptr<TFbTransaction> Tran;
    std::unique_ptr<TRcpDbStore> Store;
    std::unique_ptr<TSingleRcpDM> Dm;
    std::unique_ptr<TfmAbstMixEditor> Editor;
    // Points to the commands of the current editor and is valid only as long as that editor; each
    // opening sets it again.
    TMixEditorCommands* Cmd = nullptr;
    QStringList Boxes;
    QStringList Captions;
    // Replies for the coming message boxes, the first one first. Left empty, every question is
    // answered Yes.
    std::deque<TMsgAnswer> Answers;
    std::function<std::vector<int>(const TAppContext&, int, TRaw*)> KeptPickNested;
};

TCommandsDbContext* MixEditorCommands::Ctx = nullptr;
std::string MixEditorCommands::Skip;

// ------------------------------------------------------------ concentrate

TEST_F(MixEditorCommands, TheConcentrateModeComesAskedGoesAndIsFiledInTheArchive)
{
    // The test walks one ration through the whole life of the mode: on, filed, switched off with a
    // question, undone, and removed by deleting its line. Each stage starts from the state the one
    // before left.
    ASSERT_NO_FATAL_FAILURE(OpenRation());
    QMenu* rcpMenu = Menu("mnuRcp");
    TMixEditorConcActions& conc = *Cmd->Conc;
    EXPECT_FALSE(conc.acConc->isChecked());
    EXPECT_FALSE(conc.acConcDown->isEnabled()) << "grouping waits for the mode";
    ASSERT_TRUE(conc.acSaveConc->isVisible()) << "a ration files its concentrate";
    EXPECT_FALSE(conc.acSaveConc->isEnabled());

    ClickMenuItem(rcpMenu, conc.acConc);
    EXPECT_TRUE(Dm->Concentrate().HasConcentrate());
    ASSERT_NE(Rcp().GetRawByID(RcpIDs::VirtualConcentrateRaw), nullptr);
    EXPECT_TRUE(Rcp().GetRawByID(kBarley)->Concentrated()) << "a grain is a concentrated feed";
    EXPECT_FALSE(Rcp().GetRawByID(kSilage)->Concentrated()) << "a forage is not";
    EXPECT_FALSE(
        Dm->Grids()
            .mdsMultiBlendData.Lookup(QStringLiteral("RAW_ID"), RcpIDs::VirtualConcentrateRaw, QStringLiteral("RAW_ID"))
            .isNull())
        << "the concentrate's row";
    TColumnEh* membership = Editor->ColumnsCache().RcpColumn(0, mdstMultiblendData, mbctConc);
    ASSERT_NE(membership, nullptr);
    EXPECT_TRUE(membership->Visible());
    // The first switch shows the concentrate in short form; the grouping command below changes
    // this same mode to the full one.
    EXPECT_EQ(Dm->Grids().RawDisplayMode(), rdmConcentrateShort);
    ClickMenuItem(rcpMenu, conc.acConcDown);
    EXPECT_TRUE(conc.acConcDown->isChecked());
    EXPECT_EQ(Dm->Grids().RawDisplayMode(), rdmConcentrateFull) << "the components in a band of their own";
    SaveShot(*Editor, "mix-editor-concentrate-mode.png");

    // Filed: the product dialog, then the concentrate in its own transaction.
    const int prodID = Ctx->ProductID(QStringLiteral("LAYER_PEAK"));
    // Set up before the click, because the dialog is answered while the command is still running
    // and ClickMenuItem returns only once it is closed.
    TDialogDriver<TfmSelProdType> product([&](TfmSelProdType& dlg) {
        dlg.SetProduct(prodID, QStringLiteral("БВМК"));
        dlg.SetFolder(kConcentrateFolder, QStringLiteral("Концентраты"));
        dlg.edtComment->insert(QStringLiteral("из рациона"));
        dlg.bbOK->click();
    });
    const QString concentrates = QStringLiteral("select count(*) from DOC_DCT where DOC_TYPE_ID = 23");
    // The database is shared with the other tests, so the growth by one is checked and not an
    // absolute number.
    const int before = Scalar(concentrates).toInt();
    ClickMenuItem(rcpMenu, conc.acSaveConc);
    EXPECT_EQ(product.Count, 1);
    EXPECT_EQ(Scalar(concentrates).toInt(), before + 1);
    ASSERT_FALSE(Boxes.isEmpty());
    EXPECT_TRUE(Boxes.last().startsWith(QStringLiteral("Концентрат успешно сохранен в архив с номером")))
        << Boxes.join(QLatin1Char('|')).toStdString();
    // The highest document id is the one just filed. Its stored share must equal the share of the
    // concentrate's line in the open ration.
    EXPECT_NEAR(Scalar(QStringLiteral("select first 1 e.CONCENTRATE from CONCENTRATE_RCP_EXT e join DOC_DCT d on "
                                      "d.DOC_ID = e.RCP_ID order by d.DOC_ID desc"))
                    .toDouble(),
                Rcp().GetRawByID(RcpIDs::VirtualConcentrateRaw)->RawPct(), 1e-9);

    // Off: asked; No keeps the concentrate, Yes takes its line out.
    Boxes.clear();
    // Only one answer is queued. The first click takes the No and the mode stays; for the second
    // click the queue is empty, so the question gets Yes and the mode goes off.
    Answers = {TMsgAnswer::No};
    ClickMenuItem(rcpMenu, conc.acConc);
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_EQ(Boxes[0], QStringLiteral("Выключение режима \"Концентрат\" приведет к удалению адресного концентрата. Продолжить?"));
    EXPECT_TRUE(conc.acConc->isChecked());
    EXPECT_NE(Rcp().GetRawByID(RcpIDs::VirtualConcentrateRaw), nullptr);
    ClickMenuItem(rcpMenu, conc.acConc);
    EXPECT_FALSE(conc.acConc->isChecked());
    EXPECT_FALSE(conc.acConcDown->isChecked());
    EXPECT_FALSE(Dm->Concentrate().HasConcentrate());
    EXPECT_EQ(Rcp().GetRawByID(RcpIDs::VirtualConcentrateRaw), nullptr);

    // The undo brings the mode back, and the switches follow unasked.
    Boxes.clear();
    Undo();
    EXPECT_TRUE(Dm->Concentrate().HasConcentrate());
    EXPECT_TRUE(conc.acConc->isChecked());
    EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join(QLatin1Char('|')).toStdString();

    // Deleting the concentrate's row switches the mode off without its question.
    ASSERT_NO_FATAL_FAILURE(FocusRaw(RcpIDs::VirtualConcentrateRaw));
    Press(Editor->dgrDDB, Qt::Key_Delete);
    ASSERT_EQ(Boxes.size(), 1) << Boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Boxes[0].startsWith(QStringLiteral("Удалить ингредиент")));
    EXPECT_FALSE(Dm->Concentrate().HasConcentrate());
    EXPECT_FALSE(conc.acConc->isChecked());
    EXPECT_FALSE(conc.acSaveConc->isEnabled());
}

TEST_F(MixEditorCommands, ACompoundFeedOffersTheConcentrateModeButFilesNoConcentrate)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    TMixEditorConcActions& conc = *Cmd->Conc;
    EXPECT_TRUE(conc.acConc->isVisible());
    EXPECT_FALSE(conc.acSaveConc->isVisible()) << "only a ration carries the concentrate line";
    ClickMenuItem(Menu("mnuRcp"), conc.acConc);
    EXPECT_TRUE(Dm->Concentrate().HasConcentrate());
    TColumnEh* membership = Editor->ColumnsCache().RcpColumn(0, mdstMultiblendData, mbctConc);
    ASSERT_NE(membership, nullptr);
    EXPECT_TRUE(membership->Visible()) << "the components are marked by hand";
    // Switching the mode on is one step, although it adds a line and marks the components.
    EXPECT_EQ(UndoCount(), 1);
}

// ------------------------------------------------------------ raw lines

TEST_F(MixEditorCommands, InsAndDelInTheValuesOfAPremixLineAddAndRemoveItsNestedIngredients)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // The stored feed may hold the premix already, so it is added only when it is missing.
    if (!Rcp().GetRawByID(kLayerPremix)) {
        ASSERT_NE(Dm->Raws().AddRaw(kLayerPremix, DemoSet::PriceList, 0), nullptr);
    }
    const int plain = PricedRaw();
    ASSERT_NE(plain, 0);
    // A raw with dose-response tables that the recipe holds already.
    TRaw* matrix = Ctx->RawDct()->GetByID(plain);
    // A single coefficient is enough for the raw to count as one with tables, which is what has it
    // refused as a nested ingredient below.
    matrix->RawQltTensorList().SetCoefficient(5, kProtein, 100, 2.0);
    // The raw comes from the dictionary the whole suite shares, so its tables are emptied again
    // however the test ends.
    const auto noMatrix = ScopeExit([matrix] { matrix->RawQltTensorList().MarkLoadedEmpty(); });
    int added = 0;
    Ctx->RawDct()->ForEach([&](TRaw* raw) {
        // Looks for a raw that can be accepted: not in the recipe and without tables. ForEach goes
        // through the whole dictionary, so the test for 0 keeps the first match.
        if (added == 0 && raw->ID() > 2000 && !Rcp().GetRawByID(raw->ID()) && raw->RawQltTensorList().IsEmpty())
            added = raw->ID();
    });
    ASSERT_NE(added, 0);
    TRaw* asked = nullptr;
    // Stands in for the picking dialog and returns two raws at once, one to be refused and one to
    // be taken, to show that a refusal does not stop the rest.
    RawFrameHooksOf(*Host.App).PickNestedIngredients = [&](const TAppContext&, int, TRaw* host) {
        asked = host;
        return std::vector<int>{plain, added};
    };

    // A plain line takes no ingredients.
    ASSERT_NO_FATAL_FAILURE(FocusRaw(plain));
    EXPECT_FALSE(Cmd->Raws->acAddNestedIngredient->isEnabled());
    ASSERT_NO_FATAL_FAILURE(FocusRaw(kLayerPremix));
    Editor->dgrRawQM->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(Cmd->Raws->acAddNestedIngredient->isEnabled());
    // Both commands answer to Ins, so only one may be enabled at a time, and the focus decides
    // which.
    EXPECT_FALSE(Cmd->acAdd->isEnabled()) << "Ins is the ingredients' here";
    Press(Editor->dgrRawQM, Qt::Key_Insert);
    TRcpRaw* premix = Rcp().GetRawByID(kLayerPremix);
    // The hook is handed the recipe's own line and not the dictionary's raw.
    EXPECT_EQ(asked, premix);
    ASSERT_EQ(Boxes.size(), 1) << Boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Boxes[0], QStringLiteral("Добавляемый ингредиент с матричными значениями питательности уже содержится в сырье."));
    EXPECT_EQ(Captions[0], matrix->RawShortName()) << "the box names the raw";
    EXPECT_TRUE(premix->NestedIngredients().IngredientExists(added)) << "the other one came in";
    EXPECT_FALSE(premix->NestedIngredients().IngredientExists(plain));
    TMemTableEh& values = Dm->RawQlt().mdsRawQltData;
    ASSERT_TRUE(values.Locate(QStringLiteral("RAW_ID"), added)) << "its row among the values";
    // A nutrient id of 0 marks an ingredient's row; rows of nutrients carry their own id. The loop
    // further down uses the same mark to find a nutrient.
    EXPECT_EQ(values.FieldByName(QStringLiteral("QLT_ID")).AsInteger(), 0);
    SaveShot(*Editor, "mix-editor-nested-ingredient.png");

    // Del on the ingredient's row asks with its name.
    Boxes.clear();
    // Read while the cursor still stands on the ingredient's row, since the row is gone after the
    // deletion.
    const QString name = values.FieldByName(QStringLiteral("QLT_NAME")).AsString();
    Editor->dgrRawQM->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(Cmd->Raws->acDeleteNestedIngredient->isEnabled());
    Press(Editor->dgrRawQM, Qt::Key_Delete);
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_EQ(Boxes[0], QStringLiteral("Удалить ингредиент \"%1\"?").arg(name));
    EXPECT_FALSE(premix->NestedIngredients().IngredientExists(added));
    EXPECT_FALSE(values.Locate(QStringLiteral("RAW_ID"), added));
    EXPECT_NE(Rcp().GetRawByID(kLayerPremix), nullptr) << "the line stays";
    // On a nutrient's row Del removes nothing.
    values.First();
    // Stops at the first row that is a nutrient's. The check for the end comes first, and the
    // assertion below catches a table without such a row.
    while (!values.Eof() && values.FieldByName(QStringLiteral("QLT_ID")).AsInteger() == 0)
        values.Next();
    ASSERT_FALSE(values.Eof());
    QApplication::processEvents();
    EXPECT_FALSE(Cmd->Raws->acDeleteNestedIngredient->isEnabled());
}

TEST_F(MixEditorCommands, TheCurrentRawsValuesComeAgainFromItsPriceListOrFromTheDictionary)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const int raw = PricedRaw();
    ASSERT_NE(raw, 0);
    const double listed = ListValue(DemoSet::PriceList, raw, kProtein);
    ASSERT_GT(listed, 0);
    TRcpRaw* line = Rcp().GetRawByID(raw);
    // Moves the recipe's value 3 away from the list's, so the refresh has something to bring back:
    // with 11 in the list the line holds 14 and must return to 11.
    ASSERT_TRUE(Dm->RawQlt().SetRawQltValue(line, kProtein, listed + 3));
    ASSERT_NEAR(Value(raw, kProtein), listed + 3, 1e-9);
    // Counted after the preparing edit, so only the refreshes are measured.
    const int steps = UndoCount();
    ASSERT_NO_FATAL_FAILURE(FocusRaw(raw));
    QMenu* raws = Menu("mnuRaws");
    // Opened here only for its picture, and closed before the submenu is used.
    raws->popup(Editor->mapToGlobal(QPoint(60, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(raws));
    SaveShot(*raws, "mix-editor-raw-menu.png");
    raws->close();
    ClickMenuItem(Cmd->Raws->dxbRefreshRawQlt, Cmd->Raws->acRefreshRawQltFromPriceList);
    EXPECT_NEAR(Value(raw, kProtein), listed, 1e-9);
    EXPECT_EQ(UndoCount(), steps + 1) << "one step, so that closing asks to save";
    EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join(QLatin1Char('|')).toStdString();

    // The dictionary's value, whatever the list says.
    TRaw* dictRaw = Ctx->RawDct()->GetByID(raw);
    const double kept = dictRaw->RawQltList().GetByID(kProtein)->Value();
    // The dictionary is set 1 above the list, so the result tells which source was read: 11 would
    // be the list, 12 the dictionary. The dictionary is shared, hence the restoring below.
    dictRaw->RawQltList().GetByID(kProtein)->SetValue(listed + 1);
    const auto restore = ScopeExit([dictRaw, kept] { dictRaw->RawQltList().GetByID(kProtein)->SetValue(kept); });
    ClickMenuItem(Cmd->Raws->dxbRefreshRawQlt, Cmd->Raws->acRefreshRawQltFromRawDict);
    EXPECT_NEAR(Value(raw, kProtein), listed + 1, 1e-9);
    EXPECT_EQ(UndoCount(), steps + 2);

    // A raw of no price list keeps its values and says why.
    int unlisted = 0;
    for (const auto& other : Rcp().RawList())
        if (other->HotRawListID() == 0 && !other->IsVirtualConcentrate())
            unlisted = other->RawID();
    if (unlisted == 0) {
        // When every line has a price list, a raw is added with list 0, which is what no list
        // means here. The undo count is taken after this, because the addition may be a step
        // itself.
        unlisted = kSilage;
        ASSERT_NE(Dm->Raws().AddRaw(unlisted, 0, 0), nullptr);
    }
    ASSERT_NO_FATAL_FAILURE(FocusRaw(unlisted));
    const int before = UndoCount();
    ClickMenuItem(Cmd->Raws->dxbRefreshRawQlt, Cmd->Raws->acRefreshRawQltFromPriceList);
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_EQ(Boxes[0], QStringLiteral("Ингредиента \"%1\" нет в прайс-листе: его питательность не изменилась.")
                            .arg(Rcp().GetRawByID(unlisted)->RawShortName()));
    EXPECT_EQ(UndoCount(), before);
}

TEST_F(MixEditorCommands, ARawKeptOutOfTheOptimisationGetsNoShareAndIsStoredSo)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // The feed is optimised first, so that its lines have shares to choose from.
    Press(Editor.get(), Qt::Key_F5);
    int used = 0;
    // The raw has to have a real share, over 1 per cent, or the 0 after the second optimisation
    // would prove nothing. The last fitting line is taken.
    for (const auto& line : Rcp().RawList())
        if (line->RawPct() > 1 && !line->IsPremix())
            used = line->RawID();
    ASSERT_NE(used, 0) << Boxes.join(QLatin1Char('|')).toStdString();
    Boxes.clear();
    ASSERT_NO_FATAL_FAILURE(FocusRaw(used));
    QAction* exclude = Cmd->Raws->acIsRcpRawDisabled;
    ChoosePopUp(Editor->dgrDDB, exclude);
    EXPECT_TRUE(Rcp().GetRawByID(used)->IsDisabledIngredient());
    EXPECT_TRUE(Dm->Raws().IsRawDisabled(Rcp().RcpID(), used));
    EXPECT_TRUE(exclude->isChecked());
    // The pop-up menu may have taken the activation, and F5 needs the window and the grid back.
    ASSERT_NO_FATAL_FAILURE(Activate());
    Editor->dgrDDB->setFocus();
    Press(Editor.get(), Qt::Key_F5);
    EXPECT_EQ(Rcp().GetRawByID(used)->RawPct(), 0) << "the optimisation leaves it out";
    // Saved first, because the next check reads the mark from the database and not from the open
    // recipe.
    ClickMenuItem(Menu("mnuRcp"), Editor->acSave);
    EXPECT_EQ(Scalar(QStringLiteral("select IS_RAW_DISABLED from RCPREP where RCP_ID = ? and RAW_ID = ?"), {RcpID, used})
                  .toInt(),
              1);

    // Taken in again from the raw menu, as one more step.
    const int steps = UndoCount();
    ASSERT_NO_FATAL_FAILURE(FocusRaw(used));
    ClickMenuItem(Menu("mnuRaws"), exclude);
    EXPECT_FALSE(Rcp().GetRawByID(used)->IsDisabledIngredient());
    EXPECT_FALSE(exclude->isChecked());
    EXPECT_EQ(UndoCount(), steps + 1);
    // Undoing the last step, the taking in, leaves the raw excluded again.
    Undo();
    EXPECT_TRUE(Rcp().GetRawByID(used)->IsDisabledIngredient());
}

TEST_F(MixEditorCommands, CtrlQTellsWhyARawIsHighlightedAndThePanelFollowsTheCursorUntilClosed)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const int broken = AddOwnRaw(-77);
    int sound = 0;
    // The comparison raw has to pass the check by itself. Nested recipes and the concentrate's
    // line are left out.
    for (const auto& line : Rcp().RawList())
        if (line->RawID() != broken && line->DocID() == 0 && !line->IsVirtualConcentrate() && line->VerifyQlt(&Rcp(), nullptr))
            sound = line->RawID();
    ASSERT_NE(sound, 0);
    // Over a hundred per cent of protein.
    Rcp().GetRawByID(broken)->RawQltByID(kProtein)->SetValue(150);
    // The value above was set straight on the line, past the module's editing methods, so the
    // grid's data has to be built again to know of it.
    Dm->Grids().BuildData(false);
    ASSERT_NO_FATAL_FAILURE(FocusRaw(sound));
    QAction* reason = Cmd->Raws->acRawErrorMsg;
    EXPECT_FALSE(reason->isEnabled()) << "a raw without errors has no reason";
    // The item's visibility is read with the menu open, since the menu is made up for the row
    // under the cursor.
    QMenu* menu = PopUp(Editor->dgrDDB);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(Cmd->Raws->pmiRawErrorMsg->isVisible());
    menu->close();

    ASSERT_NO_FATAL_FAILURE(FocusRaw(broken));
    Press(Editor.get(), Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(Boxes.size(), 1);
    const QString name = Rcp().GetRawByID(broken)->RawShortName();
    EXPECT_TRUE(Boxes[0].startsWith(name + QStringLiteral("\r\nимеет ошибочную питательность:"))) << Boxes[0].toStdString();
    QWidget* panel = Cmd->Raws->pnlRawError;
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(Cmd->Raws->lblRawError->text(), QStringLiteral("Причина подсветки сырья"));
    // The text box gives its line ends back as a single \n while the message uses \r\n, so the
    // message is converted before the two are compared.
    EXPECT_EQ(Cmd->Raws->edtRawError->toPlainText(), QString(Boxes[0]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    menu = PopUp(Editor->dgrDDB);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Cmd->Raws->pmiRawErrorMsg->isVisible()) << "the raw's menu offers the reason";
    SaveShot(*Editor, "mix-editor-raw-error-panel.png");
    menu->close();

    // The panel follows the cursor; the "X" closes it.
    ASSERT_NO_FATAL_FAILURE(FocusRaw(sound));
    QApplication::processEvents();
    EXPECT_TRUE(Cmd->Raws->edtRawError->toPlainText().isEmpty());
    ASSERT_NO_FATAL_FAILURE(FocusRaw(broken));
    QApplication::processEvents();
    EXPECT_TRUE(Cmd->Raws->edtRawError->toPlainText().startsWith(name));
    QTest::mouseClick(Cmd->Raws->btnCloseRawErrorPanel, Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());

    // An archive page has no raw to tell of.
    ASSERT_NO_FATAL_FAILURE(ShowPage(Cmd->SourcePages->tsArchivFeed));
    // The states are worked out at once here, without waiting for the editor to do so on its own.
    Cmd->UpdateActions();
    EXPECT_FALSE(reason->isEnabled());
}

// ------------------------------------------------------------ price lists

TEST_F(MixEditorCommands, ThePriceListsPageAddsReplacesChecksAndDropsPriceLists)
{
    // Set before the editor is opened, so the module and the page are built with several lists
    // allowed. SetUp switches it off for the next test.
    Ctx->RcpSettings.MultiplePriceLists = true;
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Cmd->SourcePages, nullptr);
    ASSERT_NO_FATAL_FAILURE(ShowPage(Cmd->SourcePages->tsHotRaw));
    TDBGridEh* lists = Cmd->SourcePages->dgrHotRawLists;
    TMemTableEh& used = Dm->PriceLists().mdsUsedHotRawLists;
    ASSERT_EQ(used.RecordCount(), 1);
    TMixEditorPriceListActions& prices = *Cmd->PriceListActions;

    // A list to pick from, chosen in the finder.
    int finderStart = -1;
    // Stays in force for the whole test and picks the autumn list each time, so Count goes 1, 2, 3
    // with the adding and the two replacements.
    TDialogDriver<TfmFilterPriceDlg> finder([&](TfmFilterPriceDlg& dlg) {
        // The row the finder opened on is read before Locate moves the cursor; 0 stands for an
        // empty or closed table.
        finderStart = dlg.fdsGroups.Active() && !dlg.fdsGroups.IsEmpty()
                          ? dlg.fdsGroups.FieldByName(QStringLiteral("HOT_RAW_LIST_ID")).AsInteger()
                          : 0;
        ASSERT_TRUE(dlg.fdsGroups.Locate(QStringLiteral("HOT_RAW_LIST_ID"), kAutumnList));
        dlg.bbOK->click();
    });
    ChoosePopUp(lists, prices.acAddPrice);
    ASSERT_EQ(finder.Count, 1) << Boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(used.RecordCount(), 2);
    EXPECT_EQ(Dm->PriceLists().CurrentUsedHotRawListID(), kAutumnList) << "the list comes to pick from";
    const int raw = PricedRaw();
    ASSERT_NE(raw, 0);
    TPriceListRaw* autumn = nullptr;
    // Kept as the yardstick for all price checks below. It is a tenth above the demo price, so the
    // two lists cannot be confused.
    ASSERT_TRUE(Ctx->PriceLists->TryGetByRawID(kAutumnList, raw, autumn));
    TDataSet& raws = *Cmd->SourcePages->dgrRawList->DataSet();
    ASSERT_TRUE(raws.Locate(QStringLiteral("RAW_ID"), raw));
    EXPECT_NEAR(raws.FieldByName(QStringLiteral("PRICE")).AsFloat(), autumn->Price(), 1e-6) << "its raws at its prices";
    SaveShot(*Editor, "mix-editor-price-lists-page.png");
    if (QMenu* menu = PopUp(lists)) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        SaveShot(*menu, "mix-editor-price-lists-menu.png");
        menu->close();
    }

    // A list no line takes its raws from goes.
    ChoosePopUp(lists, prices.acDeleteUnusedPrice);
    EXPECT_EQ(used.RecordCount(), 1);
    EXPECT_FALSE(used.Locate(QStringLiteral("ID"), kAutumnList));

    // The demo list replaced by the autumn one: its lines take the new prices.
    ASSERT_TRUE(used.Locate(QStringLiteral("ID"), DemoSet::PriceList));
    lists->setFocus();
    ChoosePopUp(lists, prices.acReplacePriceList);
    EXPECT_EQ(finder.Count, 2);
    EXPECT_EQ(finderStart, DemoSet::PriceList) << "the finder starts on the list under the cursor";
    EXPECT_EQ(Rcp().GetRawByID(raw)->HotRawListID(), kAutumnList);
    EXPECT_NEAR(Rcp().GetRawByID(raw)->RawPrice(), autumn->Price(), 1e-6);

    // The same list again changes nothing.
    const int steps = UndoCount();
    ASSERT_TRUE(used.Locate(QStringLiteral("ID"), kAutumnList));
    // The finder returns the list that is already in use. Its count still rises, which shows that
    // the command ran, but no undo step is made.
    ChoosePopUp(lists, prices.acReplacePriceList);
    EXPECT_EQ(finder.Count, 3);
    EXPECT_EQ(UndoCount(), steps);

    // The prices of the list under the cursor checked again.
    Dm->SetRawPriceInAllRcps(raw, 1);
    ASSERT_TRUE(used.Locate(QStringLiteral("ID"), kAutumnList));
    // The raw's price was just set to 1, so the autumn price can only come from this command.
    ChoosePopUp(lists, prices.acRefreshPriceByPriceList);
    EXPECT_NEAR(Rcp().GetRawByID(raw)->RawPrice(), autumn->Price(), 1e-6);
    EXPECT_TRUE(used.Locate(QStringLiteral("ID"), kAutumnList)) << "the list its lines take now is used";
}

TEST_F(MixEditorCommands, TheRawListOfThePriceListIsReadAgainAsTheDatabaseHoldsItNow)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ShowPage(Cmd->SourcePages->tsHotRaw));
    TDBGridEh* grid = Cmd->SourcePages->dgrRawList;
    TDataSet& list = *grid->DataSet();
    const int raw = PricedRaw();
    ASSERT_TRUE(list.Locate(QStringLiteral("RAW_ID"), raw));
    const double price = list.FieldByName(QStringLiteral("PRICE")).AsFloat();
    // Another window changes the price and commits.
    {
        // A second transaction plays the other window. The editor's own stays open meanwhile, so
        // the command has to fetch data committed after the editor was loaded.
        TFbTransaction other(Ctx->Copy.Db.get());
        other.StartTransaction();
        ExecFIBSQL(Ctx->Copy.Db.get(),
                   QStringLiteral("update HOT_RAW_LIST set PRICE = PRICE + 100 where HOT_RAW_LIST_ID = 2 and RAW_ID = ?"),
                   {raw}, &other);
        other.Commit();
    }
    // Takes the 100 off again in a transaction of its own, since the other tests share this
    // database.
    const auto restore = ScopeExit([raw] {
        TFbTransaction back(Ctx->Copy.Db.get());
        back.StartTransaction();
        ExecFIBSQL(Ctx->Copy.Db.get(),
                   QStringLiteral("update HOT_RAW_LIST set PRICE = PRICE - 100 where HOT_RAW_LIST_ID = 2 and RAW_ID = ?"),
                   {raw}, &back);
        back.Commit();
    });
    grid->setFocus();
    ChoosePopUp(grid, Cmd->PriceListActions->acRefreshPriceList);
    // The cursor is checked without a new Locate, so the price below is read from the row the
    // command itself returned to.
    ASSERT_EQ(list.FieldByName(QStringLiteral("RAW_ID")).AsInteger(), raw) << "on the same raw";
    EXPECT_NEAR(list.FieldByName(QStringLiteral("PRICE")).AsFloat(), price + 100, 1e-6);
}

TEST_F(MixEditorCommands, TheRecipeIsComposedAgainFromItsPriceListWhenTheUserSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const int raw = PricedRaw();
    ASSERT_NO_FATAL_FAILURE(FocusRaw(raw));
    // Deletes the row under the cursor, which is why the raw was focused first.
    Dm->DelCurrRaw();
    ASSERT_EQ(Rcp().GetRawByID(raw), nullptr);
    QAction* load = Cmd->PriceListActions->acLoadRawFromPrice;
    // Answers the first question only; the second click finds the queue empty and gets Yes.
    Answers = {TMsgAnswer::No};
    ClickMenuItem(Menu("mnuPrices"), load);
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_EQ(Boxes[0], QStringLiteral("Вы действительно хотите выполнить данную операцию?"));
    EXPECT_EQ(Rcp().GetRawByID(raw), nullptr) << "No changes nothing";
    ClickMenuItem(Menu("mnuPrices"), load);
    EXPECT_NE(Rcp().GetRawByID(raw), nullptr) << "the price list's raw is back";
}

// ------------------------------------------------------------ nutrients and view

TEST_F(MixEditorCommands, TheNormsOfTheProductComeBackAsOneStep)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    TRcpQlt* limited = nullptr;
    // The first visible nutrient with a lower limit above 0, so that there is a norm to move away
    // from.
    for (const auto& item : Rcp().QltList())
        if (!limited && item->Visible() && item->QltMin() > 0)
            limited = item.get();
    ASSERT_NE(limited, nullptr);
    // The id and the norm are copied out and the nutrient is looked up again later, so nothing
    // depends on the same object surviving the reload.
    const int qltID = limited->QltID();
    const double norm = limited->QltMin();
    // Raises the lower limit by one: a norm of 16 becomes 17, and the reload has to bring back 16.
    Dm->Edits().SetRcpQltLimit(&Rcp(), qltID, 0, norm + 1, false);
    ASSERT_NEAR(Rcp().GetQltByID(qltID)->QltMin(), norm + 1, 1e-9);
    const int steps = UndoCount();
    Boxes.clear();
    ClickMenuItem(Menu("mnuQlt"), Cmd->acReloadQltConstraints);
    EXPECT_NEAR(Rcp().GetQltByID(qltID)->QltMin(), norm, 1e-9);
    EXPECT_EQ(UndoCount(), steps + 1);
    EXPECT_TRUE(Boxes.isEmpty()) << "the grid shows what came back";

    // Norms that are the product's already: the user hears it, and no step is made.
    ClickMenuItem(Menu("mnuQlt"), Cmd->acReloadQltConstraints);
    EXPECT_EQ(UndoCount(), steps + 1);
    EXPECT_EQ(Boxes, QStringList{QStringLiteral("Нормативы рецепта уже совпадают с нормативами продукта: ничего не изменилось.")});
}

TEST_F(MixEditorCommands, TheNutrientPanelMovesBesideTheRawsAndTheRatiosJoinTheLimitsAsTheUserKeepsThem)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    TMixEditorViewActions& view = *Cmd->View;
    auto* grids = Editor->findChild<QSplitter*>(QStringLiteral("pnlMainGrids"));
    ASSERT_NE(grids, nullptr);
    ASSERT_EQ(grids->orientation(), Qt::Vertical);
    // The attribute panel is shown and hidden together with the widget around it, so that parent
    // is what the test watches.
    QWidget* attributes = Editor->pnlMixAttributes->parentWidget();
    ASSERT_TRUE(attributes->isVisible());
    // This switch is clicked three times in the test: on, off, and on again just before the editor
    // is closed, so that the state to be remembered is not the one a new editor starts with.
    ClickMenuItem(Menu("mnuView"), view.acDisplayRcpQMPanelVert);
    EXPECT_EQ(grids->orientation(), Qt::Horizontal) << "the nutrients at the right of the raws";
    EXPECT_FALSE(attributes->isVisible()) << "the attribute panel gives them room";
    SaveShot(*Editor, "mix-editor-nutrients-beside.png");
    ClickMenuItem(Menu("mnuView"), view.acDisplayRcpQMPanelVert);
    EXPECT_EQ(grids->orientation(), Qt::Vertical);
    EXPECT_TRUE(attributes->isVisible());

    const QTabWidget* pages = Editor->pgcRcpQM;
    ASSERT_TRUE(pages->isTabVisible(pages->indexOf(Editor->tsRcpRelations)));
    ClickMenuItem(Menu("mnuView"), view.acDisplayRelationsInQltList);
    EXPECT_TRUE(Dm->Grids().ShowRelationsInQltList());
    EXPECT_FALSE(pages->isTabVisible(pages->indexOf(Editor->tsRcpRelations)));
    // The limits' grid keeps its table; the ratios come into it as further rows.
    EXPECT_EQ(Editor->dgrRcpQM->DataSet(), &Dm->Grids().mdsRcpQltData);

    // The choices come back in the next editor of the kind.
    ClickMenuItem(Menu("mnuView"), view.acDisplayRcpQMPanelVert);
    // Closed in the order of TearDown. Opening again without this would replace the transaction
    // while the old store and module still refer to it. The settings folder stays, and the second
    // editor reads its choices from there.
    Editor.reset();
    Dm.reset();
    Store.reset();
    Tran.reset();
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(Cmd->View->acDisplayRcpQMPanelVert->isChecked());
    EXPECT_TRUE(Cmd->View->acDisplayRelationsInQltList->isChecked());
    EXPECT_EQ(Editor->findChild<QSplitter*>(QStringLiteral("pnlMainGrids"))->orientation(), Qt::Horizontal);
    EXPECT_TRUE(Dm->Grids().ShowRelationsInQltList());
}

TEST_F(MixEditorCommands, TheEventLogShowsTheEventsOfTheEditorsDocumentOnly)
{
    // The viewer picks the events by this text, so it must match the kind, number and id of the
    // document letter for letter. The other row differs in both number and id.
    const QString mine = QStringLiteral("Рецепт \"LAYER-1\" (ID=%1)").arg(RcpID);
    for (const QString& context : {mine, QStringLiteral("Рецепт \"OTHER\" (ID=1)")}) {
        TFbTransaction tran(Ctx->Copy.Db.get());
        tran.StartTransaction();
        ExecFIBSQL(Ctx->Copy.Db.get(),
                   QStringLiteral("insert into LOG_MESSAGES (LMT_ID, CONTEXT, MSG, PB_USER) values (9, ?, 'saved', 'ADMIN')"),
                   {context}, &tran);
        tran.Commit();
    }
    // A function the viewer calls when it needs a session. It captures nothing, as Ctx is static,
    // and TearDown takes it away.
    Host.App->Service<TLogViewerSessions>().Current = [] {
        TLogViewerSession session;
        session.Database = Ctx->Copy.Db.get();
        session.UserName = QStringLiteral("ADMIN");
        session.IsAdmin = true;
        return session;
    };
    ASSERT_NO_FATAL_FAILURE(Open());
    QStringList contexts;
    TDialogDriver<TLogMessagesViewerForm> viewer([&](TLogMessagesViewerForm& form) {
        TpFIBDataSet& rows = form.Messages();
        for (rows.First(); !rows.Eof(); rows.Next())
            contexts << rows.FieldByName(QStringLiteral("CONTEXT")).AsString();
        // Closes the dialog, without which the click that opened it would not return.
        form.reject();
    });
    ClickMenuItem(Menu("mnuRcp"), Cmd->View->acLogMessages);
    EXPECT_EQ(viewer.Count, 1);
    EXPECT_EQ(contexts, QStringList{mine});
}

TEST_F(MixEditorCommands, TheUndoListSaysHowFarAnEntryGoesBackAndGoesThere)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const int raw = PricedRaw();
    ASSERT_NO_FATAL_FAILURE(FocusRaw(raw));
    // Three steps through the commands.
    ChoosePopUp(Editor->dgrDDB, Cmd->Raws->acIsRcpRawDisabled);
    // (A norm moved away from the product's, so that its reload is a step.)
    for (const auto& item : Rcp().QltList())
        if (item->Visible() && item->QltMin() > 0) {
            // Set straight on the nutrient, so this change makes no undo step. The three steps are
            // then the exclusion, the reload of the norms and the taking in.
            item->SetQltMin(item->QltMin() + 1);
            break;
        }
    Boxes.clear();
    ClickMenuItem(Menu("mnuQlt"), Cmd->acReloadQltConstraints);
    ASSERT_NO_FATAL_FAILURE(FocusRaw(raw));
    ChoosePopUp(Editor->dgrDDB, Cmd->Raws->acIsRcpRawDisabled);
    ASSERT_EQ(UndoCount(), 3) << Boxes.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(Editor->acUndo->isEnabled());
    QMenu* list = Editor->UndoList().pmUndoList;
    list->popup(Editor->UndoList().btnUndoList->mapToGlobal(QPoint(0, Editor->UndoList().btnUndoList->height())));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    ASSERT_NE(Editor->UndoList().dxUndoCaption, nullptr);
    EXPECT_EQ(Editor->UndoList().dxUndoCaption->text(), QStringLiteral("Отмена"));
    const QList<QAction*> entries = list->actions();
    ASSERT_GE(entries.size(), 3);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("Включение ингредиента %1 в оптимизацию").arg(Rcp().GetRawByID(raw)->RawShortName()))
        << "the newest first";
    struct TCase {
        int Entry;
        const char* Caption;
    };
    // An entry undoes itself and all that came after it, so the entry at index 0 stands for 1
    // action and the one at index 2 for 3. The noun's ending changes with the number.
    for (const TCase& c : {TCase{0, "Отмена 1 действия"}, TCase{2, "Отмена 3 действий"}}) {
        QTest::mouseMove(list, list->actionGeometry(entries[c.Entry]).center());
        QApplication::processEvents();
        EXPECT_EQ(Editor->UndoList().dxUndoCaption->text(), QString::fromUtf8(c.Caption));
    }
    SaveShot(*list, "mix-editor-undo-list.png");
    // The oldest of the three entries. Going back to it also undoes the first exclusion, so the
    // raw takes part in the optimisation again.
    QTest::mouseClick(list, Qt::LeftButton, {}, list->actionGeometry(entries[2]).center());
    QApplication::processEvents();
    EXPECT_EQ(UndoCount(), 0) << "the third entry undoes all three";
    EXPECT_FALSE(Rcp().GetRawByID(raw)->IsDisabledIngredient());
}

TEST_F(MixEditorCommands, AnEnzymesValuesThatFailTheCheckBecomeAMatrixThroughTheProgramsDialog)
{
    int offeredKind = -1;
    double offeredDose = -1;
    TBeast kind{nullptr, 25, 0};
    // Given before the editor is opened, because the command shows itself only when the host
    // offers this dialog. It notes what it was offered, adds an animal kind and changes the dose.
    Host.ConvertRawQltToTensor = [&](TRaw& raw, int beastID, double& dose) {
        offeredKind = beastID;
        offeredDose = dose;
        raw.BeastList().Add(&kind);
        // Written back through the reference: 600 was offered, but 500 is the dose the matrix must
        // be built for.
        dose = 500;
        return true;
    };
    ASSERT_NO_FATAL_FAILURE(Open());
    const int raw = AddOwnRaw(-78);
    ASSERT_NO_FATAL_FAILURE(FocusRaw(raw));
    QAction* convert = Cmd->Raws->acConvertRawQltToTensor;
    ASSERT_TRUE(convert->isVisible()) << "the program gives the dialog";
    EXPECT_FALSE(convert->isEnabled()) << "values that pass stay values";
    TRcpRaw* line = Rcp().GetRawByID(raw);
    // Without kinds on the line, the kind offered can only be the one from the recipe's header.
    ASSERT_EQ(line->BeastList().Count(), 0);
    line->RawQltByID(kProtein)->SetValue(150);
    // The upper limit gives the dose offered: 0.06 per cent of a tonne is 0.0006 of 1,000,000 g,
    // that is 600 g.
    line->SetRawMax(0.06);
    // Focused again so that the command's state is worked out with the spoiled value.
    ASSERT_NO_FATAL_FAILURE(FocusRaw(raw));
    const int steps = UndoCount();
    ChoosePopUp(Editor->dgrDDB, convert);
    EXPECT_EQ(UndoCount(), steps + 1) << "closing asks to save";
    EXPECT_EQ(offeredKind, Rcp().Header().BeastType()) << "the line lists no kinds: the recipe's is offered";
    EXPECT_NEAR(offeredDose, 600, 1e-6) << "0.06 % as g/t";
    const TAbstQltTensor* tensor = line->RawQltTensorList().GetByBeastID(25);
    ASSERT_NE(tensor, nullptr);
    // The value has moved: 150 now stands in the matrix at dose 500 for kind 25, and the plain
    // value is 0, which is why the line passes the check.
    EXPECT_DOUBLE_EQ(tensor->GetCoefficient(kProtein, 500).toDouble(), 150);
    EXPECT_DOUBLE_EQ(Value(raw, kProtein), 0);
    EXPECT_TRUE(line->VerifyQlt(&Rcp(), nullptr)) << "the line passes the check now";
}

TEST_F(MixEditorCommands, TheCostsPerKilogramWaitForThePrintsButAreAStepOfTheRecipe)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    QAction* perKg = Cmd->View->acPricePerKG;
    EXPECT_FALSE(perKg->isVisible()) << "only the prints read it";
    const int steps = UndoCount();
    // Triggered directly, because ClickMenuItem insists on a visible item.
    perKg->trigger();
    EXPECT_TRUE(Rcp().Doc().PriceCalcPerKg);
    EXPECT_EQ(UndoCount(), steps + 1);
    ClickMenuItem(Menu("mnuRcp"), Editor->acSave);
    EXPECT_EQ(Scalar(QStringLiteral("select PRICE_CALC_PER_KG from RCPLIST where RCP_ID = ?"), {RcpID}).toInt(), 1);
}

TEST_F(MixEditorCommands, ARecipeOpenedReadOnlyOffersNoneOfTheCommandsThatChangeIt)
{
    ASSERT_NO_FATAL_FAILURE(Open(true));
    // The actions are looked up by object name, so this list has to follow the names the editor
    // gives them.
    for (const char* name :
         {"acConc", "acConcDown", "acSaveConc", "acAddNestedIngredient", "acDeleteNestedIngredient", "acLoadRawFromPrice",
          "acRefreshPriceQltByPriceList", "acRefreshPriceByPriceList", "acRefreshQltByPriceList", "acReplacePriceList",
          "acAddPrice", "acDeleteUnusedPrice", "acReloadQltConstraints", "acRefreshRawQltFromPriceList",
          "acRefreshRawQltFromRawDict", "acConvertRawQltToTensor", "acIsRcpRawDisabled", "acPricePerKG"})
        EXPECT_FALSE(Editor->findChild<QAction*>(QLatin1String(name))->isVisible()) << name;
    // What only shows stays.
    for (const char* name : {"acRawErrorMsg", "acDisplayRcpQMPanelVert", "acDisplayRelationsInQltList"})
        EXPECT_TRUE(Editor->findChild<QAction*>(QLatin1String(name))->isVisible()) << name;
    const int raw = PricedRaw();
    ASSERT_NO_FATAL_FAILURE(FocusRaw(raw));
    Editor->dgrRawQM->setFocus();
    // The key is tried as well, since a command can be reached without its menu. Neither a
    // question nor an undo step may follow.
    Press(Editor->dgrRawQM, Qt::Key_Insert);
    EXPECT_TRUE(Boxes.isEmpty());
    EXPECT_EQ(UndoCount(), 0);
}

} // namespace
