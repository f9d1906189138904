/*
 * Keeps coefficients that depend on the dose in three nested levels: a list holds one tensor for a
 * kind of animal, a tensor holds tables by nutrient, and a table holds points sorted by dose. A
 * reading goes down these levels to a point of exactly that dose or, failing that, to a calculator
 * that interpolates between the points. An edit marks its own level and passes the mark upwards,
 * which also rebuilds the calculator of the table. Removed objects are not destroyed at once but
 * wait in lists of deleted items until the next save has deleted what was stored for them. Saving
 * checks first, then writes from the top level down, and clears the marks last.
 */
#include "dictionaries/reference/QltTensor.h"

#include "core/NumericHelpers.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/RefDatabase.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <algorithm>
#include <cmath>

namespace {

// The unit of the doses of tensors in general: grams per tonne.
constexpr int DoseMeasureID = 20;

// The units, nutrients and animal kinds of the list's owner; a tensor or
// value outside any list (null `raws`) finds none.
TMeasure* MeasureOf(IRawContext* raws, int measureID)
{
    // ID 0 means that no unit is set, so the dictionary is not even asked; the two lookups below
    // treat 0 the same way.
    const TMeasureDct* units = raws && measureID != 0 ? raws->MeasureDct() : nullptr;
    return units ? units->GetByID(measureID) : nullptr;
}

TQltDctItem* QltOf(IRawContext* raws, int qltID)
{
    TQltDct* nutrients = raws && qltID != 0 ? raws->QltDct() : nullptr;
    return nutrients ? nutrients->GetByID(qltID) : nullptr;
}

TBeast* BeastOf(IRawContext* raws, int beastID)
{
    const TBeastDct* kinds = raws && beastID != 0 ? raws->BeastDct() : nullptr;
    return kinds ? kinds->Find(beastID) : nullptr;
}

IRawContext* RawsOf(const TAbstQltTensorList* list) { return list ? &list->Raws() : nullptr; }
IRawContext* RawsOf(const TAbstQltTensor* tensor) { return RawsOf(tensor ? tensor->Owner() : nullptr); }

// Stricter than ValueOrZero: a value that does not convert raises an error instead of being read
// as 0.
double NumberOf(const QVariant& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        throw EConvertError(Fmt(QStringLiteral("'%s' is not a valid floating point value"), value.toString()));
    return number;
}

// The point's value as a number: Null reads as 0.
double ValueOrZero(const QVariant& value)
{
    return value.isNull() ? 0.0 : value.toDouble();
}

// Hands over ownership without destroying the item, so raw pointers to it stay valid after the
// move. An item that is not in `from` is ignored.
template <class T>
void MoveOut(std::vector<std::unique_ptr<T>>& from, const T* item, std::vector<std::unique_ptr<T>>& to)
{
    const auto it = std::find_if(from.begin(), from.end(), [item](const auto& p) { return p.get() == item; });
    if (it == from.end())
        return;
    to.push_back(std::move(*it));
    from.erase(it);
}

// The save of a table, a tensor or a list: check, write in `tran` or in a
// transaction of its own, and clear the marks only when all went well.
template <class T>
void SaveLevel(T& level, TFbDatabase* db, TFbTransaction* tran)
{
    // An unmodified level is neither checked nor written. An exception from the check or the write
    // leaves the marks set, so that the save can be repeated.
    if (!level.Modified())
        return;
    level.CheckBeforeSave();
    RunInTransaction(db, tran, [&level](TFbTransaction* tr) { level.WriteChanges(tr); });
    level.MarkSaved();
}

} // namespace

// ---------------------------------------------------------------------------
// TAbstQltTensorValue

QVariant TAbstQltTensorValue::Coefficient() const
{
    // Null needs both the flag and a stored 0. An entered 0 has its flag cleared by SetCoefficient
    // and therefore reads as the number 0.
    if (FIsNull && FCoefficient == 0)
        return QVariant();
    return FCoefficient;
}

// Only a set mark travels upwards. The owner then rebuilds its calculator, so a caller must change
// the point's fields before calling this.
void TAbstQltTensorValue::SetModified(bool value)
{
    FModified = value;
    if (value && FOwner)
        FOwner->SetModified(true);
}

// Writes the fields directly and sets no mark, because a point just read is not a change. The
// owner's calculator is not refreshed here either.
void TAbstQltTensorValue::Load(TAbstQltTensorValues* owner, double dose, double coefficient)
{
    FOwner = owner;
    FDose = dose;
    FCoefficient = coefficient;
    FIsNull = false;
}

