#pragma once
// A tree model over a self-referencing dataset: every row carries a key, the
// key of its parent row and a label. With a root key, the tree is that row
// and the rows below it; without one, every row whose parent is not a key of
// the dataset is a top-level node. A row that reaches no top node (a
// missing parent, a cycle) has no node.
//
// A build puts children in the dataset's row order. After that the nodes
// keep their order while the dataset changes: a node takes its row's new
// key, parent and texts; a node whose row went, or that no longer reaches
// a top node, leaves with its branch; a new row gets a node under its
// parent's node, and a node whose parent changed moves under the new one,
// both last among their siblings. Each change is announced as exactly the
// rows that came, went or moved; only a build resets the model. Nodes are
// found by key through an index, not by walking the tree.
//
// AttachView (platform/grid/ModelViews.h) keeps a view's current node and
// the dataset's cursor together (a view that follows the cursor its own
// way, the data-aware tree view, listens to CurrentNodeChanged instead).

#include "platform/dataset/DataSetTableModel.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QSet>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

// What a node carries besides its place: the key and parent key of its
// row as integers (0 for keys of another kind), and a pointer free for the
// window that shows the tree (the model never reads it).
struct TItemData {
    int Data = 0;
    int ParentID = 0;
    void* DataObject = nullptr;
};

class TDataSetTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    static constexpr int KeyRole = Qt::UserRole + 2;

    explicit TDataSetTreeModel(QObject* parent = nullptr);
    ~TDataSetTreeModel() override;

    TDataSource* DataSource() const { return FLink.DataSource(); }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const { return FLink.DataSet(); }

    void SetFields(const QString& keyField, const QString& parentField, const QString& labelField);
    const QString& KeyField() const { return FKeyField; }
    const QString& ParentField() const { return FParentField; }
    const QString& LabelField() const { return FLabelField; }
    // Null: every row whose parent is missing is a top-level node.
    void SetRootID(const QVariant& rootId);
    const QVariant& RootID() const { return FRootID; }
    // More columns beside the label (the label is column 0).
    void AddColumn(const QString& fieldName, const QString& title = {});

    // The first node with that key (invalid when none).
    QModelIndex IndexOfKey(const QVariant& key, int column = 0) const;
    QVariant KeyOf(const QModelIndex& index) const;
    // The node's data; null for an invalid index.
    TItemData* ItemData(const QModelIndex& index) const;
    // The node of the dataset's current row (invalid when it has none).
    QModelIndex CurrentIndex() const;
    int NodeCount() const { return FNodeCount; }
    // Every node in tree order: depth first, children in their order.
    std::vector<QModelIndex> Nodes() const;

    // Every node anew from the rows (a reset of the model).
    void Rebuild();
    // Brings the nodes in step with the rows, keeping them and their order
    // as described above.
    void Synchronize();
    // Empties the tree and leaves it empty, whatever the dataset does, until
    // the next Rebuild.
    void Clear();
    bool Cleared() const { return FCleared; }

    TGetCellParamsEvent OnGetCellParams;
    TDataErrorEvent OnEditError;
    // Roles the model does not answer itself (a view's images), asked of the
    // window that shows the tree.
    std::function<QVariant(const QModelIndex& index, int role)> OnNodeData;
    bool ReadOnly = true; // labels are edited through the dataset when false

    void AttachView(TAttachedView view);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void CurrentNodeChanged(const QModelIndex& index);

private:
    struct TNode {
        QVariant Key;
        QVariant Parent;
        TBookmark Bookmark;
        TNode* ParentNode = nullptr;
        int Row = 0;
        std::vector<std::unique_ptr<TNode>> Children;
        TItemData Data;
    };
    // One row of the dataset as the tree reads it.
    struct TRowInfo {
        QVariant Key;
        QVariant Parent;
        TBookmark Bookmark;
    };
    class TLink : public TDataLink {
    public:
        explicit TLink(TDataSetTreeModel& model) : FModel(model) {}
    protected:
        void ActiveChanged() override { FModel.Reopened(); }
        void DataSetChanged() override { FModel.DataSetChanged(); }
        void DataSetScrolled() override { FModel.Scrolled(); }
        void RecordChanged(TField* field) override { FModel.RecordChanged(field); }
        void LayoutChanged() override { FModel.Reopened(); }
        void RowValuesChanged(int displayRow) override { FModel.RowValuesChanged(displayRow); }
    private:
        TDataSetTreeModel& FModel;
    };

    bool Readable() const;
    std::vector<TRowInfo> ReadRows() const;
    void Reopened();
    void DataSetChanged();
    void Scrolled();
    void RecordChanged(TField* field);
    // One row's values changed in place: only its node follows (a new
    // parent moves it); what one row cannot settle syncs every row.
    void RowValuesChanged(int displayRow);
    bool FollowRow(int displayRow);
    std::vector<std::unique_ptr<TNode>>& Siblings(TNode* parentNode);
    static std::unique_ptr<TNode> NewNode(const TRowInfo& row);
    // A node of the row under `parentNode`, placed last, during a build.
    TNode* MakeNode(const TRowInfo& row, TNode* parentNode);
    void Register(TNode* node);
    void Unregister(TNode* node);
    TNode* NodeOfKey(const QVariant& key) const;
    void Append(TNode* parentNode, std::unique_ptr<TNode> node);
    void Remove(TNode* node);
    void Move(TNode* node, TNode* newParent);
    bool Reaches(const TNode* node, const TNode* ancestor) const;
    void AddPendingRows(const std::vector<TRowInfo>& rows, const QSet<QString>& keys, const std::vector<bool>& hasNode);
    void DropNodes();
    // Places the rows waiting under each node's key (in row order) below the
    // nodes of `pending`, then below the nodes placed, breadth first.
    void PlaceBelow(std::deque<TNode*> pending, const std::vector<TRowInfo>& rows,
                    const QHash<QString, std::vector<size_t>>& byParent, std::vector<bool>& placed,
                    const std::function<TNode*(TNode* parentNode, const TRowInfo& row)>& place);
    static QSet<QString> KeysOf(const std::vector<TRowInfo>& rows);
    // Without a root: a row whose parent is no row's key (or itself) is a top node.
    bool IsTopRow(const TRowInfo& row, const QSet<QString>& keys) const;
    TNode* NodeOfBookmark(const TBookmark& bookmark) const;
    QModelIndex IndexOfNode(TNode* node, int column) const;
    TField* ColumnField(int column) const;
    int DisplayRowOfNode(const TNode* node) const;
    void SyncView();

    TLink FLink{*this};
    QString FKeyField, FParentField, FLabelField;
    QVariant FRootID;
    std::vector<TDBGridColumn> FExtraColumns;
    std::vector<std::unique_ptr<TNode>> FTop;
    // The indexes of the nodes: the first node of each key, every node by its row.
    QHash<QString, TNode*> FByKey;
    QHash<QByteArray, TNode*> FByBookmark;
    int FNodeCount = 0;
    bool FCleared = false;
    TAttachedView FView;
    bool FSyncing = false;
};
