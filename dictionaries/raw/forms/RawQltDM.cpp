/*
 * Presents the nutrient values and nested ingredients of a raw as rows of an in-memory dataset and
 * carries edits back to the objects. ObjectRows computes the rows; FillRawQltDataSet appends them
 * to an emptied table, while ShowObjectChanges rewrites differing cells and falls back to
 * RebuildData. A typed value is checked in ValueSetText and written to the objects by
 * ValueChanged, which sets FRebuildPending so that the end of the edit refreshes the rows.
 * fChangingRawQlt marks the module's own writes, which must not count as user edits. QLT_ID 0
 * marks an ingredient row, identified by NESTED_ING_ID. Init has to supply both lists before rows
 * can appear.
 */
#include "dictionaries/raw/forms/RawQltDM.h"

#include "core/NumericHelpers.h"
#include "core/ProgramSettings.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/reference/AltQltGroup.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/base/Values.h"
#include "platform/dataset/VariantCompare.h"
#include "platform/grid/DBGridEh.h"
#include "platform/base/ScreenCursor.h"

#include <QScopedValueRollback>
#include <QHash>
#include <cmath>
#include <limits>

namespace {

const QString kIsCalc = QStringLiteral("IS_CALC_BY_FORMULA");
const QString kRawID = QStringLiteral("RAW_ID");
const QString kQltID = QStringLiteral("QLT_ID");
const QString kQltGroupID = QStringLiteral("QLT_GROUP_ID");
const QString kMeasureID = QStringLiteral("MEASURE_ID");
const QString kQltName = QStringLiteral("QLT_NAME");
const QString kMeasureName = QStringLiteral("MEASURE_NAME");
const QString kQltVal = QStringLiteral("QLT_VAL");
const QString kValueInDM = QStringLiteral("VALUE_IN_DM");
const QString kNestedIngID = QStringLiteral("NESTED_ING_ID");
const QString kSortingFlag = QStringLiteral("SORTING_FLAG");
const QString kSequenceID = QStringLiteral("SEQUENCE_ID");
const QString kExternalID = QStringLiteral("EXTERNAL_ID");

// These two nutrients stay listed at zero, cannot be deleted, and are entered in QLT_VAL even when
// the others are entered on dry matter.
bool Is17or18(int qltID) { return qltID == RawQltIDs::Humidity || qltID == RawQltIDs::DryMatter; }

// Whether the nutrient belongs to the alternative group (false for a group that is gone).
bool GroupHasQlt(IRawContext& raws, int groupID, int qltID)
{
    auto* groups = RawContextDct<TAltQltGroupDct>(raws, OwnedDct::AltQltGroupDct);
    TAltQltGroupItem* group = groups ? groups->GetByID(groupID) : nullptr;
    return group && group->GetQltGroupAssociationByID(qltID);
}

} // namespace

TdmRawQlt::TdmRawQlt(const TAppContext& context, QObject* owner) : QObject(owner), FContext(context), FRaws(&context)
{
    setObjectName(QStringLiteral("dmRawQlt"));
    dsRawQlt.setObjectName(QStringLiteral("dsRawQlt"));
    CreateFields();
    dsRawQlt.SetDataSet(&mdsRawQlt);
    // Notes the nutrient under the cursor so that the next fill can return to it; an ingredient
    // row gives 0, which the fill treats as nothing noted.
    mdsRawQlt.BeforeClose = [this](TDataSet*) { FCurrID = GetCurrentQltID(); };
    mdsRawQlt.AfterScroll = [this](TDataSet*) { ApplyRowReadOnly(); };
    // The rows are built again from the objects once an edit ends.
    mdsRawQlt.AfterPost = [this](TDataSet*) {
        // The flag is cleared before the refresh starts, so a post raised during the refresh does
        // not start another one.
        if (std::exchange(FRebuildPending, false))
            ShowObjectChanges();
    };
    // A cancelled edit needs the refresh as well: ValueChanged writes to the objects while the row
    // is still being edited, so the cells must follow what the objects hold by then.
    mdsRawQlt.AfterCancel = mdsRawQlt.AfterPost;
    mdsRawQlt.CreateDataSet();
}

TdmRawQlt::~TdmRawQlt()
{
    // The handlers capture this; detaching them keeps a close or a cancelled edit during teardown
    // from running them on a half-destroyed object.
    mdsRawQlt.BeforeClose = nullptr;
    mdsRawQlt.AfterCancel = nullptr;
    mdsRawQlt.AfterPost = nullptr;
}

