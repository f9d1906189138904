/*
 * Shows the dictionary of nutrients as a grid with a group tree, lets the user pick one or several
 * of them, and edits one in a property dialog. The data module copies each object into a row of an
 * in-memory table, and the window and its pickers work on that table by QLT_ID. Callers enter
 * through the static pickers, which pass a start key and an optional "Object" preselection as
 * parameters and get keys back. The dialog keeps the chosen group and animal kinds in fields of
 * its own, and nothing reaches the nutrient before SaveControlsToObj.
 */
#include "dictionaries/reference/forms/QltDict.h"

#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/ProgramSettings.h"
#include "core/Types.h"
#include "core/forms/ControlUtils.h"
#include "core/forms/GridUtils.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/controls/RecordsSelectionManager.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "dictionaries/reference/AltQltGroup.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/forms/ReferencePickers.h"
#include "dictionaries/reference/forms/AltQltGroupsDict.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/DBEdits.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kQltID = QStringLiteral("QLT_ID");
// A table that has this field holds ratio rows as well; PreselectFromParams uses its presence to
// tell the two kinds of table apart.
const QString kQltID2 = QStringLiteral("QLT_ID_2");

// The lengths of the stored names (longer input would be cut by the database).
constexpr int kNameLength = 150;
constexpr int kShortNameLength = 64;

// The text colour of a nutrient without external key (when highlighted).
const QColor kNoExternalIDColor(0, 128, 128);

TQltDct* AppQltDct(const TAppContext& context) { return context.Dct<TQltDct>(OwnedDct::QltDct); }
TMeasureDct* AppMeasureDct(const TAppContext& context) { return context.Dct<TMeasureDct>(OwnedDct::MeasureDct); }

// The nutrient's own dictionary, else the application's.
TQltDct* DctOf(const TAppContext& context, const TAbstDctObject* object)
{
    // A null object, or one whose owner is another type, falls back to the application's
    // dictionary. The name checks and the group tree then work on the dictionary the object really
    // belongs to.
    auto* own = object ? dynamic_cast<TQltDct*>(object->Owner()) : nullptr;
    return own ? own : AppQltDct(context);
}

QString GroupNameOf(TAbstTree* tree, int groupID)
{
    // Group 0 means no group and is not looked up. A missing tree, node or node object gives an
    // empty text as well.
    TAbstObjectTreeNode* node = tree && groupID != 0 ? tree->FindNode(groupID) : nullptr;
    return node && node->NodeObject() ? node->NodeObject()->Name() : QString();
}

void FillMeasures(QComboBox* box, const std::vector<TMeasure*>& units)
{
    // Refilling drops the old selection, and Qt selects the first item added to an empty box, so
    // callers set the index themselves afterwards.
    box->clear();
    for (const TMeasure* unit : units)
        box->addItem(unit->Name(), unit->ID());
}

// Gives 0 when nothing is selected, which the callers treat as no unit.
int SelectedKey(const QComboBox* box) { return box->currentIndex() < 0 ? 0 : box->currentData().toInt(); }

// The picker's result as keys; false when cancelled.
bool ChosenKeys(const TAbstDctBrowserParams& result, std::vector<int>& ids)
{
    // A cancelled picker leaves the caller's list as it was: {3, 7} stays {3, 7} and the result is
    // false.
    if (result.Canceled)
        return false;
    // An accepted choice replaces the list instead of adding to it: {3, 7} becomes {7, 9} when 7
    // and 9 are marked. Without any selected records the list ends up empty and the result is
    // still true.
    ids.clear();
    if (result.SelectedRecords)
        for (int id : result.SelectedRecords->IDList())
            ids.push_back(id);
    return true;
}

} // namespace

// ================================================================ data module

