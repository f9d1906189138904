/*
 * Shows the sets of alternative nutrients in their folders, edits them and lets the user pick one.
 * The data module copies the dictionary's objects into two data sets, one for the sets and one for
 * the members of the current set, which is refilled whenever another set becomes current. The
 * window shows both in grids and sends add and delete to whichever grid has the focus. The dialog
 * edits a set's name and folder. Rows are only copies of the objects, so a change of members has
 * to reach both the set and its rows.
 */
#include "dictionaries/reference/forms/AltQltGroupsDict.h"

#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/forms/ControlUtils.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "dictionaries/reference/AltQltGroup.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/forms/QltDict.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/DBEdits.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kAQGID = QStringLiteral("AQG_ID");
const QString kQltID = QStringLiteral("QLT_ID");

// Asked of the context at each use and not kept, so that a replaced dictionary is not held on to.
// The callers test the result for null.
TAltQltGroupDct* AppAltQltGroupDct(const TAppContext& context)
{
    return context.Dct<TAltQltGroupDct>(OwnedDct::AltQltGroupDct);
}
TQltDct* AppQltDct(const TAppContext& context) { return context.Dct<TQltDct>(OwnedDct::QltDct); }

} // namespace

// ================================================================ data module

TdmAltQltGroupsDict::TdmAltQltGroupsDict(const TAppContext& context) : TdmAbstDict(context)
{
    setObjectName(QStringLiteral("dmAltQltGroupsDict"));
    mdsDct.AddField(kAQGID, ftInteger);
    mdsDct.AddField(QStringLiteral("AQGT_ID"), ftInteger);
    mdsDct.AddField(QStringLiteral("AQG_NAME"), ftWideString, 150).SetDisplayLabel(QStringLiteral("Наименование"));
    mdsAQGQlt.AddField(kAQGID, ftInteger);
    mdsAQGQlt.AddField(kQltID, ftInteger);
    mdsAQGQlt.AddField(QStringLiteral("QLT_NAME"), ftWideString, 150).SetDisplayLabel(QStringLiteral("Наименование"));
    // Has no grid column; FillAQGQlt sorts the members by it, which gives them the order of the
    // nutrients.
    mdsAQGQlt.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
    mdsAQGQlt.AddField(QStringLiteral("MEASURE_NAME"), ftWideString, 16).SetDisplayLabel(QStringLiteral("Ед. изм."));
    dsAQGQlt.setObjectName(QStringLiteral("dsAQGQlt"));
    dsAQGQlt.SetDataSet(&mdsAQGQlt);
}

TBaseDct* TdmAltQltGroupsDict::GetDct() const { return AppAltQltGroupDct(Context()); }

const CAbstDctObjClass& TdmAltQltGroupsDict::GetDctObjClass() const
{
    // Static because a reference to it is returned and has to stay valid after the call.
    static const TDctObjClassOf<TAltQltGroupItem> cls;
    return cls;
}

TAltQltGroupItem* TdmAltQltGroupsDict::CurrAQG() const { return dynamic_cast<TAltQltGroupItem*>(CurrDctObj()); }

// The answer 0 stands for no current member, and callers such as DelAQGQlt and UpdateActions test
// for it.
int TdmAltQltGroupsDict::GetCurrQltID() const
{
    return DataSetHasRecords(&mdsAQGQlt) ? mdsAQGQlt.FieldByName(kQltID).AsInteger() : 0;
}

TQltGroupAssociation* TdmAltQltGroupsDict::GetCurrAQGQlt() const
{
    TAltQltGroupItem* set = CurrAQG();
    return set ? set->GetQltGroupAssociationByID(GetCurrQltID()) : nullptr;
}

void TdmAltQltGroupsDict::FillDctDSRecord(TAbstDctObject* object, bool refresh)
{
    // The old folder key has to be read before it is overwritten below. For a set moved from
    // folder 3 to 5 the row still holds 3 here, so the row is posted and the list sorted again at
    // once. Without a move the row is left unposted.
    const bool moved = refresh && mdsDct.FieldByName(QStringLiteral("AQGT_ID")).AsInteger() != object->GroupID();
    mdsDct.FieldByName(kAQGID).SetValue(object->ID());
    mdsDct.FieldByName(QStringLiteral("AQG_NAME")).SetValue(object->Name());
    mdsDct.FieldByName(QStringLiteral("AQGT_ID")).SetValue(object->GroupID());
    if (moved) {
        mdsDct.Post();
        ReSort();
    }
}

