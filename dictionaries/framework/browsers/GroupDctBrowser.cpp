/*
 * Adds a group tree to the left of a table browser's grid and makes the list follow it: a move in
 * the tree sets the DGROUP_ID parameter and reopens the list. Group edits are cached in fdsGroups
 * until ApplyGroupChanges() writes them in the window's transaction. Access lists decide which
 * folders show and what may be changed in them. Groups and rows move by buttons or by dragging,
 * and FSequenceChanged remembers it for DoCloseBrowser(). Code that reopens the groups turns
 * scroll events off and has to turn them on again, also when an error passes through.
 */
#include "dictionaries/framework/browsers/GroupDctBrowser.h"

#include "dictionaries/framework/AppContext.h"
#include "platform/grid/GridTypes.h"
#include "core/AttributesList.h"
#include "core/database/DataSetHelpers.h"
#include "core/forms/WidgetKit.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "core/Logger.h"
#include "core/forms/ControlUtils.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/framework/browsers/DctEditors.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/framework/storage/DctQueries.h"
#include "dictionaries/framework/storage/DctTransaction.h"
#include "localisation/LCStrings.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/DataSourceAccess.h"
#include "platform/system/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

namespace {

const QString kDragFormat = QStringLiteral("application/x-pabulon-browser-drag");
constexpr const char* kObjectsDrag = "objects";
constexpr const char* kGroupDrag = "group";
constexpr int kClosedFolderImage = 173;
constexpr int kOpenFolderImage = 174;

// What a drag carries, as the text Kind:Window:Key, for example objects:94123456:17. Window is the
// address of the window where the drag began; it is compared with this, to tell the window's own
// drags from others, and not used as a pointer.
struct TDragPayload {
    QString Kind;
    quintptr Window = 0;
    int Key = 0;
};

// Foreign or malformed data gives an empty Kind and Window 0, which IsOwnDrag() matches with no
// window. A Window or Key part that is no number reads as 0.
TDragPayload ReadPayload(const QMimeData* data)
{
    TDragPayload p;
    if (!data || !data->hasFormat(kDragFormat))
        return p;
    const QStringList parts = QString::fromLatin1(data->data(kDragFormat)).split(QLatin1Char(':'));
    // A negative key, as NewGroupKey() makes them, does not disturb the split: group:94123456:-58
    // still has three parts.
    if (parts.size() != 3)
        return p;
    p.Kind = parts[0];
    p.Window = parts[1].toULongLong();
    p.Key = parts[2].toInt();
    return p;
}

// The caller owns the result until StartDrag() hands it to QDrag.
QMimeData* MakePayload(const char* kind, const void* window, int key)
{
    auto* data = new QMimeData;
    data->setData(kDragFormat, QStringLiteral("%1:%2:%3")
                                   .arg(QString::fromLatin1(kind))
                                   .arg(reinterpret_cast<quintptr>(window))
                                   .arg(key)
                                   .toLatin1());
    return data;
}

} // namespace

// ---------------------------------------------------------------- construction

TfmGroupDctBrowser::TfmGroupDctBrowser(const TBrowserArgs& args) : TfmAbstDctBrowser(args)
{
    setObjectName(QStringLiteral("fmGroupDctBrowser"));
    BuildGroupsPart();
}

