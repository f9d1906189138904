#pragma once
// TfmEmpDct: the employees of one client ("Подписи"), whose names and
// positions are printed on documents, typed into the grid in their order;
// below them the responsibilities of the current employee, each ticked or
// not and written at once. Opened with "SelKey" = the client. A client
// without employees gets a first one; a new employee posted from the grid
// holds the recipe signature. The user's privileges do not apply to the
// window (it belongs to the client card), its read-only mode does.

#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "dictionaries/reference/Employees.h"
#include "platform/dataset/MemTable.h"

class QLabel;

class TfmEmpDct : public TfmAbstDctBrowser {
    Q_OBJECT
public:
    explicit TfmEmpDct(const TBrowserArgs& args);

    // The employees of a client, modal.
    static void ShowClientEmployees(const TAppContext& context, int clientID, bool readOnly = false);

    int ClientID() const { return FClientID; }

    QWidget* pnlResp;
    QLabel* lblResp;
    TDBGridEh* dgrResp;
    TDataSource* dsResp;
    TMemTableEh mdsResp{QStringLiteral("mdsResp")};
    QAction* acEmpUp;
    QAction* acEmpDown;

protected:
    void InitBrowser() override;
    void PrepareData() override;
    void UpdateActions(QWidget* control) override;
    bool InsertGridRecord() override;
    void NewRowDefaults(TDataSet* dataSet) override;
    void ApplyPrivileges() override {}
    bool HideWindowMenu() const override { return true; }
    void DoCloseBrowser() override;
    QString GetWindowCaption() const override;
    QString GetTblName() const override { return QStringLiteral("EMP_DCT"); }
    QString GetKeyField() const override { return QStringLiteral("EMP_ID"); }
    QString GetNamingField() const override { return QStringLiteral("EMP_NAME"); }
    QString GetDefaultNewObjectName() const override;
    TEntryEditorFactory GetEntryEditorClass() const override { return {}; }

private:
    int CurrentEmpID() const;
    // Reads the current employee's responsibilities into the lower grid.
    void LoadResponsibilities(int keepFlag = 0);
    // A tick of the lower grid changed: give or take the responsibility.
    void ApplyResponsibility();
    void MoveEmployee(bool down);

    int FClientID = 0;
    int FLoadingResp = 0;
    bool FNewFromGrid = false;
    std::unique_ptr<TEmployeeList> FEmployees;
};
