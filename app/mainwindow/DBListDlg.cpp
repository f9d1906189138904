#include "app/mainwindow/DBListDlg.h"

#include "app/ThisApp.h"
#include "app/mainwindow/SendMail.h"
#include "app/security/SecDM.h"
#include "core/DBApplication.h"
#include "core/DBConnection.h"
#include "core/DatabaseList.h"
#include "core/Logger.h"
#include "core/forms/WindowList.h"
#include "core/forms/FormSupport.h"
#include "core/forms/WidgetKit.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/ui/AppForms.h"
#include "platform/base/ScreenCursor.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

enum TColumn { colActive = 0, colNetwork, colName, colServer, colFile, colCount };

// The editor of a cell with a "…" button beside the text: the button asks
// for the value in a dialog of its own (`choose`, by row).
class TEllipsisCellDelegate : public QStyledItemDelegate {
public:
    TEllipsisCellDelegate(QObject* parent, std::function<void(int row)> choose)
        : QStyledItemDelegate(parent), FChoose(std::move(choose))
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* editor = new QWidget(parent);
        editor->setAutoFillBackground(true);
        auto* layout = new QHBoxLayout(editor);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* line = new QLineEdit(editor);
        line->setObjectName(QStringLiteral("edText"));
        line->setFrame(false);
        layout->addWidget(line);
        auto* button = new QToolButton(editor);
        button->setObjectName(QStringLiteral("btnChoose"));
        button->setText(QStringLiteral("…"));
        layout->addWidget(button);
        editor->setFocusProxy(line);
        const int row = index.row();
        connect(button, &QToolButton::clicked, editor, [this, editor, row] {
            // The dialog writes the row; the typed text is dropped.
            auto* self = const_cast<TEllipsisCellDelegate*>(this);
            emit self->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
            FChoose(row);
        });
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* line = editor->findChild<QLineEdit*>())
            line->setText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* line = editor->findChild<QLineEdit*>())
            model->setData(index, line->text(), Qt::EditRole);
    }

private:
    std::function<void(int row)> FChoose;
};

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

    dgrDBList = new QTableWidget(0, colCount, this);
    dgrDBList->setObjectName(QStringLiteral("dgrDBList"));
    dgrDBList->setHorizontalHeaderLabels(
        {LC("Активна"), LC("Сетевая БД"), LC("Название"), LC("Имя сервера"), LC("Путь к базе")});
    dgrDBList->horizontalHeader()->setStretchLastSection(true);
    dgrDBList->setSelectionBehavior(QAbstractItemView::SelectRows);
    dgrDBList->setSelectionMode(QAbstractItemView::SingleSelection);
    dgrDBList->setColumnWidth(colName, 200);
    dgrDBList->setColumnWidth(colServer, 160);
    dgrDBList->setItemDelegateForColumn(colServer, new TEllipsisCellDelegate(dgrDBList, [this](int row) { ChooseServer(row); }));
    dgrDBList->setItemDelegateForColumn(colFile, new TEllipsisCellDelegate(dgrDBList, [this](int row) { ChooseFile(row); }));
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
    connect(acSendMailDB, &QAction::triggered, this, [this] {
        RunOnCurrent([](const TDBListRow&) {
            if (ThisApp)
                TSendMail(*ThisApp).SendMailDeveloper(mlDB);
            return TOutcome();
        });
    });
    connect(dgrDBList, &QTableWidget::cellChanged, this, &TfmDBListDlg::CellEdited);
    connect(dgrDBList, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (column == colServer || column == colFile)
            return; // the cell's editor with its "…" button
        // A double click chooses the database and saves.
        SetActive(row, true);
        StoreListFromTable();
        accept();
    });
    FMaintenance.OnProgress = [this](const QString& text) {
        lblStatus->setText(text);
        TAppForms::ProcessMessages();
    };

    TranslateForm(this);
    FillTable();
    ApplyAdministrationRights();
}

TfmDBListDlg::~TfmDBListDlg() = default;

bool TfmDBListDlg::ShowModalBrowser(QWidget* owner, bool* upgradedOrAnonymised)
{
    TfmDBListDlg dlg(owner);
    const bool saved = ExecModal(dlg) == QDialog::Accepted;
    if (upgradedOrAnonymised)
        *upgradedOrAnonymised = dlg.FMaintenance.DBUpgraded || dlg.FMaintenance.DBObfuscated;
    return saved;
}

void TfmDBListDlg::ApplyAdministrationRights()
{
    if (!SecDM || !IsAccessHidden(SecDM->GetPrivilegeAccessType(QStringLiteral("db_administration"))))
        return;
    for (QAction* a :
         {acBackupDB, acRestoreDB, acDefragDB, acUpdateDB, acCheckIntegrityDB, acSendMailDB, acObfuscationDB, acNewDB}) {
        a->disconnect(this);
        a->setEnabled(false);
        a->setVisible(false);
    }
}

// ---- Rows ----------------------------------------------------------------------------

