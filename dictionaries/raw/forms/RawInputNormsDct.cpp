/*
 * Edits sets of raw-material input norms: the animal kinds in the tree, the norm sets of a kind in
 * the main grid, and the limits per raw-material group in a second grid on the right. Moving to
 * another set reopens the right grid for its id. Add and Delete act on the grid that has the
 * focus, so most commands first ask for the active control. The sign of a norm's id decides
 * whether it may be edited. Value rows are cached and must be flushed or cancelled before the set
 * changes or the window closes.
 */
#include "dictionaries/raw/forms/RawInputNormsDct.h"

#include "dictionaries/framework/AppContext.h"

#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/raw/storage/RawInputNormsStorage.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTreeWidget>
#include <QUuid>
#include <QVBoxLayout>
#include <map>

namespace {

const QString kNormID = QStringLiteral("RAW_INPUT_NORM_ID");
const QString kGroupID = QStringLiteral("RAW_GROUP_ID");

// The raw-material group tree in a modal dialog.
bool PickRawGroupFromTree(TFbDatabase* db, int& groupID, const QString& caption)
{
    if (!db)
        return false;
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("fmSelRawGroup"));
    dialog.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&dialog);
    auto* tree = new QTreeWidget(&dialog);
    tree->setObjectName(QStringLiteral("tvGroups"));
    tree->setHeaderHidden(true);
    layout->addWidget(tree);
    std::map<int, QTreeWidgetItem*> nodes;
    // Copied into a list because the placing loop below may go over the rows several times.
    std::vector<std::tuple<int, int, QString>> rows;
    for (const TRawGroupRow& row : TRawInputNormsStorage(db, nullptr).RawGroups())
        rows.emplace_back(row.ID, row.Parent, row.Name);
    // Parents first: keep adding the rows whose parent is placed.
    bool placed = true;
    // Each pass places the rows whose parent already has a node. With group 5 under 2 listed
    // before 2 under 0, the first pass skips 5 and places 2, the second places 5, and the third
    // places nothing and ends the loop. Since a pass without progress stops it, a row whose parent
    // never appears cannot keep it running.
    while (placed) {
        placed = false;
        for (const auto& [id, parent, name] : rows) {
            if (nodes.count(id))
                continue;
            // A row with parent 0, or one that names itself as parent, becomes a top-level node.
            QTreeWidgetItem* parentNode = nodes.count(parent) ? nodes[parent] : nullptr;
            if (!parentNode && parent != 0 && parent != id)
                continue;
            auto* node = parentNode ? new QTreeWidgetItem(parentNode) : new QTreeWidgetItem(tree);
            node->setText(0, name);
            node->setData(0, Qt::UserRole, id);
            nodes[id] = node;
            placed = true;
        }
    }
    tree->expandAll();
    // Starts on the caller's group when the tree has it.
    if (auto it = nodes.find(groupID); it != nodes.end())
        tree->setCurrentItem(it->second);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(340, 420);
    TranslateForm(&dialog);
    // OK without a selected node counts as a cancel, and groupID stays as it was.
    if (ExecModal(dialog) != QDialog::Accepted || !tree->currentItem())
        return false;
    groupID = tree->currentItem()->data(0, Qt::UserRole).toInt();
    return true;
}

} // namespace

namespace {

// The slot of the picker in a context.
struct TRawGroupPicker {
    TRawGroupPickHook Pick = &PickRawGroupFromTree;
};

} // namespace

// The reference lets a context replace the tree dialog with its own picker; AddValueRow also
// accepts an empty one and then does nothing.
TRawGroupPickHook& RawGroupPickHookOf(const TAppContext& context)
{
    return context.Service<TRawGroupPicker>().Pick;
}

TfmRawInputNorms::TfmRawInputNorms(const TBrowserArgs& args) : TfmGroupDctBrowser(args)
{
    setObjectName(QStringLiteral("fmRawInputNorms"));
    TRawInputNormsStorage::PrepareNorms(fdsDct);
    fdsDct.AutoUpdateOptions.KeyFields = kNormID;
    dgrDDB->SetReadOnly(false);
    dgrDDB->SetEditing(true);
    dgrDDB->SetOption(dgRowSelect, false);
    AddGridColumn(dgrDDB, QStringLiteral("RAW_INPUT_NORM_NAME"), QStringLiteral("Наименование"), 0, 0, false, false, 260);
    dgrDDB->Events().OnCellClick = [this](TColumnEh*) { SetupGridEditing(dgrDDB); };
    lblNorms = new QLabel(QStringLiteral("Наименования нормативов"), MainPanel);
    lblNorms->setObjectName(QStringLiteral("lblNorms"));
    static_cast<QVBoxLayout*>(MainPanel->layout())->insertWidget(0, lblNorms);

    TRawInputNormsStorage::PrepareValues(fdsValues);
    // Edits of the limits are held in the data set until FlushDataSet or CancelDataSetUpdates
    // settles them.
    fdsValues.Updates().SetCachedUpdates(true);
    dsValues = new TDataSource(this);
    dsValues->setObjectName(QStringLiteral("dsValues"));
    dsValues->SetDataSet(&fdsValues);
    lblValues = new QLabel(QStringLiteral("Значения нормативов"), RightPanel);
    lblValues->setObjectName(QStringLiteral("lblValues"));
    dgrValues = new TDBGridEh(RightPanel);
    dgrValues->setObjectName(QStringLiteral("dgrValues"));
    dgrValues->SetDataSource(dsValues);
    dgrValues->SetOption(dgRowSelect, false);
    dgrValues->SetEditing(true);
    dgrValues->setMinimumWidth(320);
    // The group name is read-only in the grid: a group enters a set through the picker in
    // AddValueRow, while the limits are typed in place.
    AddGridColumn(dgrValues, QStringLiteral("RAW_GROUP_NAME"), QStringLiteral("Наименование"), 0, 0, true, false, 180);
    AddGridColumn(dgrValues, QStringLiteral("RAW_MIN"), QStringLiteral("Мин."), 0, 0, false, false, 60);
    AddGridColumn(dgrValues, QStringLiteral("RAW_MAX"), QStringLiteral("Макс."), 0, 0, false, false, 60);
    RightPanel->layout()->addWidget(lblValues);
    RightPanel->layout()->addWidget(dgrValues);
    acExpand->setText(QStringLiteral("Таблица питательности сырья"));
    acExpand->setCheckable(true);
}