// Null does not blank a point that has a value, it removes the point from its table. A point that
// is already Null stays where it is. Setting "5" on a point that holds 5 changes nothing and
// leaves no mark, and text that is no number throws before any field is touched.
void TAbstQltTensorValue::SetCoefficient(const QVariant& value)
{
    const QVariant current = Coefficient();
    const bool same = value.isNull() ? current.isNull() : !current.isNull() && NumberOf(value) == current.toDouble();
    // The flag is compared as well, so that a point with its flag set but a nonzero number still
    // gets the flag cleared when that same number is entered.
    if (same && value.isNull() == FIsNull)
        return;
    if (value.isNull()) {
        Delete();
        return;
    }
    const double number = NumberOf(value);
    FIsNull = false;
    FCoefficient = number;
    SetModified(true);
}

// The table takes the point into its list of deleted ones, so this object outlives the call until
// the table is saved or loaded. A point without an owner is left as it is.
void TAbstQltTensorValue::Delete()
{
    if (FOwner)
        FOwner->Remove(this);
}

// Needs an owner, since the database comes from it. Only this point is written and unmarked; the
// marks of the table and the levels above stay set.
void TAbstQltTensorValue::Save(TFbTransaction* tran)
{
    if (!FModified)
        return;
    RunInTransaction(FOwner->Database(), tran, [this](TFbTransaction* tr) { DoSave(tr); });
    FModified = false;
}

// ---------------------------------------------------------------------------
// TAbstQltTensorValueCalculator

TAbstQltTensorValueCalculator::TAbstQltTensorValueCalculator(const TAbstQltTensorValues& values) : FOwner(values) {}

TAbstQltTensorValueCalculator::~TAbstQltTensorValueCalculator() = default;

// Must run after every change to the points that affects the curve, because GetValue reads only
// what is prepared here. The old results are dropped first, so a table that turns faulty keeps no
// outdated spline.
void TAbstQltTensorValueCalculator::Rebuild()
{
    FCubicInterpolation.reset();
    FFixedValue = QVariant();
    FFault = TQltTensorFault::None;
    // Only these two faults make a spline impossible; the others keep a
    // table from being stored but not from being computed.
    const TAbstQltTensorValues::TPoints& points = FOwner.Points();
    // Comparing neighbours is enough to find a repeated dose because Insert keeps the points
    // sorted. With doses 1, 2, 2 the loop stops at the third point.
    for (size_t i = 0; i < points.size() && FFault == TQltTensorFault::None; ++i) {
        const TAbstQltTensorValue& point = *points[i];
        if (!std::isfinite(point.Dose()) || (!point.IsNull() && !std::isfinite(point.Coefficient().toDouble())))
            FFault = TQltTensorFault::NotANumber;
        else if (i > 0 && point.Dose() == points[i - 1]->Dose())
            FFault = TQltTensorFault::RepeatedDose;
        // Overwritten on each pass; as the loop ends at the first fault, it is then the dose of
        // the faulty point, for use in the message.
        FFaultDose = point.Dose();
    }
    if (FFault != TQltTensorFault::None)
        return;
    // Null points are left out, so the curve runs across them as if their doses had not been
    // listed.
    TDynArrOfDouble doses, coefficients;
    for (const auto& point : points) {
        if (point->IsNull())
            continue;
        doses.push_back(point->Dose());
        coefficients.push_back(point->Coefficient().toDouble());
    }
    // One value holds for all doses, two or more give a spline, and with none FFixedValue stays
    // Null. Points 10 → 0.5 and 20 → Null give the constant 0.5.
    if (doses.size() == 1)
        FFixedValue = coefficients.front();
    else if (doses.size() >= 2)
        FCubicInterpolation = std::make_unique<TCubicInterpolation>(doses, coefficients);
}

QVariant TAbstQltTensorValueCalculator::GetValue(double dose) const
{
    if (FFault != TQltTensorFault::None)
        throw EQltTensorError(FOwner.FaultMessage(FFault, FFaultDose));
    if (!FCubicInterpolation)
        return FFixedValue;
    // Interpolate takes the dose and returns the result through the same variable; when it reports
    // failure the answer is Null.
    double value = dose;
    return FCubicInterpolation->Interpolate(value) ? QVariant(value) : QVariant();
}

// ---------------------------------------------------------------------------
// TAbstQltTensorValues

TAbstQltTensorValues::TAbstQltTensorValues(TAbstQltTensor* ownerTensor, int qltID)
    : FQltID(qltID), FOwnerTensor(ownerTensor),
      FValueCalculator(std::make_unique<TAbstQltTensorValueCalculator>(*this))
{
    // The unit starts as the nutrient's own from the dictionary, or 0 if the nutrient is not
    // found. The field is set directly, so creating a table does not mark it.
    const TQltDctItem* qlt = QltOf(RawsOf(ownerTensor), qltID);
    FMeasureID = qlt ? qlt->MeasureID() : 0;
}

