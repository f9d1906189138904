/*
 * Shows the rows of a dataset as a tree by linking each row's parent key to another row's key.
 * Rebuild reads the rows and builds the nodes anew inside a model reset, while Synchronize and
 * FollowRow fit the existing nodes to changed rows with announced inserts, moves and removals, so
 * views keep their state. Nodes hold only keys and a bookmark; the texts are read from the dataset
 * when a view asks for them. FByKey and FByBookmark point into the node tree, so they must change
 * together with it. FSyncing stops the view's current index and the dataset's cursor from driving
 * each other in a loop.
 */
#include "platform/dataset/DataSetTreeModel.h"

#include "platform/dataset/VariantCompare.h"

#include <QItemSelectionModel>
#include <QSet>
#include <deque>

namespace {

// Keys of integer and text columns as one hashable text.
QString KeyText(const QVariant& v)
{
    // Empty text means "no key": Register does not index it by key, NodeOfKey answers null for it,
    // and IsTopRow takes an empty parent as a top row.
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double) {
        // A whole number held as a double must match the same key held as an integer: 12.0 becomes
        // "12", while 12.5 falls through to the plain text "12.5".
        const double d = v.toDouble();
        if (d == static_cast<double>(static_cast<qint64>(d)))
            return QString::number(static_cast<qint64>(d));
    }
    return v.toString();
}

// Fills only the integer fields of a node's Data. A text key such as "A12" gives 0, so the result
// must not be used to link nodes; KeyText does that.
int KeyInt(const QVariant& v)
{
    bool ok = false;
    const int i = v.toInt(&ok);
    return ok ? i : 0;
}

} // namespace

TDataSetTreeModel::TDataSetTreeModel(QObject* parent) : QAbstractItemModel(parent) {}

TDataSetTreeModel::~TDataSetTreeModel() = default;

void TDataSetTreeModel::SetDataSource(TDataSource* source)
{
    // The link comes first, since Rebuild reads the rows through it.
    FLink.SetDataSource(source);
    Rebuild();
}

void TDataSetTreeModel::SetFields(const QString& keyField, const QString& parentField, const QString& labelField)
{
    FKeyField = keyField;
    FParentField = parentField;
    FLabelField = labelField;
    Rebuild();
}

// A null root id gives a tree with any number of top nodes (see IsTopRow); any other value gives
// at most one top node, the first row with that key, and shows only what lies below it.
void TDataSetTreeModel::SetRootID(const QVariant& rootId)
{
    FRootID = rootId;
    Rebuild();
}

// Column 0 is the label field, so the first column added here is model column 1. The column count
// changes, hence the full reset.
void TDataSetTreeModel::AddColumn(const QString& fieldName, const QString& title)
{
    TDBGridColumn c;
    c.FieldName = fieldName;
    c.Title = title;
    FExtraColumns.push_back(c);
    Rebuild();
}

// ReadRows and FollowRow use both fields without a null check, so this must hold before either
// reads them.
bool TDataSetTreeModel::Readable() const
{
    TDataSet* ds = DataSet();
    return FLink.Active() && ds && ds->FindField(FKeyField) && ds->FindField(FParentField);
}

// Call only when Readable() holds. The field pointers are fetched once; the record scope makes
// them read row r, so the loop goes through the rows without moving the cursor itself. The result
// is in display order, which later decides the order of siblings.
std::vector<TDataSetTreeModel::TRowInfo> TDataSetTreeModel::ReadRows() const
{
    TDataSet* ds = DataSet();
    TField* key = ds->FindField(FKeyField);
    TField* parentField = ds->FindField(FParentField);
    std::vector<TRowInfo> rows;
    const int count = ds->Rows().DisplayRowCount();
    rows.reserve(static_cast<size_t>(count));
    for (int r = 0; r < count; ++r) {
        TDataSet::TRecordScope scope(*ds, r);
        rows.push_back({key->Value(), parentField->Value(), ds->Rows().BookmarkAt(r)});
    }
    return rows;
}

// ---------------------------------------------------------------------------
// The nodes