QString TfmRawInputNorms::GetGroupsSelectSQL() const { return TRawInputNormsStorage::KindsSelectSQL(); }

QString TfmRawInputNorms::GetWindowCaption() const { return LCKey(QStringLiteral("RAW_INPUT_NORMS")); }

QString TfmRawInputNorms::GetDefaultNewObjectName() const { return LC("Новые рекомендации"); }

void TfmRawInputNorms::InitBrowser()
{
    TfmGroupDctBrowser::InitBrowser();
    Flag |= dfSmartInsert;
}

void TfmRawInputNorms::PrepareData()
{
    TfmGroupDctBrowser::PrepareData();
    // The animal kinds are only chosen here, never changed.
    dbtGroups->SetReadOnly(true);
    FdbtGroupsRO = true;
    acExpand->setChecked(true);
    RightPanel->setVisible(true);
    ReopenValues();
}

// Sets with a negative id are open to editing, those with a positive one just in developer mode:
// -5 can be changed by an ordinary user, 5 cannot. A read-only window refuses both. The id 0
// stands for no current set, which UpdateActions and AddValueRow test for separately.
bool TfmRawInputNorms::IsNormEditable(int normID) const
{
    return !BrowserReadOnly() && (normID < 0 || Context().InDBDeveloperMode());
}

// Also returns 0 while a new set is being inserted, so limits cannot be attached to a set that is
// not posted yet.
int TfmRawInputNorms::CurrentNormID() const
{
    return DataSetHasRecords(&fdsDct) && fdsDct.State() != dsInsert ? fdsDct.FieldByName(kNormID).AsInteger() : 0;
}

void TfmRawInputNorms::UpdateActions(QWidget* control)
{
    TfmGroupDctBrowser::UpdateActions(control);
    acExpand->setText(QStringLiteral("Таблица питательности сырья"));
    // With the focus in the limits grid, Add and Delete refer to its rows, so the states set by
    // the inherited update are replaced. In the other controls they stand.
    if (control == dgrValues) {
        const bool editable = CurrentNormID() != 0 && IsNormEditable(CurrentNormID());
        acAdd->setEnabled(editable);
        acDelete->setEnabled(editable && DataSetHasRecords(&fdsValues));
        dgrValues->SetReadOnly(!editable);
    }
}

void TfmRawInputNorms::ReopenValues()
{
    // Pending limits are flushed while the query still belongs to the previous set; the parameter
    // changes after that.
    FlushDataSet(&fdsValues, false, true);
    fdsValues.ParamByName(QStringLiteral("DNORMID")).SetValue(CurrentNormID());
    fdsValues.Open();
    // The last group picked is remembered across sets, so the cursor returns to the same group in
    // the next set if it has one.
    if (FValueGroupToLocate != 0)
        fdsValues.Locate(kGroupID, FValueGroupToLocate);
    dgrValues->SetReadOnly(!IsNormEditable(CurrentNormID()));
}

void TfmRawInputNorms::RefreshDetails() { ReopenValues(); }

// Returns false after adding a limits row as well, because no row was inserted in the main grid.
bool TfmRawInputNorms::InsertGridRecord()
{
    if (ActiveControl() == dgrValues) {
        AddValueRow();
        return false;
    }
    if (ActiveControl() == dbtGroups)
        return false;
    // The kind is looked for in three places in turn: the current group, the current set's BST_ID,
    // and the tree's current node. If none gives a nonzero id, the insert is refused with a
    // message. The result is kept in a member because NewRowDefaults needs it.
    FNewNormKind = CurrentGroupID();
    if (FNewNormKind.isNull() && DataSetHasRecords(&fdsDct))
        FNewNormKind = fdsDct.FieldByName(QStringLiteral("BST_ID")).Value();
    if (FNewNormKind.isNull() && dbtGroups->currentIndex().isValid())
        FNewNormKind = dbtGroups->KeyOf(dbtGroups->currentIndex());
    if (FNewNormKind.isNull() || FNewNormKind.toInt() == 0) {
        AppMessageBox(LC("Укажите вид животных"), CONFMSG_ERROR);
        return false;
    }
    // The order is the next one, not a generator's.
    const QScopedValueRollback sequenced(isSequenced, false);
    return TfmGroupDctBrowser::InsertGridRecord();
}