TAbstQltTensorValues::~TAbstQltTensorValues() = default;

TQltDctItem* TAbstQltTensorValues::Qlt() const
{
    return QltOf(RawsOf(FOwnerTensor), FQltID);
}

// Marks the table even when the unit is the same as before; LoadTables clears that mark again.
void TAbstQltTensorValues::SetMeasureID(int measureID)
{
    FMeasureID = measureID;
    SetModified(true);
}

TMeasure* TAbstQltTensorValues::Measure() const
{
    return MeasureOf(RawsOf(FOwnerTensor), FMeasureID);
}

void TAbstQltTensorValues::SetMeasure(const TMeasure* measure)
{
    if (!measure)
        throw Exception(QStringLiteral("TAbstQltTensorValues.Measure must be assigned"));
    SetMeasureID(measure->ID());
}

// Setting the mark also rebuilds the calculator, which is how edits reach the computed values.
// Clearing it touches neither the points nor the tensor; MarkSaved does the full clearing.
void TAbstQltTensorValues::SetModified(bool value)
{
    FModified = value;
    if (!value)
        return;
    RebuildCalculator();
    if (FOwnerTensor)
        FOwnerTensor->SetModified(true);
}

void TAbstQltTensorValues::RebuildCalculator()
{
    FValueCalculator->Rebuild();
}

// Doses are compared exactly, without a tolerance, so a NaN dose is never found. If a dose is
// repeated, the first of its points is returned.
TAbstQltTensorValue* TAbstQltTensorValues::GetByDose(double dose) const
{
    for (const auto& point : FPoints)
        if (point->Dose() == dose)
            return point.get();
    return nullptr;
}

// The order set up here is relied on by the search for repeated doses and by AdjustCoefficient,
// which takes the last point as the largest dose. Neither the mark nor the calculator is updated,
// which is left to the caller.
TAbstQltTensorValue* TAbstQltTensorValues::Insert(std::unique_ptr<TAbstQltTensorValue> point)
{
    point->FOwner = this;
    TAbstQltTensorValue* inserted = point.get();
    // After every point of a dose not above the new one, so that equal
    // doses keep their order; a dose that is no number goes last.
    const double dose = inserted->Dose();
    const auto at = std::isnan(dose) ? FPoints.end()
                                     : std::find_if(FPoints.begin(), FPoints.end(),
                                                    [dose](const auto& p) { return dose < p->Dose(); });
    FPoints.insert(at, std::move(point));
    return inserted;
}

// The point is kept because WriteChanges still needs it to delete the stored one.
void TAbstQltTensorValues::Remove(TAbstQltTensorValue* point)
{
    MoveOut(FPoints, point, FDeletedCoefficients);
    SetModified(true);
}

void TAbstQltTensorValues::AddLoadedPoint(double dose, double coefficient)
{
    std::unique_ptr<TAbstQltTensorValue> point = NewValue();
    point->Load(this, dose, coefficient);
    Insert(std::move(point));
}

// The new points join those already in the table. The calculator is rebuilt once at the end, and
// the qualified name selects this class's Load even if a descendant has its own.
void TAbstQltTensorValues::LoadPoints(const std::vector<std::pair<double, double>>& points)
{
    for (const auto& [dose, coefficient] : points)
        AddLoadedPoint(dose, coefficient);
    TAbstQltTensorValues::Load();
}

// Returns the point already at this dose, with its value, so no dose is doubled. A new point gets
// only its dose; the table is not marked and the calculator is not rebuilt.
TAbstQltTensorValue* TAbstQltTensorValues::AddNullPoint(double dose)
{
    if (TAbstQltTensorValue* existing = GetByDose(dose))
        return existing;
    std::unique_ptr<TAbstQltTensorValue> point = NewValue();
    point->FDose = dose;
    return Insert(std::move(point));
}

QVariant TAbstQltTensorValues::GetCoefficient(double dose) const
{
    if (!CanCompute())
        return FValueCalculator->GetValue(dose); // raises with the reason
    // A point at exactly this dose wins over the curve, even when it is Null: with a Null point at
    // 20, dose 20 gives Null while dose 19 is computed from the other points.
    if (const TAbstQltTensorValue* point = GetByDose(dose))
        return point->Coefficient();
    return AdjustCoefficient(ValueOrZero(FValueCalculator->GetValue(dose)), dose);
}