std::vector<std::unique_ptr<TDataSetTreeModel::TNode>>& TDataSetTreeModel::Siblings(TNode* parentNode)
{
    // A null parent stands for the top level, here and in the methods that take a parent node.
    return parentNode ? parentNode->Children : FTop;
}

// The node is not part of the tree yet: ParentNode and Row are set by MakeNode or Append when it
// gets its place.
std::unique_ptr<TDataSetTreeModel::TNode> TDataSetTreeModel::NewNode(const TRowInfo& row)
{
    auto node = std::make_unique<TNode>();
    node->Key = row.Key;
    node->Parent = row.Parent;
    node->Bookmark = row.Bookmark;
    node->Data.Data = KeyInt(row.Key);
    node->Data.ParentID = KeyInt(row.Parent);
    return node;
}

// Adds the node without telling the views, so it may run only between beginResetModel and
// endResetModel. Append is the announced counterpart.
TDataSetTreeModel::TNode* TDataSetTreeModel::MakeNode(const TRowInfo& row, TNode* parentNode)
{
    std::unique_ptr<TNode> node = NewNode(row);
    node->ParentNode = parentNode;
    auto& siblings = Siblings(parentNode);
    node->Row = static_cast<int>(siblings.size());
    TNode* made = node.get();
    siblings.push_back(std::move(node));
    Register(made);
    return made;
}

// With duplicate keys the first node registered keeps the key entry; later ones are found by
// bookmark only.
void TDataSetTreeModel::Register(TNode* node)
{
    FByBookmark.insert(node->Bookmark, node);
    const QString k = KeyText(node->Key);
    if (!k.isEmpty() && !FByKey.contains(k))
        FByKey.insert(k, node);
    ++FNodeCount;
}

// Takes the whole branch out of the lookups. It must run before the nodes are destroyed, or the
// hashes would keep pointers to freed nodes.
void TDataSetTreeModel::Unregister(TNode* node)
{
    for (const auto& child : node->Children)
        Unregister(child.get());
    FByBookmark.remove(node->Bookmark);
    const QString k = KeyText(node->Key);
    // A node with a duplicate key may not own the entry; the entry of the other node has to stay.
    if (FByKey.value(k) == node)
        FByKey.remove(k);
    --FNodeCount;
}

TDataSetTreeModel::TNode* TDataSetTreeModel::NodeOfKey(const QVariant& key) const
{
    const QString k = KeyText(key);
    return k.isEmpty() ? nullptr : FByKey.value(k, nullptr);
}

TDataSetTreeModel::TNode* TDataSetTreeModel::NodeOfBookmark(const TBookmark& bookmark) const
{
    return FByBookmark.value(bookmark, nullptr);
}

// A node reaches itself too, so one test refuses both a node as its own parent and a move below
// one of its own descendants.
bool TDataSetTreeModel::Reaches(const TNode* node, const TNode* ancestor) const
{
    for (const TNode* n = node; n; n = n->ParentNode)
        if (n == ancestor)
            return true;
    return false;
}

void TDataSetTreeModel::Append(TNode* parentNode, std::unique_ptr<TNode> node)
{
    auto& siblings = Siblings(parentNode);
    const int row = static_cast<int>(siblings.size());
    // Qt wants the announcement before the list changes. For the top level IndexOfNode(nullptr, 0)
    // gives the invalid index, which is how Qt names the root.
    beginInsertRows(IndexOfNode(parentNode, 0), row, row);
    node->ParentNode = parentNode;
    node->Row = row;
    TNode* added = node.get();
    siblings.push_back(std::move(node));
    Register(added);
    endInsertRows();
}

// Destroys the node and its branch, so pointers to any of them are dead afterwards. Callers that
// go on looping hold bookmarks instead.
void TDataSetTreeModel::Remove(TNode* node)
{
    auto& siblings = Siblings(node->ParentNode);
    const int row = node->Row;
    beginRemoveRows(IndexOfNode(node->ParentNode, 0), row, row);
    Unregister(node);
    siblings.erase(siblings.begin() + row);
    // IndexOfNode and parent() build indexes from the stored Row, so later siblings must be
    // renumbered: after row 1 of four is removed, rows 2 and 3 become 1 and 2.
    for (size_t i = static_cast<size_t>(row); i < siblings.size(); ++i)
        siblings[i]->Row = static_cast<int>(i);
    endRemoveRows();
}

