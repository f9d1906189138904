/*
 * Places a group tree beside the object grid and lets the focus decide whether the general
 * commands act on a group or on an object. The frame's own actions go through RunAction, and the
 * group kinds are checked for rights in ExecuteAction before the frame does the work. The grid's
 * mouse events arm and start an object drag, and the frame's drag signals come back here to be
 * judged and carried out. The selected group outlives a rebuild by its ID, and a close with OK
 * stores it for PrepareData to select again.
 */
#include "dictionaries/framework/browsers/GroupObjectBrowser.h"

#include "core/AttributesList.h"
#include "core/database/DataSetHelpers.h"
#include "core/forms/ControlUtils.h"
#include "core/forms/RightsMessages.h"
#include "dictionaries/framework/model/Dct.h"
#include "localisation/LCStrings.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/DataSourceAccess.h"

#include <QAction>
#include <QDrag>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The image of a group node in the shared dictionary images.
constexpr int kGroupNodeImage = 173;
} // namespace

TfmGroupObjectBrowser::TfmGroupObjectBrowser(const TBrowserArgs& args) : TfmAbstObjectBrowser(args)
{
    setObjectName(QStringLiteral("fmGroupObjectBrowser"));
    BuildTreePart();
}

void TfmGroupObjectBrowser::BuildTreePart()
{
    // The cast is unchecked, so the main panel must keep a vertical box layout. The grid leaves
    // that layout before the splitter becomes its parent.
    auto* mainLayout = static_cast<QVBoxLayout*>(MainPanel->layout());
    mainLayout->removeWidget(dgrDDB);
    splGroups = new QSplitter(Qt::Horizontal, MainPanel);
    splGroups->setObjectName(QStringLiteral("splGroups"));
    pnlTree = new QWidget(splGroups);
    pnlTree->setObjectName(QStringLiteral("pnlTree"));
    auto* treeLayout = new QVBoxLayout(pnlTree);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    treeLayout->setSpacing(0);
    pnlGrpTitle = new QLabel(LC("Группы"), pnlTree);
    pnlGrpTitle->setObjectName(QStringLiteral("pnlGrpTitle"));
    pnlGrpTitle->setAlignment(Qt::AlignCenter);
    pnlGrpTitle->setFrameShape(QFrame::StyledPanel);
    pnlGrpTitle->setMargin(3);
    frmGroups = new TfrmGroups(Context(), pnlTree);
    treeLayout->addWidget(pnlGrpTitle);
    treeLayout->addWidget(frmGroups, 1);
    splGroups->addWidget(pnlTree);
    splGroups->addWidget(dgrDDB);
    // Only the grid stretches, so a wider window gives the extra room to the objects and not to
    // the tree.
    splGroups->setStretchFactor(1, 1);
    splGroups->setSizes({200, 420});
    mainLayout->addWidget(splGroups);

    // The frame's actions run through the browser's rights check.
    const std::pair<QAction*, int> routes[] = {
        {frmGroups->acAddGroup, oaAddGroup}, {frmGroups->acDeleteGroup, oaDeleteGroup},
        {frmGroups->acEditGroup, oaEditGroup}, {frmGroups->acCopyGroup, oaCopyGroup},
        {frmGroups->acMoveUp, oaMoveUp},     {frmGroups->acMoveDown, oaMoveDown},
    };
    for (const auto& [action, kind] : routes) {
        const int k = kind;
        connect(action, &QAction::triggered, this, [this, k] { RunAction(k); });
    }
    // A change of group only starts the navigation delay; this handler loads nothing itself.
    connect(frmGroups, &TfrmGroups::GroupChanged, this, [this] { tmNavigationDelay->start(300); });
    connect(frmGroups, &TfrmGroups::DragOverItem, this,
            [this](const QMimeData* data, QTreeWidgetItem* target, bool& accept) { accept = TreeAcceptsObjectDrag(data, target); });
    // Data of another kind stays unhandled, which lets the frame treat it as a group drop. For an
    // object, handled is set before the operation runs, so a refused or failed drop is not taken
    // for a group move afterwards.
    connect(frmGroups, &TfrmGroups::DroppedOn, this, [this](const QMimeData* data, QTreeWidgetItem* target, bool& handled) {
        if (TfrmGroups::ReadDragData(data).Kind != QLatin1String("object"))
            return;
        handled = true;
        RunUserOperation([&] { DropOnTree(data, target); });
    });
    // This filter sits on the tree itself and gets its keys; the frame's filter sits on the
    // viewport and gets mouse and drag events.
    frmGroups->dbtGroups->installEventFilter(this);
    // A read-only window changes no group, by no path (dragging included).
    frmGroups->OnCanEditGroupObject = [this](int, bool& canEdit) { canEdit = canEdit && !BrowserReadOnly(); };

    dgrDDB->Events().OnMouseDown = [this](TDBGridEh*, Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint& pos) {
        if (button == Qt::LeftButton)
            GridMouseDown(pos);
    };
    dgrDDB->Events().OnMouseUp = [this](TDBGridEh*, Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&) { FDragInProgress = false; };
    dgrDDB->Events().OnMouseMove = [this](TDBGridEh*, Qt::MouseButtons buttons, Qt::KeyboardModifiers, const QPoint& pos, bool& handled) {
        if (!FDragInProgress)
            return;
        // The release may have happened where the grid did not see it, so a move without the left
        // button also disarms the drag.
        if (!(buttons & Qt::LeftButton)) {
            FDragInProgress = false;
            return;
        }
        handled = true;
        // GridMouseMove disarms as it returns true, so one press starts at most one drag.
        if (GridMouseMove(pos))
            if (QMimeData* data = ObjectDragData())
                StartDrag(dgrDDB, data);
    };
}

