/*
 * Shows the rows of a dataset as a tree and keeps the current node and the dataset's cursor
 * together in both directions. Retrieve builds the nodes once the source and the field names allow
 * it, and Reset empties the tree. A node picked by the user goes through Change and a delay timer
 * to NavigationTimer, which moves the cursor; a cursor move comes back through FollowDataSet.
 * FFollowing stops the two from answering each other, and FRetrieved tells whether the nodes are
 * valid. Adding, deleting, moving and renaming write to the dataset, not to the model.
 */
#include "dictionaries/framework/controls/DBTreeView.h"

#include "platform/base/ScopeGuard.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"
#include "platform/ui/AppForms.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <algorithm>

// ---------------------------------------------------------------------------
// The link to the dataset: the view's own part (the model follows the rows).

class TDBTreeView::TLink : public TDataLink {
public:
    explicit TLink(TDBTreeView& tree) : FTree(tree) {}

protected:
    void ActiveChanged() override { FTree.ActiveChange(); }
    void EditingChanged() override { FTree.EditingChange(); }

private:
    TDBTreeView& FTree;
};

// Edits a label through the dataset and shows the selected image of a
// selected node.
class TDBTreeView::TLabelDelegate : public QStyledItemDelegate {
public:
    explicit TLabelDelegate(TDBTreeView* tree) : QStyledItemDelegate(tree), FTree(tree) {}

    // Replaces the default write into the model: the label goes to the dataset through EditLabel.
    // Exceptions are stopped here, since this is called from Qt's event handling; EAbort ends the
    // edit silently and others are reported.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line)
            return;
        try {
            FTree->EditLabel(index, line->text());
        } catch (const EAbort&) {
        } catch (const std::exception& e) {
            HandleUnhandledError(e);
        }
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!(option->state & QStyle::State_Selected))
            return;
        // The base class has already set the normal icon. It is replaced only when the selected
        // image exists, so a node without one keeps its usual icon.
        const QIcon icon = FTree->Image(index.data(SelectedImageIndexRole));
        if (!icon.isNull()) {
            option->icon = icon;
            option->features |= QStyleOptionViewItem::HasDecoration;
        }
    }

private:
    TDBTreeView* FTree;
};

// ---------------------------------------------------------------------------
// Creation and binding

TDBTreeView::TDBTreeView(QWidget* parent)
    : QTreeView(parent), FItems(new TDataSetTreeModel(this)), FLink(std::make_unique<TLink>(*this))
{
    setObjectName(QStringLiteral("DBTreeView"));
    setHeaderHidden(true);
    FItems->OnNodeData = [this](const QModelIndex& node, int role) { return NodeData(node, role); };
    FItems->SetRootID(FRootID);
    FItems->Clear();
    // The model has to be set before the connection to selectionModel() below, because setModel
    // gives the view a new selection model and a connection to the earlier one would hear nothing.
    setModel(FItems);
    setItemDelegate(new TLabelDelegate(this));
    SetReadOnly(false);
    FTimer.setInterval(DefaultNavigationDelay);
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, [this] { NavigationTimer(); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (!FFollowing)
            Change(current);
    });
    // The selection follows the dataset's cursor; the window hears of every
    // node that comes or goes.
    connect(FItems, &TDataSetTreeModel::CurrentNodeChanged, this, [this](const QModelIndex& node) {
        // While the tree is being built or is empty, the model's notices are ignored; Retrieve
        // chooses the current node itself at the end.
        if (FRetrieved)
            FollowDataSet(node);
    });
    connect(FItems, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
        if (!OnAddedNode)
            return;
        for (int r = first; r <= last; ++r)
            OnAddedNode(FItems->index(r, 0, parent));
    });
    // Handlers run before the rows go, so the node and its data can still be read. Going from last
    // to first mirrors the order inside NotifyDeletion.
    connect(FItems, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
                for (int r = last; r >= first; --r)
                    NotifyDeletion(FItems->index(r, 0, parent));
            });
}

TDBTreeView::~TDBTreeView()
{
    FTimer.stop();
    FRetrieved = false;
    // The links go first so that no handler runs while the tree is torn down.
    FLink.reset();
    FItems->SetDataSource(nullptr);
    // The model is a child object and is destroyed only in the QObject base, after this class's
    // members are gone; without the disconnect its signals could still reach the lambdas above.
    FItems->disconnect(this);
}

TDataSource* TDBTreeView::DataSource() const
{
    return FDataSource.data();
}