TdmQltDict::TdmQltDict(const TAppContext& context, bool filterByBeast)
    : TdmAbstDict(context), FFilterByBeast(filterByBeast)
{
    setObjectName(QStringLiteral("dmQltDict"));
    // FillDctDSRecord writes these fields by name, so a field added, renamed or removed here needs
    // the same change there.
    mdsDct.AddField(kQltID, ftInteger);
    // Sized as stored; the grid shows 32 characters.
    TField& name = mdsDct.AddField(QStringLiteral("QLT_NAME"), ftWideString, kNameLength);
    name.SetDisplayLabel(QStringLiteral("Наименование"));
    name.SetDisplayWidth(32);
    TField& shortName = mdsDct.AddField(QStringLiteral("QLT_SHORT_NAME"), ftWideString, kShortNameLength);
    shortName.SetDisplayLabel(QStringLiteral("Сокр.наим."));
    shortName.SetDisplayWidth(32);
    mdsDct.AddField(QStringLiteral("MEASURE_ID"), ftInteger);
    mdsDct.AddField(QStringLiteral("MEASURE_NAME"), ftWideString, 16).SetDisplayLabel(QStringLiteral("Ед. изм."));
    mdsDct.AddField(QStringLiteral("QLT_GROUP_ID"), ftInteger);
    mdsDct.AddField(QStringLiteral("SEQ_GROUP_ID"), ftInteger);
    mdsDct.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
    mdsDct.AddField(QStringLiteral("EXTERNAL_ID"), ftWideString, 64).SetDisplayWidth(38);
    mdsDct.AddField(QStringLiteral("IS_TRACE_ELEMENT"), ftInteger);
    mdsDct.AddField(QStringLiteral("ROUND_DIGITS_MF"), ftInteger);
    mdsDct.AddField(QStringLiteral("ROUND_DIGITS_RACION"), ftInteger);
    mdsDct.AddField(QStringLiteral("ROUND_DIGITS_PRMX"), ftInteger);
}

TBaseDct* TdmQltDict::GetDct() const { return AppQltDct(Context()); }

const CAbstDctObjClass& TdmQltDict::GetDctObjClass() const
{
    // One static instance serves every call, so the returned reference stays valid.
    static const TDctObjClassOf<TQltDctItem> cls;
    return cls;
}

TQltDctItem* TdmQltDict::CurrQlt() const { return dynamic_cast<TQltDctItem*>(CurrDctObj()); }

void TdmQltDict::SetFilterByBeast(bool value)
{
    // Rows are rebuilt only on a real change, since PrepareData calls this for every window, also
    // when the module was already made with the right flag.
    if (value == FFilterByBeast)
        return;
    FFilterByBeast = value;
    RefreshDctData(FilterText());
}

bool TdmQltDict::IsDctObjFilteredOut(const TAbstDctObject* object) const
{
    auto* qlt = const_cast<TQltDctItem*>(dynamic_cast<const TQltDctItem*>(object));
    // A nutrient without any kinds suits every animal and stays visible whatever the user works
    // with.
    if (!FFilterByBeast || !qlt || qlt->BeastList().Count() == 0)
        return false;
    const auto* users = Context().Dct<TUserBeastDct>(OwnedDct::UserBeastDct);
    const TBeastList* mine = users ? users->CurrUserBeastList() : nullptr;
    // A user without kinds of their own sees only the nutrients that name no kind: one with two
    // kinds is hidden, one with none was let through above.
    if (!mine || mine->Count() == 0)
        return true;
    return !qlt->BeastList().HasBeastFromList(mine, Context().FirstUseDct<TBeastDct>(OwnedDct::BeastDct));
}

void TdmQltDict::FillDctDSRecord(TAbstDctObject* object, bool refresh)
{
    auto* qlt = dynamic_cast<TQltDctItem*>(object);
    if (!qlt)
        return;
    // The old group must be read before the row is overwritten below. If the row holds group 5 and
    // the object now says 8, the row has moved; a row filled for the first time never counts as
    // moved.
    const bool regrouped = refresh && mdsDct.FieldByName(QStringLiteral("QLT_GROUP_ID")).AsInteger() != qlt->GroupID();
    const TMeasure* unit = qlt->BaseMeasure();
    auto set = [this](const char* field, const QVariant& value) {
        mdsDct.FieldByName(QString::fromLatin1(field)).SetValue(value);
    };
    set("QLT_ID", qlt->ID());
    set("QLT_NAME", qlt->QltName());
    set("QLT_SHORT_NAME", qlt->QltShortName());
    set("MEASURE_ID", qlt->MeasureID());
    set("MEASURE_NAME", unit ? unit->Name() : QString());
    set("QLT_GROUP_ID", qlt->GroupID());
    set("SEQ_GROUP_ID", qlt->SeqGroupID());
    set("SEQUENCE_ID", qlt->SequenceID());
    set("EXTERNAL_ID", qlt->ExternalID());
    set("IS_TRACE_ELEMENT", qlt->IsTraceElement() ? 1 : 0);
    set("ROUND_DIGITS_MF", qlt->RoundDigitsMF());
    set("ROUND_DIGITS_RACION", qlt->RoundDigitsRacion());
    set("ROUND_DIGITS_PRMX", qlt->RoundDigitsPrmx());
    // A move noted earlier stays noted until TakeResortPending collects it, even if later rows
    // kept their group.
    FResortPending = FResortPending || regrouped;
}

