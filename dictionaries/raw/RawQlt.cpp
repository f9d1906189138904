/*
 * Holds a raw material's nutrient values as two figures each, one as fed and one on dry matter,
 * and derives one from the other when a value or the dry matter changes. A list creates its values
 * on first request, loads them from database rows or from a storage object, and writes those
 * marked as modified. A change marks the value and, through it, the list, whose own mark decides
 * whether a save does anything. A formula calculation first scales the amino acids to a changed
 * protein value, then runs the script and takes over its results. Each value finds its dry matter
 * through the list.
 */
#include "dictionaries/raw/RawQlt.h"

#include "core/database/DataSetHelpers.h"
#include "core/NumericHelpers.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/StoredRow.h"
#include "dictionaries/raw/storage/RawQltStore.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/script/ScriptErrors.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Base units whose values may be negative, and nutrients that may be.
bool MayBeNegative(int qltID, int baseMeasureID)
{
    // Either test is enough: the nutrient is listed here, or its base unit is one of those below.
    switch (qltID) {
    case 115: case 175: case 177: case 181: case 190: case 250:
        return true;
    default:
        break;
    }
    return baseMeasureID == 7 || baseMeasureID == 8 || baseMeasureID == 10 || baseMeasureID == 13;
}

// Above the plausible maximum of its base unit.
bool AboveUnitLimit(int qltID, int baseMeasureID, double value)
{
    // The limits themselves are still allowed: in unit 4 a value of 100 passes and 100.5 is too
    // high, except for nutrient 250. A unit not listed, including 0 for a nutrient the dictionary
    // does not have, has no upper limit.
    const bool exempt = qltID == 250;
    switch (baseMeasureID) {
    case 2: return value > 1000;
    case 3: return value > 40;
    case 4: return !exempt && value > 100;
    case 6: return !exempt && value > 1000000;
    case 12: return !exempt && value > 1000;
    case 22: return value > 10;
    default: return false;
    }
}

double ColumnDouble(const IStoredRow& row, int column)
{
    const TStoredValue f = row.Field(column);
    return f.IsNull() ? 0.0 : f.AsDouble();
}

} // namespace

bool RawQltIDs::IsFactor(int qltID)
{
    return qltID == 187 || qltID == 193 || qltID == 194 || qltID == 195;
}

TRawQltColumns TRawQltColumns::Of(const IStoredRow& row)
{
    // Names are matched without regard to case. A column the row lacks keeps its default index,
    // and the readers test for a negative index before they use one.
    TRawQltColumns c;
    for (int i = 0; i < row.FieldCount(); ++i) {
        const QString name = row.FieldName(i).toUpper();
        if (name == QLatin1String("RAW_ID"))
            c.RawID = i;
        else if (name == QLatin1String("QLT_ID"))
            c.QltID = i;
        else if (name == QLatin1String("QLT_VAL"))
            c.QltVal = i;
        else if (name == QLatin1String("VALUE_IN_DM"))
            c.ValueInDM = i;
        else if (name == QLatin1String("IS_CALC_BY_FORMULA"))
            c.IsCalcByFormula = i;
        else if (name == QLatin1String("MEASURE_ID"))
            c.MeasureID = i;
    }
    return c;
}

// ---------------------------------------------------------------------------
// TRawQlt

TRawQlt::TRawQlt(TRaw* raw, TAbstRawQltList* list, int qltID) : FRaw(raw), FList(list), FQltID(qltID) {}

TRawQlt::~TRawQlt() = default;

TQltDctItem* TRawQlt::Qlt() const
{
    TQltDct* nutrients = Raws().QltDct();
    return nutrients ? nutrients->GetByID(FQltID) : nullptr;
}

int TRawQlt::BaseMeasureID() const
{
    const TQltDctItem* qlt = Qlt();
    return qlt ? qlt->MeasureID() : 0;
}

QString TRawQlt::MeasureName() const
{
    const TQltDctItem* qlt = Qlt();
    return qlt ? qlt->MeasureName() : QString();
}

