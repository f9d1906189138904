// The programme archives over a copy of the distribution database with
// its demo programme "Бройлеры 1000 т" in the compound-feed programmes'
// root folder, driven as a user drives them: the list of a folder and
// period with the current programme's recipes below, Enter through the
// opener the programme editors register (a stub here), the questions
// before an approved programme or a folder the user may only read, a
// folder the user is denied, new, copy, delete, the programme messages,
// and the raw-consumption reports and the comparison printed to PDF and
// read back.
#include "tests/recipes/print/forms/PrintSupport.h"

#include "core/AttributesList.h"
#include "core/forms/FormSupport.h"
#include "core/database/QueryHelpers.h"
#include "core/forms/ToolBarMenuButton.h"
#include "core/forms/WindowList.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/browsers/DctPackages.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "core/forms/GridUtils.h"
#include "platform/base/DateTime.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "platform/ui/AppForms.h"
#include "programmes/FeedPrgEditorOpeners.h"
#include "programmes/forms/FeedPrgList.h"
#include "recipes/editors/forms/ArchiveList.h"
#include "recipes/editors/forms/ArchiveListHelpers.h"
#include "recipes/editors/forms/ArchivePickerBar.h"
#include "recipes/editors/forms/RcpArchiveHost.h"
#include "recipes/model/PrgDocumentLists.h"
#include "recipes/print/storage/RcpListReportStore.h"
#include "tests/support/DemoRcpContext.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <QLineEdit>
#include <map>

