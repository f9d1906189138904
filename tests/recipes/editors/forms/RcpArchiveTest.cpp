// The compound-feed and concentrate archives over a copy of the
// distribution database (its demo recipes in the compound-feed root
// folder), driven as a user drives them: the list of a folder and period,
// marks kept per user, the questions and refusals before a recipe opens,
// a new recipe for a product, deleting (not a programme's recipe), finding
// by number, following saves, the concentrate archive's privileges and the
// end of the program after a failed connection.
#include "core/AbstApplication.h"
#include "core/AttributesList.h"
#include "core/database/QueryHelpers.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "core/forms/ToolBarMenuButton.h"
#include "core/forms/WindowList.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/browsers/DctPackages.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "platform/base/DateTime.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "platform/ui/AppForms.h"
#include "recipes/editors/forms/ArchiveList.h"
#include "recipes/editors/forms/ArchiveListHelpers.h"
#include "recipes/editors/forms/RcpArchiveHost.h"
#include "recipes/editors/forms/PrmxListBrowser.h"
#include "recipes/editors/forms/RcpBrowserKinds.h"
#include "tests/support/DemoRcpContext.h"
#include "tests/support/TestDb.h"
#include "tests/support/MemorySettings.h"
#include "recipes/data/RcpOutsideExports.h"
#include "recipes/editors/forms/RcpArchiveExports.h"
#include "recipes/editors/forms/RcpArchivePackages.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <utility>
#include <tuple>

namespace {

// What the archive asked the editor to open.
struct TOpened {
    // Taken from the "SelKey" parameter of the opening call; tests compare it with the DOC_ID or
    // RCP_ID of the recipe they expect.
    int RcpID;
    // Copied from "IsNewRcp". It tells an opening that follows Insert from one of a recipe already
    // in the list.
    bool IsNew;
    // Derived from the browse mode, not from the parameters: true for bm4ReadOnly, false for
    // whatever other mode is passed.
    bool ReadOnly;
};

// The compound-feed archive with the editor replaced by a note of what it was asked.
template <class TKind>
class TTestArchive : public TKind {
public:
    // Takes the same argument pack as the real window, because ShowBrowser constructs the class
    // given to it as its template argument.
    explicit TTestArchive(const TBrowserArgs& args) : TKind(args) {}
    // Grows by one entry per opening and is not cleared while the window lives, so a second Insert
    // in one window is checked as size 2 and read at index 1.
    std::vector<TOpened> Opened;
    using TKind::UpdateActions;

protected:
    // Stands at the last step of opening. The questions and refusals of the real archive run
    // before it, so an empty Opened means that the archive decided not to open. The base method is
    // not called, hence no editor window appears and the key press returns to the test.
    void OpenRcpEditor(const TParamStore& params, TAbstDctBrowseMode mode) override
    {
        // The braces fill TOpened by position: recipe, new, read-only. Reordering the fields of
        // the struct would silently swap the two flags.
        Opened.push_back({params.GetVar(QStringLiteral("SelKey")).toInt(), params.GetVar(QStringLiteral("IsNewRcp")).toBool(),
                          mode == bm4ReadOnly});
    }
};
using TRcpArchive = TTestArchive<TfmRcpListBrowser>;
using TConcArchive = TTestArchive<TfmConcListBrowser>;
using TPrmxArchive = TTestArchive<TfmPrmxListBrowser>;
using TRacionArchive = TTestArchive<TfmRacionListBrowser>;

// The demo set's dictionaries read from the database, row keys from its generators.
class TDbContext : public TDemoRcpContext {
public:
    // The leading :: is needed: inside the class the plain name finds this member and hides the
    // free function. Keys come from the generators of the copied database, so rows a test inserts
    // through the archive do not collide with the rows stored there.
    int GenID(const QString& generator, int step) override { return static_cast<int>(::GenID(Demo.Db, generator, step)); }
};

// GoogleTest builds a new fixture object for each test, so each one works on its own copy of the
// database and may change rows freely. Tests set up rows, rights and host callbacks first and open
// the archive afterwards, since the window reads them while opening.
class RcpArchive : public ::testing::Test {
protected:
    // The order matters: the client library before the copy, the copy before the connection, the
    // connection before the settings and Rcp, and Rcp before the context taken from it. A failed
    // ASSERT here leaves SetUp and GoogleTest skips the test body, but TearDown still runs.
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        // The copy lies in the fixture's temporary directory and disappears with it.
        DbFile = Dir.filePath(QStringLiteral("archive.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(DbFile, true));
        Db = testing_support::OpenDb(DbFile);
        // A folder below the compound-feed root and a concentrate.
        Exec(QStringLiteral("insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID) values (20, 2, 'Бройлеры', 1)"));
        // Sorted by number, the order in which the archive lists them, so a listing can be
        // compared with this vector directly. It is read before a test changes folders or dates;
        // DemoIDs[0] has the lowest number.
        DemoIDs = Ids(QStringLiteral("select DOC_ID from DOC_DCT where DOC_TYPE_ID = 21 order by DOC_NUM"));
        // Keeps a bare pointer to the database, which is why TearDown resets Vars before Db.
        Vars = std::make_unique<TDBAttributesList>(Db.get(), nullptr);
        // The user whose settings are read and written. The marks of recipes are stored under
        // another ID, the one of the connection, as the test of the marks shows.
        Vars->CurrentUserID = [] { return 1; };
        Vars->MayChangeGlobals = [] { return true; };
        // The host callbacks capture the fixture and look up their value when called, so a test
        // can change the maps, or replace a callback, after SetUp.
        Host.Database = [this] { return Db.get(); };
        Host.Settings = [this] { return static_cast<TAbstAttributesList*>(Vars.get()); };
        Host.WindowList = [this] { return &Windows; };
        // A privilege without an entry gives an empty optional, meaning that nothing is set for
        // it. An entry holding nullopt gives the same result, which lets a looped test withdraw a
        // privilege by assigning nullopt.
        Host.PrivilegeAccess = [this](const QString& privilege) -> std::optional<TAccessType> {
            const auto it = Privileges.find(privilege);
            return it == Privileges.end() ? std::optional<TAccessType>() : it->second;
        };
        // A folder without an entry has full access, and the kind of access list asked about is
        // ignored. With Folders[20] = atNone, folder 20 is hidden while the root folder 2 still
        // answers atAllAccess.
        Host.FolderAccess = [this](TACLType, int id) {
            const auto it = Folders.find(id);
            return it == Folders.end() ? atAllAccess : it->second;
        };
        // No MDI area by default, so the archives open as windows of their own. The test of sizes
        // and widths puts an area here for its duration.
        Host.WorkArea = [] { return nullptr; };
        // Must come before the context is copied from Rcp.App, or the copy would lack what Load
        // fills in.
        Rcp.Load(Db.get());
        // The windows' context: the recipes' own (the database copy and its
        // price lists) with the test's hosts.
        Context = Rcp.App;
        // Set on the copy, so the context inside Rcp keeps its own value of this field.
        Context.Browsers = &Host;
        // Handed over by address. Tests assign members such as SelectProduct or SaveFileDialog
        // later and the windows opened after that find them.
        Context.Store->Provide(&Archive);
        Context.Store->Provide(&Exchange);
        TRcpArchiveHost& archive = Archive;
        archive.RcpContext = [this] { return static_cast<IRcpContext*>(&Rcp); };
        // Reads the flag at the moment of the call, so a test can let the connection fail while a
        // window is already open.
        archive.DBFailed = [this] { return Failed; };
        // Notes the exit code instead of ending the process; -1 in ExitCode means that the program
        // was not asked to end.
        archive.EndProgram = [this](int code) { ExitCode = code; };
        // Keyed by the owning window: two open archives have two entries, and a second
        // registration by the same owner replaces the first.
        archive.AddRcpSavedHandler = [this](const void* owner, TRcpSavedHandler h) { Saved[owner] = std::move(h); };
        archive.RemoveRcpSavedHandler = [this](const void* owner) { Saved.erase(owner); };
    }
    // Goes back through SetUp: windows first, because closing them may still use the database and
    // the settings, then Rcp, the settings and the connection.
    void TearDown() override
    {
        Windows.CloseAllWindows();
        // Lets the work queued by the closing run before the remaining windows are looked for.
        QApplication::processEvents();
        // Browsers that are still there after closing are deleted by hand while Db and Vars exist;
        // left for later, their destructors would run against a closed database.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<TfmAbstDctBrowser*>(w))
                delete b;
        Rcp.Unload();
        Vars.reset();
        Db.reset();
    }
    // Values are bound to the question marks by position, so the list must follow their order in
    // the statement.
    void Exec(const QString& sql, const QVariantList& params = {}) { testing_support::ExecSql(Db.get(), sql, params); }
    // Callers convert the variant. A null value becomes 0 through toInt, so lookups of a product
    // are followed by a check against 0 before the ID is used.
    QVariant Scalar(const QString& sql, const QVariantList& params = {})
    {
        return testing_support::ScalarSql(Db.get(), sql, params);
    }
    // Collects the first column of each row in the order of the statement; a query without rows
    // gives an empty vector.
    std::vector<int> Ids(const QString& sql)
    {
        std::vector<int> ids;
        // A transaction of its own, started after the preceding changes, so that it reads what
        // they committed.
        TFbTransaction tran(Db.get());
        tran.StartTransaction();
        // The query lives in the scope of the loop and is therefore released before the commit
        // below.
        for (IGCFIBQuery q = ExecFIBSQL(Db.get(), sql, {}, &tran); !q->Eof(); q->Next())
            ids.push_back(q->Fields(0).AsInteger());
        tran.Commit();
        return ids;
    }
    // The type is named by the caller, as in Open<TRcpArchive>(). Events are processed before
    // returning, so that work the window queued while opening is done and its list can be read.
    // The pointer is a plain view of the window; closing goes through the window or TearDown.
    template <class T>
    T* Open()
    {
        T* b = ::ShowBrowser<T>(Context, nullptr, nullptr, bm4Browse);
        QApplication::processEvents();
        return b;
    }
    // Returns the recipe IDs in the order of the display, so comparisons check both content and
    // sorting.
    static std::vector<int> Listed(TfmAbstDctBrowser* b)
    {
        std::vector<int> ids;
        TDataSet* ds = b->DefaultDataSet();
        for (int row = 0; row < ds->Rows().DisplayRowCount(); ++row) {
            // Puts the data set on the given display row for one pass of the loop; without it
            // FieldByName would read the current record each time.
            const TDataSet::TRecordScope scope(*ds, row);
            ids.push_back(ds->FieldByName(QStringLiteral("RCP_ID")).AsInteger());
        }
        return ids;
    }
    // Answers 0 when the data set is closed or empty. Callers use 0 as "no current recipe", which
    // the recipe IDs read from the database do not take.
    static int Current(TfmAbstDctBrowser* b)
    {
        TDataSet* ds = b->DefaultDataSet();
        return ds->Active() && !ds->IsEmpty() ? ds->FieldByName(QStringLiteral("RCP_ID")).AsInteger() : 0;
    }
    // Sends the key to the grid as a user would, so the shortcuts and rights checks of the window
    // take part. Message boxes are answered by the recorder, so the key does not wait for a
    // person.
    static void Press(TfmAbstDctBrowser* b, int key)
    {
        b->dgrDDB->setFocus();
        QTest::keyClick(b->dgrDDB, static_cast<Qt::Key>(key));
        QApplication::processEvents();
    }
    // Texts in the order of appearance since the last Boxes.Clear(). Tests often read value(0),
    // which yields an empty string if no box appeared, so "no box" can be compared like a text.
    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const auto& box : Boxes.Boxes())
            texts << box.Text;
        return texts;
    }