bool TfmGroupObjectBrowser::TreeActive() const { return ActiveControl() == frmGroups->dbtGroups; }

// Gives 0 when the dictionary, its tree, the root node or the root's object is missing.
int TfmGroupObjectBrowser::GetGroupRootID() const
{
    TBaseDct* dct = GetDct();
    TAbstObjectTreeNode* root = dct && dct->DctTree() ? dct->DctTree()->RootNode() : nullptr;
    return root && root->NodeObject() ? root->NodeObject()->ID() : 0;
}

void TfmGroupObjectBrowser::InitGroupFrame()
{
    // Init resets the frame's switches and runs on every rebuild, so a descendant that needs other
    // values must set them after this call.
    frmGroups->Init(GetDct(), GetTransaction(), GetACLType(), GetGroupRootID(), kGroupNodeImage);
}

// ---------------------------------------------------------------- data

void TfmGroupObjectBrowser::BuildBrowserData()
{
    TfmAbstObjectBrowser::BuildBrowserData();
    // The frame must be given its tree before BuildData, which throws without one.
    InitGroupFrame();
    frmGroups->BuildData();
}

void TfmGroupObjectBrowser::RefreshData()
{
    const int selected = frmGroups->SelGroupID();
    // Runs on every way out, also when the rebuild throws. The group is kept by ID because the
    // rebuild replaces the items; an ID that no longer exists leaves the selection as the rebuild
    // made it.
    const auto reselect = ScopeExit([&] {
        if (QTreeWidgetItem* item = frmGroups->dbtGroups->currentItem())
            item->setExpanded(true);
        frmGroups->SetSelGroupID(selected);
    });
    BuildBrowserData();
}

void TfmGroupObjectBrowser::RefreshDetails()
{
    TfmAbstObjectBrowser::RefreshDetails();
    stbDctStatus->showMessage(frmGroups->SelGroupName());
}

// ---------------------------------------------------------------- actions

void TfmGroupObjectBrowser::DoAdd()
{
    if (TreeActive())
        DoAddGroup();
    else
        TfmAbstObjectBrowser::DoAdd();
}

void TfmGroupObjectBrowser::DoDelete()
{
    if (TreeActive())
        DoDeleteGroup();
    else
        TfmAbstObjectBrowser::DoDelete();
}

void TfmGroupObjectBrowser::DoEdit()
{
    if (TreeActive())
        DoEditGroup();
    else
        TfmAbstObjectBrowser::DoEdit();
}

void TfmGroupObjectBrowser::DoCopy()
{
    if (TreeActive())
        DoCopyGroup();
    else
        TfmAbstObjectBrowser::DoCopy();
}

void TfmGroupObjectBrowser::ExecuteAction(int kind)
{
    // Relies on the group kinds being one unbroken range from oaAddGroup to oaCopyGroup; whatever
    // lies outside it belongs to the base.
    if (kind < oaAddGroup || kind > oaCopyGroup) {
        TfmAbstObjectBrowser::ExecuteAction(kind);
        return;
    }
    if (!IsActionAllowed(kind)) {
        ShowNoRightsMessage();
        return;
    }
    switch (kind) {
    case oaAddGroup: DoAddGroup(); break;
    case oaDeleteGroup: DoDeleteGroup(); break;
    case oaEditGroup: DoEditGroup(); break;
    // The default stands for oaCopyGroup, so a kind added inside the range needs a case of its
    // own.
    default: DoCopyGroup(); break;
    }
}

bool TfmGroupObjectBrowser::IsActionAllowed(int kind) const
{
    if (!TfmAbstObjectBrowser::IsActionAllowed(kind))
        return false;
    // Finding and printing need no rights on the selected group; the other kinds need full access
    // to it, even when they act on an object.
    return kind == oaFind || kind == oaPrint || frmGroups->HasAllAccess();
}

void TfmGroupObjectBrowser::UpdateActions(QWidget* control)
{
    TfmAbstObjectBrowser::UpdateActions(control);
    if (control != frmGroups->dbtGroups)
        return;
    // While the tree has the focus the actions follow the frame's.
    const std::pair<QAction*, QAction*> pairs[] = {
        {acAdd, frmGroups->acAddGroup}, {acEdit, frmGroups->acEditGroup},
        {acDelete, frmGroups->acDeleteGroup}, {acCopy, frmGroups->acCopyGroup}};
    // Actions marked as removed or locked by read-only mode are skipped, because copying the
    // frame's state could enable them again.
    for (const auto& [own, frame] : pairs)
        if (!own->property(kActionUpdateRemoved).toBool() && !IsLockedInReadOnly(own))
            own->setEnabled(frame->isEnabled());
}