double TAbstQltTensorValues::AdjustCoefficient(double value, double dose) const
{
    if (FPoints.empty())
        return value;
    // Beyond the largest dose the value shrinks in proportion: with a largest dose of 100, a value
    // of 8 at dose 200 becomes 8 * 100 / 200 = 4. The test for a positive dose keeps the division
    // from meeting zero.
    const double largest = FPoints.back()->Dose();
    return largest < dose && dose > 0 ? value * largest / dose : value;
}

void TAbstQltTensorValues::SetCoefficient(double dose, const QVariant& value)
{
    TAbstQltTensorValue* point = GetByDose(dose);
    if (value.isNull()) {
        if (point)
            point->Delete();
        return;
    }
    // Converted before a point is added, so a bad value throws without leaving an empty point
    // behind.
    const double number = NumberOf(value);
    (point ? point : AddNullPoint(dose))->SetCoefficient(number);
}

// Replaces all points but keeps the nutrient: a table with ID 0 takes over the source's, while two
// different nonzero IDs are refused before anything is changed.
void TAbstQltTensorValues::Assign(const TAbstQltTensorValues& source)
{
    if (&source == this)
        return;
    if (FQltID == 0)
        FQltID = source.FQltID;
    else if (source.FQltID != 0 && source.FQltID != FQltID)
        throw Exception(QStringLiteral("Changing QltID not Allowed"));
    // What this table held is deleted by its next save.
    bool changed = !FPoints.empty();
    while (!FPoints.empty()) {
        FDeletedCoefficients.push_back(std::move(FPoints.back()));
        FPoints.pop_back();
    }
    for (const auto& point : source.FPoints) {
        // A dose that the source repeats ends up as one point here, holding the last value that is
        // not Null.
        TAbstQltTensorValue* copy = AddNullPoint(point->Dose());
        if (!point->IsNull()) {
            // The fields are set directly, since SetCoefficient would rebuild the calculator for
            // each point.
            copy->FIsNull = false;
            copy->FCoefficient = point->FCoefficient;
            copy->FModified = true;
            changed = true;
        }
    }
    if (changed)
        SetModified(true);
    // Needed when only Null points came over or nothing did: `changed` may then be false and
    // SetModified has not rebuilt anything.
    RebuildCalculator();
}

// The tensor keeps the table among its deleted ones until it is saved, so pointers to it stay
// valid until then. A table without a tensor is left alone.
void TAbstQltTensorValues::Delete()
{
    if (FOwnerTensor) {
        MoveOut(FOwnerTensor->FValuesList, this, FOwnerTensor->FDeletedValues);
        FOwnerTensor->SetModified(true);
    }
}

// Reports the first fault and writes `dose` only if there is one. Values that are not finite are
// looked for in the whole table first, so they take precedence over a negative or repeated dose.
// An empty table, like one with only Null points, gives NoValues with dose 0.
TQltTensorFault TAbstQltTensorValues::Fault(double* dose) const
{
    const auto report = [dose](TQltTensorFault fault, double at) {
        if (dose)
            *dose = at;
        return fault;
    };
    for (const auto& point : FPoints)
        if (!std::isfinite(point->Dose()) || (!point->IsNull() && !std::isfinite(point->FCoefficient)))
            return report(TQltTensorFault::NotANumber, point->Dose());
    for (size_t i = 0; i < FPoints.size(); ++i) {
        if (FPoints[i]->Dose() < 0)
            return report(TQltTensorFault::NegativeDose, FPoints[i]->Dose());
        if (i > 0 && FPoints[i]->Dose() == FPoints[i - 1]->Dose())
            return report(TQltTensorFault::RepeatedDose, FPoints[i]->Dose());
    }
    const bool hasValue = std::any_of(FPoints.begin(), FPoints.end(), [](const auto& p) { return !p->IsNull(); });
    return hasValue ? TQltTensorFault::None : report(TQltTensorFault::NoValues, 0);
}