// Moves a node with its branch to the end of the new parent's children. The node object itself
// stays at its address, so the lookups and the internal pointers of indexes remain valid.
void TDataSetTreeModel::Move(TNode* node, TNode* newParent)
{
    auto& from = Siblings(node->ParentNode);
    auto& to = Siblings(newParent);
    const int row = node->Row;
    const int destination = static_cast<int>(to.size());
    // Qt refuses a move into the node's own branch or one that changes nothing. Callers rule these
    // out first; if it is refused all the same, the branch leaves the tree.
    if (!beginMoveRows(IndexOfNode(node->ParentNode, 0), row, row, IndexOfNode(newParent, 0), destination)) {
        Remove(node);
        return;
    }
    std::unique_ptr<TNode> taken = std::move(from[static_cast<size_t>(row)]);
    from.erase(from.begin() + row);
    for (size_t i = static_cast<size_t>(row); i < from.size(); ++i)
        from[i]->Row = static_cast<int>(i);
    taken->ParentNode = newParent;
    // The size is read again after the erase, because source and destination could be the same
    // list and then it is one shorter.
    taken->Row = static_cast<int>(to.size());
    to.push_back(std::move(taken));
    endMoveRows();
}

// Lists the nodes depth first, parents before children and siblings in order. Siblings go on the
// stack in reverse so that the first is popped first: A with children B and C, followed by D,
// gives A, B, C, D.
std::vector<QModelIndex> TDataSetTreeModel::Nodes() const
{
    std::vector<QModelIndex> result;
    result.reserve(static_cast<size_t>(FNodeCount));
    std::vector<TNode*> stack;
    for (auto it = FTop.rbegin(); it != FTop.rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        TNode* n = stack.back();
        stack.pop_back();
        result.push_back(IndexOfNode(n, 0));
        for (auto it = n->Children.rbegin(); it != n->Children.rend(); ++it)
            stack.push_back(it->get());
    }
    return result;
}

// ---------------------------------------------------------------------------
// Building and following the rows

void TDataSetTreeModel::DropNodes()
{
    // Frees the nodes without announcing it, so callers wrap this in a model reset.
    FTop.clear();
    FByKey.clear();
    FByBookmark.clear();
    FNodeCount = 0;
}

QSet<QString> TDataSetTreeModel::KeysOf(const std::vector<TRowInfo>& rows)
{
    QSet<QString> keys;
    for (const TRowInfo& r : rows)
        keys.insert(KeyText(r.Key));
    return keys;
}

// Without a root id a row is at the top when its parent is empty, is the row itself, or is no key
// among the rows. With rows 1 (no parent), 2 (parent 1), 3 (parent 9) and 4 (parent 4), rows 1, 3
// and 4 are top rows. Two rows naming each other as parent are not, and so stay out of the tree.
bool TDataSetTreeModel::IsTopRow(const TRowInfo& row, const QSet<QString>& keys) const
{
    if (!FRootID.isNull())
        return false; // the root row is placed by its key alone
    const QString k = KeyText(row.Key);
    const QString p = KeyText(row.Parent);
    return p.isEmpty() || p == k || !keys.contains(p);
}

void TDataSetTreeModel::Clear()
{
    beginResetModel();
    DropNodes();
    // Keeps the tree empty while the dataset goes on reporting changes: Synchronize, FollowRow,
    // RecordChanged and Reopened do nothing to the nodes until Rebuild lowers the flag.
    FCleared = true;
    endResetModel();
}

