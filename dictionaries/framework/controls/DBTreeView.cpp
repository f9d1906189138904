#include "dictionaries/framework/controls/DBTreeView.h"

#include "platform/dataset/DataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/FIBDataSet.h"
#include "platform/ui/AppForms.h"

#include <QHash>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <deque>
#include <unordered_map>

namespace {

constexpr int ItemDataRole = Qt::UserRole + 13;

// The node items; their decoration is the image of their image index.
class TNodeModel : public QStandardItemModel {
public:
    TNodeModel(QObject* parent, const QList<QIcon>& images) : QStandardItemModel(parent), FImages(images) {}

    QIcon Image(const QVariant& index) const
    {
        const int i = index.isValid() ? index.toInt() : -1;
        return i >= 0 && i < FImages.size() ? FImages.at(i) : QIcon();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DecorationRole) {
            const QIcon icon = Image(QStandardItemModel::data(index, TDBTreeView::ImageIndexRole));
            return icon.isNull() ? QVariant() : QVariant(icon);
        }
        return QStandardItemModel::data(index, role);
    }

private:
    const QList<QIcon>& FImages;
};

// Sets a flag for a scope.
class TFlagScope {
public:
    explicit TFlagScope(bool& flag) : FFlag(flag), FOld(flag) { FFlag = true; }
    ~TFlagScope() { FFlag = FOld; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& FFlag;
    bool FOld;
};

// Runs an action at the end of a scope, also when leaving by an error.
template <class F>
class TAtExit {
public:
    explicit TAtExit(F f) : FAction(std::move(f)) {}
    ~TAtExit() { FAction(); }
    TAtExit(const TAtExit&) = delete;
    TAtExit& operator=(const TAtExit&) = delete;

private:
    F FAction;
};

} // namespace

// ---------------------------------------------------------------------------
// The link to the dataset.

class TDBTreeView::TLink : public TDataLink {
public:
    explicit TLink(TDBTreeView& tree) : FTree(tree) {}

protected:
    void ActiveChanged() override { FTree.ActiveChange(); }
    void DataSetChanged() override { FTree.DataChange(); }
    void DataSetScrolled() override { FTree.DataChange(); }
    void LayoutChanged() override { FTree.DataChange(); }
    void EditingChanged() override { FTree.EditingChange(); }
    void RecordChanged(TField* field) override
    {
        TDataSet* ds = DataSet();
        if (!field || (ds && field == ds->FindField(FTree.FDataField)))
            FTree.DataChange();
    }

private:
    TDBTreeView& FTree;
};

// Edits a label through the dataset and shows the selected image of a
// selected node.
class TDBTreeView::TLabelDelegate : public QStyledItemDelegate {
public:
    explicit TLabelDelegate(TDBTreeView* tree) : QStyledItemDelegate(tree), FTree(tree) {}

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line)
            return;
        try {
            FTree->EditLabel(index, line->text());
        } catch (const EAbort&) {
        } catch (const std::exception& e) {
            TAppForms::HandleException(e);
        }
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!(option->state & QStyle::State_Selected))
            return;
        const auto* model = static_cast<const TNodeModel*>(FTree->Items());
        const QIcon icon = model->Image(index.data(SelectedImageIndexRole));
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
    : QTreeView(parent), FItems(new TNodeModel(this, FImages)), FLink(std::make_unique<TLink>(*this))
{
    setObjectName(QStringLiteral("DBTreeView"));
    setHeaderHidden(true);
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
}

TDBTreeView::~TDBTreeView()
{
    FTimer.stop();
    FRetrieved = false;
    // The link goes first so that no handler runs while the tree is torn down.
    FLink.reset();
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
    if (FRetrieved || !source)
        Reset();
    FDataSource = source;
    {
        TFlagScope binding(FBinding);
        FLink->SetDataSource(source);
    }
    Rebind();
}

void TDBTreeView::SetDataField(const QString& name)
{
    FDataField = name;
    Rebind();
}

void TDBTreeView::SetParentField(const QString& name)
{
    FParentField = name;
    Rebind();
}

void TDBTreeView::SetLabelField(const QString& name)
{
    FLabelField = name;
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
    if (FRetrieved)
        Reset();
    FRootID = rootID;
    if (IsRetrieveable())
        Retrieve();
}