TFbDatabase* TRawQlt::Database() const
{
    return Raws().MainDatabase();
}

IRawContext& TRawQlt::Raws() const
{
    if (!FRaw)
        RaiseMissingRawContext("A nutrient value");
    return FRaw->Raws();
}

TRawQlt* TRawQlt::DryMatterValue() const
{
    return FList ? FList->GetByID(RawQltIDs::DryMatter) : nullptr;
}

double TRawQlt::GetValueInDM() const
{
    // A factor is the same number on either basis. Humidity and dry matter have fixed figures,
    // whatever is stored. For the rest the stored figure counts only when the list can supply a
    // dry-matter value.
    if (IsFactor())
        return FValue;
    if (FQltID == RawQltIDs::Humidity)
        return 0;
    if (FQltID == RawQltIDs::DryMatter)
        return 100;
    return DryMatterValue() ? FValueInDM : 0;
}

namespace {

// Only a finite number is a value: what else comes in is refused.
void RequireFiniteValue(double value)
{
    if (!std::isfinite(value))
        throw ERawQltValueError(Fmt(LC("%s - недопустимое значение показателя питательности"), QString::number(value)));
}

} // namespace

void TRawQlt::DoSetValue(double value)
{
    // This comes before any comparison: a NaN is unequal to every number, so it would be taken for
    // a change and spread into the derived figures.
    RequireFiniteValue(value);
    // These two depend on each other, and the range check and the update of the partner are in
    // DoSetValueInDM.
    if (FQltID == RawQltIDs::Humidity || FQltID == RawQltIDs::DryMatter) {
        DoSetValueInDM(value);
        return;
    }
    if (value != FValue) {
        FOldValue = FValue;
        FValue = value;
        SetModified(true);
    }
    if (const TRawQlt* dm = DryMatterValue()) {
        const double dryMatter = dm->Value();
        // With dry matter 90, a value of 18 as fed gives 20 on dry matter. Dry matter 0 gives 0
        // instead of a division by zero. The step also runs when the value itself did not change,
        // because the dry matter may have.
        const double onDM = dryMatter != 0 ? FValue / dryMatter * 100 : 0;
        if (onDM != FValueInDM) {
            FValueInDM = onDM;
            SetModified(true);
        }
    }
}

void TRawQlt::DoSetValueInDM(double value)
{
    RequireFiniteValue(value);
    if (IsFactor()) {
        if (value != FValue || value != FValueInDM) {
            FOldValue = FValue;
            FValue = value;
            FValueInDM = value;
            SetModified(true);
        }
        return;
    }
    if (FQltID == RawQltIDs::Humidity || FQltID == RawQltIDs::DryMatter) {
        if (!(value >= 0 && value <= 100))
            throw ERawQltValueError(FQltID == RawQltIDs::Humidity ? LC("Влажность должна быть в диапазоне 0-100%")
                                                                  : LC("Сухое вещество должно быть в диапазоне 0-100%"));
        if (value != FValue) {
            FOldValue = FValue;
            FValue = value;
            SetModified(true);
        }
        const int otherID = FQltID == RawQltIDs::Humidity ? RawQltIDs::DryMatter : RawQltIDs::Humidity;
        if (TRawQlt* other = FList ? FList->GetByID(otherID) : nullptr) {
            // The partner's fields are written directly, since its setter would come back here to
            // set this value. The two add up to 100: humidity 12 makes dry matter 88.
            other->FOldValue = other->FValue;
            other->FValue = 100 - value;
            other->SetModified(true);
        }
        // This has to follow the update of the pair, because the recalculation reads the new dry
        // matter. Where the list asks for it, the other values keep their figure on dry matter and
        // get a new one as fed: 20 on dry matter goes from 18 to 17.6 when dry matter falls from
        // 90 to 88.
        Recalculate(FList && FList->PerformRecalcByDMChange());
        return;
    }
    if (value != FValueInDM) {
        FValueInDM = value;
        SetModified(true);
    }
    Recalculate(false);
}