    // Declared first and so destroyed last: members go in reverse order, and the directory must
    // outlive the connection to the file in it.
    QTemporaryDir Dir;
    QString DbFile;
    std::unique_ptr<TFbDatabase> Db;
    std::unique_ptr<TDBAttributesList> Vars;
    TAppWindowList Windows;
    TBrowserHost Host;
    // The context the archive windows are opened in: the database copy and the host.
    TAppContext Context;
    // Access by privilege name, empty at the start. The names are those of the window classes,
    // without the test's template around them.
    std::map<QString, std::optional<TAccessType>> Privileges;
    // Access by folder ID; holds just the folders whose access differs from full.
    std::map<int, TAccessType> Folders;
    TDbContext Rcp;
    // What the archives ask of the program, and the package exchange.
    TRcpArchiveHost Archive;
    TDctPackageExchange Exchange;
    // Its size tells how many archive windows listen for saves at the moment, and tests call the
    // stored handlers themselves in place of the editor.
    std::map<const void*, TRcpSavedHandler> Saved;
    bool Failed = false;
    // Starts at a value that the tests do not expect as an exit code, so a missing call is told
    // from a call.
    int ExitCode = -1;
    std::vector<int> DemoIDs;
    // Answers Yes unless a test says otherwise through SetAnswer or SetAnswerer; deletions in the
    // tests are thus confirmed without further steps.
    testing_support::TMessageBoxRecorder Boxes{TMsgAnswer::Yes};
};

// Moves one recipe to a sub-folder and ages another, so that the root's list shows both rules at
// once: DemoIDs[0] must stay in it through the folder tree, and DemoIDs[7] must drop out through
// the period.
TEST_F(RcpArchive, ListsTheKindsRecipesOfTheFolderTreeInThePeriodWithTheDemoFeedsFiled)
{
    // The indexes used below reach 7, so the count is asserted before they are read.
    ASSERT_EQ(DemoIDs.size(), 8u) << "one demo recipe per demo compound feed";
    // One demo recipe moved into the sub-folder, one made two years ago
    // (before the first period: the last year).
    Exec(QStringLiteral("update DOC_DCT set DOC_GROUP_ID = 20 where DOC_ID = ?"), {DemoIDs[0]});
    Exec(QStringLiteral("update DOC_DCT set CDATE = dateadd(-2 year to current_timestamp) where DOC_ID = ?"), {DemoIDs[7]});
    auto* b = Open<TRcpArchive>();
    EXPECT_TRUE(b->windowTitle().startsWith(QStringLiteral("Рецепты комбикормов ("))) << b->windowTitle().toStdString();
    const std::vector<int> root = Listed(b);
    // The expected list is DemoIDs without its last element, seven recipes, with the moved one
    // still in first place by its number.
    EXPECT_EQ(root, std::vector<int>(DemoIDs.begin(), DemoIDs.end() - 1)) << "the root lists its tree, in number order";
    // Moving the current record of the folder data set is the same as choosing a folder in the
    // tree; the list follows once events are processed.
    b->fdsGroups.Locate(QStringLiteral("DOC_GROUP_ID"), 20);
    QApplication::processEvents();
    EXPECT_EQ(Listed(b), std::vector<int>{DemoIDs[0]});
    // Every demo recipe is stored optimised, its shares summing to 100.
    for (int id : DemoIDs) {
        // (Rounded to hundredths a share may leave a nutrient a little outside.)
        EXPECT_NE(Scalar(QStringLiteral("select CALC_STATE from RCPLIST where RCP_ID = ?"), {id}).toInt(), 0) << id;
        // The row with RAW_ID 100 is kept out of the sum. The tolerance allows for adding up
        // binary fractions.
        EXPECT_NEAR(Scalar(QStringLiteral("select sum(RAW_PERCENT) from RCPREP where RCP_ID = ? and RAW_ID <> 100"), {id}).toDouble(),
                    100.0, 1e-6);
    }
    auto* conc = Open<TConcArchive>();
    EXPECT_TRUE(Listed(conc).empty()) << "no concentrates in the demo archive";
    EXPECT_TRUE(conc->windowTitle().startsWith(QStringLiteral("Рецепты концентратов (")));
}