void TdmAltQltGroupsDict::FillDctDS(int groupID, const QString& filterText)
{
    TdmAbstDict::FillDctDS(groupID, filterText);
    // The refill may have made another set current, so the members are filled after it. Without a
    // current set the member list becomes empty.
    FillAQGQlt(CurrAQG());
}

void TdmAltQltGroupsDict::ReSort()
{
    SortDctDS();
    if (mdsAQGQlt.Active() && !mdsAQGQlt.IsEmpty())
        mdsAQGQlt.Locate(kQltID, GetCurrQltID());
}

// A member whose nutrient is not in the dictionary still gets a row, with an empty name and
// sequence 0. The key is written in any case, so the member can be selected and deleted.
void TdmAltQltGroupsDict::AppendMemberRow(const TQltGroupAssociation& association)
{
    const TQltDct* qlts = AppQltDct(Context());
    const TQltDctItem* qlt = qlts ? qlts->GetByID(association.QltID()) : nullptr;
    const TMeasure* unit = qlt ? qlt->BaseMeasure() : nullptr;
    mdsAQGQlt.Append();
    mdsAQGQlt.FieldByName(kAQGID).SetValue(association.Owner()->ID());
    mdsAQGQlt.FieldByName(kQltID).SetValue(association.QltID());
    mdsAQGQlt.FieldByName(QStringLiteral("QLT_NAME")).SetValue(qlt ? qlt->QltName() : QString());
    mdsAQGQlt.FieldByName(QStringLiteral("SEQUENCE_ID")).SetValue(qlt ? qlt->SequenceID() : 0);
    mdsAQGQlt.FieldByName(QStringLiteral("MEASURE_NAME")).SetValue(unit ? unit->Name() : QString());
    mdsAQGQlt.Post();
}

void TdmAltQltGroupsDict::FillAQGQlt(TAltQltGroupItem* set)
{
    // Read before the table is destroyed, as the current row is lost with it.
    const int remembered = GetCurrQltID();
    fLoadDSAQGQlt = true;
    mdsAQGQlt.DisableControls();
    // Runs on an exception too; otherwise the grid would stay frozen and the loading flag set.
    const auto restore = ScopeExit([this] {
        mdsAQGQlt.EnableControls();
        fLoadDSAQGQlt = false;
    });
    // Made anew even for a null set, which leaves an empty but open table.
    mdsAQGQlt.DestroyTable();
    mdsAQGQlt.CreateDataSet();
    if (set)
        for (const auto& member : *set)
            AppendMemberRow(*member);
    mdsAQGQlt.Filtering().SortByFields(QStringLiteral("SEQUENCE_ID"));
    // If nutrient 12 was current and the new set has it too, 12 stays current; otherwise the first
    // row becomes current.
    if (remembered == 0 || !mdsAQGQlt.Locate(kQltID, remembered))
        mdsAQGQlt.First();
}

// Null when no set is current or the choice is cancelled. The set itself is changed only in
// AddQltIDs.
TQltGroupAssociation* TdmAltQltGroupsDict::AddAQGQlt()
{
    if (!CurrAQG())
        return nullptr;
    std::vector<int> chosen;
    if (!TfmQltDict::SelectQltListFor(Context(), &mdsAQGQlt, chosen, GetCurrQltID()))
        return nullptr;
    return AddQltIDs(chosen);
}

// A nutrient the set already has is not added twice, but still counts for the result. With members
// 4 and 7 and the choice 7, 9, only 9 is added, returned and made current; with the choice 9, 7
// the existing 7 is. An empty choice gives null.
TQltGroupAssociation* TdmAltQltGroupsDict::AddQltIDs(const std::vector<int>& qltIDs)
{
    TAltQltGroupItem* set = CurrAQG();
    if (!set)
        return nullptr;
    TQltGroupAssociation* last = nullptr;
    for (int qltID : qltIDs) {
        if (TQltGroupAssociation* kept = set->GetQltGroupAssociationByID(qltID)) {
            last = kept;
            continue;
        }
        last = set->AddQlt(qltID);
        AppendMemberRow(*last);
    }
    ReSort();
    if (last)
        mdsAQGQlt.Locate(kQltID, last->QltID());
    return last;
}

// A zero key stands for the current set or the current member. Both are settled before anything is
// removed, because deleting the row moves the cursor and the current key would then be a
// neighbour's.
void TdmAltQltGroupsDict::DelAQGQlt(int aqgID, int qltID)
{
    TAltQltGroupItem* set = aqgID == 0 ? CurrAQG() : dynamic_cast<TAltQltGroupItem*>(Dct() ? Dct()->GetByID(aqgID) : nullptr);
    if (qltID == 0)
        qltID = GetCurrQltID();
    if (!set || qltID == 0)
        return;
    // Only the current set has rows in the member list; for another set just the object is
    // changed.
    if (set == CurrAQG() && mdsAQGQlt.Active() && mdsAQGQlt.Locate(kQltID, qltID))
        mdsAQGQlt.Delete();
    set->RemoveQlt(qltID);
}

