// What the application tells the list windows about the signed-in user: the
// level of a window's privilege and of a folder's access list, and the
// folder changes it mirrors into the lists.

#include "SecurityTestDb.h"

#include "app/AppBrowserHost.h"
#include "app/ProcessContext.h"
#include "app/security/ACLMemberList.h"
#include "app/security/DocumentAccess.h"
#include "core/database/QueryHelpers.h"
#include "dictionaries/framework/browsers/BrowserHost.h"

namespace {

// Recipe folders 2 > 10 > 11; Anna (in Editors) reads folder 2, Boris has
// no entry; window privileges by class name.
class BrowserRights : public SecurityDbTest {
protected:
    // The members are saved first, then the access rows go straight into the table by SQL with
    // their ids. USER_ID -1 stands for all users. So folder 2 has a row for Editors and folder 11
    // one for everybody, and Boris gets a level on 11 alone.
    void SetUp() override
    {
        SecurityDbTest::SetUp();
        AddRecipeFolders();
        TSecDM* sec = InitSec();
        TUserGroup* editors = sec->NewGroup(QStringLiteral("Editors"), {}, {});
        TUser* anna = sec->NewUser(QStringLiteral("Anna"), QStringLiteral("pw"), {}, {editors});
        sec->NewUser(QStringLiteral("Boris"), QStringLiteral("pw"), {}, {});
        anna->SetPrivilegeToAccessType(sec->FindPrivilegeByName(QStringLiteral("TfmCurrencyDct")), atReadOnly);
        EditorsID = editors->ID();
        SaveAsAdministrator(sec);
        Exec(QStringLiteral("insert into DOC_GROUPS_ACL (USER_ID, DOC_GROUP_ID, ACCESS) values (?, 2, ?)"),
             {EditorsID, int(atReadOnly)});
        Exec(QStringLiteral("insert into DOC_GROUPS_ACL (USER_ID, DOC_GROUP_ID, ACCESS) values (-1, 11, ?)"),
             {int(atBrowseList)});
    }
    const TBrowserHost& Host() const { return AppBrowserHost(); }
    int EditorsID = 0;
};

TEST_F(BrowserRights, WindowPrivilegesComeFromTheSignedInUser)
{
    ASSERT_EQ(SecDM->Login(QStringLiteral("Anna"), QStringLiteral("pw")), LOGIN_OK);
    EXPECT_EQ(Host().PrivilegeAccessOf(QStringLiteral("TfmCurrencyDct")), std::optional(atReadOnly));
    // A window without a privilege gives a level, atNone, while a missing security module gives no
    // value at all. Callers can thus tell a refusal from not knowing.
    EXPECT_EQ(Host().PrivilegeAccessOf(QStringLiteral("TfmNoSuchWindow")), std::optional(atNone));
    ASSERT_EQ(SecDM->Login(QStringLiteral("Boris"), QStringLiteral("pw")), LOGIN_OK);
    EXPECT_EQ(Host().PrivilegeAccessOf(QStringLiteral("TfmCurrencyDct")), std::optional(atNone));
    SecDM->AutoAdminLogon();
    EXPECT_EQ(Host().PrivilegeAccessOf(QStringLiteral("TfmCurrencyDct")), std::optional(atAllAccess));
    // Without the security module nothing is known.
    TSecDM::Free();
    EXPECT_EQ(Host().PrivilegeAccessOf(QStringLiteral("TfmCurrencyDct")), std::nullopt);
}

TEST_F(BrowserRights, FolderLevelsComeFromTheAccessListsOfTheKind)
{
    ASSERT_EQ(SecDM->Login(QStringLiteral("Anna"), QStringLiteral("pw")), LOGIN_OK);
    EXPECT_EQ(Host().FolderAccessOf(aclRecipe, 2), atReadOnly);
    EXPECT_EQ(Host().FolderAccessOf(aclRecipe, 10), atReadOnly); // from the parent folder
    EXPECT_TRUE(Host().IsFolderVisible(aclRecipe, 10));
    EXPECT_EQ(Host().FolderAccessOf(aclNone, 2), atAllAccess);
    EXPECT_EQ(Host().FolderAccessOf(aclRecipe, 0), atDenyAll) << "no such folder: nobody's";
    ASSERT_EQ(SecDM->Login(QStringLiteral("Boris"), QStringLiteral("pw")), LOGIN_OK);
    // A level does not travel upwards: the row for all users on 11 leaves Boris without rights on
    // its parents 10 and 2.
    EXPECT_FALSE(Host().IsFolderVisible(aclRecipe, 2));
    EXPECT_FALSE(Host().IsFolderVisible(aclRecipe, 10));
    EXPECT_EQ(Host().FolderAccessOf(aclRecipe, 11), atBrowseList); // all users
    EXPECT_FALSE(Host().IsFolderVisible(aclRecipe, 77));          // not in the list
    // Without the security module nobody has rights on a folder, not even
    // on those open to all users.
    TSecDM::Free();
    EXPECT_EQ(Host().FolderAccessOf(aclRecipe, 11), atDenyAll);
    EXPECT_EQ(Host().FolderAccessOf(aclPriceList, 2), atDenyAll);
    EXPECT_EQ(Host().FolderAccessOf(aclNone, 2), atAllAccess) << "no access list: everybody's";
}

TEST_F(BrowserRights, AFolderMadeInAWindowJoinsItsAccessListOnTheWindowsTransaction)
{
    SecDM->AutoAdminLogon();
    TFbTransaction tr(Db.get());
    tr.StartTransaction();
    // The insert runs on tr and stays uncommitted, so for other transactions folder 12 does not
    // exist yet. That is why SyncFolder is handed the same transaction.
    ExecFIBSQL(Db.get(), QStringLiteral("insert into V_DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME) values (12, 10, 'Финиш')"), {}, &tr);
    Host().SyncFolder(aclRecipe, syncAdd, 12, 10, QStringLiteral("Финиш"), &tr);
    TDocumentAccess* entry = TdmACLMemberList::GetDocAccess(aclRecipe, 12);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Name(), QStringLiteral("Финиш"));
    // A refresh reads the folders the transaction sees.
    Host().SyncFolder(aclRecipe, syncUpdate, 0, 0, {}, &tr);
    // The refresh was given neither id nor name, so entry 12 is still there because the list was
    // read through tr; a read on another transaction would have lost it.
    EXPECT_NE(TdmACLMemberList::GetDocAccess(aclRecipe, 12), nullptr);
    tr.Rollback();
    // The call names no folder. Entry 12 goes because the rollback took its row away and the list
    // no longer finds it.
    Host().SyncFolder(aclRecipe, syncRemove, 0, 0, {}, nullptr);
    EXPECT_EQ(TdmACLMemberList::GetDocAccess(aclRecipe, 12), nullptr);
}

} // namespace