// The nutrient and the kind are given by name, or by ID if the dictionary does not have them, so a
// message can be built for a table outside any list too.
QString TAbstQltTensorValues::FaultMessage(TQltTensorFault fault, double dose) const
{
    const TAbstQltTensorList* list = FOwnerTensor ? FOwnerTensor->Owner() : nullptr;
    const QString owner = list ? list->Caption() : LC("Матричные значения");
    const TQltDctItem* qlt = Qlt();
    const QString nutrient = qlt ? qlt->QltName() : QString::number(FQltID);
    const TBeast* beast = FOwnerTensor ? FOwnerTensor->Beast() : nullptr;
    const QString kind = beast ? beast->Name() : QString::number(FOwnerTensor ? FOwnerTensor->BeastID() : 0);
    switch (fault) {
    case TQltTensorFault::None:
        break;
    case TQltTensorFault::NotANumber:
        return Fmt(LC("%s: для показателя \"%s\" (вид животного \"%s\") указано нечисловое значение."), owner, nutrient, kind);
    case TQltTensorFault::NegativeDose:
        return Fmt(LC("%s: для показателя \"%s\" (вид животного \"%s\") указана отрицательная дозировка %s."), owner,
                   nutrient, kind, FloatToStr(dose));
    case TQltTensorFault::RepeatedDose:
        return Fmt(LC("%s: для показателя \"%s\" (вид животного \"%s\") дозировка %s указана дважды."), owner, nutrient,
                   kind, FloatToStr(dose));
    case TQltTensorFault::NoValues:
        return Fmt(LC("%s: для показателя \"%s\" (вид животного \"%s\") не введено ни одного значения."), owner, nutrient,
                   kind);
    }
    return {};
}

void TAbstQltTensorValues::CheckBeforeSave() const
{
    double dose = 0;
    if (const TQltTensorFault fault = Fault(&dose); fault != TQltTensorFault::None)
        throw EQltTensorError(FaultMessage(fault, dose));
}

// Needs a table whose tensor belongs to a list, and so does Save.
TFbDatabase* TAbstQltTensorValues::Database() const
{
    return FOwnerTensor->Owner()->Database();
}

// Deleted points go before changed ones, so if dose 10 was removed and entered anew, the write of
// the new point comes last. The marks stay set here, because the transaction can still fail;
// SaveLevel clears them afterwards.
void TAbstQltTensorValues::WriteChanges(TFbTransaction* tran)
{
    if (!FModified)
        return;
    DoSave(tran);
    for (const auto& point : FDeletedCoefficients)
        DoDeletePoint(*point, tran);
    for (const auto& point : FPoints)
        if (point->Modified())
            point->DoSave(tran);
}

// Destroys the removed points, so pointers to them end here. The flags are set directly, as the
// calculator needs no rebuild.
void TAbstQltTensorValues::MarkSaved()
{
    FDeletedCoefficients.clear();
    for (const auto& point : FPoints)
        point->FModified = false;
    FModified = false;
}

void TAbstQltTensorValues::Save(TFbTransaction* tran)
{
    SaveLevel(*this, Database(), tran);
}

// Forgets removals that were not saved and prepares the calculator, but leaves FModified as it is.
void TAbstQltTensorValues::Load()
{
    FDeletedCoefficients.clear();
    RebuildCalculator();
}

// ---------------------------------------------------------------------------
// TAbstQltTensor

TAbstQltTensor::TAbstQltTensor(TAbstQltTensorList* owner, int beastID) : FBeastID(beastID), FOwner(owner) {}

TAbstQltTensor::~TAbstQltTensor() = default;

TBeast* TAbstQltTensor::Beast() const
{
    return BeastOf(RawsOf(FOwner), FBeastID);
}

void TAbstQltTensor::SetName(const QString& name)
{
    FName = name;
    SetModified(true);
}

// Until FLoaded is set, calls are ignored in both directions, so filling a tensor while reading
// does not mark it or its list.
void TAbstQltTensor::SetModified(bool value)
{
    if (!FLoaded)
        return;
    FModified = value;
    if (value && FOwner)
        FOwner->SetModified(true);
}

// Collects the doses of all tables, each one once, and returns their number. Tables with doses 1,
// 5 and 5, 10 give 1, 5, 10 and the result 3. Unsorted, they stand in the order in which they were
// met.
int TAbstQltTensor::GetDoseList(std::vector<double>& doses, bool sorted) const
{
    doses.clear();
    for (const auto& values : FValuesList)
        for (const auto& point : values->Points())
            if (std::find(doses.begin(), doses.end(), point->Dose()) == doses.end())
                doses.push_back(point->Dose());
    if (sorted)
        std::sort(doses.begin(), doses.end());
    return static_cast<int>(doses.size());
}

int TAbstQltTensor::DoseCount() const
{
    std::vector<double> doses;
    return GetDoseList(doses, false);
}

double TAbstQltTensor::GetMinDose() const
{
    std::vector<double> doses;
    // 0 stands for a tensor without doses, so it cannot be told from a real dose of 0;
    // IsDoseCorrect therefore asks for DoseCount first.
    return GetDoseList(doses, true) == 0 ? 0.0 : doses.front();
}

double TAbstQltTensor::GetMaxDose() const
{
    std::vector<double> doses;
    return GetDoseList(doses, true) == 0 ? 0.0 : doses.back();
}