// The order of the AddField calls is a contract: ObjectRows and AddNestedIngredient supply their
// 13 values by position. A field that is added or moved here must be added or moved in both of
// them too.
void TdmRawQlt::CreateFields()
{
    FIsCalcByFormula = &mdsRawQlt.AddField(kIsCalc, ftBoolean);
    FIsCalcByFormula->SetDisplayLabel(QStringLiteral("По формуле"));
    mdsRawQlt.AddField(kRawID, ftInteger);
    mdsRawQlt.AddField(kQltID, ftInteger);
    mdsRawQlt.AddField(kQltGroupID, ftInteger);
    mdsRawQlt.AddField(kMeasureID, ftInteger);
    mdsRawQlt.AddField(kQltName, ftWideString, 128).SetDisplayLabel(QStringLiteral("Наименование"));
    mdsRawQlt.AddField(kMeasureName, ftWideString, 32).SetDisplayLabel(QStringLiteral("Ед.изм."));
    FQltVal = &mdsRawQlt.AddField(kQltVal, ftFloat);
    FQltVal->SetDisplayLabel(QStringLiteral("Знач."));
    FValueInDM = &mdsRawQlt.AddField(kValueInDM, ftFloat);
    FValueInDM->SetDisplayLabel(QStringLiteral("Знач. на СВ"));
    mdsRawQlt.AddField(kNestedIngID, ftInteger);
    mdsRawQlt.AddField(kSortingFlag, ftInteger);
    mdsRawQlt.AddField(kSequenceID, ftInteger);
    mdsRawQlt.AddField(kExternalID, ftWideString, 38).SetDisplayLabel(QStringLiteral("Внеш.ключ"));
    // Both value columns share their handlers and tell themselves apart by the sender, so the
    // text, check and write-back rules stay the same for the two bases.
    for (TField* value : {FQltVal, FValueInDM}) {
        value->SetDisplayFormat(QStringLiteral("#,##0.##"));
        value->OnChange = [this](TField* f) { ValueChanged(f); };
        value->OnGetText = [this](TField* f, QString& text, bool display) { ValueGetText(f, text, display); };
        value->OnSetText = [this](TField* f, const QString& text) { ValueSetText(f, text); };
    }
    FIsCalcByFormula->OnChange = [this](TField* f) { CalcByFormulaChanged(f); };
}

// ---------------------------------------------------------------- properties

void TdmRawQlt::SetValueOnASV(bool value)
{
    if (value != FValueOnASV) {
        FValueOnASV = value;
        if (FRawQltList && FRawQltList->Raw())
            FRawQltList->Raw()->SetQltByDM(value);
    }
    // Moves the editable cell between QLT_VAL and VALUE_IN_DM for the current row; the numbers
    // themselves are not touched.
    ApplyRowReadOnly();
}

void TdmRawQlt::SetCalcByFormulas(bool value)
{
    if (value == FCalcByFormulas)
        return;
    FCalcByFormulas = value;
    // The raw stores the opposite sense: calculating by formulas means that manual calculation is
    // off. Nothing is recalculated or redrawn here.
    if (FRawQltList && FRawQltList->Raw())
        FRawQltList->Raw()->SetManualQltCalc(!value);
}

int TdmRawQlt::SortingQltGroupID() const
{
    return FContext.Settings ? FContext.Settings->AltGroupIDForSortingInRawDict() : 0;
}

void TdmRawQlt::SetSortingQltGroupID(int id)
{
    if (!FContext.Settings || id == SortingQltGroupID())
        return;
    FContext.Settings->SetAltGroupIDForSortingInRawDict(id);
    // The group decides both the SORTING_FLAG cells and the sort order, so sorting the existing
    // rows again would not be enough.
    RebuildData();
}

// ---------------------------------------------------------------- filling

void TdmRawQlt::Init(TAbstRawQltList* rawQltList, TNestedIngredientsList* nestedIngredients, bool filterByBeast)
{
    FFilterByBeast = filterByBeast;
    // The old lists are let go before the table is emptied, so handlers that fire meanwhile do not
    // reach objects of the previous raw.
    FRawQltList = nullptr;
    FNestedIngredientsList = nullptr;
    // Read while the old rows still exist, so that the same nutrient can be selected in the new
    // raw.
    const int noted = GetCurrentQltID();
    EmptyRawQltDataSet();
    FRawQltList = rawQltList;
    if (!rawQltList || !nestedIngredients)
        return;
    // The switches are copied straight into the fields, as the setters would write them back to
    // the raw. A list passed together with nested ingredients must have a raw.
    FCalcByFormulas = !rawQltList->Raw()->ManualQltCalc();
    FValueOnASV = rawQltList->Raw()->QltByDM();
    FNestedIngredientsList = nestedIngredients;
    FillRawQltDataSet();
    if (noted != 0)
        mdsRawQlt.Locate(kQltID, noted);
}