void TdmAltQltGroupsDict::DelAQGQlt(TQltGroupAssociation* association)
{
    // Only the two keys are passed on, so the association is not touched again once its set has
    // removed it.
    if (!association)
        DelAQGQlt(0, 0);
    else
        DelAQGQlt(association->Owner()->ID(), association->QltID());
}

// ================================================================ window

TfmAltQltGroupsDict::TfmAltQltGroupsDict(const TBrowserArgs& args) : TfmAbstGroupDict(args)
{
    setObjectName(QStringLiteral("fmAltQltGroupsDict"));
    AddGridColumn(dgrDDB, QStringLiteral("AQG_NAME"), QStringLiteral("Наименование"), 0, 0, true, false, 240);
    frmGroups->dbtGroups->setSortingEnabled(true);
    frmGroups->dbtGroups->sortByColumn(0, Qt::AscendingOrder);

    pcMembers = new QTabWidget(RightPanel);
    pcMembers->setObjectName(QStringLiteral("pcMembers"));
    tsQlt = new QWidget(pcMembers);
    tsQlt->setObjectName(QStringLiteral("tsQlt"));
    auto* page = new QVBoxLayout(tsQlt);
    page->setContentsMargins(0, 0, 0, 0);
    dgrAQGQlt = new TDBGridEh(tsQlt);
    dgrAQGQlt->setObjectName(QStringLiteral("dgrAQGQlt"));
    dgrAQGQlt->SetReadOnly(true);
    page->addWidget(dgrAQGQlt);
    pcMembers->addTab(tsQlt, QStringLiteral("Показатели питательности"));
    RightPanel->layout()->addWidget(pcMembers);
    RightPanel->setMinimumWidth(300);
    RightPanel->setVisible(true);
    pmAQGQlt = new QMenu(dgrAQGQlt);
    pmAQGQlt->setObjectName(QStringLiteral("pmAQGQlt"));
    // These are the window's own actions, shared with the list of sets; DoAdd and DoDelete tell by
    // the focus which grid is meant.
    pmAQGQlt->addAction(acAdd);
    pmAQGQlt->addAction(acDelete);

    // Folders are ordered by name; sets are listed by name.
    for (QAction* off : {acMoveUp, acMoveDown, frmGroups->acMoveUp, frmGroups->acMoveDown, acPrint, acSaveObjToXML,
                         acSaveObjListToXML})
        DisableAction(off);
    SetSaveToXMLVisible(false);
    frmGroups->acCopyGroup->setEnabled(false);
    // Marks the action as one that updates must leave disabled; UpdateActions tests the same
    // property.
    frmGroups->acCopyGroup->setProperty(kActionUpdateRemoved, true);
}

// The grid is a child widget and is destroyed only in the QWidget destructor, while its data
// source belongs to the data module. Detaching it here keeps it from reaching a source that is
// already gone.
TfmAltQltGroupsDict::~TfmAltQltGroupsDict() { dgrAQGQlt->SetDataSource(nullptr); }

// On entry id is the set to select first. It is overwritten only when a set was chosen, so after a
// cancel the caller keeps its old value.
bool TfmAltQltGroupsDict::SelectAltQltGroup(const TAppContext& context, int& id)
{
    TParamStore params;
    params.SetVar(QStringLiteral("SelKey"), id);
    const TAbstDctBrowserParams result = ::ShowModalBrowser<TfmAltQltGroupsDict>(context, &params, bm4Select);
    if (result.Canceled || result.SelKey == 0)
        return false;
    id = result.SelKey;
    return true;
}

TDctDMClass TfmAltQltGroupsDict::GetDctDMClass() const
{
    return [](const TAppContext& context) { return std::make_unique<TdmAltQltGroupsDict>(context); };
}

TDctObjEditorClass TfmAltQltGroupsDict::GetDctObjEditorClass() const { return EditorClass<TfmAQGEntryEditor>(); }

QString TfmAltQltGroupsDict::GetDictionaryName() const { return LC("Группы показателей питательности"); }

