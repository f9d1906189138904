/*
 * Edits the list of known databases in a grid and runs maintenance on the selected one. FRows is
 * the master copy and the memory table mirrors it: a posted grid edit reaches RowPosted, which
 * calls the setter of the changed field, and the setter updates FRows and refreshes the table with
 * ShowRows. FillTable loads the rows from the application's list and StoreListFromTable writes
 * them back. Commands on an existing database go through RunOnCurrent, which stores the rows and
 * closes the other windows first, while NewDB stores and reloads the list itself.
 */
#include "app/mainwindow/DBListDlg.h"

#include "app/ThisApp.h"
#include "app/mainwindow/SendMail.h"
#include "app/security/SecDM.h"
#include "core/database/DBApplication.h"
#include "core/database/DBConnection.h"
#include "core/database/DatabaseList.h"
#include "core/Logger.h"
#include "core/forms/WindowList.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "core/forms/WidgetKit.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/ui/AppForms.h"
#include "platform/base/ScreenCursor.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QScopedValueRollback>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Positions of the visible columns in the order CreateGrid adds them. They are compared with the
// grid's selected index, so a column moved there has to move here too.
enum TColumn { colActive = 0, colNetwork, colName, colServer, colFile };

const QString kID = QStringLiteral("ID");
const QString kActive = QStringLiteral("isActive");
const QString kNetwork = QStringLiteral("isNetworkDB");
const QString kName = QStringLiteral("Name");
const QString kServer = QStringLiteral("ServerName");
const QString kFile = QStringLiteral("FileName");
const QString kGUID = QStringLiteral("GUID");

} // namespace