// There is only a lower limit, because AdjustCoefficient handles doses above the largest. With
// doses from 10 to 100, 5 is refused while 10 and 500 are accepted.
bool TAbstQltTensor::IsDoseCorrect(double dose) const
{
    return DoseCount() > 0 && dose >= GetMinDose();
}

std::vector<int> TAbstQltTensor::QltIDs() const
{
    std::vector<int> ids;
    for (const auto& values : FValuesList)
        ids.push_back(values->QltID());
    return ids;
}

TAbstQltTensorValues* TAbstQltTensor::GetQltTensorValues(int qltID) const
{
    for (const auto& values : FValuesList)
        if (values->QltID() == qltID)
            return values.get();
    return nullptr;
}

// Does not look whether the nutrient already has a table; SetCoefficient and SynchronizeQltList do
// so before calling.
TAbstQltTensorValues* TAbstQltTensor::NewAbstQltTensorValues(int qltID)
{
    std::unique_ptr<TAbstQltTensorValues> values = NewValues(qltID);
    values->SetID(NewValuesID(*values));
    FValuesList.push_back(std::move(values));
    TAbstQltTensorValues* added = FValuesList.back().get();
    added->SetModified(true);
    return added;
}

TAbstQltTensorValues* TAbstQltTensor::AddLoadedValues(std::unique_ptr<TAbstQltTensorValues> values)
{
    FValuesList.push_back(std::move(values));
    return FValuesList.back().get();
}

void TAbstQltTensor::LoadTables(const std::vector<TTensorTableRow>& rows)
{
    for (const TTensorTableRow& row : rows) {
        std::unique_ptr<TAbstQltTensorValues> values = NewValues(row.QltID);
        values->SetID(row.ID);
        // This marks the new table, and MarkSaved below takes the mark off again. While the tensor
        // is not yet loaded, the mark goes no higher than the table.
        values->SetMeasureID(row.MeasureID);
        values->Load();
        values->MarkSaved();
        AddLoadedValues(std::move(values));
    }
}

// Destroys the tables at once without noting them as deleted, so a later save does not remove
// their stored data. DeleteValuesByQltID is the way to a real deletion.
void TAbstQltTensor::ClearValues()
{
    FValuesList.clear();
    FDeletedValues.clear();
}

void TAbstQltTensor::DeleteValuesByQltID(int qltID)
{
    if (TAbstQltTensorValues* values = GetQltTensorValues(qltID))
        values->Delete();
}

void TAbstQltTensor::SynchronizeQltList(const std::vector<int>& qltIDs)
{
    // Runs backwards because Delete takes the table out of FValuesList. With tables 1, 2, 3 and
    // the wanted list 2, 3, 4, table 1 goes, 2 and 3 keep their values, and 4 is added.
    for (size_t i = FValuesList.size(); i-- > 0;)
        if (std::find(qltIDs.begin(), qltIDs.end(), FValuesList[i]->QltID()) == qltIDs.end())
            FValuesList[i]->Delete();
    for (int qltID : qltIDs)
        if (!GetQltTensorValues(qltID))
            NewAbstQltTensorValues(qltID);
}

// A dose counts as present if any one table has it, and is then not added to the others. Doses
// given twice are added once, since `present` grows along the way.
void TAbstQltTensor::AddDoses(const std::vector<double>& doses)
{
    std::vector<double> present;
    GetDoseList(present, false);
    for (double dose : doses) {
        if (std::find(present.begin(), present.end(), dose) != present.end())
            continue;
        present.push_back(dose);
        for (const auto& values : FValuesList)
            values->AddNullPoint(dose);
    }
}

void TAbstQltTensor::DeleteDose(double dose)
{
    for (const auto& values : FValuesList)
        if (TAbstQltTensorValue* point = values->GetByDose(dose))
            point->Delete();
}

TAbstQltTensor* TAbstQltTensor::Copy(int newBeastID)
{
    return CopyTo(*FOwner, newBeastID);
}

TAbstQltTensor* TAbstQltTensor::CopyTo(TAbstQltTensorList& target, int beastID) const
{
    // Stands outside the try block: if the target already has this kind, the exception must not
    // reach the handler, which would erase the tensor that was there before.
    TAbstQltTensor* copy = target.NewAbstQltTensor(beastID);
    try {
        for (const auto& values : FValuesList)
            copy->NewAbstQltTensorValues(values->QltID())->Assign(*values);
    } catch (...) {
        // The copy is new and stored nowhere: it simply goes.
        target.FItems.erase(beastID);
        throw;
    }
    copy->SetModified(true);
    return copy;
}

