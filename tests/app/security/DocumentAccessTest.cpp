/*
 * Checks how a member's access level on a recipe folder or price list follows from the stored
 * rows, and how levels are changed. The fixture creates members and writes rows into the two ACL
 * tables; static lookups of TdmACLMemberList then answer from lists held in memory, so a row
 * written later by SQL shows after a Refresh. Changes go through the list itself, the editor
 * module or its window, and the current user of SecDM decides whether they are allowed. They wait
 * for a Save, and Cancel drops them.
 */
#include "SecurityTestDb.h"

#include "app/security/ACLMemberList.h"
#include "app/security/ACLMemberListUI.h"
#include "app/security/DocumentAccess.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include "platform/grid/DBGridEh.h"
#include "tests/support/Shots.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// Recipe folders 2 > 10 > 11 and price lists -1 > 5, with members:
// Anna in Editors, Boris without groups, Vera in the administrators group.
class DocumentAccess : public SecurityDbTest {
protected:
    // Ids are taken when the members are made, and the rows that use them are added after the
    // save. Folder 2 ends with a row for Editors and one for a member that does not exist, folder
    // 11 with one for all users.
    void SetUp() override
    {
        SecurityDbTest::SetUp();
        AddRecipeFolders();
        // The root -1 comes with the database.
        Exec(QStringLiteral("insert into HOT_RAW_LISTS (HOT_RAW_LIST_ID, CLIENT_ID, LIST_NAME, PARENT) values (5, 1, 'Закупка', -1)"));

        TSecDM* sec = InitSec();
        TUserGroup* editors = sec->NewGroup(QStringLiteral("Editors"), {}, {});
        AnnaID = sec->NewUser(QStringLiteral("Anna"), {}, {}, {editors})->ID();
        BorisID = sec->NewUser(QStringLiteral("Boris"), {}, {}, {})->ID();
        VeraID = sec->NewUser(QStringLiteral("Vera"), {}, {}, {sec->GetGroup(AdminGroupID)})->ID();
        EditorsID = editors->ID();
        SaveAsAdministrator(sec);

        AddAcl(QStringLiteral("DOC_GROUPS_ACL"), EditorsID, 2, atReadOnly);
        AddAcl(QStringLiteral("DOC_GROUPS_ACL"), AllUsersID, 11, atBrowseList);
        AddAcl(QStringLiteral("DOC_GROUPS_ACL"), 999, 2, atAllAccess); // no such member
        AddAcl(QStringLiteral("HOT_RAW_LISTS_ACL"), BorisID, 5, atAllAccess);
        AddAcl(QStringLiteral("HOT_RAW_LISTS_ACL"), AnnaID, 5, atReadOnly);
    }
    // Writes past the lists, straight into the table. Whatever table is not DOC_GROUPS_ACL gets
    // the HOT_RAW_LIST_ID column, so a third kind of list would need a branch of its own here.
    void AddAcl(const QString& table, int member, int object, TAccessType level)
    {
        const QString column = table == QStringLiteral("DOC_GROUPS_ACL") ? QStringLiteral("DOC_GROUP_ID")
                                                                          : QStringLiteral("HOT_RAW_LIST_ID");
        Exec(QStringLiteral("insert into %1 (USER_ID, %2, ACCESS) values (?, ?, ?)").arg(table, column),
             {member, object, int(level)});
    }
    TAccessType Level(int folder, int member)
    {
        return TdmACLMemberList::SecurityMemberAssessType(aclRecipe, folder, member);
    }
    int AnnaID = 0, BorisID = 0, VeraID = 0, EditorsID = 0;
};