// Runs once, from the constructor: moves the grid out of the main layout into a splitter beside
// the tree, then wires the groups dataset, the actions and the mouse handlers. What depends on the
// names of the group table and its fields waits for BindTransaction().
void TfmGroupDctBrowser::BuildGroupsPart()
{
    // The cast is unchecked: the base must have given MainPanel a QVBoxLayout.
    auto* mainLayout = static_cast<QVBoxLayout*>(MainPanel->layout());
    mainLayout->removeWidget(dgrDDB);
    splGroups = new QSplitter(Qt::Horizontal, MainPanel);
    splGroups->setObjectName(QStringLiteral("splGroups"));
    pnlGroups = new QWidget(splGroups);
    pnlGroups->setObjectName(QStringLiteral("pnlGroups"));
    pnlGroups->setMinimumWidth(30);
    auto* groupsLayout = new QVBoxLayout(pnlGroups);
    groupsLayout->setContentsMargins(0, 0, 0, 0);
    groupsLayout->setSpacing(0);
    pnlGrTitle = new QLabel(LC("Группы"), pnlGroups);
    pnlGrTitle->setObjectName(QStringLiteral("pnlGrTitle"));
    pnlGrTitle->setAlignment(Qt::AlignCenter);
    pnlGrTitle->setFrameShape(QFrame::StyledPanel);
    pnlGrTitle->setMargin(3);
    dbtGroups = new TDBTreeView(pnlGroups);
    dbtGroups->setObjectName(QStringLiteral("dbtGroups"));
    dbtGroups->setMinimumWidth(100);
    // With a delay the list is not reopened for each group passed on the way through the tree.
    // DropOnTree() and ShowTreeMenu() set it to 0 for a moment, where the move has to happen at
    // once.
    dbtGroups->SetNavigationDelay(300);
    dbtGroups->SetLabelEditing(false);
    dbtGroups->setContextMenuPolicy(Qt::CustomContextMenu);
    dbtGroups->setHeaderHidden(true);
    groupsLayout->addWidget(pnlGrTitle);
    groupsLayout->addWidget(dbtGroups, 1);
    splGroups->addWidget(pnlGroups);
    splGroups->addWidget(dgrDDB);
    // Index 1 is the grid, which takes the extra width when the window grows, while the tree keeps
    // its own.
    splGroups->setStretchFactor(1, 1);
    splGroups->setSizes({200, 420});
    mainLayout->addWidget(splGroups);
    // Stays hidden until PrepareData() calls ShowGroups(true).
    pnlGroups->hide();

    dsGroups = new TDataSource(&fdsGroups, this);
    dsGroups->setObjectName(QStringLiteral("dsGroups"));
    // With cached updates a posted row is only stored. It reaches the database when
    // ApplyGroupChanges() calls ApplyUpdates(), which hands the changes to the handler below.
    fdsGroups.Updates().SetCachedUpdates(true);
    fdsGroups.Updates().OnUpdateRecord = [this](TDataSet* ds, TUpdateKind kind, TUpdateAction& action) {
        fdsGroupsUpdateRecord(ds, kind, action);
    };
    fdsGroups.AfterInsert = [this](TDataSet*) { fdsGroupsAfterInsert(); };
    fdsGroups.AfterOpen = [this](TDataSet*) { fdsGroupsAfterOpen(); };
    fdsGroups.AfterPost = [this](TDataSet*) { fdsGroupsAfterPost(); };
    fdsGroups.AfterScroll = [this](TDataSet*) { fdsGroupsAfterScroll(); };
    // Folders the access list hides are left out of the tree.
    fdsGroups.Filtering().OnFilterRecord = [this](TDataSet* ds, bool& accept) {
        // A row without the key field cannot be judged and stays in the tree.
        const TField* key = ds->FindField(GroupKeyField());
        accept = !key || IsGroupObjVisible(key->AsInteger());
    };

    acGroupUp = NewAction(this, "acGroupUp", LC("Переместить группу выше"), {.Category = QStringLiteral("Группы")}, alDct);
    acGroupUp->setIcon(QIcon::fromTheme(QStringLiteral("go-up")));
    acGroupDown = NewAction(this, "acGroupDown", LC("Переместить группу ниже"), {.Category = QStringLiteral("Группы")}, alDct);
    acGroupDown->setIcon(QIcon::fromTheme(QStringLiteral("go-down")));
    acSetACLGroup = NewAction(this, "acSetACLGroup", LC("Безопасность"), {.Category = QStringLiteral("Группы")}, alDct);
    acSetACLGroup->setVisible(false);
    acGroupRename = NewAction(this, "acGroupRename", LC("Изменить"), {.Category = QStringLiteral("Группы")}, alDct);
    acGroupUp->setToolTip(acGroupUp->text());
    acGroupDown->setToolTip(acGroupDown->text());
    connect(acGroupUp, &QAction::triggered, this, [this] { RunUserOperation([this] { MoveSequence(false); }); });
    connect(acGroupDown, &QAction::triggered, this, [this] { RunUserOperation([this] { MoveSequence(true); }); });
    connect(acGroupRename, &QAction::triggered, this, [this] { RunUserOperation([this] { RenameGroup(); }); });
    connect(acSetACLGroup, &QAction::triggered, this, [this] {
        RunUserOperation([this] {
            const int key = CurrentGroupKey();
            if (key != 0)
                Host().EditFolder(this, GetACLType(), key, fibtDct());
        });
    });

    tbGroupSep1 = tbrMain->addSeparator();
    tbGroupSep1->setObjectName(QStringLiteral("tbGroupSep1"));
    tbrMain->addAction(acGroupUp);
    tbrMain->addAction(acGroupDown);
    tbGroupSep2 = tbrMain->addSeparator();
    tbGroupSep2->setObjectName(QStringLiteral("tbGroupSep2"));
    // The toolbar makes the button when the action is added, so this lookup has to come after
    // addAction().
    tbGroupUp = qobject_cast<QToolButton*>(tbrMain->widgetForAction(acGroupUp));
    tbGroupUp->setObjectName(QStringLiteral("tbGroupUp"));
    tbGroupDown = qobject_cast<QToolButton*>(tbrMain->widgetForAction(acGroupDown));
    tbGroupDown->setObjectName(QStringLiteral("tbGroupDown"));
    pmDefault->addSeparator();
    pmDefault->addAction(acSetACLGroup);

    // Gives the tree the key of the current row. A key that fdsGroupsAfterInsert() has already set
    // is used again, so that one new group does not get two different keys; a new one is drawn
    // when the field is missing or 0.
    dbtGroups->OnGetKey = [this](TDBTreeView*, int& key) {
        const TField* field = fdsGroups.FindField(GroupKeyField());
        key = field && field->AsInteger() != 0 ? field->AsInteger() : NewGroupKey();
    };
    // Folder images by index: every index shows a closed folder but the open one's.
    QList<QIcon> images(kOpenFolderImage + 1, style()->standardIcon(QStyle::SP_DirClosedIcon));
    // The list has 175 entries, 0 to 174, so this index is its last one.
    images[kOpenFolderImage] = style()->standardIcon(QStyle::SP_DirOpenIcon);
    dbtGroups->SetImages(images);
    // A node shows the open folder when it is expanded and has children; a leaf falls to
    // GetGroupImageIndex() even if the view marks it as expanded.
    dbtGroups->OnGetImageIndex = [this](const QModelIndex& node) {
        const bool open = dbtGroups->isExpanded(node) && dbtGroups->model()->rowCount(node) > 0;
        return open ? kOpenFolderImage : GetGroupImageIndex(node);
    };
    connect(dbtGroups, &QTreeView::expanded, this, [this](const QModelIndex& node) { UpdateNodeImage(node); });
    connect(dbtGroups, &QTreeView::collapsed, this, [this](const QModelIndex& node) { UpdateNodeImage(node); });
    connect(dbtGroups, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) { ShowTreeMenu(pos); });
    // Both the tree and its viewport are watched: key presses arrive at the view itself, mouse and
    // drag events at the viewport.
    dbtGroups->installEventFilter(this);
    dbtGroups->viewport()->installEventFilter(this);
    dbtGroups->viewport()->setAcceptDrops(true);
    dgrDDB->viewport()->installEventFilter(this);
    dgrDDB->viewport()->setAcceptDrops(true);

    // A press arms the drag, the release disarms it, and a move starts it once the pointer has
    // gone far enough.
    dgrDDB->Events().OnMouseDown = [this](TDBGridEh*, Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint& pos) {
        if (button == Qt::LeftButton)
            GridMouseDown(pos);
    };
    dgrDDB->Events().OnMouseUp = [this](TDBGridEh*, Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&) { DragInProgress = false; };
    dgrDDB->Events().OnMouseMove = [this](TDBGridEh*, Qt::MouseButtons buttons, Qt::KeyboardModifiers, const QPoint& pos,
                                 bool& handled) {
        if (!DragInProgress || !(buttons & Qt::LeftButton))
            return;
        // An armed drag keeps the row: the grid does not select while the pointer moves.
        handled = true;
        if (GridDragDistanceReached(pos)) {
            // Disarmed before StartDrag(), which does not return until the drag is over; a later
            // move must not start a second one.
            DragInProgress = false;
            if (QMimeData* data = ObjectDragData())
                StartDrag(dgrDDB, data);
        }
    };
}

// ---------------------------------------------------------------- binding and initialisation

void TfmGroupDctBrowser::BindTransaction()
{
    TfmAbstDctBrowser::BindTransaction();
    const QString k = GroupKeyField();
    const QString n = GroupNamingField();
    // The select is set on a closed dataset; an open one keeps the statement it was opened with.
    if (!fdsGroups.Active())
        fdsGroups.SetSelectSQL(GetGroupsSelectSQL());
    // The statements need table, key and name field together. The order of their parameters has to
    // agree with the lists GroupsDataSetEvent() builds.
    if (!k.isEmpty() && !n.isEmpty() && !GroupTblName().isEmpty()) {
        const TDctGroupStatements statements = DctGroupStatements(GroupTblName(), k, n, UseGroupGUID());
        GroupsDeleteSQL = statements.Delete;
        GroupsInsertSQL = statements.Insert;
        GroupsUpdateSQL = statements.Update;
    }
    // With aclNone the filter is off, and the host is not asked about each folder.
    fdsGroups.Filtering().SetFiltered(GetACLType() != aclNone);
    dbtGroups->SetDataField(k);
    dbtGroups->SetParentField(QStringLiteral("PARENT"));
    dbtGroups->SetLabelField(n);
    dbtGroups->SetRootID(GetGroupRootID());
    // Bound last, when the field names and the root are known, so the tree does not read the
    // groups with half its settings.
    dbtGroups->SetDataSource(dsGroups);
}

void TfmGroupDctBrowser::InitBrowser()
{
    TfmAbstDctBrowser::InitBrowser();
    FIsSynchDocACL = false;
    FIsGroupRename = false;
    SyncGroupACL(ndekUpdate);
}

void TfmGroupDctBrowser::PrepareData()
{
    TfmAbstDctBrowser::PrepareData();
    // The read-only state is kept as it was before any folder's rights came in. SetEditLock() adds
    // it to those rights, so a folder with full access does not unlock a control that was locked
    // from the start.
    FdbtGroupsRO = dbtGroups->ReadOnly();
    FdgrDDBRO = dgrDDB->ReadOnly();
    dbtGroups->EnabledForceUpdate = EnableGroupTreeForceUpdate();
    FSequenceChanged = false;
    if (const QString root = GridLayoutKey(); !root.isEmpty()) {
        TSettingsStore reg(TRegRoot::CurrentUser, true);
        if (reg.OpenKeyReadOnly(root + QLatin1Char('\\') + ClassName())) {
            const int width = reg.ReadInteger(QStringLiteral("pnlGroups.Width"));
            // A width of 0 or less keeps the default split. The grid gets the rest, but at least
            // 100: a width of 250 in a splitter of 300 sets 250 and 100.
            if (width > 0)
                splGroups->setSizes({width, std::max(splGroups->width() - width, 100)});
        }
    }
    ShowGroups(true);
    if (TDataSetTreeModel* items = dbtGroups->Items(); items && items->rowCount() > 0)
        dbtGroups->expand(items->index(0, 0));
    // The group of the preselected row goes first. LocateLastGroup() then leaves the group alone
    // for a picker with SelKey, and has the layout find the initial row in any case.
    LocateGroupOfSelKey();
    LocateLastGroup();
    // ShowGroups() left the focus on the tree. The actions are updated after this change, because
    // they depend on the active control.
    if (!IsControlOrParentDisabled(dgrDDB))
        SetActiveControl(dgrDDB);
    UpdateActions(ActiveControl());
}