void TDataSetTreeModel::Rebuild()
{
    beginResetModel();
    DropNodes();
    FCleared = false;
    if (Readable()) {
        const std::vector<TRowInfo> rows = ReadRows();
        const QSet<QString> keys = KeysOf(rows);
        const QString root = KeyText(FRootID);
        std::vector<bool> placed(rows.size(), false);
        std::deque<TNode*> pending;
        for (size_t i = 0; i < rows.size(); ++i) {
            // With a root id, FTop.empty() lets only the first row with that key become the root.
            // If no row has it, the tree stays empty.
            const bool top = FRootID.isNull() ? IsTopRow(rows[i], keys) : (KeyText(rows[i].Key) == root && FTop.empty());
            if (top) {
                placed[i] = true;
                pending.push_back(MakeNode(rows[i], nullptr));
            }
        }
        // The rows below each node, in row order.
        QHash<QString, std::vector<size_t>> byParent;
        for (size_t i = 0; i < rows.size(); ++i)
            if (!placed[i])
                byParent[KeyText(rows[i].Parent)].push_back(i);
        // MakeNode is enough here, since the views ask for everything again after the reset.
        PlaceBelow(std::move(pending), rows, byParent, placed,
                   [this](TNode* parentNode, const TRowInfo& row) { return MakeNode(row, parentNode); });
    }
    endResetModel();
    // A reset loses the view's current index, so it is set again from the dataset's cursor.
    SyncView();
}

// Fits the tree to the rows in a fixed order: refresh keys and parents, remove nodes without a
// row, move or remove nodes with a changed parent, add rows without a node, then announce the
// texts. The later steps look parents up by key, so the key entries must be up to date first.
void TDataSetTreeModel::Synchronize()
{
    if (FCleared)
        return;
    TDataSet* ds = DataSet();
    // A tree that has nothing to keep is simply built.
    if (!Readable() || FTop.empty()) {
        Rebuild();
        return;
    }
    if (ds->State() != dsBrowse)
        return; // the row being edited counts once it is posted
    const std::vector<TRowInfo> rows = ReadRows();
    const QSet<QString> keys = KeysOf(rows);

    // Each node takes its row's key and parent; the nodes whose row went leave.
    QSet<const TNode*> matched;
    for (const TRowInfo& r : rows) {
        TNode* n = NodeOfBookmark(r.Bookmark);
        if (!n)
            continue;
        matched.insert(n);
        // A changed key moves its lookup entry: from 5 to 7 the entry "5" goes, if this node owns
        // it, and "7" is added unless another node already has it.
        if (!FieldValuesEqual(n->Key, r.Key)) {
            const QString old = KeyText(n->Key);
            if (FByKey.value(old) == n)
                FByKey.remove(old);
            n->Key = r.Key;
            n->Data.Data = KeyInt(r.Key);
            const QString k = KeyText(r.Key);
            if (!k.isEmpty() && !FByKey.contains(k))
                FByKey.insert(k, n);
        }
        n->Parent = r.Parent;
        n->Data.ParentID = KeyInt(r.Parent);
    }
    // Bookmarks rather than pointers, because removing a parent destroys its children, which may
    // be listed here too.
    std::vector<TBookmark> gone;
    for (const QModelIndex& index : Nodes()) {
        const auto* n = static_cast<const TNode*>(index.internalPointer());
        if (!matched.contains(n))
            gone.push_back(n->Bookmark);
    }
    for (const TBookmark& b : gone)
        if (TNode* n = NodeOfBookmark(b)) // not gone with a branch already
            Remove(n);
    // Rows read anew (a reopen while the views waited) leave no node to
    // keep: the tree is built again, its root row among them.
    if (FTop.empty()) {
        Rebuild();
        return;
    }

    // A node whose parent changed moves under its new parent's node; one
    // that no longer reaches a top node leaves with its branch. The root
    // node stays where it is whatever its row's parent says.
    std::vector<TBookmark> order;
    // The order is fixed beforehand, as the loop moves and removes nodes. A bookmark that no
    // longer finds a node belongs to a branch already removed.
    for (const QModelIndex& index : Nodes())
        order.push_back(static_cast<const TNode*>(index.internalPointer())->Bookmark);
    for (const TBookmark& b : order) {
        TNode* n = NodeOfBookmark(b);
        if (!n)
            continue;
        // Null stands for the top level.
        TNode* wanted = nullptr;
        if (FRootID.isNull()) {
            if (!IsTopRow({n->Key, n->Parent, n->Bookmark}, keys)) {
                wanted = NodeOfKey(n->Parent);
                // The new parent may still lie inside this node's branch. If 1 was above 2 and the
                // rows now say 2 is above 1, node 1 leaves along with 2, and AddPendingRows then
                // puts 2 at the top with 1 below it.
                if (!wanted || Reaches(wanted, n)) {
                    Remove(n);
                    continue;
                }
            }
        } else {
            // With a root id the only node without a parent is the root.
            if (!n->ParentNode)
                continue;
            wanted = NodeOfKey(n->Parent);
            if (!wanted || Reaches(wanted, n)) {
                Remove(n);
                continue;
            }
        }
        // A node whose parent is unchanged is left alone and keeps its place among its siblings.
        if (wanted != n->ParentNode)
            Move(n, wanted);
    }

    // Rows without a node get one under their parent's node, last.
    std::vector<bool> hasNode(rows.size());
    // Taken only now, so that rows whose nodes left with a branch above count as missing and get
    // another chance.
    for (size_t i = 0; i < rows.size(); ++i)
        hasNode[i] = NodeOfBookmark(rows[i].Bookmark) != nullptr;
    AddPendingRows(rows, keys, hasNode);

    // The texts of any row may have changed.
    std::vector<TNode*> parents{nullptr};
    // One dataChanged can cover only rows under the same parent, so the signal is sent once for
    // each list of siblings, starting with the top level.
    for (const QModelIndex& index : Nodes())
        parents.push_back(static_cast<TNode*>(index.internalPointer()));
    for (TNode* parentNode : parents) {
        const auto& children = Siblings(parentNode);
        if (!children.empty())
            emit dataChanged(IndexOfNode(children.front().get(), 0), IndexOfNode(children.back().get(), columnCount() - 1));
    }
}

