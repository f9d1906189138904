/*
 * Shows the groups of an object tree in a tree widget and carries out the user's changes to them.
 * The object tree is the model: widget items carry a group ID by which the node is found, and
 * structural changes are made in the model before the widget is patched or refilled. Init has to
 * come before BuildData. With SynchGroupChangesWithDB set, adding, editing and deleting save the
 * tree at once. Mouse and drag events arrive through a filter on the viewport; drags of the
 * frame's own groups are judged here, others are offered to the owner by signal.
 */
#include "dictionaries/framework/browsers/GroupsFrame.h"
#include "platform/ui/AppImages.h"

#include "core/Logger.h"
#include "core/ParamStore.h"
#include "core/forms/RightsMessages.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/browsers/DctEditors.h"
#include "dictionaries/framework/controls/GroupTreeItems.h"
#include "dictionaries/framework/model/Dct.h"
#include "dictionaries/framework/storage/DctTransaction.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"

#include <QAction>
#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmGroups::TfrmGroups(const TAppContext& context, QWidget* parent) : QWidget(parent), FContext(context)
{
    setObjectName(QStringLiteral("frmGroups"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    dbtGroups = new QTreeWidget(this);
    dbtGroups->setObjectName(QStringLiteral("dbtGroups"));
    dbtGroups->setHeaderHidden(true);
    dbtGroups->setIndentation(19);
    dbtGroups->setEditTriggers(QAbstractItemView::NoEditTriggers); // captions change in the dialog only
    dbtGroups->setContextMenuPolicy(Qt::CustomContextMenu);
    // An item view gets its mouse and drop events on the viewport, so both drop acceptance and the
    // filter belong there and not on the tree.
    dbtGroups->viewport()->setAcceptDrops(true);
    dbtGroups->viewport()->installEventFilter(this);
    layout->addWidget(dbtGroups);

    acAddGroup = Named(new QAction(QStringLiteral("Добавить"), this), "acAddGroup");
    acDeleteGroup = Named(new QAction(QStringLiteral("Удалить"), this), "acDeleteGroup");
    acEditGroup = Named(new QAction(QStringLiteral("Изменить"), this), "acEditGroup");
    acCopyGroup = Named(new QAction(QStringLiteral("Копировать"), this), "acCopyGroup");
    acMoveUp = Named(new QAction(QStringLiteral("Переместить вверх"), this), "acMoveUp");
    acMoveDown = Named(new QAction(QStringLiteral("Переместить вниз"), this), "acMoveDown");
    acSetACLGroup = Named(new QAction(QStringLiteral("Безопасность"), this), "acSetACLGroup");
    // Hidden from the start, so the menu shows it only when an owner makes it visible.
    acSetACLGroup->setVisible(false);

    pmGroups = new QMenu(this);
    pmGroups->setObjectName(QStringLiteral("pmGroups"));
    pmGroups->addActions({acAddGroup, acDeleteGroup, acEditGroup, acCopyGroup});
    pmGroups->addSeparator();
    pmGroups->addActions({acMoveUp, acMoveDown});
    pmGroups->addSeparator();
    pmGroups->addAction(acSetACLGroup);

    connect(dbtGroups, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The item under the pointer is selected before the menu opens.
        if (QTreeWidgetItem* item = dbtGroups->itemAt(pos))
            dbtGroups->setCurrentItem(item);
        pmGroups->popup(dbtGroups->viewport()->mapToGlobal(pos));
    });
    // Also fires when code changes the current item, as SetSelGroupID and SelectItemOf do, not
    // only on a click.
    connect(dbtGroups, &QTreeWidget::currentItemChanged, this, [this] { emit GroupChanged(); });
    dbtGroups->setItemDelegate(new TImageIndexDelegate(ImageIndexRole, dbtGroups));
    // An open folder with sub-groups shows its own picture.
    connect(dbtGroups, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* item) {
        if (item->childCount() > 0)
            item->setData(0, ImageIndexRole, 174);
    });
    // The image is asked for at each collapse, since Init sets the node image only after this
    // constructor has run.
    connect(dbtGroups, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { item->setData(0, ImageIndexRole, GetNodeImageIndex()); });
}

TfrmGroups::~TfrmGroups() = default;

// ---------------------------------------------------------------- setting up