// Reads and clears the flag in one step, so one move leads to one sort and a second call gives
// false.
bool TdmQltDict::TakeResortPending() { return std::exchange(FResortPending, false); }

std::unique_ptr<TAbstDctObject> TdmQltDict::GetNewDctObj(int groupID)
{
    std::unique_ptr<TAbstDctObject> object = TdmAbstDict::GetNewDctObj(groupID);
    // Only an object made while a current row exists has its units emptied. With unit 0 the
    // property dialog opens with blank unit boxes and leaves the base unit open for choice.
    if (CurrDctObj())
        if (auto* qlt = dynamic_cast<TQltDctItem*>(object.get())) {
            // The units of the neighbour need not suit: the user picks them.
            qlt->SetMeasureID(0);
            qlt->SetRacionMeasure(nullptr);
            qlt->SetPremixMeasure(nullptr);
        }
    return object;
}

// ================================================================ window

TfmQltDict::TfmQltDict(const TBrowserArgs& args) : TfmAbstGroupDict(args)
{
    setObjectName(QStringLiteral("fmQltDict"));
    AddGridColumn(dgrDDB, QStringLiteral("QLT_NAME"), QStringLiteral("Наименование"), 0, 0, true, false, 220);
    AddGridColumn(dgrDDB, QStringLiteral("QLT_SHORT_NAME"), QStringLiteral("Сокр.наим."), 0, 0, true, false, 120);
    AddGridColumn(dgrDDB, QStringLiteral("MEASURE_NAME"), QStringLiteral("Ед. изм."), 0, 0, true, false, 70);

    acSelAltQltGroups = NewAction(this, "acSelAltQltGroups", QStringLiteral("Отметить показатели из группы"),
                                  {.Icon = "edit-select-all", .FormShortcut = false}, alDct);
    // The slot only starts the work; RunUserOperation wraps it like the other commands a user can
    // start.
    connect(acSelAltQltGroups, &QAction::triggered, this, [this] { RunUserOperation([this] { SelAltQltGroups(); }); });
    pmDefault->addSeparator();
    pmDefault->addAction(acSelAltQltGroups);
    tbrMain->addAction(acSelAltQltGroups);

    // The kind filter follows the mode alone.
    acFilterByBeast = Named(new QAction(QStringLiteral("Отфильтровать по виду животного"), alDct), "acFilterByBeast");
    acFilterByBeast->setCheckable(true);
    acFilterByBeast->setChecked(true);
    DisableAction(acFilterByBeast);

    for (QAction* off : {acCopy, acPrint, frmGroups->acCopyGroup})
        DisableAction(off);

    // A nutrient without external key stands out while the setting asks for it.
    dgrDDB->Events().OnGetCellParams = [this](TDBGridEh*, TColumnEh*, TColCellParamsEh& params) {
        const TProgramSettings* settings = Context().Settings;
        TDataSet* table = DctDM() ? DctDM()->Table() : nullptr;
        if (!settings || !settings->HighlightEmptyExternalID() || !table || !table->Active() || params.Row < 0)
            return;
        // The scope makes the field read below refer to the painted record instead of the current
        // one. It has to live until that read is done.
        const TDataSet::TRecordScope row(*table, params.Row);
        // A key made of blanks only counts as missing, so "  " is highlighted like an empty one.
        if (table->FieldByName(QStringLiteral("EXTERNAL_ID")).AsString().trimmed().isEmpty())
            params.FontColor = kNoExternalIDColor;
    };
}

TDctDMClass TfmQltDict::GetDctDMClass() const
{
    // The mode is captured as a plain value, so the returned factory does not depend on the
    // window. PrepareData sets the filter again from the final mode.
    const bool picker = BrowserIsSelectionMode();
    return [picker](const TAppContext& context) { return std::make_unique<TdmQltDict>(context, picker); };
}

TDctObjEditorClass TfmQltDict::GetDctObjEditorClass() const { return EditorClass<TfmQltEntryEditor>(); }

QString TfmQltDict::GetDictionaryName() const { return LC("Показатели питательности"); }

int TfmQltDict::GetImportObjectType() const { return iotUIQlt; }

// Built-in nutrients open for editing too, and new ones may be added next
// to them (their deletion keeps the framework's rule).
bool TfmQltDict::CanEditObject(int) const { return true; }
bool TfmQltDict::CanEditCurrent() const { return true; }

bool TfmQltDict::IsLockedInReadOnly(QObject* component) const
{
    // Marking nutrients of a group changes nothing but the picker's choice.
    if (component == acSelAltQltGroups && BrowserIsSelectionMode())
        return false;
    // All other components, and this action outside the selection modes, follow the framework's
    // rule.
    return TfmAbstGroupDict::IsLockedInReadOnly(component);
}