void TdmRawQlt::EmptyRawQltDataSet()
{
    // Cleared first: if dropping the table ends an open edit, its handler must not start a refresh
    // of rows that are going away.
    FRebuildPending = false;
    mdsRawQlt.DestroyTable();
    mdsRawQlt.CreateDataSet();
}

// Computes the wanted rows without touching the dataset, ingredients first and then nutrients.
// Both lists must be set; the callers check that. FillRawQltDataSet and ShowObjectChanges share
// it, so a full fill and a partial refresh cannot disagree on which rows exist.
std::vector<std::vector<QVariant>> TdmRawQlt::ObjectRows() const
{
    TRaw* raw = FRawQltList->Raw();
    const int rawID = raw ? raw->RawID() : 0;
    const int sortingGroup = SortingQltGroupID();
    std::vector<std::vector<QVariant>> rows;
    rows.reserve(FRawQltList->Items().size() + size_t(FNestedIngredientsList->Count()));
    // Field order: flag, raw, nutrient, group, unit, name, unit name, value,
    // on dry matter, ingredient, sorting flag, sequence, external key.
    for (int i = 0; i < FNestedIngredientsList->Count(); ++i) {
        const TNestedIngredient* entry = FNestedIngredientsList->Items(i);
        const TRaw* ingredient = entry->Ingredient();
        const int sequence = ingredient ? ingredient->SequenceID() : 0;
        // The share is kept in percent and shown in grams per tonne: 0.5 becomes 5000. The
        // sequence is shifted down to put ingredients ahead of nutrients with non-negative numbers
        // while keeping their own order: 5 becomes 5 - 2147483647 = -2147483642. The subtraction
        // is done in 64 bits so that it cannot overflow before the cast.
        rows.push_back({false, rawID, 0, 0, NestedIngredientMeasureID, ingredient ? ingredient->RawName() : QString(),
                        LCKey(QStringLiteral("GR_PER_TONNE")), entry->Pct() * 10000,
                        QVariant(), ingredient ? ingredient->RawID() : 0, QVariant(),
                        int(qint64(sequence) - std::numeric_limits<int>::max()),
                        ingredient ? ingredient->ExternalID() : QString()});
    }
    // Humidity and dry matter are always shown.
    FRawQltList->GetByID(RawQltIDs::Humidity);
    // The results are unused: these lookups are made for their effect on the list, so they must
    // come before the loop over its items.
    FRawQltList->GetByID(RawQltIDs::DryMatter);
    const bool manual = raw && raw->ManualQltCalc();
    for (const auto& [qltID, value] : FRawQltList->Items()) {
        TQltDctItem* qlt = value->Qlt();
        if (!qlt || IsVirtualNutrient(Raws().QltDct(), qltID))
            continue;
        // Zero values are left out to keep the list short, except for humidity, dry matter and
        // modified values. AddQlt relies on the last exception to show a nutrient that has no
        // value yet.
        if (value->Value() == 0 && !Is17or18(qltID) && !value->Modified())
            continue;
        // A nutrient bound to no animal kind is for every kind, also for a
        // user who has none of his own.
        if (FFilterByBeast && qlt->BeastList().Count() != 0 && !qlt->BeastList().HasBeastFromList(Raws().CurrentUserBeasts(), Raws().BeastDct()))
            continue;
        const TMeasure* measure = value->CurrentMeasure();
        // Stays null when no sorting group is chosen. Otherwise members of the group get -1 and
        // the rest 0, so an ascending sort brings the members forward.
        QVariant sortingFlag;
        if (sortingGroup != 0)
            sortingFlag = GroupHasQlt(Raws(), sortingGroup, qltID) ? -1 : 0;
        // Under manual calculation the formula flag shows as off, whatever the nutrient's own
        // setting, which stays in the object. Both values are given in the nutrient's current
        // unit.
        rows.push_back({!manual && value->IsCalcByFormula(), rawID, qltID, qlt->GroupID(),
                        measure ? measure->ID() : 0, qlt->QltName(), measure ? measure->Name() : QString(),
                        value->DisplayValue(), value->DisplayValueInDM(), QVariant(), sortingFlag, qlt->SequenceID(),
                        qlt->ExternalID()});
    }
    return rows;
}