TDataSet* TDBTreeView::BoundDataSet() const
{
    return FLink ? FLink->DataSet() : nullptr;
}

void TDBTreeView::SetDataSource(TDataSource* source)
{
    if (source == FDataSource)
        return;
    // Sources are told apart by name, as the windows' layouts name them.
    if (source && FDataSource && !source->objectName().isEmpty()
        && source->objectName() == FDataSource->objectName())
        return;
    // The old nodes leave while the old source is still bound, so deletion handlers still find the
    // previous dataset through the tree.
    if (FRetrieved || !source)
        Reset();
    FDataSource = source;
    {
        // Binding the link can report an active change at once. FBinding holds that back until the
        // model has the source too, and Rebind then runs once for both.
        const QScopedValueRollback binding(FBinding, true);
        FLink->SetDataSource(source);
        FItems->SetDataSource(source);
    }
    Rebind();
}

void TDBTreeView::ApplyFields()
{
    // The three names are set one after another by their setters. Until all are given
    // IsRetrieveable is false, so the earlier calls just reset the tree and the last one fills it.
    FItems->SetFields(FDataField, FParentField, FLabelField);
}

void TDBTreeView::SetDataField(const QString& name)
{
    FDataField = name;
    ApplyFields();
    Rebind();
}

void TDBTreeView::SetParentField(const QString& name)
{
    FParentField = name;
    ApplyFields();
    Rebind();
}

void TDBTreeView::SetLabelField(const QString& name)
{
    FLabelField = name;
    ApplyFields();
    Rebind();
}

void TDBTreeView::SetIconField(const QString& name)
{
    FIconField = name;
    if (IsRetrieveable())
        Retrieve();
}

void TDBTreeView::SetIconSelectedField(const QString& name)
{
    FIconSelectedField = name;
    if (IsRetrieveable())
        Retrieve();
}

void TDBTreeView::SetRootID(int rootID)
{
    if (rootID == FRootID)
        return;
    // Emptied before the new number is stored, so deletion handlers run with the old root still in
    // force.
    if (FRetrieved)
        Reset();
    FRootID = rootID;
    FItems->SetRootID(FRootID);
    if (IsRetrieveable())
        Retrieve();
    else
        Reset();
}

void TDBTreeView::SetNavigationDelay(int milliseconds)
{
    if (milliseconds == FTimer.interval())
        return;
    FTimer.setInterval(milliseconds);
    // A delay of 0 means that Change navigates at once; a move still waiting on the timer is
    // dropped.
    if (milliseconds == 0)
        FTimer.stop();
}

void TDBTreeView::SetImages(const QList<QIcon>& images)
{
    FImages = images;
    viewport()->update();
}

void TDBTreeView::SetReadOnly(bool readOnly)
{
    FReadOnly = readOnly;
    FItems->ReadOnly = readOnly;
    // Editing needs both a writable tree and FLabelEditing, so SetLabelEditing comes through here
    // to recompute the triggers.
    setEditTriggers(readOnly || !FLabelEditing ? NoEditTriggers : (EditKeyPressed | SelectedClicked));
}

void TDBTreeView::SetLabelEditing(bool on)
{
    FLabelEditing = on;
    SetReadOnly(FReadOnly);
}

void TDBTreeView::Rebind()
{
    if (IsRetrieveable())
        Retrieve();
    else
        Reset();
}

void TDBTreeView::ActiveChange()
{
    if (!FBinding)
        Rebind();
}

bool TDBTreeView::IsRetrieveable() const
{
    TDataSet* ds = BoundDataSet();
    // Only the key field is looked up in the dataset; for the label and parent fields a name that
    // is not empty is enough to pass.
    return ds && ds->Active() && !FDataField.isEmpty() && ds->FindField(FDataField) && !FLabelField.isEmpty()
        && !FParentField.isEmpty();
}

// ---------------------------------------------------------------------------
// Nodes

TItemData* TDBTreeView::ItemData(const QModelIndex& node) const
{
    // During Reset the nodes are still listed but count as having no data, so handlers called then
    // get null here and 0 from KeyOf.
    return FDataGone ? nullptr : FItems->ItemData(node);
}

int TDBTreeView::KeyOf(const QModelIndex& node) const
{
    const TItemData* data = ItemData(node);
    // 0 also stands for "no node", so a caller that must tell it from a real key 0 has to test
    // ItemData.
    return data ? data->Data : 0;
}