void TfmGroupDctBrowser::ShowGroups(bool show)
{
    pnlGroups->setVisible(show);
    if (!show)
        return;
    // The reopening runs with controls and scroll events off, so the list is not reloaded while
    // the rows come in. Each switch has to be undone on both ways out, or the tree would stop
    // following the dataset.
    fdsGroups.DisableControls();
    fdsGroups.Links().DisableScrollEvents();
    try {
        if (fdsGroups.Active())
            fdsGroups.Close();
        fdsGroups.Open();
    } catch (...) {
        fdsGroups.Links().EnableScrollEvents();
        fdsGroups.EnableControls();
        throw;
    }
    fdsGroups.Links().EnableScrollEvents();
    fdsGroups.EnableControls();
    SetupGroupsDataSet(false);
    // The scroll that opening would have reported was suppressed, so it is made up for here.
    GroupsCallback();
    SetActiveControl(dbtGroups);
}

// Calls the scroll handler by hand after changes made with scroll events off, so that the list,
// the actions and the status bar catch up with the current group.
void TfmGroupDctBrowser::GroupsCallback()
{
    if (fdsGroups.AfterScroll)
        fdsGroups.AfterScroll(&fdsGroups);
}

// ---------------------------------------------------------------- group rows

int TfmGroupDctBrowser::NewGroupKey()
{
    // Draws the next value of the generator named after the table with _GEN and negates it: 58
    // becomes -58. Without a key field or table name the result is 0, which callers read as no
    // key. The table name is joined into the generator's name, so it goes through
    // DctCheckedIdentifier() first.
    if (GroupKeyField().isEmpty() || GroupTblName().isEmpty())
        return 0;
    OGid = -DctNextKey(Database(), DctCheckedIdentifier(GroupTblName()) + QStringLiteral("_GEN"));
    return OGid;
}

int TfmGroupDctBrowser::GetNewKey(bool negate, const QString& tableName)
{
    if (ActiveControl() == dbtGroups) {
        // NewGroupKey() has negated the value already, so it is returned as it is when a negative
        // key is wanted and turned back otherwise: -58 or 58.
        const int key = NewGroupKey();
        return negate ? key : -key;
    }
    return TfmAbstDctBrowser::GetNewKey(negate, tableName);
}

