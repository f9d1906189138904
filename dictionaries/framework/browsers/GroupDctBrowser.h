#pragma once
// TfmGroupDctBrowser: the dataset list window with a group tree on its
// left. The tree shows the folders of a dictionary or archive, the grid the
// objects of the selected folder. It adds to the base window the group
// dataset and the writing of its rows, adding, renaming, moving and
// reordering groups, moving objects up and down within their group and
// into another group by drag and drop, the folders' access lists (folders
// the user may not see are left out; read-only folders lock tree and grid)
// and the remembered group.
//
// A descendant names the group table, key and naming field and gives the
// statement that selects the groups (GetGroupsSelectSQL: key, PARENT,
// SEQUENCE_ID, the name and, with UseGroupGUID, GUID). Its object dataset
// carries the group key column and takes the selected group through the
// parameter DGROUP_ID.
//
// Every move (up and down, and by drag and drop) is written and committed
// at once, so that closing the window, also by Cancel, keeps it.

#include "core/forms/AppDlg.h"
#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "dictionaries/framework/model/DctTypes.h"

#include <QPoint>
#include <QVariant>

class QSplitter;
class QLabel;
class QMimeData;

// Makes the dialog that names a group (TfmGrpEntryEditor by default).
using TGroupEditorFactory = std::function<std::unique_ptr<TfmAppDlg>(QWidget* owner)>;
// May refuse a new group name.
using TEditGroupEvent = std::function<void(QObject* sender, const QString& text, bool& allowChange)>;

class TfmGroupDctBrowser : public TfmAbstDctBrowser, public IDocumentListOwner {
    Q_OBJECT
public:
    // The list whose version a saved access list of a folder moves.
    TDocumentListType DocumentListType() const override { return GetDocType(); }
    QString GroupTblName() const { return GetGroupTblName(); }
    QString GroupKeyField() const { return GetGroupKeyField(); }
    QString GroupNamingField() const { return GetGroupNamingField(); }
    QVariant CurrentGroupID() const { return FCurrentGroupID; }
    bool SequenceChanged() const { return FSequenceChanged; }

    void ShowGroups(bool show);
    void RefreshGroups();
    void RenameGroup();
    void RestrictToGroupMoveActions();
    void SyncGroupACL(TNodeDataEventKind kind);
    // The signed-in user's level on a group under the window's access-list kind.
    TAccessType GetGroupAccessType(int groupKey) const;
    bool IsGroupObjVisible(int groupKey) const;
    bool IsGroupModifiable(int groupKey) const;
    bool IsTreeGroupModifiable(TDBTreeView* tree) const;
    void LocateLastGroup();
    // acGroupUp / acGroupDown, for the tree's group or the grid's object.
    void MoveSequence(bool down);

    // ---- Drag and drop
    // A press on the grid arms a drag of its current object, the move that
    // takes the pointer more than 15 pixels (across plus down) away starts it.
    void GridMouseDown(const QPoint& pos);
    bool GridDragDistanceReached(const QPoint& pos) const;
    bool DragArmed() const { return DragInProgress; }
    // The mime data of a drag of this window's current object / group.
    QMimeData* ObjectDragData() const;
    QMimeData* GroupDragData() const;
    // Whether the tree takes the dragged data onto the node, and the drop.
    bool TreeAcceptsDrop(const QMimeData* data, const QModelIndex& target) const;
    void DropOnTree(const QMimeData* data, const QModelIndex& target);
    void DropOnGrid();

    QWidget* pnlGroups;
    QLabel* pnlGrTitle;
    TDBTreeView* dbtGroups;
    QSplitter* splGroups;
    TDataSource* dsGroups;
    TpFIBDataSet fdsGroups{QStringLiteral("fdsGroups")};
    QAction* acGroupUp;
    QAction* acGroupDown;
    QAction* acSetACLGroup;
    QAction* acGroupRename;
    QAction* tbGroupSep1;
    QAction* tbGroupSep2;
    QToolButton* tbGroupUp;
    QToolButton* tbGroupDown;
    TEditGroupEvent FEditGroupEvent;

    QString GroupsDeleteSQL, GroupsUpdateSQL, GroupsInsertSQL;

protected:
    explicit TfmGroupDctBrowser(const TBrowserArgs& args);