void TRawQlt::Recalculate(bool allValues)
{
    if (!allValues) {
        RecalcByDM();
        return;
    }
    // The list is used without a check here, so true may be passed only for a value that has one.
    // The humidity and dry-matter pair was set by the caller and is left out.
    for (const auto& [qltID, value] : FList->Items())
        if (qltID != RawQltIDs::Humidity && qltID != RawQltIDs::DryMatter)
            value->RecalcByDM();
}

void TRawQlt::RecalcByDM()
{
    // A factor's value does not depend on dry matter.
    if (FQltID == RawQltIDs::Humidity || IsFactor())
        return;
    const TRawQlt* dm = DryMatterValue();
    if (!dm)
        return;
    const double dryMatter = dm->Value();
    const double asFed = dryMatter != 0 ? GetValueInDM() * dryMatter / 100 : 0;
    // FValue is written directly. Going through DoSetValue would derive the dry-matter figure
    // again from the result that was just computed from it.
    if (asFed != FValue) {
        FOldValue = FValue;
        FValue = asFed;
        SetModified(true);
    }
}

TMeasure* TRawQlt::CurrentMeasure() const
{
    const TMeasureDct* units = Raws().MeasureDct();
    if (!units)
        return nullptr;
    // A current unit of 0 stands for the nutrient's base unit.
    return units->GetByID(FCurrentMeasureID != 0 ? FCurrentMeasureID : BaseMeasureID());
}

void TRawQlt::SetCurrentMeasure(const TMeasure* measure)
{
    const int id = measure ? measure->ID() : 0;
    // Naming the unit already in effect is no change. Going from 0 to the explicit key of the base
    // unit stores the key but does not mark the value as modified.
    if (measure && measure == CurrentMeasure()) {
        FCurrentMeasureID = id;
        return;
    }
    SetCurrentMeasureID(id);
}

void TRawQlt::SetCurrentMeasureID(int measureID)
{
    if (measureID == FCurrentMeasureID)
        return;
    FCurrentMeasureID = measureID;
    SetModified(true);
}

namespace {
// The coefficient between the base unit and the current one (`toCurrent`)
// or back; 1 when either unit is unknown.
double UnitCoefficient(const TRawQlt& qlt, bool toCurrent)
{
    const TMeasureDct* units = qlt.Raws().MeasureDct();
    const TMeasure* base = units ? units->GetByID(qlt.BaseMeasureID()) : nullptr;
    const TMeasure* current = qlt.CurrentMeasure();
    // Units are compared by address, which works because both come from the same dictionary.
    if (!base || !current || base == current)
        return 1;
    return toCurrent ? base->ConvertTo(*current) : current->ConvertTo(*base);
}
} // namespace

double TRawQlt::DisplayValue() const
{
    return FCurrentMeasureID == 0 ? Value() : Value() * UnitCoefficient(*this, true);
}

double TRawQlt::DisplayValueInDM() const
{
    return FCurrentMeasureID == 0 ? ValueInDM() : ValueInDM() * UnitCoefficient(*this, true);
}

void TRawQlt::SetDisplayValue(double value)
{
    // What is stored is in the base unit. If the coefficient back to it is 0.1, an entered 50 is
    // stored as 5.
    SetValue(FCurrentMeasureID == 0 ? value : value * UnitCoefficient(*this, false));
}

void TRawQlt::SetDisplayValueInDM(double value)
{
    SetValueInDM(FCurrentMeasureID == 0 ? value : value * UnitCoefficient(*this, false));
}