int TDBTreeView::Level(const QModelIndex& node)
{
    int level = 0;
    for (QModelIndex p = node.parent(); p.isValid(); p = p.parent())
        ++level;
    return level;
}

int TDBTreeView::NodeCount() const
{
    return FItems->NodeCount();
}

std::vector<int> TDBTreeView::NodeKeys() const
{
    std::vector<int> keys;
    for (const QModelIndex& node : FItems->Nodes())
        keys.push_back(KeyOf(node));
    return keys;
}

QModelIndex TDBTreeView::FindNode(int key) const
{
    return FItems->IndexOfKey(key);
}

QModelIndex TDBTreeView::FindNodeByPtr(const QModelIndex& node) const
{
    // An index of another model is turned into an invalid one, so that its row numbers are not
    // applied to this tree.
    return node.isValid() && node.model() == FItems ? node : QModelIndex();
}

int TDBTreeView::FindItemData(int key) const
{
    // The result is a position in the order of FItems->Nodes(), not a dataset row; -1 when the key
    // is absent.
    const std::vector<int> keys = NodeKeys();
    auto it = std::find(keys.begin(), keys.end(), key);
    return it == keys.end() ? -1 : static_cast<int>(it - keys.begin());
}

int TDBTreeView::FindItemText(const QString& text) const
{
    const std::vector<QModelIndex> nodes = FItems->Nodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].data().toString() == text)
            return static_cast<int>(i);
    }
    return -1;
}

int TDBTreeView::FindDataSourceData(int key) const
{
    TDataSet* ds = BoundDataSet();
    TField* keyField = ds && ds->Active() ? ds->FindField(FDataField) : nullptr;
    if (!keyField)
        return -1;
    for (int r = 0; r < ds->Rows().DisplayRowCount(); ++r) {
        // The scope makes row r the one the field reads from, for this pass only. A null key is
        // passed over, so it is not taken for key 0. The number returned is a display row, as
        // MoveToDisplayRow expects.
        TDataSet::TRecordScope scope(*ds, r);
        if (!keyField->IsNull() && keyField->Value().toInt() == key)
            return r;
    }
    return -1;
}

QIcon TDBTreeView::Image(const QVariant& imageIndex) const
{
    const int i = imageIndex.isValid() ? imageIndex.toInt() : -1;
    return i >= 0 && i < FImages.size() ? FImages.at(i) : QIcon();
}

int TDBTreeView::ImageIndex(const QModelIndex& node) const
{
    // From the icon field; else the root shows image 0 and deeper nodes the
    // image of their level (the last image below that), or none without
    // images. The model asks with the node's row current.
    if (OnGetImageIndex)
        if (const int image = OnGetImageIndex(node); image >= 0)
            return image;
    TDataSet* ds = BoundDataSet();
    if (!FIconField.isEmpty()) {
        TField* icon = ds ? ds->FindField(FIconField) : nullptr;
        return icon ? icon->Value().toInt() : -1;
    }
    if (!node.parent().isValid())
        return 0;
    // With 3 images a node on level 1 shows image 1, and one on level 5 shows min(5, 2) = 2, the
    // last image.
    return FImages.isEmpty() ? -1 : std::min(Level(node), static_cast<int>(FImages.size()) - 1);
}

QVariant TDBTreeView::NodeData(const QModelIndex& node, int role) const
{
    switch (role) {
    case ImageIndexRole:
        return ImageIndex(node);
    case SelectedImageIndexRole: {
        TDataSet* ds = BoundDataSet();
        TField* icon = !FIconSelectedField.isEmpty() && ds ? ds->FindField(FIconSelectedField) : nullptr;
        // Without a field for the selected image the node keeps its normal one, handler and level
        // rules included.
        return icon ? icon->Value().toInt() : ImageIndex(node);
    }
    case Qt::DecorationRole: {
        const QIcon icon = Image(ImageIndex(node));
        return icon.isNull() ? QVariant() : QVariant(icon);
    }
    default:
        return {};
    }
}

void TDBTreeView::NotifyDeletion(const QModelIndex& node)
{
    // Descendants are reported before their parent, so a handler can release what belongs to a
    // child while the parent is still known.
    for (int r = FItems->rowCount(node) - 1; r >= 0; --r)
        NotifyDeletion(FItems->index(r, 0, node));
    if (OnDBDeletion)
        OnDBDeletion(this, node);
}

// ---------------------------------------------------------------------------
// Building