void TdmRawQlt::FillRawQltDataSet()
{
    if (!FRawQltList || !FNestedIngredientsList)
        return;
    // The table is empty here, so no humidity or dry matter row is current and this opens both
    // value fields for the append. The lock returns once the rows are in.
    SetFieldsReadOnly(false);
    const QScopedValueRollback filling(fFillRawQltDataSet, true);
    const QScopedValueRollback changing(fChangingRawQlt, true);
    mdsRawQlt.DisableControls();
    // Declared after the two flags and so run before they are reset: whatever enabling the
    // controls sets off still counts as the module's own change.
    const auto enable = ScopeExit([this] { mdsRawQlt.EnableControls(); });
    // Rows are appended, not replaced, so the caller must have emptied the table, as Init and
    // RebuildData do.
    mdsRawQlt.AppendRows(ObjectRows());
    SortRows();
    SetFieldsReadOnly(true);
    // Nutrient keys are unique among the rows: the noted one is found directly.
    if (FCurrID < 1 || !mdsRawQlt.Locate(kQltID, FCurrID))
        mdsRawQlt.First();
    ApplyRowReadOnly();
    if (OnFilled)
        OnFilled();
}

void TdmRawQlt::SortRows()
{
    // With a group chosen, its members (-1) come before the other nutrients (0), and the sequence
    // orders the rows within each part.
    mdsRawQlt.Filtering().SetSortOrder(SortingQltGroupID() != 0 ? QStringLiteral("SORTING_FLAG;SEQUENCE_ID") : kSequenceID);
}

void TdmRawQlt::RebuildData()
{
    // Both keys are read before the table goes. At most one of them is expected to be nonzero, as
    // a row stands for a nutrient or for an ingredient.
    const int qltID = GetCurrentQltID();
    const int ingredientID = mdsRawQlt.IsEmpty() ? 0 : mdsRawQlt.FieldByName(kNestedIngID).AsInteger();
    mdsRawQlt.DisableControls();
    {
        const auto enable = ScopeExit([this] { mdsRawQlt.EnableControls(); });
        EmptyRawQltDataSet();
        // Drops a position noted while the table closed; the keys read at the start decide where
        // the cursor goes, with the first row as the fallback.
        FCurrID = 0;
        FillRawQltDataSet();
        mdsRawQlt.First();
        if (ingredientID != 0)
            mdsRawQlt.Locate(kNestedIngID, ingredientID);
        else if (qltID != 0)
            mdsRawQlt.Locate(kQltID, qltID);
    }
    ApplyRowReadOnly();
}

// Brings the rows in line with the objects while keeping the table, and with it the cursor,
// whenever the set of rows is unchanged. Works in two passes: match the shown rows to the wanted
// ones by key, then write the cells that differ.
void TdmRawQlt::ShowObjectChanges()
{
    if (!FRawQltList || !FNestedIngredientsList || !mdsRawQlt.Active())
        return;
    std::vector<std::vector<QVariant>> wanted = ObjectRows();
    // A row is a nutrient's or a nested ingredient's.
    const auto identity = [](int qltID, int ingredientID) { return (qint64(qltID) << 32) | quint32(ingredientID); };
    const int qltSlot = mdsRawQlt.FieldByName(kQltID).Index();
    const int ingredientSlot = mdsRawQlt.FieldByName(kNestedIngID).Index();
    // The key holds the nutrient in the upper 32 bits and the ingredient in the lower: nutrient 7
    // gives 30064771072, ingredient 7 gives 7, so equal numbers of different kinds do not collide.
    QHash<qint64, size_t> wantedRow;
    for (size_t i = 0; i < wanted.size(); ++i)
        wantedRow.insert(identity(wanted[i][size_t(qltSlot)].toInt(), wanted[i][size_t(ingredientSlot)].toInt()), i);
    const int count = mdsRawQlt.Rows().DisplayRowCount();
    // Maps a displayed row to its index in the wanted list, since the display is sorted and the
    // wanted list is not.
    std::vector<size_t> rowOf(size_t(std::max(count, 0)));
    // The second test catches duplicate keys: they collapse in the hash and make it smaller than
    // the list. Rows could not be matched one to one then, so the table is rebuilt.
    bool sameRows = count == int(wanted.size()) && wantedRow.size() == qsizetype(wanted.size());
    for (int r = 0; sameRows && r < count; ++r) {
        const TDataSet::TRecordScope row(mdsRawQlt, r);
        const auto it = wantedRow.constFind(identity(mdsRawQlt.FieldByName(kQltID).AsInteger(),
                                                     mdsRawQlt.FieldByName(kNestedIngID).AsInteger()));
        sameRows = it != wantedRow.constEnd();
        if (sameRows)
            rowOf[size_t(r)] = *it;
    }
    // A row that comes or goes changes the table's structure.
    if (!sameRows) {
        RebuildData();
        return;
    }
    // Only the rows whose cells differ are rewritten, each announced on its own.
    const QScopedValueRollback changing(fChangingRawQlt, true);
    const auto& fields = mdsRawQlt.Fields();
    for (int r = 0; r < count; ++r) {
        const std::vector<QVariant>& values = wanted[rowOf[size_t(r)]];
        std::vector<std::pair<const TField*, QVariant>> changes;
        {
            const TDataSet::TRecordScope row(mdsRawQlt, r);
            for (size_t f = 0; f < values.size() && f < size_t(fields.Count()); ++f) {
                const TField* field = fields[int(f)];
                // Converted to the field's type before comparing, so that a mere difference of
                // variant type does not count as a change.
                const QVariant value = field->Coerce(values[f]);
                if (!FieldValuesEqual(field->Value(), value))
                    changes.emplace_back(field, value);
            }
        }
        if (!changes.empty())
            mdsRawQlt.Rows().SetRowValues(r, changes);
    }
    ApplyRowReadOnly();
    if (OnFilled)
        OnFilled();
}