#include "core/AttributesList.h"
#include "core/forms/WindowList.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/GroupDctBrowser.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QApplication>

namespace {

// Recipes in the recipe folders, the folders' access lists applied.
class TfmRecipeFolders : public TfmGroupDctBrowser {
public:
    explicit TfmRecipeFolders(const TBrowserArgs& args) : TfmGroupDctBrowser(args)
    {
        setObjectName(QStringLiteral("fmRecipeFolders"));
        fdsDct.SetSelectSQL(QStringLiteral("select * from TEST_RCP where DOC_GROUP_ID = :DGROUP_ID"));
    }

protected:
    QString GetTblName() const override { return QStringLiteral("TEST_RCP"); }
    QString GetKeyField() const override { return QStringLiteral("RCP_ID"); }
    QString GetNamingField() const override { return QStringLiteral("RCP_NAME"); }
    QString GetGroupTblName() const override { return QStringLiteral("V_DOC_GROUPS"); }
    QString GetGroupKeyField() const override { return QStringLiteral("DOC_GROUP_ID"); }
    QString GetGroupNamingField() const override { return QStringLiteral("DOC_GROUP_NAME"); }
    // Null parents come first, and for this chain the order by parent puts 10 (parent 2) ahead of
    // 11 (parent 10). The table's key doubles as SEQUENCE_ID.
    QString GetGroupsSelectSQL() const override
    {
        return QStringLiteral("select DOC_GROUP_ID, PARENT, DOC_GROUP_ID as SEQUENCE_ID, DOC_GROUP_NAME from V_DOC_GROUPS "
                              "order by PARENT nulls first, DOC_GROUP_ID");
    }
    int GetGroupRootID() const override { return 2; }
    TACLType GetACLType() const override { return aclRecipe; }
};

// Adds to BrowserRights a recipe table, other access rows and a browser host of its own, so that a
// real window can be opened. A test signs its user in before it calls Open, as the folders shown
// depend on him.
class RecipeFolders : public BrowserRights {
protected:
    void SetUp() override
    {
        BrowserRights::SetUp();
        Exec(QStringLiteral("create table TEST_RCP (RCP_ID integer not null primary key, RCP_NAME varchar(60), DOC_GROUP_ID integer)"));
        Exec(QStringLiteral("insert into TEST_RCP values (1, 'ПК-5', 10)"));
        Exec(QStringLiteral("insert into TEST_RCP values (2, 'ПК-6', 11)"));
        // Full access for all users on folder 2 outranks the read-only row of Editors and passes
        // down to 10. The row on 11 is deleted next, so that without an own entry 11 would take
        // its level from above.
        Exec(QStringLiteral("insert into DOC_GROUPS_ACL (USER_ID, DOC_GROUP_ID, ACCESS) values (-1, 2, ?)"), {int(atAllAccess)});
        Exec(QStringLiteral("delete from DOC_GROUPS_ACL where DOC_GROUP_ID = 11"));
        // Own entries count as they stand: Boris may not see 10, Anna only read 11.
        const int boris = Scalar(QStringLiteral("select USER_ID from USERS where USER_NAME = 'Boris'")).toInt();
        const int anna = Scalar(QStringLiteral("select USER_ID from USERS where USER_NAME = 'Anna'")).toInt();
        // atNone is stored as a real row here: for Boris it stops the full access coming down from
        // folder 2. Anna's row on 11 likewise lowers what she would inherit.
        Exec(QStringLiteral("insert into DOC_GROUPS_ACL (USER_ID, DOC_GROUP_ID, ACCESS) values (?, 10, ?)"), {boris, int(atNone)});
        Exec(QStringLiteral("insert into DOC_GROUPS_ACL (USER_ID, DOC_GROUP_ID, ACCESS) values (?, 11, ?)"), {anna, int(atReadOnly)});
        Vars = std::make_unique<TDBAttributesList>(Db.get(), nullptr);
        // A copy of the application's host: the fields replaced below change for this fixture, and
        // the one AppBrowserHost returns stays as it is. The lambdas capture this, so the copy
        // must not be used after the fixture is gone.
        Host = AppBrowserHost();
        Host.Database = [this] { return Db.get(); };
        Host.Settings = [this] { return static_cast<TAbstAttributesList*>(Vars.get()); };
        Host.WindowList = [this] { return &Windows; };
        Host.PrivilegeAccess = nullptr; // the window's own privilege is another test's
        // Made once Host is filled; TearDown resets it while the database is still up.
        Scope = std::make_unique<TBrowserHostScope>(Host);
        Context.Database = [this] { return Db.get(); };
        Context.Browsers = &Host;
    }
    void TearDown() override
    {
        // Closing may leave deletions queued as Qt events. Sending those at once destroys the
        // windows while Host, Vars and the database they use still exist, and so the base TearDown
        // comes last.
        Windows.CloseAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Scope.reset();
        BrowserRights::TearDown();
    }
    TfmRecipeFolders* Open()
    {
        auto* b = ::ShowBrowser<TfmRecipeFolders>(Context, nullptr, nullptr, bm4Browse);
        QApplication::processEvents();
        return b;
    }
    std::unique_ptr<TDBAttributesList> Vars;
    TAppWindowList Windows;
    // Hides the Host() function of BrowserRights: in this class the name means the changed copy.
    TBrowserHost Host;
    std::unique_ptr<TBrowserHostScope> Scope;
    // The context the folders window is opened in: the database copy and the host.
    TAppContext Context;
};

TEST_F(RecipeFolders, EachUserSeesTheFoldersTheAccessListsAllowAndChangesOnlyFullOnes)
{
    ASSERT_EQ(SecDM->Login(QStringLiteral("Boris"), QStringLiteral("pw")), LOGIN_OK);
    TfmRecipeFolders* b = Open();
    EXPECT_EQ(b->dbtGroups->NodeKeys(), std::vector<int>{2}); // 10 is closed to him, and 11 with it
    b->close();
    // A queued deletion would otherwise wait for an event loop, and Boris's window could still be
    // there when Anna opens hers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_EQ(SecDM->Login(QStringLiteral("Anna"), QStringLiteral("pw")), LOGIN_OK);
    b = Open();
    EXPECT_EQ(b->dbtGroups->NodeKeys(), (std::vector<int>{2, 10, 11}));
    b->dbtGroups->setCurrentIndex(b->dbtGroups->FindNode(11));
    // Called by hand instead of waiting for the timer, so the new folder has taken effect before
    // the next checks.
    b->dbtGroups->NavigationTimer();
    b->SetActiveControl(b->dbtGroups);
    // Anna's own row on 11 wins over the full access from 2. The folder's level governs the tree,
    // the recipe grid and the actions alike.
    EXPECT_TRUE(b->dbtGroups->ReadOnly());
    EXPECT_TRUE(b->dgrDDB->ReadOnly());
    EXPECT_FALSE(b->acAdd->isEnabled());
    EXPECT_FALSE(b->acGroupRename->isEnabled());
    b->dbtGroups->setCurrentIndex(b->dbtGroups->FindNode(10)); // full through all users' entry on 2
    b->dbtGroups->NavigationTimer();
    EXPECT_FALSE(b->dbtGroups->ReadOnly());
    EXPECT_TRUE(b->acAdd->isEnabled());
}

} // namespace
