#pragma once
// A tree model over a self-referencing dataset: every row carries a key, the
// key of its parent row and a label. With a root key, the tree is that row
// and the rows below it; without one, every row whose parent is not a key of
// the dataset is a top-level node. Children keep the dataset's row order.
// The model rebuilds when rows, keys or parents change, updates a node when
// its row's other values change, and AttachView keeps a view's current node
// and the dataset's cursor together.

#include "platform/dataset/DataSetTableModel.h"

#include <QAbstractItemModel>
#include <QHash>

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

    QModelIndex IndexOfKey(const QVariant& key, int column = 0) const;
    QVariant KeyOf(const QModelIndex& index) const;
    // The node of the dataset's current row (invalid when it has none).
    QModelIndex CurrentIndex() const;
    int NodeCount() const { return static_cast<int>(FNodes.size()); }
    void Rebuild();

    TGetCellParamsEvent OnGetCellParams;
    TDataErrorEvent OnEditError;
    bool ReadOnly = true; // labels are edited through the dataset when false

    void AttachView(QAbstractItemView* view);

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
        std::vector<TNode*> Children;
    };
    class TLink : public TDataLink {
    public:
        explicit TLink(TDataSetTreeModel& model) : FModel(model) {}
    protected:
        void ActiveChanged() override { FModel.Rebuild(); }
        void DataSetChanged() override { FModel.Rebuild(); }
        void DataSetScrolled() override { FModel.Scrolled(); }
        void RecordChanged(TField* field) override { FModel.RecordChanged(field); }
        void LayoutChanged() override { FModel.Rebuild(); }
    private:
        TDataSetTreeModel& FModel;
    };

    void Scrolled();
    void RecordChanged(TField* field);
    TNode* NodeOfBookmark(const TBookmark& bookmark) const;
    QModelIndex IndexOfNode(TNode* node, int column) const;
    TField* ColumnField(int column) const;
    int DisplayRowOfNode(const TNode* node) const;
    void SyncView();

    TLink FLink{*this};
    QString FKeyField, FParentField, FLabelField;
    QVariant FRootID;
    std::vector<TDBGridColumn> FExtraColumns;
    std::vector<std::unique_ptr<TNode>> FNodes;
    std::vector<TNode*> FTop;
    QHash<QByteArray, TNode*> FByBookmark;
    QPointer<QAbstractItemView> FView;
    bool FSyncing = false;
};