// Announced insertion of the rows without a node. New top rows go in first, since other new rows
// may belong under them; the rest wait by parent key. With a root id no row is a top row here, so
// every missing row has to find a parent in the tree.
void TDataSetTreeModel::AddPendingRows(const std::vector<TRowInfo>& rows, const QSet<QString>& keys,
                                       const std::vector<bool>& hasNode)
{
    QHash<QString, std::vector<size_t>> byParent;
    std::deque<TNode*> pending;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (hasNode[i])
            continue;
        if (IsTopRow(rows[i], keys)) {
            std::unique_ptr<TNode> node = NewNode(rows[i]);
            TNode* added = node.get();
            Append(nullptr, std::move(node));
            pending.push_back(added);
        } else {
            byParent[KeyText(rows[i].Parent)].push_back(i);
        }
    }
    if (byParent.isEmpty())
        return;
    // Existing nodes can be parents of new rows too. A top row added just above is queued twice,
    // which does no harm, as each row is placed once.
    for (const QModelIndex& index : Nodes())
        pending.push_back(static_cast<TNode*>(index.internalPointer()));
    std::vector<bool> placed = hasNode;
    PlaceBelow(std::move(pending), rows, byParent, placed, [this](TNode* parentNode, const TRowInfo& row) {
        std::unique_ptr<TNode> node = NewNode(row);
        TNode* added = node.get();
        Append(parentNode, std::move(node));
        return added;
    });
}

// Works breadth first: each placed row joins the queue and looks for its own children, so a parent
// is in the tree before its children. Rows whose parent is never reached stay out. The place
// callback decides whether an insertion is announced, and must return the new node.
void TDataSetTreeModel::PlaceBelow(std::deque<TNode*> pending, const std::vector<TRowInfo>& rows,
                                   const QHash<QString, std::vector<size_t>>& byParent, std::vector<bool>& placed,
                                   const std::function<TNode*(TNode* parentNode, const TRowInfo& row)>& place)
{
    while (!pending.empty()) {
        TNode* n = pending.front();
        pending.pop_front();
        const auto it = byParent.constFind(KeyText(n->Key));
        if (it == byParent.constEnd())
            continue;
        for (size_t i : *it)
            if (!placed[i]) { // a cycle or a duplicate key places a row once
                placed[i] = true;
                pending.push_back(place(n, rows[i]));
            }
    }
}

