/*
 * Exercises the member model and its presentation tables against a test database, without any
 * window. The fixture creates groups and users and saves them; a test then changes them in memory,
 * saves or cancels, and compares the model with SQL queries or with a newly loaded module. The
 * member pointers belong to the module behind Sec, so they end when InitSec builds another one,
 * and a deleted member's pointer ends with a successful save. Refusals reach the tests as
 * exceptions or returned texts.
 */
#include "SecurityTestDb.h"

#include "app/security/SecPresentation.h"
#include "platform/firebird/FbError.h"

namespace {

// Users and groups made through the model and saved.
class SecurityModel : public SecurityDbTest {
protected:
    void SetUp() override
    {
        SecurityDbTest::SetUp();
        // The groups are made before the users, because NewUser takes pointers to the groups a
        // user joins.
        Sec = InitSec();
        Editors = Sec->NewGroup(QStringLiteral("Editors"), {}, {});
        Blocked = Sec->NewGroup(QStringLiteral("Blocked"), {}, {});
        Anna = Sec->NewUser(QStringLiteral("Anna"), {}, {}, {Editors});
        Boris = Sec->NewUser(QStringLiteral("Boris"), {}, {}, {Editors, Blocked});
        // Vera is an administrator only through her membership of the built-in group, which
        // separates her case from the built-in administrator's.
        Vera = Sec->NewUser(QStringLiteral("Vera"), {}, {}, {Sec->GetGroup(AdminGroupID)});
        Gleb = Sec->NewUser(QStringLiteral("Gleb"), {}, {}, {});
        // Everything is stored at this point, so each test starts with real rows and nothing
        // pending.
        SaveAsAdministrator(Sec);
    }
    TPrivilege* Privilege(const char* name) { return Sec->FindPrivilegeByName(QString::fromLatin1(name)); }
    // Sets the member's own entry. The level that counts for a user also depends on the user's
    // groups.
    void SetOwn(TSecurityMember* m, const char* privilege, TAccessType level)
    {
        m->SetPrivilegeToAccessType(Privilege(privilege), level);
    }

