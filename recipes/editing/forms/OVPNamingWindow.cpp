#include "recipes/editing/forms/OVPNamingWindow.h"

#include "core/Logger.h"
#include "core/QueryHelpers.h"
#include "core/forms/FormSupport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "recipes/editing/forms/WindowAccess.h"
#include "recipes/model/OVPNamingDict.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const char* const Privilege = "TfmOVPNamingDict";

} // namespace

TfmOVPNamingDict::TfmOVPNamingDict(TOVPNamingDict& dict, TOVPNamingMode mode, QWidget* parent, bool mayEdit)
    : QDialog(parent), FDct(dict), FMode(mode), FReadOnly(mode == onmReadOnly || !mayEdit)
{
    setObjectName(QStringLiteral("fmOVPNamingDict"));
    setWindowTitle(FReadOnly ? LC("Стоимостные показатели") + QStringLiteral(". ") + LC("(ТОЛЬКО ПРОСМОТР)")
                             : LC("Стоимостные показатели"));
    resize(520, 480);
    auto* root = new QVBoxLayout(this);
    tbrMain = new QToolBar(LC("Панель управления"), this);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    acAdd = tbrMain->addAction(QIcon::fromTheme(QStringLiteral("list-add")), LC("Добавить"));
    acAdd->setObjectName(QStringLiteral("acAdd"));
    acAdd->setShortcut(QKeySequence(Qt::Key_Insert));
    acDelete = tbrMain->addAction(QIcon::fromTheme(QStringLiteral("list-remove")), LC("Удалить"));
    acDelete->setObjectName(QStringLiteral("acDelete"));
    acDelete->setToolTip(LC("Удалить (Del)"));
    root->addWidget(tbrMain);
    auto* find = new QHBoxLayout;
    auto* label = new QLabel(LC("Искать:"), this);
    edFindText = new QLineEdit(this);
    edFindText->setObjectName(QStringLiteral("edFindText"));
    edFindText->installEventFilter(this);
    label->setBuddy(edFindText);
    find->addWidget(label);
    find->addWidget(edFindText, 1);
    root->addLayout(find);
    dgrDDB = new QTableWidget(this);
    dgrDDB->setObjectName(QStringLiteral("dgrDDB"));
    dgrDDB->verticalHeader()->setVisible(false);
    dgrDDB->horizontalHeader()->setStretchLastSection(true);
    dgrDDB->setSelectionBehavior(QAbstractItemView::SelectRows);
    dgrDDB->setSelectionMode(QAbstractItemView::SingleSelection);
    if (mode == onmSelect) {
        dgrDDB->setColumnCount(2);
        dgrDDB->setHorizontalHeaderLabels({LC("Выб."), LC("Наименование")});
        dgrDDB->setColumnWidth(0, 35);
    } else {
        dgrDDB->setColumnCount(1);
        dgrDDB->setHorizontalHeaderLabels({LC("Наименование")});
    }
    dgrDDB->setEditTriggers(FReadOnly ? QAbstractItemView::NoEditTriggers
                                      : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                            | QAbstractItemView::AnyKeyPressed);
    root->addWidget(dgrDDB, 1);
    pmDDB = new QMenu(this);
    pmDDB->setObjectName(QStringLiteral("pmDDB"));
    pmDDB->addActions({acAdd, acDelete});
    dgrDDB->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dgrDDB, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (!FReadOnly)
            pmDDB->popup(dgrDDB->viewport()->mapToGlobal(pos));
    });
    pnlButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    root->addWidget(pnlButtons);
    if (FReadOnly) {
        // Nothing to change: the commands are neither shown nor reachable by their keys.
        tbrMain->setVisible(false);
        for (QAction* a : {acAdd, acDelete})
            a->setVisible(false);
    }
    connect(pnlButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pnlButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(acAdd, &QAction::triggered, this, [this] { AddNewObj(LC("НОВЫЙ ПОКАЗАТЕЛЬ")); });
    connect(acDelete, &QAction::triggered, this, [this] { DeleteCurrent(); });
    auto* del = new QAction(this);
    del->setShortcut(QKeySequence::Delete);
    del->setShortcutContext(Qt::WidgetShortcut);
    dgrDDB->addAction(del);
    // Only the grid itself takes it: an open cell editor keeps its Delete key.
    connect(del, &QAction::triggered, this, [this] { DeleteCurrent(); });
    connect(edFindText, &QLineEdit::textChanged, this, [this](const QString& text) { DoFiltering(text); });
    connect(dgrDDB, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (column == NameColumn())
            NameChanged(row);
    });
    connect(dgrDDB, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
    BuildData(0);
    TranslateForm(this);
}

