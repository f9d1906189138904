#pragma once
// The administration of users and groups: the window "Пользователи и
// группы" (TfmSecurityMember) with the members, their privilege levels and
// the switch of the sign-in question; the property dialog of one member
// (TfmSecMemberPropertyDlg) and the picker of several members
// (TfmSecurityMemberList). Every change stays in the security model in
// memory until OK saves it (TSecDM::Save); Cancel drops it.

#include "app/security/SecurityMembers.h"
#include "dictionaries/framework/browsers/AbstDctBrowser.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabBar;

// The input parameter of the select mode: which tabs besides the users are
// offered (1 the groups, 2 users and groups together).
inline constexpr const char* kSecurityMembersParam = "SecurityMembers";

class TfmSecurityMember : public TfmAbstDctBrowser {
    Q_OBJECT
public:
    explicit TfmSecurityMember(const TBrowserArgs& args);

    // The window of its own (the main window's command), freed when closed.
    static TfmSecurityMember* Open(QWidget* owner);
    // Picks one user modally (the users tab only); false when cancelled.
    static bool SelectUser(QWidget* owner, int& userID, QString& userName);

    enum TTab { tabUsers = 0, tabGroups, tabAll };
    void SetTab(int tab);
    // The kind of the current tab (TTab), whatever tabs were removed.
    int Tab() const;
    // The member of the grid's current row (null: none).
    TSecurityMember* CurrentMember() const;
    void SelectMember(int memberID);
    void SelectPrivilege(int privilegeID);

    // ---- Commands
    // The property dialog of the current member ("Свойства").
    void PropertyMember();
    // The next level of the current privilege (double click on the level).
    void NextPrivilegeLevel();
    void SetPrivilegeLevel(TAccessType access);
    // OK: saves the model and the sign-in switch, tells the other windows.
    void Save() { bbOkClick(); }

    QCheckBox* chkSecurity;
    QTabBar* tsSecMember;
    QWidget* pnlPrivileges;
    TDBGridEh* dgrPrivileges;
    QMenu* pmiPrivilegeAccess;
    QAction* acPropertyMember;
    QSplitter* splMembers;
    TDataSource* dsAllUsers;
    TDataSource* dsAllGroups;
    TDataSource* dsAllMembers;
    TDataSource* dsMemberPrivileges;

protected:
    void InitBrowser() override;
    void PrepareData() override;
    QString GetWindowCaption() const override;
    QString GetTblName() const override { return QStringLiteral("USERS"); }
    QString GetKeyField() const override { return QStringLiteral("ID"); }
    QString GetNamingField() const override { return QStringLiteral("NAME"); }
    TDataSet* GetDefaultDataSet() const override;
    bool CopyAllowed() const override { return false; }
    bool GetBrowserReadOnly() const override;
    void SetBrowserReadOnly() override;
    bool IsLockedInReadOnly(QObject* component) const override;
    void UpdateActions(QWidget* control) override;
    void ChooseCurrent(bool aEdit) override;
    void AddRecord(QObject* sender = nullptr) override;
    void EditCurrentRecord() override { PropertyMember(); }
    bool DeleteCurrentRecord() override;
    void bbOkClick() override;
    void bbCancelClick() override;
    void DoCloseBrowser() override;

private:
    void BuildMemberForm();
    void TabChanged();
    void DrawMemberCell(const QRect& rect, TColumnEh* column);
    void PopupPrivilegeLevels(const QPoint& at);
    // Rebuilds the tables on the given member and keeps the privilege row.
    void Refresh(const TSecurityMember* member);
    bool AdministratorHasPassword() const;
    void RestorePanelWidth();
    void StorePanelWidth() const;
};

class TfmSecMemberPropertyDlg : public QDialog {
    Q_OBJECT
public:
    // memberID 0: a new user (isUser) or group.
    TfmSecMemberPropertyDlg(QWidget* owner, bool isUser, int memberID);
    static int ShowDlg(QWidget* owner, bool isUser, int memberID, bool readOnly = false);
    // Shows the member without letting anything change.
    void SetReadOnly();

    // Checks the entries and changes or creates the member; false (shown)
    // when the entries are refused and the dialog stays open.
    bool Apply();
    void AddMembers(const TDynArrOfSecMember& members);
    void RemoveSelected();
    int MemberID() const { return FMemberID; }
    TDynArrOfSecMember Members() const { return FMembers; }

    QLabel* lblName;
    QLineEdit* edtName;
    QLineEdit* edtPwd;
    QLineEdit* edtConfirm;
    QListWidget* lbMembers;
    QPlainTextEdit* memDesc;
    QPushButton* btnAdd;
    QPushButton* btnRemove;
    QPushButton* bbOK;

private:
    void UpdateOK();
    void ShowMembers();

    bool FIsUser;
    int FMemberID;
    bool FReadOnly = false;
    TDynArrOfSecMember FMembers;
};

class TfmSecurityMemberList : public QDialog {
    Q_OBJECT
public:
    TfmSecurityMemberList(QWidget* owner, bool showUser);
    // True after OK; `members` are the chosen ones in list order.
    static bool SelMemberDlg(QWidget* owner, bool showUser, TDynArrOfSecMember& members);
    TDynArrOfSecMember Selected() const;

    QListWidget* lbMembers;

private:
    TDynArrOfSecMember FAll;
};