TEST_F(RcpArchive, AFolderOfManyRecipesShowsItsFirstRowsAtOnceAndTheRestAsTheListScrolls)
{
    // 400 recipes in the sub-folder, numbered after the demo recipes.
    constexpr int kMany = 400;
    // One block run by the server instead of 800 single inserts. DOC_ID and DOC_NUM run together
    // from 900000 to 900399, so the order by number is also the order by ID and the first and last
    // rows can be named in advance. The recipes share the lowest product ID.
    Exec(QStringLiteral("execute block as declare i integer = 0; declare p integer; begin "
                        "select min(RAW_ID) from PROD_DICT into :p; "
                        "while (i < %1) do begin "
                        "insert into DOC_DCT (DOC_ID, DOC_TYPE_ID, DOC_NUM, CDATE, MDATE, STRNUM, DOC_GROUP_ID) "
                        "values (900000 + :i, 21, 900000 + :i, current_timestamp, current_timestamp, 'Р-' || :i, 20); "
                        "insert into RCPLIST (RCP_ID, PROD_ID, QNT, PROD_PRICE, CALC_STATE, RSL_ID) "
                        "values (900000 + :i, :p, 100, 25000, 1, 0); "
                        "i = i + 1; end end")
             .arg(kMany));
    // The folder to open in is stored before the window exists: the variable is bound with its
    // type first and then given folder 20, where the 400 recipes are. Opening in the root would
    // put the demo recipes on the first page.
    Vars->BindUserVar(QStringLiteral("TfmRcpListBrowser.LastGrpID"), CFGVT_INT, 20);
    Vars->SetVarValues(QStringLiteral("TfmRcpListBrowser.LastGrpID"), 20);
    auto* b = Open<TRcpArchive>();
    // The height settles how many rows fit the window, and with it the bounds of 20 and 400 used
    // for the row count below.
    b->resize(1000, 600);
    QApplication::processEvents();
    TDataSet* ds = b->DefaultDataSet();
    // Without pending rows the rest of the test would pass for a list that reads everything at
    // once, so it stops here.
    ASSERT_TRUE(ds->Rows().RowsPending()) << "only the first page is read when the folder opens";
    QAbstractItemModel* model = b->dgrDDB->model();
    EXPECT_LT(model->rowCount(), kMany);
    EXPECT_GT(model->rowCount(), 20) << "the rows a window shows";
    EXPECT_EQ(Current(b), 900000);
    // The user pages down to the end of the list: the rows come as it scrolls.
    b->dgrDDB->setFocus();
    // The loop ends when no rows are pending, and after 400 presses at the latest, so a list that
    // stops reading fails the checks below instead of hanging.
    for (int i = 0; i < kMany && ds->Rows().RowsPending(); ++i)
        QTest::keyClick(b->dgrDDB, Qt::Key_PageDown);
    // Paging ends as soon as the last rows are read, which can be before the cursor reaches them;
    // Ctrl+End puts it on the last row, 900000 + 400 - 1 = 900399.
    QTest::keyClick(b->dgrDDB, Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(ds->Rows().RowsPending());
    EXPECT_EQ(model->rowCount(), kMany);
    EXPECT_EQ(Current(b), 900000 + kMany - 1);
    // Marking every recipe of a list freshly opened marks the rows not yet read too.
    b->RefreshRcpList(900000);
    ASSERT_TRUE(ds->Rows().RowsPending());
    // Called while rows are still pending, to show that marking does not depend on what the grid
    // has read so far.
    b->MarkAllRecipes(1);
    // The limit on RCP_ID counts the 400 inserted recipes and leaves the demo ones out.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from SEL_RCPLIST where RCP_ID >= 900000")).toInt(), kMany);
    EXPECT_EQ(b->GetMarkedRcpIDs().size(), static_cast<size_t>(kMany));
}

TEST_F(RcpArchive, AMarkIsTheUsersOwnAndOutlivesTheWindow)
{
    auto* b = Open<TRcpArchive>();
    b->fdsDct.Locate(QStringLiteral("RCP_ID"), DemoIDs[2]);
    // A mark is an ordinary edit of the SEL field: it reaches SEL_RCPLIST with Post, and an edit
    // that is not posted leaves no row there.
    b->fdsDct.Edit();
    b->fdsDct.FieldByName(QStringLiteral("SEL")).SetValue(1);
    b->fdsDct.Post();
    EXPECT_EQ(Scalar(QStringLiteral("select USER_ID from SEL_RCPLIST where RCP_ID = ?"), {DemoIDs[2]}).toInt(), -1)
        << "the program user of the connection (no logins)";
    EXPECT_EQ(b->GetMarkedRcpIDs(), std::vector<int>{DemoIDs[2]});
    b->close();
    QApplication::processEvents();
    // The new window has no memory of the old one, so the mark it reports must come from the
    // database.
    auto* again = Open<TRcpArchive>();
    EXPECT_EQ(again->GetMarkedRcpIDs(), std::vector<int>{DemoIDs[2]});
    again->MarkAllRecipes(0);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from SEL_RCPLIST")).toInt(), 0);
    // Marking after clearing covers the full list: the eight demo recipes lie in the root's tree
    // and in the first period, hence eight rows.
    again->MarkAllRecipes(1);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from SEL_RCPLIST")).toInt(), 8);
}

// Each case opens a fresh archive, presses Enter on one recipe and compares three things: the text
// of the first box, whether the editor was asked for, and whether it was asked read-only.
TEST_F(RcpArchive, OpeningAsksRefusesOrOpensReadOnlyAsTheRightsAndStatusSay)
{
    // Puts DemoIDs[0] under the one folder whose access the cases vary; the other recipes stay in
    // folders with full access.
    Exec(QStringLiteral("update DOC_DCT set DOC_GROUP_ID = 20 where DOC_ID = ?"), {DemoIDs[0]});
    // Gives DemoIDs[1] the status that the "confirmed" case expects the archive to ask about.
    Exec(QStringLiteral("update RCPLIST set RSL_ID = 30 where RCP_ID = ?"), {DemoIDs[1]});
    const struct {
        const char* Case;
        int RcpID;
        // Empty means no entry for folder 20, thus full access.
        std::optional<TAccessType> Folder20;
        TMsgAnswer Answer;
        // The expected text, with %1 for the recipe's number; an empty string means that no box
        // may appear.
        const char* Box;
        bool Opens;
        // Compared only in the cases that open; in the others its value has no effect.
        bool ReadOnly;
    } cases[] = {
        {"full access", DemoIDs[2], {}, TMsgAnswer::Yes, "", true, false},
        {"read-only folder, yes", DemoIDs[0], atReadOnly, TMsgAnswer::Yes,
         "Рецепт недоступен для изменений текущим пользователем системы. Открыть рецепт?", true, true},
        {"read-only folder, no", DemoIDs[0], atReadOnly, TMsgAnswer::No,
         "Рецепт недоступен для изменений текущим пользователем системы. Открыть рецепт?", false, false},
        {"hidden folder", DemoIDs[0], atNone, TMsgAnswer::Yes, " Недостаточно прав для доступа к рецепту с номером %1.",
         false, false},
        {"confirmed", DemoIDs[1], {}, TMsgAnswer::Yes, "Рецепт утвержден и доступен только для просмотра. Открыть рецепт?",
         true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // Rights, boxes and the answer outlive a turn of the loop, so they are set anew for each
        // case; otherwise the access of the "hidden folder" case would carry over into
        // "confirmed".
        Folders.clear();
        if (c.Folder20)
            Folders[20] = *c.Folder20;
        Boxes.Clear();
        Boxes.SetAnswer(c.Answer);
        auto* b = Open<TRcpArchive>();
        ASSERT_TRUE(b->fdsDct.Locate(QStringLiteral("RCP_ID"), c.RcpID));
        const int num = b->fdsDct.FieldByName(QStringLiteral("DOC_NUM")).AsInteger();
        Press(b, Qt::Key_Return);
        const QString box = QString::fromUtf8(c.Box);
        // The number is put in only where the text has a place for it, as arg() on a text without
        // a placeholder would log a warning. In the "hidden folder" case the answer is Yes and the
        // recipe still stays shut: that box is a refusal, not a question.
        EXPECT_EQ(BoxTexts().value(0), box.contains(QLatin1String("%1")) ? box.arg(num) : box);
        ASSERT_EQ(b->Opened.size(), c.Opens ? 1u : 0u);
        if (c.Opens) {
            EXPECT_EQ(b->Opened[0].RcpID, c.RcpID);
            EXPECT_FALSE(b->Opened[0].IsNew);
            EXPECT_EQ(b->Opened[0].ReadOnly, c.ReadOnly);
        }
        // Closed so that the next case begins with a window opened under its own rights.
        b->close();
        QApplication::processEvents();
    }
}

TEST_F(RcpArchive, InsertMakesAStoredNumberedRecipeOfTheChosenProductInTheFolderAndOpensItAsNew)
{
    // The product is found by its external ID, so the test does not depend on the row key it has
    // in the database.
    const int prodID = Scalar(QStringLiteral("select p.RAW_ID from PROD_DICT p join RAW_DICT r on r.RAW_ID = p.RAW_ID "
                                             "where r.EXTERNAL_ID = 'BR_START'"))
                           .toInt();
    ASSERT_NE(prodID, 0);
    int asked = 0;
    // Replaces the choice of a product by the user. It notes the document type it is asked for,
    // which must be the archive's own, and returns the product found above.
    Archive.SelectProduct = [&](int docType) {
        asked = docType;
        return prodID;
    };
    // Read before Insert; the new recipe must get the next number, for example 9 if the highest so
    // far is 8.
    const int lastNum = Scalar(QStringLiteral("select max(DOC_NUM) from DOC_DCT where DOC_TYPE_ID = 21")).toInt();
    // The program's price lists, as a new recipe is composed from them.
    TOwnedDictionaries dictionaries(Rcp.App);
    // Loaded first and then moved into the owner, which keeps it from there on; the local pointer
    // is empty after the move.
    auto lists = std::make_unique<TPriceListDct>(&Rcp.App, Rcp.DbTran.get());
    lists->Load(Rcp.DbTran.get());
    dictionaries.Set(OwnedDct::PriceListDct, std::move(lists));
    Rcp.App.Dictionaries = &dictionaries;
    // Rcp belongs to the fixture and outlives this test body, while the dictionaries are local.
    // The guard is declared after them, so it clears the pointer before they are destroyed.
    const auto noDictionaries = ScopeExit([this] { Rcp.App.Dictionaries = nullptr; });
    auto* b = Open<TRcpArchive>();
    b->fdsGroups.Locate(QStringLiteral("DOC_GROUP_ID"), 20);
    QApplication::processEvents();
    Press(b, Qt::Key_Insert);
    EXPECT_EQ(asked, 21) << BoxTexts().join(QLatin1Char('|')).toStdString();
    // The texts of the boxes are printed on failure, since a refusal of the archive would explain
    // why nothing was opened.
    ASSERT_EQ(b->Opened.size(), 1u) << BoxTexts().join(QLatin1Char('|')).toStdString();
    const int id = b->Opened[0].RcpID;
    EXPECT_TRUE(b->Opened[0].IsNew);
    EXPECT_FALSE(b->Opened[0].ReadOnly);
    // Three columns joined into one string, so a single comparison covers folder, number and type:
    // with a highest number of 8 before, "20/9/21".
    EXPECT_EQ(Scalar(QStringLiteral("select DOC_GROUP_ID || '/' || DOC_NUM || '/' || DOC_TYPE_ID from DOC_DCT where DOC_ID = ?"), {id})
                  .toString(),
              QStringLiteral("20/%1/21").arg(lastNum + 1));
    EXPECT_EQ(Scalar(QStringLiteral("select PROD_ID from RCPLIST where RCP_ID = ?"), {id}).toInt(), prodID);
    EXPECT_EQ(Current(b), id) << "the list stands on the new recipe";
    // Without a price list of the archive's own the recipe is composed from
    // the active one, and it counts the vitamins of every raw as the
    // product's recipe before it (the demo recipe) does.
    EXPECT_EQ(b->List().PriceListID(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("select HOT_RAW_LIST_ID from RCPLIST where RCP_ID = ?"), {id}).toInt(), 2);
    // Looks at the component rows as well as the header, so a recipe stored without its
    // composition would fail here.
    EXPECT_GT(Scalar(QStringLiteral("select count(*) from RCPREP where RCP_ID = ? and HOT_RAW_LIST_ID = 2"), {id}).toInt(), 5);
    EXPECT_EQ(Scalar(QStringLiteral("select CALC_NATIVE_BAV from RCPLIST where RCP_ID = ?"), {id}).toInt(), 1);
    // The product's recipes counting only the premixes' vitamins, the next one does so too.
    Exec(QStringLiteral("update RCPLIST set CALC_NATIVE_BAV = 0 where PROD_ID = ?"), {prodID});
    // The update above also changed the recipe made a moment ago, so whichever earlier recipe of
    // the product is taken as the model, it now holds 0.
    Press(b, Qt::Key_Insert);
    ASSERT_EQ(b->Opened.size(), 2u) << BoxTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("select CALC_NATIVE_BAV from RCPLIST where RCP_ID = ?"), {b->Opened[1].RcpID}).toInt(), 0);
    // The concentrate archive makes none from its list, and says where
    // concentrates come from; its folder tree still takes a new folder.
    auto* conc = Open<TConcArchive>();
    // Brings the states of the commands up to date for the given grid at once, rather than waiting
    // for the window to do so.
    conc->UpdateActions(conc->dgrDDB);
    // Set back from 21, so that a product asked for by mistake would be seen.
    asked = 0;
    Boxes.Clear();
    Press(conc, Qt::Key_Insert);
    EXPECT_TRUE(conc->Opened.empty());
    EXPECT_EQ(asked, 0) << "no product is asked for";
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_TRUE(BoxTexts()[0].startsWith(QStringLiteral("Концентрат не добавляется в архиве"))) << BoxTexts()[0].toStdString();
    EXPECT_EQ(Boxes.Boxes()[0].Icon, TMsgIcon::Information);
    EXPECT_TRUE(conc->acAdd->isEnabled()) << "the command is there to answer";
}

