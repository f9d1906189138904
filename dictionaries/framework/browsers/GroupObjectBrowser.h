#pragma once
// TfmGroupObjectBrowser: the object browser with the group tree of its
// dictionary on the left (TfrmGroups). While the tree has the focus the
// add, delete, edit and copy actions work on groups (under the same rights
// check as every action); objects are dragged from the grid onto a group;
// the window remembers its last group per user and shows the selected
// group's name in the status bar.

#include "dictionaries/framework/browsers/GroupsFrame.h"
#include "dictionaries/framework/browsers/ObjectBrowser.h"

class QLabel;
class QSplitter;

class TfmGroupObjectBrowser : public TfmAbstObjectBrowser {
    Q_OBJECT
public:
    int SelectedGroupID() const { return GetSelectedGroupID(); }
    bool TreeActive() const;

    // ---- Dragging objects from the grid (pointer positions in the grid)
    void GridMouseDown(const QPoint& pos);
    // True when the move starts dragging the current object (more than 15
    // pixels across plus down from the press).
    bool GridMouseMove(const QPoint& pos);
    bool DragInProgress() const { return FDragInProgress; }
    QMimeData* ObjectDragData() const;
    // Whether the tree takes dragged data over the item, and the drop.
    bool TreeAcceptsObjectDrag(const QMimeData* data, QTreeWidgetItem* target) const;
    void DropOnTree(const QMimeData* data, QTreeWidgetItem* target);

    QSplitter* splGroups;
    QWidget* pnlTree;
    QLabel* pnlGrpTitle;
    TfrmGroups* frmGroups;

protected:
    explicit TfmGroupObjectBrowser(const TBrowserArgs& args);

    // ---- Added hooks
    virtual int GetGroupRootID() const;
    virtual TAbstTree* GetObjTree() const = 0;
    void DoAddGroup() override { frmGroups->AddGroup(); }
    void DoDeleteGroup() override { frmGroups->DeleteGroup(); }
    void DoEditGroup() override { frmGroups->EditGroup(); }
    void DoCopyGroup() override { frmGroups->CopyGroup(); }
    virtual void InitGroupFrame();
    // An object dropped on a group (the dictionary windows move it).
    virtual void DropObjectOnGroup(int objectID, QTreeWidgetItem* target) {}
    // Starts the platform's drag (tests look at the data instead).
    virtual void StartDrag(QWidget* source, QMimeData* data);

    // ---- The object browser's hooks
    void BuildBrowserData() override;
    void RefreshData() override;
    void DoAdd() override;
    void DoDelete() override;
    void DoEdit() override;
    void DoCopy() override;
    void DoMoveUp() override { frmGroups->MoveSelectedGroup(false); }
    void DoMoveDown() override { frmGroups->MoveSelectedGroup(true); }
    void ExecuteAction(int kind) override;
    bool IsActionAllowed(int kind) const override;
    int GetSelectedGroupID() const override { return frmGroups->SelGroupID(); }
    void RefreshDetails() override;
    void PrepareData() override;
    void AfterOkClose() override;
    // The frame's commands go too.
    void SwitchToReadOnly() override;
    void UpdateActions(QWidget* control) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QString GroupPosVarName() const { return RowPosVarName(QStringLiteral(".LatestTreeObjID")); }

private:
    void BuildTreePart();

    bool FDragInProgress = false;
    int FDragStartX = 0;
    int FDragStartY = 0;
};
