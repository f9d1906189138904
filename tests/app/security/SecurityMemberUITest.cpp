// The administration windows against a real database: members created,
// edited, given passwords, memberships and levels, deleted, saved; the
// sign-in switch; the sign-in dialog's own window.
#include "../AppDbTestSupport.h"

#include "app/ProcessContext.h"
#include "app/RootAppPanel.h"
#include "app/security/AuthorizationDlg.h"
#include "app/security/SecurityMemberUI.h"
#include "core/forms/FormSupport.h"
#include "core/database/DataSetHelpers.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/GridTypes.h"
#include "platform/ui/AppForms.h"
#include "platform/ui/AppImages.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <utility>
#include <QSplitter>

namespace {

// The windows under test edit the member model that SecDM holds, and a window's Save writes that
// model to the database. The tests therefore look at two places: SecDM for changes still pending,
// and Scalar queries for what is stored. Message boxes are collected in Boxes with their text and
// caption.
class SecurityMemberUI : public AppDbTest {
protected:
    // The base fixture is prepared before Start, and a failed ASSERT_TRUE here keeps the test body
    // from running, so the tests may use SecDM and App without checking them.
    void SetUp() override
    {
        AppDbTest::SetUp();
        Start();
        ASSERT_TRUE(Online());
    }
    // Creates a user through the property dialog.
    bool NewUser(const QString& name, const QString& pwd, const QString& confirm, const TDynArrOfSecMember& groups = {})
    {
        // The flag chooses a user (true) or a group (false), and id 0 means a member that does not
        // exist yet; an existing id opens that member for editing. The dialog is never shown: the
        // fields are filled directly and Apply does the work, returning false when the entries are
        // refused.
        TfmSecMemberPropertyDlg dlg(nullptr, true, 0);
        dlg.edtName->setText(name);
        dlg.edtPwd->setText(pwd);
        dlg.edtConfirm->setText(confirm);
        dlg.AddMembers(groups);
        return dlg.Apply();
    }
    // The users window as the main window opens it (kept modal so that the
    // test owns it), shown and prepared.
    std::unique_ptr<TfmSecurityMember> OpenWindow(TAbstDctBrowseMode mode = bm4Browse, const TParamStore* params = nullptr)
    {
        // The unique_ptr owns the window, so a test that discards the result destroys the window
        // at the end of that statement.
        std::unique_ptr<TfmSecurityMember> w(::CreateBrowser<TfmSecurityMember>({App->Context(), nullptr, params, nullptr, true}));
        w->BrowseMode = mode;
        w->show();
        // Qt gives real keyboard focus only inside the active window, so the window is activated
        // first and the grid focused second. The tests that press keys on the grid start from this
        // state.
        QApplication::setActiveWindow(w.get());
        w->dgrDDB->setFocus();
        return w;
    }
    // The texts of a grid's column, row by row as shown.
    static QStringList Column(const TDBGridEh* grid, int column)
    {
        // The texts come from the grid's model, so rows scrolled out of view are included and an
        // empty grid gives an empty list.
        QStringList out;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            out << grid->model()->index(row, column).data().toString();
        return out;
    }
    // A click into a grid's cell.
    static void ClickCell(TDBGridEh* grid, int row, int column)
    {
        // visualRect answers in viewport coordinates, which is why the click goes to the viewport
        // and not to the grid itself. The cell has to be scrolled into view for the click to land
        // on it.
        const QModelIndex index = grid->model()->index(row, column);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }
    static void ClickMember(TDBGridEh* grid, const QString& name)
    {
        // The name must match the first column exactly; a missing one gives -1 and fails the
        // assertion. The assertion leaves only this helper, not the calling test, so tests that
        // depend on the selection check CurrentMember afterwards.
        const int row = Column(grid, 0).indexOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        ClickCell(grid, row, 0);
    }
    QString StoredPassword(const QString& name)
    {
        // A user who is not stored and a user without a password both come back as an empty
        // string.
        return Scalar(QStringLiteral("select USER_PWD from USERS where USER_NAME = ?"), {name}).toString();
    }
};

} // namespace

