// The administration windows against a real database: members created,
// edited, given passwords, memberships and levels, deleted, saved; the
// sign-in switch; the sign-in dialog's own window.
#include "../AppDbTestSupport.h"

#include "app/RootAppPanel.h"
#include "app/security/AuthorizationDlg.h"
#include "app/security/SecurityMemberUI.h"
#include "core/forms/FormSupport.h"
#include "platform/grid/GridTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QScopeGuard>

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
    Boxes.SetAnswer(TMsgAnswer::Yes);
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

TEST_F(SecurityMemberUI, AReadOnlyLevelShowsTheWindowReadOnlyAndTheModelRefusesToSave)
{
    for (TAccessType level : {atReadOnly, atDenyEdit}) {
        Exec(QStringLiteral("delete from USER_PRIVILEGES where USER_ID = 50"));
        Exec(QStringLiteral("delete from USERS where USER_ID = 50"));
        // "ivan" (50), whose level for the users window is the read-only one, signs in.
        Exec(QStringLiteral("insert into USERS (USER_ID, USER_NAME, IS_GROUP) values (50, 'ivan', 0)"));
        Exec(QStringLiteral("insert into USER_PRIVILEGES select 9001, 50, PRIVILEGE_ID, ? from PRIVILEGES_DCT "
                            "where PRIVILEGE_NAME = 'TfmSecurityMember'"),
             {static_cast<int>(level)});
        SecDM->InitMembers();
        SecDM->SetCurrentUser(SecDM->GetUser(50));
        TfmSecurityMember w;
        EXPECT_TRUE(w.ReadOnly()) << level;
        EXPECT_FALSE(w.chkSecurity->isEnabled());
        EXPECT_FALSE(w.acInsert->isEnabled());
        EXPECT_FALSE(w.acDelete->isEnabled());
        EXPECT_EQ(w.dgrPrivileges->contextMenuPolicy(), Qt::NoContextMenu);
        // Users and groups are told apart by their type.
        w.SetTab(TfmSecurityMember::tabAll);
        QStringList types;
        for (int i = 0; i < w.dgrDDB->rowCount(); ++i)
            types << w.dgrDDB->item(i, 1)->text();
        EXPECT_TRUE(types.contains(QStringLiteral("Группа")));
        EXPECT_TRUE(types.contains(QStringLiteral("Пользователь")));
        // The double click on a level and the Delete key change nothing.
        w.SetTab(TfmSecurityMember::tabUsers);
        w.SelectMember(50);
        ASSERT_EQ(w.CurrentMember()->ID(), 50);
        const TPrivilege* settings = SecDM->FindPrivilegeByName(QStringLiteral("program_settings"));
        w.SelectPrivilege(settings->ID());
        const TAccessType before = w.CurrentMember()->GetPrivilegeAccessType(settings);
        const int row = w.dgrPrivileges->currentRow();
        emit w.dgrPrivileges->cellDoubleClicked(row, 1);
        EXPECT_EQ(w.CurrentMember()->GetPrivilegeAccessType(settings), before);
        Boxes.SetAnswer(TMsgAnswer::Yes);
        w.dgrDDB->setFocus();
        QTest::keyClick(w.dgrDDB, Qt::Key_Delete);
        EXPECT_FALSE(SecDM->GetUser(50)->Deleted());

        // Whatever window calls it, the save refuses a change.
        SecDM->GetUser(50)->SetPrivilegeToAccessType(settings, atAllAccess);
        EXPECT_THROW(SecDM->Save(), ESecurityError);
        EXPECT_NE(Scalar(QStringLiteral("select count(*) from USER_PRIVILEGES where USER_ID = 50 and PRIVILEGE_ID = ? "
                                        "and ACCESS = ?"),
                         {settings->ID(), static_cast<int>(atAllAccess)})
                      .toInt(),
                  1);
        SecDM->Cancel();
        SecDM->AutoAdminLogon();
    }
}

TEST_F(SecurityMemberUI, ARefusedSignInQuestionSavesNothingAndCancelDropsTheChanges)
{
    TfmSecurityMember w;
    ASSERT_TRUE(NewUser(QStringLiteral("olga"), QStringLiteral("pw"), QStringLiteral("pw")));
    w.FillMembers();
    w.chkSecurity->setChecked(true);
    w.Save(); // the administrator has no password
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes().back().Text,
              QStringLiteral("Чтобы при входе спрашивать логин и пароль, задайте сначала пароль администратору."));
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from USERS where USER_NAME = 'olga'")).toInt(), 0);
    static_cast<QDialog&>(w).reject();
    EXPECT_FALSE(SecDM->CheckMemberExists(QStringLiteral("olga")));
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from USERS where USER_NAME = 'olga'")).toInt(), 0);
}