void TfmQltDict::UpdateActions(QWidget* control)
{
    // The base goes first, so the state set below for the marking action is the one that stays. A
    // single pick has nothing to mark, so the action shows only in multiple selection.
    TfmAbstGroupDict::UpdateActions(control);
    const bool multi = BrowseMode == bm4MultiSelect;
    acSelAltQltGroups->setVisible(multi);
    acSelAltQltGroups->setEnabled(multi);
}

void TfmQltDict::DoEdit()
{
    // Sorting waits until the base has finished the edit. FillDctDSRecord only notes that the
    // nutrient changed its group, so the rows are not reordered while one of them is being filled.
    TfmAbstGroupDict::DoEdit();
    if (QltDM() && QltDM()->TakeResortPending())
        QltDM()->SortDctDS();
}

void TfmQltDict::PrepareData()
{
    // The mode is known only now (the module was made with the window).
    if (QltDM())
        QltDM()->SetFilterByBeast(BrowserIsSelectionMode());
    TfmAbstGroupDict::PrepareData();
    if (BrowseMode == bm4MultiSelect)
        PreselectFromParams();
}

void TfmQltDict::PreselectFromParams()
{
    // Without a selection manager or an "Object" parameter the picker simply opens with nothing
    // marked by this method.
    if (!Selection().Manager() || !InParams.CheckExists(QStringLiteral("Object")))
        return;
    // "Object" comes in two forms: a list of keys from SelectQltList, or a data set from
    // SelectQltListFor. A closed data set, or one without QLT_ID, marks nothing.
    const QVariant object = InParams.GetVar(QStringLiteral("Object"));
    std::vector<int> ids;
    if (object.typeId() == QMetaType::QVariantList) {
        for (const QVariant& id : object.toList())
            ids.push_back(id.toInt());
    } else if (auto* table = InParams.GetObjectVar<TDataSet>(QStringLiteral("Object")); table && table->Active()
               && table->FindField(kQltID)) {
        // Ratio rows (a second nutrient) are not nutrients to pick.
        const bool ratios = table->FindField(kQltID2) != nullptr;
        // The caller's row is remembered by key, because the loop below runs to the end of the
        // table. An empty table gives a null key, and then no row is looked for afterwards.
        const QVariant key = DataSetHasRecords(table) ? table->FieldValue(kQltID) : QVariant();
        const QVariant key2 = ratios && DataSetHasRecords(table) ? table->FieldValue(kQltID2) : QVariant();
        // The table belongs to the caller, whose controls and linked tables must not follow the
        // walk through its rows.
        table->DisableControls();
        table->Links().DisableScrollEvents();
        // Runs on every way out, also on an exception. The old row is found again before events
        // and controls are switched on, so listeners do not see the positions in between.
        const auto restore = ScopeExit([&] {
            if (!key.isNull()) {
                // In a ratio table QLT_ID alone can match several rows. With rows (5, 0) and (5,
                // 7), looking for 5 only would stop at the first one even if the caller stood on
                // the second.
                if (ratios)
                    table->Locate(kQltID + QLatin1Char(';') + kQltID2, QVariantList{key, key2});
                else
                    table->Locate(kQltID, key);
            }
            table->Links().EnableScrollEvents();
            table->EnableControls();
        });
        // Rows (5, 0), (5, 7) and (9, 0) give the keys 5 and 9; the middle one is a ratio. A table
        // without QLT_ID_2 gives the key of every row.
        for (table->First(); !table->Eof(); table->Next())
            if (!ratios || table->FieldByName(kQltID2).AsInteger() == 0)
                ids.push_back(table->FieldByName(kQltID).AsInteger());
    }
    for (int id : ids)
        Selection().Manager()->SelectRecord(id, false);
    // The marks set here are the starting state, not a change made by the user, so the changed
    // flag is cleared after the last of them.
    Selection().Manager()->SetIsDataChanged(false);
}

void TfmQltDict::SelAltQltGroups()
{
    if (BrowseMode != bm4MultiSelect || !Selection().Manager())
        return;
    const TAbstDctBrowserParams chosen = ::ShowModalBrowser<TfmAltQltGroupsDict>(Context(), nullptr, bm4MultiSelect);
    // Cancelling and accepting without a marked set both leave the current marks alone.
    if (chosen.Canceled || !chosen.SelectedRecords || chosen.SelectedRecords->IDList().empty())
        return;
    std::vector<int> sets(chosen.SelectedRecords->IDList().begin(), chosen.SelectedRecords->IDList().end());
    MarkAltQltGroupMembers(sets);
}