bool TfmOVPNamingDict::CanEditDctObject(int id) const
{
    return !FReadOnly && (id < 0 || DBDeveloperMode());
}

void TfmOVPNamingDict::BuildData(int currentID)
{
    FBuilding = true;
    std::vector<std::pair<QString, int>> rows;
    for (const auto& [id, name] : FDct.Items())
        rows.emplace_back(name, id);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    dgrDDB->setRowCount(static_cast<int>(rows.size()));
    int current = 0;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& [name, id] = rows[r];
        if (FMode == onmSelect) {
            auto* tick = new QTableWidgetItem;
            tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            tick->setCheckState(Qt::Unchecked);
            dgrDDB->setItem(r, 0, tick);
        }
        auto* item = new QTableWidgetItem(name);
        item->setData(Qt::UserRole, id);
        if (!CanEditDctObject(id))
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        dgrDDB->setItem(r, NameColumn(), item);
        if (id == currentID)
            current = r;
    }
    FBuilding = false;
    DoFiltering(edFindText->text());
    if (!rows.empty())
        dgrDDB->setCurrentCell(current, NameColumn());
    UpdateActions();
}

void TfmOVPNamingDict::UpdateActions()
{
    acAdd->setEnabled(!FReadOnly);
    const int row = dgrDDB->currentRow();
    acDelete->setEnabled(!FReadOnly && row >= 0 && !dgrDDB->isRowHidden(row));
}

