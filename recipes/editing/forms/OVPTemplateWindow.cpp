/*
 * Shows the price algorithm templates of one document type in a grid, picked through a tree of
 * types, for editing or for choosing one. The tree handler sets the type, and FillGrid copies the
 * matching templates from the shared list into an in-memory table. Each posted record goes back
 * into its template at once. Outside selection mode, OK saves the list and Cancel reads it again
 * if it has changed. FFilling keeps the window's own filling from being taken for user input.
 */
#include "recipes/editing/forms/OVPTemplateWindow.h"

#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "core/Logger.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/ScopeGuard.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/data/OVPTemplateList.h"
#include "recipes/editing/forms/WindowAccess.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The tree's top item carries this value instead of a document type. While it is current, adding
// and deleting are off.
constexpr int RootGroup = -1;
const char* const Privilege = "TfmOVPTemplates";
const QString kID = QStringLiteral("OVP_ALG_TEMPLATE_ID");
const QString kName = QStringLiteral("OVP_ALG_TEMPLATE_NAME");
const QString kDocType = QStringLiteral("DOC_TYPE_ID");
const QString kActive = QStringLiteral("IS_ACTIVE");

// The document types of the templates: from the database, else the four the
// templates serve.
std::vector<std::pair<int, QString>> DocTypes(const TOVPTemplateList& list)
{
    // The fallback applies only when the list returns no types at all; a partial list is used as
    // it is.
    std::vector<std::pair<int, QString>> types = list.StoredDocTypes();
    if (types.empty())
        types = {{21, LC("Рецепт комбикорма")}, {22, LC("Премикс")}, {23, LC("Концентрат")}, {24, LC("Рацион")}};
    return types;
}

} // namespace

// FillGroups comes after the connections and CreateGrid, because it selects a tree item and fills
// the table straight away.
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
    CreateGrid();
    dgrDDB->setParent(split);
    split->addWidget(dgrDDB);
    split->setStretchFactor(1, 1);
    root->addWidget(split, 1);
    pnlButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    root->addWidget(pnlButtons);
    connect(pnlButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pnlButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A value still being typed in the grid is taken before each command. If TakeTypedCell returns
    // false, the command does not run and the grid stays as it is.
    connect(acAdd, &QAction::triggered, this, [this] {
        if (TakeTypedCell(dgrDDB))
            AddTemplate();
    });
    connect(acDelete, &QAction::triggered, this, [this] {
        if (TakeTypedCell(dgrDDB))
            DeleteTemplate();
    });
    // FFilling is tested before TakeTypedCell, so building the tree neither touches the grid nor
    // changes the type.
    connect(tvGroups, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item && !FFilling && TakeTypedCell(dgrDDB))
            SetDocType(item->data(0, Qt::UserRole).toInt());
    });
    connect(dgrDDB->Model(), &TDataSetTableModel::CurrentRowChanged, this, [this] { UpdateActions(); });
    if (FSelectionMode)
        dgrDDB->Events().OnDblClick = [this](TDBGridEh*) { accept(); };
    FillGroups();
    TranslateForm(this);
}

// The table is a member, so it is destroyed before the QDialog base deletes the child widgets, the
// grid among them. Without the detachment the grid would outlive its data.
TfmOVPTemplates::~TfmOVPTemplates()
{
    // The grid lets go of the table before the table goes.
    dgrDDB->SetDataSource(nullptr);
}

void TfmOVPTemplates::CreateGrid()
{
    mdsOVPTemplates = std::make_unique<TMemTableEh>(QStringLiteral("mdsOVPTemplates"));
    TMemTableEh& t = *mdsOVPTemplates;
    // FillGrid lists the values of a row in this same order: ID, name, document type, active mark.
    // A field added or moved here needs the same change there.
    t.AddField(kID, ftInteger).SetVisible(false);
    t.AddField(kName, ftWideString, 64);
    t.AddField(kDocType, ftInteger).SetVisible(false);
    t.AddField(kActive, ftInteger);
    t.AfterPost = [this](TDataSet*) { RecordPosted(); };
    t.CreateDataSet();
    dsOVPTemplates = new TDataSource(this);
    dsOVPTemplates->SetDataSet(&t);
    // Templates come and go by the commands.
    dgrDDB = CreatePostingGrid(this, dsOVPTemplates, QStringLiteral("dgrDDB"));
    TColumnEh* active = dgrDDB->Columns().Add(kActive);
    active->Title().SetCaption(LC("Активен"));
    active->SetCheckboxes(true);
    // The ticked key comes first. The keys match the 1 or 0 that FillGrid writes and the
    // comparison with 1 in RecordPosted.
    active->SetKeyList({QStringLiteral("1"), QStringLiteral("0")});
    FixColumnWidth(active, 70);
    TColumnEh* name = dgrDDB->Columns().Add(kName);
    name->Title().SetCaption(LC("Наименование"));
    name->SetWidth(300);
    dgrDDB->SetAutoFitColWidths(true);
    if (FReadOnly) {
        dgrDDB->SetReadOnly(true);
        dgrDDB->SetEditing(false);
    }
}

int TfmOVPTemplates::TemplateIDAt(int displayRow) const
{
    return IntegerAtRow(*mdsOVPTemplates, displayRow, kID);
}

TOVPTemplates& TfmOVPTemplates::Templates() const
{
    return FList.Templates();
}

// Builds the tree and selects the item of FDocTypeID. When no type has that value, the top item
// stays selected. For example, type 22 selects its own item if the list has it, while an unlisted
// 30 falls back to the top.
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
    // The flag is cleared before the selection, so the tree handler may already fill the grid. The
    // direct SetDocType call below fills it even if no change signal comes.
    FFilling = false;
    tvGroups->setCurrentItem(current);
    SetDocType(current->data(0, Qt::UserRole).toInt());
}