TEST_F(RcpArchive, ARecipeOfAFeedProgrammeIsNotDeletedAnOtherIsAfterTheQuestion)
{
    // A programme and the link row that puts DemoIDs[0] in it; the link is what has to block the
    // deletion.
    Exec(QStringLiteral("insert into FEED_PRG_LIST (FEED_PRG_ID, FEED_PRG_TYPE, FEED_PRG_NAME) values (1, 1, 'Бройлеры 42')"));
    Exec(QStringLiteral("insert into FEED_PRG_RCP (FEED_PRG_ID, RCP_ID) values (1, ?)"), {DemoIDs[0]});
    auto* b = Open<TRcpArchive>();
    b->fdsDct.Locate(QStringLiteral("RCP_ID"), DemoIDs[0]);
    Press(b, Qt::Key_Delete);
    // Checked before back() is called, which must not be used on an empty list.
    ASSERT_FALSE(BoxTexts().isEmpty());
    // The last box counts, as a question may come before the refusal, and its beginning suffices
    // for the comparison.
    EXPECT_TRUE(BoxTexts().back().startsWith(QStringLiteral("Удалить рецепт нельзя так как он включен в кормовую программу")))
        << BoxTexts().back().toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from DOC_DCT where DOC_ID = ?"), {DemoIDs[0]}).toInt(), 1);
    b->fdsDct.Locate(QStringLiteral("RCP_ID"), DemoIDs[3]);
    // The recorder's Yes confirms the deletion. The same key on a recipe outside the programme
    // shows that the refusal above came from the link.
    Press(b, Qt::Key_Delete);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from DOC_DCT where DOC_ID = ?"), {DemoIDs[3]}).toInt(), 0);
    // The component rows must go with the recipe, or they would stay behind without an owner.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RCPREP where RCP_ID = ?"), {DemoIDs[3]}).toInt(), 0);
}

TEST_F(RcpArchive, ThePeriodChosenInItsDialogRunsToTheEndOfItsLastDayAndListsTheRecipesMadeThen)
{
    // An hour before midnight on the last day: a period ending at 2019-02-28 00:00 would not
    // include this recipe.
    Exec(QStringLiteral("update DOC_DCT set CDATE = timestamp '2019-02-28 23:00:00' where DOC_ID = ?"), {DemoIDs[2]});
    auto* b = Open<TRcpArchive>();
    // Set up before the command is triggered, because trigger() does not return until the dialog
    // is closed; the driver fills in the dates and presses OK from inside.
    TDialogDriver<TfmSelPeriod> driver([](TfmSelPeriod& d) {
        d.dtpStartPeriod->setDate(QDate(2019, 2, 1));
        d.dtpFinishPeriod->setDate(QDate(2019, 2, 28));
        d.bbOK->click();
    });
    b->acSelPeriod->trigger();
    EXPECT_DOUBLE_EQ(b->List().StoredPeriod().Start, EncodeDateTime(2019, 2, 1));
    // Dates are counted in days as a double, so adding a part of a day to 28 February moves the
    // end to the close of that day.
    EXPECT_DOUBLE_EQ(b->List().StoredPeriod().Finish, EncodeDateTime(2019, 2, 28) + kArchiveEndOfDay);
    EXPECT_TRUE(b->windowTitle().endsWith(QStringLiteral("(01.02.2019-28.02.2019)"))) << b->windowTitle().toStdString();
    EXPECT_EQ(Listed(b), std::vector<int>{DemoIDs[2]}) << "the recipe of the last evening, alone";
}