TfmDBListDlg::TfmDBListDlg(QWidget* parent) : QDialog(parent), FMaintenance(*ThisApp)
{
    setObjectName(QStringLiteral("fmDBListDlg"));
    setWindowTitle(LC("Настройка реестра баз данных подключенных к программе"));
    resize(1200, 440);
    auto* layout = new QVBoxLayout(this);
    tbActions = new QToolBar(this);
    tbActions->setObjectName(QStringLiteral("tbActions"));
    layout->addWidget(tbActions);
    // The rows' commands on one bar, the maintenance commands on a second.
    auto* tbMaintenance = new QToolBar(this);
    tbMaintenance->setObjectName(QStringLiteral("tbMaintenance"));
    layout->addWidget(tbMaintenance);
    QToolBar* bar = tbActions;
    for (QToolBar* b : {tbActions, tbMaintenance})
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The lambda holds bar by reference, so a button lands on the bar the variable points to at
    // that moment. Reassigning it below sends the later buttons to the second bar.
    const auto action = [this, &bar](const char* name, const QString& caption, const TActionLook& look) {
        QAction* a = NewAction(this, name, caption, look);
        bar->addAction(a);
        return a;
    };
    acInsert = action("acInsert", LC("Добавить"), {.Icon = "list-add"});
    acDelete = action("acDelete", LC("Удалить"), {.Icon = "list-remove"});
    acNewDB = action("acNewDB", LC("Создать новую БД"), {.Icon = "document-new"});
    bar = tbMaintenance;
    acDefragDB = action("acDefragDB", LC("Дефрагментация БД"), {.Icon = "emblem-system"});
    acUpdateDB = action("acUpdateDB", LC("Обновление структуры БД"), {.Icon = "system-software-update"});
    acCheckIntegrityDB = action("acCheckIntegrityDB", LC("Проверить целостность БД"), {.Icon = "tools-check-spelling"});
    acObfuscationDB = action("acObfuscationDB", LC("Выполнить обфускацию БД"),
                             {.Icon = "security-high", .Hint = LC("Выполнить обфускацию БД (зашифровать данные)")});
    // Backup to the backup folder is offered here too; a restore is not.
    acBackupDB = action("acBackupDB", LC("Создать резервную копию БД"), {.Icon = "document-save-as"});
    acRestoreDB = action("acRestoreDB", LC("Восстановить резервную копию БД"), {.Icon = "document-revert"});
    acRestoreDB->setVisible(false);
    acSendMailDB = action("acSendMailDB", LC("Выслать БД разработчику по элект. почте"), {.Icon = "mail-send"});

    CreateGrid();
    layout->addWidget(dgrDBList);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    layout->addWidget(lblStatus);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(LC("Сохранить"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("bbOK"));
    QPushButton* cancel = buttons->addButton(LC("Отмена"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("bbCancel"));
    layout->addWidget(buttons);

    // Without a marked database the window stays open and this button stores nothing.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (CheckActiveRow()) {
            StoreListFromTable();
            accept();
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(acInsert, &QAction::triggered, this, &TfmDBListDlg::AddRow);
    connect(acDelete, &QAction::triggered, this, &TfmDBListDlg::DeleteRow);
    connect(acNewDB, &QAction::triggered, this, [this] {
        const QString file = QFileDialog::getSaveFileName(this, LC("Выберите файл базы данных"), QString(),
                                                          QStringLiteral("Файлы FDB (*.fdb)"));
        if (file.isEmpty())
            return;
        // The proposed name is the file name without its last extension: farm.2.fdb gives farm.2.
        // A blank or cancelled name creates nothing.
        const QString name = QInputDialog::getText(this, windowTitle(), LC("Название"), QLineEdit::Normal,
                                                   QFileInfo(file).completeBaseName());
        if (!name.trimmed().isEmpty())
            RunAndShow([&] { return NewDB(name.trimmed(), file); });
    });
    connect(acDefragDB, &QAction::triggered, this, [this] { RunAndShow([this] { return DefragDB(); }); });
    connect(acUpdateDB, &QAction::triggered, this, [this] { RunAndShow([this] { return UpdateDB(); }); });
    connect(acCheckIntegrityDB, &QAction::triggered, this, [this] { RunAndShow([this] { return CheckIntegrityDB(); }); });
    connect(acObfuscationDB, &QAction::triggered, this, [this] { RunAndShow([this] { return ObfuscationDB(); }); });
    connect(acBackupDB, &QAction::triggered, this, [this] { RunAndShow([this] { return BackupDB(); }); });
    // The mail goes like the other commands: after the list is stored and the
    // other windows are closed, and what stopped it is shown.
    connect(acSendMailDB, &QAction::triggered, this, [this] {
        RunAndShow([this] {
            return RunOnCurrent([](const TDBListRow&) {
                if (ThisApp)
                    TSendMail(*ThisApp).SendMailDeveloper(mlDB);
                return TOutcome();
            });
        });
    });
    dgrDBList->Events().OnDblClick = [this](TDBGridEh* grid) {
        const int column = grid->SelectedIndex();
        if (column == colServer || column == colFile)
            return; // the cell's edit with its "…" button
        // A double click chooses the database and saves.
        if (!TakeTypedCell(grid))
            return;
        // SetActive leaves the chosen row as the one marked row, the state CheckActiveRow asks for
        // on the save button.
        SetActive(CurrentRow(), true);
        StoreListFromTable();
        accept();
    };
    // Progress arrives while a command is still running, so pending events are processed here to
    // let the label repaint before the command returns.
    FMaintenance.OnProgress = [this](const QString& text) {
        lblStatus->setText(text);
        TAppForms::ProcessMessages();
    };

    TranslateForm(this);
    // FRows is still empty, so FillTable finds no earlier selection and goes to the database
    // marked active.
    FillTable();
    // Has to follow the connect calls above, because it removes some of those connections again.
    ApplyAdministrationRights();
}

TfmDBListDlg::~TfmDBListDlg()
{
    // The grid lets go of the table before the table goes.
    dgrDBList->SetDataSource(nullptr);
}

void TfmDBListDlg::CreateGrid()
{
    mdsDBList = std::make_unique<TMemTableEh>(QStringLiteral("mdsDBList"));
    TMemTableEh& t = *mdsDBList;
    // The order of the fields is a contract with ShowRows, which passes its values by position.
    t.AddField(kID, ftInteger).SetVisible(false);
    t.AddField(kActive, ftInteger);
    t.AddField(kNetwork, ftInteger);
    t.AddField(kName, ftWideString, 255);
    t.AddField(kServer, ftWideString, 255);
    t.AddField(kFile, ftWideString, 1024);
    t.AddField(kGUID, ftWideString, 64).SetVisible(false);
    // RowPosted ignores posts made while FFilling is set, so refilling the table is not taken for
    // a user's edit.
    t.AfterPost = [this](TDataSet*) { RowPosted(); };
    t.CreateDataSet();
    dsDBList = new TDataSource(this);
    dsDBList->SetDataSet(&t);
    // Rows come and go by the commands.
    dgrDBList = CreatePostingGrid(this, dsDBList, QStringLiteral("dgrDBList"));
    const auto check = [this](const QString& field, const QString& caption, bool readOnly) {
        TColumnEh* c = AddGridColumn(dgrDBList, field, caption, 0, 0, readOnly, false, 90);
        c->SetCheckboxes(true);
        // The ticked value comes first. These are the numbers ShowRows writes, and RowPosted
        // compares the active field with 1.
        c->SetKeyList({QStringLiteral("1"), QStringLiteral("0")});
        FixColumnWidth(c, 90);
    };
    check(kActive, LC("Активна"), false);
    // Read only, because the value follows from the row through IsNetworkDB and has no setter of
    // its own.
    check(kNetwork, LC("Сетевая БД"), true);
    AddGridColumn(dgrDBList, kName, LC("Название"), 0, 0, false, false, 200);
    // The member pointer lets the server and file columns share one button handler and differ only
    // in the dialog they open.
    const auto chosen = [this](const QString& field, const QString& caption, int width, void (TfmDBListDlg::*choose)(int)) {
        TColumnEh* c = AddGridColumn(dgrDBList, field, caption, 0, 0, false, false, width);
        c->SetButtonStyle(cbsEllipsis);
        c->OnEditButtonClick = [this, choose](TDBGridEh* grid, TColumnEh*, bool& handled) {
            handled = true;
            // The dialog writes the row; the typed text is dropped.
            grid->HideEditor(true);
            if (TDataSet* ds = grid->DataSet(); ds && ds->IsEditing())
                ds->Cancel();
            (this->*choose)(CurrentRow());
        };
    };
    chosen(kServer, LC("Имя сервера"), 160, &TfmDBListDlg::ChooseServer);
    chosen(kFile, LC("Путь к базе"), 400, &TfmDBListDlg::ChooseFile);
    dgrDBList->SetAutoFitColWidths(true);
}

bool TfmDBListDlg::ShowModalBrowser(QWidget* owner, bool* upgradedOrAnonymised)
{
    TfmDBListDlg dlg(owner);
    const bool saved = ExecModal(dlg) == QDialog::Accepted;
    // Read whichever button closed the window: an upgrade done before Cancel has still happened,
    // and the caller has to learn of it.
    if (upgradedOrAnonymised)
        *upgradedOrAnonymised = dlg.FMaintenance.DBUpgraded || dlg.FMaintenance.DBObfuscated;
    return saved;
}

void TfmDBListDlg::ApplyAdministrationRights()
{
    // Without a security module, or with the privilege not hidden, the commands stay as they are.
    if (!SecDM || !IsAccessHidden(SecDM->GetPrivilegeAccessType(QStringLiteral("db_administration"))))
        return;
    // Adding and deleting rows are not in this list and remain available.
    for (QAction* a :
         {acBackupDB, acRestoreDB, acDefragDB, acUpdateDB, acCheckIntegrityDB, acSendMailDB, acObfuscationDB, acNewDB}) {
        // With its connections to this window removed, the action does nothing here even if
        // something enables it again.
        a->disconnect(this);
        a->setEnabled(false);
        a->setVisible(false);
    }
}

// ---- Rows ----------------------------------------------------------------------------

void TfmDBListDlg::FillTable()
{
    DBL = ThisApp ? ThisApp->DBList.get() : nullptr;
    // The selection is remembered by GUID, since a reload may change positions. It must be read
    // before FRows is cleared, because CurrentRow and Row work on FRows.
    const int current = CurrentRow();
    const QString currentGUID = current >= 0 ? Row(current).GUID : QString();
    FRows.clear();
    if (DBL)
        for (int i = 0; i < DBL->Count(); ++i) {
            const TAppDatabaseEntry& e = DBL->Items(i);
            TDBListRow row = TDBListRow::FromConnectString(e.ConnectString());
            row.ID = i;
            row.Active = e.Default;
            row.Name = e.Name;
            row.GUID = e.GUID();
            FRows.push_back(row);
        }
    // IDs are positions in the list: three entries get 0, 1 and 2, MaxID becomes 3, and the first
    // added row gets 4, so no two rows share an ID.
    MaxID = RowCount();
    ShowRows();
    // Looks for the remembered GUID, or for the active row if none was remembered. Without a match
    // the first row is taken; on an empty list SetCurrentRow ignores the call.
    int back = -1;
    for (int i = 0; i < RowCount() && back < 0; ++i)
        if (currentGUID.isEmpty() ? Row(i).Active : Row(i).GUID == currentGUID)
            back = i;
    SetCurrentRow(back >= 0 ? back : 0);
}

void TfmDBListDlg::StoreListFromTable()
{
    if (!DBL)
        return;
    // The list is rebuilt from nothing, so entries of deleted rows vanish and the order follows
    // FRows. The later loop over GUIDs needs this equal order. A Cancel after this point does not
    // bring the old list back.
    DBL->ClearList();
    for (const TDBListRow& row : FRows) {
        TAppDatabaseEntry& e = DBL->AppendEntry();
        e.Name = row.Name;
        e.SetConnectString(row.ConnectString());
        e.SetGUID(row.GUID);
        // The entry was appended a moment ago, so its index is the last one.
        if (row.Active)
            DBL->SetDefaultDB(DBL->Count() - 1);
    }
    // New rows got their GUIDs from the list.
    for (int i = 0; i < RowCount(); ++i)
        FRows[static_cast<size_t>(i)].GUID = DBL->Items(i).GUID();
}

void TfmDBListDlg::ShowRows()
{
    // While this is set, RowPosted returns at once, so a refresh cannot write back into FRows or
    // start another refresh through a setter. The earlier value returns on leaving the method.
    const QScopedValueRollback filling(FFilling, true);
    std::vector<std::vector<QVariant>> rows;
    rows.reserve(FRows.size());
    for (const TDBListRow& r : FRows)
        rows.push_back({r.ID, r.Active ? 1 : 0, r.IsNetworkDB() ? 1 : 0, r.Name, r.ServerName, r.FileName, r.GUID});
    mdsDBList->SyncRows(std::move(rows));
}

// A post does not say which field changed, so the fields are compared with FRows and the first
// difference picks the setter. Each setter refreshes the table, which also undoes refused values:
// unticking the active row calls SetActive with false, and ShowRows writes the 1 back.
void TfmDBListDlg::RowPosted()
{
    const int row = CurrentRow();
    if (FFilling || row < 0)
        return;
    const TMemTableEh& t = *mdsDBList;
    const TDBListRow& was = Row(row);
    if (const bool active = t.FieldByName(kActive).AsInteger() == 1; active != was.Active)
        SetActive(row, active);
    else if (const QString name = t.FieldByName(kName).AsString(); name != was.Name)
        SetName(row, name);
    else if (const QString server = t.FieldByName(kServer).AsString(); server != was.ServerName)
        SetServerName(row, server);
    else if (const QString file = t.FieldByName(kFile).AsString(); file != was.FileName)
        SetFileName(row, file);
}

// Turns the table's cursor into an index of FRows, which works because both keep the same order.
// The result is -1 for a missing or closed table and for a position outside FRows, so callers test
// for a negative value.
int TfmDBListDlg::CurrentRow() const
{
    const int row = mdsDBList && mdsDBList->Active() ? mdsDBList->Rows().CurrentDisplayRow() : -1;
    return row >= 0 && row < RowCount() ? row : -1;
}

void TfmDBListDlg::SetCurrentRow(int index)
{
    if (index < 0 || index >= RowCount())
        return;
    mdsDBList->Rows().MoveToDisplayRow(index);
    dgrDBList->SetSelectedIndex(colName);
}

void TfmDBListDlg::AddRow()
{
    const int current = CurrentRow();
    // A copy and not a reference, because push_back may move the vector's elements.
    TDBListRow row = current >= 0 ? Row(current) : TDBListRow();
    row.ID = ++MaxID;
    // Base becomes Base+; the new row is then selected, so adding again gives Base++. In an empty
    // list the name is just the plus sign.
    row.Name += QLatin1Char('+');
    // The mark and the GUID belong to the source row. With an empty GUID the new row receives one
    // of its own when the list is stored.
    row.Active = false;
    row.GUID.clear();
    FRows.push_back(row);
    ShowRows();
    SetCurrentRow(RowCount() - 1);
}

void TfmDBListDlg::DeleteRow()
{
    const int current = CurrentRow();
    if (current < 0)
        return;
    if (AppMessageBox(Fmt(LC("Удалить %s?"), QLatin1Char('"') + Row(current).Name + QLatin1Char('"')), CONFMSG_QUESTION)
        != TMsgAnswer::Yes)
        return;
    // The mark of the current database goes with its row; the user sets it
    // again on another row before the list can be saved.
    FRows.erase(FRows.begin() + current);
    {
        // The table drops that row alone.
        const QScopedValueRollback filling(FFilling, true);
        // FRows is already one row shorter, so the table is moved directly; SetCurrentRow would
        // ignore the index of the former last row.
        mdsDBList->Rows().MoveToDisplayRow(current);
        mdsDBList->Delete();
    }
    // The following row is selected, or the new last one: deleting index 2 of three rows gives
    // min(2, 1) = 1. When no row is left the value is -1 and the call does nothing.
    SetCurrentRow(std::min(current, RowCount() - 1));
}

bool TfmDBListDlg::SetActive(int index, bool active)
{
    if (index < 0 || index >= RowCount())
        return false;
    if (!active) {
        ShowRows(); // the current database stays marked
        return false;
    }
    // One pass sets this mark and clears the others, so two rows cannot stay marked.
    for (int i = 0; i < RowCount(); ++i)
        FRows[static_cast<size_t>(i)].Active = i == index;
    ShowRows();
    return true;
}

bool TfmDBListDlg::SetFileName(int index, const QString& fileName)
{
    // The literal is two backslashes, so \\srv\base.fdb is refused. FRows is untouched then, and
    // ShowRows puts the old path back into the grid.
    if (fileName.startsWith(QStringLiteral("\\\\"))) {
        AppMessageBox(LC("Путь к базе данных не может начинаться с \"\\\\\"!"), CONFMSG_ERROR);
        ShowRows();
        return false;
    }
    // The index is not tested here, nor in SetName and SetServerName. RowPosted, ChooseFile and
    // ChooseServer test it beforehand, and a new caller has to do so too.
    FRows[static_cast<size_t>(index)].FileName = fileName;
    ShowRows();
    return true;
}

bool TfmDBListDlg::CheckActiveRow()
{
    // An empty list has no marked row either, so the save button refuses it as well.
    if (std::any_of(FRows.begin(), FRows.end(), [](const TDBListRow& row) { return row.Active; }))
        return true;
    AppMessageBox(QStringLiteral("Отметьте в колонке \"Активна\" базу данных, с которой будет работать программа."), CONFMSG_WARNING);
    return false;
}

void TfmDBListDlg::SetName(int index, const QString& name)
{
    FRows[static_cast<size_t>(index)].Name = name;
    ShowRows();
}

void TfmDBListDlg::SetServerName(int index, const QString& serverName)
{
    QString name = serverName;
    // Strips the leading backslashes of a network name, so \\SRV is stored as SRV and the connect
    // string starts with the bare name.
    while (name.startsWith(QLatin1Char('\\')))
        name.remove(0, 1);
    FRows[static_cast<size_t>(index)].ServerName = name;
    ShowRows();
}

void TfmDBListDlg::ChooseServer(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    // The servers this list already names, and this computer.
    QStringList servers{QStringLiteral("localhost")};
    // Names are compared without regard to case: SRV1 and srv1 give one suggestion, spelled as
    // first met.
    for (const TDBListRow& r : FRows)
        if (!r.ServerName.isEmpty() && !servers.contains(r.ServerName, Qt::CaseInsensitive))
            servers << r.ServerName;
    QInputDialog dlg(this);
    dlg.setObjectName(QStringLiteral("fmChooseServer"));
    dlg.setWindowTitle(LC("Выберите сервер базы данных"));
    dlg.setLabelText(LC("Имя сервера"));
    dlg.setComboBoxItems(servers);
    dlg.setComboBoxEditable(true);
    dlg.setTextValue(Row(row).ServerName.isEmpty() ? servers.front() : Row(row).ServerName);
    // Blank text counts as cancelling, so this dialog cannot clear a server; emptying the grid
    // cell does that.
    if (ExecModal(dlg) != QDialog::Accepted || dlg.textValue().trimmed().isEmpty())
        return;
    SetServerName(row, dlg.textValue().trimmed());
}

void TfmDBListDlg::ChooseFile(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    const QString start = QFileInfo(Row(row).FileName).absolutePath();
    const QString file = QFileDialog::getOpenFileName(this, LC("Выберите файл базы данных"), start,
                                                      QStringLiteral("Файлы FDB (*.fdb);;Файлы GDB (*.gdb);;Все файлы (*)"));
    if (!file.isEmpty())
        SetFileName(row, file);
}

// ---- Maintenance -----------------------------------------------------------------------

bool TfmDBListDlg::CloseOtherWindows()
{
    TAppWindowList* windows = ThisApp ? ThisApp->WindowList.get() : nullptr;
    // Without a window list there is nothing to close, and the answer is true.
    return !windows || windows->CloseAllWindows(this);
}

TOutcome TfmDBListDlg::RunOnCurrent(const std::function<TOutcome(const TDBListRow&)>& command)
{
    TOutcome outcome;
    const int current = CurrentRow();
    if (current < 0) {
        outcome.Worsen(TOutcomeStatus::Error);
        return outcome;
    }
    const auto hourGlass = HourGlassScope();
    const TDBListRow row = Row(current);
    // Stored before the other windows are closed. If one of them refuses, the command is given up
    // but the rows stay stored.
    StoreListFromTable();
    if (!CloseOtherWindows()) {
        outcome.Worsen(TOutcomeStatus::Error);
        return outcome;
    }
    return command(row);
}

void TfmDBListDlg::RunAndShow(const std::function<TOutcome()>& command)
{
    const TOutcome outcome = command();
    // Wipes the last progress line, so it does not stand beside the result of a finished command.
    lblStatus->clear();
    ShowOutcome(outcome);
}

// This method and the next three differ only in the maintenance call; RunOnCurrent checks the
// selection and supplies the row.
TOutcome TfmDBListDlg::DefragDB()
{
    return RunOnCurrent([this](const TDBListRow& row) { return FMaintenance.Defragment(row); });
}

TOutcome TfmDBListDlg::UpdateDB()
{
    return RunOnCurrent([this](const TDBListRow& row) { return FMaintenance.Upgrade(row); });
}

TOutcome TfmDBListDlg::CheckIntegrityDB()
{
    return RunOnCurrent([this](const TDBListRow& row) { return FMaintenance.CheckIntegrity(row); });
}

TOutcome TfmDBListDlg::BackupDB()
{
    return RunOnCurrent([this](const TDBListRow& row) { return FMaintenance.Backup(row); });
}

TOutcome TfmDBListDlg::ObfuscationDB()
{
    return RunOnCurrent([this](const TDBListRow& row) {
        QString target;
        TOutcome outcome = FMaintenance.Anonymise(row, target);
        // Anonymise names the target once the copied file exists; an early refusal leaves it
        // empty, and then there is nothing to list.
        if (!target.isEmpty()) {
            // The copy becomes a row of the list and the current database.
            AddRow();
            // AddRow has cloned the selected row, so path and server are replaced here. The fields
            // are written directly, and the SetActive call below brings them into the grid.
            FRows.back().FileName = target;
            FRows.back().ServerName.clear();
            SetActive(RowCount() - 1, true);
            SetCurrentRow(RowCount() - 1);
            // RunOnCurrent stored the list before this row existed, so it is stored once more.
            StoreListFromTable();
        }
        return outcome;
    });
}

TOutcome TfmDBListDlg::NewDB(const QString& name, const QString& fileName)
{
    TOutcome outcome;
    if (!DBL) {
        outcome.Worsen(TOutcomeStatus::Error);
        return outcome;
    }
    // FillTable below reloads FRows from the application's list; rows edited but not yet stored
    // would be lost without this.
    StoreListFromTable();
    outcome = DBL->AddDB(name, fileName);
    FillTable();
    // The new entry is found by its path. If several rows have the same path, the last one ends up
    // selected.
    for (int i = 0; i < RowCount(); ++i)
        if (Row(i).FileName == fileName)
            SetCurrentRow(i);
    return outcome;
}
