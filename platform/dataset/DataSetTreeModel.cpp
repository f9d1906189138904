#include "platform/dataset/DataSetTreeModel.h"

#include "platform/dataset/VariantCompare.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace {

// Keys of integer and text columns as one hashable text.
QString KeyText(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d == static_cast<double>(static_cast<qint64>(d)))
            return QString::number(static_cast<qint64>(d));
    }
    return v.toString();
}

} // namespace

TDataSetTreeModel::TDataSetTreeModel(QObject* parent) : QAbstractItemModel(parent) {}

TDataSetTreeModel::~TDataSetTreeModel() = default;

void TDataSetTreeModel::SetDataSource(TDataSource* source)
{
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

void TDataSetTreeModel::SetRootID(const QVariant& rootId)
{
    FRootID = rootId;
    Rebuild();
}

void TDataSetTreeModel::AddColumn(const QString& fieldName, const QString& title)
{
    TDBGridColumn c;
    c.FieldName = fieldName;
    c.Title = title;
    FExtraColumns.push_back(c);
    Rebuild();
}

void TDataSetTreeModel::Rebuild()
{
    beginResetModel();
    FNodes.clear();
    FTop.clear();
    FByBookmark.clear();
    TDataSet* ds = DataSet();
    TField* key = ds ? ds->FindField(FKeyField) : nullptr;
    TField* parentField = ds ? ds->FindField(FParentField) : nullptr;
    if (FLink.Active() && key && parentField) {
        QHash<QString, TNode*> byKey;
        const int rows = ds->DisplayRowCount();
        FNodes.reserve(static_cast<size_t>(rows));
        for (int r = 0; r < rows; ++r) {
            TDataSet::TRecordScope scope(*ds, r);
            auto node = std::make_unique<TNode>();
            node->Key = key->Value();
            node->Parent = parentField->Value();
            node->Bookmark = ds->BookmarkAt(r);
            const QString k = KeyText(node->Key);
            if (!k.isEmpty() && !byKey.contains(k))
                byKey.insert(k, node.get());
            FNodes.push_back(std::move(node));
        }
        const QString root = KeyText(FRootID);
        for (const auto& n : FNodes) {
            const QString k = KeyText(n->Key);
            if (!root.isEmpty()) {
                if (k == root) {
                    if (FTop.empty())
                        FTop.push_back(n.get());
                    continue;
                }
            }
            TNode* p = byKey.value(KeyText(n->Parent), nullptr);
            if (p && p != n.get()) {
                n->ParentNode = p;
                p->Children.push_back(n.get());
            } else if (root.isEmpty()) {
                FTop.push_back(n.get());
            }
        }
        // Keep only what hangs below a top node (drops cycles and strays).
        std::vector<TNode*> stack(FTop.begin(), FTop.end());
        QSet<TNode*> reached;
        for (TNode* t : FTop)
            t->ParentNode = nullptr;
        while (!stack.empty()) {
            TNode* n = stack.back();
            stack.pop_back();
            if (reached.contains(n))
                continue;
            reached.insert(n);
            for (size_t i = 0; i < n->Children.size(); ++i) {
                n->Children[i]->Row = static_cast<int>(i);
                stack.push_back(n->Children[i]);
            }
        }
        for (size_t i = 0; i < FTop.size(); ++i)
            FTop[i]->Row = static_cast<int>(i);
        for (const auto& n : FNodes)
            if (reached.contains(n.get()))
                FByBookmark.insert(n->Bookmark, n.get());
    }
    endResetModel();
    SyncView();
}

TDataSetTreeModel::TNode* TDataSetTreeModel::NodeOfBookmark(const TBookmark& bookmark) const
{
    return FByBookmark.value(bookmark, nullptr);
}

QModelIndex TDataSetTreeModel::IndexOfNode(TNode* node, int column) const
{
    return node ? createIndex(node->Row, column, node) : QModelIndex();
}

QModelIndex TDataSetTreeModel::IndexOfKey(const QVariant& key, int column) const
{
    const QString k = KeyText(key);
    for (const auto& n : FNodes)
        if (KeyText(n->Key) == k && FByBookmark.contains(n->Bookmark))
            return IndexOfNode(n.get(), column);
    return {};
}

QVariant TDataSetTreeModel::KeyOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<TNode*>(index.internalPointer())->Key : QVariant();
}