QVariant TAbstQltTensor::GetCoefficient(int qltID, double dose) const
{
    const TAbstQltTensorValues* values = GetQltTensorValues(qltID);
    return values ? values->GetCoefficient(dose) : QVariant();
}

void TAbstQltTensor::SetCoefficient(int qltID, double dose, const QVariant& value)
{
    TAbstQltTensorValues* values = GetQltTensorValues(qltID);
    (values ? values : NewAbstQltTensorValues(qltID))->SetCoefficient(dose, value);
}

void TAbstQltTensor::Delete()
{
    if (!FOwner)
        return;
    const auto it = FOwner->FItems.find(FBeastID);
    // The slot must hold this very tensor. One that was already deleted can share its kind with a
    // newer tensor, which must not be removed in its place.
    if (it == FOwner->FItems.end() || it->second.get() != this)
        return;
    TAbstQltTensorList* list = FOwner;
    // Moved before the erase, which would otherwise destroy the tensor while its own method is
    // running.
    list->FDeletedList.push_back(std::move(it->second));
    list->FItems.erase(it);
    list->SetModified(true);
}

void TAbstQltTensor::WriteChanges(TFbTransaction* tran)
{
    if (!FModified)
        return;
    DoSave(tran);
    for (const auto& values : FDeletedValues)
        DoDeleteValues(*values, tran);
    for (const auto& values : FValuesList)
        values->WriteChanges(tran);
}

void TAbstQltTensor::MarkSaved()
{
    FDeletedValues.clear();
    for (const auto& values : FValuesList)
        values->MarkSaved();
    FModified = false;
}

// Only changed tables are checked, so a faulty table that was loaded and not touched does not
// block saving the others.
void TAbstQltTensor::CheckBeforeSave() const
{
    if (!FModified)
        return;
    for (const auto& values : FValuesList)
        if (values->Modified())
            values->CheckBeforeSave();
}

void TAbstQltTensor::Save(TFbTransaction* tran)
{
    SaveLevel(*this, FOwner->Database(), tran);
}

// From here on changes are tracked; what was filled in before leaves no mark on the tensor.
void TAbstQltTensor::Load()
{
    FLoaded = true;
}

// ---------------------------------------------------------------------------
// TAbstQltTensorList

TAbstQltTensorList::TAbstQltTensorList() = default;

TAbstQltTensorList::~TAbstQltTensorList() = default;

void TAbstQltTensorList::SetModified(bool value)
{
    if (FLoaded)
        FModified = value;
}

TQltDctItem* TAbstQltTensorList::MainQlt() const
{
    return QltOf(&Raws(), GetMainQltID());
}

TMeasure* TAbstQltTensorList::GetDoseMeasure() const
{
    return MeasureOf(&Raws(), DoseMeasureID);
}

QString TAbstQltTensorList::Caption() const
{
    return LC("Матричные значения");
}

TAbstQltTensor* TAbstQltTensorList::GetByBeastID(int beastID) const
{
    const auto it = FItems.find(beastID);
    return it == FItems.end() ? nullptr : it->second.get();
}

// Unlike AddLoadedTensor, marks the tensor as new. The ID is obtained before the tensor enters the
// list, so a failure there leaves the list unchanged.
TAbstQltTensor* TAbstQltTensorList::NewAbstQltTensor(int beastID)
{
    if (FItems.count(beastID))
        throw EListError(DctIndexMsg::Duplicates());
    std::unique_ptr<TAbstQltTensor> tensor = NewTensor(beastID);
    tensor->SetID(NewTensorID(*tensor));
    TAbstQltTensor* added = tensor.get();
    FItems.emplace(beastID, std::move(tensor));
    // Must come before SetModified, which does nothing on a tensor that is not loaded.
    added->SetLoaded(true);
    added->SetModified(true);
    return added;
}

TAbstQltTensor* TAbstQltTensorList::AddLoadedTensor(std::unique_ptr<TAbstQltTensor> tensor)
{
    const int beastID = tensor->BeastID();
    if (FItems.count(beastID))
        throw EListError(DctIndexMsg::Duplicates());
    TAbstQltTensor* added = tensor.get();
    FItems.emplace(beastID, std::move(tensor));
    return added;
}

void TAbstQltTensorList::ClearTensors()
{
    FItems.clear();
    FDeletedList.clear();
}

// Takes the first match in the order of FItems, not the closest kind, and passes over tensors
// whose kind is not in the dictionary.
TAbstQltTensor* TAbstQltTensorList::FirstTensorOfKind(
    const std::function<bool(const TBeast& kind, const TAbstQltTensor&)>& accept) const
{
    for (const auto& [beastID, tensor] : FItems)
        if (const TBeast* kind = BeastOf(&Raws(), beastID); kind && accept(*kind, *tensor))
            return tensor.get();
    return nullptr;
}