void TfmAltQltGroupsDict::SetupDctDM()
{
    TfmAbstGroupDict::SetupDctDM();
    // Needs the data module, so the inherited setup has to run first.
    dgrAQGQlt->SetDataSource(&AQGDM()->dsAQGQlt);
    // The grid makes a column of every field until it is given its own:
    // the keys and the order stay out of sight.
    if (!dgrAQGQlt->Model()->HasOwnColumns()) {
        AddGridColumn(dgrAQGQlt, QStringLiteral("QLT_NAME"), QStringLiteral("Наименование"), 0, 0, true, false, 200);
        AddGridColumn(dgrAQGQlt, QStringLiteral("MEASURE_NAME"), QStringLiteral("Ед. изм."), 0, 0, true, false, 70);
    }
    pcMembers->setCurrentWidget(tsQlt);
}

bool TfmAltQltGroupsDict::MemberGridActive() const { return ActiveControl() == dgrAQGQlt; }

// The data module is tested for null because actions can be updated before it is there. Membership
// belongs to the set, so the right to edit the set decides.
bool TfmAltQltGroupsDict::MembersEditable() const
{
    const TAltQltGroupItem* set = AQGDM() ? AQGDM()->CurrAQG() : nullptr;
    return set && !BrowserReadOnly() && CanEditObject(set->ID());
}

void TfmAltQltGroupsDict::CurrDctObjChanged(TAbstDctObject* object)
{
    auto* set = dynamic_cast<TAltQltGroupItem*>(object);
    AQGDM()->FillAQGQlt(set);
    dgrAQGQlt->setContextMenuPolicy(set ? Qt::CustomContextMenu : Qt::NoContextMenu);
    // Without this each change of set would add one more connection: after three sets a single
    // right click would call popup three times.
    disconnect(dgrAQGQlt, &QWidget::customContextMenuRequested, this, nullptr);
    if (set)
        connect(dgrAQGQlt, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& pos) { pmAQGQlt->popup(dgrAQGQlt->mapToGlobal(pos)); });
    // Whether a member can be added or deleted depends on the set and its current row, both of
    // which have just changed.
    UpdateActions(ActiveControl());
}

void TfmAltQltGroupsDict::ObjectAccepted(TAbstDctObject* object, bool isNew)
{
    TfmAbstGroupDict::ObjectAccepted(object, isNew);
    // A new set shows its (empty) members at once.
    if (isNew && AQGDM())
        CurrDctObjChanged(AQGDM()->CurrDctObj());
}

void TfmAltQltGroupsDict::DoAdd()
{
    if (!MemberGridActive()) {
        TfmAbstGroupDict::DoAdd();
        return;
    }
    if (MembersEditable())
        AQGDM()->AddAQGQlt();
}

void TfmAltQltGroupsDict::DoDelete()
{
    if (!MemberGridActive()) {
        TfmAbstGroupDict::DoDelete();
        return;
    }
    // Fetched before the question, so that nothing is asked when there is no member to delete.
    TQltGroupAssociation* member = AQGDM()->GetCurrAQGQlt();
    if (!MembersEditable() || !member)
        return;
    const TQltDct* qlts = AppQltDct(Context());
    const TQltDctItem* qlt = qlts ? qlts->GetByID(member->QltID()) : nullptr;
    // A nutrient missing from the dictionary is named by its key.
    const QString name = qlt ? qlt->QltName() : QString::number(member->QltID());
    if (AppMessageBox(Fmt(LC("Удалить \"%s\"?"), name), CONFMSG_QUESTION, TMsgButtons::YesNo) != TMsgAnswer::Yes)
        return;
    // The zeros stand for the current set and its current member.
    AQGDM()->DelAQGQlt(0, 0);
}

void TfmAltQltGroupsDict::UpdateActions(QWidget* control)
{
    // The inherited states apply to the list of sets; with the focus in the member grid the four
    // actions below are set over them, so this call comes first.
    TfmAbstGroupDict::UpdateActions(control);
    if (control != dgrAQGQlt)
        return;
    // Leaves alone the actions that were removed for good or are locked in read-only mode.
    auto set = [this](QAction* action, bool enabled) {
        if (!action->property(kActionUpdateRemoved).toBool() && !IsLockedInReadOnly(action))
            action->setEnabled(enabled);
    };
    const bool editable = MembersEditable();
    set(acAdd, editable);
    set(acDelete, editable && AQGDM()->GetCurrQltID() != 0);
    set(acEdit, false);
    set(acCopy, false);
}

// ================================================================ property dialog