    TSecDM* Sec = nullptr;
    TUserGroup* Editors = nullptr;
    TUserGroup* Blocked = nullptr;
    TUser* Anna = nullptr;
    TUser* Boris = nullptr;
    TUser* Vera = nullptr;
    TUser* Gleb = nullptr;
};

// One row of the table below: Anna's own level, the level of her group and the level that must
// result.
struct TLevelCase {
    const char* What;
    TAccessType Own;
    TAccessType Group; // Editors
    TAccessType Expected;
};

// Among allow levels the higher one counts, and a deny level beats an allow level whichever side
// it comes from.
TEST_F(SecurityModel, OwnAndGroupLevelsCombineAndDenyLevelsWin)
{
    const TLevelCase cases[] = {
        {"own entry only", atReadOnly, atNone, atReadOnly},
        {"group entry only", atNone, atReadOnly, atReadOnly},
        {"higher of own and group", atReadOnly, atAllAccess, atAllAccess},
        {"group deny beats own allow", atAllAccess, atDenyEdit, atDenyEdit},
        {"own deny beats group allow", atDenyAll, atAllAccess, atDenyAll},
    };
    for (const TLevelCase& c : cases) {
        // Both levels are set in every pass, so nothing carries over from the case before.
        SetOwn(Anna, "TfmRawDict", c.Own);
        SetOwn(Editors, "TfmRawDict", c.Group);
        EXPECT_EQ(Anna->GetPrivilegeAccessType(QStringLiteral("TfmRawDict")), c.Expected) << c.What;
        // The combination goes one way: the group keeps its own level whatever its member has.
        EXPECT_EQ(Editors->GetPrivilegeAccessType(QStringLiteral("TfmRawDict")), c.Group) << c.What;
    }
    // Two groups: the higher number wins.
    SetOwn(Boris, "TfmRawDict", atNone);
    // Boris is in both groups, and Editors still has atAllAccess from the last case. The deny
    // level of Blocked wins over it.
    SetOwn(Blocked, "TfmRawDict", atDenyOpen);
    EXPECT_EQ(Boris->GetPrivilegeAccessType(QStringLiteral("TfmRawDict")), atDenyOpen);
}

TEST_F(SecurityModel, AdministratorsHaveFullRightsAndAnUnknownPrivilegeGivesNone)
{
    const QString unknown = QStringLiteral("no_such_privilege");
    // The built-in administrator and group get full access even to a name that does not exist.
    // Vera gets none for it, since her level is taken from what a known privilege offers.
    EXPECT_EQ(Sec->GetUser(AdminUserID)->GetPrivilegeAccessType(unknown), atAllAccess);
    EXPECT_EQ(Sec->GetGroup(AdminGroupID)->GetPrivilegeAccessType(unknown), atAllAccess);
    EXPECT_EQ(Anna->GetPrivilegeAccessType(unknown), atNone);
    EXPECT_EQ(Vera->GetPrivilegeAccessType(unknown), atNone);

    EXPECT_TRUE(Sec->GetUser(AdminUserID)->IsAdmin());
    EXPECT_TRUE(Vera->IsAdmin());
    EXPECT_FALSE(Anna->IsAdmin());
    EXPECT_FALSE(Editors->IsAdmin());
    // A member of group 2: the highest allow level the privilege offers.
    EXPECT_EQ(Vera->GetPrivilegeAccessType(QStringLiteral("program_settings")), atAllAccess);
    EXPECT_EQ(Vera->GetPrivilegeAccessType(Privilege("program_settings")->ID()), atAllAccess);

    Sec->AutoAdminLogon();
    // The module's own query answers for the current user, so the same call gives atAllAccess for
    // the administrator and atNone once Anna is current.
    EXPECT_EQ(Sec->GetPrivilegeAccessType(QStringLiteral("db_administration")), atAllAccess);
    Sec->SetCurrentUser(Anna);
    EXPECT_EQ(Sec->GetPrivilegeAccessType(QStringLiteral("db_administration")), atNone);
    EXPECT_FALSE(Sec->IsAdmin());
}

TEST_F(SecurityModel, BuiltInMembersCannotBeChangedOrDeleted)
{
    TUserPrivilege* entry = Sec->GetUser(AdminUserID)->FindPrivilege(QStringLiteral("program_settings"));
    ASSERT_NE(entry, nullptr);
    // The refusal comes to the caller, which shows it; the model shows nothing.
    const auto refusal = [](TUserPrivilege* p) {
        try {
            p->SetAccess(atNone);
        } catch (const ESecurityError& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(refusal(entry), QStringLiteral("Изменять привилегии данного пользователя запрещено"));
    EXPECT_EQ(refusal(Sec->GetGroup(AdminGroupID)->FindPrivilege(1)), QStringLiteral("Изменять привилегии данной группы запрещено"));
    EXPECT_TRUE(Boxes.Boxes().empty());
    EXPECT_THROW(Sec->DeleteUser(AdminUserID), EAbort);
    EXPECT_THROW(Sec->DeleteGroup(AdminGroupID), EAbort);
    // Members still in groups stay; the names come back.
    EXPECT_EQ(Sec->DeleteUser(Boris->ID()), QStringLiteral("Editors, Blocked"));
    EXPECT_EQ(Sec->DeleteGroup(Editors->ID()), QStringLiteral("Anna, Boris"));
    EXPECT_FALSE(Boris->Deleted());
    EXPECT_FALSE(Editors->Deleted());
}

TEST_F(SecurityModel, NamesAreUniqueWithoutRegardToCase)
{
    EXPECT_THROW(Sec->NewUser(QStringLiteral("ANNA"), {}, {}, {}), ESecurityError);
    // Users and groups share one set of names, so a group cannot take a user's name, nor a user a
    // group's.
    EXPECT_THROW(Sec->NewGroup(QStringLiteral("anna"), {}, {}), ESecurityError);
    EXPECT_THROW(Gleb->Edit(QStringLiteral("editors"), {}, {}, {}), ESecurityError);
    // A member is not compared with itself, so changing only the case of its own name is allowed.
    EXPECT_NO_THROW(Gleb->Edit(QStringLiteral("GLEB"), {}, {}, {}));
    EXPECT_TRUE(Sec->CheckMemberExists(QStringLiteral("VERA")));
    // The database refuses it too.
    EXPECT_THROW(Exec(QStringLiteral("insert into USERS (USER_ID, USER_NAME, IS_GROUP) values (900, 'aNNa', 0)")),
                 EFIBInterBaseError);
}

TEST_F(SecurityModel, SaveWritesEverythingAndAFreshModuleReadsItBack)
{
    SetOwn(Anna, "TfmRawDict", atReadOnly);
    SetOwn(Editors, "export_clients", atAllAccess);
    const int glebID = Gleb->ID(); // the save frees the deleted member
    Gleb->Delete();
    // The mask in place of a password means no change. The group list replaces the old one, so
    // Anna moves from Editors to Blocked.
    Anna->Edit(QStringLiteral("Anna"), TUser::PasswordMask(), QStringLiteral("описание"), {Blocked});
    SaveAsAdministrator(Sec);
    // An entry's id is 0 until it has a row of its own; the save fills it in.
    EXPECT_NE(Anna->FindPrivilege(QStringLiteral("TfmRawDict"))->UserPrivilegeID(), 0);

    // The ids are copied while the members still exist, as the pointers cannot be used after the
    // next line.
    const int annaID = Anna->ID(), editorsID = Editors->ID();
    TSecDM* fresh = InitSec(); // frees the module the members above belong to
    EXPECT_EQ(fresh->FindMember(glebID), nullptr);
    const TUser* anna = fresh->GetUser(annaID);
    ASSERT_NE(anna, nullptr);
    EXPECT_EQ(anna->Description(), QStringLiteral("описание"));
    ASSERT_EQ(anna->GroupsCount(), 1);
    EXPECT_EQ(anna->GetGroup(0)->Name(), QStringLiteral("Blocked"));
    EXPECT_EQ(anna->GetPrivilegeAccessType(QStringLiteral("TfmRawDict")), atReadOnly);
    EXPECT_EQ(fresh->FindMember(editorsID)->GetPrivilegeAccessType(QStringLiteral("export_clients")), atAllAccess);
    // A loaded user has an entry for each known privilege, although only the levels that were set
    // had to be stored.
    EXPECT_EQ(anna->PrivilegeCount(), fresh->PrivelegesCount());
    // The mask never became a password.
    EXPECT_TRUE(Scalar(QStringLiteral("select USER_PWD from USERS where USER_ID = ?"), {annaID}).isNull());
}

// A deletion, a level, a new user and a membership are all pending when the save fails. None may
// be half done: the flags and ids must look as before, so that the same save can simply be
// repeated.
TEST_F(SecurityModel, AFailedSaveChangesNothingInMemoryOrInTheDatabase)
{
    const int glebID = Gleb->ID();
    Gleb->Delete();
    SetOwn(Anna, "TfmRawDict", atAllAccess);
    TUser* newUser = Sec->NewUser(QStringLiteral("Dmitry"), QStringLiteral("pw"), {}, {Editors});
    // Another workstation takes the name meanwhile.
    auto other = OpenDb();
    Exec(QStringLiteral("insert into USERS (USER_ID, USER_NAME, IS_GROUP) values (901, 'DMITRY', 0)"), {}, other.get());

    EXPECT_THROW(SaveAsAdministrator(Sec), EFIBInterBaseError);
    // The deleted member must still be the same object, because members are freed only after a
    // save that succeeded.
    EXPECT_EQ(Sec->FindMember(glebID), Gleb);
    EXPECT_TRUE(Gleb->Deleted());
    EXPECT_TRUE(newUser->Modified());
    EXPECT_EQ(newUser->PendingPassword(), QStringLiteral("pw"));
    EXPECT_TRUE(Editors->UserListModified());
    TUserPrivilege* entry = Anna->FindPrivilege(QStringLiteral("TfmRawDict"));
    EXPECT_TRUE(entry->Modified());
    EXPECT_EQ(entry->UserPrivilegeID(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from USERS where USER_ID = ?"), {glebID}).toInt(), 1);
    // The fixture sets no levels, so an empty table shows that Anna's new level was not left
    // behind.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from USER_PRIVILEGES")).toInt(), 0);

    // The conflict removed, the same changes save.
    Exec(QStringLiteral("delete from USERS where USER_ID = 901"), {}, other.get());
    SaveAsAdministrator(Sec);
    EXPECT_EQ(Sec->FindMember(glebID), nullptr);
    EXPECT_FALSE(newUser->Modified());
    EXPECT_NE(entry->UserPrivilegeID(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from USERS where USER_ID = ?"), {glebID}).toInt(), 0);
}

TEST_F(SecurityModel, CancelReturnsToTheStoredStateAndKeepsTheCurrentUser)
{
    Sec->SetCurrentUser(Anna);
    // The id is read before Cancel. Afterwards the current user is taken from the module again
    // instead of through the old pointer.
    const int annaID = Anna->ID();
    Sec->NewUser(QStringLiteral("Temp"), {}, {}, {});
    SetOwn(Anna, "TfmRawDict", atAllAccess);
    Sec->Cancel();
    EXPECT_FALSE(Sec->CheckMemberExists(QStringLiteral("Temp")));
    ASSERT_NE(Sec->CurrentUser(), nullptr);
    EXPECT_EQ(Sec->CurrentUserID(), annaID);
    EXPECT_EQ(Sec->CurrentUser()->GetPrivilegeAccessType(QStringLiteral("TfmRawDict")), atNone);
}

TEST_F(SecurityModel, DoubleClickCyclesThroughTheAllowedLevels)
{
    // program_settings allows none, read only, full access and deny all.
    TSecPresentation& p = Sec->Presentation();
    SetOwn(Gleb, "program_settings", atReadOnly);
    // The member is located first, because the privileges table shows the entries of the current
    // member; locating the privilege first would search another member's rows.
    ASSERT_TRUE(p.mdsAllMembers.Locate(QStringLiteral("ID"), Gleb->ID()));
    ASSERT_TRUE(p.mdsMemberPrivileges.Locate(QStringLiteral("NAME"), QStringLiteral("program_settings")));
    EXPECT_EQ(p.mdsMemberPrivileges.FieldByName(QStringLiteral("ACCESS_NAME")).AsString(), QStringLiteral("Только чтение"));
    // From read only, four steps lead through full access, deny all and none back to read only.
    // Levels the privilege does not allow are skipped.
    EXPECT_EQ(Sec->SetNextAccessTypeToActivePrivilege(), atAllAccess);
    EXPECT_EQ(Sec->SetNextAccessTypeToActivePrivilege(), atDenyAll);
    EXPECT_EQ(Sec->SetNextAccessTypeToActivePrivilege(), atNone);
    EXPECT_EQ(Sec->SetNextAccessTypeToActivePrivilege(), atReadOnly);
    EXPECT_EQ(p.mdsMemberPrivileges.FieldByName(QStringLiteral("ACCESS")).AsInteger(), int(atReadOnly));
}

TEST_F(SecurityModel, LoweringBelowAGroupLevelIsRefusedWithTheInheritedText)
{
    SetOwn(Editors, "program_settings", atReadOnly);
    TSecPresentation& p = Sec->Presentation();
    ASSERT_TRUE(p.mdsAllMembers.Locate(QStringLiteral("ID"), Anna->ID()));
    ASSERT_TRUE(p.mdsMemberPrivileges.Locate(QStringLiteral("NAME"), QStringLiteral("program_settings")));
    // Anna inherits read only from Editors, so none would lie below it. The text lists the levels
    // still open to her: the four allowed ones without none.
    EXPECT_EQ(Sec->SetAccessTypeToActivePrivilege(atNone),
              QStringLiteral("Текущий уровень доступа является унаследованным от группы Editors. Он может быть "
                             "заменен только на следующие значения:Только чтение, Полный доступ, Запрещено всё"));
    EXPECT_EQ(Sec->SetAccessTypeToActivePrivilege(atAllAccess), QString());
    EXPECT_EQ(Anna->FindPrivilege(QStringLiteral("program_settings"))->Access(), atAllAccess);
    // The empty text also comes back for a level the privilege does not offer, so it alone does
    // not prove a change; the entry has to be read.
    EXPECT_EQ(Sec->SetAccessTypeToActivePrivilege(atBrowseList), QString()); // not allowed: nothing happens
    EXPECT_EQ(Anna->FindPrivilege(QStringLiteral("program_settings"))->Access(), atAllAccess);
}

TEST_F(SecurityModel, PresentationTablesListTheLiveMembers)
{
    Gleb->Delete();
    TSecPresentation& p = Sec->Presentation();
    // A deleted member stays in the model until the save, so UsersCount and MembersCount still
    // include Gleb while the tables already leave him out.
    EXPECT_EQ(p.mdsAllUsers.RecordCount(), Sec->UsersCount() - 1);
    EXPECT_EQ(p.mdsAllGroups.RecordCount(), Sec->GroupsCount());
    EXPECT_EQ(p.mdsAllMembers.RecordCount(), Sec->MembersCount() - 1);
    EXPECT_FALSE(p.mdsAllUsers.Locate(QStringLiteral("ID"), Gleb->ID()));
    p.mdsAllMembers.First();
    EXPECT_TRUE(p.mdsAllMembers.FieldByName(QStringLiteral("IS_GROUP")).AsBoolean()); // groups first
    EXPECT_EQ(p.mdsAllPrivileges.RecordCount(), Sec->PrivelegesCount());
}

} // namespace