void TDBTreeView::SetNavigationDelay(int milliseconds)
{
    if (milliseconds == FTimer.interval())
        return;
    FTimer.setInterval(milliseconds);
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
    return ds && ds->Active() && !FDataField.isEmpty() && ds->FindField(FDataField) && !FLabelField.isEmpty()
        && !FParentField.isEmpty();
}

// ---------------------------------------------------------------------------
// Rows and nodes

TDBTreeView::TRow TDBTreeView::ReadRow(int displayRow) const
{
    TRow row;
    TDataSet* ds = BoundDataSet();
    TDataSet::TRecordScope scope(*ds, displayRow);
    row.Key = ds->FieldByName(FDataField).Value().toInt();
    if (TField* parent = ds->FindField(FParentField))
        row.ParentID = parent->Value().toInt();
    if (TField* label = ds->FindField(FLabelField))
        row.Label = label->Text();
    if (TField* icon = FIconField.isEmpty() ? nullptr : ds->FindField(FIconField))
        row.Icon = icon->Value().toInt();
    if (TField* icon = FIconSelectedField.isEmpty() ? nullptr : ds->FindField(FIconSelectedField))
        row.IconSelected = icon->Value().toInt();
    return row;
}

TItemData* TDBTreeView::ItemData(const QModelIndex& node) const
{
    if (!node.isValid() || node.model() != FItems)
        return nullptr;
    return reinterpret_cast<TItemData*>(node.data(ItemDataRole).value<quintptr>());
}

QStandardItem* TDBTreeView::ItemOf(const QModelIndex& node) const
{
    return node.isValid() && node.model() == FItems ? FItems->itemFromIndex(node.siblingAtColumn(0)) : nullptr;
}

int TDBTreeView::KeyOf(const QModelIndex& node) const
{
    const TItemData* data = ItemData(node);
    return data ? data->Data : 0;
}

int TDBTreeView::Level(const QStandardItem* item)
{
    int level = 0;
    for (const QStandardItem* p = item->parent(); p; p = p->parent())
        ++level;
    return level;
}

void TDBTreeView::CollectNodes(QStandardItem* parent, std::vector<QStandardItem*>& nodes) const
{
    for (int r = 0; r < parent->rowCount(); ++r) {
        QStandardItem* child = parent->child(r);
        nodes.push_back(child);
        CollectNodes(child, nodes);
    }
}

std::vector<QStandardItem*> TDBTreeView::AllNodes() const
{
    std::vector<QStandardItem*> nodes;
    CollectNodes(FItems->invisibleRootItem(), nodes);
    return nodes;
}

int TDBTreeView::NodeCount() const
{
    return static_cast<int>(AllNodes().size());
}

std::vector<int> TDBTreeView::NodeKeys() const
{
    std::vector<int> keys;
    for (QStandardItem* item : AllNodes())
        keys.push_back(KeyOf(item->index()));
    return keys;
}

QStandardItem* TDBTreeView::NodeItem(int key) const
{
    for (QStandardItem* item : AllNodes()) {
        if (const TItemData* data = ItemData(item->index()); data && data->Data == key)
            return item;
    }
    return nullptr;
}

QModelIndex TDBTreeView::FindNode(int key) const
{
    QStandardItem* item = NodeItem(key);
    return item ? item->index() : QModelIndex();
}

QModelIndex TDBTreeView::FindNodeByPtr(const QModelIndex& node) const
{
    return node.isValid() && node.model() == FItems ? node : QModelIndex();
}

int TDBTreeView::FindItemData(int key) const
{
    const std::vector<int> keys = NodeKeys();
    auto it = std::find(keys.begin(), keys.end(), key);
    return it == keys.end() ? -1 : static_cast<int>(it - keys.begin());
}

int TDBTreeView::FindItemText(const QString& text) const
{
    const std::vector<QStandardItem*> nodes = AllNodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i]->text() == text)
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
    for (int r = 0; r < ds->DisplayRowCount(); ++r) {
        TDataSet::TRecordScope scope(*ds, r);
        if (!keyField->IsNull() && keyField->Value().toInt() == key)
            return r;
    }
    return -1;
}