// Follows a group and its new user from the dialogs through the model into the tables, then edits
// the user to show that a save without a new password leaves the stored one alone.
TEST_F(SecurityMemberUI, AUserIsCreatedWithASaltedPasswordAndItsGroupOnSave)
{
    TfmSecMemberPropertyDlg group(nullptr, false, 0);
    // The dialog is not on screen, so isVisible would be false for any field. isVisibleTo tells
    // whether the field would appear once the dialog is shown, and for a group the password must
    // not.
    EXPECT_FALSE(group.edtPwd->isVisibleTo(&group));
    group.edtName->setText(QStringLiteral("Технологи"));
    ASSERT_TRUE(group.Apply());
    // The group already has its id after Apply, before any save. That lets the new user below
    // refer to it as a member pointer.
    TSecurityMember* technologists = SecDM->FindMember(group.MemberID());
    ASSERT_NE(technologists, nullptr);
    ASSERT_TRUE(NewUser(QStringLiteral("olga"), QStringLiteral("s3cret"), QStringLiteral("s3cret"), {technologists}));
    // Nothing is written before the window's OK.
    EXPECT_TRUE(StoredPassword(QStringLiteral("olga")).isEmpty());
    // The temporary window lives until the end of this statement. It writes the group and the user
    // although it was opened after both were made, because the pending changes belong to SecDM and
    // not to a window.
    OpenWindow()->Save();
    const QString stored = StoredPassword(QStringLiteral("olga"));
    // The stored text names its hashing scheme at the front, and the entered password must not
    // appear anywhere in it.
    EXPECT_TRUE(stored.startsWith(QStringLiteral("pbkdf2-sha256$"))) << stored.toStdString();
    EXPECT_FALSE(stored.contains(QStringLiteral("s3cret")));
    // One query checks both ends of the membership: the user is found by name, the group by the id
    // it had before the save. A count of exactly 1 also rules out a doubled row.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from USERS_GROUPS g join USERS u on u.USER_ID = g.USER_ID "
                                    "where u.USER_NAME = 'olga' and g.GROUP_ID = ?"),
                     {group.MemberID()})
                  .toInt(),
              1);
    EXPECT_TRUE(Boxes.Boxes().empty());

    // Editing without touching the password keeps it.
    TSecurityMember* olga = nullptr;
    // NewUser reports only success, not the id, so the user is searched for by name in the model.
    for (int i = 0; i < SecDM->UsersCount(); ++i)
        if (SecDM->GetUserByIdx(i)->Name() == QLatin1String("olga"))
            olga = SecDM->GetUserByIdx(i);
    ASSERT_NE(olga, nullptr);
    TfmSecMemberPropertyDlg edit(nullptr, true, olga->ID());
    // An existing password is shown as a fixed mask, never as the stored text. Apply has to
    // recognise the untouched mask; if it took the asterisks for a new password, the comparison
    // with the earlier stored text below would fail.
    EXPECT_EQ(edit.edtPwd->text(), QStringLiteral("************"));
    edit.memDesc->setPlainText(QStringLiteral("Ольга"));
    ASSERT_TRUE(edit.Apply());
    OpenWindow()->Save();
    EXPECT_EQ(StoredPassword(QStringLiteral("olga")), stored);
    EXPECT_EQ(Scalar(QStringLiteral("select DESCRIPTION from USERS where USER_NAME = 'olga'")).toString(), QStringLiteral("Ольга"));
}

// Entries are checked in two stages: the OK button looks at whether the fields are filled, and
// Apply looks at what they contain. A refusal at either stage must leave the model as it was.
TEST_F(SecurityMemberUI, EntriesAreCheckedBeforeAnythingChanges)
{
    const int before = SecDM->MembersCount();
    TfmSecMemberPropertyDlg dlg(nullptr, true, 0);
    dlg.edtName->setText(QStringLiteral("petr"));
    EXPECT_FALSE(dlg.bbOK->isEnabled()); // empty password fields
    dlg.edtPwd->setText(QStringLiteral("a"));
    dlg.edtConfirm->setText(QStringLiteral("b"));
    // The button does not compare the two fields: "a" and "b" differ, yet it is enabled. The
    // mismatch is found by Apply on the next line.
    EXPECT_TRUE(dlg.bbOK->isEnabled());
    EXPECT_FALSE(dlg.Apply());
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Пароль не был корректно подтвержден.\r\nПароль и подтверждение должны совпадать."));
    EXPECT_EQ(Boxes.Boxes()[0].Caption, QStringLiteral("Пользователи"));
    // "admin" is present from the start, so matching passwords are not enough here and the name
    // check refuses. The boxes accumulate, so this refusal is read with back() while the first one
    // stayed at index 0.
    EXPECT_FALSE(NewUser(QStringLiteral("admin"), QStringLiteral("x"), QStringLiteral("x")));
    EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Запись с таким именем уже существует."));
    // Neither refused attempt may leave a half-made member behind in the model.
    EXPECT_EQ(SecDM->MembersCount(), before);
}

