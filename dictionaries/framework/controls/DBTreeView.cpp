#include "dictionaries/framework/controls/DBTreeView.h"

#include "platform/dataset/DataSet.h"
#include "platform/dataset/DataSetTreeModel.h"
#include "platform/dataset/DataSource.h"

TDBTreeView::TDBTreeView(QWidget* parent) : QTreeView(parent), FModel(new TDataSetTreeModel(this))
{
    setObjectName(QStringLiteral("DBTreeView"));
    setHeaderHidden(true);
    setModel(FModel);
    FTimer.setInterval(DefaultNavigationDelay);
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, [this] { NavigationTimer(); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (!FFollowing)
            Change(current);
    });
    connect(FModel, &TDataSetTreeModel::CurrentNodeChanged, this, [this](const QModelIndex& node) { FollowDataSet(node); });
    connect(FModel, &QAbstractItemModel::modelAboutToBeReset, this, [this] { ModelAboutToReset(); });
    connect(FModel, &QAbstractItemModel::modelReset, this, [this] { ModelWasReset(); });
}

TDBTreeView::~TDBTreeView()
{
    FTimer.stop();
    FRetrieved = false;
}

TDataSet* TDBTreeView::BoundDataSet() const
{
    return FDataSource ? FDataSource->DataSet() : nullptr;
}

void TDBTreeView::SetDataSource(TDataSource* source)
{
    // Sources are told apart by name, as the windows' layouts name them.
    if (source && FDataSource && source != FDataSource && !source->objectName().isEmpty()
        && source->objectName() == FDataSource->objectName())
        return;
    if (FRetrieved || !source)
        Reset();
    FDataSource = source;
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

void TDBTreeView::SetRootID(int rootID)
{
    if (rootID == FRootID)
        return;
    if (FRetrieved)
        Reset();
    FRootID = rootID;
    Rebind();
}

void TDBTreeView::SetNavigationDelay(int milliseconds)
{
    if (milliseconds == FTimer.interval())
        return;
    FTimer.setInterval(milliseconds);
    if (milliseconds == 0)
        FTimer.stop();
}

void TDBTreeView::Rebind()
{
    if (IsRetrieveable())
        Retrieve();
    else
        Reset();
}

bool TDBTreeView::IsRetrieveable() const
{
    TDataSet* ds = BoundDataSet();
    return ds && ds->Active() && !FDataField.isEmpty() && ds->FindField(FDataField) && !FLabelField.isEmpty()
        && !FParentField.isEmpty();
}

void TDBTreeView::Reset()
{
    FRetrieved = false;
    FTimer.stop();
    FPending = QPersistentModelIndex();
    if (FModel->DataSource())
        FModel->SetDataSource(nullptr);
}

void TDBTreeView::Retrieve()
{
    if (!IsRetrieveable())
        throw ETreeNotRetrieveable(QStringLiteral("Не могу заполнить дерево. Возможно, не определены некоторые свойства."));
    FRetrieved = false;
    TDataSet* ds = BoundDataSet();
    FModel->SetFields(FDataField, FParentField, FLabelField);
    FModel->SetRootID(FRootID);
    if (FModel->DataSource() != FDataSource)
        FModel->SetDataSource(FDataSource);
    else
        FModel->Rebuild();
    FRetrieved = true;
    // The cursor ends on the root row.
    if (FindNode(FRootID).isValid())
        ds->Locate(FDataField, FRootID);
    RestoreExpanded();
    FollowDataSet(FModel->CurrentIndex());
    if (OnEndRetrieve)
        OnEndRetrieve(this, NodeCount());
}

void TDBTreeView::ModelAboutToReset()
{
    if (FRetrieved)
        FExpanded = Expanded();
}

void TDBTreeView::ModelWasReset()
{
    if (!FRetrieved)
        return;
    RestoreExpanded();
    FollowDataSet(FModel->CurrentIndex());
}

void TDBTreeView::FollowDataSet(const QModelIndex& node)
{
    if (!node.isValid() || node == currentIndex())
        return;
    FFollowing = true;
    setCurrentIndex(node);
    FFollowing = false;
}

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
    if (!FRetrieved || !FPending.isValid() || !ds || ds->State() == dsInsert)
        return;
    const int key = KeyOf(FPending);
    TField* keyField = ds->FindField(FDataField);
    if (keyField && keyField->Value().toInt() == key)
        return;
    ds->Locate(FDataField, key);
}