// Relies on FNewNormKind, which InsertGridRecord sets before it calls the inherited insert.
void TfmRawInputNorms::NewRowDefaults(TDataSet* dataSet)
{
    dataSet->FieldByName(QStringLiteral("BST_ID")).SetValue(FNewNormKind);
    dataSet->FieldByName(QStringLiteral("RAW_INPUT_NORM_NAME")).SetValue(GetDefaultNewObjectName());
    dataSet->FieldByName(QStringLiteral("SEQUENCE_ID")).SetValue(TRawInputNormsStorage(Database(), fibtDct()).NextSequence());
}

void TfmRawInputNorms::AddValueRow()
{
    const int normID = CurrentNormID();
    const TRawGroupPickHook& pick = RawGroupPickHookOf(Context());
    if (normID == 0 || !IsNormEditable(normID) || !pick)
        return;
    // The picker opens on the group of the current limits row, or on none when the grid is empty.
    int groupID = DataSetHasRecords(&fdsValues) ? fdsValues.FieldByName(kGroupID).AsInteger() : 0;
    if (!pick(Database(), groupID, LC("Выберите группу ингредиентов")))
        return;
    // A half-typed limit is posted first, since the Locate and Append below leave its row.
    PostIfEditing(&fdsValues);
    FValueGroupToLocate = groupID;
    // A group occurs once in a set: picking one that is already there just moves the cursor to its
    // row.
    if (fdsValues.Locate(kGroupID, groupID))
        return;
    // The name is fetched separately because the picker returns the id alone, and the grid shows
    // RAW_GROUP_NAME.
    const QVariant groupName = TRawInputNormsStorage(Database(), fibtDct()).RawGroupName(groupID);
    fdsValues.Append();
    fdsValues.FieldByName(kNormID).SetValue(normID);
    fdsValues.FieldByName(kGroupID).SetValue(groupID);
    fdsValues.FieldByName(QStringLiteral("RAW_GROUP_NAME")).SetValue(groupName);
    // The two optimal limits have no column in this grid, but start from 0 like the visible ones.
    for (const char* f : {"RAW_MIN", "RAW_MAX", "OPTIMAL_MIN", "OPTIMAL_MAX"})
        fdsValues.FieldByName(QString::fromLatin1(f)).SetValue(0.0);
    fdsValues.Post();
    FDataChanged = true;
}

// In the limits grid this removes one group row, under the same right to edit as typing. Elsewhere
// it removes the whole set; one with a positive id is refused with a message outside developer
// mode.
bool TfmRawInputNorms::DeleteCurrentRecord()
{
    if (ActiveControl() == dgrValues) {
        if (!IsNormEditable(CurrentNormID()) || !DataSetHasRecords(&fdsValues))
            return false;
        const TRecordDeletion deletion = DeleteDataSetRecord(&fdsValues, kGroupID, QStringLiteral("RAW_GROUP_NAME"), {}, false, {},
                                                             {}, {}, Context().Log);
        // Passes on the reason of a refused deletion; the result tells the caller whether the row
        // is gone.
        ShowOutcome(deletion.Refusal);
        return deletion.Deleted;
    }
    const int normID = CurrentNormID();
    if (normID == 0)
        return false;
    if (normID > 0 && !Context().InDBDeveloperMode()) {
        AppMessageBox(LCKey(QStringLiteral("CANT_DEL_SYSOBJECT")), CONFMSG_ERROR);
        return false;
    }
    return TfmGroupDctBrowser::DeleteCurrentRecord();
}

void TfmRawInputNorms::AfterDataChanged()
{
    // A set just inserted is still being typed: the list is read once it is posted.
    if (ActiveControl() != dgrValues && fdsDct.State() != dsInsert)
        TfmGroupDctBrowser::AfterDataChanged();
}

int TfmRawInputNorms::CopyRecord(int key)
{
    // The new id is obtained first, because the copy is written directly under it.
    const int newKey = GetNewKey(true, QString());
    InsertDctRecord(key, newKey);
    FSequenceChanged = true;
    return newKey;
}

void TfmRawInputNorms::InsertDctRecord(int sourceKey, int newKey)
{
    // The copy is made by the storage in the window's own transaction, so it shares the fate of
    // the other changes.
    TRawInputNormsStorage(Database(), fibtDct()).CopyNorm(sourceKey, newKey);
}

void TfmRawInputNorms::DoCloseBrowser()
{
    // The cached group rows go with the window's own commit or rollback.
    if (MResult != 2)
        FlushDataSet(&fdsValues, false, true);
    else
        CancelDataSetUpdates(&fdsValues, false, true);
    TfmGroupDctBrowser::DoCloseBrowser();
}