void TfmQltDict::MarkAltQltGroupMembers(const std::vector<int>& setIDs)
{
    TdmQltDict* dm = QltDM();
    const auto* sets = Context().Dct<TAltQltGroupDct>(OwnedDct::AltQltGroupDct);
    if (!dm || !sets || !Selection().Manager())
        return;
    TDataSet* table = dm->Table();
    // The table is refilled twice here, so the current nutrient is remembered by ID; a row
    // position would not survive.
    const int remembered = dm->CurrDctObjID();
    table->Links().DisableScrollEvents();
    // Restores the group and search text the user was looking at, then the current nutrient, and
    // only then lets scroll events through. This happens also when marking ends early with an
    // exception.
    const auto restore = ScopeExit([&] {
        dm->RefreshDctData(GetSelectedGroupID(), Search().FindingText());
        dm->SetCurrDctObjID(remembered);
        table->Links().EnableScrollEvents();
    });
    // Every nutrient, whatever group the tree shows.
    dm->RefreshDctData(GetGroupRootID(), {});
    for (int setID : setIDs) {
        const TAltQltGroupItem* set = sets->GetByID(setID);
        // A key without a set behind it is skipped, and the other sets are still marked.
        if (!set)
            continue;
        for (const auto& member : *set)
            if (table->Locate(kQltID, member->QltID()))
                Selection().Manager()->SelectRecord(member->QltID(), false);
    }
}

// ---------------------------------------------------------------- pickers

int TfmQltDict::SelectQlt(const TAppContext& context, int selKey)
{
    TParamStore params;
    params.SetVar(QStringLiteral("SelKey"), selKey);
    const TAbstDctBrowserParams result = ::ShowModalBrowser<TfmQltDict>(context, &params, bm4Select);
    // The result 0 means that the user cancelled.
    return result.Canceled ? 0 : result.SelKey;
}

// `ids` goes both ways: its keys are marked when the picker opens, and it is replaced by the
// choice on OK. On cancel it keeps its content.
bool TfmQltDict::SelectQltList(const TAppContext& context, std::vector<int>& ids, int selKey)
{
    TParamStore params;
    params.SetVar(QStringLiteral("SelKey"), selKey);
    QVariantList keys;
    for (int id : ids)
        keys.push_back(id);
    params.SetVar(QStringLiteral("Object"), keys);
    return ChosenKeys(::ShowModalBrowser<TfmQltDict>(context, &params, bm4MultiSelect), ids);
}

bool TfmQltDict::SelectQltListFor(const TAppContext& context, TDataSet* table, std::vector<int>& chosen, int selKey)
{
    TParamStore params;
    params.SetVar(QStringLiteral("SelKey"), selKey);
    // The table is passed by pointer and is read while the window opens, so it must stay alive
    // during the call. It only supplies the marks; the choice goes to `chosen`, whose earlier
    // content is not used.
    params.SetObjectVar(QStringLiteral("Object"), table);
    return ChosenKeys(::ShowModalBrowser<TfmQltDict>(context, &params, bm4MultiSelect), chosen);
}

// ================================================================ property dialog

namespace {

QSpinBox* RoundSpin(QWidget* parent, const char* name)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    // Qt clamps values to this range, so a stored 20 would show as 15 and be saved as 15.
    spin->setRange(0, 15);
    return spin;
}

QLabel* Buddy(const QString& caption, QWidget* control, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setBuddy(control);
    return label;
}

} // namespace

