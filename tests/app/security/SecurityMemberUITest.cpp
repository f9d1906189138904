// The administration windows against a real database: members created,
// edited, given passwords, memberships and levels, deleted, saved; the
// sign-in switch; the sign-in dialog's own window.
#include "../AppDbTestSupport.h"

#include "app/RootAppPanel.h"
#include "app/security/AuthorizationDlg.h"
#include "app/security/SecurityMemberUI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

namespace {

class SecurityMemberUI : public AppDbTest {
protected:
    void SetUp() override
    {
        AppDbTest::SetUp();
        Start();
        ASSERT_TRUE(Online());
    }
    // Creates a user through the property dialog.
    bool NewUser(const QString& name, const QString& pwd, const QString& confirm, const TDynArrOfSecMember& groups = {})
    {
        TfmSecMemberPropertyDlg dlg(nullptr, true, 0);
        dlg.edtName->setText(name);
        dlg.edtPwd->setText(pwd);
        dlg.edtConfirm->setText(confirm);
        dlg.AddMembers(groups);
        return dlg.Apply();
    }
    QString StoredPassword(const QString& name)
    {
        return Scalar(QStringLiteral("select USER_PWD from USERS where USER_NAME = ?"), {name}).toString();
    }
};

} // namespace

TEST_F(SecurityMemberUI, AUserIsCreatedWithASaltedPasswordAndItsGroupOnSave)
{
    TfmSecMemberPropertyDlg group(nullptr, false, 0);
    EXPECT_FALSE(group.edtPwd->isVisibleTo(&group));
    group.edtName->setText(QStringLiteral("Технологи"));
    ASSERT_TRUE(group.Apply());
    TSecurityMember* technologists = SecDM->FindMember(group.MemberID());
    ASSERT_NE(technologists, nullptr);
    ASSERT_TRUE(NewUser(QStringLiteral("olga"), QStringLiteral("s3cret"), QStringLiteral("s3cret"), {technologists}));
    // Nothing is written before the window's OK.
    EXPECT_TRUE(StoredPassword(QStringLiteral("olga")).isEmpty());
    TfmSecurityMember w;
    w.Save();
    const QString stored = StoredPassword(QStringLiteral("olga"));
    EXPECT_TRUE(stored.startsWith(QStringLiteral("pbkdf2-sha256$"))) << stored.toStdString();
    EXPECT_FALSE(stored.contains(QStringLiteral("s3cret")));
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from USERS_GROUPS g join USERS u on u.USER_ID = g.USER_ID "
                                    "where u.USER_NAME = 'olga' and g.GROUP_ID = ?"),
                     {group.MemberID()})
                  .toInt(),
              1);
    EXPECT_TRUE(Boxes.Boxes().empty());

    // Editing without touching the password keeps it.
    TSecurityMember* olga = nullptr;
    for (int i = 0; i < SecDM->UsersCount(); ++i)
        if (SecDM->GetUserByIdx(i)->Name() == QLatin1String("olga"))
            olga = SecDM->GetUserByIdx(i);
    ASSERT_NE(olga, nullptr);
    TfmSecMemberPropertyDlg edit(nullptr, true, olga->ID());
    EXPECT_EQ(edit.edtPwd->text(), QStringLiteral("************"));
    edit.memDesc->setPlainText(QStringLiteral("Ольга"));
    ASSERT_TRUE(edit.Apply());
    TfmSecurityMember again;
    again.Save();
    EXPECT_EQ(StoredPassword(QStringLiteral("olga")), stored);
    EXPECT_EQ(Scalar(QStringLiteral("select DESCRIPTION from USERS where USER_NAME = 'olga'")).toString(), QStringLiteral("Ольга"));
}

TEST_F(SecurityMemberUI, EntriesAreCheckedBeforeAnythingChanges)
{
    const int before = SecDM->MembersCount();
    TfmSecMemberPropertyDlg dlg(nullptr, true, 0);
    dlg.edtName->setText(QStringLiteral("petr"));
    EXPECT_FALSE(dlg.bbOK->isEnabled()); // empty password fields
    dlg.edtPwd->setText(QStringLiteral("a"));
    dlg.edtConfirm->setText(QStringLiteral("b"));
    EXPECT_TRUE(dlg.bbOK->isEnabled());
    EXPECT_FALSE(dlg.Apply());
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Пароль не был корректно подтвержден.\r\nПароль и подтверждение должны совпадать."));
    EXPECT_EQ(Boxes.Boxes()[0].Caption, QStringLiteral("Пользователи"));
    EXPECT_FALSE(NewUser(QStringLiteral("admin"), QStringLiteral("x"), QStringLiteral("x")));
    EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Запись с таким именем уже существует."));
    EXPECT_EQ(SecDM->MembersCount(), before);
}