namespace {

// Recipe context for the fixture. Code that asks it for a new id gets one from a generator in the
// test's own database copy, so new records don't collide with those the copy already holds.
class TDbContext : public TDemoRcpContext {
public:
    // The leading :: is needed: inside the class a plain GenID would find this method and not the
    // free function. The free function's result is narrowed to int, so ids have to stay within the
    // int range.
    int GenID(const QString& generator, int step) override { return static_cast<int>(::GenID(Demo.Db, generator, step)); }
};

// What the archive asked the programme editor to open.
struct TOpened {
    int FeedPrgID;
    bool ReadOnly;
    bool IsNew;
    int DocType;
};

class FeedPrgList : public ::testing::Test {
protected:
    // A failed ASSERT here returns at once; GoogleTest then skips the test body but still runs
    // TearDown, so TearDown can meet a fixture whose later members were never set up.
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        DbFile = Dir.filePath(QStringLiteral("archive.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(DbFile, true, true));
        Db = testing_support::OpenDb(DbFile);
        // A missing programme gives an empty value, which toInt() turns into 0, so 0 stands for
        // "not found" in the check that follows.
        Demo = Scalar(QStringLiteral("select FEED_PRG_ID from FEED_PRG_LIST where FEED_PRG_NAME = 'Бройлеры 1000 т'")).toInt();
        ASSERT_NE(Demo, 0) << "the demo programme";
        Vars = std::make_unique<TDBAttributesList>(Db.get(), nullptr);
        Vars->CurrentUserID = [] { return 1; };
        Vars->MayChangeGlobals = [] { return true; };
        Host.Database = [this] { return Db.get(); };
        Host.Settings = [this] { return static_cast<TAbstAttributesList*>(Vars.get()); };
        Host.WindowList = [this] { return &Windows; };
        // Runs whenever access is asked for and reads Folders at that moment, so a test may change
        // rights while an archive is open. A folder without an entry has full access; a test
        // therefore enters just the folders it wants to restrict.
        Host.FolderAccess = [this](TACLType, int id) {
            const auto it = Folders.find(id);
            return it == Folders.end() ? atAllAccess : it->second;
        };
        Host.WorkArea = [] { return nullptr; };
        // Loading comes before App is taken, because the assignment picks up what App holds at
        // that moment. The browser host and the three services are added to Context afterwards.
        Rcp.Load(Db.get());
        Context = Rcp.App;
        Context.Browsers = &Host;
        Context.Store->Provide(&Archive);
        Context.Store->Provide(&Exchange);
        Context.Store->Provide(&Editors);
        TRcpArchiveHost& archive = Archive;
        archive.RcpContext = [this] { return static_cast<IRcpContext*>(&Rcp); };
        archive.RecipeEditorEnv = [this] {
            TRcpEditorEnv env;
            env.Host.Rcp = &Rcp;
            env.Database = Db.get();
            return env;
        };
        // Builds a new environment at each call, so a test that calls it gets the present
        // connection and can change its own copy, as the production-mode test does with
        // SAcctEnabled, without touching what the next caller receives.
        archive.ListReportEnv = [this] {
            TRcpListReportEnv env;
            env.Database = Db.get();
            env.Print = Pdf.Env;
            env.Enterprise = QStringLiteral("Демо-комбикормовый завод");
            // The parameter dialog's print, with the parameters as the archive gives them.
            env.SelectReport = [this](const TRcpListReportParams& p, const std::function<void(const TRcpListReportParams&)>& print) {
                // Noted before the print runs, so the parameters stay in Asked even when the print
                // itself is refused with an exception.
                Asked.push_back(p);
                print(p);
            };
            return env;
        };
        Pdf.Settings.SetCurrencyShortName(QStringLiteral("руб."));
        // The programme editors' module is a stub: it notes what it was asked.
        Editors.Register(TMultiBlendDM::fptCompoundFeed, [this](TFeedPrgOpenRequest& r) {
            // The values follow the field order of TOpened, since the braces fill the struct by
            // position. A field added or moved there has to be matched here, above all because the
            // two flags stand side by side and a swap would still compile.
            Opened.push_back({r.Params.GetVar(QStringLiteral("SelKey")).toInt(), r.Params.GetVar(QStringLiteral("ReadOnly")).toBool(),
                              r.Params.GetVar(QStringLiteral("IsNewRcp")).toBool(),
                              r.Params.GetVar(QStringLiteral("DocType")).toInt()});
            return EditorLeftWithOk;
        });
    }
    // Takes things down from the top: windows first, then the recipe context and the settings that
    // use the connection, then the connection itself. Releasing the database earlier would leave
    // the others with a pointer to a closed one.
    void TearDown() override
    {
        Windows.CloseAllWindows();
        // Closing may leave deletions waiting in the event queue; running it here lets them happen
        // before the search for browsers that are still alive.
        QApplication::processEvents();
        // The list is returned by value, so deleting a browser does not change the sequence being
        // walked. The cast restricts the deletion to archive browsers and leaves other top-level
        // widgets alone.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<TfmAbstDctBrowser*>(w))
                delete b;
        Rcp.Unload();
        Vars.reset();
        // The file lies in Dir, which is declared first and so destroyed last; the connection is
        // released well before the temporary directory tries to remove the file.
        Db.reset();
    }
    void Exec(const QString& sql, const QVariantList& params = {}) { testing_support::ExecSql(Db.get(), sql, params); }
    QVariant Scalar(const QString& sql, const QVariantList& params = {})
    {
        return testing_support::ScalarSql(Db.get(), sql, params);
    }
    // The default type lets a bare Open() mean the compound-feed archive, while the other kinds
    // are named explicitly. Events are run before returning so that work the window queued while
    // opening is done when the test looks at it.
    template <class T = TfmFeedPrgList>
    T* Open()
    {
        T* b = ::ShowBrowser<T>(Context, nullptr, nullptr, bm4Browse);
        QApplication::processEvents();
        return b;
    }
    // Reads ids in display order, so comparing the result with a vector checks the order as well
    // as the content. RCP_ID picks the recipe list below; another key is read from the programme
    // list.
    static std::vector<int> Listed(TfmFeedPrgList* b, const QString& key = QStringLiteral("FEED_PRG_ID"))
    {
        std::vector<int> ids;
        // Both branches of the conditional need one common type; the cast to the base class gives
        // it, and the second pointer then converts by itself.
        TDataSet* ds = key == QStringLiteral("RCP_ID") ? static_cast<TDataSet*>(&b->fdsRcpList) : &b->fdsDct;
        // A data set that is not open yields an empty list instead of having its rows read, so a
        // test can treat "nothing loaded" and "nothing listed" alike.
        for (int row = 0; ds->Active() && row < ds->Rows().DisplayRowCount(); ++row) {
            // Sets the field reads below on this row for the length of one pass; the object has to
            // live until the value has been taken.
            const TDataSet::TRecordScope scope(*ds, row);
            ids.push_back(ds->FieldByName(key).AsInteger());
        }
        return ids;
    }
    // Focus is given first and its events are run before the key is sent, so the archive already
    // knows which grid is active when Enter arrives. The second round of events lets whatever
    // Enter queued finish before the test checks the outcome.
    static void PressEnter(TfmFeedPrgList* b, TDBGridEh* grid = nullptr)
    {
        grid = grid ? grid : b->dgrDDB;
        grid->setFocus();
        QApplication::processEvents();
        QTest::keyClick(grid, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Returns the texts in the order the boxes appeared, counted from the start of the test or
    // from the last Boxes.Clear(). Tests that compare the whole list therefore also prove that no
    // further box came up.
    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const auto& box : Boxes.Boxes())
            texts << box.Text;
        return texts;
    }
    // A folder below the compound-feed programmes' root.
    void AddFolder(int id, const QString& name)
    {
        // Writes straight to the table, and no archive is told of it. The tests call this before
        // opening an archive, so that its folder tree is read with the new folder in place.
        Exec(QStringLiteral("insert into FEED_PRG_GROUPS (FP_GROUP_ID, PARENT, FP_GROUP_NAME, SEQUENCE_ID) values (?, 2, ?, 1)"),
             {id, name});
    }
    int DemoRecipeCount()
    {
        return Scalar(QStringLiteral("select count(*) from FEED_PRG_RCP where FEED_PRG_ID = ?"), {Demo}).toInt();
    }

    QTemporaryDir Dir;
    QString DbFile;
    std::unique_ptr<TFbDatabase> Db;
    std::unique_ptr<TDBAttributesList> Vars;
    TAppWindowList Windows;
    TBrowserHost Host;
    TAppContext Context;
    // Access by folder id. An empty map means full access everywhere, which is the state each test
    // starts in.
    std::map<int, TAccessType> Folders;
    TDbContext Rcp;
    // What the archive asks of the program, the package exchange and the
    // programme editors.
    TRcpArchiveHost Archive;
    TDctPackageExchange Exchange;
    TFeedPrgEditorOpeners Editors;
    print_test::TPdfPrints Pdf;
    std::vector<TOpened> Opened;
    std::vector<TRcpListReportParams> Asked;
    // What the stub editor returns to the archive. With false, NewFeedPrg() gives 0 and the
    // programme it had just created is removed again.
    bool EditorLeftWithOk = true;
    int Demo = 0;
    // Answers Yes unless a test sets another answer, so confirmations such as the one for a
    // deletion pass without a user. Being a member with an initializer, it is in place before
    // SetUp opens anything.
    testing_support::TMessageBoxRecorder Boxes{TMsgAnswer::Yes};
};

TEST_F(FeedPrgList, ListsTheDemoProgrammeInTheRootWithItsRecipesBelow)
{
    TfmFeedPrgList* archive = Open();
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(Listed(archive), std::vector<int>{Demo});
    EXPECT_EQ(archive->fdsDct.FieldByName(QStringLiteral("FEED_PRG_NAME")).AsString(), QStringLiteral("Бройлеры 1000 т"));
    // Its tonnes are the sum of its recipes' (100 + 300 + 600 t of the broiler phases).
    EXPECT_NEAR(archive->fdsDct.FieldByName(QStringLiteral("SUM_QNT")).AsFloat(),
                Scalar(QStringLiteral("select sum(l.QNT) from FEED_PRG_RCP f join RCPLIST l on l.RCP_ID = f.RCP_ID "
                                      "where f.FEED_PRG_ID = ?"),
                       {Demo})
                    .toDouble(),
                1e-9);
    // Compares the lower list with the link table instead of a fixed number. The check for more
    // than one recipe that follows keeps the comparison from resting on a trivial list.
    EXPECT_EQ(static_cast<int>(Listed(archive, QStringLiteral("RCP_ID")).size()), DemoRecipeCount());
    EXPECT_GT(DemoRecipeCount(), 1);
    EXPECT_TRUE(archive->windowTitle().startsWith(QStringLiteral("Кормовые программы (")));
    // The other kinds' archives list none of it.
    auto* premixes = Open<TfmPremixPrgList>();
    EXPECT_TRUE(Listed(premixes).empty());
    EXPECT_TRUE(premixes->windowTitle().startsWith(QStringLiteral("Программы премиксов")));
}

TEST_F(FeedPrgList, ThePeriodChosenInItsDialogRunsToTheEndOfItsLastDayAndIsKeptForTheNextOpening)
{
    auto* archive = Open<TfmFeedPrgList>();
    // The driver has to exist before the action is triggered: it fills in and confirms the dialog
    // while the call that opened the dialog is still running.
    TDialogDriver<TfmSelPeriod> driver([](TfmSelPeriod& d) {
        d.dtpStartPeriod->setDate(QDate(2019, 2, 1));
        d.dtpFinishPeriod->setDate(QDate(2019, 2, 28));
        d.bbOK->click();
    });
    archive->acSelPeriod->trigger();
    EXPECT_DOUBLE_EQ(archive->FilterStartDate(), EncodeDateTime(2019, 2, 1));
    // The end is the chosen date plus kArchiveEndOfDay, not midnight at its start. With a bare 28
    // February as the limit, programmes made during that day would fall outside the period.
    EXPECT_DOUBLE_EQ(archive->FilterFinishDate(), EncodeDateTime(2019, 2, 28) + kArchiveEndOfDay);
    EXPECT_TRUE(archive->windowTitle().endsWith(QStringLiteral("(01.02.2019-28.02.2019)")))
        << archive->windowTitle().toStdString();
    EXPECT_TRUE(Listed(archive).empty()) << "the demo programme was made later";
    archive->close();
    auto* again = Open<TfmFeedPrgList>();
    // The dates were not set again after closing, so the second archive can have them from the
    // kept settings alone.
    EXPECT_DOUBLE_EQ(again->FilterStartDate(), EncodeDateTime(2019, 2, 1));
}

TEST_F(FeedPrgList, ThePriceListAndHomeFolderAreKeptForTheUserAndARemovedPriceListIsNoChoice)
{
    const std::map<int, QString> lists{{7, QStringLiteral("Основной")}};
    // An unknown id gets an empty name, which is how the archive learns that a price list no
    // longer exists. The map is captured by reference; the function is replaced further down,
    // before the map goes out of scope.
    Archive.PriceListName = [&lists](int id) {
        const auto found = lists.find(id);
        return found == lists.end() ? QString() : found->second;
    };
    AddFolder(50, QStringLiteral("Бройлеры"));
    auto* archive = Open<TfmFeedPrgList>();
    archive->List().SetPriceListID(7);
    archive->List().SetHomeFolderID(50);
    // Settings are written here explicitly, before the window is closed, so what the next archive
    // reads does not hang on what closing does.
    archive->List().SaveSettings();
    archive->List().ShowPriceListName();
    archive->List().ShowHomeFolderName();
    EXPECT_EQ(archive->List().PickerBar()->edtPriceList->text(), QStringLiteral("Основной"));
    EXPECT_EQ(archive->List().PickerBar()->edtHomeFolder->text(), QStringLiteral("Бройлеры"));
    archive->close();
    auto* again = Open<TfmFeedPrgList>();
    EXPECT_EQ(again->List().PriceListID(), 7);
    EXPECT_EQ(again->List().HomeFolderID(), 50);
    // Kept under the archive's class name, apart from the recipe archives' own.
    EXPECT_EQ(Vars->GetVarValues(QStringLiteral("TfmFeedPrgList.PriceListID")).toInt(), 7);
    // A price list removed since is none any more.
    Archive.PriceListName = [](int) { return QString(); };
    // This same archive returned 7 a moment ago. It now returns 0 without being reopened, so the
    // id is checked against the name when it is read, not just when the settings are loaded.
    EXPECT_EQ(again->List().PriceListID(), 0);
}

TEST_F(FeedPrgList, EnterOpensTheProgrammeThroughTheOpenerItsEditorsRegistered)
{
    TfmFeedPrgList* archive = Open();
    PressEnter(archive);
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_EQ(Opened[0].FeedPrgID, Demo);
    EXPECT_FALSE(Opened[0].ReadOnly);
    EXPECT_FALSE(Opened[0].IsNew);
    EXPECT_EQ(Opened[0].DocType, 21);
    // The flag tells a caller whether the last attempt ended without an editor. It is false after
    // a normal opening and true after a missing opener or an answer of No.
    EXPECT_FALSE(archive->fCancelCreateFeedPrg);
    EXPECT_TRUE(BoxTexts().isEmpty());
    // Without an opener for its kind the archive says so and opens nothing.
    Editors.Register(TMultiBlendDM::fptCompoundFeed, {});
    // Registering an empty function for the kind replaces the earlier opener and counts as having
    // none. Opened keeps its one entry from the first Enter, so a size of 1 afterwards means that
    // this Enter reached no editor.
    PressEnter(archive);
    EXPECT_EQ(Opened.size(), 1u);
    EXPECT_TRUE(archive->fCancelCreateFeedPrg);
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Редактор кормовых программ этого вида недоступен.")});
}

TEST_F(FeedPrgList, AnApprovedProgrammeOrAReadOnlyFolderIsAskedAndOpensForReading)
{
    struct TCase {
        int Status;
        TAccessType Folder;
        const char* Question;
    };
    // Each case has a single reason for the question: the first two set a status and leave the
    // folder open, the third has status 0 and a read-only folder. A wrong text thus points to the
    // one check that produced it.
    const TCase cases[] = {
        {30, atAllAccess, "Кормовая программа утверждена. Открыть для просмотра?"},
        {40, atAllAccess, "Кормовая программа в производстве. Открыть для просмотра?"},
        {0, atReadOnly, "Кормовая программа недоступна для изменений текущим пользователем.\r\nОткрыть для просмотра?"},
    };
    for (const TCase& c : cases) {
        // The status is changed in the database before the archive opens, so the list loads it; an
        // archive that was already open would still hold the earlier value.
        Exec(QStringLiteral("update FEED_PRG_LIST set RSL_ID = ? where FEED_PRG_ID = ?"), {c.Status, Demo});
        Folders[2] = c.Folder;
        Opened.clear();
        Boxes.Clear();
        TfmFeedPrgList* archive = Open();
        // No is tried first and Yes second on the same row. The second Enter has to ask again,
        // which shows that a refusal leaves nothing behind that blocks or skips the question.
        Boxes.SetAnswer(TMsgAnswer::No);
        PressEnter(archive);
        EXPECT_EQ(BoxTexts(), QStringList{QString::fromUtf8(c.Question)}) << c.Status;
        EXPECT_TRUE(Opened.empty()) << "No leaves it closed";
        EXPECT_TRUE(archive->fCancelCreateFeedPrg);
        Boxes.SetAnswer(TMsgAnswer::Yes);
        PressEnter(archive);
        ASSERT_EQ(Opened.size(), 1u) << c.Status;
        EXPECT_TRUE(Opened[0].ReadOnly) << c.Status;
        // The window goes before the next case, so the following Open() starts from the changed
        // status and folder right and not from rows loaded under the previous ones.
        archive->close();
        QApplication::processEvents();
    }
}

TEST_F(FeedPrgList, AUserDeniedTheFolderSeesNeitherItsProgrammesNorAWayIn)
{
    AddFolder(20, QStringLiteral("Закрытая"));
    // Access is denied to the subfolder while the root stays open, which separates this part from
    // the next one: the root's list has to leave out programmes of a subfolder the user may not
    // see.
    Exec(QStringLiteral("update FEED_PRG_LIST set FP_GROUP_ID = 20 where FEED_PRG_ID = ?"), {Demo});
    Folders[20] = atDenyAll;
    TfmFeedPrgList* archive = Open();
    EXPECT_TRUE(Listed(archive).empty()) << "the root lists no programme of the denied folder";
    PressEnter(archive);
    EXPECT_TRUE(Opened.empty());
    EXPECT_FALSE(archive->acEdit->isEnabled());
    // Denied the root, the user sees nothing of the kind.
    Folders.clear();
    Folders[2] = atNone;
    // Changing the map does not touch rows already loaded. The refresh makes the archive ask for
    // access again; 0 names no programme to stand on.
    archive->RefreshAndLocate(0);
    EXPECT_TRUE(Listed(archive).empty());
    PressEnter(archive);
    EXPECT_TRUE(Opened.empty());
    // The reports count nothing of it either.
    EXPECT_TRUE(archive->GetMarkedRcpIDs().empty());
}

TEST_F(FeedPrgList, ANewProgrammeOpensInItsFolderForEditingAndACancelledOneIsNotKept)
{
    AddFolder(20, QStringLiteral("Новые"));
    TfmFeedPrgList* archive = Open();
    const QModelIndex folder = archive->dbtGroups->FindNode(20);
    ASSERT_TRUE(folder.isValid());
    archive->dbtGroups->setCurrentIndex(folder);
    // Called directly after the index changes, so that the folder becomes the current one without
    // the test waiting for a timer. NewFeedPrg() then creates the programme in folder 20 and not
    // in the root.
    archive->dbtGroups->NavigationTimer();
    const int id = archive->NewFeedPrg();
    ASSERT_NE(id, 0);
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_EQ(Opened[0].FeedPrgID, id);
    EXPECT_TRUE(Opened[0].IsNew);
    EXPECT_FALSE(Opened[0].ReadOnly);
    EXPECT_EQ(Scalar(QStringLiteral("select FP_GROUP_ID from FEED_PRG_LIST where FEED_PRG_ID = ?"), {id}).toInt(), 20);
    EXPECT_EQ(Scalar(QStringLiteral("select FEED_PRG_TYPE from FEED_PRG_LIST where FEED_PRG_ID = ?"), {id}).toInt(), 1);
    EXPECT_EQ(archive->CurrentFeedPrgID(), id);
    // From here the stub reports a cancelled editor. The first programme was made while it still
    // reported OK, so the single row counted below must be that one.
    EditorLeftWithOk = false;
    EXPECT_EQ(archive->NewFeedPrg(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from FEED_PRG_LIST where FP_GROUP_ID = 20")).toInt(), 1)
        << "the cancelled one is gone, the first stays";
}

TEST_F(FeedPrgList, MarkedProgrammesAreCopiedWithTheirRecipesAndTheCopyComparesWithItsSource)
{
    TfmFeedPrgList* archive = Open();
    archive->MarkAll(1);
    EXPECT_EQ(Scalar(QStringLiteral("select SEL from FEED_PRG_LIST where FEED_PRG_ID = ?"), {Demo}).toInt(), 1);
    // Works on the marks MarkAll(1) stored in the SEL column and returns the ids of the new
    // programmes. With one programme marked, exactly one id is expected.
    const std::vector<int> copies = archive->CopySelectedFeedPrgs();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from FEED_PRG_RCP where FEED_PRG_ID = ?"), {copies[0]}).toInt(),
              DemoRecipeCount());
    // This link to the source is what a comparison needs: the copy can be compared, while the
    // source, which has no such link, is turned down with a message at the end of the test.
    EXPECT_EQ(Scalar(QStringLiteral("select BASED_ON from FEED_PRG_LIST where FEED_PRG_ID = ?"), {copies[0]}).toInt(), Demo);
    // The archive stands on the new copy after copying. CompareFeedPrgs() is called next without
    // choosing a row and depends on this.
    EXPECT_EQ(archive->CurrentFeedPrgID(), copies[0]);
    EXPECT_EQ(Listed(archive).size(), 2u);
    // The copy beside its source: every recipe's share against its base recipe's.
    archive->CompareFeedPrgs();
    ASSERT_EQ(Pdf.Texts.size(), 1) << BoxTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Pdf.Texts[0].contains(QStringLiteral("Сравнение кормовых программ")));
    EXPECT_TRUE(Pdf.Texts[0].contains(QStringLiteral("Бройлеры 1000 т"))) << Pdf.Texts[0].toStdString();
    // The source has no base: nothing to compare, said so.
    ASSERT_TRUE(archive->fdsDct.Locate(QStringLiteral("FEED_PRG_ID"), Demo));
    archive->CompareFeedPrgs();
    EXPECT_EQ(Pdf.Texts.size(), 1);
    // value(0) gives an empty string when no box was shown, so a missing message fails the
    // comparison instead of reading past the end. As the first text of the test, it also shows
    // that copying and the successful comparison asked nothing.
    EXPECT_EQ(BoxTexts().value(0), QStringLiteral("Кормовая программа не основана на другой программе: сравнивать не с чем."));
}

TEST_F(FeedPrgList, DeletingAProgrammeKeepsItsRecipesAndTheKindsRootFolderStays)
{
    const int recipes = Scalar(QStringLiteral("select count(*) from DOC_DCT")).toInt();
    TfmFeedPrgList* archive = Open();
    // The kind's root (2) is refused, whatever id the tree gives it.
    archive->SetActiveControl(archive->dbtGroups);
    // The active control decides what is deleted: the folder when the tree is active, the
    // programme when the grid is. Calling DeleteRecord() without setting the control first could
    // hit the other one.
    archive->DeleteRecord();
    EXPECT_TRUE(BoxTexts().contains(QStringLiteral("Нельзя удалить корневую папку!")));
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from FEED_PRG_GROUPS where FP_GROUP_ID = 2")).toInt(), 1);
    Boxes.Clear();
    archive->SetActiveControl(archive->dgrDDB);
    archive->DeleteRecord();
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from FEED_PRG_LIST where FEED_PRG_ID = ?"), {Demo}).toInt(), 0);
    // The count covers the whole document table and was taken before anything was deleted, so
    // losing any recipe along with its programme would show up here.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from DOC_DCT")).toInt(), recipes) << "the recipes stay";
    EXPECT_TRUE(Listed(archive).empty());
}

TEST_F(FeedPrgList, TheProgrammeMessagesReloadTheKindsThatHandleThem)
{
    // Both archives are opened before the rows are inserted, so a new programme can appear in a
    // list only after the archive has reloaded it.
    auto* feeds = Open<TfmFeedPrgList>();
    auto* rations = Open<TfmRacionPrgList>();
    // A ration programme another workstation made.
    Exec(QStringLiteral("insert into FEED_PRG_LIST (FEED_PRG_ID, FEED_PRG_TYPE, FP_GROUP_ID, FEED_PRG_NAME, FEED_PRG_NUM, "
                        "CDATE, FEED_PRG_DATE) values (900, 2, 3, 'Дойное стадо', 1, current_timestamp, current_timestamp)"));
    // The first number after the message is the programme the archive should stand on after
    // reloading, here 900; 0 leaves the current one. sendEvent() delivers at once, so the lists
    // can be checked without running the event loop.
    TAppMessageEvent other(WM_RACIONPRGLIST_CHANGED, 900, 0);
    QApplication::sendEvent(feeds, &other);
    EXPECT_EQ(Listed(feeds), std::vector<int>{Demo}) << "not the compound-feed archive's message";
    TAppMessageEvent ration(WM_RACIONPRGLIST_CHANGED, 900, 0);
    QApplication::sendEvent(rations, &ration);
    EXPECT_EQ(Listed(rations), std::vector<int>{900});
    EXPECT_EQ(rations->CurrentFeedPrgID(), 900);
    // The ration archive follows the compound-feed programmes' message (and imports) too.
    Exec(QStringLiteral("insert into FEED_PRG_LIST (FEED_PRG_ID, FEED_PRG_TYPE, FP_GROUP_ID, FEED_PRG_NAME, FEED_PRG_NUM, "
                        "CDATE, FEED_PRG_DATE) values (901, 2, 3, 'Нетели', 2, current_timestamp, current_timestamp)"));
    TAppMessageEvent feed(WM_FEEDPRGLIST_CHANGED, 0, 0);
    QApplication::sendEvent(rations, &feed);
    EXPECT_EQ(Listed(rations), (std::vector<int>{900, 901}));
    EXPECT_EQ(rations->CurrentFeedPrgID(), 900) << "0 keeps the current programme";
    TAppMessageEvent imported(1037, 0, 0);
    // sendEvent() returns what the receiver made of the event, so this checks that the archive
    // handles the message; the content of the list is not compared.
    EXPECT_TRUE(QApplication::sendEvent(feeds, &imported));
}

TEST_F(FeedPrgList, APeriodEndingBeforeItStartsTakesTheDayBeforeItsEnd)
{
    // The fraction is about one second short of midnight: 0.999988 of 86400 seconds is roughly
    // 86399, or 23:59:59. Adding 5 to it for the start below gives a period that begins five days
    // after it ends.
    const TDateTime finish = Date() + 0.999988;
    TfmFeedPrgList* first = Open();
    first->SetPeriod(finish + 5, finish);
    first->close();
    QApplication::processEvents();
    TfmFeedPrgList* archive = Open();
    // The reversed start is replaced by the end minus one day, while the end stays as given. The
    // tolerance of 1e-6 of a day is less than a tenth of a second and just absorbs what storing
    // the value may round off.
    EXPECT_NEAR(archive->FilterStartDate(), finish - 1, 1e-6);
    EXPECT_NEAR(archive->FilterFinishDate(), finish, 1e-6);
}

TEST_F(FeedPrgList, TheRawReportsOfTheMarkedProgrammesPrintToPdf)
{
    TfmFeedPrgList* archive = Open();
    // Nothing marked: said so, nothing printed.
    archive->PrintRawReport(rtRAWO1, QStringLiteral("Расход сырья"));
    EXPECT_TRUE(Pdf.Texts.isEmpty());
    EXPECT_EQ(BoxTexts().size(), 1);
    archive->MarkAll(1);
    // Despite the variable's name this is whichever raw has the largest single share in the
    // programme, with RAW_ID 100 left out. Its name is used to check that the reports print raws
    // at all.
    const QString sunflower = Scalar(QStringLiteral(
        "select first 1 v.RAW_NAME from FEED_PRG_RCP f join RCPREP r on r.RCP_ID = f.RCP_ID "
        "join V_RAW_DICT v on v.RAW_ID = r.RAW_ID where f.FEED_PRG_ID = ? and r.RAW_ID <> 100 and r.RAW_PERCENT > 0 "
        "order by r.RAW_PERCENT desc"), {Demo}).toString();
    ASSERT_FALSE(sunflower.isEmpty());
    // The programme's tonnes with losses: every line of every recipe.
    const double total = Scalar(QStringLiteral(
        "select sum(l.QNT * r.RAW_PERCENT / 100 * coalesce(nullif(r.COEFF_LOST, 0), 1)) from FEED_PRG_RCP f "
        "join RCPLIST l on l.RCP_ID = f.RCP_ID join RCPREP r on r.RCP_ID = l.RCP_ID "
        "where f.FEED_PRG_ID = ? and r.RAW_ID <> 100"), {Demo}).toDouble();
    // Three decimals with English grouping, so 1234.5 becomes "1,234.500". The commas are kept in
    // the comparison further down, and the report has to group digits the same way.
    const QString totalText = QLocale(QLocale::English).toString(total, 'f', 3);
    struct TCase {
        int Type;
        const char* Caption;
    };
    const TCase cases[] = {{rtRAWO1, "Расход сырья"},
                           {rtRAWBYRCP, "Расход по рецептам"},
                           {rtRAWBYP, "Расход сырья по комбикормам"},
                           {rtNORM_CALC, "Нормативная калькуляция"}};
    for (const TCase& c : cases) {
        Pdf.Texts.clear();
        Pdf.ShotName = QStringLiteral("feedprg-report-%1").arg(c.Type);
        archive->PrintRawReport(c.Type, QString::fromUtf8(c.Caption));
        ASSERT_EQ(Pdf.Texts.size(), 1) << c.Type << BoxTexts().join(QLatin1Char('|')).toStdString();
        const QString text = Pdf.Texts[0];
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.Caption))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Демо-комбикормовый завод"))) << c.Type;
        // The first 20 characters are compared, so a long name still matches when the layout wraps
        // or cuts it after that.
        EXPECT_TRUE(text.contains(sunflower.left(20))) << c.Type << text.toStdString();
        if (c.Type != rtNORM_CALC) {
            // Ordinary and no-break spaces are taken out of both texts first, because reading a
            // PDF back may put spaces inside a number. The normative calculation is left out of
            // this check on the total.
            EXPECT_TRUE(text.simplified().remove(QChar(0xA0)).remove(QLatin1Char(' ')).contains(
                QString(totalText).remove(QChar(0xA0)).remove(QLatin1Char(' '))))
                << c.Type << " total " << totalText.toStdString() << "\n" << text.toStdString();
        }
        EXPECT_EQ(Pdf.ExportNames.last(), QString::fromUtf8(c.Caption));
        // The dialog starts by the marked programmes' recipes.
        EXPECT_EQ(Asked.back().SelMode, static_cast<int>(archive->GetMarkedRcpIDs().size()));
        EXPECT_EQ(Asked.back().RepType, c.Type);
    }
}