void TRawQlt::EnterDisplayValue(double value, bool onDryMatter, const QString& enteredText, const IRawRecipe* rcp)
{
    const double inBase = FCurrentMeasureID == 0 ? value : value * UnitCoefficient(*this, false);
    // The check runs before anything is set, so a refused entry leaves the value as it was. The
    // message quotes the text as typed, not the converted number.
    if (FRaw && !FRaw->CheckSingleQltValue(*this, inBase, rcp))
        throw ERawQltValueError(Fmt(LC("%s - недопустимое значение показателя питательности"), enteredText));
    // For humidity and dry matter the choice of basis is ignored, and the entry is taken as the
    // plain value.
    const bool onDM = onDryMatter && FQltID != RawQltIDs::Humidity && FQltID != RawQltIDs::DryMatter;
    if (onDM)
        SetDisplayValueInDM(value);
    else
        SetDisplayValue(value);
}

bool TRawQlt::IsCalcByFormula() const
{
    // While amino acids are derived from protein, none of them reports itself as calculated by
    // formula, whatever flag is stored.
    if (IsAminoAcidQltID(FQltID) && Raws().IsCalcAminoAcidByProtein())
        return false;
    return FIsCalcByFormula;
}

void TRawQlt::SetIsCalcByFormula(bool value)
{
    const bool stored = IsAminoAcidQltID(FQltID) && Raws().IsCalcAminoAcidByProtein() ? false : value;
    if (stored == FIsCalcByFormula)
        return;
    FIsCalcByFormula = stored;
    SetModified(true);
}

void TRawQlt::SetModified(bool value)
{
    // Setting the mark passes it up to the list; clearing it does not, since other values of the
    // list may still be unsaved. FValuesMarked tells MarkSaved that there are marks to clear.
    FModified = value;
    if (value && FList) {
        FList->SetModified(true);
        FList->FValuesMarked = true;
    }
}

bool TRawQlt::IsValidValue(double value) const
{
    if (FRaw && FRaw->DoNotVerifyThisRaw())
        return true;
    const int base = BaseMeasureID();
    // In base unit 4 a value of -1 fails unless the nutrient is one of those that may be negative.
    // A raw excluded from validation is accepted even then, by the last line.
    if (!AboveUnitLimit(FQltID, base, value) && (value >= 0 || MayBeNegative(FQltID, base)))
        return true;
    return FRaw && FRaw->ExcludeFromValidation();
}

TRawQltRow TRawQltRow::Of(const IStoredRow& row, const TRawQltColumns& columns)
{
    TRawQltRow r;
    const TStoredValue measure = columns.MeasureID >= 0 ? row.Field(columns.MeasureID) : TStoredValue();
    r.MeasureID = measure.IsNull() ? 0 : measure.AsInteger();
    // Without a value column the figures and the formula flag keep their defaults, even if the row
    // has columns for them. A null number reads as 0.
    if (columns.QltVal >= 0) {
        r.QltVal = RoundToDigits(ColumnDouble(row, columns.QltVal), 9);
        r.ValueInDM = columns.ValueInDM >= 0 ? RoundToDigits(ColumnDouble(row, columns.ValueInDM), 9) : 0;
        r.IsCalcByFormula = columns.IsCalcByFormula >= 0 && ColumnDouble(row, columns.IsCalcByFormula) != 0;
    }
    return r;
}

void TRawQlt::LoadFromQuery(const IStoredRow& row, const TRawQltColumns& columns)
{
    LoadFromRow(TRawQltRow::Of(row, columns));
}

void TRawQlt::LoadFromRow(const TRawQltRow& row)
{
    // The fields are set directly, so loading does not mark anything as modified. FOldValue starts
    // equal to the value, which tells CalcAminoAcidByProtein that the protein has not changed.
    FCurrentMeasureID = row.MeasureID;
    FValue = row.QltVal;
    FValueInDM = row.ValueInDM;
    FIsCalcByFormula = row.IsCalcByFormula;
    FOldValue = FValue;
}

void TRawQlt::LoadFromRec(const TRawQltDataRec& rec)
{
    // The record sets no unit here, so the current one stays.
    FValue = rec.FQltVal;
    FValueInDM = rec.FValueInDM;
    FIsCalcByFormula = rec.FIsCalcByFormula;
    FOldValue = FValue;
}