int TDataSetTreeModel::DisplayRowOfNode(const TNode* node) const
{
    TDataSet* ds = DataSet();
    return ds && node ? ds->DisplayRowOf(node->Bookmark) : -1;
}

QModelIndex TDataSetTreeModel::CurrentIndex() const
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active())
        return {};
    return IndexOfNode(NodeOfBookmark(ds->BookmarkAt(ds->CurrentDisplayRow())), 0);
}

void TDataSetTreeModel::Scrolled()
{
    emit CurrentNodeChanged(CurrentIndex());
    SyncView();
}

void TDataSetTreeModel::RecordChanged(TField* field)
{
    TDataSet* ds = DataSet();
    if (!ds)
        return;
    TField* key = ds->FindField(FKeyField);
    TField* parentField = ds->FindField(FParentField);
    TNode* node = NodeOfBookmark(ds->BookmarkAt(ds->CurrentDisplayRow()));
    const bool structural = !node || !key || !parentField || !FieldValuesEqual(key->Value(), node->Key)
        || !FieldValuesEqual(parentField->Value(), node->Parent);
    if (structural) {
        const bool wasReachable = node != nullptr;
        const bool mayBeReachable = key && parentField && (!key->IsNull());
        if (wasReachable || mayBeReachable)
            Rebuild();
        return;
    }
    emit dataChanged(IndexOfNode(node, 0), IndexOfNode(node, columnCount() - 1));
}

TField* TDataSetTreeModel::ColumnField(int column) const
{
    TDataSet* ds = DataSet();
    if (!ds)
        return nullptr;
    if (column == 0)
        return ds->FindField(FLabelField);
    return column - 1 < static_cast<int>(FExtraColumns.size()) ? ds->FindField(FExtraColumns[static_cast<size_t>(column - 1)].FieldName) : nullptr;
}

QModelIndex TDataSetTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= columnCount())
        return {};
    const std::vector<TNode*>& list = parent.isValid() ? static_cast<TNode*>(parent.internalPointer())->Children : FTop;
    if (row >= static_cast<int>(list.size()))
        return {};
    return createIndex(row, column, list[static_cast<size_t>(row)]);
}

QModelIndex TDataSetTreeModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    TNode* n = static_cast<TNode*>(child.internalPointer());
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
    if (role == KeyRole)
        return n->Key;
    const int row = DisplayRowOfNode(n);
    TField* f = ColumnField(index.column());
    if (row < 0 || !f)
        return {};
    try {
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
            p.Current = row == ds->CurrentDisplayRow();
            OnGetCellParams(ds, p);
            return CellParamsRoleValue(p, role);
        }
        default:
            return {};
        }
    } catch (const std::exception&) {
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
        ds->MoveToDisplayRow(DisplayRowOfNode(n));
        ds->Edit();
        ColumnField(index.column())->SetText(value.toString());
        ds->Post();
        return true;
    } catch (const EAbort&) {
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
    if (!ReadOnly && ds && f && ds->CanModify() && !f->ReadOnly() && !f->Calculated())
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant TDataSetTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section > 0 && section - 1 < static_cast<int>(FExtraColumns.size()) && !FExtraColumns[static_cast<size_t>(section - 1)].Title.isEmpty())
        return FExtraColumns[static_cast<size_t>(section - 1)].Title;
    const TField* f = ColumnField(section);
    return f ? f->DisplayLabel() : QVariant();
}

void TDataSetTreeModel::AttachView(QAbstractItemView* view)
{
    if (view->model() != this)
        view->setModel(this);
    FView = view;
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                TDataSet* ds = DataSet();
                if (FSyncing || !ds || !ds->Active() || !current.isValid())
                    return;
                FSyncing = true;
                try {
                    ds->MoveToDisplayRow(DisplayRowOfNode(static_cast<TNode*>(current.internalPointer())));
                } catch (const EAbort&) {
                } catch (const std::exception& e) {
                    ReportDataError(OnEditError, e);
                }
                FSyncing = false;
                SyncView();
            });
    SyncView();
}

void TDataSetTreeModel::SyncView()
{
    if (!FView || FSyncing || !FView->selectionModel())
        return;
    const QModelIndex idx = CurrentIndex();
    if (!idx.isValid() || FView->currentIndex().internalPointer() == idx.internalPointer())
        return;
    FSyncing = true;
    FView->selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    FView->scrollTo(idx);
    FSyncing = false;
}