// A tree emptied by Clear stays empty over a reopen.
void TDataSetTreeModel::Reopened()
{
    if (!FCleared)
        Rebuild();
}

void TDataSetTreeModel::DataSetChanged()
{
    // The nodes come first: CurrentIndex can only find the current row once it has a node.
    Synchronize();
    emit CurrentNodeChanged(CurrentIndex());
    SyncView();
}

void TDataSetTreeModel::RowValuesChanged(int displayRow)
{
    // Following a single row avoids reading the whole dataset; whatever FollowRow cannot settle
    // goes to the full comparison.
    if (!FollowRow(displayRow))
        Synchronize();
    emit CurrentNodeChanged(CurrentIndex());
    SyncView();
}

// Returns false before touching anything, so the caller can still run Synchronize on an unchanged
// tree.
bool TDataSetTreeModel::FollowRow(int displayRow)
{
    TDataSet* ds = DataSet();
    if (FCleared || !Readable() || FTop.empty() || ds->State() != dsBrowse || displayRow < 0
        || displayRow >= ds->Rows().DisplayRowCount())
        return false;
    TRowInfo row;
    {
        // The scope ends with this block, before the move and the signals below make views read
        // other rows.
        TDataSet::TRecordScope scope(*ds, displayRow);
        row = {ds->FindField(FKeyField)->Value(), ds->FindField(FParentField)->Value(), ds->Rows().BookmarkAt(displayRow)};
    }
    TNode* n = NodeOfBookmark(row.Bookmark);
    // A new key re-parents the rows below it: every row must be read.
    if (!n || !FieldValuesEqual(n->Key, row.Key))
        return false;
    if (!FieldValuesEqual(n->Parent, row.Parent)) {
        // The root node stays whatever its row's parent says.
        const bool keepsPlace = !FRootID.isNull() && !n->ParentNode;
        if (!keepsPlace) {
            TNode* wanted = NodeOfKey(row.Parent);
            // A row that becomes a top row or leaves the tree is the full sync's.
            if (!wanted || Reaches(wanted, n))
                return false;
            // Only this node moves, its branch with it; the rows below still name the same key.
            if (wanted != n->ParentNode)
                Move(n, wanted);
        }
        n->Parent = row.Parent;
        n->Data.ParentID = KeyInt(row.Parent);
    }
    emit dataChanged(IndexOfNode(n, 0), IndexOfNode(n, columnCount() - 1));
    return true;
}

void TDataSetTreeModel::Scrolled()
{
    emit CurrentNodeChanged(CurrentIndex());
    SyncView();
}

// Decides by comparing the current record with its node whether only texts changed or the tree's
// shape did. The field passed in is not used.
void TDataSetTreeModel::RecordChanged(TField* field)
{
    TDataSet* ds = DataSet();
    if (!ds || FCleared)
        return;
    TNode* node = NodeOfBookmark(ds->Rows().BookmarkAt(ds->Rows().CurrentDisplayRow()));
    // While a row is edited only its texts show; its place follows the post.
    if (ds->State() != dsBrowse) {
        if (node)
            emit dataChanged(IndexOfNode(node, 0), IndexOfNode(node, columnCount() - 1));
        return;
    }
    TField* key = ds->FindField(FKeyField);
    TField* parentField = ds->FindField(FParentField);
    // A row without a node, a missing key field, or a key or parent other than the node's calls
    // for the full comparison.
    const bool structural = !node || !key || !parentField || !FieldValuesEqual(key->Value(), node->Key)
        || !FieldValuesEqual(parentField->Value(), node->Parent);
    if (structural) {
        Synchronize();
        SyncView();
        return;
    }
    emit dataChanged(IndexOfNode(node, 0), IndexOfNode(node, columnCount() - 1));
}