void TfrmGroups::Init(TBaseDct* dict, TFbTransaction* tran, TACLType aclType, int groupRoot, int nodeImgIndex)
{
    // The other overload clears the dictionary and the transaction, so it must run before they are
    // set.
    Init(dict ? dict->DctTree() : nullptr, aclType, groupRoot, nodeImgIndex);
    FDict = dict;
    FTran = tran;
}

void TfrmGroups::Init(TAbstTree* objTree, TACLType aclType, int groupRoot, int nodeImgIndex)
{
    FDict = nullptr;
    FTran = nullptr;
    FObjTree = objTree;
    FACLType = aclType;
    FGroupRoot = groupRoot;
    FNodeImgIndex = nodeImgIndex;
    // Each Init brings back the cautious defaults: groups with a positive ID cannot be deleted,
    // and changes are not saved at once. Owners change these switches after Init.
    CheckGroupIDBefortDelete = true;
    SynchGroupChangesWithDB = false;
}

void TfrmGroups::BuildData()
{
    // Building without a tree is an error here, while RefreshTreeView quietly does nothing in the
    // same state.
    if (!FObjTree)
        throw Exception(QStringLiteral("Not assigned object tree."));
    FillGroupTreeView(*FObjTree, dbtGroups, FNodeImgIndex, FGroupRoot);
    if (QTreeWidgetItem* first = dbtGroups->topLevelItem(0))
        first->setExpanded(true);
    UpdateMoveActions();
}

void TfrmGroups::RefreshTreeView()
{
    if (!FObjTree)
        return;
    // The selection is carried over by ID because the refill replaces the items; item pointers
    // taken before this call must not be used after it.
    const int selected = SelGroupID();
    FillGroupTreeView(*FObjTree, dbtGroups, FNodeImgIndex, FGroupRoot);
    if (QTreeWidgetItem* item = FindGroupItem(dbtGroups, selected))
        dbtGroups->setCurrentItem(item);
    UpdateMoveActions();
}

// ---------------------------------------------------------------- selection

int TfrmGroups::ItemGroupID(const QTreeWidgetItem* item) const
{
    // 0 stands for no item, and callers read it as no selection.
    return item ? item->data(0, GroupIDRole).toInt() : 0;
}

int TfrmGroups::SelGroupID() const { return ItemGroupID(dbtGroups->currentItem()); }

void TfrmGroups::SetSelGroupID(int id)
{
    // 0 leaves the selection alone, so a caller can pass an ID that was never stored.
    if (id == 0)
        return;
    if (QTreeWidgetItem* item = FindGroupItem(dbtGroups, id))
        dbtGroups->setCurrentItem(item);
}

TAbstObjectTreeNode* TfrmGroups::GetSelObjNode() const
{
    // Null without a tree or a selection; the parent ID then reads as 0 and the name as empty.
    if (!FObjTree || !dbtGroups->currentItem())
        return nullptr;
    return FObjTree->FindNode(SelGroupID());
}

int TfrmGroups::SelGroupParentID() const
{
    TAbstObjectTreeNode* node = GetSelObjNode();
    return node && node->NodeObject() ? node->NodeObject()->ParentID() : 0;
}

QString TfrmGroups::SelGroupName() const
{
    TAbstObjectTreeNode* node = GetSelObjNode();
    return node && node->NodeObject() ? node->NodeObject()->Name() : QString();
}

void TfrmGroups::SelectItemOf(int groupID, bool expand)
{
    QTreeWidgetItem* item = FindGroupItem(dbtGroups, groupID);
    if (!item)
        return;
    // Opens the ancestors up to the top so that the item can be seen; the item itself is not
    // expanded.
    if (expand)
        for (QTreeWidgetItem* p = item->parent(); p; p = p->parent())
            p->setExpanded(true);
    dbtGroups->setCurrentItem(item);
}

// ---------------------------------------------------------------- rights

const TBrowserHost& TfrmGroups::Host() const { return BrowserHostOf(FContext); }

bool TfrmGroups::HasAllAccess(int groupID) const
{
    // Without an access-list kind nothing is restricted, and the host is not asked.
    if (FACLType == aclNone)
        return true;
    // A group ID of 0 means the selected group. Read-only, edit-denied and all-denied levels
    // refuse; atNone, like the remaining levels, counts as full access.
    const TAccessType level = Host().FolderAccessOf(FACLType, groupID != 0 ? groupID : SelGroupID());
    return level == atNone || !(level == atReadOnly || level == atDenyEdit || level == atDenyAll);
}