TEST_F(FeedPrgList, AReportOverRecipesDeletedElsewhereSaysSoAndKeepsTheRest)
{
    TfmFeedPrgList* archive = Open();
    archive->MarkAll(1);
    const std::vector<int> rcps = archive->GetMarkedRcpIDs();
    ASSERT_GT(rcps.size(), 1u);
    // Replaces the fixture's environment with one that has no SelectReport, so nothing is added to
    // Asked and the printer below works from the arguments it is given.
    Archive.ListReportEnv = [this] {
        TRcpListReportEnv env;
        env.Database = Db.get();
        env.Print = Pdf.Env;
        return env;
    };
    // Another workstation deletes one recipe after the user marked them.
    std::vector<int> withGone = rcps;
    // An id that no recipe has plays the part of the deleted one. One missing id among existing
    // ones is reported as a count of 1 and the remaining recipes are still printed; a list made up
    // of missing ids throws.
    withGone.push_back(999999);
    TAbstRcpListDM dm(Archive.ListReportEnv(), RcpListReportStoreOf(Db.get()));
    dm.PrintReport(rtRAWO1, withGone, 21, 0, Date() + 1, QStringLiteral("Расход сырья"));
    EXPECT_EQ(Pdf.Texts.size(), 1);
    EXPECT_TRUE(Pdf.Notices.join(QLatin1Char('|')).contains(QStringLiteral("удалённых с другого рабочего места после выбора: 1")))
        << Pdf.Notices.join(QLatin1Char('|')).toStdString();
    // All of them gone: refused, nothing printed, and the list is never committed.
    EXPECT_THROW(dm.PrintReport(rtRAWO1, {999998, 999999}, 21, 0, Date() + 1, QStringLiteral("Расход сырья")),
                 ERcpPrintRefused);
    EXPECT_EQ(Pdf.Texts.size(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from TTBL_IDLIST")).toInt(), 0);
    // A period that ends before it starts.
    TRcpListReportParams p;
    // Here a reversed period is an error. The archive's own SetPeriod() instead ends up with a
    // corrected start, so callers that build the parameters themselves have to keep start and
    // finish in order.
    p.start = Date();
    p.finish = Date() - 3;
    EXPECT_THROW(dm.BuildRawReport(p), ERcpPrintRefused);
}

} // namespace

namespace {

// The commercial proposal of the marked recipes (here the demo programme's
// three broiler feeds): a column per recipe with its shares, its printable
// nutrients and its price, read back from the PDF; no recipe, no report.
TEST_F(FeedPrgList, TheCommercialProposalPrintsTheMarkedRecipesSharesAndNutrients)
{
    TfmFeedPrgList* archive = Open();
    archive->MarkAll(1);
    const std::vector<int> rcps = archive->GetMarkedRcpIDs();
    // The exact count is asserted because the checks below index rcps[0] directly and an empty
    // list would make that an invalid access.
    ASSERT_EQ(rcps.size(), 3u);
    TAbstRcpListDM dm(Archive.ListReportEnv(), RcpListReportStoreOf(Db.get()));
    Pdf.ShotName = QStringLiteral("commercial-proposal");
    dm.PrintCommPropos(QStringLiteral("Коммерческое предложение"), rcps);
    ASSERT_EQ(Pdf.Texts.size(), 1) << BoxTexts().join(QLatin1Char('|')).toStdString();
    const QString text = Pdf.Texts[0];
    EXPECT_TRUE(text.contains(QStringLiteral("Коммерческое предложение")));
    EXPECT_TRUE(text.contains(QStringLiteral("Демо-комбикормовый завод")));
    // Each recipe's column titled by its product's code and number.
    for (const int id : rcps) {
        const QString title = Scalar(QStringLiteral("select p.KPROD || '-' || d.DOC_NUM from DOC_DCT d join RCPLIST l on "
                                                    "l.RCP_ID = d.DOC_ID join V_PROD_DICT p on p.RAW_ID = l.PROD_ID "
                                                    "where d.DOC_ID = ?"),
                                     {id})
                                  .toString();
        EXPECT_TRUE(text.contains(title)) << title.toStdString() << "\n" << text.toStdString();
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Биологически активные вещества"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Цена без НДС, руб./т"))) << text.toStdString();
    // The price without VAT of each recipe, as its selling-price sheet keeps it.
    for (const int id : rcps) {
        const double price = Scalar(QStringLiteral("select VAL from RCP_OVP where RCP_ID = ? and DOC_TYPE_ID = 21 and "
                                                   "bin_and(FLAG, 8) <> 0"),
                                    {id})
                                 .toDouble();
        // A missing price row would come back as 0 and be searched for as "0.00", which might turn
        // up in the text by chance. Stopping here keeps such a match from passing as a price.
        ASSERT_GT(price, 0) << id;
        // Rounds half away from zero before formatting: 12345.678 becomes 1234567.8, then 1234568,
        // then "12345.68".
        const QString priceText = QString::number(std::round(price * 100) / 100, 'f', 2);
        EXPECT_TRUE(text.contains(priceText)) << priceText.toStdString();
    }
    // The largest share of the first recipe, with its raw's name, as stored.
    const QString raw = Scalar(QStringLiteral("select first 1 coalesce(r.RAW_SHORT_NAME, d.RAW_NAME) from RCPREP p "
                                              "join V_RAW_DICT_RAW r on r.RAW_ID = p.RAW_ID join V_RAW_DICT d on "
                                              "d.RAW_ID = p.RAW_ID where p.RCP_ID = ? order by p.RAW_PERCENT desc"),
                               {rcps[0]})
                            .toString();
    const double share = Scalar(QStringLiteral("select max(RAW_PERCENT) from RCPREP where RCP_ID = ?"), {rcps[0]}).toDouble();
    EXPECT_TRUE(text.contains(raw.left(16))) << raw.toStdString() << "\n" << text.toStdString();
    // Rounds to three decimals and strips the zeros at the end together with a dot left bare:
    // "12.500" becomes "12.5" and "30.000" becomes "30". The 30 keeps its own zero, because the
    // match has to run to the end of the text and starts at the dot.
    const QString shareText = QString::number(std::round(share * 1000) / 1000, 'f', 3).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    // Either decimal mark is accepted, so the check holds whether the report writes 12.5 or 12,5.
    EXPECT_TRUE(text.contains(shareText) || text.contains(QString(shareText).replace(QLatin1Char('.'), QLatin1Char(','))))
        << shareText.toStdString() << "\n" << text.toStdString();
    // Picks the first printable nutrient by sequence, leaving out trace elements and rows that
    // name a second nutrient. An empty result would be contained in any text, hence the check for
    // it before the search.
    const QString nutrient = Scalar(QStringLiteral("select first 1 v.QLT_SHORT_NAME from RCPCORRQ q join V_QLT_DICT v on "
                                                   "v.QLT_ID = q.QLT_ID where q.RCP_ID = ? and q.PRINTABLE = 1 and "
                                                   "q.QLT_ID_2 is null and v.IS_TRACE_ELEMENT = 0 order by v.SEQUENCE_ID"),
                                    {rcps[0]})
                                 .toString();
    ASSERT_FALSE(nutrient.isEmpty()) << "the demo recipes print nutrients";
    EXPECT_TRUE(text.contains(nutrient)) << nutrient.toStdString();
    // Nothing marked: refused in words; the id list is never committed.
    EXPECT_THROW(dm.PrintCommPropos(QStringLiteral("Коммерческое предложение"), {}), ERcpPrintRefused);
    EXPECT_EQ(Pdf.Texts.size(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from TTBL_IDLIST")).toInt(), 0);
}

} // namespace

namespace {

// A click on a column's title sorts the list; the sort is kept for the user
// and the archive opens with it, its column marked, the next time.
TEST_F(FeedPrgList, TheSortOfTheListIsKeptAndComesBackWithTheNextOpening)
{
    TfmFeedPrgList* archive = Open();
    archive->MarkAll(1);
    // The copy gives the list a second row; with a single programme, ascending and descending
    // order would look the same.
    ASSERT_EQ(archive->CopySelectedFeedPrgs().size(), 1u);
    // The click is aimed by the header's section positions and sizes, so the window is shown and
    // its events run first to have the columns laid out.
    archive->show();
    QApplication::processEvents();
    const TColumnEh* number = FindGridColumn(archive->dgrDDB, QStringLiteral("FEED_PRG_NUM"));
    ASSERT_NE(number, nullptr);
    auto* bar = static_cast<QHeaderView*>(archive->dgrDDB->horizontalHeader());
    const auto clickTitle = [&] {
        const int section = number->Index();
        // The click goes to the middle of the section, away from the borders where a press would
        // start resizing a column. It is sent to the header's viewport, the widget that receives
        // mouse input in a Qt scroll area.
        QTest::mouseClick(bar->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(bar->sectionViewportPosition(section) + bar->sectionSize(section) / 2, bar->height() - 4));
        QApplication::processEvents();
    };
    const auto numbers = [](TfmFeedPrgList* b) {
        std::vector<int> shown;
        for (int row = 0; row < b->fdsDct.Rows().DisplayRowCount(); ++row) {
            const TDataSet::TRecordScope scope(b->fdsDct, row);
            shown.push_back(b->fdsDct.FieldByName(QStringLiteral("FEED_PRG_NUM")).AsInteger());
        }
        return shown;
    };
    clickTitle(); // ascending
    clickTitle(); // descending
    EXPECT_EQ(number->Title().SortMarker(), smDownEh);
    const std::vector<int> descending = numbers(archive);
    ASSERT_EQ(descending.size(), 2u);
    // The strict comparison needs the copy to have a number of its own. With equal numbers the
    // order kept after reopening would prove nothing.
    EXPECT_GT(descending[0], descending[1]);
    EXPECT_EQ(Vars->GetVarValues(QStringLiteral("TfmFeedPrgList.FPSortField")).toString(), QStringLiteral("FEED_PRG_NUM"));
    // Closed (the window goes), and opened again.
    archive->close();
    QApplication::processEvents();
    TfmFeedPrgList* again = Open();
    // Compared with the order read before closing. No title is clicked in the new window, so the
    // order has to come from the stored sort.
    EXPECT_EQ(numbers(again), descending);
    const TColumnEh* marked = FindGridColumn(again->dgrDDB, QStringLiteral("FEED_PRG_NUM"));
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->Title().SortMarker(), smDownEh);
}

} // namespace

