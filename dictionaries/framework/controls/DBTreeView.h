#pragma once
// A tree bound to a self-referencing dataset (key, parent key, label): the
// rows below one root row as nodes. It is a view over the dataset tree
// model (TDataSetTreeModel), which keeps the nodes in step with inserts,
// deletes, edits and re-parenting done on the dataset and finds nodes by
// key through its index; the view adds what the windows ask of it: the
// dataset's cursor follows the selected node once the user has paused for
// NavigationDelay milliseconds (550 by default, at once when 0), rows are
// added, deleted and re-parented through the tree, labels edited in place,
// images come from icon fields or the node's level, and the build and the
// nodes are announced to the window.
//
// Children appear in the order of their rows when the tree is built; a
// node added or re-parented later goes last among its new siblings.

#include "platform/base/Exceptions.h"
#include "platform/dataset/DataSetTreeModel.h"
#include "platform/grid/DataSourceAccess.h"

#include <QIcon>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <memory>
#include <vector>

class TDataSet;
class TDataSource;
class TField;
class TDBTreeView;

PABULON_EXCEPTION_CLASS(ETreeNotRetrieveable, Exception)
PABULON_EXCEPTION_CLASS(ETreeNotFindItem, Exception)
PABULON_EXCEPTION_CLASS(ETreeNotDeleteItem, Exception)

// What a node carries (TItemData, platform/dataset/DataSetTreeModel.h): the
// key and parent key of its row, and a pointer free for the window. The
// tree owns every record until Reset or its own destruction.

class TDBTreeView : public QTreeView, public TDataAwareControl {
    Q_OBJECT
public:
    static constexpr int DefaultNavigationDelay = 550;
    // Item roles of the nodes.
    static constexpr int KeyRole = TDataSetTreeModel::KeyRole;
    static constexpr int ImageIndexRole = Qt::UserRole + 11;
    static constexpr int SelectedImageIndexRole = Qt::UserRole + 12;

    explicit TDBTreeView(QWidget* parent = nullptr);
    ~TDBTreeView() override;

    // ---- Binding
    TDataSource* DataSource() const override;
    // A source named as the current one is ignored (windows name their sources).
    void SetDataSource(TDataSource* source) override;
    const QString& DataField() const { return FDataField; }
    void SetDataField(const QString& name);
    const QString& ParentField() const { return FParentField; }
    void SetParentField(const QString& name);
    const QString& LabelField() const { return FLabelField; }
    void SetLabelField(const QString& name);
    // Optional integer fields with the node's image and selected-image index.
    const QString& IconField() const { return FIconField; }
    void SetIconField(const QString& name);
    const QString& IconSelectedField() const { return FIconSelectedField; }
    void SetIconSelectedField(const QString& name);
    int RootID() const { return FRootID; }
    void SetRootID(int rootID);
    int NavigationDelay() const { return FTimer.interval(); }
    // Whether a change of node waits for its delay to run out.
    bool NavigationPending() const { return FTimer.isActive(); }
    void SetNavigationDelay(int milliseconds);
    // The image list of the nodes (indices as the icon fields give them).
    const QList<QIcon>& Images() const { return FImages; }
    void SetImages(const QList<QIcon>& images);
    // Labels are edited in place unless read-only or label editing is off.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly);
    bool LabelEditing() const { return FLabelEditing; }
    void SetLabelEditing(bool on);
    // When false ForceUpdate does nothing (read-only pickers whose rows
    // never change skip it).
    bool EnabledForceUpdate = true;
    bool Retrieved() const { return FRetrieved; }
    // The tree model of the nodes.
    TDataSetTreeModel* Items() const { return FItems; }

    // Keys (decimal text) of the expanded nodes; writing re-expands them.
    QStringList Expanded();
    void SetExpanded(const QStringList& keys);