QStandardItem* TDBTreeView::NewNode(QStandardItem* parent, const TRow& row)
{
    FNodeDataList.push_back(std::make_unique<TItemData>());
    TItemData* data = FNodeDataList.back().get();
    data->Data = row.Key;
    data->ParentID = row.ParentID;
    auto* item = new QStandardItem(row.Label);
    item->setData(QVariant::fromValue(reinterpret_cast<quintptr>(data)), ItemDataRole);
    item->setData(row.Key, KeyRole);
    (parent ? parent : FItems->invisibleRootItem())->appendRow(item);
    ApplyImages(item, row);
    if (OnAddedNode)
        OnAddedNode(item->index());
    return item;
}

void TDBTreeView::ApplyImages(QStandardItem* item, const TRow& row)
{
    // From the icon fields; else the root shows image 0 and deeper nodes
    // the image of their level (the last image below that), or none
    // without images.
    int image = -1;
    if (!FIconField.isEmpty())
        image = row.Icon.toInt();
    else if (!item->parent())
        image = 0;
    else if (!FImages.isEmpty())
        image = std::min(Level(item), static_cast<int>(FImages.size()) - 1);
    const int selectedImage = FIconSelectedField.isEmpty() ? image : row.IconSelected.toInt();
    // Only a change is stored, so an unchanged node raises no update.
    const std::pair<int, int> images[] = {{ImageIndexRole, image}, {SelectedImageIndexRole, selectedImage}};
    for (const auto& [role, value] : images) {
        if (item->data(role) != QVariant(value))
            item->setData(value, role);
    }
}

void TDBTreeView::NotifyDeletion(QStandardItem* item)
{
    for (int r = item->rowCount() - 1; r >= 0; --r)
        NotifyDeletion(item->child(r));
    if (OnDBDeletion)
        OnDBDeletion(this, item->index());
}

void TDBTreeView::DeleteNode(QStandardItem* item)
{
    TFlagScope internal(FFollowing);
    NotifyDeletion(item);
    QStandardItem* parent = item->parent() ? item->parent() : FItems->invisibleRootItem();
    parent->removeRow(item->row());
}

// ---------------------------------------------------------------------------
// Building

void TDBTreeView::Reset()
{
    FRetrieved = false;
    FTimer.stop();
    FPending = QPersistentModelIndex();
    const std::vector<QStandardItem*> nodes = AllNodes();
    for (QStandardItem* item : nodes)
        item->setData(QVariant(), ItemDataRole);
    FNodeDataList.clear();
    if (OnDBDeletion) {
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            OnDBDeletion(this, (*it)->index());
    }
    TFlagScope internal(FFollowing);
    FItems->removeRows(0, FItems->rowCount());
    FRecordIndex = -1;
    FDeltaRecord = 0;
}

void TDBTreeView::Retrieve()
{
    if (!IsRetrieveable())
        throw ETreeNotRetrieveable(QStringLiteral("Не могу заполнить дерево. Возможно, не определены некоторые свойства."));
    // A rebuild keeps the groups the user had open.
    if (FRetrieved)
        FExpanded = Expanded();
    FInternalEditingFlag = false;
    FRetrieved = false;
    TDataSet* ds = BoundDataSet();
    ds->DisableControls();
    bool controlsDisabled = true;
    TAtExit enable([&] {
        if (controlsDisabled)
            ds->EnableControls();
    });
    Reset();

    // Rows other than the root row wait under their parent key, in row order.
    const int count = ds->DisplayRowCount();
    std::vector<TRow> rows;
    rows.reserve(static_cast<size_t>(count));
    int rootRow = -1;
    for (int r = 0; r < count; ++r) {
        rows.push_back(ReadRow(r));
        if (rows.back().Key == FRootID)
            rootRow = r;
    }
    std::unordered_map<int, std::vector<int>> pendingByParent;
    for (int r = 0; r < count; ++r) {
        if (r != rootRow)
            pendingByParent[rows[static_cast<size_t>(r)].ParentID].push_back(r);
    }
    const int total = rootRow >= 0 ? count - 1 : count;
    if (OnBeginRetrieve)
        OnBeginRetrieve(this, total);

    {
        TFlagScope internal(FFollowing);
        setUpdatesEnabled(false);
        TAtExit updates([this] { setUpdatesEnabled(true); });
        if (rootRow >= 0) {
            int placed = 0;
            // Breadth first per level, depth first across levels: a node's
            // children all appear before any grandchild is placed.
            std::function<void(QStandardItem*, int)> placeChildren = [&](QStandardItem* node, int key) {
                auto it = pendingByParent.find(key);
                if (it == pendingByParent.end())
                    return;
                const std::vector<int> mine = std::move(it->second);
                pendingByParent.erase(it);
                std::vector<std::pair<QStandardItem*, int>> children;
                for (int r : mine) {
                    children.emplace_back(NewNode(node, rows[static_cast<size_t>(r)]), rows[static_cast<size_t>(r)].Key);
                    ++placed;
                }
                for (const auto& [child, childKey] : children) {
                    if (OnRetrieveProgress)
                        OnRetrieveProgress(this, placed);
                    placeChildren(child, childKey);
                }
            };
            const TRow& root = rows[static_cast<size_t>(rootRow)];
            placeChildren(NewNode(nullptr, root), root.Key);
        }
        FRetrieved = true;

        // The cursor ends on the root row.
        ds->First();
        while (!ds->Eof() && ds->FieldByName(FDataField).Value().toInt() != FRootID)
            ds->Next();
        FRecordIndex = ds->CurrentDisplayRow();
        FDeltaRecord = count - NodeCount();
    }
    controlsDisabled = false;
    ds->EnableControls();
    RestoreExpanded();
    FollowDataSet(FindNode(FRootID));
    if (OnEndRetrieve)
        OnEndRetrieve(this, NodeCount());
}

