#pragma once
// The modal access-list editor "Настройка безопасности" of one folder or
// price list: each member's level, changed by double click (next level)
// or from the popup menu of levels, in the program's data grid over the
// member table of its data module.

#include "app/security/DocumentAccess.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QPushButton;
class TDBGridEh;
class TDataSource;
class TdmACLMemberList;

class TfmACLMemberListUI : public QDialog {
    Q_OBJECT
public:
    TfmACLMemberListUI(QWidget* owner, const TACLInfo& aclInfo);
    ~TfmACLMemberListUI() override;

    // Creates the editor for the object, shows it modally and frees it.
    static int ShowDlg(QWidget* owner, const TACLInfo& aclInfo);
    // Run after a save from a window with an owner: the application object
    // increments the owner browser's document-list version so that other
    // workstations refresh.
    static std::function<void(QWidget* owner)> OnACLSaved;

    TdmACLMemberList& dmACL() const { return *FDataModule; }
    // Fills the popup menu for the current row (radio items of the named levels).
    void FillAccessMenu();
    void SaveClick();
    void CancelClick();
    void GridDoubleClick();

    QLabel* lblObjectName;
    TDBGridEh* dgrACLMembers;
    QMenu* pmAccess;
    QPushButton* bbOK;
    QPushButton* bbCancel;

private:
    std::unique_ptr<TdmACLMemberList> FDataModule;
    TDataSource* FSource;
    QWidget* FOwner;
};