bool TfrmGroups::CanEditGroup(int groupID) const
{
    // A negative ID may always be edited at this step, an ID of 0 or more only in developer mode:
    // -12 passes, 12 does not. The owner's callback has the last word and can turn the answer
    // either way.
    bool canEdit = groupID < 0 || FContext.InDBDeveloperMode();
    if (OnCanEditGroupObject)
        OnCanEditGroupObject(groupID, canEdit);
    return canEdit;
}

void TfrmGroups::SynchDataDocACL(TDocACLSyncMode mode)
{
    // Other kinds return at once, so the operations call this without checking the kind
    // themselves.
    if (FACLType != aclPriceList)
        return;
    // Describes the group selected at the time of the call, so the selection at that moment
    // decides what is passed.
    Host().SyncFolder(FACLType, mode, SelGroupID(), SelGroupParentID(), SelGroupName(), FTran);
}

void TfrmGroups::SetACLGroup()
{
    Host().EditFolder(window(), FACLType, SelGroupID(), FTran);
}

// ---------------------------------------------------------------- operations

void TfrmGroups::AddGroup()
{
    // The new group goes below the selected one; without a selected node nothing happens.
    TAbstObjectTreeNode* parentNode = GetSelObjNode();
    QTreeWidgetItem* parentItem = dbtGroups->currentItem();
    if (!parentNode)
        return;
    // The node has to exist before the dialog, which edits its group object and shows its ID in
    // the title. Each way out other than OK must therefore delete it again.
    TAbstObjectTreeNode* node = parentNode->AddNode(LCKey(QStringLiteral("NEW_GROUP")));
    std::unique_ptr<TfmGrpEntryEditor> editor =
        OnGetGrpEntryEditorClass ? OnGetGrpEntryEditorClass() : std::make_unique<TfmGrpEntryEditor>(nullptr);
    TObjectGroup* group = node->NodeObject();
    int result = mrCancel;
    try {
        result = editor->ShowDlg(group, nullptr, Fmt(LC("Свойства. Код (%d)"), group->ID()));
    } catch (...) {
        // The node is taken back before the error goes on, so a failing dialog leaves no half-made
        // group.
        node->Delete();
        throw;
    }
    if (result != mrOk) {
        // A group given up in its dialog does not stay in the tree.
        node->Delete();
        return;
    }
    // The widget gets its item only after OK, so a cancelled group never appears on screen.
    AddGroupNodeToTreeView(node, dbtGroups, parentItem, FNodeImgIndex, true);
    if (SynchGroupChangesWithDB)
        SaveTree();
    SynchDataDocACL(syncAdd);
    UpdateMoveActions();
}

// False means only that the rights are missing. Nothing selected and a No to the question both
// return true, so true does not prove that a group was deleted.
bool TfrmGroups::DeleteGroup()
{
    if (!HasAllAccess()) {
        ShowNoRightsMessage();
        return false;
    }
    QTreeWidgetItem* item = dbtGroups->currentItem();
    if (!item)
        return true;
    // With the check on, an ID of 5 is refused and -5 goes on to the question. Abort leaves by an
    // exception, so a caller gets no return value in this case.
    if (CheckGroupIDBefortDelete && SelGroupID() > 0) {
        AppMessageBox(LC("Данную группу удалить нельзя так как\r\nона необходима для работы программы."), CONFMSG_ERROR);
        Abort();
    }
    if (AppMessageBox(Fmt(LC("Удалить %s?"), QLatin1Char('"') + item->text(0) + QLatin1Char('"')), CONFMSG_QUESTION) != TMsgAnswer::Yes)
        return true;
    // Read before the deletion, because afterwards the node can no longer be asked for its parent.
    const int parentID = SelGroupParentID();
    if (SynchGroupChangesWithDB) {
        TFbDatabase* db = Host().DatabaseOrNull();
        TOwnDctTransaction own = db ? StartOwnDctTransaction(db) : TOwnDctTransaction(nullptr, nullptr);
        // The deletion and the saving of the tree share one transaction, which SaveTree commits.
        // Without a database the transaction is null.
        DeleteGroupOfTreeItem(FDict, item, own.get());
        SaveTree(own.get());
    } else {
        // Runs on the transaction given to Init and is not committed here; that is left to its
        // owner.
        DeleteGroupOfTreeItem(FDict, item, FTran);
    }
    if (QTreeWidgetItem* parent = FindGroupItem(dbtGroups, parentID))
        dbtGroups->setCurrentItem(parent);
    SynchDataDocACL(syncRemove);
    UpdateMoveActions();
    return true;
}

