#pragma once
// TfmDBListDlg: the list of the databases the program knows ("Настройка
// реестра баз данных подключенных к программе"). The rows are edited in the
// grid; "Сохранить" stores them into the application's database list, and
// the tool bar runs maintenance on the database of the current row
// (TDBListMaintenance), each command after every other window has closed.

#include "app/mainwindow/DBListMaintenance.h"

#include <QDialog>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QToolBar;
class TAppDataBasesList;
class TDataSource;
class TDBGridEh;
class TMemTableEh;

class TfmDBListDlg : public QDialog {
    Q_OBJECT
public:
    explicit TfmDBListDlg(QWidget* parent = nullptr);
    ~TfmDBListDlg() override;

    // Shows the window modally; true after "Сохранить" (the list then holds the rows).
    static bool ShowModalBrowser(QWidget* owner, bool* upgradedOrAnonymised = nullptr);

    // ---- The rows
    void FillTable();
    void StoreListFromTable();
    int RowCount() const { return static_cast<int>(FRows.size()); }
    const TDBListRow& Row(int index) const { return FRows.at(static_cast<size_t>(index)); }
    int CurrentRow() const;
    void SetCurrentRow(int index);
    // Appends a row named after the current one with "+" (same server and file).
    void AddRow();
    // After the question; the mark of the current database is not moved.
    void DeleteRow();
    // The list is saved only with a current database; false (shown) without one.
    bool CheckActiveRow();
    // Makes the row the current database; clearing the mark of the current one is refused.
    bool SetActive(int index, bool active);
    // A path that starts with "\\" is refused.
    bool SetFileName(int index, const QString& fileName);
    void SetName(int index, const QString& name);
    void SetServerName(int index, const QString& serverName);

    // ---- Maintenance on the current row (false: a window refused to close)
    TOutcome DefragDB();
    TOutcome UpdateDB();
    TOutcome CheckIntegrityDB();
    TOutcome ObfuscationDB();
    TOutcome BackupDB();
    // Creates a new database from the distribution database and lists it.
    TOutcome NewDB(const QString& name, const QString& fileName);
    TDBListMaintenance& Maintenance() { return FMaintenance; }

    QToolBar* tbActions;
    QAction* acDefragDB;
    QAction* acUpdateDB;
    QAction* acCheckIntegrityDB;
    QAction* acObfuscationDB;
    QAction* acBackupDB;
    QAction* acRestoreDB;
    QAction* acSendMailDB;
    QAction* acNewDB;
    QAction* acInsert;
    QAction* acDelete;
    // The rows in the program's grid over the in-memory table mdsDBList;
    // the rows are the window's own (FRows), the table shows them.
    TDBGridEh* dgrDBList;
    QLabel* lblStatus;

private:
    void CreateGrid();
    // The table takes the rows anew; only the rows that differ are rewritten.
    void ShowRows();
    // A value typed or ticked in the grid goes to its row by the rules.
    void RowPosted();
    void ChooseFile(int row);
    void ChooseServer(int row);
    bool CloseOtherWindows();
    // Stores the rows and runs a command on the current row, hourglass on.
    TOutcome RunOnCurrent(const std::function<TOutcome(const TDBListRow&)>& command);
    void RunAndShow(const std::function<TOutcome()>& command);
    void ApplyAdministrationRights();

    std::unique_ptr<TMemTableEh> mdsDBList;
    TDataSource* dsDBList = nullptr;
    TAppDataBasesList* DBL = nullptr;
    std::vector<TDBListRow> FRows;
    int MaxID = 0;
    bool FFilling = false;
    TDBListMaintenance FMaintenance;
};
