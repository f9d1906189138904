#pragma once
// The administration of users and groups: the window "Пользователи и
// группы" (TfmSecurityMember) with the members, their privilege levels and
// the switch of the sign-in question; the property dialog of one member
// (TfmSecMemberPropertyDlg) and the picker of several members
// (TfmSecurityMemberList). Every change stays in the security model in
// memory until OK saves it (TSecDM::Save); Cancel drops it.

#include "app/security/SecurityMembers.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTableWidget;

class TfmSecurityMember : public QDialog {
    Q_OBJECT
public:
    // In select mode the window lists the users only and OK (Enter, a
    // double click) chooses the current one.
    explicit TfmSecurityMember(QWidget* parent = nullptr, bool selectMode = false);
    ~TfmSecurityMember() override;

    // The window of its own (the main window's command), freed when closed.
    static TfmSecurityMember* ShowBrowser(QWidget* owner);
    // Picks one user modally; false when cancelled.
    static bool SelectUser(QWidget* owner, int& userID, QString& userName);

    // A user whose level for the window is a read-only one sees the
    // members and rights and changes nothing.
    bool ReadOnly() const { return FReadOnly; }
    bool SelectMode() const { return FSelectMode; }

    enum TTab { tabUsers = 0, tabGroups, tabAll };
    void SetTab(int tab);
    int Tab() const;
    // The members of the tab in the grid, and the selected one (null: none).
    void FillMembers();
    TSecurityMember* CurrentMember() const;
    void SelectMember(int memberID);
    // The privilege entries of the selected member with its effective levels.
    void FillPrivileges();
    void SelectPrivilege(int privilegeID);

    // ---- Commands
    void AddMember();
    void EditMember();
    void DeleteMember();
    // The next level of the selected privilege (double click).
    void NextPrivilegeLevel();
    void SetPrivilegeLevel(TAccessType access);
    // Saves the model, the sign-in switch, and tells the main window.
    void Save();

    QCheckBox* chkSecurity;
    QTabBar* tsSecMember;
    QTableWidget* dgrDDB;
    QTableWidget* dgrPrivileges;
    QMenu* pmiPrivilegeAccess;
    QAction* acInsert;
    QAction* acPropertyMember;
    QAction* acDelete;

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the model's active member and privilege where the grids are.
    bool PositionModel();
    void UpdateActions();
    void ApplyReadOnly();
    bool AdministratorHasPassword() const;
    // Enter in the member grid: choose (select mode) or the properties.
    void ChooseOrEdit();
    void RestoreLayout();
    void SaveLayout() const;

    bool FReadOnly = false;
    bool FSelectMode = false;
    int FChosenID = 0;
    class QSplitter* FSplit = nullptr;

    QList<int> FMemberIDs;
    QList<int> FPrivilegeIDs;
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