void TfrmGroups::EditGroup()
{
    if (!HasAllAccess()) {
        ShowNoRightsMessage();
        return;
    }
    TAbstObjectTreeNode* node = GetSelObjNode();
    if (!node || !node->NodeObject())
        return;
    TObjectGroup* group = node->NodeObject();
    // A group that may not be changed still opens after the message, with ReadOnly set, so that
    // its properties can be seen.
    const bool canEdit = CanEditGroup(group->ID());
    if (!canEdit)
        AppMessageBox(LC("Данный объект нельзя изменить, он необходим для\r\nобеспечения нормального функционирования программы."),
                      CONFMSG_ERROR);
    TParamStore params;
    params.SetVar(QStringLiteral("ReadOnly"), !canEdit);
    std::unique_ptr<TfmGrpEntryEditor> editor =
        OnGetGrpEntryEditorClass ? OnGetGrpEntryEditorClass() : std::make_unique<TfmGrpEntryEditor>(nullptr);
    // Read-only, the dialog shows the name and offers no OK.
    if (editor->ShowDlg(group, &params, Fmt(LC("Свойства. Код (%d)"), group->ID())) != mrOk || !canEdit)
        return;
    // The dialog changes the group object only; the item's caption does not follow by itself.
    dbtGroups->currentItem()->setText(0, group->Name());
    if (SynchGroupChangesWithDB)
        SaveTree();
    SynchDataDocACL(syncUpdate);
}

void TfrmGroups::MoveSelectedGroup(bool down)
{
    // Kept by ID, since the refill below replaces the items; SelectItemOf then opens the ancestors
    // and selects the moved group again.
    const int selected = SelGroupID();
    TAbstObjectTreeNode* node = GetSelObjNode();
    if (!node)
        return;
    if (down)
        node->MoveDown();
    else
        node->MoveUp();
    RefreshTreeView();
    SelectItemOf(selected, true);
}

void TfrmGroups::SaveTree(TFbTransaction* tran)
{
    if (!FObjTree)
        return;
    // Declared outside the condition so that an own transaction lives until the commit at the end.
    // A transaction passed in is used instead and is committed as well, so callers must be ready
    // for their earlier work on it to be committed. Without a database both calls below get null.
    TOwnDctTransaction own(nullptr, nullptr);
    if (!tran) {
        if (TFbDatabase* db = Host().DatabaseOrNull()) {
            own = StartOwnDctTransaction(db);
            tran = own.get();
        }
    }
    FObjTree->Save(tran);
    CommitDctRetaining(tran);
}

void TfrmGroups::UpdateMoveActions()
{
    // Looks at the count of the object tree and not at the place of the selected group, so the
    // actions can be enabled for a first or last group too.
    const bool several = FObjTree && FObjTree->Count() > 1;
    acMoveUp->setEnabled(several);
    acMoveDown->setEnabled(several);
}

// ---------------------------------------------------------------- dragging

const char* TfrmGroups::DragMimeType() { return "application/x-pabulon-dct-drag"; }

QMimeData* TfrmGroups::MakeDragData(const QString& kind, const void* source, int key)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The order and types must match ReadDragData: kind, source as a 64-bit number, then key. The
    // source only identifies the sender.
    out << kind << static_cast<quint64>(reinterpret_cast<quintptr>(source)) << key;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(DragMimeType()), bytes);
    return data;
}

TfrmGroups::TDragInfo TfrmGroups::ReadDragData(const QMimeData* data)
{
    TDragInfo info;
    // Null or foreign data gives an info with an empty kind, which matches neither the group nor
    // the object test.
    if (!data || !data->hasFormat(QString::fromLatin1(DragMimeType())))
        return info;
    QDataStream in(data->data(QString::fromLatin1(DragMimeType())));
    quint64 source = 0;
    in >> info.Kind >> source >> info.Key;
    info.Source = static_cast<quintptr>(source);
    return info;
}