void TRawQlt::Assign(const TRawQlt& source)
{
    if (source.Value() == Value())
        return;
    SetValue(source.Value());
    // Written after SetValue, so that the source's own figure replaces whatever the setter derived
    // from this list's dry matter.
    FValueInDM = source.ValueInDM();
    FIsCalcByFormula = source.IsCalcByFormula();
    FCurrentMeasureID = source.FCurrentMeasureID;
    SetModified(true);
}

void TRawQlt::Clear()
{
    SetValue(0);
    SetValueInDM(0);
}

bool TRawQlt::Save(TFbTransaction* tran)
{
    if (!FModified)
        return false;
    RunInTransaction(Database(), tran, [this](TFbTransaction* tr) { WriteRow(tr); });
    // Reached only when the write did not throw; after a failure the value is still marked and can
    // be saved again.
    FModified = false;
    return true;
}

void TRawQlt::WriteRow(TFbTransaction* tran)
{
    // The stored row gets the key of the base unit instead of 0 when no unit was chosen.
    const int measureID = FCurrentMeasureID != 0 ? FCurrentMeasureID : BaseMeasureID();
    TRawQltStore(Database(), tran)
        .WriteValue(FRaw ? FRaw->RawID() : 0, FQltID, Value(), ValueInDM(), IsCalcByFormula(), measureID);
}

void TRawQlt::DeleteFromDB(TFbTransaction* tran)
{
    TRawQltStore(Database(), tran).DeleteValue(FRaw ? FRaw->RawID() : 0, FQltID);
}

void TRawQlt::Delete(TFbTransaction* tran)
{
    RunInTransaction(Database(), tran, [this](TFbTransaction* tr) { DeleteFromDB(tr); });
    if (FList)
        FList->Remove(FQltID); // frees this value
}

// ---------------------------------------------------------------------------
// TAbstRawQltList

TAbstRawQltList::TAbstRawQltList(TRaw* raw) : FRaw(raw) {}

TAbstRawQltList::~TAbstRawQltList() = default;

TRawQlt* TAbstRawQltList::Materialize(int qltID) const
{
    const TQltDct* nutrients = Raws().QltDct();
    if (!nutrients || !nutrients->GetByID(qltID))
        return nullptr;
    // A lookup through a const list can therefore add a value to it. Only nutrients the dictionary
    // knows get one.
    return Hold(qltID, const_cast<TAbstRawQltList*>(this)->NewValue(qltID));
}

TRawQlt* TAbstRawQltList::Hold(int qltID, std::unique_ptr<TRawQlt> value) const
{
    // If a value is already held under the key, emplace keeps it and the new one is freed. The
    // index must point to the one that is held, so it is taken from the iterator.
    const auto [it, added] = FList.emplace(qltID, std::move(value));
    FIndex[qltID] = it->second.get();
    return it->second.get();
}

IRawContext& TAbstRawQltList::Raws() const
{
    if (!FRaw)
        RaiseMissingRawContext("A list of nutrient values");
    return FRaw->Raws();
}

TRawQlt* TAbstRawQltList::GetByID(int qltID) const
{
    if (TRawQlt* held = Held(qltID))
        return held;
    // A nutrient removed from the list stays absent; without this check the next lookup would
    // create it again.
    return FRemoved.count(qltID) ? nullptr : Materialize(qltID);
}

double TAbstRawQltList::ReadQlt(int qltID) const
{
    // Reads without creating: a nutrient not held counts as 0 and the list stays as it is.
    const TRawQlt* held = Held(qltID);
    return held ? held->Value() : 0.0;
}

void TAbstRawQltList::Remove(int qltID)
{
    // The index holds plain pointers, so its entry goes before the value it points to is
    // destroyed.
    FIndex.erase(qltID);
    FList.erase(qltID);
    FRemoved.insert(qltID);
}