TfmQltEntryEditor::TfmQltEntryEditor(const TAppContext& context, TAbstDctObject* object, bool readOnly, bool isNew)
    : TfmAbstDctObjEditor(context, object, readOnly, isNew)
{
    setObjectName(QStringLiteral("fmQltEntryEditor"));
    DlgCapt = QStringLiteral("Свойства показателя");
    setWindowTitle(DlgCapt);
    auto* root = new QVBoxLayout(InfoPanel);

    gbxMain = new QGroupBox(QStringLiteral("Основные"), InfoPanel);
    gbxMain->setObjectName(QStringLiteral("gbxMain"));
    auto* main = new QFormLayout(gbxMain);
    cbxGroup = new TDBEditEh(gbxMain);
    cbxGroup->setObjectName(QStringLiteral("cbxGroup"));
    // The text cannot be typed, only chosen through the button, so it stays in step with FGroupID.
    cbxGroup->setReadOnly(true);
    cbxGroup->AddEditButton(QStringLiteral("…"), LC("Группы"), [this] { cbxGroupButtonClick(); });
    edtName = new QLineEdit(gbxMain);
    edtName->setObjectName(QStringLiteral("edtName"));
    // The limit is the size of the table field, so a typed name fits the row it is copied into.
    // The short name below follows the same rule.
    edtName->setMaxLength(kNameLength);
    edtShortName = new QLineEdit(gbxMain);
    edtShortName->setObjectName(QStringLiteral("edtShortName"));
    edtShortName->setMaxLength(kShortNameLength);
    cbxMeasure = NewNamed<QComboBox>(gbxMain, "cbxMeasure");
    cbxBeast = new TDBEditEh(gbxMain);
    cbxBeast->setObjectName(QStringLiteral("cbxBeast"));
    cbxBeast->setReadOnly(true);
    cbxBeast->AddEditButton(QStringLiteral("…"), LC("Виды животных"), [this] { cbxBeastButtonClick(); });
    chkIsTraceElement = new QCheckBox(QStringLiteral("Является биологически активным веществом"), gbxMain);
    chkIsTraceElement->setObjectName(QStringLiteral("chkIsTraceElement"));
    cbxRacionMeasure = NewNamed<QComboBox>(gbxMain, "cbxRacionMeasure");
    cbxPremixMeasure = NewNamed<QComboBox>(gbxMain, "cbxPremixMeasure");
    lblGroup = Buddy(LC("Группа:"), cbxGroup, gbxMain);
    lblName = Buddy(LC("Наименование:"), edtName, gbxMain);
    lblShortName = Buddy(LC("Сокр. наим.:"), edtShortName, gbxMain);
    lblMeasure = Buddy(LC("Базовая ед. изм.:"), cbxMeasure, gbxMain);
    lblBeast = Buddy(LC("Вид животных:"), cbxBeast, gbxMain);
    lblRacionMeasure = Buddy(LC("Ед. изм. в рационе:"), cbxRacionMeasure, gbxMain);
    lblPremixMeasure = Buddy(LC("Ед. изм. в премиксе:"), cbxPremixMeasure, gbxMain);
    main->addRow(lblGroup, cbxGroup);
    main->addRow(lblName, edtName);
    main->addRow(lblShortName, edtShortName);
    main->addRow(lblMeasure, cbxMeasure);
    main->addRow(lblBeast, cbxBeast);
    main->addRow(QString(), chkIsTraceElement);
    main->addRow(lblRacionMeasure, cbxRacionMeasure);
    main->addRow(lblPremixMeasure, cbxPremixMeasure);
    root->addWidget(gbxMain);

    gbxExternal = new QGroupBox(QStringLiteral("Связь с другими программами"), InfoPanel);
    gbxExternal->setObjectName(QStringLiteral("gbxExternal"));
    auto* external = new QFormLayout(gbxExternal);
    edtExternalID = new QLineEdit(gbxExternal);
    edtExternalID->setObjectName(QStringLiteral("edtExternalID"));
    external->addRow(Buddy(LC("Внешний ключ:"), edtExternalID, gbxExternal), edtExternalID);
    root->addWidget(gbxExternal);

    gbxRound = new QGroupBox(QStringLiteral("Точность округления:"), InfoPanel);
    gbxRound->setObjectName(QStringLiteral("gbxRound"));
    auto* round = new QFormLayout(gbxRound);
    edtRcpRoundDigits = RoundSpin(gbxRound, "edtRcpRoundDigits");
    edtRacionRoundDigits = RoundSpin(gbxRound, "edtRacionRoundDigits");
    edtPrmxRoundDigits = RoundSpin(gbxRound, "edtPrmxRoundDigits");
    round->addRow(Buddy(LC("В комбикорме:"), edtRcpRoundDigits, gbxRound), edtRcpRoundDigits);
    round->addRow(Buddy(LC("В рационе КРС:"), edtRacionRoundDigits, gbxRound), edtRacionRoundDigits);
    round->addRow(Buddy(LC("В премиксе:"), edtPrmxRoundDigits, gbxRound), edtPrmxRoundDigits);
    root->addWidget(gbxRound);

    // A new base unit changes which units the other two boxes may offer. While LoadObjToControls
    // fills the boxes the signal is ignored, and that method calls FillDependentMeasures itself.
    connect(cbxMeasure, &QComboBox::currentIndexChanged, this, [this] {
        if (FLoading == 0)
            FillDependentMeasures();
    });
    resize(460, 520);
}