// ---------------------------------------------------------------- read-only rules

bool TdmRawQlt::IsRow17or18() const
{
    return !mdsRawQlt.IsEmpty() && Is17or18(mdsRawQlt.FieldByName(kQltID).AsInteger());
}

// Locks the descriptive fields and leaves one value column open. With readOnly true and entry on
// dry matter, QLT_VAL is locked and VALUE_IN_DM open; with natural entry it is the reverse. On a
// humidity or dry matter row QLT_VAL is open and VALUE_IN_DM locked whatever the argument says, so
// the result depends on the current row and must be renewed after a scroll.
void TdmRawQlt::SetFieldsReadOnly(bool readOnly)
{
    for (const QString& name : {kRawID, kQltID, kQltGroupID, kQltName, kNestedIngID, kSequenceID, kExternalID})
        mdsRawQlt.FieldByName(name).SetReadOnly(readOnly);
    if (IsRow17or18()) {
        FQltVal->SetReadOnly(false);
        FValueInDM->SetReadOnly(true);
    } else {
        FQltVal->SetReadOnly(readOnly && FValueOnASV);
        FValueInDM->SetReadOnly(readOnly && !FValueOnASV);
    }
}

// Opens the fields regardless of the current row, which SetFieldsReadOnly(false) does not do on a
// humidity or dry matter row.
void TdmRawQlt::UnlockFields()
{
    for (const auto& field : mdsRawQlt.Fields())
        field->SetReadOnly(false);
}

// RAW_ID serves as the memory of the last requested state: its lock follows the argument on every
// row, unlike the value fields.
void TdmRawQlt::ApplyRowReadOnly() { SetFieldsReadOnly(mdsRawQlt.FieldByName(kRawID).ReadOnly()); }

// Writes a cell past its lock and without its OnChange. The scope guard puts both back even if the
// assignment throws; otherwise the field would stay unlocked and deaf to later edits.
void TdmRawQlt::SetFieldValueSilently(TField& field, const QVariant& value)
{
    const bool readOnly = field.ReadOnly();
    const TFieldNotifyEvent handler = std::exchange(field.OnChange, nullptr);
    const auto restore = ScopeExit([&] {
        field.OnChange = handler;
        field.SetReadOnly(readOnly);
    });
    field.SetReadOnly(false);
    field.SetValue(value);
}

// ---------------------------------------------------------------- current row

TRawQlt* TdmRawQlt::CurrRawQlt() const
{
    // An ingredient row has nutrient 0 and gives null here, which callers use to tell the two
    // kinds of row apart.
    const int qltID = GetCurrentQltID();
    return qltID != 0 && FRawQltList ? FRawQltList->GetByID(qltID) : nullptr;
}

// Returns 0 for a closed table, an empty one and an ingredient row alike.
int TdmRawQlt::GetCurrentQltID() const
{
    if (!mdsRawQlt.Active() || mdsRawQlt.IsEmpty())
        return 0;
    return mdsRawQlt.FieldByName(kQltID).AsInteger();
}