// ---------------------------------------------------------------------------
// Following the dataset

bool TDBTreeView::UpdateNodeFromRecord(QStandardItem* item, int displayRow)
{
    TItemData* data = ItemData(item->index());
    if (!data || !BoundDataSet())
        return true;
    const QPersistentModelIndex node(item->index());
    const TRow row = ReadRow(displayRow);
    if (row.Key != data->Data) {
        data->Data = row.Key;
        item->setData(row.Key, KeyRole);
        if (EnabledForceUpdate)
            ForceUpdate();
        if (!node.isValid())
            return false;
    }
    // The root node stays the root whatever its row's parent says.
    const bool isRoot = !item->parent() && data->Data == FRootID;
    if (!isRoot && row.ParentID != data->ParentID) {
        QStandardItem* newParent = NodeItem(row.ParentID);
        bool underItself = false;
        for (QStandardItem* p = newParent; p && !underItself; p = p->parent())
            underItself = p == item;
        if (!newParent || underItself) {
            // The row no longer reaches the root (a missing parent, or a
            // cycle through itself): it and its rows below leave the tree.
            DeleteNode(item);
            return false;
        }
        data->ParentID = row.ParentID;
        const bool wasCurrent = currentIndex() == node;
        {
            TFlagScope internal(FFollowing);
            QStandardItem* oldParent = item->parent() ? item->parent() : FItems->invisibleRootItem();
            QList<QStandardItem*> taken = oldParent->takeRow(item->row());
            newParent->appendRow(taken);
        }
        if (wasCurrent)
            FollowDataSet(item->index());
    }
    ApplyImages(item, row);
    if (item->text() != row.Label)
        item->setText(row.Label);
    return true;
}