    // ---- Events
    // Supplies the key of a row created through the tree (0 without it).
    std::function<void(TDBTreeView* sender, int& primaryKey)> OnGetKey;
    // May clear `enableDelete` to veto DBDelete.
    std::function<void(TDBTreeView* sender, bool& enableDelete)> BeforeDBDeletion;
    // Before a build, with the number of rows other than the root row.
    std::function<void(TDBTreeView* sender, int rowCount)> OnBeginRetrieve;
    // During a build, with the number of rows placed so far.
    std::function<void(TDBTreeView* sender, int rowCount)> OnRetrieveProgress;
    // After a build, with the number of nodes.
    std::function<void(TDBTreeView* sender, int rowCount)> OnEndRetrieve;
    // Every node that leaves the tree (its data is already gone on Reset).
    std::function<void(TDBTreeView* sender, const QModelIndex& node)> OnDBDeletion;
    // Every node created from a row.
    std::function<void(const QModelIndex& node)> OnAddedNode;
    // The image index of a node when the window decides it (-1: the rules above).
    std::function<int(const QModelIndex& node)> OnGetImageIndex;
    // May change the text of an in-place edit before it is stored.
    std::function<void(TDBTreeView* sender, const QModelIndex& node, QString& text)> OnEdited;
    // Replaces the post after an in-place edit on a database dataset with
    // cached updates.
    std::function<void(const QModelIndex& node)> OnAfterEdit;

    // ---- Building
    bool IsRetrieveable() const;
    // Empties the tree; Retrieved becomes false.
    void Reset();
    // Builds the tree; raises ETreeNotRetrieveable when a binding is missing.
    void Retrieve();
    // Brings every node in step with its row (keys, parents, labels,
    // images), removes nodes without a row and adds nodes for new rows (the
    // model does this by itself on every change of the dataset).
    void ForceUpdate();

    // ---- Nodes
    // Every node's key in tree order.
    std::vector<int> NodeKeys() const;
    int NodeCount() const;
    // The first node (tree order) with that key, or an invalid index.
    QModelIndex FindNode(int key) const;
    // The node itself while it is still in the tree, else an invalid index.
    QModelIndex FindNodeByPtr(const QModelIndex& node) const;
    // The image of an image index (none outside the image list).
    QIcon Image(const QVariant& imageIndex) const;
    // The absolute (tree-order) index of the first node with that key / label, else -1.
    int FindItemData(int key) const;
    int FindItemText(const QString& text) const;
    // The display row of the record with that key, else -1.
    int FindDataSourceData(int key) const;
    // The data of a node, or none (a node without data, an invalid index).
    TItemData* ItemData(const QModelIndex& node) const;
    int KeyOf(const QModelIndex& node) const;

    // ---- Rows through the tree
    // A row beside / under the node, returning the new key.
    int DBAdd(const QModelIndex& node, const QString& text, int imageIndex = -1, int selectedImageIndex = -1);
    int DBAddChild(const QModelIndex& node, const QString& text, int imageIndex = -1, int selectedImageIndex = -1);
    // Inserts and posts one row; its node is selected once the tree made it.
    int CreateDataRow(const QString& text, int parentID, int imageIndex = -1, int selectedImageIndex = -1);
    // Deletes the selected node's row (not the root, not a node with children).
    void DBDelete();
    // Re-parents the selected node's row (not the root, not under itself
    // or its own descendants).
    void DBMove(int newParentID);
    // Stores an in-place edit of the node's label in its row.
    void EditLabel(const QModelIndex& node, QString text);

    // The selection changed: restart the navigation delay (or navigate at once).
    void Change(const QModelIndex& node);
    // Moves the dataset's cursor to the row of the node waiting to be navigated to.
    virtual void NavigationTimer();
    virtual void RestoreExpanded();

private:
    class TLink;
    class TLabelDelegate;

    TDataSet* BoundDataSet() const;
    void Rebind();
    void ApplyFields();
    QVariant NodeData(const QModelIndex& node, int role) const;
    int ImageIndex(const QModelIndex& node) const;
    void NotifyDeletion(const QModelIndex& node);
    static int Level(const QModelIndex& node);
    void EditingChange();
    void ActiveChange();
    void FollowDataSet(const QModelIndex& node);
    void NavigateNow(const QModelIndex& node);
    QModelIndex SelectedNodeOrRaise(const QString& message) const;

    TDataSetTreeModel* FItems;
    std::unique_ptr<TLink> FLink;
    QPointer<TDataSource> FDataSource;
    QString FDataField;
    QString FParentField;
    QString FLabelField;
    QString FIconField;
    QString FIconSelectedField;
    int FRootID = 0;
    bool FRetrieved = false;
    bool FReadOnly = false;
    bool FLabelEditing = true;
    bool FFollowing = false;
    bool FBinding = false;
    // While Reset tells the window of the nodes that go: their data is gone.
    bool FDataGone = false;
    QList<QIcon> FImages;
    QStringList FExpanded;
    QTimer FTimer;
    QPersistentModelIndex FPending;
};