TQltDctItem* TfmQltEntryEditor::Qlt() const { return dynamic_cast<TQltDctItem*>(DctObj()); }

bool TfmQltEntryEditor::IsKeptEditable(const QObject* component) const
{
    // The external key links the nutrient to other programs: it is set
    // also where the nutrient itself may only be looked at.
    return KeptWritable() && (component == edtExternalID || component == gbxExternal);
}

void TfmQltEntryEditor::ClearRequiredFields()
{
    TfmAbstDctObjEditor::ClearRequiredFields();
    // Required fields are registered by their labels. Animal kinds, the trace element mark, the
    // external key and the rounding digits may stay as they are.
    for (QLabel* label : {lblGroup, lblName, lblShortName, lblMeasure, lblRacionMeasure, lblPremixMeasure})
        AddRequiredField(label);
}

bool TfmQltEntryEditor::GetMissingRequiredFields(QString& message)
{
    // The uniqueness checks run only once the base finds nothing missing, so the user gets one
    // message at a time. False means that `message` tells what is wrong.
    if (!TfmAbstDctObjEditor::GetMissingRequiredFields(message))
        return false;
    TQltDctItem* qlt = Qlt();
    const TQltDct* dct = DctOf(Context(), qlt);
    // Checked in the trimmed form that SaveControlsToObj stores, so blanks around a name cannot
    // make a duplicate look new.
    const QString name = edtName->text().trimmed();
    if (qlt && !qlt->IsNameUnique(name, false, dct)) {
        message = Fmt(LC("Наименование \"%s\" повторяет уже существующее!"), name);
        edtName->setFocus();
        return false;
    }
    const QString shortName = edtShortName->text().trimmed();
    if (qlt && !qlt->IsShortNameUnique(shortName, false, dct)) {
        message = Fmt(LC("Сокращенное наименование \"%s\" повторяет уже существующее!"), shortName);
        edtShortName->setFocus();
        return false;
    }
    return true;
}

void TfmQltEntryEditor::LoadObjToControls()
{
    TQltDctItem* qlt = Qlt();
    if (!qlt)
        return;
    // A counter rather than a flag, so nested loading would stay blocked until the outermost one
    // ends. The guard lowers it on every exit.
    ++FLoading;
    const auto loaded = ScopeExit([this] { --FLoading; });
    std::vector<TMeasure*> units;
    if (const TMeasureDct* measures = AppMeasureDct(Context()))
        for (int i = 0; i < measures->Count(); ++i)
            units.push_back(measures->Items(i));
    FillMeasures(cbxMeasure, units);
    // Qt has just selected the first unit; without this line a new nutrient would start with a
    // base unit nobody chose.
    cbxMeasure->setCurrentIndex(-1);
    cbxRacionMeasure->clear();
    cbxPremixMeasure->clear();

    TQltDct* dct = DctOf(Context(), qlt);
    FGroupID = qlt->GroupID();
    cbxGroup->setText(GroupNameOf(dct ? dct->DctTree() : nullptr, FGroupID));
    // The dialog works on a copy of the kinds, so closing it without saving leaves the nutrient's
    // own list untouched.
    FBeasts.Assign(qlt->BeastList());
    FBeastsChanged = false;
    ShowBeasts();
    edtName->setText(qlt->Name());
    edtShortName->setText(qlt->QltShortName().trimmed());
    if (qlt->MeasureID() != 0) {
        cbxMeasure->setCurrentIndex(cbxMeasure->findData(qlt->MeasureID()));
        // Called directly, because the change signal is ignored during loading. Without it the
        // other two unit boxes would stay empty.
        FillDependentMeasures();
    }
    chkIsTraceElement->setChecked(qlt->IsTraceElement());
    edtRcpRoundDigits->setValue(qlt->RoundDigitsMF());
    edtRacionRoundDigits->setValue(qlt->RoundDigitsRacion());
    edtPrmxRoundDigits->setValue(qlt->RoundDigitsPrmx());
    edtExternalID->setText(qlt->ExternalID());
    // The base unit of a stored nutrient is what its values are kept in.
    if (!IsNewDctObj() && qlt->MeasureID() != 0)
        cbxMeasure->setEnabled(false);
}