TEST_F(SecurityMemberUI, TheWindowListsMembersSetsLevelsAndDeletes)
{
    // The user is not saved yet; the window lists him all the same because it shows SecDM's
    // members and not the table's rows.
    ASSERT_TRUE(NewUser(QStringLiteral("ivan"), QStringLiteral("p"), QStringLiteral("p")));
    auto w = OpenWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Пользователи и группы"));
    EXPECT_TRUE(w->acAdd->isEnabled());
    // Nothing is added on the tab of users and groups together.
    w->SetTab(TfmSecurityMember::tabAll);
    EXPECT_FALSE(w->acAdd->isEnabled());
    // MembersCount covers users and groups together, which matches the rows of this tab as long as
    // no member is marked deleted.
    EXPECT_EQ(w->dgrDDB->model()->rowCount(), SecDM->MembersCount());
    w->SetTab(TfmSecurityMember::tabGroups);
    EXPECT_TRUE(w->acAdd->isEnabled());
    w->SetTab(TfmSecurityMember::tabUsers);
    EXPECT_EQ(Column(w->dgrDDB, 0), (QStringList{QStringLiteral("admin"), QStringLiteral("ivan")}));
    ClickMember(w->dgrDDB, QStringLiteral("ivan"));
    ASSERT_EQ(w->CurrentMember()->Name(), QStringLiteral("ivan"));
    // The level of "program_settings" through the popup's command, then a
    // double click on the level moves it on.
    const TPrivilege* settings = SecDM->FindPrivilegeByName(QStringLiteral("program_settings"));
    ASSERT_NE(settings, nullptr);
    // SetPrivilegeLevel takes only the level and works on the current member and the current
    // privilege, so both have to be selected before it is called.
    w->SelectPrivilege(settings->ID());
    w->SetPrivilegeLevel(atAllAccess);
    EXPECT_EQ(w->CurrentMember()->GetPrivilegeAccessType(settings), atAllAccess);
    // The first column of the privileges grid shows descriptions, so the row is found by
    // Description and not by the privilege's name.
    const int row = Column(w->dgrPrivileges, 0).indexOf(settings->Description());
    ASSERT_GE(row, 0);
    const QModelIndex level = w->dgrPrivileges->model()->index(row, 1);
    // The plain click makes the level cell current before the double click acts on it. The level
    // goes from atAllAccess to atDenyAll, the next one this privilege allows.
    QTest::mouseClick(w->dgrPrivileges->viewport(), Qt::LeftButton, {}, w->dgrPrivileges->visualRect(level).center());
    QTest::mouseDClick(w->dgrPrivileges->viewport(), Qt::LeftButton, {}, w->dgrPrivileges->visualRect(level).center());
    EXPECT_EQ(w->CurrentMember()->GetPrivilegeAccessType(settings), atDenyAll);
    EXPECT_EQ(w->dgrPrivileges->model()->index(row, 1).data().toString(), SecDM->AccessTypeNames()[atDenyAll]);
    // The administrator's levels are refused, and the window says why.
    w->SelectMember(1);
    w->SelectPrivilege(settings->ID());
    w->SetPrivilegeLevel(atNone);
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Изменять привилегии данного пользователя запрещено"));
    w->Save();
    // ACCESS stores the number of the TAccessType value. The expected one is the level left by the
    // double click, not the one set through the command before it.
    EXPECT_EQ(Scalar(QStringLiteral("select p.ACCESS from USER_PRIVILEGES p join USERS u on u.USER_ID = p.USER_ID "
                                    "where u.USER_NAME = 'ivan' and p.PRIVILEGE_ID = ?"),
                     {settings->ID()})
                  .toInt(),
              static_cast<int>(atDenyAll));
    // Deleting asks; on Yes the user goes with the next save.
    auto del = OpenWindow();
    ClickMember(del->dgrDDB, QStringLiteral("ivan"));
    // The answer has to be in place before the key press, because keyClick returns only after the
    // question has been asked and answered.
    Boxes.SetAnswer(TMsgAnswer::Yes);
    QTest::keyClick(del->dgrDDB, Qt::Key_Delete);
    // The user leaves the list at once, while his row in USERS stays until the save that follows.
    EXPECT_EQ(Column(del->dgrDDB, 0), QStringList{QStringLiteral("admin")});
    del->Save();
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from USERS where USER_NAME = 'ivan'")).toInt(), 0);
}