void TDBTreeView::Reset()
{
    const bool wasRetrieved = FRetrieved;
    // Lowered first, so that notices arriving while the nodes go no longer move the selection or
    // the dataset.
    FRetrieved = false;
    FTimer.stop();
    FPending = QPersistentModelIndex();
    // Every node leaves, its data already gone.
    if (wasRetrieved && OnDBDeletion) {
        // Reported before Clear, while the indexes are valid. The list is walked backwards, so the
        // first node is reported last.
        const std::vector<QModelIndex> nodes = FItems->Nodes();
        const QScopedValueRollback gone(FDataGone, true);
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            OnDBDeletion(this, *it);
    }
    // Clearing can change the current index; the flag keeps that from being taken for a user's
    // choice and starting a navigation.
    const QScopedValueRollback internal(FFollowing, true);
    FItems->Clear();
}

void TDBTreeView::Retrieve()
{
    if (!IsRetrieveable())
        throw ETreeNotRetrieveable(QStringLiteral("Не могу заполнить дерево. Возможно, не определены некоторые свойства."));
    // A rebuild keeps the groups the user had open.
    if (FRetrieved)
        FExpanded = Expanded();
    TDataSet* ds = BoundDataSet();
    // The views rest while the cursor and rows are read. The guard enables them again if something
    // below throws; on the normal path this happens earlier, and the flag keeps it from being done
    // twice.
    ds->DisableControls();
    bool controlsDisabled = true;
    const auto enable = ScopeExit([&] {
        if (controlsDisabled)
            ds->EnableControls();
    });
    Reset();

    int rows = ds->Rows().DisplayRowCount();
    TField* keyField = ds->FindField(FDataField);
    for (int r = 0; r < ds->Rows().DisplayRowCount(); ++r) {
        TDataSet::TRecordScope scope(*ds, r);
        // The root row is left out of the announced total: 10 rows with the root among them give
        // 9, and without a root row the count stays 10.
        if (keyField->Value().toInt() == FRootID) {
            --rows; // every row but the root row
            break;
        }
    }
    if (OnBeginRetrieve)
        OnBeginRetrieve(this, rows);

    {
        const QScopedValueRollback internal(FFollowing, true);
        setUpdatesEnabled(false);
        // Painting comes back on every way out of the block, even when a handler throws.
        const auto updates = ScopeExit([this] { setUpdatesEnabled(true); });
        FItems->Rebuild();
        // The window hears of the nodes level by level below each node: a
        // node's children all before any grandchild.
        int placed = 0;
        // Example: the root has children A and B, and A has C. A and B are announced, progress
        // reports 2, C is announced, then progress reports 3 for C and 3 again for B. The root is
        // not counted in placed.
        std::function<void(const QModelIndex&)> announceChildren = [&](const QModelIndex& node) {
            const int count = FItems->rowCount(node);
            for (int r = 0; r < count; ++r) {
                if (OnAddedNode)
                    OnAddedNode(FItems->index(r, 0, node));
                ++placed;
            }
            for (int r = 0; r < count; ++r) {
                if (OnRetrieveProgress)
                    OnRetrieveProgress(this, placed);
                announceChildren(FItems->index(r, 0, node));
            }
        };
        const QModelIndex root = FItems->index(0, 0);
        if (root.isValid()) {
            if (OnAddedNode)
                OnAddedNode(root);
            announceChildren(root);
        }
        // Raised only after the model is rebuilt and the nodes are announced, so handlers that ran
        // earlier saw the tree as not yet retrieved.
        FRetrieved = true;

        // The cursor ends on the root row.
        ds->First();
        // Without a root row the loop ends at Eof, and FindNode below decides whether a node is
        // selected.
        while (!ds->Eof() && ds->FieldByName(FDataField).Value().toInt() != FRootID)
            ds->Next();
    }
    // Lowered before the call, so the guard does not enable the controls a second time, which
    // would upset the pairing with DisableControls.
    controlsDisabled = false;
    ds->EnableControls();
    RestoreExpanded();
    FollowDataSet(FindNode(FRootID));
    if (OnEndRetrieve)
        OnEndRetrieve(this, NodeCount());
}

void TDBTreeView::ForceUpdate()
{
    if (EnabledForceUpdate && FRetrieved)
        FItems->Synchronize();
}

void TDBTreeView::EditingChange()
{
    TDataSource* source = FLink ? FLink->DataSource() : nullptr;
    // While a row was being inserted, NavigationTimer refused to move. Back in browse state the
    // current node is offered again, so the cursor can catch up with it.
    if (FRetrieved && source && source->State() == dsBrowse)
        Change(currentIndex());
}