namespace {

// The brigade reports over the production records: a row per day, a column
// per unit, the day's and the cumulative tonnes, the units' and the grand
// totals; another brigade's records count nothing, and a brigade without
// records in the period gives no report.
TEST_F(FeedPrgList, TheBrigadeReportsCountTheBrigadesProductionByDayAndUnit)
{
    const int rcp = Scalar(QStringLiteral("select min(RCP_ID) from FEED_PRG_RCP where FEED_PRG_ID = ?"), {Demo}).toInt();
    // Weights are entered in kilograms and the reports show tonnes. The record of the second
    // brigade has a conspicuous 9999 kg, so that a leak into this report would be easy to find as
    // 9.999.
    const struct {
        const char* Day;
        int Brigade, Unit;
        double Kg;
    } records[] = {{"2026-03-01", 1, 1, 1000}, {"2026-03-01", 1, 2, 500}, {"2026-03-02", 1, 1, 2000}, {"2026-03-01", 2, 1, 9999}};
    for (const auto& r : records)
        Exec(QStringLiteral("insert into \"QZW Rcp Make\" (ID, RCP_ID, XDATE, QNT, WGROUP_ID, UNIT_ID) "
                            "values (gen_id(QZW_RCP_MAKE_GEN, 1), ?, ?, ?, ?, ?)"),
             {rcp, QDate::fromString(QString::fromLatin1(r.Day), Qt::ISODate), r.Kg, r.Brigade, r.Unit});
    const TDateTime start = DateFromQt(QDate(2026, 3, 1)), finish = DateFromQt(QDate(2026, 3, 31)) + 0.999988;
    TAbstRcpListDM dm(Archive.ListReportEnv(), RcpListReportStoreOf(Db.get()));
    for (const int kind : {rtROBYWG, rtROBYWG_INC}) {
        SCOPED_TRACE(kind);
        Pdf.Texts.clear();
        Pdf.ShotName = QStringLiteral("brigade-report-%1").arg(kind);
        const QString caption = kind == rtROBYWG ? QStringLiteral("Расход кормов бригадами")
                                                 : QStringLiteral("Расход кормов бригадами (нарастающий итог)");
        dm.PrintReport(kind, {}, 21, start, finish, caption);
        ASSERT_EQ(Pdf.Texts.size(), 1) << BoxTexts().join(QLatin1Char('|')).toStdString();
        // Runs of white space, line breaks included, become single spaces, which lets a table row
        // be searched for as one string. The expected rows depend on the column order: day,
        // running total, then the same pair for each unit.
        const QString text = Pdf.Texts[0].simplified();
        EXPECT_TRUE(text.contains(caption + QStringLiteral(", бригада № 1"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Корпус 1")) && text.contains(QStringLiteral("Корпус 2")));
        // 1 March: 1.5 t (unit 1 1.0, unit 2 0.5); 2 March: 2.0 t, 3.5 t since the start; unit 1 3.0 t in all.
        EXPECT_TRUE(text.contains(QStringLiteral("01.03.2026 1.500 1.500 1.000 1.000 0.500 0.500"))) << text.toStdString();
        // Unit 2 made nothing on 2 March: its 0.5 t up to then stay.
        EXPECT_TRUE(text.contains(QStringLiteral("02.03.2026 2.000 3.500 2.000 3.000 0.000 0.500"))) << text.toStdString();
        // In the totals row the grand total comes first: 1000 + 500 + 2000 kg is 3.500 t, of which
        // unit 1 made 3.000 and unit 2 0.500.
        EXPECT_TRUE(text.contains(QStringLiteral("Итого 3.500 3.000 0.500"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("9.999")));
        EXPECT_EQ(Asked.back().SelMode, 0) << "by the brigade, not by recipes";
    }
    // Brigade 3 made nothing in the period.
    TRcpListReportParams p = dm.ReportParams();
    // Starts from the parameters of the print just made, so the period still holds records of
    // other brigades. The refusal therefore comes from the brigade and not from an empty period.
    p.wgroup = 3;
    EXPECT_THROW(dm.BuildRawReport(p), ERcpPrintRefused);
    EXPECT_EQ(Pdf.Texts.size(), 1);
}

} // namespace

namespace {

// In production mode (storage accounting on) a report of the period covers
// the recipes produced in it; "По плановой выработке" covers those made in it.
TEST_F(FeedPrgList, InProductionModeThePeriodsReportCoversTheRecipesProducedInIt)
{
    std::vector<int> rcps;
    {
        TfmFeedPrgList* archive = Open();
        archive->MarkAll(1);
        rcps = archive->GetMarkedRcpIDs();
    }
    ASSERT_EQ(rcps.size(), 3u);
    const auto code = [this](int rcp) {
        return Scalar(QStringLiteral("select p.KPROD from RCPLIST l join V_PROD_DICT p on p.RAW_ID = l.PROD_ID where "
                                     "l.RCP_ID = ?"),
                      {rcp})
            .toString();
    };
    // Gives a production record to the first recipe alone, dated today and weighing 5000 kg. The
    // other two exist in the plan without having been produced, which is the difference the checks
    // below rest on.
    Exec(QStringLiteral("insert into \"QZW Rcp Make\" (ID, RCP_ID, XDATE, QNT, WGROUP_ID, UNIT_ID) "
                        "values (gen_id(QZW_RCP_MAKE_GEN, 1), ?, ?, 5000, 1, 1)"),
         {rcps[0], QDate::currentDate()});
    TRcpListReportEnv env = Archive.ListReportEnv();
    // Switched on in a local copy of the environment, so the archive's own reports stay as they
    // are.
    env.SAcctEnabled = true;
    TAbstRcpListDM dm(env, RcpListReportStoreOf(env.Database));
    TRcpListReportParams p;
    p.RepType = rtRAWBYRCP;
    p.DocType = 21;
    p.start = DateFromQt(QDate(QDate::currentDate().year(), 1, 1));
    p.finish = Date() + 1;
    dm.BuildRawReport(p);
    ASSERT_EQ(Pdf.Texts.size(), 1) << BoxTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Pdf.Texts[0].contains(code(rcps[0]))) << Pdf.Texts[0].toStdString();
    // Recipes are recognised by their product code in the text. The second recipe's code must be
    // missing here and must appear once Plan is set, with the other parameters unchanged.
    EXPECT_FALSE(Pdf.Texts[0].contains(code(rcps[1]))) << "not produced";
    p.Plan = true;
    dm.BuildRawReport(p);
    ASSERT_EQ(Pdf.Texts.size(), 2);
    EXPECT_TRUE(Pdf.Texts[1].contains(code(rcps[1]))) << Pdf.Texts[1].toStdString();

    // The marked recipes: produced, the 5 t made of the first and nothing of the others count; planned,
    // every recipe's tonnes. Each kind shows the total with losses (the normative calculation the cost
    // of a tonne, which does not change with the tonnes: its raws show who counts).
    const auto withLosses = [this](const std::vector<int>& ids, bool produced) {
        // Adds up quantity times share times loss coefficient for each raw, leaving out RAW_ID
        // 100; an absent or zero coefficient counts as 1. For a 40 % share of the 5 t produced, a
        // coefficient of 1.02 gives 2.04 t and a zero one gives 2 t.
        double sum = 0;
        for (const int id : ids)
            sum += Scalar(QStringLiteral("select sum(%1 * r.RAW_PERCENT / 100 * coalesce(nullif(r.COEFF_LOST, 0), 1)) "
                                         "from RCPLIST l join RCPREP r on r.RCP_ID = l.RCP_ID where l.RCP_ID = ? and "
                                         "r.RAW_ID <> 100")
                              .arg(produced ? QStringLiteral("5") : QStringLiteral("l.QNT")),
                          {id})
                       .toDouble();
        return sum;
    };
    const double producedTotal = withLosses({rcps[0]}, true), plannedTotal = withLosses(rcps, false);
    // The two totals have to lie more than a tonne apart. With the tolerance of 0.03 t used below,
    // one could otherwise be taken for the other and the checks would say nothing.
    ASSERT_GT(std::abs(producedTotal - plannedTotal), 1.0);
    // A total of tonnes the report shows: the raws' rounded tonnes add up to it within a few grams a raw.
    const auto showsTonnes = [](const QString& text, double tonnes) {
        // Matches a number with exactly three decimals and allows commas and spaces between its
        // digits. These are removed before conversion, so "1,234.500" is compared as 1234.5.
        const QRegularExpression number(QStringLiteral("\\d[\\d,\\x{a0} ]*\\.\\d{3}(?!\\d)"));
        for (auto it = number.globalMatch(text); it.hasNext();) {
            QString found = it.next().captured(0);
            found.remove(QLatin1Char(',')).remove(QChar(0xA0)).remove(QLatin1Char(' '));
            if (std::abs(found.toDouble() - tonnes) <= 0.03)
                return true;
        }
        return false;
    };
    // With recipes chosen, the mode is their count, the same relation the archive's own reports
    // show; 0 means that none were chosen. It has to agree with the list set next, whose size was
    // asserted to be 3.
    p.SelMode = 3;
    p.Rcps = rcps;
    for (const int kind : {rtRAWO1, rtRAWBYRCP, rtRAWBYP}) {
        for (const bool plan : {false, true}) {
            SCOPED_TRACE(testing::Message() << kind << (plan ? " planned" : " produced"));
            p.RepType = kind;
            p.Plan = plan;
            Pdf.Texts.clear();
            dm.BuildRawReport(p);
            ASSERT_EQ(Pdf.Texts.size(), 1) << BoxTexts().join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(showsTonnes(Pdf.Texts[0], plan ? plannedTotal : producedTotal)) << Pdf.Texts[0].toStdString();
            // Produced, the plan's total is nowhere (planned, a raw may weigh the 5 t produced).
            if (!plan)
                EXPECT_FALSE(showsTonnes(Pdf.Texts[0], plannedTotal)) << Pdf.Texts[0].toStdString();
        }
    }
    // Produced, the normative calculation weighs the produced recipe only: its shares are that recipe's.
    p.RepType = rtNORM_CALC;
    p.Plan = false;
    Pdf.Texts.clear();
    dm.BuildRawReport(p);
    ASSERT_EQ(Pdf.Texts.size(), 1);
    // With one recipe counted, weighting by tonnes leaves its shares as they are, so its largest
    // share must appear unchanged. Had the other recipes been mixed in, the figure would be a
    // weighted mean.
    const double topShare = Scalar(QStringLiteral("select max(RAW_PERCENT) from RCPREP where RCP_ID = ? and RAW_ID <> 100"),
                                   {rcps[0]})
                                .toDouble();
    EXPECT_TRUE(Pdf.Texts[0].contains(QLocale(QLocale::English).toString(topShare, 'f', 3)))
        << topShare << Pdf.Texts[0].toStdString();
}

} // namespace

TEST_F(FeedPrgList, TheSaveButtonOffersTheTwoSaveCommandsWhileThePackagesAreWrittenAndNotReadOnly)
{
    // The button is looked up by object name. A null result means that there is no such child,
    // which is why the tests check the pointer before asking whether the button is shown.
    const auto button = [](TfmFeedPrgList* b) {
        return b->findChild<TToolBarMenuButton*>(QStringLiteral("tbSaveFeedPrgListToXML"));
    };
    // No package writer: no command, no button.
    Exchange.WriteDocuments = {};
    auto* none = Open<TfmFeedPrgList>();
    ASSERT_NE(button(none), nullptr);
    EXPECT_FALSE(button(none)->Shown());
    // This writer stores nothing and reports success; its presence is what makes the commands
    // available. It is set before the three archives are opened, since the first part shows that
    // an archive opened without one hides its button.
    Exchange.WriteDocuments = [](QWidget*, const TDocumentsPackage&) { return true; };
    const struct {
        TfmFeedPrgList* Archive;
        const char* Caption;
    } kinds[] = {
        {Open<TfmFeedPrgList>(), "Сохранить кормовые программы в файл"},
        {Open<TfmRacionPrgList>(), "Сохранить программы кормления КРС в файл"},
        {Open<TfmPremixPrgList>(), "Сохранить программы премиксов в файл"},
    };
    for (const auto& k : kinds) {
        TToolBarMenuButton* b = button(k.Archive);
        ASSERT_NE(b, nullptr) << k.Caption;
        EXPECT_TRUE(b->Shown()) << k.Caption;
        EXPECT_EQ(b->text(), QString::fromUtf8(k.Caption));
        const QList<QAction*> commands = b->Menu()->actions();
        // Compares the whole list, so a further command in the menu or a changed order fails here
        // too.
        EXPECT_EQ(commands, (QList<QAction*>{k.Archive->acSaveFeedPrgToXML, k.Archive->acSaveFeedPrgListToXML})) << k.Caption;
        // An empty list has nothing to write.
        const bool hasRows = !k.Archive->DefaultDataSet()->IsEmpty();
        // The grid is made active and events are run before the commands are read, so that their
        // enabled state belongs to the programme list. The expected state is taken from each
        // archive's data, as the three kinds need not all have rows.
        k.Archive->SetActiveControl(k.Archive->dgrDDB);
        QApplication::processEvents();
        EXPECT_EQ(k.Archive->acSaveFeedPrgToXML->isEnabled(), hasRows) << k.Caption;
        EXPECT_EQ(k.Archive->acSaveFeedPrgListToXML->isEnabled(), hasRows) << k.Caption;
    }
    // A read-only archive keeps the button away.
    auto* readOnly = ::ShowBrowser<TfmFeedPrgList>(Context, nullptr, nullptr, bm4ReadOnly);
    QApplication::processEvents();
    // Confirms that the archive really opened read-only; otherwise a hidden button could have
    // another cause. The writer is still set at this point, so the read-only mode is what takes
    // the button away.
    ASSERT_TRUE(readOnly->BrowserReadOnly());
    EXPECT_TRUE(readOnly->acSaveFeedPrgToXML->isVisible()) << "the command stays in the menus";
    EXPECT_FALSE(button(readOnly)->Shown());
    EXPECT_FALSE(button(readOnly)->isEnabled());
}