void TAbstRawQltList::ClearValues()
{
    for (const auto& [qltID, value] : FList)
        value->Clear();
}

void TAbstRawQltList::AssignNewQltValue(int qltID, double value)
{
    const TQltDct* nutrients = Raws().QltDct();
    const TQltDctItem* qlt = nutrients ? nutrients->GetByID(qltID) : nullptr;
    TRawQlt* own = qlt ? GetByID(qltID) : nullptr;
    // A formula without a finite result (a division by zero) leaves the
    // value as it was.
    if (!own || value == own->Value() || !std::isfinite(value))
        return;
    // The result keeps one digit more than the nutrient's MaxRoundDigits. The comparison above is
    // made with the unrounded number.
    own->SetValue(RoundToDigits(value, qlt->MaxRoundDigits() + 1));
}

void TAbstRawQltList::Assign(const TAbstRawQltList& source)
{
    if (&source == this)
        return;
    ClearList();
    for (const auto& [qltID, value] : source.Items()) {
        if (value->Value() == 0 && !source.KeepsZeroValues())
            continue;
        std::unique_ptr<TRawQlt> copy = NewValue(qltID);
        // The unit is copied here because the value's Assign returns at once when both values are
        // equal, as with a zero kept from the source.
        copy->FCurrentMeasureID = value->FCurrentMeasureID;
        TRawQlt* added = Hold(qltID, std::move(copy));
        added->Assign(*value);
    }
}

void TAbstRawQltList::LoadFromQuery()
{
    // Column positions are looked up once, on the first row, and used for all rows of the query.
    std::optional<TRawQltColumns> columns;
    VisitStoredValues([this, &columns](const IStoredRow& row) {
        if (!columns)
            columns = TRawQltColumns::Of(row);
        if (columns->QltID < 0)
            return;
        if (TRawQlt* value = GetByID(row.Field(columns->QltID).AsInteger()))
            value->LoadFromQuery(row, *columns);
    });
}

void TAbstRawQltList::LoadFromStorage()
{
    IRawQltStorage* storage = FRaw ? FRaw->QltStorage() : nullptr;
    if (!storage)
        return;
    for (const auto& [qltID, rec] : storage->GetRawQltData(FRaw->StorageID()))
        if (TRawQlt* value = GetByID(rec.FQltID))
            value->LoadFromRec(rec);
}

bool TAbstRawQltList::WriteChanges(TFbTransaction* tran)
{
    if (!FModified)
        return false;
    // The marks stay set, so that the values can be written again if the caller's transaction
    // fails. The result tells that the list was modified, even when none of its values was.
    for (const auto& [qltID, value] : FList)
        if (value->Modified())
            value->WriteRow(tran);
    return true;
}

void TAbstRawQltList::MarkSaved()
{
    // Only a value marked since the last clearing has a mark to clear: a
    // save of many lines need not walk their unchanged values.
    if (FValuesMarked)
        for (const auto& [qltID, value] : FList)
            value->FModified = false;
    FValuesMarked = false;
    FModified = false;
}

bool TAbstRawQltList::Save(TFbTransaction* tran)
{
    bool written = false;
    if (FModified)
        RunInTransaction(Raws().MainDatabase(), tran, [&](TFbTransaction* tr) { written = WriteChanges(tr); });
    MarkSaved();
    return written;
}

bool TAbstRawQltList::PerformCalculation(int bookID)
{
    if (!FRaw || FRaw->ManualQltCalc())
        return false;
    // The amino acids come first, so that the script runs on a list that already has their new
    // values. They are scaled even where no script is found and the result is false.
    if (Raws().IsCalcAminoAcidByProtein())
        CalcAminoAcidByProtein();
    const TRawQltScriptProvider& provider = Raws().App().Service<TRawQltScripts>().Provider;
    IRawQltScript* script = provider ? provider(Raws(), bookID, FRaw->RawID()) : nullptr;
    if (!script)
        return false;
    script->Run(*this, FRaw->RawID());
    // Every nutrient of the dictionary: the script may set any of them.
    if (const TQltDct* nutrients = Raws().QltDct())
        for (const auto& [qltID, qlt] : nutrients->Items()) {
            // An invalid or null result means the script gave no value for this nutrient, and the
            // present one stays.
            const QVariant value = script->QltValue(qltID);
            if (value.isValid() && !value.isNull())
                AssignNewQltValue(qltID, value.toDouble());
        }
    return true;
}