void TDBTreeView::NavigateNow(const QModelIndex& node)
{
    FPending = node;
    NavigationTimer();
}

int TDBTreeView::KeyOf(const QModelIndex& node) const
{
    return FModel->KeyOf(node).toInt();
}

void TDBTreeView::CollectKeys(const QModelIndex& parent, std::vector<int>& keys, std::vector<QString>* labels) const
{
    for (int r = 0; r < FModel->rowCount(parent); ++r) {
        const QModelIndex node = FModel->index(r, 0, parent);
        keys.push_back(KeyOf(node));
        if (labels)
            labels->push_back(node.data(Qt::DisplayRole).toString());
        CollectKeys(node, keys, labels);
    }
}

std::vector<int> TDBTreeView::NodeKeys() const
{
    std::vector<int> keys;
    CollectKeys(QModelIndex(), keys, nullptr);
    return keys;
}

QModelIndex TDBTreeView::FindNode(int key) const
{
    return FModel->IndexOfKey(key);
}

int TDBTreeView::FindItemData(int key) const
{
    const std::vector<int> keys = NodeKeys();
    auto it = std::find(keys.begin(), keys.end(), key);
    return it == keys.end() ? -1 : static_cast<int>(it - keys.begin());
}

int TDBTreeView::FindItemText(const QString& text) const
{
    std::vector<int> keys;
    std::vector<QString> labels;
    CollectKeys(QModelIndex(), keys, &labels);
    auto it = std::find(labels.begin(), labels.end(), text);
    return it == labels.end() ? -1 : static_cast<int>(it - labels.begin());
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

QStringList TDBTreeView::Expanded()
{
    if (!FRetrieved)
        return FExpanded;
    QStringList keys;
    std::vector<int> all;
    CollectKeys(QModelIndex(), all, nullptr);
    for (int key : all) {
        if (isExpanded(FindNode(key)))
            keys << QString::number(key);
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
    for (int key : NodeKeys()) {
        const qsizetype at = FExpanded.indexOf(QString::number(key));
        if (at >= 0) {
            expand(FindNode(key));
            FExpanded.removeAt(at);
        }
    }
}

QModelIndex TDBTreeView::SelectedNodeOrRaise(const QString& message) const
{
    const QModelIndex node = currentIndex();
    if (!node.isValid())
        throw ETreeNotFindItem(message);
    return node;
}

int TDBTreeView::CreateDataRow(const QString& text, int parentID)
{
    TDataSet* ds = BoundDataSet();
    ds->Append();
    ds->FieldByName(FParentField).SetValue(parentID);
    int key = 0;
    if (OnGetKey)
        OnGetKey(this, key);
    ds->FieldByName(FDataField).SetValue(key);
    ds->FieldByName(FLabelField).SetValue(text);
    ds->Post();
    FollowDataSet(FindNode(key));
    return key;
}

int TDBTreeView::DBAdd(const QModelIndex& node, const QString& text)
{
    if (node.isValid())
        NavigateNow(node);
    int parentID = 0;
    if (node.parent().isValid()) {
        parentID = KeyOf(node.parent());
    } else if (TDataSet* ds = BoundDataSet(); ds && node.isValid()) {
        const int row = FindDataSourceData(KeyOf(node));
        if (row >= 0) {
            TDataSet::TRecordScope scope(*ds, row);
            parentID = ds->FieldByName(FParentField).Value().toInt();
        }
    }
    const int key = CreateDataRow(text, parentID);
    BoundDataSet()->Locate(FDataField, key);
    return key;
}

int TDBTreeView::DBAddChild(const QModelIndex& node, const QString& text)
{
    if (node.isValid())
        NavigateNow(node);
    const int key = CreateDataRow(text, KeyOf(node));
    BoundDataSet()->Locate(FDataField, key);
    return key;
}

void TDBTreeView::DBDelete()
{
    const QModelIndex node = SelectedNodeOrRaise(QStringLiteral("Не могу удалить элемент дерева."));
    if (KeyOf(node) == FRootID)
        throw ETreeNotDeleteItem(QStringLiteral("Не могу удалить корневой элемент."));
    if (FModel->rowCount(node) > 0)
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
    if (!node.isValid())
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