    // ---- Virtual operations added
    virtual void SetupGroupsDataSet(bool) {}
    virtual void GroupsCallback();
    // Writes one cached change of a group row on the window's transaction.
    virtual void GroupsDataSetEvent(TDataSet* dataSet, TUpdateKind kind, TUpdateAction& action);
    virtual TGroupEditorFactory GetGroupEditorClass() const;
    virtual bool IsGroupVisible(TDBTreeView* tree) const;
    virtual bool UseGroupGUID() const { return false; }
    virtual bool EditGroup();
    virtual bool EnableGroupTreeForceUpdate() const { return false; }
    virtual void AfterGroupMove();
    virtual int GetGroupImageIndex(const QModelIndex& node) const;
    virtual TEntryEditorFactory GetAbstGroupEditorClass() const;
    virtual QString GetGroupKeyField() const { return {}; }
    virtual QString GetGroupNamingField() const { return {}; }
    virtual QString GetGroupTblName() const { return {}; }
    // A procedure run at close after a reordering (empty: none).
    virtual QString GetGroupSequenceProcName() const { return {}; }
    virtual bool UseLastGroupPosition() const { return false; }
    virtual TDataSet* GetGrpPosDataSet() const;
    virtual QString GetGrpPosKeyField() const { return GroupKeyField(); }
    virtual void SetEditLock(TAccessType access);
    virtual void SetSequenceFromGroup(TDataSet* dataSet);
    virtual bool IsActionFree(QAction* action, TAccessType access) const;
    virtual void RefreshGroupTree(TDBTreeView* tree);
    virtual void AfterGroupDataChanged(TDBTreeView* tree, const QString& keyField) {}
    virtual void AfterGroupUpdate(TUpdateKind kind) {}
    // The document list of the window's documents.
    virtual TDocumentListType GetDocType() const { return dltUnknown; }
    virtual int GetGroupRootID() const { return 1; }
    // Whether a dragged object (objectDrag) or group `key` may be dropped
    // on the group `targetKey`; a refusal shows its own message.
    virtual bool AllowGroupDrop(bool objectDrag, int key, int targetKey) { return true; }
    virtual QString GetGroupsSelectSQL() const = 0;

    // ---- Overrides of the base
    void InitBrowser() override;
    void PrepareData() override;
    bool EditGridRecord() override;
    bool DeleteCurrentRecord() override;
    int GetNewKey(bool negate, const QString& tableName) override;
    void AfterDataChanged() override;
    int CopyRecord(int key) override;
    void DataScrolled() override;
    void UpdateActions(QWidget* control) override;
    void BindTransaction() override;
    bool AutoOpenDataSet() const override { return false; }
    void BindRowPosVar() override;
    void StoreRowPosition() override;
    void DoCloseBrowser() override;
    bool InsertGridRecord() override;
    void NewRowDefaults(TDataSet* dataSet) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Starts the platform's drag (tests look at the data instead).
    virtual void StartDrag(QWidget* source, QMimeData* data);

    bool FSequenceChanged = false;
    bool FIsSynchDocACL = false;
    bool FIsGroupRename = false;
    bool FdbtGroupsRO = false;
    bool FdgrDDBRO = false;
    int OGid = 0;
    bool DragInProgress = false;
    int DragStartX = 0;
    int DragStartY = 0;
    int RootParent = 0;
    QVariant FCurrentGroupID;

private:
    void BuildGroupsPart();
    void fdsGroupsUpdateRecord(TDataSet* dataSet, TUpdateKind kind, TUpdateAction& action);
    void fdsGroupsAfterInsert();
    void fdsGroupsAfterOpen();
    void fdsGroupsAfterPost();
    void fdsGroupsAfterScroll();
    bool IsRootParentChange() const;
    int NewGroupKey();
    int CurrentGroupKey() const;
    int SelectedNodeKey() const;
    bool InsertGroup();
    bool DeleteGroup();
    void ApplyGroupAccess(TAccessType access);
    void ApplyGroupChanges();
    // Writes what the moves changed and commits, keeping the transaction.
    void CommitMove();
    void ShowTreeMenu(const QPoint& pos);
    void UpdateNodeImage(const QModelIndex& node);
    void LocateGroupOfSelKey();
    bool TreeViewportEvent(QEvent* event);
    bool IsOwnDrag(const QMimeData* data, const char* kind) const;
    QPoint FTreePressPos;
    bool FTreeDragArmed = false;
};