std::vector<TRawFormulaFault> PerformCalculations(const std::vector<TRaw*>& raws, int bookID, const std::function<void(TRaw*)>& calculated)
{
    std::vector<TRawFormulaFault> faults;
    for (TRaw* raw : raws) {
        bool ran = false;
        try {
            // A script error costs only this raw: it is recorded and the next one is calculated.
            // Other exceptions end the whole run. The pointers in the list must not be null.
            ran = raw->RawQltList().PerformCalculation(bookID);
        } catch (const EScriptError& e) {
            faults.push_back({raw, e.Message()});
            continue;
        }
        if (ran && calculated)
            calculated(raw);
    }
    return faults;
}

QString FormulaFaultsText(const std::vector<TRawFormulaFault>& faults)
{
    QStringList lines{QStringLiteral("Показатели питательности не рассчитаны по формулам:")};
    for (const TRawFormulaFault& fault : faults)
        lines << QStringLiteral("%1: %2").arg(fault.Raw ? fault.Raw->RawName() : QString(), fault.Message);
    return lines.join(QLatin1Char('\n'));
}

void TAbstRawQltList::CalcAminoAcidByProtein()
{
    TRawQlt* protein = GetByID(RawQltIDs::Protein);
    if (!protein)
        return;
    const double newValue = protein->ValueWOFerment();
    const double oldValue = protein->OldValue();
    // An old value of 0 gives no ratio to scale by.
    if (newValue == oldValue || oldValue == 0)
        return;
    // The new protein becomes the old one, so a second calculation without a further change does
    // not scale the amino acids again.
    protein->SetOldValue(newValue);
    // The amino acids are collected first, because assigning a value looks up the dry matter and
    // may add it to FList during the walk.
    std::vector<TRawQlt*> aminoAcids;
    for (const auto& [qltID, value] : FList)
        if (IsAminoAcidQltID(qltID))
            aminoAcids.push_back(value.get());
    // Protein going from 20 to 22 turns an amino acid of 1.5 into 1.65, before rounding.
    for (TRawQlt* aminoAcid : aminoAcids)
        AssignNewQltValue(aminoAcid->ID(), newValue / oldValue * aminoAcid->ValueWOFerment());
}

// ---------------------------------------------------------------------------
// TRawQltList

std::unique_ptr<TRawQlt> TRawQltList::NewValue(int qltID)
{
    return std::make_unique<TRawQlt>(Raw(), this, qltID);
}

void TRawQltList::VisitStoredValues(const std::function<void(const IStoredRow&)>& visit)
{
    TRawQltStore(Raws().MainDatabase()).VisitValues(Raw() ? Raw()->RawID() : 0, visit);
}

void TRawQltList::Assign(const TAbstRawQltList& source)
{
    if (&source == this)
        return;
    // The values are cleared in place and not removed, so pointers to them stay valid.
    ClearValues();
    // Dry matter and humidity go first: set later, they could recalculate the as-fed figures
    // already copied from the source.
    for (int qltID : {RawQltIDs::DryMatter, RawQltIDs::Humidity}) {
        TRawQlt* own = GetByID(qltID);
        const TRawQlt* from = source.GetByID(qltID);
        if (own && from)
            own->Assign(*from);
    }
    for (const auto& [qltID, value] : source.Items()) {
        if (qltID == RawQltIDs::DryMatter || qltID == RawQltIDs::Humidity)
            continue;
        if (TRawQlt* own = GetByID(qltID))
            own->Assign(*value);
    }
}
