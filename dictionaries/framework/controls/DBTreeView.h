#pragma once
// A tree bound to a self-referencing dataset (key, parent key, label): the
// rows below one root row as nodes. The nodes follow inserts, deletes,
// edits and re-parenting done on the dataset; the dataset's cursor follows
// the selected node once the user has paused for NavigationDelay
// milliseconds (550 by default, at once when 0); rows can be added,
// deleted and re-parented through the tree.

#include "core/Exceptions.h"

#include <QPersistentModelIndex>
#include <QStringList>
#include <QTimer>
#include <QTreeView>
#include <functional>

class TDataSet;
class TDataSource;
class TDataSetTreeModel;

PABULON_EXCEPTION_CLASS(ETreeNotRetrieveable, Exception)
PABULON_EXCEPTION_CLASS(ETreeNotFindItem, Exception)
PABULON_EXCEPTION_CLASS(ETreeNotDeleteItem, Exception)

class TDBTreeView : public QTreeView {
    Q_OBJECT
public:
    static constexpr int DefaultNavigationDelay = 550;

    explicit TDBTreeView(QWidget* parent = nullptr);
    ~TDBTreeView() override;

    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* source);
    const QString& DataField() const { return FDataField; }
    void SetDataField(const QString& name);
    const QString& ParentField() const { return FParentField; }
    void SetParentField(const QString& name);
    const QString& LabelField() const { return FLabelField; }
    void SetLabelField(const QString& name);
    int RootID() const { return FRootID; }
    void SetRootID(int rootID);
    int NavigationDelay() const { return FTimer.interval(); }
    void SetNavigationDelay(int milliseconds);
    bool Retrieved() const { return FRetrieved; }
    TDataSetTreeModel* Model() const { return FModel; }

    // Keys (decimal text) of the expanded nodes; writing re-expands them.
    QStringList Expanded();
    void SetExpanded(const QStringList& keys);

    // Supplies the key of a row created through the tree (0 without it).
    std::function<void(TDBTreeView* sender, int& primaryKey)> OnGetKey;
    // May clear `enableDelete` to veto DBDelete.
    std::function<void(TDBTreeView* sender, bool& enableDelete)> BeforeDBDeletion;
    // After a build, with the number of nodes.
    std::function<void(TDBTreeView* sender, int rowCount)> OnEndRetrieve;

    bool IsRetrieveable() const;
    void Reset();
    // Builds the tree; raises ETreeNotRetrieveable when a binding is missing.
    void Retrieve();
    // Every node's key in tree order.
    std::vector<int> NodeKeys() const;
    int NodeCount() const { return static_cast<int>(NodeKeys().size()); }
    // The node of a key, or an invalid index.
    QModelIndex FindNode(int key) const;
    // The absolute (tree-order) index of the first node with that key / label, else -1.
    int FindItemData(int key) const;
    int FindItemText(const QString& text) const;
    // The position of the record with that key among the dataset's rows, else -1.
    int FindDataSourceData(int key) const;
    int KeyOf(const QModelIndex& node) const;

    // A row beside / under the node, returning the new key.
    int DBAdd(const QModelIndex& node, const QString& text);
    int DBAddChild(const QModelIndex& node, const QString& text);
    int CreateDataRow(const QString& text, int parentID);
    // Deletes the selected node's row (not the root, not a node with children).
    void DBDelete();
    // Re-parents the selected node's row (not the root, not under itself
    // or its own descendants).
    void DBMove(int newParentID);

    // The selection changed: restart the navigation delay (or navigate at once).
    void Change(const QModelIndex& node);
    // Moves the dataset's cursor to the row of the node waiting to be navigated to.
    virtual void NavigationTimer();
    virtual void RestoreExpanded();

private:
    TDataSet* BoundDataSet() const;
    QModelIndex SelectedNodeOrRaise(const QString& message) const;
    void NavigateNow(const QModelIndex& node);
    void Rebind();
    void ModelAboutToReset();
    void ModelWasReset();
    void FollowDataSet(const QModelIndex& node);
    void CollectKeys(const QModelIndex& parent, std::vector<int>& keys, std::vector<QString>* labels) const;

    TDataSetTreeModel* FModel;
    TDataSource* FDataSource = nullptr;
    QString FDataField;
    QString FParentField;
    QString FLabelField;
    int FRootID = 0;
    bool FRetrieved = false;
    QStringList FExpanded;
    QTimer FTimer;
    QPersistentModelIndex FPending;
    bool FFollowing = false;
};