// ---------------------------------------------------------------- showing and OK

void TfmGroupObjectBrowser::SwitchToReadOnly()
{
    TfmAbstObjectBrowser::SwitchToReadOnly();
    // The tree's popup menu holds these same actions, so disabling them covers the menu too.
    for (QAction* action : {frmGroups->acAddGroup, frmGroups->acDeleteGroup, frmGroups->acEditGroup,
                            frmGroups->acCopyGroup, frmGroups->acMoveUp, frmGroups->acMoveDown, frmGroups->acSetACLGroup})
        DisableAction(action);
}

void TfmGroupObjectBrowser::PrepareData()
{
    FDragInProgress = false;
    if (TAbstAttributesList* settings = Host().SettingsOrNull()) {
        // The default 0 means no remembered group, and SetSelGroupID ignores it. In selection mode
        // the variable is bound but the remembered group is not selected.
        settings->BindUserVar(GroupPosVarName(), CFGVT_INT, 0);
        if (!BrowserIsSelectionMode())
            frmGroups->SetSelGroupID(settings->GetVarValues(GroupPosVarName()).toInt());
    }
    TfmAbstObjectBrowser::PrepareData();
}

void TfmGroupObjectBrowser::AfterOkClose()
{
    TfmAbstObjectBrowser::AfterOkClose();
    // Any result other than 1, a window not in browse mode or a tree without a current item leaves
    // the stored group as it was.
    if (MResult != 1 || !IsBrowseMode() || !frmGroups->dbtGroups->currentItem())
        return;
    if (TAbstAttributesList* settings = Host().SettingsOrNull())
        settings->SetVarValues(GroupPosVarName(), frmGroups->SelGroupID());
}

bool TfmGroupObjectBrowser::eventFilter(QObject* watched, QEvent* event)
{
    // Delete on the tree deletes the group.
    if (watched == frmGroups->dbtGroups && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        // The general delete is run, and the focus on the tree makes DoDelete turn it to the
        // group. Returning true keeps the key from the tree.
        RunAction(oaDelete);
        return true;
    }
    return TfmAbstObjectBrowser::eventFilter(watched, event);
}

// ---------------------------------------------------------------- dragging objects

void TfmGroupObjectBrowser::GridMouseDown(const QPoint& pos)
{
    // Not on the title row.
    FDragInProgress = pos.y() >= 0;
    FDragStartX = pos.x();
    FDragStartY = pos.y();
}

bool TfmGroupObjectBrowser::GridMouseMove(const QPoint& pos)
{
    if (!FDragInProgress)
        return false;
    // The distance is across plus down: 10 and 5 make 15 and do not start a drag, 10 and 6 do. A
    // move refused here leaves the drag armed, so a later move can still start it.
    if (std::abs(pos.x() - FDragStartX) + std::abs(pos.y() - FDragStartY) <= 15 || !ObjectGridActive() || pos.y() < 0)
        return false;
    // Must be cleared before the drag runs, since the platform's drag takes over the mouse and the
    // grid may get no release.
    FDragInProgress = false;
    return true;
}

QMimeData* TfmGroupObjectBrowser::ObjectDragData() const
{
    const int id = GetCurrentObjID(dgrDDB);
    // An ID of 0 is still dragged while the grid has records; null comes back only when both are
    // missing.
    return id != 0 || GridHasRecords(dgrDDB) ? TfrmGroups::MakeDragData(QStringLiteral("object"), this, id) : nullptr;
}

void TfmGroupObjectBrowser::StartDrag(QWidget* source, QMimeData* data)
{
    auto* drag = new QDrag(source);
    // The drag object takes ownership of the data. exec returns only when the drag has ended, so a
    // drop on the tree is handled inside that call.
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
}

bool TfmGroupObjectBrowser::TreeAcceptsObjectDrag(const QMimeData* data, QTreeWidgetItem* target) const
{
    const TfrmGroups::TDragInfo info = TfrmGroups::ReadDragData(data);
    // The source is compared as a number and never followed as a pointer. It keeps out objects
    // dragged from another window, whose keys may belong to another dictionary.
    return target && info.Kind == QLatin1String("object") && info.Source == reinterpret_cast<quintptr>(this)
        && !BrowserReadOnly() && CanEditObject(info.Key);
}

void TfmGroupObjectBrowser::DropOnTree(const QMimeData* data, QTreeWidgetItem* target)
{
    FDragInProgress = false;
    // Checked again here because the frame passes on a drop without asking whether the tree
    // accepted it while hovering.
    if (!TreeAcceptsObjectDrag(data, target))
        return;
    DropObjectOnGroup(TfrmGroups::ReadDragData(data).Key, target);
}