int TfmOVPNamingDict::CurrObjID() const
{
    const int row = dgrDDB->currentRow();
    const QTableWidgetItem* item = row >= 0 && !dgrDDB->isRowHidden(row) ? dgrDDB->item(row, NameColumn()) : nullptr;
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

int TfmOVPNamingDict::AddNewObj(const QString& name)
{
    if (FReadOnly)
        return 0;
    QString unique = name;
    while (FDct.HasName(unique))
        unique += QLatin1Char('+');
    FInserting = true;
    const int id = FDct.CreateNew(unique);
    BuildData(id);
    FInserting = false;
    dgrDDB->setFocus();
    return id;
}

void TfmOVPNamingDict::DeleteCurrent()
{
    const int id = CurrObjID();
    if (id == 0 || !acDelete->isEnabled())
        return;
    if (id > 0 && !DBDeveloperMode()) {
        AppMessageBox(LC("Данный объект нельзя удалить,\r\nон необходим для обеспечения нормального функционирования программы."),
                      CONFMSG_ERROR);
        return;
    }
    if (AppMessageBox(Fmt(LC("Удалить %s?"), FDct.Name(id)), CONFMSG_QUESTION, TMsgButtons::YesNo) != TMsgAnswer::Yes)
        return;
    const int row = dgrDDB->currentRow();
    FDct.Delete(id);
    const QTableWidgetItem* next = dgrDDB->item(row + 1 < dgrDDB->rowCount() ? row + 1 : row - 1, NameColumn());
    BuildData(next ? next->data(Qt::UserRole).toInt() : 0);
}

void TfmOVPNamingDict::NameChanged(int row)
{
    if (FBuilding)
        return;
    QTableWidgetItem* item = dgrDDB->item(row, NameColumn());
    const int id = item->data(Qt::UserRole).toInt();
    const QString name = item->text().trimmed();
    const auto putBack = [&] {
        FBuilding = true;
        item->setText(FDct.Name(id));
        FBuilding = false;
    };
    // A delivered name is not changed outside developer mode, however the cell was reached.
    if (!CanEditDctObject(id)) {
        putBack();
        return;
    }
    if (name.isEmpty() || (!FInserting && FDct.HasName(name, 0))) {
        AppMessageBox(LC("Название не должно быть пустым и повторять имеющиеся."), CONFMSG_ERROR);
        putBack();
        return;
    }
    FDct.EditValue(id, name);
}

void TfmOVPNamingDict::DoFiltering(const QString& text)
{
    const QString key = text.toUpper();
    for (int r = 0; r < dgrDDB->rowCount(); ++r)
        dgrDDB->setRowHidden(r, !key.isEmpty() && !dgrDDB->item(r, NameColumn())->text().toUpper().contains(key));
    // The current row stays one the filter shows.
    const int row = dgrDDB->currentRow();
    if (row < 0 || dgrDDB->isRowHidden(row))
        MoveCurrent(1);
    UpdateActions();
}

void TfmOVPNamingDict::MoveCurrent(int step)
{
    const int from = dgrDDB->currentRow();
    for (int r = from < 0 ? 0 : from + step; r >= 0 && r < dgrDDB->rowCount(); r += step)
        if (!dgrDDB->isRowHidden(r)) {
            dgrDDB->setCurrentCell(r, NameColumn());
            return;
        }
    // Nothing that way: the first shown row when the current one is hidden.
    if (from >= 0 && dgrDDB->isRowHidden(from))
        for (int r = 0; r < dgrDDB->rowCount(); ++r)
            if (!dgrDDB->isRowHidden(r)) {
                dgrDDB->setCurrentCell(r, NameColumn());
                return;
            }
}

bool TfmOVPNamingDict::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != edFindText || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (FMode == onmSelect) {
            const int row = dgrDDB->currentRow();
            if (QTableWidgetItem* tick = row >= 0 && !dgrDDB->isRowHidden(row) ? dgrDDB->item(row, 0) : nullptr)
                tick->setCheckState(tick->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        } else {
            pnlButtons->button(QDialogButtonBox::Ok)->click();
        }
        return true;
    case Qt::Key_Up:
        MoveCurrent(-1);
        return true;
    case Qt::Key_Down:
        MoveCurrent(1);
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

std::vector<int> TfmOVPNamingDict::SelectedIDs() const
{
    std::vector<int> ids;
    if (FMode != onmSelect)
        return ids;
    for (int r = 0; r < dgrDDB->rowCount(); ++r)
        if (!dgrDDB->isRowHidden(r) && dgrDDB->item(r, 0)->checkState() == Qt::Checked)
            ids.push_back(dgrDDB->item(r, 1)->data(Qt::UserRole).toInt());
    return ids;
}

void TfmOVPNamingDict::accept()
{
    if (!FReadOnly) {
        try {
            FDct.Save();
        } catch (const Exception& e) {
            AppMessageBox(e.Message(), CONFMSG_ERROR);
            return;
        }
    }
    QDialog::accept();
}

void TfmOVPNamingDict::reject()
{
    try {
        FDct.Cancel();
    } catch (const std::exception& e) {
        AppMessageBox(QString::fromUtf8(e.what()), CONFMSG_ERROR);
    }
    QDialog::reject();
}

bool ShowOVPNamings(const TBrowserHost& host, TOVPNamingDict& dict, bool readOnly, QWidget* parent)
{
    const std::optional<bool> lookOnly = OpenReadOnly(host, QString::fromLatin1(Privilege));
    if (!lookOnly)
        return false;
    TfmOVPNamingDict window(dict, readOnly || *lookOnly ? onmReadOnly : onmBrowse, parent);
    return ExecModal(window) == mrOk;
}

TOVPNamingSelection SelectOVPNamings(const TBrowserHost& host, TOVPNamingDict& dict, QWidget* parent)
{
    TOVPNamingSelection result;
    const std::optional<bool> lookOnly = OpenReadOnly(host, QString::fromLatin1(Privilege));
    if (!lookOnly)
        return result;
    TfmOVPNamingDict window(dict, onmSelect, parent, !*lookOnly);
    if (ExecModal(window) != mrOk)
        return result;
    result.Canceled = false;
    result.IDs = window.SelectedIDs();
    return result;
}