void TfmGroupDctBrowser::fdsGroupsAfterInsert()
{
    // The key comes first, because SetSequenceFromGroup() copies it. A key that is neither null
    // nor 0 is kept.
    TField* key = fdsGroups.FindField(GroupKeyField());
    if (key && (key->IsNull() || key->AsInteger() == 0))
        key->SetValue(NewGroupKey());
    SetSequenceFromGroup(&fdsGroups);
    if (TField* name = fdsGroups.FindField(GroupNamingField()))
        name->SetValue(LCKey(QStringLiteral("NEW_GROUP")));
    // A GUID already in the row stays; a new one is stored as 36 characters, without braces.
    if (UseGroupGUID())
        if (TField* guid = fdsGroups.FindField(QStringLiteral("GUID")); guid && guid->IsNull())
            guid->SetValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

void TfmGroupDctBrowser::SetSequenceFromGroup(TDataSet* dataSet)
{
    // A new group takes its own key as sequence number, key -58 giving -58, so two new groups do
    // not share a place. Nothing happens when either field is missing from the dataset.
    TField* sequence = dataSet->FindField(QStringLiteral("SEQUENCE_ID"));
    TField* key = dataSet->FindField(GroupKeyField());
    if (sequence && key)
        sequence->SetValue(key->Value());
}

void TfmGroupDctBrowser::fdsGroupsAfterOpen()
{
    // Remembers the root's parent as it was read, for IsRootParentChange() to compare with; null
    // is kept as 0.
    const QVariant parent = fdsGroups.Lookup(GroupKeyField(), GetGroupRootID(), QStringLiteral("PARENT"));
    RootParent = parent.isNull() ? 0 : parent.toInt();
}

void TfmGroupDctBrowser::fdsGroupsAfterPost()
{
    // Posts happen for many reasons, and the access list is synchronised here for a rename alone,
    // which RenameGroup() marks with the flag. Clearing it gives one synchronisation for one
    // rename.
    if (!FIsGroupRename)
        return;
    SyncGroupACL(ndekUpdate);
    FIsGroupRename = false;
}

bool TfmGroupDctBrowser::IsRootParentChange() const
{
    const TField* key = fdsGroups.FindField(GroupKeyField());
    const TField* parent = fdsGroups.FindField(QStringLiteral("PARENT"));
    // Rows other than the root are no concern of this check. For the root, a remembered 0 stands
    // for no parent, so a parent that is not null is a change; remembered 5 and now 7 is one too.
    if (!key || !parent || key->AsInteger() != dbtGroups->RootID())
        return false;
    if (RootParent == 0)
        return !parent->IsNull();
    return parent->AsInteger() != RootParent;
}

void TfmGroupDctBrowser::fdsGroupsUpdateRecord(TDataSet* dataSet, TUpdateKind kind, TUpdateAction& action)
{
    // The root's parent is never written.
    if (!(kind == ukModify && IsRootParentChange())) {
        GroupsDataSetEvent(dataSet, kind, action);
        AfterGroupUpdate(kind);
    }
    // Set for the skipped root change as well, so that it does not stay pending and come back with
    // the next ApplyUpdates().
    action = uaApplied;
}

void TfmGroupDctBrowser::GroupsDataSetEvent(TDataSet* dataSet, TUpdateKind kind, TUpdateAction& action)
{
    // Turns one cached change into a statement in the window's transaction. Parameters go by
    // position: an insert takes key, PARENT, SEQUENCE_ID, name and then the GUID when groups have
    // one.
    TFbDatabase* db = Database();
    if (!db)
        return;
    const TField& key = dataSet->FieldByName(GroupKeyField());
    auto value = [dataSet](const QString& name) { return dataSet->FieldByName(name).Value(); };
    switch (kind) {
    case ukInsert: {
        QVariantList params{key.Value(), value(QStringLiteral("PARENT")), value(QStringLiteral("SEQUENCE_ID")),
                            value(GroupNamingField())};
        if (UseGroupGUID())
            params << value(QStringLiteral("GUID"));
        DctExecute(db, GroupsInsertSQL, params, fibtDct());
        break;
    }
    case ukModify: {
        QVariantList params{value(GroupNamingField()), value(QStringLiteral("PARENT"))};
        if (UseGroupGUID())
            params << value(QStringLiteral("GUID"));
        // The key goes last, after the optional GUID. Its old value is used because that is what
        // the row still has in the database.
        params << key.OldValue();
        DctExecute(db, GroupsUpdateSQL, params, fibtDct());
        break;
    }
    case ukDelete:
        DctExecute(db, GroupsDeleteSQL, {key.OldValue()}, fibtDct());
        break;
    }
    action = uaApplied;
}

void TfmGroupDctBrowser::ApplyGroupChanges()
{
    // A row still being edited is not among the pending updates, so it is posted before they are
    // counted.
    PostIfEditing(&fdsGroups);
    if (fdsGroups.Active() && fdsGroups.Updates().UpdatesPending())
        fdsGroups.ApplyUpdates();
}

void TfmGroupDctBrowser::CommitMove()
{
    // Writes the groups, then the list, then commits. MoveSequence() calls this first because
    // MoveRecordSequence() gets the database and not fibtDct(), so what it works on should already
    // be committed. The retaining commit leaves the window's transaction open for the datasets
    // that use it.
    ApplyGroupChanges();
    FlushDataSet(GetDefaultDataSet(), false, false);
    if (!fdsGroups.AutoCommit)
        CommitDctRetaining(fibtDct());
}

int TfmGroupDctBrowser::CurrentGroupKey() const
{
    // Returns 0 when the groups are closed or empty, or lack the key field; callers treat 0 as no
    // group.
    if (!fdsGroups.Active() || fdsGroups.IsEmpty())
        return 0;
    const TField* key = fdsGroups.FindField(GroupKeyField());
    return key ? key->AsInteger() : 0;
}

int TfmGroupDctBrowser::SelectedNodeKey() const
{
    // Asks the tree, not the dataset. While the navigation delay runs, the selected node can be
    // ahead of the row that CurrentGroupKey() reads.
    const QModelIndex node = dbtGroups->currentIndex();
    return node.isValid() ? dbtGroups->KeyOf(node) : 0;
}

// ---------------------------------------------------------------- following the group

void TfmGroupDctBrowser::fdsGroupsAfterScroll()
{
    RunUserOperation([this] {
        UpdateActions(ActiveControl());
        AfterGroupMove();
        const QModelIndex node = dbtGroups->currentIndex();
        stbDctStatus->showMessage(node.isValid() ? node.data().toString() : QString());
    });
}

void TfmGroupDctBrowser::AfterGroupMove()
{
    // Brings the list to the current group: writes what was edited under the old one, sets the
    // parameter, then reopens. The writing has to come first, as the reopening replaces the rows.
    TDataSet* ds = GetDefaultDataSet();
    if (!ds)
        return;
    // Errors of these steps are left to the reopening, which refuses to
    // drop changes that could not be written.
    try {
        FlushDataSet(ds, false, false);
    } catch (const std::exception& e) {
        WriteTo(Context().Log, ExceptionMessage(e), CONFMSG_ERROR, LF_TIMESTAMP);
    }
    // Without a current group this is null. The parameter gets the null too, and NewRowDefaults()
    // then leaves the group field of new rows alone.
    FCurrentGroupID = fdsGroups.Active() && !fdsGroups.IsEmpty() ? fdsGroups.FieldByName(GroupKeyField()).Value() : QVariant();
    // A list without the DGROUP_ID parameter is still reopened, but its query does not depend on
    // the group.
    if (auto* fds = dynamic_cast<TpFIBDataSet*>(ds))
        if (TFIBParam* param = fds->FindParam(QStringLiteral("DGROUP_ID")))
            param->SetValue(FCurrentGroupID);
    if (ds->Active())
        ReopenDataSet(ds);
    else
        ds->Open();
}

// ---------------------------------------------------------------- remembered group

void TfmGroupDctBrowser::BindRowPosVar()
{
    TfmAbstDctBrowser::BindRowPosVar();
    // The default 0 is what LocateLastGroup() reads as no group remembered.
    if (TAbstAttributesList* settings = Host().SettingsOrNull())
        settings->BindUserVar(RowPosVarName(QStringLiteral(".LastGrpID")), CFGVT_INT, 0);
}

TDataSet* TfmGroupDctBrowser::GetGrpPosDataSet() const
{
    // The cast is needed because a const method hands out the member dataset; it is the fallback
    // for a tree that has no dataset bound.
    TDataSet* ds = GetGridDataSet(dbtGroups);
    return ds ? ds : const_cast<TpFIBDataSet*>(&fdsGroups);
}

void TfmGroupDctBrowser::StoreRowPosition()
{
    TfmAbstDctBrowser::StoreRowPosition();
    TDataSet* ds = GetGrpPosDataSet();
    TAbstAttributesList* settings = Host().SettingsOrNull();
    // With no settings or no groups to read from, the value stored earlier is left in place.
    if (!settings || !DataSetHasRecords(ds))
        return;
    if (TField* key = ds->FindField(GetGrpPosKeyField()))
        settings->SetVarValues(RowPosVarName(QStringLiteral(".LastGrpID")), key->AsInteger());
}

void TfmGroupDctBrowser::LocateLastGroup()
{
    // A picker opened on a row keeps the group that LocateGroupOfSelKey() found, instead of going
    // back to the one used last.
    if (UseLastGroupPosition() && fdsGroups.Active() && !(BrowserIsSelectionMode() && Params.SelKey != 0)) {
        TAbstAttributesList* settings = Host().SettingsOrNull();
        const int last = settings ? settings->GetVarValues(RowPosVarName(QStringLiteral(".LastGrpID"))).toInt() : 0;
        // Locating the group that is already current is skipped, since a scroll would reload the
        // list.
        if (last != 0 && last != CurrentGroupKey())
            fdsGroups.Locate(GroupKeyField(), last);
    }
    Layout().LocateInitialRow();
}

// A picker opened on a row opens on the group that holds it.
void TfmGroupDctBrowser::LocateGroupOfSelKey()
{
    TFbDatabase* db = Database();
    // Applies to a picker with a preselected row, and needs the table and both key fields to ask
    // the question.
    if (!BrowserIsSelectionMode() || Params.SelKey == 0 || !db || TblName().isEmpty() || KeyField().isEmpty()
        || GroupKeyField().isEmpty())
        return;
    // The database is asked and not the list, because the row may lie in a group that the list is
    // not showing.
    const QVariant group = DctGroupOfRow(db, fibtDct(), TblName(), KeyField(), GroupKeyField(), Params.SelKey);
    if (!group.isNull() && group.toInt() != CurrentGroupKey())
        fdsGroups.Locate(GroupKeyField(), group.toInt());
}

// ---------------------------------------------------------------- access lists

TAccessType TfmGroupDctBrowser::GetGroupAccessType(int groupKey) const
{
    return Host().FolderAccessOf(GetACLType(), groupKey);
}

bool TfmGroupDctBrowser::IsGroupObjVisible(int groupKey) const
{
    return Host().IsFolderVisible(GetACLType(), groupKey);
}

bool TfmGroupDctBrowser::IsGroupVisible(TDBTreeView* tree) const
{
    TDataSet* ds = tree ? GetGridDataSet(tree) : nullptr;
    if (!ds || !ds->Active())
        return false;
    const TField* key = ds->FindField(GroupKeyField());
    return key && IsGroupObjVisible(key->AsInteger());
}

bool TfmGroupDctBrowser::IsGroupModifiable(int groupKey) const
{
    // Without an access list type each group may be changed; otherwise atAllAccess is required,
    // and any lesser right counts as none.
    return GetACLType() == aclNone || GetGroupAccessType(groupKey) == atAllAccess;
}

bool TfmGroupDctBrowser::IsTreeGroupModifiable(TDBTreeView* tree) const
{
    TDataSet* ds = tree ? GetGridDataSet(tree) : nullptr;
    // A tree without a dataset counts as modifiable. A closed or empty one is judged by key 0.
    if (!ds)
        return true;
    const TField* key = ds->Active() && !ds->IsEmpty() ? ds->FindField(GroupKeyField()) : nullptr;
    return IsGroupModifiable(key ? key->AsInteger() : 0);
}

bool TfmGroupDctBrowser::IsActionFree(QAction* action, TAccessType access) const
{
    // Full access frees everything. Anything less blocks adding, deleting, moving and renaming,
    // and atDenyAll blocks copying, editing and finding as well. An action not named here is not
    // restricted by the folder.
    if (access == atAllAccess)
        return true;
    if (action == acAdd || action == acDelete || action == acGroupUp || action == acGroupDown || action == acGroupRename
        || action == acDelSelRecords)
        return false;
    if (access == atDenyAll && (action == acCopy || action == acEdit || action == acFind))
        return false;
    return true;
}

void TfmGroupDctBrowser::ApplyGroupAccess(TAccessType access)
{
    // This takes away and does not give: an allowed action keeps the state it has. It therefore
    // has to run after the steps of UpdateActions() that enable the move commands.
    for (QAction* a : alDct->findChildren<QAction*>())
        if (!IsActionFree(a, access))
            a->setEnabled(false);
}

void TfmGroupDctBrowser::SetEditLock(TAccessType access)
{
    // A window made read-only stays so whatever the folder allows.
    const bool locked = access != atAllAccess;
    dbtGroups->SetReadOnly(locked || FdbtGroupsRO || BrowserReadOnly());
    dgrDDB->SetReadOnly(locked || FdgrDDBRO || BrowserReadOnly());
}

void TfmGroupDctBrowser::SyncGroupACL(TNodeDataEventKind kind)
{
    // Translates the kind of change into a sync mode and does nothing without an access list type
    // or a database. An insert sends the key, parent and name read from the current row of
    // fdsGroups; an update or delete sends 0, 0 and an empty name.
    const TACLType type = GetACLType();
    if (type == aclNone || !Database())
        return;
    TDocACLSyncMode mode = syncNone;
    switch (kind) {
    case ndekInsert: mode = syncAdd; break;
    case ndekUpdate: mode = syncUpdate; break;
    case ndekDelete: mode = syncRemove; break;
    default: return;
    }
    int id = 0, parent = 0;
    QString name;
    if (kind == ndekInsert && fdsGroups.Active() && !fdsGroups.IsEmpty()) {
        id = fdsGroups.FieldByName(GroupKeyField()).AsInteger();
        parent = fdsGroups.FieldByName(QStringLiteral("PARENT")).AsInteger();
        name = fdsGroups.FieldByName(GroupNamingField()).AsString();
    }
    Host().SyncFolder(type, mode, id, parent, name, fibtDct());
}

void TfmGroupDctBrowser::RefreshGroups()
{
    // Closing the dataset loses its position, so the key is taken first and located again after
    // the reopening.
    const int key = CurrentGroupKey();
    fdsGroups.DisableControls();
    fdsGroups.Links().DisableScrollEvents();
    auto restore = [&] {
        fdsGroups.Links().EnableScrollEvents();
        fdsGroups.EnableControls();
    };
    try {
        SyncGroupACL(ndekUpdate);
        // Pending edits are written before the close, which would otherwise drop them from the
        // cache.
        ApplyGroupChanges();
        fdsGroups.Close();
        fdsGroups.Open();
        if (key != 0)
            fdsGroups.Locate(GroupKeyField(), key);
    } catch (...) {
        restore();
        throw;
    }
    restore();
    // The tree is rebuilt after restore(), when the dataset's controls are enabled again.
    RefreshGroupTree(dbtGroups);
}

void TfmGroupDctBrowser::RefreshGroupTree(TDBTreeView* tree)
{
    if (tree)
        tree->ForceUpdate();
}

// ---------------------------------------------------------------- actions

void TfmGroupDctBrowser::UpdateActions(QWidget* control)
{
    // The rules are laid over one another: the base's, the move commands, the folder's rights,
    // then find, edit and rename. The later steps test the rights themselves, because they would
    // otherwise enable again what ApplyGroupAccess() has just disabled.
    TfmAbstDctBrowser::UpdateActions(control);
    acGroupUp->setEnabled(false);
    acGroupDown->setEnabled(false);
    const bool treeActive = control == dbtGroups;
    const bool gridActive = control == dgrDDB;
    const bool treeWritable = !dbtGroups->ReadOnly();
    const QModelIndex node = dbtGroups->currentIndex();
    const bool hasGroup = fdsGroups.Active() && !fdsGroups.IsEmpty();
    if (treeActive) {
        const bool hasNodes = dbtGroups->NodeCount() > 0;
        // The first top-level node is the root of the tree, which has no place among siblings to
        // change.
        const bool firstNode = node.isValid() && !node.parent().isValid() && node.row() == 0;
        if (treeWritable && hasGroup && hasNodes && node.isValid() && !firstNode) {
            // Rows count from 0 among siblings. Of three, the node at row 1 can go both ways,
            // while at row 2 the test 2 < 2 fails and it can go up only.
            acGroupUp->setEnabled(node.row() > 0);
            acGroupDown->setEnabled(node.row() < dbtGroups->model()->rowCount(node.parent()) - 1);
        }
        Commands().SetAddDisabled(!treeWritable);
        Commands().SetDeleteDisabled(!treeWritable || !hasGroup);
        Commands().SetEditDisabled(!acDelete->isEnabled());
        Commands().ShowAction(acPrint, false);
        Commands().ShowAction(acCopy, false);
    } else if (gridActive) {
        TDataSet* ds = GetDefaultDataSet();
        if (treeWritable && isSequenced && DataSetHasRecords(ds)) {
            // RecNo counts from 1, unlike the rows of the tree: on record 5 of 5, up is enabled
            // and down is not.
            acGroupUp->setEnabled(ds->RecNo() > 1);
            acGroupDown->setEnabled(ds->RecNo() < ds->RecordCount());
        }
    }
    if (hasGroup && node.isValid()) {
        const int nodeKey = dbtGroups->KeyOf(node);
        // With the grid active the folder's rights are applied when an access list is in use and
        // the node has a key; with the tree active they are applied in any case.
        if ((GetACLType() != aclNone && nodeKey != 0) || treeActive) {
            const TAccessType access = GetGroupAccessType(nodeKey);
            ApplyGroupAccess(access);
            SetEditLock(access);
        }
    }
    if (treeActive) {
        acEdit->setVisible(true);
        acEdit->setEnabled(acGroupRename->isEnabled() || (treeWritable && hasGroup && IsTreeGroupModifiable(dbtGroups)));
    }
    // Find is narrowed, not granted: it stays enabled only if the steps above left it so and the
    // grid is active. Actions marked kActionUpdateRemoved keep their state, here and below.
    if (!acFind->property(kActionUpdateRemoved).toBool())
        acFind->setEnabled(acFind->isVisible() && gridActive && acFind->isEnabled());
    if (!acDelSelRecords->property(kActionUpdateRemoved).toBool())
        acDelSelRecords->setEnabled(acDelSelRecords->isVisible() && gridActive && IsTreeGroupModifiable(dbtGroups));
    const bool renameUsable = treeActive && qobject_cast<TDBTreeView*>(control);
    if (!acGroupRename->property(kActionUpdateRemoved).toBool()) {
        acGroupRename->setVisible(renameUsable);
        acGroupRename->setEnabled(renameUsable && treeWritable && hasGroup && IsTreeGroupModifiable(dbtGroups));
    }
    // In the tree, editing follows the rename state just computed, whatever was set for it further
    // up.
    if (treeActive)
        acEdit->setEnabled(acGroupRename->isEnabled());
    if (!acSetACLGroup->property(kActionUpdateRemoved).toBool())
        acSetACLGroup->setEnabled(acSetACLGroup->isVisible() && hasGroup);
}

void TfmGroupDctBrowser::DataScrolled()
{
    TfmAbstDctBrowser::DataScrolled();
    TDataSet* ds = GetDefaultDataSet();
    // Repeats the limits UpdateActions() uses, for the two move commands alone, when the row
    // changes. The record numbers are read when movable is true, so after DataSetHasRecords() has
    // accepted the dataset.
    const bool movable = !dbtGroups->ReadOnly() && isSequenced && DataSetHasRecords(ds) && ActiveControl() == dgrDDB;
    acGroupUp->setEnabled(movable && ds->RecNo() > 1);
    acGroupDown->setEnabled(movable && ds->RecNo() < ds->RecordCount());
}

void TfmGroupDctBrowser::RestrictToGroupMoveActions()
{
    // Leaves the move commands, shown while the grid is active, and takes away expanding, copying,
    // editing and printing.
    const bool gridActive = ActiveControl() == dgrDDB;
    Commands().ShowAction(acGroupUp, gridActive);
    Commands().ShowAction(acGroupDown, gridActive);
    for (QAction* a : {acExpand, acCopy, acEdit, acPrint}) {
        a->setEnabled(false);
        a->setVisible(false);
    }
}

// ---------------------------------------------------------------- adding, editing, deleting

bool TfmGroupDctBrowser::InsertGridRecord()
{
    if (ActiveControl() == dbtGroups)
        return InsertGroup();
    return TfmAbstDctBrowser::InsertGridRecord();
}

void TfmGroupDctBrowser::NewRowDefaults(TDataSet* dataSet)
{
    // A new row joins the group the list was last opened for, as AfterGroupMove() recorded it.
    TField* group = GroupKeyField().isEmpty() ? nullptr : dataSet->FindField(GroupKeyField());
    if (group && !FCurrentGroupID.isNull())
        group->SetValue(FCurrentGroupID);
}

// The name is asked first: a cancelled add leaves no group behind.
bool TfmGroupDctBrowser::InsertGroup()
{
    const QModelIndex node = dbtGroups->currentIndex();
    // The new group goes below the selected node, so that node must exist and its rights must
    // allow changes.
    if (dbtGroups->ReadOnly() || !node.isValid() || !IsGroupModifiable(dbtGroups->KeyOf(node)))
        return false;
    const TGroupEditorFactory factory = GetGroupEditorClass();
    QString name = LCKey(QStringLiteral("NEW_GROUP"));
    // An empty factory skips the question, and the group gets the default name.
    if (factory) {
        TParamStore params;
        // SelName carries the name both ways: the suggestion into the dialog and the user's entry
        // back out.
        params.SetVar(QStringLiteral("SelName"), name);
        std::unique_ptr<TfmAppDlg> dialog = factory(this);
        if (dialog->ShowDlg(&params, name) != mrOk)
            return false;
        name = params.GetVar(QStringLiteral("SelName")).toString().trimmed();
    }
    if (FEditGroupEvent) {
        // The handler can refuse by clearing allow; a handler that leaves it alone lets the group
        // through.
        bool allow = true;
        FEditGroupEvent(dbtGroups, name, allow);
        if (!allow)
            return false;
    }
    const int key = dbtGroups->DBAddChild(node, name);
    // The group is written at once. If that fails, the cached insert is dropped, so that the next
    // ApplyGroupChanges() does not try it again, and the tree is redrawn without it.
    try {
        ApplyGroupChanges();
    } catch (...) {
        CancelDataSetUpdates(&fdsGroups, false, false);
        RefreshGroupTree(dbtGroups);
        throw;
    }
    SyncGroupACL(ndekInsert);
    ikey = key;
    // Dataset and tree are both put on the new group, so the next command works on it in either.
    fdsGroups.Locate(GroupKeyField(), key);
    dbtGroups->setCurrentIndex(dbtGroups->FindNode(key));
    return true;
}

bool TfmGroupDctBrowser::EditGridRecord()
{
    if (ActiveControl() == dbtGroups)
        return EditGroup();
    return TfmAbstDctBrowser::EditGridRecord();
}

bool TfmGroupDctBrowser::EditGroup()
{
    const TEntryEditorFactory factory = GetAbstGroupEditorClass();
    // Without an editor there is nothing to edit, and the call counts as done.
    if (!factory)
        return true;
    std::unique_ptr<TfmAbstDctEditor> editor = factory(*this);
    ::TranslateForm(editor.get());
    if (editor->ShowDlg(nullptr) != mrOk) {
        // The dialog may have left the group's row in edit state; cancelling it drops what was
        // typed.
        CancelIfEditing(&fdsGroups);
        return false;
    }
    ApplyGroupChanges();
    SyncGroupACL(ndekUpdate);
    RefreshGroupTree(dbtGroups);
    return true;
}

TEntryEditorFactory TfmGroupDctBrowser::GetAbstGroupEditorClass() const
{
    return [](TfmAbstDctBrowser& owner) -> std::unique_ptr<TfmAbstDctEditor> {
        return std::make_unique<TfmAbstGroupEntryEditor>(owner);
    };
}

TGroupEditorFactory TfmGroupDctBrowser::GetGroupEditorClass() const
{
    return [](QWidget* owner) -> std::unique_ptr<TfmAppDlg> { return std::make_unique<TfmGrpEntryEditor>(owner); };
}

void TfmGroupDctBrowser::RenameGroup()
{
    const QModelIndex node = dbtGroups->currentIndex();
    if (ActiveControl() != dbtGroups || !node.isValid())
        return;
    const TGroupEditorFactory factory = GetGroupEditorClass();
    if (!factory)
        return;
    // The key is taken before the dialog opens, as the current row may be another one by the time
    // it closes.
    const int key = dbtGroups->KeyOf(node);
    TParamStore params;
    params.SetVar(QStringLiteral("SelName"), node.data().toString());
    std::unique_ptr<TfmAppDlg> dialog = factory(this);
    if (dialog->ShowDlg(&params, Fmt(LC("Свойства. Код (%d)"), key)) != mrOk)
        return;
    const QString name = params.GetVar(QStringLiteral("SelName")).toString().trimmed();
    FIsGroupRename = false;
    if (FEditGroupEvent) {
        bool allow = true;
        FEditGroupEvent(dbtGroups, name, allow);
        if (!allow)
            return;
    }
    // Set just around the write, so that a post made by it is recognised in fdsGroupsAfterPost().
    // It is cleared again below because an unchanged name may cause no post, and the flag would
    // then mark some later one.
    FIsGroupRename = true;
    // The tree can be ahead of the dataset, so the row of the selected node is found before its
    // name is written.
    if (CurrentGroupKey() != key)
        fdsGroups.Locate(GroupKeyField(), key);
    SetFieldValueIfChanged(&fdsGroups, GroupNamingField(), name);
    FIsGroupRename = false;
}

bool TfmGroupDctBrowser::DeleteCurrentRecord()
{
    // With the tree active but no usable group row, the base decides what to do.
    if (ActiveControl() != dbtGroups || !fdsGroups.Active()
        || fdsGroups.IsEmpty() || fdsGroups.FieldByName(GroupKeyField()).IsNull())
        return TfmAbstDctBrowser::DeleteCurrentRecord();
    return DeleteGroup();
}

bool TfmGroupDctBrowser::DeleteGroup()
{
    const int key = CurrentGroupKey();
    // Earlier edits are written before the deletion, and the group is located again in case that
    // moved the position.
    ApplyGroupChanges();
    fdsGroups.Locate(GroupKeyField(), key);
    const QModelIndex node = dbtGroups->FindNode(key);
    // The root is not deleted, nor a key the tree does not know; both end in the message below
    // with false as result.
    const bool isRoot = !node.isValid() || (!node.parent().isValid() && node.row() == 0);
    bool ok = false;
    FIsSynchDocACL = true;
    fdsGroups.Links().DisableScrollEvents();
    auto restore = [&] {
        FIsSynchDocACL = false;
        fdsGroups.Links().EnableScrollEvents();
    };
    try {
        if (!isRoot) {
            const TRecordDeletion deletion = DeleteDataSetRecord(&fdsGroups, GroupKeyField(), GroupNamingField(), {}, false, {}, {}, {},
                                                                 Context().Log);
            ShowOutcome(deletion.Refusal);
            ok = deletion.Deleted;
            if (ok) {
                // Up to here the deletion is only cached. The access list is synchronised once the
                // database no longer has the group.
                ApplyGroupChanges();
                SyncGroupACL(ndekDelete);
            }
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
    if (ok) {
        RefreshGroupTree(dbtGroups);
        // The scroll caused by the deletion was suppressed, so the list is moved to the new
        // current group by hand.
        GroupsCallback();
    } else {
        AppMessageBox(LC("Группа не может быть удалена"), CONFMSG_ERROR);
    }
    return ok;
}

void TfmGroupDctBrowser::AfterDataChanged()
{
    TfmAbstDctBrowser::AfterDataChanged();
    TDataSet* ds = GetDefaultDataSet();
    if (!ds)
        return;
    // The key is taken before the group refresh, which may reload the list, and used afterwards to
    // return to the same row.
    const QVariant key = DataSetHasRecords(ds) && ds->FindField(KeyField()) ? ds->FieldByName(KeyField()).Value() : QVariant();
    ds->DisableControls();
    try {
        if (ActiveControl() == dbtGroups)
            AfterGroupDataChanged(dbtGroups, GroupKeyField());
        if (!key.isNull() && ds->Active())
            ds->Locate(KeyField(), key);
    } catch (...) {
        ds->EnableControls();
        throw;
    }
    ds->EnableControls();
}

int TfmGroupDctBrowser::CopyRecord(int key)
{
    const int copy = TfmAbstDctBrowser::CopyRecord(key);
    // A copied row also needs its place in the sequence, so the procedure run at closing is asked
    // for.
    FSequenceChanged = true;
    return copy;
}

// ---------------------------------------------------------------- moving up and down

void TfmGroupDctBrowser::MoveSequence(bool down)
{
    TFbDatabase* db = Database();
    if (!db)
        return;
    // A group changes places with its siblings, a row with the others of its group. In both cases
    // pending edits are committed first, the database does the exchange, and the data is read
    // again to show the new order.
    if (ActiveControl() == dbtGroups) {
        const QModelIndex node = dbtGroups->currentIndex();
        if (!node.isValid() || (down && node.row() >= dbtGroups->model()->rowCount(node.parent()) - 1))
            return;
        const int key = dbtGroups->KeyOf(node);
        // Read before the dataset is closed. It limits the move to the groups with the same
        // parent.
        const QVariant parent = fdsGroups.Lookup(GroupKeyField(), key, QStringLiteral("PARENT"));
        dbtGroups->Reset();
        // The tree is unbound while the groups are closed and reopened, so it does not hold nodes
        // for rows that are gone.
        dbtGroups->SetDataSource(nullptr);
        fdsGroups.DisableControls();
        fdsGroups.Links().DisableScrollEvents();
        // Used after success and after failure. It opens the groups if an error left them closed,
        // and locates the key after scroll events are back on, so that the list follows the group
        // again.
        auto restore = [&] {
            if (!fdsGroups.Active())
                fdsGroups.Open();
            dbtGroups->SetDataSource(dsGroups);
            fdsGroups.Links().EnableScrollEvents();
            fdsGroups.EnableControls();
            fdsGroups.Locate(GroupKeyField(), key);
            dbtGroups->setCurrentIndex(dbtGroups->FindNode(key));
        };
        try {
            CommitMove();
            MoveRecordSequence(db, DctCheckedIdentifier(GroupTblName()), DctCheckedIdentifier(GroupKeyField()), key, down,
                               QStringLiteral("PARENT"), parent, Context().Log);
            fdsGroups.Close();
            fdsGroups.Open();
            FSequenceChanged = true;
        } catch (...) {
            restore();
            throw;
        }
        restore();
        // Reloads the list after the groups have been reopened, while trying to keep its position.
        RefreshDataSetKeepPosition(GetDefaultDataSet(), KeyField(), QVariant(), true);
        UpdateActions(ActiveControl());
        return;
    }
    TDataSet* ds = GetDefaultDataSet();
    if (ActiveControl() != dgrDDB || !DataSetHasRecords(ds) || (down && ds->RecNo() >= ds->RecordCount()))
        return;
    const int key = ds->FieldByName(KeyField()).AsInteger();
    const TField* group = ds->FindField(GroupKeyField());
    // Group 0, or a list without the group field, means that the row moves within the whole table;
    // the group condition is left empty then.
    const int groupKey = group ? group->AsInteger() : 0;
    ds->DisableControls();
    // The list is reopened even after an error, so it shows the order the database really has,
    // with the cursor back on the same row.
    auto restore = [&] {
        ds->EnableControls();
        ReopenDataSet(ds);
        ds->Locate(KeyField(), key);
    };
    try {
        CommitMove();
        MoveRecordSequence(db, DctCheckedIdentifier(TblName()), DctCheckedIdentifier(KeyField()), key, down,
                           groupKey != 0 ? GroupKeyField() : QString(), groupKey != 0 ? QVariant(groupKey) : QVariant(),
                           Context().Log);
        FSequenceChanged = true;
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

// ---------------------------------------------------------------- drag and drop

void TfmGroupDctBrowser::GridMouseDown(const QPoint& pos)
{
    DragInProgress = false;
    // Nothing is armed without a group or on the title band.
    if (pos.y() < 0 || !dbtGroups->currentIndex().isValid() || !DataSetHasRecords(GetDefaultDataSet()))
        return;
    DragInProgress = true;
    DragStartX = pos.x();
    DragStartY = pos.y();
}

bool TfmGroupDctBrowser::GridDragDistanceReached(const QPoint& pos) const
{
    // Adds the distances on both axes: 10 across and 6 down make 16 and start the drag, 10 and 5
    // make 15 and do not.
    return std::abs(pos.x() - DragStartX) + std::abs(pos.y() - DragStartY) > 15;
}

QMimeData* TfmGroupDctBrowser::ObjectDragData() const
{
    TDataSet* ds = GetDefaultDataSet();
    if (!DataSetHasRecords(ds))
        return nullptr;
    // One key travels, that of the current row, which GridMouseDown() keeps in place by arming the
    // drag.
    return MakePayload(kObjectsDrag, this, ds->FieldByName(KeyField()).AsInteger());
}

QMimeData* TfmGroupDctBrowser::GroupDragData() const
{
    const int key = SelectedNodeKey();
    // A selected node with key 0 still gives a payload; null means that nothing is selected.
    return key != 0 || dbtGroups->currentIndex().isValid() ? MakePayload(kGroupDrag, this, key) : nullptr;
}

bool TfmGroupDctBrowser::IsOwnDrag(const QMimeData* data, const char* kind) const
{
    const TDragPayload p = ReadPayload(data);
    return p.Window == reinterpret_cast<quintptr>(this) && p.Kind == QLatin1String(kind);
}

void TfmGroupDctBrowser::StartDrag(QWidget* source, QMimeData* data)
{
    // Qt takes over both the data and the drag object. exec() returns after the drop, so the
    // handlers clear their armed flags before calling this.
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
}

bool TfmGroupDctBrowser::TreeAcceptsDrop(const QMimeData* data, const QModelIndex& target) const
{
    // The rights tested here are those of the current group, which the drag leaves. The target's
    // own rights are checked in DropOnTree().
    if (!target.isValid() || dbtGroups->ReadOnly() || !IsTreeGroupModifiable(dbtGroups))
        return false;
    if (IsOwnDrag(data, kObjectsDrag))
        return true;
    if (!IsOwnDrag(data, kGroupDrag))
        return false;
    // Not onto the group itself, nor below it.
    const QModelIndex dragged = dbtGroups->FindNode(ReadPayload(data).Key);
    // The root stays where it is, and a group the tree no longer knows cannot be moved.
    if (!dragged.isValid() || (!dragged.parent().isValid() && dragged.row() == 0))
        return false;
    // Climbs from the target to the top. If 9 lies under 7 and 7 under 5, dropping 5 on 9 meets 5
    // at the third step and is refused; accepting it would make the group its own ancestor.
    for (QModelIndex p = target; p.isValid(); p = p.parent())
        if (p == dragged)
            return false;
    return true;
}

void TfmGroupDctBrowser::DropOnTree(const QMimeData* data, const QModelIndex& target)
{
    DragInProgress = false;
    // The drop is tested again by itself, as the state may have changed since the last drag move.
    if (!TreeAcceptsDrop(data, target))
        return;
    const int targetKey = dbtGroups->KeyOf(target);
    if (!IsGroupModifiable(targetKey))
        return;
    const TDragPayload payload = ReadPayload(data);
    if (!AllowGroupDrop(payload.Kind == QLatin1String(kObjectsDrag), payload.Key, targetKey))
        return;
    if (AppMessageBox(LC("Вы действительно хотите переместить объект?"), CONFMSG_QUESTION) != TMsgAnswer::Yes)
        return;
    if (payload.Kind == QLatin1String(kObjectsDrag)) {
        TDataSet* ds = GetDefaultDataSet();
        // The row may have left the list since the drag began; nothing is changed then.
        if (!ds->Locate(KeyField(), payload.Key))
            return;
        ds->Edit();
        ds->FieldByName(GroupKeyField()).SetValue(targetKey);
        ds->Post();
        FSequenceChanged = true;
        // The new group is written and committed before the list is reloaded for the target, so
        // the row is found there.
        CommitMove();
        // The list shows the target group, on the moved object.
        const int saved = dbtGroups->NavigationDelay();
        // Without the delay the selection reaches the dataset and the list at once. With it, the
        // steps below could still run against the old group.
        dbtGroups->SetNavigationDelay(0);
        dbtGroups->setCurrentIndex(dbtGroups->FindNode(targetKey));
        dbtGroups->SetNavigationDelay(saved);
        // Covers the case where selecting the node did not move the dataset.
        if (CurrentGroupKey() != targetKey)
            fdsGroups.Locate(GroupKeyField(), targetKey);
        ds->Locate(KeyField(), payload.Key);
        return;
    }
    // DBMove() is told the target alone, so tree and dataset are first put on the group being
    // moved.
    dbtGroups->setCurrentIndex(dbtGroups->FindNode(payload.Key));
    fdsGroups.Locate(GroupKeyField(), payload.Key);
    dbtGroups->DBMove(targetKey);
    FSequenceChanged = true;
    CommitMove();
    SyncGroupACL(ndekUpdate);
    dbtGroups->ForceUpdate();
    // The forced update may replace the nodes, so the moved group is looked up and selected again.
    dbtGroups->setCurrentIndex(dbtGroups->FindNode(payload.Key));
}

void TfmGroupDctBrowser::DropOnGrid()
{
    DragInProgress = false;
    FSequenceChanged = true;
}

bool TfmGroupDctBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dbtGroups->viewport() && TreeViewportEvent(event))
        return true;
    // Delete removes the group only while the dataset is browsing; during an edit the key goes on
    // to its usual handling.
    if (watched == dbtGroups && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && fdsGroups.State() == dsBrowse) {
        RunUserOperation([this] { DeleteRecord(dbtGroups); });
        return true;
    }
    if (watched == dgrDDB->viewport()) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            // The grid takes object drags that began in this same window; group drags and those of
            // other windows go on to the base.
            if (IsOwnDrag(drag->mimeData(), kObjectsDrag)) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            if (IsOwnDrag(drop->mimeData(), kObjectsDrag)) {
                drop->acceptProposedAction();
                DropOnGrid();
                return true;
            }
        }
    }
    return TfmAbstDctBrowser::eventFilter(watched, event);
}

bool TfmGroupDctBrowser::TreeViewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A press on a node only arms the drag. False is returned so that the tree still selects
        // the node.
        FTreeDragArmed = mouse->button() == Qt::LeftButton && dbtGroups->indexAt(mouse->position().toPoint()).isValid();
        FTreePressPos = mouse->position().toPoint();
        return false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!FTreeDragArmed || !(mouse->buttons() & Qt::LeftButton))
            return false;
        // Small movements are swallowed, so the selection does not wander while the button is down
        // and the drag has not begun.
        if ((mouse->position().toPoint() - FTreePressPos).manhattanLength() < QApplication::startDragDistance())
            return true;
        // Disarmed first, since StartDrag() returns after the drop. A read-only tree starts no
        // drag, but the move is swallowed all the same.
        FTreeDragArmed = false;
        if (!dbtGroups->ReadOnly())
            if (QMimeData* data = GroupDragData())
                StartDrag(dbtGroups, data);
        return true;
    }
    case QEvent::MouseButtonRelease:
        FTreeDragArmed = false;
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        const QModelIndex target = dbtGroups->indexAt(drag->position().toPoint());
        // The event is consumed whether the drop is accepted or not, so the view's own drop rules
        // do not take part.
        if (TreeAcceptsDrop(drag->mimeData(), target))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QModelIndex target = dbtGroups->indexAt(drop->position().toPoint());
        drop->acceptProposedAction();
        // The drop goes through RunUserOperation(), like the menu commands.
        RunUserOperation([&] { DropOnTree(drop->mimeData(), target); });
        return true;
    }
    default:
        return false;
    }
}