TfmAQGEntryEditor::TfmAQGEntryEditor(const TAppContext& context, TAbstDctObject* object, bool readOnly, bool isNew)
    : TfmAbstDctObjEditor(context, object, readOnly, isNew)
{
    setObjectName(QStringLiteral("fmAQGEntryEditor"));
    DlgCapt = QStringLiteral("Свойства альтернативной группы показат. питательности");
    setWindowTitle(DlgCapt);
    auto* form = new QFormLayout(InfoPanel);
    edtName = new QLineEdit(InfoPanel);
    edtName->setObjectName(QStringLiteral("edtName"));
    // The same length as the AQG_NAME field of the data module.
    edtName->setMaxLength(150);
    lblName = new QLabel(LC("Наименование:"), InfoPanel);
    lblName->setBuddy(edtName);
    cbxGroup = new TDBEditEh(InfoPanel);
    cbxGroup->setObjectName(QStringLiteral("cbxGroup"));
    // The text can come only from the folder picker, which keeps it in step with FGroupID.
    cbxGroup->setReadOnly(true);
    cbxGroup->AddEditButton(QStringLiteral("…"), LC("Группы"), [this] { cbxGroupButtonClick(); });
    lblGroup = new QLabel(LC("Группа:"), InfoPanel);
    lblGroup->setBuddy(cbxGroup);
    form->addRow(lblName, edtName);
    form->addRow(lblGroup, cbxGroup);
    resize(420, 140);
}

namespace {

// Prefers the dictionary that owns the object, so that names and folders are checked where the set
// lives. An object without such an owner falls back on the context's dictionary.
TAltQltGroupDct* DctOf(const TAppContext& context, const TAbstDctObject* object)
{
    auto* own = object ? dynamic_cast<TAltQltGroupDct*>(object->Owner()) : nullptr;
    return own ? own : AppAltQltGroupDct(context);
}

} // namespace

void TfmAQGEntryEditor::ClearRequiredFields()
{
    TfmAbstDctObjEditor::ClearRequiredFields();
    AddRequiredField(lblGroup);
    AddRequiredField(lblName);
}

// True means there is no objection; false comes with a message. The name is trimmed as in
// SaveControlsToObj, so the text checked is the text stored.
bool TfmAQGEntryEditor::GetMissingRequiredFields(QString& message)
{
    if (!TfmAbstDctObjEditor::GetMissingRequiredFields(message))
        return false;
    const QString name = edtName->text().trimmed();
    if (DctObj() && !DctObj()->IsNameUnique(name, false, DctOf(Context(), DctObj()))) {
        message = Fmt(LC("Наименование \"%s\" повторяет уже существующее!"), name);
        edtName->setFocus();
        return false;
    }
    return true;
}

void TfmAQGEntryEditor::LoadObjToControls()
{
    TAbstDctObject* set = DctObj();
    if (!set)
        return;
    // A working copy: the picker changes only this, and a cancelled dialog leaves the set in its
    // folder.
    FGroupID = set->GroupID();
    const TAltQltGroupDct* dct = DctOf(Context(), set);
    // Folder 0, a missing tree or an unknown folder leaves the field empty.
    TAbstObjectTreeNode* node = dct && dct->DctTree() && FGroupID != 0 ? dct->DctTree()->FindNode(FGroupID) : nullptr;
    cbxGroup->setText(node && node->NodeObject() ? node->NodeObject()->Name() : QString());
    edtName->setText(set->Name().trimmed());
}

void TfmAQGEntryEditor::SaveControlsToObj()
{
    TAbstDctObject* set = DctObj();
    if (!set)
        return;
    set->SetName(edtName->text().trimmed());
    // The folder chosen in the dialog counts only now.
    if (FGroupID != set->GroupID())
        set->SetGroupID(FGroupID);
    // Set even when neither name nor folder differs from before.
    set->SetModified(true);
}

void TfmAQGEntryEditor::cbxGroupButtonClick()
{
    TAltQltGroupDct* dct = DctOf(Context(), DctObj());
    // The button is there in a read-only dialog too, so the mode is tested here.
    if (DlgReadOnly() || !DctObj() || !dct || !dct->DctTree())
        return;
    TAbstTree* tree = dct->DctTree();
    // Without a root object the picker gets 0 as its root.
    const int root = tree->RootNode() && tree->RootNode()->NodeObject() ? tree->RootNode()->NodeObject()->ID() : 0;
    const TAbstDctBrowserParams chosen = TfmSimpleGroupObjectBrowser::ShowGroups(Context(), tree, FGroupID, root, LC("Группы"));
    if (chosen.Canceled || chosen.SelKey == 0)
        return;
    FGroupID = chosen.SelKey;
    cbxGroup->setText(chosen.SelName);
}
