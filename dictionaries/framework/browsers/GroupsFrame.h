#pragma once
// TfrmGroups: the group tree of a loaded dictionary in a tree view, with
// adding, renaming (in the group name dialog), deleting, moving up and down
// and dragging groups, and the access list of a group. It works on the
// dictionary's tree in memory; with SynchGroupChangesWithDB it also saves
// the tree after each add, rename and delete. Moves and drags are written
// by the next save of the tree or of the dictionary.
//
//   frmGroups->Init(dct, transaction, aclNone, rootID, 173);
//   frmGroups->BuildData();

#include "core/AccessTypes.h"
#include "core/Types.h"
#include "dictionaries/framework/model/DctTypes.h"

#include <QWidget>
#include <functional>

class QAction;
class QMenu;
class QMimeData;
class QTreeWidget;
class QTreeWidgetItem;
class TAbstTree;
class TAppContext;
struct TBrowserHost;
class TFbTransaction;
class TfmGrpEntryEditor;

// Lets the owner replace the group name dialog.
using TOnGetGrpEntryEditorClass = std::function<std::unique_ptr<TfmGrpEntryEditor>()>;
// Lets the owner overrule whether a group may be changed.
using TOnCanEditGroupObject = std::function<void(int groupID, bool& canEdit)>;

class TfrmGroups : public QWidget {
    Q_OBJECT
public:
    // The frame works in the context of its window (rights, folders, database).
    explicit TfrmGroups(const TAppContext& context, QWidget* parent = nullptr);
    ~TfrmGroups() override;

    // The dictionary's tree, with its transaction for deletes; or a tree alone.
    void Init(TBaseDct* dict, TFbTransaction* tran, TACLType aclType, int groupRoot, int nodeImgIndex);
    void Init(TAbstTree* objTree, TACLType aclType, int groupRoot, int nodeImgIndex);
    // Fills the view ("Not assigned object tree." without a tree).
    void BuildData();
    // Fills the view again and reselects the group selected before.
    void RefreshTreeView();

    TAbstTree* ObjTree() const { return FObjTree; }
    TBaseDct* Dict() const { return FDict; }
    TACLType ACLType() const { return FACLType; }
    int SelGroupID() const;
    // Selects the first item of that group (0: nothing happens).
    void SetSelGroupID(int id);
    int SelGroupParentID() const;
    QString SelGroupName() const;
    TAbstObjectTreeNode* GetSelObjNode() const;
    // The user's level on the group (0: the selected one) is full.
    bool HasAllAccess(int groupID = 0) const;
    void SynchDataDocACL(TDocACLSyncMode mode);

    bool CheckGroupIDBefortDelete = true;
    bool SynchGroupChangesWithDB = false;
    TOnGetGrpEntryEditorClass OnGetGrpEntryEditorClass;
    TOnCanEditGroupObject OnCanEditGroupObject;

    // ---- Operations (the actions run them)
    virtual void AddGroup();
    virtual bool DeleteGroup();
    virtual void EditGroup();
    virtual void CopyGroup() {}
    virtual void SetACLGroup();
    virtual int GetNodeImageIndex() const { return FNodeImgIndex; }
    void MoveSelectedGroup(bool down);
    // Writes the tree on the transaction, or on one of its own.
    void SaveTree(TFbTransaction* tran = nullptr);

    // ---- Dragging a group onto another group
    bool CanDropGroupOn(QTreeWidgetItem* target) const;
    void DropGroupOn(QTreeWidgetItem* target);
    // A drag of the selected group (tests look at it instead of dragging).
    QMimeData* GroupDragData() const;

    QTreeWidget* dbtGroups;
    QMenu* pmGroups;
    QAction* acAddGroup;
    QAction* acDeleteGroup;
    QAction* acEditGroup;
    QAction* acCopyGroup;
    QAction* acMoveUp;
    QAction* acMoveDown;
    QAction* acSetACLGroup;

    // Dragged data of this program between its dictionary windows.
    static const char* DragMimeType();
    struct TDragInfo {
        QString Kind; // "group" or "object"
        quintptr Source = 0;
        int Key = 0;
    };
    static QMimeData* MakeDragData(const QString& kind, const void* source, int key);
    static TDragInfo ReadDragData(const QMimeData* data);

signals:
    // The selected group changed.
    void GroupChanged();
    // Something was dropped on a group item (the browser moves objects).
    void DroppedOn(const QMimeData* data, QTreeWidgetItem* target, bool& handled);
    // Whether a drop of foreign data is accepted over an item.
    void DragOverItem(const QMimeData* data, QTreeWidgetItem* target, bool& accept);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Whether the group may be changed by this user in this mode.
    bool CanEditGroup(int groupID) const;

private:
    void UpdateMoveActions();
    void SelectItemOf(int groupID, bool expand);
    int ItemGroupID(const QTreeWidgetItem* item) const;

    const TBrowserHost& Host() const;

    const TAppContext& FContext;
    TFbTransaction* FTran = nullptr;
    TBaseDct* FDict = nullptr;
    TAbstTree* FObjTree = nullptr;
    TACLType FACLType = aclNone;
    int FGroupRoot = 0;
    int FNodeImgIndex = 0;
    QPoint FPressPos;
    bool FDragArmed = false;
};