QMimeData* TfrmGroups::GroupDragData() const
{
    // Null without a current item, and then no drag is started.
    return dbtGroups->currentItem() ? MakeDragData(QStringLiteral("group"), this, SelGroupID()) : nullptr;
}

bool TfrmGroups::CanDropGroupOn(QTreeWidgetItem* target) const
{
    // The dragged group is the current item, not the key in the data; the press that armed the
    // drag also selected it. If A holds B, dropping A on B walks from B up to A and is refused.
    QTreeWidgetItem* dragged = dbtGroups->currentItem();
    if (!target || !dragged || target == dragged)
        return false;
    const int id = ItemGroupID(dragged);
    if (!CanEditGroup(id) || !HasAllAccess(id))
        return false;
    // Not below itself either.
    for (QTreeWidgetItem* p = target; p; p = p->parent())
        if (p == dragged)
            return false;
    return true;
}

void TfrmGroups::DropGroupOn(QTreeWidgetItem* target)
{
    if (!CanDropGroupOn(target))
        return;
    // A No leaves by EAbort, which the event filter catches for drops on the tree.
    if (AppMessageBox(LC("Вы действительно хотите переместить объект?"), CONFMSG_QUESTION) != TMsgAnswer::Yes)
        Abort();
    // Both nodes are looked up by ID before the refill, because the target and the dragged item do
    // not outlive it.
    const int movedID = SelGroupID();
    TAbstObjectTreeNode* moved = FObjTree->FindNode(movedID);
    TAbstObjectTreeNode* newParent = FObjTree->FindNode(ItemGroupID(target));
    if (!moved || !newParent)
        return;
    // The model moves first and the widget is then rebuilt from it, so the two cannot show
    // different parents.
    moved->MoveToNewParent(newParent);
    RefreshTreeView();
    if (movedID != 0)
        SelectItemOf(movedID, true);
}

bool TfrmGroups::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != dbtGroups->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a left press on an item arms a drag. The event is passed on so that the tree still
        // selects the pressed item, on which the drag data depends.
        FDragArmed = mouse->button() == Qt::LeftButton && dbtGroups->itemAt(mouse->position().toPoint());
        FPressPos = mouse->position().toPoint();
        return false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The distance is across plus down: 8 and 7 make 15 and are passed on to the tree, 8 and 8
        // start the drag.
        if (!FDragArmed || !(mouse->buttons() & Qt::LeftButton)
            || (mouse->position().toPoint() - FPressPos).manhattanLength() <= 15)
            return false;
        // Disarmed before exec, which runs until the drop is over and may swallow the mouse
        // release.
        FDragArmed = false;
        if (QMimeData* data = GroupDragData()) {
            auto* drag = new QDrag(dbtGroups);
            drag->setMimeData(data);
            drag->exec(Qt::MoveAction);
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        FDragArmed = false;
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // The enter event derives from the move event in Qt, so one cast serves both.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        QTreeWidgetItem* target = dbtGroups->itemAt(drag->position().toPoint());
        const TDragInfo info = ReadDragData(drag->mimeData());
        bool accept = false;
        // The source check keeps out groups dragged from another frame. For other data the owner
        // fills in accept during the emit, so its handler must be connected directly; with no
        // handler the drag is refused.
        if (info.Kind == QLatin1String("group") && info.Source == reinterpret_cast<quintptr>(this))
            accept = CanDropGroupOn(target);
        else
            emit DragOverItem(drag->mimeData(), target, accept);
        accept ? drag->acceptProposedAction() : drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        QTreeWidgetItem* target = dbtGroups->itemAt(drop->position().toPoint());
        drop->acceptProposedAction();
        bool handled = false;
        // The owner sees the drop first, and only one it leaves unhandled is treated as a group
        // move.
        emit DroppedOn(drop->mimeData(), target, handled);
        if (!handled) {
            // A refused question ends quietly here, since Qt does not support exceptions leaving
            // an event handler. Exceptions other than EAbort are not caught.
            try {
                DropGroupOn(target);
            } catch (const EAbort&) {
            }
        }
        // Returning true keeps the tree widget's own drop handling from moving items behind the
        // object tree's back.
        return true;
    }
    default:
        return false;
    }
}