void TDBTreeView::FollowDataSet(const QModelIndex& node)
{
    if (!node.isValid())
        return;
    // The dataset leads: a navigation still waiting is obsolete.
    FTimer.stop();
    // Dropped together with the timer; otherwise an older choice could later pull the cursor away
    // from the row the dataset has just gone to.
    FPending = QPersistentModelIndex();
    if (node == currentIndex())
        return;
    // Makes the currentChanged handler skip Change; without it the selection set here would start
    // a navigation back into the dataset.
    const QScopedValueRollback following(FFollowing, true);
    setCurrentIndex(node);
}

// ---------------------------------------------------------------------------
// Navigation

void TDBTreeView::Change(const QModelIndex& node)
{
    FPending = node;
    // Each new node restarts the delay, so running through ten nodes with the arrow keys moves the
    // dataset once, to the node where the user stops.
    if (FTimer.interval() != 0)
        FTimer.start(); // (re)starts the delay
    else
        NavigationTimer();
}

void TDBTreeView::NavigationTimer()
{
    FTimer.stop();
    TDataSet* ds = BoundDataSet();
    // FPending is a persistent index: if its node was removed during the delay it is invalid, data
    // is null and nothing moves.
    const TItemData* data = ItemData(FindNodeByPtr(FPending));
    if (!FRetrieved || !data || !ds || ds->State() == dsInsert)
        return;
    TField* keyField = ds->FindField(FDataField);
    // The cursor is already on the node's row, so no needless move sets off scroll handlers.
    if (keyField && ds->Rows().CurrentDisplayRow() >= 0 && keyField->Value().toInt() == data->Data)
        return;
    const int row = FindDataSourceData(data->Data);
    if (row >= 0)
        ds->Rows().MoveToDisplayRow(row);
}

void TDBTreeView::NavigateNow(const QModelIndex& node)
{
    FPending = node;
    // Runs the move directly, which also stops a waiting timer. Used before a change to a row,
    // where the delay must not leave the cursor on another one.
    NavigationTimer();
}

// ---------------------------------------------------------------------------
// Expanded groups

QStringList TDBTreeView::Expanded()
{
    // Without nodes the stored list is returned, so a list given to SetExpanded before the tree is
    // filled can still be read and is applied by Retrieve.
    if (!FRetrieved)
        return FExpanded;
    QStringList keys;
    for (const QModelIndex& node : FItems->Nodes()) {
        if (isExpanded(node))
            keys << QString::number(KeyOf(node));
    }
    FExpanded = keys;
    return keys;
}

void TDBTreeView::SetExpanded(const QStringList& keys)
{
    FExpanded = keys;
    if (FRetrieved)
        RestoreExpanded();
}

void TDBTreeView::RestoreExpanded()
{
    // Everything is closed first, so only the groups in the list end up open.
    collapseAll();
    FExpanded.removeAll(QString());
    for (const QModelIndex& node : FItems->Nodes()) {
        const qsizetype at = FExpanded.indexOf(QString::number(KeyOf(node)));
        if (at >= 0) {
            expand(node);
            // A key is taken out once used. With "1", "5", "9" stored and nodes 1 and 5 present,
            // "9" is left over.
            FExpanded.removeAt(at);
        }
    }
}

// ---------------------------------------------------------------------------
// Rows through the tree

QModelIndex TDBTreeView::SelectedNodeOrRaise(const QString& message) const
{
    const QModelIndex node = currentIndex();
    if (!ItemData(node))
        throw ETreeNotFindItem(message);
    return node;
}

int TDBTreeView::CreateDataRow(const QString& text, int parentID, int imageIndex, int selectedImageIndex)
{
    TDataSet* ds = BoundDataSet();
    ds->Append();
    // The parent is written before OnGetKey runs, so that handler can already read it from the new
    // row. The key stays 0 unless the handler changes it.
    ds->FieldByName(FParentField).SetValue(parentID);
    int key = 0;
    if (OnGetKey)
        OnGetKey(this, key);
    ds->FieldByName(FDataField).SetValue(key);
    if (!FIconField.isEmpty())
        ds->FieldByName(FIconField).SetValue(imageIndex);
    if (!FIconSelectedField.isEmpty())
        ds->FieldByName(FIconSelectedField).SetValue(selectedImageIndex);
    ds->FieldByName(FLabelField).SetValue(text);
    ds->Post();
    // Only after Post is the row complete; if the model has no node for the key, the invalid index
    // is ignored.
    FollowDataSet(FindNode(key));
    return key;
}