// ---------------------------------------------------------------------------
// Lookups

QModelIndex TDataSetTreeModel::IndexOfNode(TNode* node, int column) const
{
    // The index carries the node as its internal pointer, which the other methods cast back. Row
    // must therefore be right at the moment the index is made.
    return node ? createIndex(node->Row, column, node) : QModelIndex();
}

QModelIndex TDataSetTreeModel::IndexOfKey(const QVariant& key, int column) const
{
    return IndexOfNode(NodeOfKey(key), column);
}

// Expects an index of this model; unlike ItemData it does not check the owner before casting.
QVariant TDataSetTreeModel::KeyOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<TNode*>(index.internalPointer())->Key : QVariant();
}

// The pointer leads into the node and is valid only until that node is removed or the tree is
// rebuilt.
TItemData* TDataSetTreeModel::ItemData(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this ? &static_cast<TNode*>(index.internalPointer())->Data : nullptr;
}

int TDataSetTreeModel::DisplayRowOfNode(const TNode* node) const
{
    TDataSet* ds = DataSet();
    return ds && node ? ds->Rows().DisplayRowOf(node->Bookmark) : -1;
}

QModelIndex TDataSetTreeModel::CurrentIndex() const
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active())
        return {};
    // Invalid when the current row has no node, for instance a row outside the root's branch.
    return IndexOfNode(NodeOfBookmark(ds->Rows().BookmarkAt(ds->Rows().CurrentDisplayRow())), 0);
}

TField* TDataSetTreeModel::ColumnField(int column) const
{
    TDataSet* ds = DataSet();
    if (!ds)
        return nullptr;
    // The extra columns are counted from 1: model column 2 is FExtraColumns[1].
    if (column == 0)
        return ds->FindField(FLabelField);
    return column - 1 < static_cast<int>(FExtraColumns.size()) ? ds->FindField(FExtraColumns[static_cast<size_t>(column - 1)].FieldName) : nullptr;
}

// ---------------------------------------------------------------------------
// The model

QModelIndex TDataSetTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= columnCount())
        return {};
    const auto& list = parent.isValid() ? static_cast<TNode*>(parent.internalPointer())->Children : FTop;
    if (row >= static_cast<int>(list.size()))
        return {};
    return createIndex(row, column, list[static_cast<size_t>(row)].get());
}

QModelIndex TDataSetTreeModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    TNode* n = static_cast<TNode*>(child.internalPointer());
    // Qt's convention: a parent index is in column 0, matching rowCount, which gives children to
    // column 0 only.
    return n->ParentNode ? createIndex(n->ParentNode->Row, 0, n->ParentNode) : QModelIndex();
}

int TDataSetTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return static_cast<int>(FTop.size());
    if (parent.column() != 0)
        return 0;
    return static_cast<int>(static_cast<TNode*>(parent.internalPointer())->Children.size());
}

int TDataSetTreeModel::columnCount(const QModelIndex&) const
{
    return 1 + static_cast<int>(FExtraColumns.size());
}

QVariant TDataSetTreeModel::data(const QModelIndex& index, int role) const
{
    TDataSet* ds = DataSet();
    if (!index.isValid() || !ds || !ds->Active())
        return {};
    TNode* n = static_cast<TNode*>(index.internalPointer());
    // The key is kept in the node, so this role needs no dataset row.
    if (role == KeyRole)
        return n->Key;
    const int row = DisplayRowOfNode(n);
    TField* f = ColumnField(index.column());
    // The row may have left the dataset before the tree has followed; the cell is blank until
    // then.
    if (row < 0 || !f)
        return {};
    try {
        // The fields read this node's row as long as the scope lives, so both callbacks below can
        // use them too.
        TDataSet::TRecordScope scope(*ds, row);
        switch (role) {
        case Qt::DisplayRole:
            return f->DisplayText();
        case Qt::EditRole:
            return f->Text();
        case TDataSetTableModel::FieldValueRole:
            return f->Value();
        case Qt::BackgroundRole:
        case Qt::ForegroundRole:
        case Qt::FontRole: {
            if (!OnGetCellParams)
                return {};
            TCellParams p;
            p.Row = row;
            p.Column = index.column();
            p.Field = f;
            p.Current = row == ds->Rows().CurrentDisplayRow();
            // GridColumn stays null for tree cells, so a callback shared with the table model has
            // to allow for that.
            OnGetCellParams(ds, p);
            return CellParamsRoleValue(p, role);
        }
        default:
            return OnNodeData ? OnNodeData(index, role) : QVariant();
        }
    } catch (const std::exception&) {
        // Views ask for data while painting, so a failed read gives an empty cell instead of an
        // exception passing through Qt.
        return {};
    }
}

