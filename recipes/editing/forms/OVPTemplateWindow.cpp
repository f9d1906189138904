#include "recipes/editing/forms/OVPTemplateWindow.h"

#include "core/forms/FormSupport.h"
#include "core/Logger.h"
#include "core/QueryHelpers.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "localisation/LCStrings.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"
#include "recipes/data/OVPTemplateList.h"
#include "recipes/editing/forms/WindowAccess.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int RootGroup = -1;
const char* const Privilege = "TfmOVPTemplates";

// The document types of the templates: from the database, else the four the
// templates serve.
std::vector<std::pair<int, QString>> DocTypes(const TOVPTemplateList& list)
{
    std::vector<std::pair<int, QString>> types;
    TFbDatabase* db = nullptr;
    try {
        db = list.Database();
    } catch (const std::exception&) {
        db = nullptr;
    }
    if (db) {
        try {
            const auto tran = CreateReadCommittedTransaction(db);
            TFbQuery q(db, tran.get());
            q.SetSQL(QStringLiteral("select doc_type_id, doc_type_name from v_doc_types where doc_type_id > 0 order by doc_type_id"));
            q.ExecQuery();
            for (; !q.Eof(); q.Next())
                types.emplace_back(q.FieldByName(QStringLiteral("DOC_TYPE_ID")).AsInteger(),
                                   q.FieldByName(QStringLiteral("DOC_TYPE_NAME")).AsString());
            tran->Commit();
        } catch (const std::exception&) {
            types.clear();
        }
    }
    if (types.empty())
        types = {{21, LC("Рецепт комбикорма")}, {22, LC("Премикс")}, {23, LC("Концентрат")}, {24, LC("Рацион")}};
    return types;
}

} // namespace

TfmOVPTemplates::TfmOVPTemplates(TOVPTemplateList& list, int templateID, int docTypeID, bool selectionMode, bool readOnly,
                                 QWidget* parent)
    : QDialog(parent), FList(list), FTemplateID(templateID), FDocTypeID(docTypeID), FSelectionMode(selectionMode),
      FReadOnly(readOnly)
{
    setObjectName(QStringLiteral("fmOVPTemplates"));
    setWindowTitle(readOnly ? LC("Шаблоны алгоритмов расчета цены") + QStringLiteral(". ") + LC("(ТОЛЬКО ПРОСМОТР)")
                            : LC("Шаблоны алгоритмов расчета цены"));
    resize(760, 420);
    auto* root = new QVBoxLayout(this);
    tbrMain = new QToolBar(this);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    acAdd = tbrMain->addAction(QIcon::fromTheme(QStringLiteral("list-add")), LC("Добавить"));
    acAdd->setObjectName(QStringLiteral("acAdd"));
    acAdd->setShortcut(QKeySequence(Qt::Key_Insert));
    acDelete = tbrMain->addAction(QIcon::fromTheme(QStringLiteral("list-remove")), LC("Удалить"));
    acDelete->setObjectName(QStringLiteral("acDelete"));
    root->addWidget(tbrMain);
    auto* split = new QSplitter(this);
    tvGroups = new QTreeWidget(split);
    tvGroups->setObjectName(QStringLiteral("tvGroups"));
    tvGroups->setHeaderHidden(true);
    dgrDDB = new QTableWidget(split);
    dgrDDB->setObjectName(QStringLiteral("dgrDDB"));
    dgrDDB->setColumnCount(2);
    dgrDDB->setHorizontalHeaderLabels({LC("Активен"), LC("Наименование")});
    dgrDDB->horizontalHeader()->setStretchLastSection(true);
    dgrDDB->verticalHeader()->setVisible(false);
    dgrDDB->setSelectionBehavior(QAbstractItemView::SelectRows);
    dgrDDB->setSelectionMode(QAbstractItemView::SingleSelection);
    dgrDDB->setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                                     : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                           | QAbstractItemView::AnyKeyPressed);
    split->setStretchFactor(1, 1);
    root->addWidget(split, 1);
    pnlButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    root->addWidget(pnlButtons);
    connect(pnlButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pnlButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(acAdd, &QAction::triggered, this, [this] { AddTemplate(); });
    connect(acDelete, &QAction::triggered, this, [this] { DeleteTemplate(); });
    connect(tvGroups, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item && !FFilling)
            SetDocType(item->data(0, Qt::UserRole).toInt());
    });
    connect(dgrDDB, &QTableWidget::cellChanged, this, [this](int row, int column) { CellChanged(row, column); });
    connect(dgrDDB, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
    if (FSelectionMode)
        connect(dgrDDB, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });
    FillGroups();
    TranslateForm(this);
}

TOVPTemplates& TfmOVPTemplates::Templates() const
{
    return FList.Templates();
}

void TfmOVPTemplates::FillGroups()
{
    FFilling = true;
    tvGroups->clear();
    auto* rootItem = new QTreeWidgetItem(tvGroups, {LC("Виды рецептов")});
    rootItem->setData(0, Qt::UserRole, RootGroup);
    QTreeWidgetItem* current = rootItem;
    for (const auto& [id, name] : DocTypes(FList)) {
        auto* item = new QTreeWidgetItem(rootItem, {name});
        item->setData(0, Qt::UserRole, id);
        if (id == FDocTypeID)
            current = item;
    }
    tvGroups->expandAll();
    FFilling = false;
    tvGroups->setCurrentItem(current);
    SetDocType(current->data(0, Qt::UserRole).toInt());
}