int TDBTreeView::DBAdd(const QModelIndex& node, const QString& text, int imageIndex, int selectedImageIndex)
{
    if (node.isValid())
        NavigateNow(node);
    const TItemData* data = ItemData(node);
    // The new row becomes a sibling: for a node with key 7 and parent 3 it gets parent 3, whereas
    // DBAddChild would give it 7. Without a node the parent is 0.
    const int key = CreateDataRow(text, data ? data->ParentID : 0, imageIndex, selectedImageIndex);
    BoundDataSet()->Locate(FDataField, key);
    return key;
}

int TDBTreeView::DBAddChild(const QModelIndex& node, const QString& text, int imageIndex, int selectedImageIndex)
{
    if (node.isValid())
        NavigateNow(node);
    const int key = CreateDataRow(text, KeyOf(node), imageIndex, selectedImageIndex);
    // The cursor ends on the new row, even if handlers moved it during the insert.
    BoundDataSet()->Locate(FDataField, key);
    return key;
}

void TDBTreeView::DBDelete()
{
    const QModelIndex node = SelectedNodeOrRaise(QStringLiteral("Не могу удалить элемент дерева."));
    if (KeyOf(node) == FRootID)
        throw ETreeNotDeleteItem(QStringLiteral("Не могу удалить корневой элемент."));
    // Only a leaf may go; deleting a parent's row would leave the rows below it pointing to a
    // missing key.
    if (FItems->rowCount(node) > 0)
        throw ETreeNotDeleteItem(QStringLiteral("Элемент дерева имеет потомков."));
    bool enableDelete = true;
    // The handler may veto the deletion by clearing the flag. It is asked after the checks, so it
    // hears only of nodes that may be deleted.
    if (BeforeDBDeletion)
        BeforeDBDeletion(this, enableDelete);
    if (!enableDelete)
        return;
    // The cursor goes to the node's row first, whatever the delay, so that
    // the row deleted is the one selected.
    NavigateNow(node);
    BoundDataSet()->Delete();
}

void TDBTreeView::DBMove(int newParentID)
{
    const QModelIndex node = currentIndex();
    const QModelIndex newParent = FindNode(newParentID);
    if (!newParent.isValid())
        throw ETreeNotFindItem(QStringLiteral("Не могу переместить элемент. Новый предок не найден."));
    if (!ItemData(node))
        return;
    if (KeyOf(node) == FRootID)
        throw ETreeNotDeleteItem(QStringLiteral("Не могу переместить корневой элемент."));
    // Walks from the new parent up to the top. Moving A below its grandchild C passes C, B and
    // then A, which is the node itself, so the move is refused; the same holds for a node moved
    // onto itself.
    for (QModelIndex p = newParent; p.isValid(); p = p.parent()) {
        if (p == node)
            throw ETreeNotFindItem(QStringLiteral("Не могу переместить родительский элемент в дочерний."));
    }
    NavigateNow(node);
    TDataSet* ds = BoundDataSet();
    // Edit acts on the dataset's current row, so it has to follow NavigateNow. The model learns of
    // the new parent from the dataset's own notices.
    ds->Edit();
    ds->FieldByName(FParentField).SetValue(newParentID);
    ds->Post();
}

void TDBTreeView::EditLabel(const QModelIndex& index, QString text)
{
    // Persistent, because moving the cursor and entering edit state can change the model before
    // the handlers use the node.
    const QPersistentModelIndex node(index.siblingAtColumn(0));
    if (!ItemData(node))
        return;
    TDataSet* ds = BoundDataSet();
    const int row = FindDataSourceData(KeyOf(node));
    if (!ds || row < 0) {
        // No row to write: the label is the row's, so nothing changes.
        if (OnEdited)
            OnEdited(this, node, text);
        return;
    }
    // The cursor may still lag behind the selection by the navigation delay; without this move the
    // text would land in another row.
    ds->Rows().MoveToDisplayRow(row);
    ds->Edit();
    // Called in edit state but before the label is written, so the handler can set further fields
    // of the same row and they are posted with it.
    if (OnEdited)
        OnEdited(this, node, text);
    ds->FieldByName(FLabelField).SetAsString(text);
    // A database dataset that caches its updates leaves writing to the window.
    if (!dynamic_cast<TMemTableEh*>(ds) && ds->Updates().CachedUpdates() && OnAfterEdit)
        OnAfterEdit(currentIndex());
    else
        ds->Post();
}
