// The dataset list window: opening, modes and results, rights and the
// read-only lock, the row remembered per user, closing and the window list.

#include "tests/support/TestSupport.h"
#include "tests/dictionaries/framework/browsers/BrowserTestDb.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/framework/controls/RecordsSelectionManager.h"
#include "platform/dataset/MemTable.h"

#include "platform/ui/AppForms.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>

using namespace browser_test;

namespace {

class BrowserModes : public BrowserDbTest {};

// Opens a modal picker and lets `work` act on it; the picker stays as work leaves it.
TAbstDctBrowserParams Pick(const TAppContext& context, TAbstDctBrowseMode mode, const TParamStore* params,
                           const std::function<void(TfmTestItems&)>& work)
{
    TModalDriverScope driver([&](QDialog& dialog) {
        if (auto* b = dynamic_cast<TfmTestItems*>(&dialog))
            work(*b);
    });
    return ::ShowModalBrowser<TfmTestItems>(context, params, mode);
}

TEST_F(BrowserModes, OpensOnTheListWithItsWindowParts)
{
    TfmTestItems* b = Open<TfmTestItems>();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Справочник"));
    EXPECT_EQ(Keys(b->DefaultDataSet(), QStringLiteral("ITEM_ID")), (std::vector<int>{10, 11, 12, 20, 21, 30}));
    EXPECT_EQ(b->ActiveControl(), b->dgrDDB);
    EXPECT_TRUE(b->edFindText->isVisibleTo(b));
    for (const char* name : {"dgrDDB", "tbrMain", "tbIns", "tbDel", "tbEdit", "tbClone", "tbPrint", "tbExpand", "tbFind",
                             "ButtonsPanel", "bbOk", "bbCancel", "bbHelp", "lblFindFilter", "edFindText", "stbDctStatus",
                             "acAdd", "acDelete", "acDelSelRecords", "acEdit", "acCopy", "acPrint", "acExpand", "acFind",
                             "acExit", "acWhatIsThis", "pmDefault", "mmWindowMenu", "tmNavigationDelay", "MainPanel"})
        EXPECT_NE(b->findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_TRUE(b->acAdd->isEnabled());
    EXPECT_TRUE(b->acDelete->isEnabled());
    EXPECT_TRUE(b->acCopy->isVisible());
    EXPECT_FALSE(b->acPrint->isVisible());
    EXPECT_EQ(b->acAdd->shortcut(), QKeySequence(Qt::Key_Insert));
    EXPECT_EQ(b->acFind->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(b->acAdd->toolTip(), QStringLiteral("Добавить")); // a hint from the caption
    // In the window list, under its caption.
    ASSERT_EQ(Windows.FindWindow(b), 0);
    EXPECT_EQ(Windows.Item(0)->Title(), QStringLiteral("Справочник"));
}

TEST_F(BrowserModes, APickerReturnsTheChosenRowOrNothing)
{
    TParamStore params;
    params.SetVar(QStringLiteral("SelKey"), 20);
    params.SetVar(QStringLiteral("WindowCaption"), QStringLiteral("Выбор"));
    int openedOn = 0;
    QString caption;
    TAbstDctBrowserParams r = Pick(Context, bm4Select, &params, [&](TfmTestItems& b) {
        openedOn = CurrentKey(&b);
        caption = b.windowTitle();
        b.DefaultDataSet()->Next();
        b.bbOk->click();
    });
    EXPECT_EQ(openedOn, 20);
    EXPECT_EQ(caption, QStringLiteral("Выбор"));
    EXPECT_FALSE(r.Canceled);
    EXPECT_EQ(r.SelKey, 21);
    EXPECT_EQ(r.SelName, QStringLiteral("Соль"));

    // Cancel and the close box give no key.
    for (bool box : {false, true}) {
        r = Pick(Context, bm4Select, &params, [&](TfmTestItems& b) { box ? (void)b.close() : b.bbCancel->click(); });
        EXPECT_TRUE(r.Canceled);
        EXPECT_EQ(r.SelKey, 0);
        EXPECT_TRUE(r.SelName.isEmpty());
    }

    // A key that is not in the list opens on the first row.
    params.SetVar(QStringLiteral("SelKey"), 999);
    r = Pick(Context, bm4Select, &params, [&](TfmTestItems& b) {
        openedOn = CurrentKey(&b);
        b.ChooseCurrentForTest();
    });
    EXPECT_EQ(openedOn, 10);
    EXPECT_EQ(r.SelKey, 10);
    // No picker is a window of the list.
    EXPECT_EQ(Windows.Count(), 0);
}

TEST_F(BrowserModes, MultiSelectionReturnsTheMarkedKeysOrTheCurrentOne)
{
    TAbstDctBrowserParams r = Pick(Context, bm4MultiSelect, nullptr, [](TfmTestItems& b) {
        b.DefaultDataSet()->Locate(QStringLiteral("ITEM_ID"), 12);
        b.bbOk->click();
    });
    ASSERT_TRUE(r.SelectedRecords);
    EXPECT_EQ(r.SelectedRecords->IDList(), (TIntList{12}));

    r = Pick(Context, bm4MultiSelect, nullptr, [](TfmTestItems& b) {
        ASSERT_NE(b.Selection().Manager(), nullptr);
        b.Selection().Manager()->SelectRecord(21, true);
        b.Selection().Manager()->SelectRecord(10, true);
        b.bbOk->click();
    });
    ASSERT_TRUE(r.SelectedRecords);
    EXPECT_EQ(r.SelectedRecords->IDList(), (TIntList{21, 10}));
}

TEST_F(BrowserModes, SelectionModesAreReadOnlyButFindStays)
{
    bool checked = false;
    Pick(Context, bm4Select, nullptr, [&](TfmTestItems& b) {
        EXPECT_TRUE(b.BrowserReadOnly());
        for (QAction* gone : {b.acAdd, b.acDelete, b.acCopy, b.acDelSelRecords}) {
            EXPECT_FALSE(gone->isEnabled()) << gone->objectName().toStdString();
            EXPECT_FALSE(gone->isVisible()) << gone->objectName().toStdString();
        }
        EXPECT_FALSE(b.acEdit->isEnabled()); // the grid is active
        EXPECT_TRUE(b.acFind->isEnabled());
        EXPECT_FALSE(b.edFindText->isReadOnly());
        EXPECT_TRUE(b.dgrDDB->ReadOnly());
        // Nothing turns an action that went for good back on.
        b.UpdateActionsForTest();
        EXPECT_FALSE(b.acAdd->isEnabled());
        checked = true;
    });
    EXPECT_TRUE(checked);
}

struct TPrivilegeCase {
    TAccessType Access;
    bool ReadOnly;
};

TEST_F(BrowserModes, TheWindowsPrivilegeDecidesItsReadOnlyState)
{
    const TPrivilegeCase cases[] = {{atBrowseList, false}, {atAllAccess, false}, {atNone, true},
                                    {atReadOnly, true},    {atDenyEdit, true},   {atDenyAll, true}};
    QString asked;
    Host.PrivilegeAccess = [&](const QString& name) {
        asked = name;
        return Privilege;
    };
    for (const auto& c : cases) {
        Privilege = c.Access;
        TfmTestItems* b = Open<TfmTestItems>();
        EXPECT_EQ(b->BrowserReadOnly(), c.ReadOnly) << int(c.Access);
        EXPECT_EQ(b->acAdd->isEnabled(), !c.ReadOnly) << int(c.Access);
        Close(b);
    }
    EXPECT_EQ(asked, QStringLiteral("browser_test::TfmTestItems"));
    // Without a security manager the window is writable.
    Privilege.reset();
    TfmTestItems* b = Open<TfmTestItems>();
    EXPECT_FALSE(b->BrowserReadOnly());
}

TEST_F(BrowserModes, TheListReopensOnTheRowItWasClosedOn)
{
    TfmTestItems* b = Open<TfmTestItems>();
    b->DefaultDataSet()->Locate(QStringLiteral("ITEM_ID"), 21);
    Close(b);
    EXPECT_EQ(Scalar(QStringLiteral("select V_VAL from CFG where ATTRIB_NAME = ? and USER_ID = 1"),
                     {QStringLiteral("browser_test::TfmTestItems.LastRowID")})
                  .toInt(),
              21);
    b = Open<TfmTestItems>();
    EXPECT_EQ(CurrentKey(b), 21);
    Close(b);

    // A picker's own key wins.
    TParamStore params;
    params.SetVar(QStringLiteral("SelKey"), 11);
    int openedOn = 0;
    Pick(Context, bm4Select, &params, [&](TfmTestItems& p) { openedOn = CurrentKey(&p); });
    EXPECT_EQ(openedOn, 11);

    // Without the remembered row the list opens on its first row.
    TfmTestItems::LastRowPosition = false;
    b = Open<TfmTestItems>();
    EXPECT_EQ(CurrentKey(b), 10);
}

TEST_F(BrowserModes, CancelRollsBackAndOkCommits)
{
    TfmTestItems* b = Open<TfmTestItems>();
    TDataSet* ds = b->DefaultDataSet();
    ds->Locate(QStringLiteral("ITEM_ID"), 10);
    ds->Edit();
    ds->FieldByName(QStringLiteral("ITEM_NAME")).SetValue(QStringLiteral("Ячмень пивоваренный"));
    ds->Post();
    b->bbCancel->click();
    Pump();
    EXPECT_EQ(StoredName(10), QStringLiteral("Ячмень"));
    EXPECT_EQ(Windows.Count(), 0);

    b = Open<TfmTestItems>();
    ds = b->DefaultDataSet();
    ds->Locate(QStringLiteral("ITEM_ID"), 10);
    ds->Edit();
    ds->FieldByName(QStringLiteral("ITEM_NAME")).SetValue(QStringLiteral("Ячмень пивоваренный"));
    b->bbOk->click(); // the edit in progress is posted first
    Pump();
    EXPECT_EQ(StoredName(10), QStringLiteral("Ячмень пивоваренный"));
}

TEST_F(BrowserModes, AWindowOnTheCallersTransactionNeverEndsIt)
{
    auto tr = CreateReadCommittedTransaction(Db.get());
    ExecFIBSQL(Db.get(), QStringLiteral("update TEST_DCT set ITEM_NAME = 'Мел кормовой' where ITEM_ID = 20"), {}, tr.get());
    TfmTestItems* b = ::ShowBrowser<TfmTestItems>(Context, nullptr, nullptr, bm4Browse, tr.get());
    Pump();
    b->DefaultDataSet()->Locate(QStringLiteral("ITEM_ID"), 21);
    b->DefaultDataSet()->Edit();
    b->DefaultDataSet()->FieldByName(QStringLiteral("ITEM_NAME")).SetValue(QStringLiteral("Соль поваренная"));
    b->DefaultDataSet()->Post();
    Close(b);
    // Committed with retaining: the transaction goes on, and both changes are stored.
    EXPECT_TRUE(tr->Active());
    EXPECT_EQ(StoredName(21), QStringLiteral("Соль поваренная"));
    EXPECT_EQ(StoredName(20), QStringLiteral("Мел кормовой"));

    // Read-only, it leaves the transaction alone.
    ExecFIBSQL(Db.get(), QStringLiteral("update TEST_DCT set ITEM_NAME = 'Мел молотый' where ITEM_ID = 20"), {}, tr.get());
    b = ::ShowBrowser<TfmTestItems>(Context, nullptr, nullptr, bm4ReadOnly, tr.get());
    Pump();
    Close(b);
    EXPECT_TRUE(tr->Active());
    EXPECT_EQ(StoredName(20), QStringLiteral("Мел кормовой"));
    tr->Rollback();
}

TEST_F(BrowserModes, TheWindowListClosesTheLists)
{
    TfmTestItems* a = Open<TfmTestItems>();
    TfmTestItems* b = Open<TfmTestItems>();
    ASSERT_EQ(Windows.Count(), 2);
    EXPECT_TRUE(Windows.CloseAllWindows());
    Pump();
    EXPECT_EQ(Windows.Count(), 0);
    Q_UNUSED(a);
    Q_UNUSED(b);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TfmTestItems*>(w), nullptr);
}

TEST_F(BrowserModes, AListPreparedOnCreationLivesInTheMainWindowsWorkArea)
{
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    Host.WorkArea = [area] { return area; };
    TfmTestItems::OnCreate = true;
    TfmTestItems* b = Open<TfmTestItems>();
    ASSERT_NE(qobject_cast<QMdiSubWindow*>(b->parentWidget()), nullptr);
    EXPECT_TRUE(b->IsMdiChild());
    EXPECT_TRUE(b->Prepared());
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(area->subWindowList()[0]->windowTitle(), QStringLiteral("Справочник"));
    EXPECT_EQ(Windows.FindWindow(b), 0);
    EXPECT_TRUE(Windows.CloseAllWindows());
    Pump();
    EXPECT_TRUE(area->subWindowList().isEmpty());
}

TEST_F(BrowserModes, ACommittedChangeOfADocumentListIsAnnouncedToEveryWindow)
{
    TfmTestItems* listener = Open<TfmTestItems>();
    TfmTestItems::ChangedList = DocumentListKind(3);
    TfmTestItems* writer = Open<TfmTestItems>();
    writer->bbCancel->click(); // rolled back: nothing to announce
    Pump();
    EXPECT_TRUE(TfmTestItems::Announced.empty());
    writer = Open<TfmTestItems>();
    writer->bbOk->click();
    Pump();
    // Every window of the list hears it: the listener and the writer itself.
    EXPECT_EQ(TfmTestItems::Announced, (std::vector<int>{3, 3}));
    Q_UNUSED(listener);
}

TEST_F(BrowserModes, APickedKeyIsWrittenIntoTheCallersRowUnlessItIsThereAlready)
{
    TMemTableEh lines;
    lines.AddField(QStringLiteral("ITEM_ID"), ftInteger);
    lines.CreateDataSet();
    lines.AppendRecord({10});
    lines.AppendRecord({20});
    auto pick = [](int key) {
        return [key](QDialog& dialog) {
            auto* b = dynamic_cast<TfmTestItems*>(&dialog);
            b->DefaultDataSet()->Locate(QStringLiteral("ITEM_ID"), key);
            b->bbOk->click();
        };
    };
    {
        TModalDriverScope driver(pick(30));
        TAbstDctBrowserParams r = ::XSelect<TfmTestItems>(Context, &lines, QStringLiteral("ITEM_ID"), true, true, 0);
        EXPECT_FALSE(r.Canceled);
        EXPECT_EQ(r.SelKey, 30);
    }
    EXPECT_EQ(Keys(&lines, QStringLiteral("ITEM_ID")), (std::vector<int>{10, 30, 20})); // inserted at the cursor
    EXPECT_EQ(lines.FieldByName(QStringLiteral("ITEM_ID")).AsInteger(), 30);
    {
        TModalDriverScope driver(pick(10)); // already a line
        TAbstDctBrowserParams r = ::XSelect<TfmTestItems>(Context, &lines, QStringLiteral("ITEM_ID"), true, true, 0);
        EXPECT_TRUE(r.Canceled);
        EXPECT_TRUE(r.CancelByDuplicate);
    }
    EXPECT_EQ(lines.RecordCount(), 3);
    lines.Locate(QStringLiteral("ITEM_ID"), 20);
    {
        TModalDriverScope driver(pick(21)); // replaces the current line's key
        ::XSelect<TfmTestItems>(Context, &lines, QStringLiteral("ITEM_ID"), false, true, 0);
    }
    EXPECT_EQ(Keys(&lines, QStringLiteral("ITEM_ID")), (std::vector<int>{10, 30, 21}));
}

TEST_F(BrowserModes, TheDetailPanelFollowsTheRowAfterThePause)
{
    TfmTestItems* b = Open<TfmTestItems>();
    b->acExpand->setVisible(true);
    b->acExpand->setEnabled(true);
    b->acExpand->trigger();
    EXPECT_TRUE(b->RightPanel->isVisibleTo(b));
    const int before = b->DetailRefreshes;
    b->DefaultDataSet()->Next();
    b->DefaultDataSet()->Next();
    EXPECT_EQ(b->DetailRefreshes, before); // not at every row passed
    EXPECT_TRUE(b->tmNavigationDelay->isActive());
    EXPECT_EQ(b->tmNavigationDelay->interval(), 300);
    EXPECT_TRUE(testing_support::WaitUntil([&] { return b->DetailRefreshes == before + 1; }));
    EXPECT_EQ(b->CurrKey(), 12);
    b->acExpand->trigger();
    EXPECT_FALSE(b->RightPanel->isVisibleTo(b));
}

} // namespace