void TDBTreeView::ForceUpdate()
{
    TDataSet* ds = BoundDataSet();
    if (FInForcedUpdate || !ds || !ds->Active())
        return;
    TFlagScope forced(FInForcedUpdate);
    const bool timerWasActive = FTimer.isActive();
    FTimer.stop();
    TAtExit restartTimer([&] {
        if (timerWasActive)
            FTimer.start();
    });
    setUpdatesEnabled(false);
    TAtExit updates([this] { setUpdatesEnabled(true); });

    // The nodes of every key, in tree order.
    std::unordered_map<int, std::deque<QPersistentModelIndex>> nodesByKey;
    std::vector<QPersistentModelIndex> unmatched;
    for (QStandardItem* item : AllNodes()) {
        if (const TItemData* data = ItemData(item->index()))
            nodesByKey[data->Data].emplace_back(item->index());
    }
    // Each row refreshes the first node of its key that no row took yet.
    const int count = ds->DisplayRowCount();
    std::vector<int> newRows;
    for (int r = 0; r < count; ++r) {
        const int key = ReadRow(r).Key;
        auto it = nodesByKey.find(key);
        QPersistentModelIndex node;
        while (it != nodesByKey.end() && !it->second.empty() && !node.isValid()) {
            node = it->second.front();
            it->second.pop_front();
        }
        if (node.isValid())
            UpdateNodeFromRecord(ItemOf(node), r);
        else
            newRows.push_back(r);
    }
    // Nodes whose row is gone, the last first; the root's node stays.
    for (const auto& [key, nodes] : nodesByKey) {
        if (key != FRootID)
            unmatched.insert(unmatched.end(), nodes.begin(), nodes.end());
    }
    std::vector<std::pair<int, QPersistentModelIndex>> ordered;
    const std::vector<QStandardItem*> all = AllNodes();
    for (const QPersistentModelIndex& node : unmatched) {
        if (!node.isValid())
            continue;
        const auto at = std::find(all.begin(), all.end(), ItemOf(node));
        ordered.emplace_back(static_cast<int>(at - all.begin()), node);
    }
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [position, node] : ordered) {
        if (node.isValid())
            DeleteNode(ItemOf(node));
    }
    // New rows under parents that have a node.
    for (int r : newRows) {
        const TRow row = ReadRow(r);
        if (QStandardItem* parent = NodeItem(row.ParentID))
            NewNode(parent, row);
    }
}

void TDBTreeView::DataChange()
{
    TDataSet* ds = BoundDataSet();
    if (!ds || ds->State() != dsBrowse || !FRetrieved)
        return;
    const int active = ds->CurrentDisplayRow();
    bool handled = false;
    {
        TAtExit done([&] {
            FInternalEditingFlag = false;
            FRecordIndex = active;
        });
        if (active == FRecordIndex && !FInternalEditingFlag) {
            // The same row changed: resynchronise everything.
            if (EnabledForceUpdate)
                ForceUpdate();
            handled = true;
        }
    }
    const int records = ds->DisplayRowCount();
    if (!handled && records < NodeCount() + FDeltaRecord) {
        // A row went: normally the selected node's.
        QStandardItem* selected = ItemOf(currentIndex());
        const TItemData* data = selected ? ItemData(selected->index()) : nullptr;
        const bool first = selected && !selected->parent() && selected->row() == 0;
        if (selected && !first && (!data || FindDataSourceData(data->Data) < 0))
            DeleteNode(selected);
        else if (EnabledForceUpdate)
            ForceUpdate();
    } else if (!handled && NodeCount() + FDeltaRecord < records && active >= 0) {
        // A row came: a node for it under its parent's node.
        const TRow row = ReadRow(active);
        if (!NodeItem(row.Key)) {
            if (QStandardItem* parent = NodeItem(row.ParentID))
                FollowDataSet(NewNode(parent, row)->index());
        } else if (EnabledForceUpdate) {
            ForceUpdate();
        }
    }
    if (active >= 0)
        FollowDataSet(FindNode(ReadRow(active).Key));
    FDeltaRecord = records - NodeCount();
}

void TDBTreeView::EditingChange()
{
    FInternalEditingFlag = true;
    TDataSource* source = FLink ? FLink->DataSource() : nullptr;
    if (!source || source->State() != dsBrowse)
        return;
    DataChange();
    TDataSet* ds = BoundDataSet();
    QStandardItem* selected = ItemOf(currentIndex());
    const TItemData* data = selected ? ItemData(selected->index()) : nullptr;
    const int active = ds ? ds->CurrentDisplayRow() : -1;
    if (data && active >= 0 && ReadRow(active).Key == data->Data)
        UpdateNodeFromRecord(selected, active);
    Change(currentIndex());
}

void TDBTreeView::FollowDataSet(const QModelIndex& node)
{
    if (!node.isValid())
        return;
    // The dataset leads: a navigation still waiting is obsolete.
    FTimer.stop();
    FPending = QPersistentModelIndex();
    if (node == currentIndex())
        return;
    TFlagScope following(FFollowing);
    setCurrentIndex(node);
}

// ---------------------------------------------------------------------------
// Navigation

void TDBTreeView::Change(const QModelIndex& node)
{
    FPending = node;
    if (FTimer.interval() != 0)
        FTimer.start(); // (re)starts the delay
    else
        NavigationTimer();
}

