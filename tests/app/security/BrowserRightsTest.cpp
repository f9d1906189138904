// What the application tells the list windows about the signed-in user: the
// level of a window's privilege and of a folder's access list, and the
// folder changes it mirrors into the lists.

#include "SecurityTestDb.h"

#include "app/AppBrowserHost.h"
#include "app/security/ACLMemberList.h"
#include "app/security/DocumentAccess.h"
#include "core/QueryHelpers.h"
#include "dictionaries/framework/browsers/BrowserHost.h"

namespace {

// Recipe folders 2 > 10 > 11; Anna (in Editors) reads folder 2, Boris has
// no entry; window privileges by class name.
class BrowserRights : public SecurityDbTest {
protected:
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
        sec->Save();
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
    EXPECT_EQ(Host().FolderAccessOf(aclRecipe, 0), atAllAccess);
    ASSERT_EQ(SecDM->Login(QStringLiteral("Boris"), QStringLiteral("pw")), LOGIN_OK);
    EXPECT_FALSE(Host().IsFolderVisible(aclRecipe, 2));
    EXPECT_FALSE(Host().IsFolderVisible(aclRecipe, 10));
    EXPECT_EQ(Host().FolderAccessOf(aclRecipe, 11), atBrowseList); // all users
    EXPECT_FALSE(Host().IsFolderVisible(aclRecipe, 77));          // not in the list
}

TEST_F(BrowserRights, AFolderMadeInAWindowJoinsItsAccessListOnTheWindowsTransaction)
{
    SecDM->AutoAdminLogon();
    TFbTransaction tr(Db.get());
    tr.StartTransaction();
    ExecFIBSQL(Db.get(), QStringLiteral("insert into V_DOC_GROUPS values (12, 10, 'Финиш')"), {}, &tr);
    Host().SyncFolder(aclRecipe, syncAdd, 12, 10, QStringLiteral("Финиш"), &tr);
    TDocumentAccess* entry = TdmACLMemberList::GetDocAccess(aclRecipe, 12);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Name(), QStringLiteral("Финиш"));
    // A refresh reads the folders the transaction sees.
    Host().SyncFolder(aclRecipe, syncUpdate, 0, 0, {}, &tr);
    EXPECT_NE(TdmACLMemberList::GetDocAccess(aclRecipe, 12), nullptr);
    tr.Rollback();
    Host().SyncFolder(aclRecipe, syncRemove, 0, 0, {}, nullptr);
    EXPECT_EQ(TdmACLMemberList::GetDocAccess(aclRecipe, 12), nullptr);
}

} // namespace