void TfmDBListDlg::FillTable()
{
    DBL = ThisApp ? ThisApp->DBList.get() : nullptr;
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
    MaxID = RowCount();
    ShowRows();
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
    DBL->ClearList();
    for (const TDBListRow& row : FRows) {
        TAppDatabaseEntry& e = DBL->AppendEntry();
        e.Name = row.Name;
        e.SetConnectString(row.ConnectString());
        e.SetGUID(row.GUID);
        if (row.Active)
            DBL->SetDefaultDB(DBL->Count() - 1);
    }
    // New rows got their GUIDs from the list.
    for (int i = 0; i < RowCount(); ++i)
        FRows[static_cast<size_t>(i)].GUID = DBL->Items(i).GUID();
}

void TfmDBListDlg::ShowRows()
{
    FFilling = true;
    dgrDBList->setRowCount(RowCount());
    for (int i = 0; i < RowCount(); ++i)
        ShowRow(i);
    FFilling = false;
}

void TfmDBListDlg::ShowRow(int index)
{
    const bool filling = FFilling;
    FFilling = true;
    const TDBListRow& r = Row(index);
    const auto check = [](bool on, bool editable) {
        auto* item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | (editable ? Qt::ItemIsUserCheckable : Qt::NoItemFlags));
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        return item;
    };
    dgrDBList->setItem(index, colActive, check(r.Active, true));
    dgrDBList->setItem(index, colNetwork, check(r.IsNetworkDB(), false));
    dgrDBList->setItem(index, colName, new QTableWidgetItem(r.Name));
    dgrDBList->setItem(index, colServer, new QTableWidgetItem(r.ServerName));
    dgrDBList->setItem(index, colFile, new QTableWidgetItem(r.FileName));
    FFilling = filling;
}

int TfmDBListDlg::CurrentRow() const
{
    const int row = dgrDBList ? dgrDBList->currentRow() : -1;
    return row >= 0 && row < RowCount() ? row : -1;
}

void TfmDBListDlg::SetCurrentRow(int index)
{
    if (index >= 0 && index < RowCount())
        dgrDBList->setCurrentCell(index, colName);
}

void TfmDBListDlg::AddRow()
{
    const int current = CurrentRow();
    TDBListRow row = current >= 0 ? Row(current) : TDBListRow();
    row.ID = ++MaxID;
    row.Name += QLatin1Char('+');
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
    ShowRows();
    SetCurrentRow(std::min(current, RowCount() - 1));
}

bool TfmDBListDlg::SetActive(int index, bool active)
{
    if (index < 0 || index >= RowCount())
        return false;
    if (!active) {
        ShowRow(index); // the current database stays marked
        return false;
    }
    for (int i = 0; i < RowCount(); ++i)
        FRows[static_cast<size_t>(i)].Active = i == index;
    ShowRows();
    return true;
}

bool TfmDBListDlg::SetFileName(int index, const QString& fileName)
{
    if (fileName.startsWith(QStringLiteral("\\\\"))) {
        AppMessageBox(LC("Путь к базе данных не может начинаться с \"\\\\\"!"), CONFMSG_ERROR);
        ShowRow(index);
        return false;
    }
    FRows[static_cast<size_t>(index)].FileName = fileName;
    ShowRow(index);
    return true;
}

bool TfmDBListDlg::CheckActiveRow()
{
    if (std::any_of(FRows.begin(), FRows.end(), [](const TDBListRow& row) { return row.Active; }))
        return true;
    AppMessageBox(QStringLiteral("Отметьте в колонке \"Активна\" базу данных, с которой будет работать программа."), CONFMSG_WARNING);
    return false;
}

void TfmDBListDlg::SetName(int index, const QString& name) { FRows[static_cast<size_t>(index)].Name = name; }

void TfmDBListDlg::SetServerName(int index, const QString& serverName)
{
    QString name = serverName;
    while (name.startsWith(QLatin1Char('\\')))
        name.remove(0, 1);
    FRows[static_cast<size_t>(index)].ServerName = name;
    ShowRow(index);
}

void TfmDBListDlg::CellEdited(int row, int column)
{
    if (FFilling || row < 0 || row >= RowCount())
        return;
    QTableWidgetItem* item = dgrDBList->item(row, column);
    switch (column) {
    case colActive:
        SetActive(row, item->checkState() == Qt::Checked);
        break;
    case colName:
        SetName(row, item->text());
        break;
    case colServer:
        SetServerName(row, item->text());
        break;
    case colFile:
        SetFileName(row, item->text());
        break;
    default:
        break;
    }
}

void TfmDBListDlg::ChooseServer(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    // The servers this list already names, and this computer.
    QStringList servers{QStringLiteral("localhost")};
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
    if (ExecModal(dlg) != QDialog::Accepted || dlg.textValue().trimmed().isEmpty())
        return;
    SetServerName(row, dlg.textValue().trimmed());
}

void TfmDBListDlg::ChooseFile(int row)
{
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
    lblStatus->clear();
    ShowOutcome(outcome);
}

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
        if (!target.isEmpty()) {
            // The copy becomes a row of the list and the current database.
            AddRow();
            FRows.back().FileName = target;
            FRows.back().ServerName.clear();
            SetActive(RowCount() - 1, true);
            SetCurrentRow(RowCount() - 1);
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
    StoreListFromTable();
    outcome = DBL->AddDB(name, fileName);
    FillTable();
    for (int i = 0; i < RowCount(); ++i)
        if (Row(i).FileName == fileName)
            SetCurrentRow(i);
    return outcome;
}