// FTemplateID is the template given at opening, so returning to its type puts the cursor on it
// again, not on the row last visited.
void TfmOVPTemplates::SetDocType(int docTypeID)
{
    FDocTypeID = docTypeID;
    FillGrid(FTemplateID);
}

// Shows the templates of the current type and places the cursor on templateID, or on the first row
// when that ID is not among them.
void TfmOVPTemplates::FillGrid(int templateID)
{
    {
        FFilling = true;
        // The guard clears the flag when the block is left, also by an exception; otherwise
        // RecordPosted would go on ignoring the user's edits.
        const auto done = ScopeExit([this] { FFilling = false; });
        std::vector<std::vector<QVariant>> rows;
        for (const auto& item : Templates())
            if (item->DocTypeID() == FDocTypeID)
                rows.push_back({item->OVPAlgTemplateID(), item->OVPAlgTemplateName(), item->DocTypeID(), item->IsActive() ? 1 : 0});
        // Only the rows that differ from the type shown before are rewritten.
        mdsOVPTemplates->SyncRows(std::move(rows));
        if (!mdsOVPTemplates->Locate(kID, templateID) && mdsOVPTemplates->Rows().DisplayRowCount() > 0)
            mdsOVPTemplates->Rows().MoveToDisplayRow(0);
    }
    if (mdsOVPTemplates->Rows().DisplayRowCount() > 0)
        dgrDDB->SetSelectedIndex(colName);
    // The number of rows may have changed without the current row changing, so the actions are
    // updated here as well.
    UpdateActions();
}

// Looks the template up in the list by the ID of the current record. Returns null when that ID is
// 0, so callers must check the result.
TOVPTemplate* TfmOVPTemplates::CurrentTemplate() const
{
    const int id = TemplateIDAt(mdsOVPTemplates->Rows().CurrentDisplayRow());
    return id ? Templates().GetByID(id) : nullptr;
}

void TfmOVPTemplates::UpdateActions()
{
    const bool group = FDocTypeID != RootGroup;
    acAdd->setEnabled(!FReadOnly && group);
    acDelete->setEnabled(!FReadOnly && group && mdsOVPTemplates->Rows().DisplayRowCount() > 0);
}

void TfmOVPTemplates::AddTemplate()
{
    if (!acAdd->isEnabled())
        return;
    // The new template exists only in the list until OK saves it. Filling by its ID puts the
    // cursor on its row.
    TOVPTemplate* added = Templates().CreateNew(FDocTypeID);
    FillGrid(added->OVPAlgTemplateID());
    dgrDDB->setFocus();
}

// An active template is not deleted: the call returns without a message, though the action stays
// enabled.
void TfmOVPTemplates::DeleteTemplate()
{
    TOVPTemplate* current = CurrentTemplate();
    if (!acDelete->isEnabled() || !current || current->IsActive())
        return;
    const int row = mdsOVPTemplates->Rows().CurrentDisplayRow();
    // The row below takes the cursor, or the row above when the last one is deleted. With three
    // rows, deleting row 0 goes to row 1, and deleting row 2 also goes to row 1. The ID is read
    // before the refill, while the table still has its old rows.
    const int neighbour = TemplateIDAt(row < mdsOVPTemplates->Rows().DisplayRowCount() - 1 ? row + 1 : row - 1);
    Templates().Delete(current);
    FillGrid(neighbour);
}

// Runs after each post in the table and carries the name and the active mark into the template.
// Only values that differ are set, so posting an unchanged record calls neither setter.
void TfmOVPTemplates::RecordPosted()
{
    if (FFilling || FReadOnly)
        return;
    TOVPTemplate* item = CurrentTemplate();
    if (!item)
        return;
    const TMemTableEh& t = *mdsOVPTemplates;
    if (const QString name = t.FieldByName(kName).AsString(); name != item->OVPAlgTemplateName())
        item->SetOVPAlgTemplateName(name);
    if (const bool active = t.FieldByName(kActive).AsInteger() == 1; active != item->IsActive()) {
        // The template takes its mark before the refill, since FillGrid reads the marks back from
        // the list. Posts raised by the refill are stopped by FFilling.
        item->SetIsActive(active);
        // The other templates of the type show their marks anew.
        FillGrid(item->OVPAlgTemplateID());
    }
}

void TfmOVPTemplates::accept()
{
    if (!TakeTypedCell(dgrDDB))
        return;
    // When choosing, OK needs a current template, so in an empty group the window stays open. This
    // branch closes without saving the list.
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
            // The window stays open after a failed save, so the edits are kept and OK can be tried
            // again.
            AppMessageBox(LC("Не удалось сохранить шаблоны: ") + QString::fromUtf8(e.what()), CONFMSG_ERROR);
            return;
        }
    }
    QDialog::accept();
}

// Edits go into the shared list as they are posted, so closing the window alone would leave them
// there. A failed reading is reported, but the window still closes.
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
    // An empty result refuses the window; otherwise the value tells whether it opens read-only.
    const std::optional<bool> readOnly = OpenReadOnly(host, QString::fromLatin1(Privilege));
    if (!readOnly)
        return false;
    // Template 0 asks for no particular row, so the cursor starts on the first one. Type 21 is the
    // feed recipe group of the fallback list.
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
    // Canceled is cleared only here, so a refusal, Cancel or a missing template all return the
    // choice as it was constructed. The window object still exists at this point, so its current
    // row can be read after it has closed.
    if (const TOVPTemplate* chosen = window.CurrentTemplate()) {
        choice.Canceled = false;
        choice.ID = chosen->OVPAlgTemplateID();
        choice.Name = chosen->OVPAlgTemplateName();
    }
    return choice;
}