TEST_F(RcpArchive, FindByNumberWidensThePeriodForTheRecipeOrSaysWhyNot)
{
    // Puts the recipe outside the first period, so it can be reached only if the search widens
    // what is shown.
    Exec(QStringLiteral("update DOC_DCT set CDATE = timestamp '2020-05-06 10:00:00' where DOC_ID = ?"), {DemoIDs[4]});
    Exec(QStringLiteral("update DOC_DCT set DOC_GROUP_ID = 20 where DOC_ID = ?"), {DemoIDs[5]});
    // Hides folder 20, where DemoIDs[5] has just been moved; the number exists but the user may
    // not see its recipe.
    Folders[20] = atNone;
    auto* b = Open<TRcpArchive>();
    const int num4 = Scalar(QStringLiteral("select DOC_NUM from DOC_DCT where DOC_ID = ?"), {DemoIDs[4]}).toInt();
    const int num5 = Scalar(QStringLiteral("select DOC_NUM from DOC_DCT where DOC_ID = ?"), {DemoIDs[5]}).toInt();
    // Kept to show that the widening affects the shown period and not the stored one. The doubles
    // may be compared exactly, since the value must stay untouched.
    const double storedStart = b->List().StoredPeriod().Start;
    // The result is a code: 0 for a recipe found and made current, 1 for a number that does not
    // exist, 2 for a recipe the user has no access to.
    EXPECT_EQ(b->FindRcpByNum(num4), 0);
    EXPECT_EQ(Current(b), DemoIDs[4]);
    EXPECT_TRUE(b->windowTitle().contains(QStringLiteral("06.05.2020"))) << b->windowTitle().toStdString();
    EXPECT_EQ(b->List().StoredPeriod().Start, storedStart) << "the stored period stays";
    EXPECT_EQ(b->FindRcpByNum(99999), 1);
    EXPECT_EQ(b->FindRcpByNum(num5), 2) << "its folder is hidden from the user";
}

TEST_F(RcpArchive, ASaveHereOrAChangeElsewhereBringsTheListToTheRecipe)
{
    auto* b = Open<TRcpArchive>();
    // Opening the archive registers one handler, and the calls through begin() below rely on there
    // being one.
    ASSERT_EQ(Saved.size(), 1u);
    // Written past the window, so its list holds the old comment until a save is reported; the
    // comment read below proves that the row was read again.
    Exec(QStringLiteral("update DOC_DCT set COMMENT = 'после сохранения' where DOC_ID = ?"), {DemoIDs[6]});
    // The arguments are the document type and the recipe. With type 22 the compound-feed archive
    // must stay where it is, although the ID is one of its own recipes.
    Saved.begin()->second(22, DemoIDs[6]);
    EXPECT_NE(Current(b), DemoIDs[6]) << "another kind's save leaves the list";
    Saved.begin()->second(21, DemoIDs[6]);
    EXPECT_EQ(Current(b), DemoIDs[6]);
    EXPECT_EQ(b->fdsDct.FieldByName(QStringLiteral("COMMENT")).AsString(), QStringLiteral("после сохранения"));
    // The second way to the same result: a change made elsewhere arrives as an application message
    // carrying the recipe's ID.
    SendAppMessage(b, WM_RCPLIST_CHANGED, DemoIDs[1]);
    EXPECT_EQ(Current(b), DemoIDs[1]);
    // The window must withdraw its handler on closing, or a later save would call into a window
    // that is gone.
    b->close();
    QApplication::processEvents();
    EXPECT_TRUE(Saved.empty()) << "the handler leaves with the window";
}

TEST_F(RcpArchive, TheConcentrateArchiveAppliesItsOwnPrivilege)
{
    // The entry names the concentrate window alone; the compound-feed archive opened below finds
    // none and stays open to changes.
    Privileges[QStringLiteral("TfmConcListBrowser")] = atReadOnly;
    auto* conc = Open<TConcArchive>();
    EXPECT_TRUE(conc->BrowserReadOnly());
    auto* rcp = Open<TRcpArchive>();
    EXPECT_FALSE(rcp->BrowserReadOnly());
}

TEST_F(RcpArchive, AFailedConnectionClosesTheWindowWithoutWritingThenEndsTheProgramWithSix)
{
    auto* b = Open<TRcpArchive>();
    // Leaves an edit begun but not posted. Closing a data window normally would store it; after a
    // failed connection it has to be dropped.
    b->fdsDct.Edit();
    b->fdsDct.FieldByName(QStringLiteral("SEL")).SetValue(1);
    Failed = true;
    b->close();
    QApplication::processEvents();
    // Read after the events have run; the stub EndProgram has noted the code in place of ending
    // the test process.
    EXPECT_EQ(ExitCode, 6);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from SEL_RCPLIST")).toInt(), 0);
}

TEST_F(RcpArchive, AProducedMarkOnARecipeNotValuedIsRefused)
{
    // CALC_STATE 0 is the state the check refuses; DemoIDs[1] keeps its stored non-zero state and
    // passes at the end.
    Exec(QStringLiteral("update RCPLIST set CALC_STATE = 0 where RCP_ID = ?"), {DemoIDs[0]});
    auto* b = Open<TRcpArchive>();
    EXPECT_FALSE(b->CheckCalculated(DemoIDs[0]));
    EXPECT_EQ(BoxTexts().value(0), QStringLiteral("Рецепт не рассчитан!"));
    EXPECT_TRUE(b->CheckCalculated(DemoIDs[1]));
}

} // namespace