// ---------------------------------------------------------------- tree look and menu

int TfmGroupDctBrowser::GetGroupImageIndex(const QModelIndex&) const { return kClosedFolderImage; }

// The image asked of OnGetImageIndex follows the node's expansion.
void TfmGroupDctBrowser::UpdateNodeImage(const QModelIndex& node)
{
    dbtGroups->update(node);
}

void TfmGroupDctBrowser::ShowTreeMenu(const QPoint& pos)
{
    // The node under the pointer is selected first, at once.
    const QModelIndex node = dbtGroups->indexAt(pos);
    if (node.isValid()) {
        const int saved = dbtGroups->NavigationDelay();
        dbtGroups->SetNavigationDelay(0);
        dbtGroups->setCurrentIndex(node);
        dbtGroups->SetNavigationDelay(saved);
    }
    // The commands of the shared menu act on the active control, so the tree gets the focus before
    // the menu opens.
    SetActiveControl(dbtGroups);
    pmDefault->popup(dbtGroups->viewport()->mapToGlobal(pos));
}

// ---------------------------------------------------------------- closing

void TfmGroupDctBrowser::DoCloseBrowser()
{
    TFbDatabase* db = Database();
    const QString procedure = GetGroupSequenceProcName();
    // The sequence procedure runs when the order was changed in this window, a procedure is named,
    // the transaction is still active and MResult is not 2. It comes before the base's closing,
    // and its result is committed at once.
    if (MResult != 2 && FSequenceChanged && !procedure.isEmpty() && db && DctTransactionActive(fibtDct())) {
        DctExecuteProcedure(db, procedure, fibtDct());
        CommitDctRetaining(fibtDct());
    }
    // After a layout reset the width is not written, or closing the window would bring back what
    // was reset. PrepareData() reads the value under the same key.
    if (const QString root = GridLayoutKey(); !root.isEmpty() && !property("LayoutReset").toBool()) {
        TSettingsStore reg(TRegRoot::CurrentUser);
        if (reg.OpenKey(root + QLatin1Char('\\') + ClassName(), true))
            reg.WriteInteger(QStringLiteral("pnlGroups.Width"), pnlGroups->width());
    }
    TfmAbstDctBrowser::DoCloseBrowser();
}