// Falls back from the kind itself to a wider one: if kind 7 is included in kind 3 and only 3 has a
// tensor, asking for 7 gives the tensor of 3.
TAbstQltTensor* TAbstQltTensorList::FindByBeast(int beastID) const
{
    if (beastID == 0)
        return nullptr;
    if (TAbstQltTensor* own = GetByBeastID(beastID))
        return own;
    const TBeast* beast = BeastOf(&Raws(), beastID);
    if (!beast)
        return nullptr;
    return FirstTensorOfKind([beast](const TBeast& kind, const TAbstQltTensor&) { return beast->IsIncludedIn(&kind); });
}

// Searches the other way from FindByBeast, among the kinds included in the given one, and wants a
// table for the nutrient. A kind with a tensor of its own is returned without looking at its
// tables; 0 means nothing was found.
int TAbstQltTensorList::FindBeastIDByParentAndQlt(int beastID, int qltID) const
{
    if (beastID == 0)
        return 0;
    if (GetByBeastID(beastID))
        return beastID;
    const TBeast* beast = BeastOf(&Raws(), beastID);
    if (!beast)
        return 0;
    const TAbstQltTensor* found = FirstTensorOfKind([beast, qltID](const TBeast& kind, const TAbstQltTensor& tensor) {
        return kind.IsIncludedIn(beast) && tensor.GetQltTensorValues(qltID);
    });
    return found ? found->BeastID() : 0;
}

QVariant TAbstQltTensorList::GetCoefficient(int beastID, int qltID, double dose) const
{
    const TAbstQltTensor* tensor = FindByBeast(beastID);
    return tensor ? tensor->GetCoefficient(qltID, dose) : QVariant();
}

// Writes only to the exact kind, although reading also accepts a wider one. If 7 was read from the
// tensor of 3, setting a value for 7 creates its own tensor, and later readings for 7 use that one
// alone.
void TAbstQltTensorList::SetCoefficient(int beastID, int qltID, double dose, const QVariant& value)
{
    TAbstQltTensor* tensor = GetByBeastID(beastID);
    (tensor ? tensor : NewAbstQltTensor(beastID))->SetCoefficient(qltID, dose, value);
}

void TAbstQltTensorList::DeleteAbstQltTensorByBeastID(int beastID)
{
    if (TAbstQltTensor* tensor = GetByBeastID(beastID))
        tensor->Delete();
}

void TAbstQltTensorList::Assign(const TAbstQltTensorList& source)
{
    if (&source == this)
        return;
    // What this list held is deleted by its next save, so that no kind is
    // ever stored twice.
    for (auto& [beastID, tensor] : FItems)
        FDeletedList.push_back(std::move(tensor));
    // The slots are empty after the move but their keys remain, and CopyTo would fail on them as
    // duplicates.
    FItems.clear();
    for (const auto& [beastID, tensor] : source.FItems)
        tensor->CopyTo(*this, beastID);
    // Marks the list even if the source is empty, since the removals still have to be saved.
    SetModified(true);
}

void TAbstQltTensorList::CheckBeforeSave() const
{
    if (!FModified)
        return;
    for (const auto& [beastID, tensor] : FItems)
        tensor->CheckBeforeSave();
}

void TAbstQltTensorList::WriteChanges(TFbTransaction* tran)
{
    if (!FModified)
        return;
    // Runs before the writes, so a kind that was deleted and created again is first cleared and
    // then stored anew.
    for (const auto& tensor : FDeletedList)
        DoDeleteTensor(*tensor, tran);
    for (const auto& [beastID, tensor] : FItems)
        tensor->WriteChanges(tran);
}

// Frees the deleted tensors and clears the marks of all levels below, which is why it may run only
// after a successful write.
void TAbstQltTensorList::MarkSaved()
{
    FDeletedList.clear();
    for (const auto& [beastID, tensor] : FItems)
        tensor->MarkSaved();
    FModified = false;
}

void TAbstQltTensorList::Save(TFbTransaction* tran)
{
    SaveLevel(*this, Database(), tran);
}

void TAbstQltTensorList::Cancel()
{
    // An unmodified list is not reloaded, so pointers to its tensors remain valid in that case.
    if (FModified)
        Load();
}

// Drops pending deletions and starts the tracking of changes, while the tensors in FItems are left
// untouched.
void TAbstQltTensorList::Load()
{
    FLoaded = true;
    FDeletedList.clear();
    FModified = false;
}