TEST_F(SecurityMemberUI, ThePasswordGivenToTheAdministratorInTheSameWindowLetsTheQuestionOn)
{
    TfmSecurityMember w;
    TfmSecMemberPropertyDlg admin(nullptr, true, 1);
    admin.edtPwd->setText(QStringLiteral("root-pw"));
    admin.edtConfirm->setText(QStringLiteral("root-pw"));
    ASSERT_TRUE(admin.Apply());
    w.chkSecurity->setChecked(true);
    w.Save();
    EXPECT_NE(App->CheckLogin(), 0);
    EXPECT_FALSE(Scalar(QStringLiteral("select USER_PWD from USERS where USER_ID = 1")).toString().isEmpty());
}

TEST_F(SecurityMemberUI, TheSelectModeOffersUsersOnlyAndEnterChoosesTheCurrentOne)
{
    ASSERT_TRUE(NewUser(QStringLiteral("ivan"), QStringLiteral("p"), QStringLiteral("p")));
    int chosen = 0;
    QString name;
    {
        TModalDriverScope driver([](QDialog& d) {
            auto* w = dynamic_cast<TfmSecurityMember*>(&d);
            if (!w)
                return;
            EXPECT_EQ(w->tsSecMember->count(), 1);
            EXPECT_EQ(w->tsSecMember->tabText(0), QStringLiteral("Пользователи"));
            for (int i = 0; i < w->dgrDDB->rowCount(); ++i)
                if (w->dgrDDB->item(i, 0)->text() == QLatin1String("ivan"))
                    w->dgrDDB->setCurrentCell(i, 0);
            QTest::keyClick(w->dgrDDB, Qt::Key_Return);
        });
        ASSERT_TRUE(TfmSecurityMember::SelectUser(nullptr, chosen, name));
    }
    EXPECT_EQ(name, QStringLiteral("ivan"));
    EXPECT_EQ(SecDM->FindMember(chosen)->Name(), QStringLiteral("ivan"));
    // A cancelled pick keeps what another window holds unsaved.
    ASSERT_TRUE(NewUser(QStringLiteral("petr"), QStringLiteral("p"), QStringLiteral("p")));
    {
        TModalDriverScope driver([](QDialog& d) { d.reject(); });
        EXPECT_FALSE(TfmSecurityMember::SelectUser(nullptr, chosen, name));
    }
    EXPECT_TRUE(SecDM->CheckMemberExists(QStringLiteral("petr")));
}

TEST_F(SecurityMemberUI, TheDeleteKeyAsksAndTheLayoutIsStored)
{
    // The program's layout store, in memory.
    struct TMemoryStore : IGridLayoutStore {
        QString ReadLayout(const QString& section, const QString& name) override { return Values.value(section + '/' + name); }
        void WriteLayout(const QString& section, const QString& name, const QString& value) override
        {
            Values[section + '/' + name] = value;
        }
        QHash<QString, QString> Values;
    } store;
    IGridLayoutStore* saved = GridLayoutStore();
    SetGridLayoutStore(&store);
    const auto restore = qScopeGuard([saved] { SetGridLayoutStore(saved); });

    ASSERT_TRUE(NewUser(QStringLiteral("ivan"), QStringLiteral("p"), QStringLiteral("p")));
    const int ivan = SecDM->GetUserByIdx(SecDM->UsersCount() - 1)->ID();
    {
        TfmSecurityMember w;
        w.SelectMember(ivan);
        w.dgrDDB->setFocus();
        Boxes.SetAnswer(TMsgAnswer::No);
        QTest::keyClick(w.dgrDDB, Qt::Key_Delete);
        ASSERT_FALSE(Boxes.Boxes().empty());
        EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Вы действительно хотите удалить пользователя?"));
        EXPECT_FALSE(SecDM->GetUser(ivan)->Deleted());
        Boxes.SetAnswer(TMsgAnswer::Yes);
        QTest::keyClick(w.dgrDDB, Qt::Key_Delete);
        EXPECT_TRUE(SecDM->GetUser(ivan)->Deleted());
        w.dgrDDB->setColumnWidth(0, 211);
    }
    TfmSecurityMember again;
    EXPECT_EQ(again.dgrDDB->columnWidth(0), 211);
}