// The sign-in switch may be turned on only when the administrator has a password. The test tries
// it without one, then with one, and watches both App->CheckLogin and the main window's login
// action.
TEST_F(SecurityMemberUI, TheSignInQuestionNeedsTheAdministratorsPasswordAndReachesTheMainWindow)
{
    TfmRootAppPanel main;
    main.ApplySecurity();
    EXPECT_FALSE(main.acLogin->isVisible());
    {
        auto w = OpenWindow();
        // Ticking the box changes nothing by itself; Save decides, and on refusal CheckLogin stays
        // 0.
        w->chkSecurity->setChecked(true);
        w->Save(); // the administrator has no password yet
        EXPECT_EQ(App->CheckLogin(), 0);
        ASSERT_FALSE(Boxes.Boxes().empty());
        EXPECT_EQ(Boxes.Boxes().back().Text,
                  QStringLiteral("Чтобы при входе спрашивать логин и пароль, задайте сначала пароль администратору."));
    }
    // Id 1 opens the administrator's own record. The password waits in the model, and the Save of
    // the window opened next writes it together with the switch.
    TfmSecMemberPropertyDlg admin(nullptr, true, 1);
    admin.edtPwd->setText(QStringLiteral("root-pw"));
    admin.edtConfirm->setText(QStringLiteral("root-pw"));
    ASSERT_TRUE(admin.Apply());
    auto w = OpenWindow();
    w->chkSecurity->setChecked(true);
    w->Save();
    EXPECT_NE(App->CheckLogin(), 0);
    // ApplySecurity is not called a second time here: saving has to bring the new state to the
    // main window that is already open.
    EXPECT_TRUE(main.acLogin->isVisible());
}

TEST_F(SecurityMemberUI, TheSignInDialogOffersTheUsersUnlessHiddenAndShowsTheDatabase)
{
    ASSERT_TRUE(NewUser(QStringLiteral("ivan"), QStringLiteral("p"), QStringLiteral("p")));
    OpenWindow()->Save();
    {
        TfmAuthorizationDlg dlg(SecDM);
        // The dialog is not executed in this test, so the step that fills its fields is called
        // directly.
        dlg.PrepareToShow();
        // The caption ends in a space, and the comparison is exact.
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Пабулон Оврант. Авторизация "));
        QStringList names;
        for (int i = 0; i < dlg.edtUser->count(); ++i)
            names << dlg.edtUser->itemText(i);
        EXPECT_EQ(names, (QStringList{QStringLiteral("admin"), QStringLiteral("ivan")}));
        EXPECT_EQ(dlg.edtDBPath->text(), DbFile);
        EXPECT_TRUE(dlg.edtPwd->echoMode() == QLineEdit::Password);
        // setEditText changes the text but not the combo box's current item, so this checks that
        // UserName returns what was typed.
        dlg.edtUser->setEditText(QStringLiteral("ivan"));
        dlg.edtPwd->setText(QStringLiteral("p"));
        EXPECT_EQ(dlg.UserName(), QStringLiteral("ivan"));
        EXPECT_EQ(dlg.Password(), QStringLiteral("p"));
    }
    // The setting goes straight into the table while the program is running. A dialog created
    // afterwards must pick it up and offer no names at all.
    Exec(QStringLiteral("insert into CFG (ATTRIB_NAME, USER_ID, V_VAL) values ('HideUserNameToLogin', 0, '1')"));
    TfmAuthorizationDlg hidden(SecDM);
    hidden.PrepareToShow();
    EXPECT_EQ(hidden.edtUser->count(), 0);
}