void TfmQltEntryEditor::FillDependentMeasures()
{
    const TMeasureDct* measures = AppMeasureDct(Context());
    const TMeasure* base = measures ? measures->GetByID(SelectedKey(cbxMeasure)) : nullptr;
    // With no base unit there is nothing to convert from, so both boxes are emptied instead of
    // keeping units of an earlier choice.
    if (!base) {
        cbxRacionMeasure->clear();
        cbxPremixMeasure->clear();
        return;
    }
    std::vector<TMeasure*> full;
    std::vector<TMeasure*> direct;
    // The ration box offers the full list of convertible units, the premix box only the list from
    // GetConvertableList.
    base->GetFullConvertableList(full);
    base->GetConvertableList(direct);
    FillMeasures(cbxRacionMeasure, full);
    FillMeasures(cbxPremixMeasure, direct);
    const TQltDctItem* qlt = Qlt();
    const TMeasure* racion = qlt ? qlt->RacionMeasure() : nullptr;
    const TMeasure* premix = qlt ? qlt->PremixMeasure() : nullptr;
    // The selection comes from the nutrient, not from what the box showed before. A stored unit
    // that the new base unit does not offer gives index -1, so the box turns blank.
    cbxRacionMeasure->setCurrentIndex(racion ? cbxRacionMeasure->findData(racion->ID()) : -1);
    cbxPremixMeasure->setCurrentIndex(premix ? cbxPremixMeasure->findData(premix->ID()) : -1);
}

void TfmQltEntryEditor::SaveControlsToObj()
{
    TQltDctItem* qlt = Qlt();
    if (!qlt)
        return;
    const TMeasureDct* measures = AppMeasureDct(Context());
    // A box without a selection asks for key 0, and a missing unit dictionary gives null.
    auto unit = [measures](const QComboBox* box) { return measures ? measures->GetByID(SelectedKey(box)) : nullptr; };
    qlt->SetName(edtName->text().trimmed());
    qlt->SetShortName(edtShortName->text().trimmed());
    qlt->SetBaseMeasure(unit(cbxMeasure));
    qlt->SetRacionMeasure(unit(cbxRacionMeasure));
    qlt->SetPremixMeasure(unit(cbxPremixMeasure));
    qlt->SetIsTraceElement(chkIsTraceElement->isChecked());
    qlt->SetRoundDigitsMF(edtRcpRoundDigits->value());
    qlt->SetRoundDigitsRacion(edtRacionRoundDigits->value());
    qlt->SetRoundDigitsPrmx(edtPrmxRoundDigits->value());
    qlt->SetExternalID(edtExternalID->text());
    // The group and the kinds chosen in the dialog count only now.
    if (FGroupID != qlt->GroupID())
        qlt->SetGroupID(FGroupID);
    // The kinds are written and marked as modified only after a confirmed choice, so an ordinary
    // save leaves that list alone.
    if (FBeastsChanged) {
        qlt->BeastList().Assign(FBeasts);
        qlt->BeastList().SetModified(true);
    }
    qlt->SetModified(true);
}

void TfmQltEntryEditor::ShowBeasts()
{
    // Two kinds named A and B show as "A; B", and an empty list shows an empty text.
    QStringList names;
    for (const TBeast* beast : FBeasts.Items())
        names << beast->Name();
    cbxBeast->setText(names.join(QStringLiteral("; ")));
}

void TfmQltEntryEditor::cbxGroupButtonClick()
{
    TQltDctItem* qlt = Qlt();
    TQltDct* dct = DctOf(Context(), qlt);
    // The button of a read-only edit can still be pressed, so the read-only state of the dialog is
    // checked here again.
    if (DlgReadOnly() || !qlt || !dct || !dct->DctTree())
        return;
    TAbstTree* tree = dct->DctTree();
    // Without a root node or its object the group picker gets 0 as its root.
    const int root = tree->RootNode() && tree->RootNode()->NodeObject() ? tree->RootNode()->NodeObject()->ID() : 0;
    const TAbstDctBrowserParams chosen =
        TfmSimpleGroupObjectBrowser::ShowGroups(Context(), tree, FGroupID, root, LC("Группы"));
    // Key 0 stands for no group and is treated like a cancelled choice, so the former group stays.
    if (chosen.Canceled || chosen.SelKey == 0)
        return;
    // Only the dialog remembers the new group for now; SaveControlsToObj compares it with the
    // nutrient's group and passes it on.
    FGroupID = chosen.SelKey;
    cbxGroup->setText(chosen.SelName);
}

void TfmQltEntryEditor::cbxBeastButtonClick()
{
    if (DlgReadOnly() || !Qlt())
        return;
    // The picker works on the dialog's copy. Only mrOk sets the flag that lets SaveControlsToObj
    // write the kinds back.
    if (SelectBeast(FBeasts, false, Context().FirstUseDct<TBeastDct>(OwnedDct::BeastDct)) != mrOk)
        return;
    FBeastsChanged = true;
    ShowBeasts();
}