void TfmOVPTemplates::SetDocType(int docTypeID)
{
    FDocTypeID = docTypeID;
    FillGrid(FTemplateID);
}

void TfmOVPTemplates::FillGrid(int templateID)
{
    FFilling = true;
    dgrDDB->setRowCount(0);
    int row = 0, current = 0;
    for (const auto& item : Templates()) {
        if (item->DocTypeID() != FDocTypeID)
            continue;
        dgrDDB->insertRow(row);
        auto* active = new QTableWidgetItem;
        active->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | (FReadOnly ? Qt::NoItemFlags : Qt::ItemIsUserCheckable));
        active->setCheckState(item->IsActive() ? Qt::Checked : Qt::Unchecked);
        active->setData(Qt::UserRole, item->OVPAlgTemplateID());
        dgrDDB->setItem(row, 0, active);
        dgrDDB->setItem(row, 1, new QTableWidgetItem(item->OVPAlgTemplateName()));
        if (item->OVPAlgTemplateID() == templateID)
            current = row;
        ++row;
    }
    FFilling = false;
    if (row > 0)
        dgrDDB->setCurrentCell(current, 1);
    UpdateActions();
}

TOVPTemplate* TfmOVPTemplates::CurrentTemplate() const
{
    const QTableWidgetItem* item = dgrDDB->item(dgrDDB->currentRow(), 0);
    return item ? Templates().GetByID(item->data(Qt::UserRole).toInt()) : nullptr;
}

void TfmOVPTemplates::UpdateActions()
{
    const bool group = FDocTypeID != RootGroup;
    acAdd->setEnabled(!FReadOnly && group);
    acDelete->setEnabled(!FReadOnly && group && dgrDDB->rowCount() > 0);
}

void TfmOVPTemplates::AddTemplate()
{
    if (!acAdd->isEnabled())
        return;
    TOVPTemplate* added = Templates().CreateNew(FDocTypeID);
    FillGrid(added->OVPAlgTemplateID());
    dgrDDB->setFocus();
}

void TfmOVPTemplates::DeleteTemplate()
{
    TOVPTemplate* current = CurrentTemplate();
    if (!acDelete->isEnabled() || !current || current->IsActive())
        return;
    const int row = dgrDDB->currentRow();
    Templates().Delete(current);
    const int next = row < dgrDDB->rowCount() - 1 ? row + 1 : row - 1;
    const QTableWidgetItem* neighbour = dgrDDB->item(next, 0);
    FillGrid(neighbour ? neighbour->data(Qt::UserRole).toInt() : 0);
}

void TfmOVPTemplates::CellChanged(int row, int column)
{
    if (FFilling || FReadOnly)
        return;
    const QTableWidgetItem* key = dgrDDB->item(row, 0);
    TOVPTemplate* item = key ? Templates().GetByID(key->data(Qt::UserRole).toInt()) : nullptr;
    if (!item)
        return;
    if (column == 0) {
        item->SetIsActive(key->checkState() == Qt::Checked);
        // The other templates of the type show their marks anew.
        FillGrid(item->OVPAlgTemplateID());
    } else {
        item->SetOVPAlgTemplateName(dgrDDB->item(row, 1)->text());
    }
}

void TfmOVPTemplates::accept()
{
    if (FSelectionMode) {
        if (!CurrentTemplate())
            return;
        QDialog::accept();
        return;
    }
    if (!FReadOnly && Templates().Changed()) {
        try {
            FList.SaveTemplates();
        } catch (const std::exception& e) {
            AppMessageBox(LC("Не удалось сохранить шаблоны: ") + QString::fromUtf8(e.what()), CONFMSG_ERROR);
            return;
        }
    }
    QDialog::accept();
}

void TfmOVPTemplates::reject()
{
    if (!FSelectionMode && Templates().Changed()) {
        try {
            FList.Load();
        } catch (const std::exception& e) {
            AppMessageBox(QString::fromUtf8(e.what()), CONFMSG_ERROR);
        }
    }
    QDialog::reject();
}

bool ShowOVPTemplates(const TBrowserHost& host, TOVPTemplateList& list, QWidget* parent)
{
    const std::optional<bool> readOnly = OpenReadOnly(host, QString::fromLatin1(Privilege));
    if (!readOnly)
        return false;
    TfmOVPTemplates window(list, 0, 21, false, *readOnly, parent);
    return ExecModal(window) == mrOk;
}

TOVPTemplateChoice SelectOVPTemplate(const TBrowserHost& host, TOVPTemplateList& list, int templateID, int docTypeID,
                                     QWidget* parent)
{
    TOVPTemplateChoice choice;
    const std::optional<bool> readOnly = OpenReadOnly(host, QString::fromLatin1(Privilege));
    if (!readOnly)
        return choice;
    TfmOVPTemplates window(list, templateID, docTypeID, true, *readOnly, parent);
    if (ExecModal(window) != mrOk)
        return choice;
    if (const TOVPTemplate* chosen = window.CurrentTemplate()) {
        choice.Canceled = false;
        choice.ID = chosen->OVPAlgTemplateID();
        choice.Name = chosen->OVPAlgTemplateName();
    }
    return choice;
}