QString TdmRawQlt::GetCurrentObjectName() const
{
    if (!mdsRawQlt.Active() || mdsRawQlt.IsEmpty())
        return {};
    return mdsRawQlt.FieldByName(kQltName).AsString();
}

// ---------------------------------------------------------------- value texts and edits

int TdmRawQlt::MeasureDigits() const
{
    auto* qlts = Raws().QltDct();
    TQltDctItem* qlt = qlts ? qlts->GetByID(mdsRawQlt.FieldByName(kQltID).AsInteger()) : nullptr;
    // One digit more than the nutrient's largest rounding, so 2 gives 3 digits; 3 is also the
    // fallback when the nutrient is not found.
    return qlt ? qlt->MaxRoundDigits() + 1 : 3;
}

void TdmRawQlt::ValueGetText(TField* sender, QString& text, bool displayText)
{
    if (sender->IsNull()) {
        text.clear();
        return;
    }
    const double value = sender->AsFloat();
    // The cell shows the nutrient's number of digits, while the editor gets up to five decimals:
    // with 3 digits, 12.3456789 is shown as 12.346 but edited as 12.34568. The width of 15 only
    // pads, and the padding is trimmed.
    if (displayText)
        text = Fmt(QStringLiteral("%15.*n"), MeasureDigits(), value).trimmed();
    else
        text = FloatToStr(RoundToDigits(value, 5));
}

void TdmRawQlt::ValueSetText(TField* sender, const QString& text)
{
    if (text.isEmpty()) {
        sender->Clear();
        return;
    }
    double x = 0;
    if (!TryStrToFloatLoose(text, x))
        throw EInputRefused(Fmt(LC("\"%s\" - не число."), text));
    if (TRawQlt* value = CurrRawQlt()) {
        // The limit check works in the base unit, so the entry is converted for it: 5 with a
        // factor of 10 is checked as 50. Without a current or base unit the number is checked as
        // typed.
        double inBase = x;
        const TMeasure* current = value->CurrentMeasure();
        const TQltDctItem* qlt = value->Qlt();
        const TMeasure* base = qlt ? qlt->BaseMeasure() : nullptr;
        if (value->CurrentMeasureID() != 0 && current && base)
            inBase = x * current->ConvertTo(*base);
        TRaw* raw = value->Raw();
        if (raw && !raw->CheckSingleQltValue(*value, inBase, raw->OwnerRecipe()))
            throw ERawQltValueError(Fmt(LC("%s - недопустимое значение показателя питательности"), text));
    }
    // The field gets the number as typed, in the current unit, not the converted one. A refusal
    // above throws before this point, so ValueChanged does not see a refused entry.
    sender->SetValue(x);
}

void TdmRawQlt::ValueChanged(TField* sender)
{
    // Ignores fills, refreshes and other writes by the code. Because controls are disabled just
    // below, a change that this method itself causes stops here too.
    if (mdsRawQlt.ControlsDisabled() || fChangingRawQlt || !FRawQltList)
        return;
    mdsRawQlt.DisableControls();
    const auto enable = ScopeExit([this] { mdsRawQlt.EnableControls(); });
    const int qltID = mdsRawQlt.FieldByName(kQltID).AsInteger();
    const double entered = VarToFloatZ(sender->Value());
    // The rows follow the objects once the edit ends (the row is being
    // edited now), also when the objects refuse the value.
    FRebuildPending = true;
    bool recalc = true;
    // The answer decides only whether dependent values are recalculated; the entered number is
    // written either way.
    if (Is17or18(qltID))
        recalc = ConfirmQltMessage(FContext, mdsRawQlt.FieldByName(kQltName).AsString());
    if (qltID == 0) {
        const int ingredientID = mdsRawQlt.FieldByName(kNestedIngID).AsInteger();
        if (TNestedIngredient* entry = FNestedIngredientsList ? FNestedIngredientsList->GetIngredientByRawID(ingredientID) : nullptr) {
            // Back from grams per tonne to percent: 5000 becomes 0.5.
            entry->SetPct(entered / 10000);
            if (FOnLog)
                Log(Fmt(LC("Изменено количество вложенного ингредиента %s на %fг/т"),
                        entry->Ingredient() ? entry->Ingredient()->RawShortName() : QString(), entry->Pct() * 10000));
        }
    } else if (TRawQlt* value = FRawQltList->GetByID(qltID)) {
        // The choice holds for this single edit: the guard below switches recalculation on again,
        // also when the object throws on the value.
        FRawQltList->SetPerformRecalcByDMChange(recalc);
        {
            const auto back = ScopeExit([this] { FRawQltList->SetPerformRecalcByDMChange(true); });
            // The number goes to the basis it was entered on, and humidity and dry matter take the
            // natural basis in both modes.
            if (FValueOnASV && !Is17or18(qltID))
                value->SetDisplayValueInDM(entered);
            else
                value->SetDisplayValue(entered);
        }
        if (FOnLog)
            Log(Fmt(LC("Изменено значение качественного показателя %s на %f %s (на %s)"),
                    mdsRawQlt.FieldByName(kQltName).AsString(), entered, mdsRawQlt.FieldByName(kMeasureName).AsString(),
                    LCKey(FValueOnASV ? QStringLiteral("SV") : QStringLiteral("NV"))));
        // Runs after the new value is stored, since the formulas must see it. The results reach
        // the cells with the pending refresh.
        if (FCalcByFormulas)
            FRawQltList->PerformCalculation(Raws().CurrentQltCalcSystem());
    }
}