bool TDataSetTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    TDataSet* ds = DataSet();
    if (!index.isValid() || !ds || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    TNode* n = static_cast<TNode*>(index.internalPointer());
    try {
        // Editing works on the current record, so the cursor moves to the node's row first. The
        // node is not used after this line, since the post may move or remove it.
        ds->Rows().MoveToDisplayRow(DisplayRowOfNode(n));
        ds->Edit();
        ColumnField(index.column())->SetText(value.toString());
        ds->Post();
        return true;
    } catch (const EAbort&) {
        // EAbort is the silent way to stop an edit: it is refused without a report.
        return false;
    } catch (const std::exception& e) {
        ReportDataError(OnEditError, e);
        return false;
    }
}

Qt::ItemFlags TDataSetTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    TDataSet* ds = DataSet();
    TField* f = ColumnField(index.column());
    // Calculated and read-only fields take no input, and setData asks here again before it writes.
    if (!ReadOnly && ds && f && ds->CanModify() && !f->ReadOnly() && !f->Calculated())
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant TDataSetTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // An empty title falls back to the field's display label, which column 0 always uses.
    if (section > 0 && section - 1 < static_cast<int>(FExtraColumns.size()) && !FExtraColumns[static_cast<size_t>(section - 1)].Title.isEmpty())
        return FExtraColumns[static_cast<size_t>(section - 1)].Title;
    const TField* f = ColumnField(section);
    return f ? f->DisplayLabel() : QVariant();
}

// ---------------------------------------------------------------------------
// A view that shares the current row

void TDataSetTreeModel::AttachView(TAttachedView view)
{
    FView = std::move(view);
    // The connection is made to the selection model the view has now; one set on the view later is
    // not followed.
    QItemSelectionModel* selection = FView.Selection ? FView.Selection() : nullptr;
    if (!selection)
        return;
    connect(selection, &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                TDataSet* ds = DataSet();
                // FSyncing is set while SyncView moves the view, so that change does not come back
                // as a cursor move.
                if (FSyncing || !ds || !ds->Active() || !current.isValid())
                    return;
                // The cursor move may call SyncView through Scrolled; the flag makes that call
                // return at once.
                FSyncing = true;
                try {
                    ds->Rows().MoveToDisplayRow(DisplayRowOfNode(static_cast<TNode*>(current.internalPointer())));
                } catch (const EAbort&) {
                } catch (const std::exception& e) {
                    ReportDataError(OnEditError, e);
                }
                FSyncing = false;
                // If the dataset refused to move, its cursor is still on the old row and this
                // takes the view back there.
                SyncView();
            });
    SyncView();
}

void TDataSetTreeModel::SyncView()
{
    QItemSelectionModel* selection = FView.Selection ? FView.Selection() : nullptr;
    if (!selection || FSyncing)
        return;
    const QModelIndex idx = CurrentIndex();
    // Compares nodes, not indexes: if the view is already on this row in another column, its
    // column is left alone.
    if (!idx.isValid() || selection->currentIndex().internalPointer() == idx.internalPointer())
        return;
    FSyncing = true;
    if (FView.MoveTo)
        FView.MoveTo(idx);
    FSyncing = false;
}