void TDBTreeView::NavigationTimer()
{
    FTimer.stop();
    TDataSet* ds = BoundDataSet();
    const TItemData* data = ItemData(FindNodeByPtr(FPending));
    if (!FRetrieved || !data || !ds || ds->State() == dsInsert)
        return;
    TField* keyField = ds->FindField(FDataField);
    if (keyField && ds->CurrentDisplayRow() >= 0 && keyField->Value().toInt() == data->Data)
        return;
    const int row = FindDataSourceData(data->Data);
    if (row >= 0)
        ds->MoveToDisplayRow(row);
}

void TDBTreeView::NavigateNow(const QModelIndex& node)
{
    FPending = node;
    NavigationTimer();
}

// ---------------------------------------------------------------------------
// Expanded groups

QStringList TDBTreeView::Expanded()
{
    if (!FRetrieved)
        return FExpanded;
    QStringList keys;
    for (QStandardItem* item : AllNodes()) {
        if (ItemData(item->index()) && isExpanded(item->index()))
            keys << QString::number(KeyOf(item->index()));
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
    collapseAll();
    FExpanded.removeAll(QString());
    for (QStandardItem* item : AllNodes()) {
        if (!ItemData(item->index()))
            continue;
        const qsizetype at = FExpanded.indexOf(QString::number(KeyOf(item->index())));
        if (at >= 0) {
            expand(item->index());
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
    FollowDataSet(FindNode(key));
    return key;
}

int TDBTreeView::DBAdd(const QModelIndex& node, const QString& text, int imageIndex, int selectedImageIndex)
{
    if (node.isValid())
        NavigateNow(node);
    const TItemData* data = ItemData(node);
    const int key = CreateDataRow(text, data ? data->ParentID : 0, imageIndex, selectedImageIndex);
    BoundDataSet()->Locate(FDataField, key);
    return key;
}

int TDBTreeView::DBAddChild(const QModelIndex& node, const QString& text, int imageIndex, int selectedImageIndex)
{
    if (node.isValid())
        NavigateNow(node);
    const int key = CreateDataRow(text, KeyOf(node), imageIndex, selectedImageIndex);
    BoundDataSet()->Locate(FDataField, key);
    return key;
}

void TDBTreeView::DBDelete()
{
    const QModelIndex node = SelectedNodeOrRaise(QStringLiteral("Не могу удалить элемент дерева."));
    if (KeyOf(node) == FRootID)
        throw ETreeNotDeleteItem(QStringLiteral("Не могу удалить корневой элемент."));
    if (FItems->rowCount(node) > 0)
        throw ETreeNotDeleteItem(QStringLiteral("Элемент дерева имеет потомков."));
    bool enableDelete = true;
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
    for (QModelIndex p = newParent; p.isValid(); p = p.parent()) {
        if (p == node)
            throw ETreeNotFindItem(QStringLiteral("Не могу переместить родительский элемент в дочерний."));
    }
    NavigateNow(node);
    TDataSet* ds = BoundDataSet();
    ds->Edit();
    ds->FieldByName(FParentField).SetValue(newParentID);
    ds->Post();
}

void TDBTreeView::EditLabel(const QModelIndex& index, QString text)
{
    const QPersistentModelIndex node(index.siblingAtColumn(0));
    if (!ItemData(node))
        return;
    TDataSet* ds = BoundDataSet();
    const int row = FindDataSourceData(KeyOf(node));
    if (!ds || row < 0) {
        // No row: only the node's text changes.
        if (OnEdited)
            OnEdited(this, node, text);
        if (QStandardItem* item = ItemOf(node))
            item->setText(text);
        return;
    }
    ds->MoveToDisplayRow(row);
    ds->Edit();
    if (OnEdited)
        OnEdited(this, node, text);
    if (QStandardItem* item = ItemOf(node))
        item->setText(text);
    ds->FieldByName(FLabelField).SetAsString(text);
    // A database dataset that caches its updates leaves writing to the window.
    if (dynamic_cast<TpFIBDataSet*>(ds) && ds->CachedUpdates() && OnAfterEdit)
        OnAfterEdit(currentIndex());
    else
        ds->Post();
    DataChange();
}