TEST_F(SecurityMemberUI, TheWindowListsMembersSetsLevelsAndDeletes)
{
    ASSERT_TRUE(NewUser(QStringLiteral("ivan"), QStringLiteral("p"), QStringLiteral("p")));
    TfmSecurityMember w;
    EXPECT_TRUE(w.acInsert->isEnabled());
    w.SetTab(TfmSecurityMember::tabAll);
    EXPECT_FALSE(w.acInsert->isEnabled());
    EXPECT_EQ(w.dgrDDB->rowCount(), SecDM->MembersCount());
    w.SetTab(TfmSecurityMember::tabUsers);
    ASSERT_EQ(w.dgrDDB->rowCount(), 2);
    w.dgrDDB->setCurrentCell(1, 0);
    ASSERT_EQ(w.CurrentMember()->Name(), QStringLiteral("ivan"));
    // The level of "program_settings" through the popup's command.
    const TPrivilege* settings = SecDM->FindPrivilegeByName(QStringLiteral("program_settings"));
    ASSERT_NE(settings, nullptr);
    w.SelectPrivilege(settings->ID());
    w.SetPrivilegeLevel(atAllAccess);
    EXPECT_EQ(w.CurrentMember()->GetPrivilegeAccessType(settings), atAllAccess);
    w.NextPrivilegeLevel();
    EXPECT_EQ(w.CurrentMember()->GetPrivilegeAccessType(settings), atDenyAll);
    // The administrator's levels are refused, and the window says why.
    w.SelectMember(1);
    w.SelectPrivilege(settings->ID());
    w.SetPrivilegeLevel(atNone);
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Изменять привилегии данного пользователя запрещено"));
    w.Save();
    EXPECT_EQ(Scalar(QStringLiteral("select p.ACCESS from USER_PRIVILEGES p join USERS u on u.USER_ID = p.USER_ID "
                                    "where u.USER_NAME = 'ivan' and p.PRIVILEGE_ID = ?"),
                     {settings->ID()})
                  .toInt(),
              static_cast<int>(atDenyAll));
    // Deleting asks; on Yes the user goes with the next save.
    TfmSecurityMember del;
    for (int i = 0; i < del.dgrDDB->rowCount(); ++i)
        if (del.dgrDDB->item(i, 0)->text() == QLatin1String("ivan"))
            del.dgrDDB->setCurrentCell(i, 0);
    Boxes.SetAnswer(IDYES);
    del.DeleteMember();
    EXPECT_EQ(del.dgrDDB->rowCount(), 1);
    del.Save();
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from USERS where USER_NAME = 'ivan'")).toInt(), 0);
}

TEST_F(SecurityMemberUI, TheSignInQuestionNeedsTheAdministratorsPasswordAndReachesTheMainWindow)
{
    TfmRootAppPanel main;
    main.ApplySecurity();
    EXPECT_FALSE(main.acLogin->isVisible());
    {
        TfmSecurityMember w;
        w.chkSecurity->setChecked(true);
        w.Save(); // the administrator has no password yet
        EXPECT_EQ(App->CheckLogin(), 0);
        ASSERT_FALSE(Boxes.Boxes().empty());
        EXPECT_EQ(Boxes.Boxes().back().Text,
                  QStringLiteral("Чтобы при входе спрашивать логин и пароль, задайте сначала пароль администратору."));
    }
    TfmSecMemberPropertyDlg admin(nullptr, true, 1);
    admin.edtPwd->setText(QStringLiteral("root-pw"));
    admin.edtConfirm->setText(QStringLiteral("root-pw"));
    ASSERT_TRUE(admin.Apply());
    TfmSecurityMember w;
    w.chkSecurity->setChecked(true);
    w.Save();
    EXPECT_NE(App->CheckLogin(), 0);
    EXPECT_TRUE(main.acLogin->isVisible());
}

TEST_F(SecurityMemberUI, TheSignInDialogOffersTheUsersUnlessHiddenAndShowsTheDatabase)
{
    ASSERT_TRUE(NewUser(QStringLiteral("ivan"), QStringLiteral("p"), QStringLiteral("p")));
    TfmSecurityMember(nullptr).Save();
    {
        TfmAuthorizationDlg dlg(SecDM);
        dlg.PrepareToShow();
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Пабулон Оврант. Авторизация "));
        QStringList names;
        for (int i = 0; i < dlg.edtUser->count(); ++i)
            names << dlg.edtUser->itemText(i);
        EXPECT_EQ(names, (QStringList{QStringLiteral("admin"), QStringLiteral("ivan")}));
        EXPECT_EQ(dlg.edtDBPath->text(), DbFile);
        EXPECT_TRUE(dlg.edtPwd->echoMode() == QLineEdit::Password);
        dlg.edtUser->setEditText(QStringLiteral("ivan"));
        dlg.edtPwd->setText(QStringLiteral("p"));
        EXPECT_EQ(dlg.UserName(), QStringLiteral("ivan"));
        EXPECT_EQ(dlg.Password(), QStringLiteral("p"));
    }
    Exec(QStringLiteral("insert into CFG (ATTRIB_NAME, USER_ID, V_VAL) values ('HideUserNameToLogin', 0, '1')"));
    TfmAuthorizationDlg hidden(SecDM);
    hidden.PrepareToShow();
    EXPECT_EQ(hidden.edtUser->count(), 0);
}