TEST_F(DocumentAccess, LevelsComeFromOwnGroupAllUsersAndParentEntries)
{
    EXPECT_EQ(Level(2, AnnaID), atReadOnly);   // group entry
    EXPECT_EQ(Level(10, AnnaID), atReadOnly);  // inherited from the parent folder
    // The read-only level of Editors comes down from 2 to 11 and is compared with the atBrowseList
    // row there.
    EXPECT_EQ(Level(11, AnnaID), atReadOnly);  // higher than the all-users entry
    EXPECT_EQ(Level(11, BorisID), atBrowseList); // all users
    EXPECT_EQ(Level(2, BorisID), atNone);
    EXPECT_EQ(Level(2, VeraID), atAllAccess);  // administrators
    EXPECT_EQ(Level(2, AdminUserID), atAllAccess);
    EXPECT_EQ(Level(77, AnnaID), atNone);      // not in the list
    EXPECT_EQ(TdmACLMemberList::GetACLList(aclRecipe, 2)->Count(), 1); // member 999 ignored

    // An own entry counts as it stands, even below the group's level.
    AddAcl(QStringLiteral("DOC_GROUPS_ACL"), AnnaID, 10, atNone);
    // The row went in by SQL, so the loaded list has to be read again before Level can see it.
    SecDM->RcpFolderAccessList()->Refresh(nullptr);
    EXPECT_EQ(Level(10, AnnaID), atNone);
    EXPECT_FALSE(TdmACLMemberList::IsObjVisible(aclRecipe, 10, AnnaID));
    // Read-only here means not allowed to change, so it also holds for a member with no access at
    // all.
    EXPECT_TRUE(TdmACLMemberList::IsObjReadOnly(aclRecipe, 10, AnnaID));

    EXPECT_TRUE(TdmACLMemberList::IsObjVisible(aclNone, 10, AnnaID));
    // Folder 0 counts as visible and changeable in these lookups, although FolderAccessOf of the
    // browser host gives atDenyAll for it.
    EXPECT_TRUE(TdmACLMemberList::IsObjVisible(aclRecipe, 0, AnnaID));
    EXPECT_FALSE(TdmACLMemberList::IsObjReadOnly(aclRecipe, 0, AnnaID));
}

TEST_F(DocumentAccess, FolderRightsOfTheCurrentUser)
{
    TAccessType access = atNone;
    SecDM->SetCurrentUser(SecDM->GetUser(BorisID));
    // The result is true for full access, while the level itself comes back through the second
    // argument. Anna's atReadOnly on list 5 therefore gives false with the level still filled in.
    EXPECT_TRUE(SecDM->CheckRightsForRawList(5, access));
    EXPECT_EQ(access, atAllAccess);
    EXPECT_FALSE(SecDM->CheckRightsForRCPGroup(2, access));
    SecDM->SetCurrentUser(SecDM->GetUser(AnnaID));
    EXPECT_FALSE(SecDM->CheckRightsForRawList(5, access));
    EXPECT_EQ(access, atReadOnly);
    EXPECT_FALSE(SecDM->CheckRightsForRawList(404, access));
    SecDM->SetCurrentUser(SecDM->GetUser(VeraID));
    EXPECT_TRUE(SecDM->CheckRightsForRCPGroup(2, access));
    EXPECT_TRUE(SecDM->CheckRightsForFeedPrgGroup(2, access));
    EXPECT_EQ(SecDM->RcpFolderAccessList()->CheckRootAccess(2), atAllAccess);
}