namespace {

// Covers the three sources of the opening period: the last year when there are no recipes, a start
// moved back to the newest recipe when the last year holds none, and the stored period once there
// is one.
TEST_F(RcpArchive, TheFirstPeriodTakesTheLastYearOrReachesBackToTheNewestRecipeAndAChosenOneStays)
{
    const QDate today = QDate::currentDate();
    // Turns the start, a day count held as a double, into a calendar date and drops the time of
    // day, so it can be compared with QDate values.
    const auto startShown = [](TfmAbstRcpBrowser* b) { return DateTimeToQt(b->List().Period().Start).date(); };
    // No concentrate yet: the last year.
    auto* conc = Open<TConcArchive>();
    EXPECT_EQ(startShown(conc), today.addYears(-1));
    conc->close();
    // A database whose recipes were all made fourteen months ago (in the
    // year before): the first opening reaches back to the newest of them.
    Exec(QStringLiteral("update DOC_DCT set CDATE = dateadd(-14 month to current_timestamp) where DOC_TYPE_ID = 21"));
    // Asked from the database rather than computed here, so the server's month arithmetic and
    // clock decide the expected date.
    const QDate newest = Scalar(QStringLiteral("select max(cast(CDATE as date)) from DOC_DCT where DOC_TYPE_ID = 21")).toDate();
    auto* b = Open<TRcpArchive>();
    // The recipes share one age, so a start at the newest of them must bring in the full list.
    EXPECT_EQ(Listed(b), DemoIDs) << "the archive is not empty in the new year";
    EXPECT_EQ(startShown(b), newest);
    EXPECT_TRUE(b->windowTitle().contains(newest.toString(QStringLiteral("dd.MM.yyyy")))) << b->windowTitle().toStdString();
    b->close();
    QApplication::processEvents();
    EXPECT_FALSE(Scalar(QStringLiteral("select V_VAL from CFG where ATTRIB_NAME = 'TfmRcpListBrowser.FilterStartDate'"))
                     .toString()
                     .isEmpty())
        << "kept for the user";
    // Once stored, the period is the user's: a recipe made today does not move its start.
    Exec(QStringLiteral("update DOC_DCT set CDATE = current_timestamp where DOC_ID = ?"), {DemoIDs[0]});
    // With a recipe of today a period chosen afresh would start one year back; the start staying
    // at the older date shows that the stored one was used.
    b = Open<TRcpArchive>();
    EXPECT_EQ(startShown(b), newest);
    EXPECT_EQ(Listed(b).size(), DemoIDs.size());
}

TEST_F(RcpArchive, OpensInTheWorkAreaAtTheSizeAndColumnWidthsKeptForTheUser)
{
    // A settings path for this test alone, so sizes and widths kept by the program itself do not
    // enter into it.
    TPropStorageManager storage(QStringLiteral("Software\\qel\\PabulonTest\\RcpArchive"));
    const TProgramGridServices grids(storage.Path);
    QMdiArea area;
    area.resize(1600, 1000);
    area.show();
    Host.WorkArea = [&area] { return &area; };
    // The area is a local object and the host outlives it. Declared after the area, this guard
    // resets the callback before the area is destroyed, so TearDown does not meet a dangling
    // pointer.
    const auto leaveArea = ScopeExit([this] { Host.WorkArea = [] { return nullptr; }; });
    // Returns the first window in the area, or null if none opened there; callers check for null
    // before using it.
    const auto openInArea = [&] {
        Open<TRcpArchive>();
        return area.subWindowList().value(0);
    };
    QMdiSubWindow* sub = openInArea();
    ASSERT_NE(sub, nullptr);
    auto* b = qobject_cast<TfmAbstRcpBrowser*>(sub->widget());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(sub->size(), QSize(1280, 760)) << "the first time: room for the tree and the columns";
    // Found by field name, so the test does not depend on the order of the columns.
    const int name = FindGridColumn(b->dgrDDB, QStringLiteral("PROD_NAME"))->Index();
    EXPECT_EQ(b->dgrDDB->columnWidth(name), 260) << "the columns at their own widths, not squeezed";

    // The user makes the window smaller and drags the product column wider.
    sub->resize(900, 560);
    QHeaderView* header = b->dgrDDB->horizontalHeader();
    // The last pixel of the column, where the header takes hold of its border. A column starting
    // at 100 with a width of 260 gives 100 + 260 - 1 = 359.
    const int edge = header->sectionViewportPosition(name) + header->sectionSize(name) - 1;
    const int y = header->height() / 2;
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, y));
    // A drag of 70 pixels takes the width from 260 to about 330; the check below asks for more
    // than 300 and so leaves some room for the style.
    QTest::mouseMove(header->viewport(), QPoint(edge + 70, y));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge + 70, y));
    QApplication::processEvents();
    // The width really reached is kept and compared after reopening, instead of a computed 330.
    const int dragged = b->dgrDDB->columnWidth(name);
    EXPECT_GT(dragged, 300) << "the drag widened the column";
    // Leaves through the window's own exit command, as closing is when the size and widths are
    // stored.
    b->acExit->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(area.subWindowList().isEmpty());

    sub = openInArea();
    ASSERT_NE(sub, nullptr);
    b = qobject_cast<TfmAbstRcpBrowser*>(sub->widget());
    EXPECT_EQ(sub->size(), QSize(900, 560)) << "the size kept for the user";
    EXPECT_EQ(b->dgrDDB->columnWidth(name), dragged) << "the width kept for the user";
    // Maximised, it opens maximised and keeps the size to return to.
    sub->showMaximized();
    b->acExit->trigger();
    QApplication::processEvents();
    sub = openInArea();
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    // Going back to normal shows the size kept earlier: closing while maximised must not have
    // stored the maximised size in its place.
    sub->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(sub->size(), QSize(900, 560));
}

// The premix archive lists the demo premixes of its root folder; Insert
// makes a premix of the chosen premix product: a carrier of every required
// nutrient and the filler, numbered among the premixes.
TEST_F(RcpArchive, ThePremixArchiveMakesAPremixComposedFromItsProductsRequirements)
{
    const int prodID = Scalar(QStringLiteral("select p.RAW_ID from PROD_DICT p join RAW_DICT r on r.RAW_ID = p.RAW_ID "
                                             "where r.EXTERNAL_ID = 'PMX_PIG_AA'"))
                           .toInt();
    ASSERT_NE(prodID, 0);
    int asked = 0;
    // The document type is noted as in the compound-feed test, but here the premix archive must
    // ask with 22.
    Archive.SelectProduct = [&](int docType) {
        asked = docType;
        return prodID;
    };
    auto* b = Open<TPrmxArchive>();
    EXPECT_EQ(Listed(b).size(), 2u) << "the demo premixes";
    const int lastNum = Scalar(QStringLiteral("select max(DOC_NUM) from DOC_DCT where DOC_TYPE_ID = 22")).toInt();
    Press(b, Qt::Key_Insert);
    EXPECT_EQ(asked, 22);
    ASSERT_EQ(b->Opened.size(), 1u) << BoxTexts().join(QLatin1Char('|')).toStdString();
    const int id = b->Opened[0].RcpID;
    // Folder 4 is where the archive stands when it opens, as no other folder is chosen here; the
    // number continues those of type 22, apart from the compound feeds.
    EXPECT_EQ(Scalar(QStringLiteral("select DOC_GROUP_ID || '/' || DOC_NUM || '/' || DOC_TYPE_ID from DOC_DCT where DOC_ID = ?"), {id})
                  .toString(),
              QStringLiteral("4/%1/22").arg(lastNum + 1));
    // 0.5 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(Scalar(QStringLiteral("select PRMX_CONC from RCPLIST where RCP_ID = ?"), {id}).toDouble(), 0.5)
        << "the product's concentration";
    // Lysine and threonine by their carriers, and the filler.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RCPREP where RCP_ID = ? and QLT_ID in (20, 31)"), {id}).toInt(), 2);
    // The filler is marked in PRMX_RAW_LIST, not in the component row itself, hence the join over
    // RCPREP_ID; exactly one component may carry the mark.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RCPREP r join PRMX_RAW_LIST p on p.RCPREP_ID = r.RCPREP_ID "
                                    "where r.RCP_ID = ? and p.IS_FILLER = 1"),
                     {id})
                  .toInt(),
              1);
    EXPECT_NEAR(Scalar(QStringLiteral("select sum(RAW_PERCENT) from RCPREP where RCP_ID = ?"), {id}).toDouble(), 100, 1e-6);
}

} // namespace