TEST_F(SecurityMemberUI, AReadOnlyLevelShowsTheWindowReadOnlyAndTheModelRefusesToSave)
{
    // Both levels let the window open but not edit, so the same checks run for each. The failure
    // text of the first check carries the level.
    for (TAccessType level : {atReadOnly, atDenyEdit}) {
        // Both passes insert the same ids, 50 and 9001, so the rows of the pass before are removed
        // first, the privilege entry ahead of the user it refers to.
        Exec(QStringLiteral("delete from USER_PRIVILEGES where USER_ID = 50"));
        Exec(QStringLiteral("delete from USERS where USER_ID = 50"));
        // "ivan" (50), whose level for the users window is the read-only one, signs in.
        Exec(QStringLiteral("insert into USERS (USER_ID, USER_NAME, IS_GROUP) values (50, 'ivan', 0)"));
        // The privilege id is looked up in the dictionary by name, and the name is the window's
        // class name. If the dictionary lacked it, the select would insert no row and the user
        // would have no level.
        Exec(QStringLiteral("insert into USER_PRIVILEGES select 9001, 50, PRIVILEGE_ID, ? from PRIVILEGES_DCT "
                            "where PRIVILEGE_NAME = 'TfmSecurityMember'"),
             {static_cast<int>(level)});
        // The rows were written by SQL behind the model's back, so the members are loaded again
        // before user 50 can be found. He must be the current user before the window opens, since
        // the window is judged by his level.
        SecDM->InitMembers();
        SecDM->SetCurrentUser(SecDM->GetUser(50));
        auto w = OpenWindow();
        EXPECT_TRUE(w->BrowserReadOnly()) << level;
        EXPECT_FALSE(w->chkSecurity->isEnabled());
        EXPECT_FALSE(w->acAdd->isEnabled());
        EXPECT_FALSE(w->acDelete->isEnabled());
        // Without a context menu the levels cannot be reached through the popup either.
        EXPECT_EQ(w->dgrPrivileges->contextMenuPolicy(), Qt::NoContextMenu);
        // The double click on a level and the Delete key change nothing.
        w->SetTab(TfmSecurityMember::tabUsers);
        ClickMember(w->dgrDDB, QStringLiteral("ivan"));
        ASSERT_EQ(w->CurrentMember()->ID(), 50);
        const TPrivilege* settings = SecDM->FindPrivilegeByName(QStringLiteral("program_settings"));
        const int row = Column(w->dgrPrivileges, 0).indexOf(settings->Description());
        ASSERT_GE(row, 0);
        // The level is remembered and compared after the same click and double click that change
        // it for an administrator.
        const TAccessType before = w->CurrentMember()->GetPrivilegeAccessType(settings);
        const QPoint at = w->dgrPrivileges->visualRect(w->dgrPrivileges->model()->index(row, 1)).center();
        QTest::mouseClick(w->dgrPrivileges->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(w->dgrPrivileges->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(w->CurrentMember()->GetPrivilegeAccessType(settings), before);
        // Yes is prepared on purpose: if the Delete key did raise the question, it would be agreed
        // to and the user marked deleted. The check below can then pass only if the key was
        // refused.
        Boxes.SetAnswer(TMsgAnswer::Yes);
        ClickMember(w->dgrDDB, QStringLiteral("ivan"));
        QTest::keyClick(w->dgrDDB, Qt::Key_Delete);
        EXPECT_FALSE(SecDM->GetUser(50)->Deleted());
        // The window is gone before the model is changed directly, so what follows tests SecDM
        // alone.
        w.reset();

        // Whatever window calls it, the save refuses a change.
        SecDM->GetUser(50)->SetPrivilegeToAccessType(settings, atAllAccess);
        // The model accepts the changed level in memory; the refusal comes from Save, as an
        // exception, when the current user may not edit.
        EXPECT_THROW(SecDM->Save(), ESecurityError);
        EXPECT_NE(Scalar(QStringLiteral("select count(*) from USER_PRIVILEGES where USER_ID = 50 and PRIVILEGE_ID = ? "
                                        "and ACCESS = ?"),
                         {settings->ID(), static_cast<int>(atAllAccess)})
                      .toInt(),
                  1);
        // Cancel drops the refused change, and the administrator's logon replaces user 50, so the
        // next pass does not start as a user with limited rights.
        SecDM->Cancel();
        SecDM->AutoAdminLogon();
    }
}

// A refused save must be complete: the pending user is not written along the way, and the window
// stays open with the change still pending. Cancel and Esc then both return the model to what is
// stored.
TEST_F(SecurityMemberUI, ARefusedSignInQuestionSavesNothingAndCancelDropsTheChanges)
{
    auto w = OpenWindow();
    ASSERT_TRUE(NewUser(QStringLiteral("olga"), QStringLiteral("pw"), QStringLiteral("pw")));
    w->chkSecurity->setChecked(true);
    // The button is clicked instead of calling Save, because the test also checks that a refusal
    // keeps the window open.
    QTest::mouseClick(w->bbOk, Qt::LeftButton); // the administrator has no password
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_EQ(Boxes.Boxes().back().Text,
              QStringLiteral("Чтобы при входе спрашивать логин и пароль, задайте сначала пароль администратору."));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from USERS where USER_NAME = 'olga'")).toInt(), 0);
    QTest::mouseClick(w->bbCancel, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    // The name is looked for in the model as well as in the table, since a pending member exists
    // only in the model.
    EXPECT_FALSE(SecDM->CheckMemberExists(QStringLiteral("olga")));
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from USERS where USER_NAME = 'olga'")).toInt(), 0);
    EXPECT_EQ(App->CheckLogin(), 0);
    // A member added and then left with Esc is dropped as well.
    auto again = OpenWindow();
    // The member is added while the window is open, so leaving that window has to drop a change it
    // did not make itself.
    ASSERT_TRUE(NewUser(QStringLiteral("petr"), QStringLiteral("pw"), QStringLiteral("pw")));
    QTest::keyClick(again->dgrDDB, Qt::Key_Escape);
    EXPECT_FALSE(SecDM->CheckMemberExists(QStringLiteral("petr")));
    EXPECT_EQ(Column(OpenWindow()->dgrDDB, 0), QStringList{QStringLiteral("admin")});
}

// The administrator's password is still pending when the box is ticked. The check must accept a
// password waiting in the model, otherwise two separate saves would be needed.
TEST_F(SecurityMemberUI, ThePasswordGivenToTheAdministratorInTheSameWindowLetsTheQuestionOn)
{
    auto w = OpenWindow();
    TfmSecMemberPropertyDlg admin(nullptr, true, 1);
    admin.edtPwd->setText(QStringLiteral("root-pw"));
    admin.edtConfirm->setText(QStringLiteral("root-pw"));
    ASSERT_TRUE(admin.Apply());
    w->chkSecurity->setChecked(true);
    w->Save();
    EXPECT_NE(App->CheckLogin(), 0);
    EXPECT_FALSE(Scalar(QStringLiteral("select USER_PWD from USERS where USER_ID = 1")).toString().isEmpty());
}

TEST_F(SecurityMemberUI, TheSelectModeOffersUsersOnlyAndEnterChoosesTheCurrentOne)
{
    ASSERT_TRUE(NewUser(QStringLiteral("ivan"), QStringLiteral("p"), QStringLiteral("p")));
    int chosen = 0;
    QString name;
    {
        // SelectUser blocks until its window closes, so the work inside the window is handed over
        // beforehand and runs while the call is waiting.
        TModalDriverScope driver([](QDialog& d) {
            auto* w = dynamic_cast<TfmSecurityMember*>(&d);
            if (!w)
                return;
            EXPECT_EQ(w->tsSecMember->count(), 1);
            EXPECT_EQ(w->tsSecMember->tabText(0), QStringLiteral("Пользователи"));
            EXPECT_FALSE(w->acAdd->isEnabled());
            EXPECT_EQ(Column(w->dgrDDB, 0), (QStringList{QStringLiteral("admin"), QStringLiteral("ivan")}));
            ClickMember(w->dgrDDB, QStringLiteral("ivan"));
            // In this mode Return picks the current row and closes the window, whereas in browse
            // mode the same key opens the member's properties.
            QTest::keyClick(w->dgrDDB, Qt::Key_Return);
        });
        ASSERT_TRUE(TfmSecurityMember::SelectUser(nullptr, chosen, name));
    }
    EXPECT_EQ(name, QStringLiteral("ivan"));
    // The number returned is the member's id, so it can be looked up in the model.
    EXPECT_EQ(SecDM->FindMember(chosen)->Name(), QStringLiteral("ivan"));
    // A cancelled pick keeps what another window holds unsaved.
    ASSERT_TRUE(NewUser(QStringLiteral("petr"), QStringLiteral("p"), QStringLiteral("p")));
    {
        TModalDriverScope driver([](QDialog& d) { d.reject(); });
        EXPECT_FALSE(TfmSecurityMember::SelectUser(nullptr, chosen, name));
    }
    // This differs from Cancel in the administration window, which drops all pending changes. A
    // pick changes nothing itself and so must leave the pending user in place.
    EXPECT_TRUE(SecDM->CheckMemberExists(QStringLiteral("petr")));
}

// Goes through one whole modal session: the delete question answered both ways, the layout
// changed, the window cancelled. Cancel must undo the deletion but still store the layout.
TEST_F(SecurityMemberUI, TheDeleteKeyAsksAndTheLayoutIsStored)
{
    // The program's layout store, in memory.
    struct TMemoryStore : IGridLayoutStore {
        // Section and name are joined with a slash, which gives keys such as
        // TfmSecurityMember/PrivilegePanelWidth. A key not written yet reads as an empty string.
        QString ReadLayout(const QString& section, const QString& name) override { return Values.value(section + '/' + name); }
        void WriteLayout(const QString& section, const QString& name, const QString& value) override
        {
            Values[section + '/' + name] = value;
        }
        QHash<QString, QString> Values;
    } store;
    // The program's question box stays.
    TGridServices grids = *ApplicationGridServices();
    // Only the layout store is replaced in the copied services. The pointer refers to a local
    // object declared before the scope, so the scope ends first and the services never point to a
    // destroyed store.
    grids.LayoutStore = &store;
    const TGridServicesScope services(std::move(grids));

    ASSERT_TRUE(NewUser(QStringLiteral("ivan"), QStringLiteral("p"), QStringLiteral("p")));
    OpenWindow()->Save();
    // The user created last is the last in the model. His id is kept instead of a pointer, because
    // he is looked up again after Cancel has returned the model to its stored state.
    const int ivan = SecDM->GetUserByIdx(SecDM->UsersCount() - 1)->ID();
    int panelWidth = 0;
    double columnShare = 0;
    const auto Share = [](const TDBGridEh* grid) {
        // The first column's part of the two widths together: 80 and 240 give 80 / 320 = 0.25. The
        // conversion to double comes first, since whole-number division would give 0.
        return double(grid->columnWidth(0)) / (grid->columnWidth(0) + grid->columnWidth(1));
    };
    {
        // The window as the program opens it, worked by the user and left
        // with Cancel, which ends its work and writes its layout.
        TModalDriverScope driver([&](QDialog& d) {
            auto* w = dynamic_cast<TfmSecurityMember*>(&d);
            if (!w)
                return;
            QApplication::setActiveWindow(w);
            w->dgrDDB->setFocus();
            ClickMember(w->dgrDDB, QStringLiteral("ivan"));
            // No comes first: the user then stays in the grid as the current row, and the second
            // Delete can be answered with Yes without selecting him again.
            Boxes.SetAnswer(TMsgAnswer::No);
            QTest::keyClick(w->dgrDDB, Qt::Key_Delete);
            ASSERT_FALSE(Boxes.Boxes().empty());
            EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Вы действительно хотите удалить пользователя?"));
            EXPECT_FALSE(SecDM->GetUser(ivan)->Deleted());
            Boxes.SetAnswer(TMsgAnswer::Yes);
            QTest::keyClick(w->dgrDDB, Qt::Key_Delete);
            EXPECT_TRUE(SecDM->GetUser(ivan)->Deleted());
            // A group is asked about as a group.
            w->SetTab(TfmSecurityMember::tabGroups);
            ClickCell(w->dgrDDB, 0, 0);
            Boxes.SetAnswer(TMsgAnswer::No);
            QTest::keyClick(w->dgrDDB, Qt::Key_Delete);
            EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Вы действительно хотите удалить группу?"));
            // The grid fits its columns to its width: their shares are kept.
            w->dgrPrivileges->setColumnWidth(0, 80);
            columnShare = Share(w->dgrPrivileges);
            // QSplitter treats the sizes as proportions of the room it has, so the panel need not
            // become exactly 300 wide. The real width is read back and used for the comparisons.
            w->splMembers->setSizes({500, 300});
            panelWidth = w->pnlPrivileges->width();
            QTest::mouseClick(w->bbCancel, Qt::LeftButton);
        });
        const TAbstDctBrowserParams result = ::ShowModalBrowser<TfmSecurityMember>(AppContext(), nullptr, bm4Browse);
        EXPECT_TRUE(result.Canceled);
    }
    // Cancel undid the deletion.
    EXPECT_FALSE(SecDM->GetUser(ivan)->Deleted());
    auto again = OpenWindow();
    // Column widths are whole pixels, so the restored share may differ a little. The check that
    // follows, below one half, shows that the narrow first column really took effect before it was
    // stored.
    EXPECT_NEAR(Share(again->dgrPrivileges), columnShare, 0.02);
    EXPECT_LT(columnShare, 0.5);
    EXPECT_EQ(store.Values.value(QStringLiteral("TfmSecurityMember/PrivilegePanelWidth")).toInt(), panelWidth);
    // The stored number must be exact, while the restored panel may be off by up to two pixels.
    EXPECT_NEAR(again->pnlPrivileges->width(), panelWidth, 2);
}

TEST_F(SecurityMemberUI, InsertAddsAUserOnTheFirstTabAndAGroupOnTheSecondAndEnterShowsTheProperties)
{
    auto w = OpenWindow();
    {
        TDialogDriver<TfmSecMemberPropertyDlg> dialog([](TfmSecMemberPropertyDlg& d) {
            // Unlike the dialogs created directly in other tests, this one is on screen, so
            // isVisible can be used.
            EXPECT_TRUE(d.edtPwd->isVisible());
            QTest::keyClicks(d.edtName, QStringLiteral("olga"));
            QTest::keyClicks(d.edtPwd, QStringLiteral("pw"));
            QTest::keyClicks(d.edtConfirm, QStringLiteral("pw"));
            QTest::mouseClick(d.bbOK, Qt::LeftButton);
        });
        QTest::keyClick(w->dgrDDB, Qt::Key_Insert);
        // The count shows that the key opened the dialog exactly once; with no dialog the checks
        // inside the handler would not have run.
        EXPECT_EQ(dialog.Count, 1);
    }
    EXPECT_EQ(Column(w->dgrDDB, 0), (QStringList{QStringLiteral("admin"), QStringLiteral("olga")}));
    // The new user becomes the current row without a click.
    EXPECT_EQ(w->CurrentMember()->Name(), QStringLiteral("olga"));
    w->SetTab(TfmSecurityMember::tabGroups);
    {
        TDialogDriver<TfmSecMemberPropertyDlg> dialog([](TfmSecMemberPropertyDlg& d) {
            // The tab that is open decides which kind of member Insert creates, and a group's
            // dialog has no password field.
            EXPECT_FALSE(d.edtPwd->isVisible());
            QTest::keyClicks(d.edtName, QStringLiteral("tech"));
            QTest::mouseClick(d.bbOK, Qt::LeftButton);
        });
        QTest::keyClick(w->dgrDDB, Qt::Key_Insert);
        EXPECT_EQ(dialog.Count, 1);
    }
    EXPECT_TRUE(Column(w->dgrDDB, 0).contains(QStringLiteral("tech")));
    EXPECT_TRUE(w->CurrentMember()->IsGroup());
    // Enter opens the current member's properties.
    TDialogDriver<TfmSecMemberPropertyDlg> properties([](TfmSecMemberPropertyDlg& d) {
        EXPECT_EQ(d.edtName->text(), QStringLiteral("tech"));
    });
    QTest::keyClick(w->dgrDDB, Qt::Key_Return);
    EXPECT_EQ(properties.Count, 1);
}

TEST_F(SecurityMemberUI, TheNameColumnShowsAUserOrGroupPicture)
{
    TfmSecMemberPropertyDlg group(nullptr, false, 0);
    group.edtName->setText(QStringLiteral("Технологи"));
    group.memDesc->setPlainText(QStringLiteral("Составление рецептов"));
    ASSERT_TRUE(group.Apply());
    TSecurityMember* technologists = SecDM->FindMember(group.MemberID());
    ASSERT_TRUE(NewUser(QStringLiteral("olga"), QStringLiteral("pw"), QStringLiteral("pw"), {technologists}));
    ASSERT_TRUE(NewUser(QStringLiteral("petr"), QStringLiteral("pw"), QStringLiteral("pw")));
    // The pictures are installed before the window is opened, so that they are available when its
    // grid is painted.
    TAppImages::Install(testing_support::ProgramDir());
    auto w = OpenWindow();
    // Only what is visible gets into the grabbed picture, so the window is made large enough for
    // the rows to be in view.
    w->resize(1400, 900);
    w->SetTab(TfmSecurityMember::tabAll);
    ClickMember(w->dgrDDB, QStringLiteral("olga"));
    const QImage image = w->dgrDDB->viewport()->grab().toImage();
    // The grab is in device pixels and the cell rectangles are in logical ones, so each point is
    // multiplied by the ratio: x = 10 at a ratio of 2 reads pixel 20.
    const qreal ratio = image.devicePixelRatio();
    for (int row = 0; row < w->dgrDDB->model()->rowCount(); ++row) {
        const QRect cell = w->dgrDDB->visualRect(w->dgrDDB->model()->index(row, 0));
        // The picture sits in the first 18 pixels: not the plain background.
        const QRgb background = image.pixel(QPoint(cell.right() - 2, cell.top() + 2) * ratio);
        // The background is sampled for each row near its right edge, because the selected row is
        // coloured differently. The loops cover at most 16 by 16 points, and more than 10 must
        // differ, so a few stray pixels do not count as a picture.
        int painted = 0;
        for (int x = cell.left() + 1; x < cell.left() + 17; ++x)
            for (int y = cell.top() + 1; y < std::min(cell.bottom(), cell.top() + 17); ++y)
                painted += image.pixel(QPoint(x, y) * ratio) != background;
        EXPECT_GT(painted, 10) << row;
    }
    // The screenshot is written only when the variable names a directory, and it has no influence
    // on the result of the test.
    if (const QString shots = qEnvironmentVariable("PABULON_SHOTS"); !shots.isEmpty())
        w->grab().save(shots + QStringLiteral("/users-window.png"));
}