TEST_F(DocumentAccess, OnlyFullAccessChangesAnAclAndAdministratorsKeepNoRows)
{
    SecDM->SetCurrentUser(SecDM->GetUser(AnnaID));
    TACLList* acl = TdmACLMemberList::GetACLList(aclRecipe, 2);
    try {
        // Anna has atReadOnly on folder 2 through Editors, which is not enough to change its list,
        // so the call throws.
        acl->SetSecurityMemberAssessType(BorisID, atReadOnly);
        FAIL() << "no rights error";
    } catch (const ESecurityError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Недостаточно прав на выполнение операции"));
    }

    SecDM->AutoAdminLogon();
    // Three outcomes of one save: Boris gets a row with atDenyEdit, Vera gets none because
    // administrators have full access whatever is set, and atNone for Editors removes the row that
    // was there.
    acl->SetSecurityMemberAssessType(BorisID, atDenyEdit);
    acl->SetSecurityMemberAssessType(VeraID, atReadOnly);
    acl->SetSecurityMemberAssessType(EditorsID, atNone);
    EXPECT_TRUE(TdmACLMemberList::GetDocAccess(aclRecipe, 2)->Modifyed());
    TdmACLMemberList::GetDocAccess(aclRecipe, 2)->Save();

    // Asks the table, not the list in memory. A null answer means that the member has no row,
    // which differs from a row holding atNone.
    const auto stored = [this](int member) {
        return Scalar(QStringLiteral("select ACCESS from DOC_GROUPS_ACL where USER_ID = ? and DOC_GROUP_ID = 2"), {member});
    };
    EXPECT_EQ(stored(BorisID).toInt(), int(atDenyEdit));
    EXPECT_TRUE(stored(VeraID).isNull());
    EXPECT_TRUE(stored(EditorsID).isNull());
    EXPECT_EQ(Level(2, BorisID), atDenyEdit); // read again after the save
    EXPECT_EQ(Level(2, VeraID), atAllAccess);
}

TEST_F(DocumentAccess, EditorModuleCyclesTheNamedLevelsAndRefusesWithoutRights)
{
    SecDM->AutoAdminLogon();
    TdmACLMemberList dm(ACLInfo(2, aclRecipe));
    dm.BuildData();
    EXPECT_EQ(dm.MemberCount(), SecDM->MembersCount());
    dm.mdsACLMemberList.First();
    EXPECT_EQ(dm.mdsACLMemberList.FieldByName(QStringLiteral("IS_GROUP")).AsInteger(), 1);
    EXPECT_EQ(dm.ObjectName(), QStringLiteral("Рецепты"));
    EXPECT_TRUE(dm.CanEdit());

    ASSERT_TRUE(dm.mdsACLMemberList.Locate(QStringLiteral("ID"), BorisID));
    QStringList seen;
    for (int i = 0; i < 7; ++i) {
        // 0 stands for the current row, so Boris has to be located before the step. The seven
        // levels form a circle: he starts at Нет on folder 2, and the seventh step brings him back
        // there.
        dm.SetNextAccessMember(0);
        ASSERT_TRUE(dm.mdsACLMemberList.Locate(QStringLiteral("ID"), BorisID));
        seen << dm.CurrentMemberAccessName();
    }
    EXPECT_EQ(seen.join(QLatin1Char('|')), QStringLiteral("Просмотр списка|Только чтение|Полный доступ|Запрещено изменение|"
                                                          "Запрещено открытие|Запрещено всё|Нет"));
    // A group's change refreshes its users' rows.
    dm.SetMemberAccess(EditorsID, atAllAccess);
    // Anna has no row of her own, so the level just given to Editors is hers at once, before a
    // save.
    ASSERT_TRUE(dm.mdsACLMemberList.Locate(QStringLiteral("ID"), AnnaID));
    EXPECT_EQ(dm.CurrentMemberAccess(), atAllAccess);
    dm.Cancel();
    EXPECT_EQ(Level(2, AnnaID), atReadOnly);

    SecDM->SetCurrentUser(SecDM->GetUser(AnnaID));
    TdmACLMemberList readOnly(ACLInfo(2, aclRecipe));
    readOnly.BuildData();
    EXPECT_FALSE(readOnly.CanEdit());
    // Counted first to show where the refusal is handled: the module throws and opens no box,
    // while the window turns the same refusal into exactly one.
    const size_t before = Boxes.Boxes().size();
    try {
        readOnly.SetNextAccessMember(BorisID);
        ADD_FAILURE() << "a user without full access changed a level";
    } catch (const ESecurityError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Недостаточно прав на выполнение операции"));
    }
    EXPECT_EQ(Boxes.Boxes().size(), before);
    // The editor window shows the refusal.
    TfmACLMemberListUI dlg(nullptr, ACLInfo(2, aclRecipe));
    dlg.GridDoubleClick();
    ASSERT_EQ(Boxes.Boxes().size(), before + 1);
    EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Недостаточно прав на выполнение операции"));
}