TEST_F(RcpArchive, TheMarkedRecipesGoToTheProductionLineTablesAndToTheGrainPlantFileTheUserChose)
{
    TMemorySettings settings;
    Context.Settings = &settings;
    // Gives each recipe a text number made from its numeric one, so the number shown in a question
    // can be traced back to a single recipe further down.
    Exec(QStringLiteral("update DOC_DCT set STRNUM = 'Р-' || DOC_NUM where DOC_TYPE_ID = 21"));
    auto* hidden = Open<TRcpArchive>();
    EXPECT_FALSE(hidden->OutsideExports()->acExport->isVisible()) << "the outside exports are off by default";
    EXPECT_FALSE(hidden->OutsideExports()->acExportSingleRcp->isVisible());
    hidden->close();
    QApplication::processEvents();

    // Both settings are in place before the second window opens; the first window, opened without
    // them, showed neither command.
    settings.SetPerformRcpExport(true);
    settings.SetRcpExportToProgramm(1);
    auto* b = Open<TRcpArchive>();
    TRcpArchiveExports& exports = *b->OutsideExports();
    ASSERT_TRUE(exports.acExport->isVisible());
    ASSERT_TRUE(exports.acExportSingleRcp->isVisible());
    EXPECT_EQ(exports.acExportSingleRcp->text(), QStringLiteral("Экспорт в АИС КХП"));
    // Marks two recipes through the list, as a user would; these marks are the input of both
    // exports below.
    for (int id : {DemoIDs[1], DemoIDs[3]}) {
        b->fdsDct.Locate(QStringLiteral("RCP_ID"), id);
        b->fdsDct.Edit();
        b->fdsDct.FieldByName(QStringLiteral("SEL")).SetValue(1);
        b->fdsDct.Post();
    }
    // Twice: the second replaces the rows of the first.
    for (int run = 0; run < 2; ++run) {
        Boxes.Clear();
        exports.acExport->trigger();
        EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Экспорт выбранных рецептов произведен успешно")});
    }
    // Two recipes after two runs: rows added without replacing the earlier ones would give four.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from OUTBOUND_RCP")).toInt(), 2);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from OUTBOUND_RCP_RAW")).toInt(),
              Scalar(QStringLiteral("select count(*) from RCPREP where RCP_ID in (?, ?)"), {DemoIDs[1], DemoIDs[3]}).toInt());

    // The text file: where the user chose; the first recipe yes, the second no.
    const QString chosen = Dir.filePath(QStringLiteral("export/khp.txt"));
    // The folder is created beforehand, since opening a file for writing does not create the
    // directories above it.
    QDir().mkpath(Dir.filePath(QStringLiteral("export")));
    QString proposed;
    // Notes the proposed path and returns a different one, so the test can tell whether the file
    // goes to the place the user chose.
    Archive.SaveFileDialog = [&](QWidget*, const QString&, const QString& path) {
        proposed = path;
        return chosen;
    };
    Boxes.Clear();
    int asked = 0;
    // Answers by order of the questions: Yes to the first, No to the rest. The file must then hold
    // one recipe out of the two marked.
    Boxes.SetAnswerer([&](const TMessageBoxRequest&) { return ++asked == 1 ? TMsgAnswer::Yes : TMsgAnswer::No; });
    exports.acExportSingleRcp->trigger();
    EXPECT_EQ(QFileInfo(proposed).fileName(), QStringLiteral("ais-khp.txt"));
    ASSERT_EQ(Boxes.Boxes().size(), 2u);
    EXPECT_TRUE(Boxes.Boxes()[0].Text.startsWith(QStringLiteral("Сохранить рецепт ")));
    EXPECT_TRUE(Boxes.Boxes()[0].Text.endsWith(QStringLiteral("\r\nв АИС КХП?")));
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The recipe of the first question, line for line.
    const QString number = Boxes.Boxes()[0].Text.section(QStringLiteral("\r\n"), 0, 0).mid(QStringLiteral("Сохранить рецепт ").size());
    const int first = Scalar(QStringLiteral("select DOC_ID from DOC_DCT where DOC_TYPE_ID = 21 and STRNUM = ?"), {number}).toInt();
    // The order of the two questions is left open; what counts is that the recipe is one of the
    // marked ones.
    EXPECT_TRUE(first == DemoIDs[1] || first == DemoIDs[3]) << number.toStdString();
    auto tr = CreateReadCommittedTransaction(Db.get());
    // The expected bytes come from the same functions that describe a recipe for the grain plant,
    // so this comparison checks which recipe was written and where, not the layout of the lines.
    const QByteArray expected = GrainPlantBytes(GrainPlantLines(Db.get(), tr.get(), first));
    tr->Commit();
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(bytes, expected);
    EXPECT_FALSE(QFileInfo::exists(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ais-khp.txt"))))
        << "nothing beside the program";
}

TEST_F(RcpArchive, TheExcelCommandsWriteTheCurrentOrTheMarkedRecipesIntoTheWorkbookTheUserChose)
{
    std::vector<std::pair<std::vector<int>, QString>> written;
    // Stands in for the workbook writer: it notes the recipes and the file of each call and
    // reports success.
    Archive.SaveRecipesToExcel = [&](const std::vector<int>& ids, const QString& file) {
        written.emplace_back(ids, file);
        return true;
    };
    QString proposed;
    const QString chosen = Dir.filePath(QStringLiteral("recipes.xlsx"));
    Archive.SaveFileDialog = [&](QWidget*, const QString&, const QString& path) {
        proposed = path;
        return chosen;
    };
    auto* b = Open<TRcpArchive>();
    TRcpArchiveExports& exports = *b->OutsideExports();
    ASSERT_TRUE(exports.acSaveRcpToExcel->isVisible());
    EXPECT_EQ(exports.acSaveRecipesToExcel->text(), QStringLiteral("Сохранить выбранные рецепты в MS Excel"));
    // Nothing marked.
    Boxes.Clear();
    // With no marks the command has to stop at its message, before a file name is asked for or the
    // writer is called.
    exports.acSaveRecipesToExcel->trigger();
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Выберите рецепты для выгрузки в Excel.")});
    EXPECT_TRUE(written.empty());
    // The current recipe.
    b->fdsDct.Locate(QStringLiteral("RCP_ID"), DemoIDs[2]);
    // Saves the recipe under the cursor; no marks exist yet, so the one ID written can come from
    // nowhere else.
    exports.acSaveRcpToExcel->trigger();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].first, std::vector<int>{DemoIDs[2]});
    EXPECT_EQ(written[0].second, chosen);
    EXPECT_TRUE(QFileInfo(proposed).fileName().endsWith(QStringLiteral(".xlsx")));
    // The marked ones, in list order.
    for (int id : {DemoIDs[4], DemoIDs[0]}) {
        b->fdsDct.Locate(QStringLiteral("RCP_ID"), id);
        b->fdsDct.Edit();
        b->fdsDct.FieldByName(QStringLiteral("SEL")).SetValue(1);
        b->fdsDct.Post();
    }
    exports.acSaveRecipesToExcel->trigger();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[1].first, b->GetMarkedRcpIDs());
    EXPECT_EQ(written[1].first.size(), 2u);
}

namespace {

// The save button of the archive's tool bar.
TToolBarMenuButton* SaveButton(QWidget* archive)
{
    // Found by object name; the result is null when the tool bar has no such button, and the
    // callers check or rely on that name being there.
    return archive->findChild<TToolBarMenuButton*>(QStringLiteral("tbSaveRecipesToXML"));
}

} // namespace

TEST_F(RcpArchive, TheSaveButtonStandsWhileOneOfItsCommandsIsOfferedAndNotInAReadOnlyArchive)
{
    // Each row says which writers the program provides and whether the archive is read-only. The
    // last row has both writers and still expects no button, so the read-only right outweighs
    // them.
    const struct {
        const char* Name;
        bool Workbooks;
        bool Packages;
        bool ReadOnly;
        bool Shown;
    } cases[] = {
        {"no writer of either", false, false, false, false},
        {"the workbook writer", true, false, false, true},
        {"the package writer", false, true, false, true},
        {"both writers, read-only archive", true, true, true, false},
    };
    for (const auto& c : cases) {
        // An empty std::function stands for a program without that writer. It is spelled out
        // because the two branches of the conditional need a common type, to which the lambda
        // converts.
        Archive.SaveRecipesToExcel = c.Workbooks ? [](const std::vector<int>&, const QString&) { return true; }
                                                          : std::function<bool(const std::vector<int>&, const QString&)>();
        Exchange.WriteDocuments =
            c.Packages ? [](QWidget*, const TDocumentsPackage&) { return true; } : std::function<bool(QWidget*, const TDocumentsPackage&)>();
        // nullopt takes back the entry of an earlier case, as the host treats it like no entry at
        // all.
        Privileges[QStringLiteral("TfmRcpListBrowser")] = c.ReadOnly ? std::optional<TAccessType>(atReadOnly) : std::nullopt;
        auto* b = Open<TRcpArchive>();
        ASSERT_EQ(b->BrowserReadOnly(), c.ReadOnly) << c.Name;
        TToolBarMenuButton* button = SaveButton(b);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Shown(), c.Shown) << c.Name;
        EXPECT_EQ(button->isEnabled(), c.Shown) << c.Name;
        // The menu holds the commands the window offers, each once.
        QStringList commands;
        for (QAction* a : button->Menu()->actions())
            if (!a->isSeparator())
                commands << a->objectName();
        // The same four commands are expected in each case, in this order: the menu is filled
        // regardless of which writers exist, and what varies is the visibility of the commands and
        // of the button.
        EXPECT_EQ(commands.join(QLatin1Char(' ')),
                  QStringLiteral("acSaveRcpToXML acSaveRecipesToXML acSaveRcpToExcel acSaveRecipesToExcel"));
        EXPECT_EQ(b->OutsideExports()->acSaveRcpToExcel->isVisible(), c.Workbooks) << c.Name;
        // Becomes null by itself if closing has already deleted the window; deleting null does
        // nothing. Either way no window of this case remains when the next one opens.
        const QPointer<TRcpArchive> window(b);
        b->close();
        QApplication::processEvents();
        delete window.data();
    }
}