void TdmRawQlt::CalcByFormulaChanged(TField* sender)
{
    if (fChangingRawQlt)
        return;
    const int qltID = mdsRawQlt.FieldByName(kQltID).AsInteger();
    if (qltID == 0) {
        if (fFillRawQltDataSet)
            return;
        // The flag goes back with the refill that ends the edit.
        FRebuildPending = true;
        throw ERawQltEditRefused(LC("Изменять режим \"Расчет по формулам\" можно только у показателей качества!"));
    }
    TRawQlt* value = FRawQltList ? FRawQltList->GetByID(qltID) : nullptr;
    if (!value)
        return;
    // Stored before the test below, which reads the flag back from the object.
    value->SetIsCalcByFormula(sender->AsBoolean());
    if (FCalcByFormulas && value->IsCalcByFormula()) {
        // The entered basis goes through the value edit again: the formulas
        // run and the rows are built anew.
        TField* basis = FValueOnASV && !Is17or18(qltID) ? FValueInDM : FQltVal;
        // Called directly because no value cell has changed: the same number is stored again,
        // which also repeats the question for humidity and dry matter and the log entry.
        ValueChanged(basis);
    }
}

void TdmRawQlt::Log(const QString& message)
{
    if (FOnLog)
        FOnLog(this, message, QString(), 2);
}

// ---------------------------------------------------------------- operations

TRawQlt* TdmRawQlt::AddQlt(int qltID)
{
    TRawQlt* value = FRawQltList ? FRawQltList->GetByID(qltID) : nullptr;
    // A nutrient that already has a row is returned as it is, without marking it modified or
    // moving the cursor.
    if (!mdsRawQlt.Lookup(kQltID, qltID, kQltID).isNull())
        return value;
    if (value) {
        // Without this mark ObjectRows would leave out a value that is still zero.
        value->SetModified(true);
        FCurrID = qltID;
        RebuildData();
        // RebuildData returns to the row that was current before, so the new one has to be
        // selected afterwards.
        mdsRawQlt.Locate(kQltID, qltID);
    }
    return value;
}

std::unique_ptr<TNestedIngredient> TdmRawQlt::AddNestedIngredient(int rawID)
{
    // The caller receives the new entry and owns it; this method adds only the row and does not
    // put the entry into the list. Null means that there is no list or that the ingredient is
    // already in it.
    std::unique_ptr<TNestedIngredient> entry;
    if (FNestedIngredientsList && !FNestedIngredientsList->IngredientExists(rawID)) {
        TRawDct* raws = AppRawDct(Raws());
        TRaw* ingredient = raws ? raws->GetByID(rawID) : nullptr;
        if (!ingredient)
            throw Exception(Fmt(QStringLiteral("Raw material %d not found"), rawID));
        entry = std::make_unique<TNestedIngredient>(FNestedIngredientsList->Raw(), ingredient, 0);
        UnlockFields();
        {
            const QScopedValueRollback changing(fChangingRawQlt, true);
            const int sequence = ingredient->SequenceID();
            // The values follow the field order and must match what ObjectRows gives for an
            // ingredient, including the shifted sequence, or the row would jump at the next
            // refresh.
            mdsRawQlt.AppendRecord({false, FNestedIngredientsList->RawID(), 0, 0, NestedIngredientMeasureID,
                                    ingredient->RawName(), LCKey(QStringLiteral("GR_PER_TONNE")), 0.0, QVariant(), rawID,
                                    QVariant(), int(qint64(sequence) - std::numeric_limits<int>::max()),
                                    ingredient->ExternalID()});
        }
        SetFieldsReadOnly(true);
    }
    // Reached for an existing ingredient too, so the cursor lands on its row in both cases.
    SortRows();
    mdsRawQlt.Locate(kNestedIngID, rawID);
    return entry;
}