TEST_F(DocumentAccess, EditorWindowShowsTheObjectAndOffersSaveOnlyWithFullAccess)
{
    SecDM->AutoAdminLogon();
    {
        TfmACLMemberListUI dlg(nullptr, ACLInfo(10, aclRecipe));
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Настройка безопасности"));
        EXPECT_EQ(dlg.lblObjectName->text(), QStringLiteral("Бройлеры"));
        EXPECT_EQ(dlg.dgrACLMembers->Model()->rowCount(), SecDM->MembersCount());
        EXPECT_TRUE(dlg.bbOK->isEnabled());
        EXPECT_EQ(dlg.dgrACLMembers->contextMenuPolicy(), Qt::CustomContextMenu);
        dlg.FillAccessMenu();
        EXPECT_EQ(dlg.pmAccess->actions().size(), 7);
    }
    {
        // With no folder 404 there is nothing to save: the window still opens, with an empty name
        // and OK disabled.
        TfmACLMemberListUI missing(nullptr, ACLInfo(404, aclRecipe));
        EXPECT_EQ(missing.lblObjectName->text(), QString());
        EXPECT_FALSE(missing.bbOK->isEnabled());
    }
    SecDM->SetCurrentUser(SecDM->GetUser(AnnaID));
    // Folder 10 has no row, so Anna's level comes from 2 through Editors: atReadOnly, which keeps
    // OK disabled.
    TfmACLMemberListUI readOnly(nullptr, ACLInfo(10, aclRecipe));
    EXPECT_FALSE(readOnly.bbOK->isEnabled());
}

TEST_F(DocumentAccess, EditorWindowChangesALevelByADoubleClickIntoItsGrid)
{
    SecDM->AutoAdminLogon();
    TfmACLMemberListUI dlg(nullptr, ACLInfo(2, aclRecipe));
    dlg.resize(560, 360);
    // Shown and laid out first, since the clicks below need real cell geometry from visualRect.
    dlg.show();
    QApplication::processEvents();
    TDBGridEh& grid = *dlg.dgrACLMembers;
    const auto text = [&grid](int row, int column) {
        return grid.Model()->data(grid.Model()->index(row, column)).toString();
    };
    int boris = -1;
    for (int r = 0; r < grid.Model()->rowCount(); ++r)
        if (text(r, 0) == QStringLiteral("Boris"))
            boris = r;
    ASSERT_GE(boris, 0);
    EXPECT_EQ(text(0, 1), QStringLiteral("Группа"));
    EXPECT_EQ(text(boris, 1), QStringLiteral("Пользователь"));
    const QString before = text(boris, 2);
    testing_support::SaveShot(&dlg, "acl-members-before");

    // The level of the clicked row moves on; the grid hears of that row alone.
    QSignalSpy resets(grid.Model(), &QAbstractItemModel::modelReset);
    const QPoint cell = grid.visualRect(grid.Model()->index(boris, 2)).center();
    // visualRect gives viewport coordinates, so both clicks go to the viewport and not to the
    // grid.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    QApplication::processEvents();
    EXPECT_EQ(text(boris, 2), QStringLiteral("Просмотр списка")) << before.toStdString();
    // A model reset would make the view drop its selection and current cell, so the new level has
    // to arrive as a change of data.
    EXPECT_EQ(resets.count(), 0);
    testing_support::SaveShot(&dlg, "acl-members-after");

    // Cancelled, the stored level stays.
    QTest::mouseClick(dlg.bbCancel, Qt::LeftButton);
    EXPECT_EQ(Level(2, BorisID), atNone);
}

} // namespace