TEST_F(RcpArchive, TheSaveButtonAndThePackageCommandsNameTheArchivesKind)
{
    Archive.SaveRecipesToExcel = [](const std::vector<int>&, const QString&) { return true; };
    // Joins four captions with a bar: the button, loading, saving the current recipe, saving the
    // marked ones. One comparison per archive then shows that they agree on the word for its kind.
    const auto captions = [](TfmAbstRcpBrowser* b) {
        const TRcpArchivePackages& p = *b->Packages();
        return QStringList{SaveButton(b)->text(), p.acLoadRecipesFromXML->text(), p.acSaveRcpToXML->text(),
                           p.acSaveRecipesToXML->text()}
            .join(QLatin1Char('|'));
    };
    EXPECT_EQ(captions(Open<TRcpArchive>()), QStringLiteral("Сохранить рецепты в файл|Загрузить рецепты из файла|"
                                                            "Сохранить выделенный рецепт в файл|Сохранить выбранные рецепты в файл"));
    EXPECT_EQ(captions(Open<TConcArchive>()),
              QStringLiteral("Сохранить концентраты в файл|Загрузить концентраты из файла|"
                             "Сохранить выделенный концентрат в файл|Сохранить выбранные концентраты в файл"));
    auto* rations = Open<TRacionArchive>();
    EXPECT_EQ(captions(rations), QStringLiteral("Сохранить рационы в файл|Загрузить рационы из файла|"
                                                "Сохранить выделенный рацион в файл|Сохранить выбранные рационы в файл"));
    EXPECT_EQ(rations->acAdd->text(), QStringLiteral("Новый рацион по единым нормам кормления"));
    EXPECT_EQ(rations->acCombineRcpsToFeedPrg->text(), QStringLiteral("Объединить рационы в кормовую программу"));
    EXPECT_EQ(captions(Open<TPrmxArchive>()), QStringLiteral("Сохранить премиксы в файл|Загрузить премиксы из файла|"
                                                             "Сохранить выделенный премикс в файл|Сохранить выбранные премиксы в файл"));
}

// "Техкарта" of the premix archive opens the operation sheet of the current
// premix with its client; without the program's sheet it is not offered.
TEST_F(RcpArchive, ThePremixTechCardOpensTheOperationSheetOfTheCurrentPremix)
{
    // Opened before ShowOperList is assigned, so the command exists in the window but has to stay
    // hidden.
    auto* plain = Open<TPrmxArchive>();
    QAction* none = plain->findChild<QAction*>(QStringLiteral("acTechCard"));
    ASSERT_NE(none, nullptr);
    plain->UpdateActions(plain->dgrDDB);
    EXPECT_FALSE(none->isVisible());
    plain->close();

    std::vector<std::pair<int, std::optional<int>>> opened;
    // The client is recorded with the recipe, but only the recipe is compared below.
    Archive.ShowOperList = [&opened](int rcpID, std::optional<int> clientID, QWidget*) {
        opened.emplace_back(rcpID, clientID);
    };
    auto* premixes = Open<TPrmxArchive>();
    QAction* techCard = premixes->findChild<QAction*>(QStringLiteral("acTechCard"));
    ASSERT_NE(techCard, nullptr);
    EXPECT_EQ(techCard->text(), QStringLiteral("Техкарта"));
    premixes->dgrDDB->setFocus();
    premixes->UpdateActions(premixes->dgrDDB);
    ASSERT_TRUE(techCard->isVisible());
    // Remembered before the command runs, so the comparison does not depend on where the list
    // stands afterwards.
    const int current = Current(premixes);
    // With an empty list the command is visible but disabled, and the test ends there.
    if (current == 0) {
        EXPECT_FALSE(techCard->isEnabled()) << "an empty list does nothing";
        return;
    }
    ASSERT_TRUE(techCard->isEnabled());
    techCard->trigger();
    QApplication::processEvents();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().first, current);
}

TEST_F(RcpArchive, TheQualityAnalysisCommandOpensTheControlChartFromTheCompoundFeedsArchiveOnly)
{
    // Without the program's chart the command is not offered.
    auto* plain = Open<TRcpArchive>();
    QAction* none = plain->findChild<QAction*>(QStringLiteral("acSchuhartCard"));
    ASSERT_NE(none, nullptr);
    plain->UpdateActions(plain->dgrDDB);
    EXPECT_FALSE(none->isVisible());
    plain->close();

    int opened = 0;
    // Assigned after the first window closed and before the second opens; the archive offers the
    // command once the callback is there.
    Archive.ShowShuhartChart = [&opened](QWidget*) { ++opened; };
    auto* feeds = Open<TRcpArchive>();
    QAction* chart = feeds->findChild<QAction*>(QStringLiteral("acSchuhartCard"));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->text(), QStringLiteral("Статистический анализ качества"));
    feeds->UpdateActions(feeds->dgrDDB);
    ASSERT_TRUE(chart->isVisible());
    // The button is looked up through its action and clicked with the mouse, which also checks
    // that the tool bar leads to the command.
    QWidget* button = feeds->tbrMain->widgetForAction(chart);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), QStringLiteral("tbSchuhartCard"));
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(opened, 1);
    feeds->close();
    // The concentrates' archive has no chart of its own.
    auto* conc = Open<TConcArchive>();
    QAction* concChart = conc->findChild<QAction*>(QStringLiteral("acSchuhartCard"));
    ASSERT_NE(concChart, nullptr);
    conc->UpdateActions(conc->dgrDDB);
    // ShowShuhartChart is still assigned at this point, so the command is hidden because of the
    // archive's kind.
    EXPECT_FALSE(concChart->isVisible());
}

TEST_F(RcpArchive, TheQualityCertificateCommandOpensTheEditorOfTheArchivesKindForTheCurrentRecipe)
{
    // Without the program's quality windows the command is not offered.
    auto* plain = Open<TRcpArchive>();
    QAction* none = plain->findChild<QAction*>(QStringLiteral("acPrintQltCertEditor"));
    ASSERT_NE(none, nullptr);
    plain->UpdateActions(plain->dgrDDB);
    EXPECT_FALSE(none->isVisible());
    plain->close();

    std::vector<std::tuple<int, int, std::optional<int>>> opened;
    // Records the document type along with the recipe, as one callback serves several archives and
    // must be told which kind is meant.
    Archive.ShowQltCertEditor = [&opened](int docTypeID, int rcpID, std::optional<int> clientID, QWidget*) {
        opened.emplace_back(docTypeID, rcpID, clientID);
    };
    // Generic, because the archives are different types; the word template before findChild is
    // required as the type of b depends on the call. An ASSERT or return inside leaves the lambda
    // and not the test.
    const auto check = [&](auto* b) {
        QAction* a = b->template findChild<QAction*>(QStringLiteral("acPrintQltCertEditor"));
        ASSERT_NE(a, nullptr);
        b->dgrDDB->setFocus();
        b->UpdateActions(b->dgrDDB);
        ASSERT_TRUE(a->isVisible());
        const int current = Current(b);
        if (current == 0) {
            EXPECT_FALSE(a->isEnabled());
            return;
        }
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        QApplication::processEvents();
        ASSERT_FALSE(opened.empty());
        // The last entry belongs to the archive being checked, since earlier calls have left
        // theirs in front of it.
        EXPECT_EQ(std::get<1>(opened.back()), current);
    };
    check(Open<TRcpArchive>());
    check(Open<TPrmxArchive>());
    ASSERT_FALSE(opened.empty());
    // The first entry comes from the compound-feed archive, which was checked first, so its
    // document type must be 21.
    EXPECT_EQ(std::get<0>(opened.front()), 21);
    // The ration archive offers none.
    auto* racion = Open<TRacionArchive>();
    QAction* r = racion->findChild<QAction*>(QStringLiteral("acPrintQltCertEditor"));
    racion->UpdateActions(racion->dgrDDB);
    EXPECT_FALSE(r->isVisible());
}