void TdmRawQlt::DeleteCurrentObject()
{
    if (!mdsRawQlt.Active() || mdsRawQlt.IsEmpty())
        return;
    const int qltID = GetCurrentQltID();
    if (qltID == 0) {
        const int ingredientID = mdsRawQlt.FieldByName(kNestedIngID).AsInteger();
        for (int i = 0; FNestedIngredientsList && i < FNestedIngredientsList->Count(); ++i)
            if (FNestedIngredientsList->Items(i)->Ingredient()
                && FNestedIngredientsList->Items(i)->Ingredient()->RawID() == ingredientID) {
                // The loop must end here, as the deletion shifts the indexes behind it.
                FNestedIngredientsList->Delete(i);
                break;
            }
    } else {
        if (Is17or18(qltID))
            return;
        if (TRawQlt* value = CurrRawQlt()) {
            // The nutrient stays in the list with both values and the chosen unit reset, while an
            // ingredient is really taken out of its list.
            value->SetValue(0);
            value->SetValueInDM(0);
            value->SetCurrentMeasureID(0);
            value->SetModified(true);
        }
    }
    // The objects are already up to date, so the row is removed directly, without a rebuild.
    const QScopedValueRollback changing(fChangingRawQlt, true);
    mdsRawQlt.Delete();
}

void TdmRawQlt::ChangeCurrQltMeasure(const TMeasure* measure)
{
    TRawQlt* value = CurrRawQlt();
    if (!value || !measure)
        return;
    // The unit is set first because the display values read below depend on it.
    value->SetCurrentMeasure(measure);
    const QScopedValueRollback changing(fChangingRawQlt, true);
    mdsRawQlt.Edit();
    SetFieldValueSilently(mdsRawQlt.FieldByName(kMeasureID), measure->ID());
    SetFieldValueSilently(mdsRawQlt.FieldByName(kMeasureName), measure->Name());
    // Rounding touches only the cell: with 2 digits, 12.3456 shows as 12.35 and the object keeps
    // 12.3456. The silent write matters here, since the normal handler would store the rounded
    // number as a user's entry.
    SetFieldValueSilently(*FQltVal, RoundToDigits(value->DisplayValue(), measure->RoundDigits()));
    SetFieldValueSilently(*FValueInDM, RoundToDigits(value->DisplayValueInDM(), measure->RoundDigits()));
    mdsRawQlt.Post();
}

void TdmRawQlt::PerformCalculation()
{
    if (!FRawQltList)
        return;
    const auto hourGlass = HourGlassScope();
    FRawQltList->PerformCalculation(Raws().CurrentQltCalcSystem());
    // No cell edit triggers this calculation, so the rows are refreshed at once instead of waiting
    // for a post.
    ShowObjectChanges();
}

// Copies the formula flags of the nutrients into the column, or clears the column when switchOff
// is true; the objects are not changed. Ingredient rows have no nutrient and end up false.
void TdmRawQlt::SyncStateCalcByFormulas(bool switchOff)
{
    if (!mdsRawQlt.Active() || mdsRawQlt.IsEmpty())
        return;
    const TBookmark here = mdsRawQlt.GetBookmark();
    const QScopedValueRollback changing(fChangingRawQlt, true);
    const bool readOnly = FIsCalcByFormula->ReadOnly();
    FIsCalcByFormula->SetReadOnly(false);
    mdsRawQlt.DisableControls();
    // The cursor returns to its row before the controls are enabled, so attached views do not
    // follow the walk through the table.
    const auto restore = ScopeExit([&] {
        FIsCalcByFormula->SetReadOnly(readOnly);
        if (mdsRawQlt.BookmarkValid(here))
            mdsRawQlt.GotoBookmark(here);
        mdsRawQlt.EnableControls();
    });
    for (mdsRawQlt.First(); !mdsRawQlt.Eof(); mdsRawQlt.Next()) {
        bool flag = false;
        if (!switchOff)
            if (TRawQlt* value = CurrRawQlt())
                flag = value->IsCalcByFormula();
        // Rows that already show the right flag are not put into edit, which avoids needless
        // posts.
        if (FIsCalcByFormula->AsBoolean() != flag) {
            mdsRawQlt.Edit();
            FIsCalcByFormula->SetValue(flag);
            mdsRawQlt.Post();
        }
    }
}
