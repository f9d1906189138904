#pragma once
// Dose-response tensors: for each animal kind, the value each of several
// nutrients takes as a function of the dose of an additive. Four levels,
// each owned by the one above it:
//   list    (TAbstQltTensorList)   one tensor per animal kind
//   tensor  (TAbstQltTensor)       one dose table per nutrient
//   table   (TAbstQltTensorValues) the points, sorted by dose, and their calculator
//   point   (TAbstQltTensorValue)  a dose and the nutrient's value there
//
// Between the points of a table the value follows the natural cubic spline
// through them; below the smallest dose there is no value (0); beyond the
// largest a descendant decides (AdjustCoefficient: the base keeps value x
// dose constant, the phytase tables keep the value). A tensor of a kind also
// serves the kinds below it in the animal-kind tree.
//
// Every change marks the changed object and everything above it modified;
// removed points, tables and tensors wait in their parents' removed lists
// until a save deletes their rows. A save first checks every table it would
// write (no values, a negative or repeated dose, a value that is not a
// number: EQltTensorError naming the table) and writes nothing when one
// fails; the marks and removed lists are cleared only after every statement
// succeeded. Storage is the descendants' (phytase versions, raw materials).
//
// Usage:
//   TAbstQltTensor* tensor = list.NewAbstQltTensor(24);  // layers
//   tensor->SetCoefficient(50, 500, 0.08);               // P at 500 units
//   tensor->SetCoefficient(50, 1000, 0.12);
//   list.GetCoefficient(24, 50, 750);                     // the spline's value
//   list.Save(nullptr);

#include "dictionaries/framework/model/DctTypes.h"
#include "platform/base/Exceptions.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class TAbstQltTensorValues;
class TAbstQltTensor;
class TAbstQltTensorList;
class TCubicInterpolation;
class TQltDctItem;
class TMeasure;
class TBeast;
class IRawContext;
class TFbDatabase;
class TFbTransaction;

// A stored table of a tensor: its key, nutrient and unit (0 for none).
struct TTensorTableRow {
    int ID = 0;
    int QltID = 0;
    int MeasureID = 0;
};

// A dose table that cannot be stored, or whose values cannot be computed.
PABULON_EXCEPTION_CLASS(EQltTensorError, Exception)

class TAbstQltTensorValue {
public:
    // A null point (a placeholder of a dose column) with coefficient 0.
    TAbstQltTensorValue() = default;
    virtual ~TAbstQltTensorValue() = default;
    TAbstQltTensorValue(const TAbstQltTensorValue&) = delete;
    TAbstQltTensorValue& operator=(const TAbstQltTensorValue&) = delete;

    double Dose() const { return FDose; }
    // Null for a null point whose coefficient is 0, else the number.
    QVariant Coefficient() const;
    bool IsNull() const { return FIsNull; }
    TAbstQltTensorValues* Owner() const { return FOwner; }
    bool Modified() const { return FModified; }
    // True also marks the table modified.
    void SetModified(bool value);

    // A point read from storage: not null, not modified.
    void Load(TAbstQltTensorValues* owner, double dose, double coefficient);
    // The same value (Null differing from every number) changes nothing;
    // Null deletes the point; a number makes it a real point and marks it
    // modified. A value that is not a number raises EConvertError.
    void SetCoefficient(const QVariant& value);
    // Moves the point to its table's removed points.
    void Delete();
    // Writes the point when modified, in `tran` or in a transaction of its own.
    void Save(TFbTransaction* tran);

protected:
    // Writes the point's row.
    virtual void DoSave(TFbTransaction* tran) = 0;

private:
    friend class TAbstQltTensorValues;
    double FCoefficient = 0;
    double FDose = 0;
    bool FModified = false;
    TAbstQltTensorValues* FOwner = nullptr;
    bool FIsNull = true;
};

// What keeps a table from being stored or computed.
enum class TQltTensorFault { None, NotANumber, NegativeDose, RepeatedDose, NoValues };

// The value of one table at any dose.
class TAbstQltTensorValueCalculator {
public:
    explicit TAbstQltTensorValueCalculator(const TAbstQltTensorValues& values);
    ~TAbstQltTensorValueCalculator();

    // The spline through the non-null points (two or more), or the fixed
    // value: Null without any, the coefficient of a single one. A table
    // with repeated doses or values that are not numbers gets neither and
    // remembers why.
    void Rebuild();
    // The spline's value (Null below the smallest dose) or the fixed value;
    // EQltTensorError for a table that cannot be computed.
    QVariant GetValue(double dose) const;
    bool CanCompute() const { return FFault == TQltTensorFault::None; }

private:
    const TAbstQltTensorValues& FOwner;
    std::unique_ptr<TCubicInterpolation> FCubicInterpolation;
    QVariant FFixedValue;
    TQltTensorFault FFault = TQltTensorFault::None;
    double FFaultDose = 0;
};

class TAbstQltTensorValues {
public:
    using TPoints = std::vector<std::unique_ptr<TAbstQltTensorValue>>;

    // An empty table in the nutrient's own unit (0 for an unknown nutrient).
    TAbstQltTensorValues(TAbstQltTensor* ownerTensor, int qltID);
    virtual ~TAbstQltTensorValues();
    TAbstQltTensorValues(const TAbstQltTensorValues&) = delete;
    TAbstQltTensorValues& operator=(const TAbstQltTensorValues&) = delete;

    int ID() const { return FID; }
    void SetID(int id) { FID = id; }
    TAbstQltTensor* OwnerTensor() const { return FOwnerTensor; }
    int QltID() const { return FQltID; }
    // The nutrient in the application's nutrient dictionary, or none.
    TQltDctItem* Qlt() const;
    int MeasureID() const { return FMeasureID; }
    // Marks the table modified.
    void SetMeasureID(int measureID);
    TMeasure* Measure() const;
    // "TAbstQltTensorValues.Measure must be assigned" for none.
    void SetMeasure(const TMeasure* measure);
    bool Modified() const { return FModified; }
    // True also rebuilds the calculator and marks the tensor modified.
    void SetModified(bool value);

    // The points, ascending by dose.
    const TPoints& Points() const { return FPoints; }
    int Count() const { return static_cast<int>(FPoints.size()); }
    const TPoints& DeletedCoefficients() const { return FDeletedCoefficients; }
    // The point at exactly that dose, or none.
    TAbstQltTensorValue* GetByDose(double dose) const;

    // At a tabulated dose the point's value (Null for a null point);
    // elsewhere AdjustCoefficient of the calculator's value (Null read as
    // 0), never Null. EQltTensorError for a table that cannot be computed.
    QVariant GetCoefficient(double dose) const;
    // Null deletes the point at that dose; a number sets it, making the
    // point when there is none.
    void SetCoefficient(double dose, const QVariant& value);
    // A null point at that dose, unless one is there; not modified.
    TAbstQltTensorValue* AddNullPoint(double dose);
    // The points of `source` (its nutrient when this table has none; another
    // nutrient raises "Changing QltID not Allowed"); this table's own points
    // go to the removed points. The unit is not copied.
    void Assign(const TAbstQltTensorValues& source);
    // Moves the table to its tensor's removed tables.
    void Delete();

    // What keeps the table from being stored, and the dose concerned.
    TQltTensorFault Fault(double* dose = nullptr) const;
    // The message of a fault, naming the list, the nutrient and the kind.
    QString FaultMessage(TQltTensorFault fault, double dose) const;
    bool CanCompute() const { return FValueCalculator->CanCompute(); }
    // EQltTensorError with the message of the table's fault, if any.
    void CheckBeforeSave() const;

    // Checks, then writes a modified table (its row, the removed points,
    // the modified points), in `tran` or in a transaction of its own.
    void Save(TFbTransaction* tran);
    // The base drops the removed points and rebuilds the calculator; a
    // descendant first reads its points (AddLoadedPoint).
    virtual void Load();

    // For the owner's save: the statements only, and after they all
    // succeeded the clearing of marks and removed points.
    void WriteChanges(TFbTransaction* tran);
    void MarkSaved();

protected:
    // The class of the points.
    virtual std::unique_ptr<TAbstQltTensorValue> NewValue() const = 0;
    // The value beyond the largest dose: value x largest / dose.
    virtual double AdjustCoefficient(double value, double dose) const;
    // Writes the table's row.
    virtual void DoSave(TFbTransaction* tran) = 0;
    // Deletes the row of a removed point.
    virtual void DoDeletePoint(const TAbstQltTensorValue& point, TFbTransaction* tran) = 0;
    // A point read from storage, kept in dose order.
    void AddLoadedPoint(double dose, double coefficient);
    // The stored points (dose, coefficient), then the base step of Load.
    void LoadPoints(const std::vector<std::pair<double, double>>& points);
    // The list's connection.
    TFbDatabase* Database() const;

private:
    friend class TAbstQltTensorValue;
    TAbstQltTensorValue* Insert(std::unique_ptr<TAbstQltTensorValue> point);
    void Remove(TAbstQltTensorValue* point);
    void RebuildCalculator();

    int FQltID;
    TAbstQltTensor* FOwnerTensor;
    bool FModified = false;
    std::unique_ptr<TAbstQltTensorValueCalculator> FValueCalculator;
    int FMeasureID = 0;
    int FID = 0;
    TPoints FPoints;
    TPoints FDeletedCoefficients;
};

class TAbstQltTensor {
public:
    using TValuesList = std::vector<std::unique_ptr<TAbstQltTensorValues>>;

    TAbstQltTensor(TAbstQltTensorList* owner, int beastID);
    virtual ~TAbstQltTensor();
    TAbstQltTensor(const TAbstQltTensor&) = delete;
    TAbstQltTensor& operator=(const TAbstQltTensor&) = delete;

    int ID() const { return FID; }
    void SetID(int id) { FID = id; }
    int BeastID() const { return FBeastID; }
    // The kind in the application's animal-kind dictionary, or none.
    TBeast* Beast() const;
    // A name held in memory only; setting it marks the tensor modified.
    const QString& Name() const { return FName; }
    void SetName(const QString& name);
    // The dose tables, in the order added or read.
    const TValuesList& Values() const { return FValuesList; }
    const TValuesList& DeletedValues() const { return FDeletedValues; }
    TAbstQltTensorList* Owner() const { return FOwner; }
    bool Loaded() const { return FLoaded; }
    void SetLoaded(bool value) { FLoaded = value; }
    bool Modified() const { return FModified; }
    // Ignored while not loaded; True also marks the list modified.
    void SetModified(bool value);

    // Every distinct dose of every point (null ones too), in order of first
    // appearance or ascending; the count.
    int GetDoseList(std::vector<double>& doses, bool sorted) const;
    int DoseCount() const;
    double GetMinDose() const;
    double GetMaxDose() const;
    // Some dose exists and `dose` is not below the smallest.
    bool IsDoseCorrect(double dose) const;
    // The nutrient of each table, in table order.
    std::vector<int> QltIDs() const;
    TAbstQltTensorValues* GetQltTensorValues(int qltID) const;
    // A new empty table with a key of NewValuesID, marked modified.
    TAbstQltTensorValues* NewAbstQltTensorValues(int qltID);
    void DeleteValuesByQltID(int qltID);
    // Drops the tables of nutrients not in `qltIDs`, then adds an empty
    // table for each of them that has none, in their order.
    void SynchronizeQltList(const std::vector<int>& qltIDs);
    // Each dose not yet in the tensor gets a null point in every table.
    void AddDoses(const std::vector<double>& doses);
    // Deletes the point at that dose in every table.
    void DeleteDose(double dose);
    // A copy of this tensor for another kind in the same list (the
    // dictionary's duplicate-key error for a kind that has one; nothing is
    // added then).
    TAbstQltTensor* Copy(int newBeastID);
    // A copy in another list, under `beastID`.
    TAbstQltTensor* CopyTo(TAbstQltTensorList& target, int beastID) const;

    // The table's value, Null when the tensor has no table for the nutrient.
    QVariant GetCoefficient(int qltID, double dose) const;
    // Sets the table's value, making the table first when there is none.
    void SetCoefficient(int qltID, double dose, const QVariant& value);
    // Moves the tensor to its list's removed tensors.
    void Delete();
    // EQltTensorError for the first modified table that cannot be stored.
    void CheckBeforeSave() const;
    // Checks, then writes a modified tensor with its tables, in `tran` or
    // in a transaction of its own.
    void Save(TFbTransaction* tran);
    // The base marks the tensor loaded; a descendant first reads its tables.
    virtual void Load();

    void WriteChanges(TFbTransaction* tran);
    void MarkSaved();

protected:
    // The class of the tables.
    virtual std::unique_ptr<TAbstQltTensorValues> NewValues(int qltID) = 0;
    // The key of a new table.
    virtual int NewValuesID(TAbstQltTensorValues& values) = 0;
    // Writes the tensor's row.
    virtual void DoSave(TFbTransaction* tran) = 0;
    // Deletes the row of a removed table.
    virtual void DoDeleteValues(const TAbstQltTensorValues& values, TFbTransaction* tran) = 0;
    // A table read from storage.
    TAbstQltTensorValues* AddLoadedValues(std::unique_ptr<TAbstQltTensorValues> values);
    // A table of NewValues per stored row with its points, read as stored:
    // nothing is marked modified.
    void LoadTables(const std::vector<TTensorTableRow>& rows);
    void ClearValues();

private:
    friend class TAbstQltTensorValues;
    bool FLoaded = false;
    int FBeastID;
    TValuesList FValuesList;
    bool FModified = false;
    QString FName;
    TAbstQltTensorList* FOwner;
    int FID = 0;
    TValuesList FDeletedValues;
};

class TAbstQltTensorList {
public:
    using TTensors = std::map<int, std::unique_ptr<TAbstQltTensor>>;

    TAbstQltTensorList();
    virtual ~TAbstQltTensorList();
    TAbstQltTensorList(const TAbstQltTensorList&) = delete;
    TAbstQltTensorList& operator=(const TAbstQltTensorList&) = delete;

    bool Loaded() const { return FLoaded; }
    bool Modified() const { return FModified; }
    // Stored only while loaded.
    virtual void SetModified(bool value);
    TMeasure* DoseMeasure() const { return GetDoseMeasure(); }
    TQltDctItem* MainQlt() const;
    // The nutrient the doses measure, 0 for none.
    virtual int GetMainQltID() const { return 0; }
    // The unit of the doses: 20 (grams per tonne) here.
    virtual TMeasure* GetDoseMeasure() const;
    // "Матричные значения" and whose they are, for messages.
    virtual QString Caption() const;

    // The tensors by animal kind.
    const TTensors& Items() const { return FItems; }
    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    // The tensor stored under exactly that kind, or none.
    TAbstQltTensor* GetByBeastID(int beastID) const;
    const std::vector<std::unique_ptr<TAbstQltTensor>>& DeletedList() const { return FDeletedList; }

    // A new loaded tensor with a key of NewTensorID, marked modified; the
    // dictionary's duplicate-key error for a kind that has one.
    TAbstQltTensor* NewAbstQltTensor(int beastID);
    // The kind's own tensor, else one of an ancestor kind; none for 0.
    TAbstQltTensor* FindByBeast(int beastID) const;
    // The kind itself when it has a tensor, else a descendant kind whose
    // tensor has a table for the nutrient; 0 when none.
    int FindBeastIDByParentAndQlt(int beastID, int qltID) const;
    // The value of the tensor FindByBeast finds; Null without one or
    // without a table for the nutrient.
    QVariant GetCoefficient(int beastID, int qltID, double dose) const;
    // Sets the value in the tensor of exactly that kind, made when missing.
    void SetCoefficient(int beastID, int qltID, double dose, const QVariant& value);
    void DeleteAbstQltTensorByBeastID(int beastID);
    // Copies of the tensors of `source` under their kinds, with new keys;
    // the tensors this list held go to the removed tensors.
    virtual void Assign(const TAbstQltTensorList& source);

    // EQltTensorError for the first table a save would write that cannot be stored.
    void CheckBeforeSave() const;
    // Checks, then writes a modified list in `tran` or in a transaction of its own.
    void Save(TFbTransaction* tran);
    // The base: loaded, removed tensors dropped, not modified; a descendant
    // first reads its tensors (AddLoadedTensor).
    virtual void Load();
    // Throws the unsaved changes away: a modified list reads its stored state again.
    void Cancel();

    void WriteChanges(TFbTransaction* tran);
    void MarkSaved();

    // The connection of the owner.
    virtual TFbDatabase* Database() const = 0;
    // The context of the owner: the units, nutrients and animal kinds the
    // tensors name.
    virtual IRawContext& Raws() const = 0;

protected:
    // The class of the tensors.
    virtual std::unique_ptr<TAbstQltTensor> NewTensor(int beastID) = 0;
    // The key of a new tensor.
    virtual int NewTensorID(TAbstQltTensor& tensor) = 0;
    // Deletes the row of a removed tensor.
    virtual void DoDeleteTensor(const TAbstQltTensor& tensor, TFbTransaction* tran) = 0;
    // A tensor read from storage; the duplicate-key error for a kind met before.
    TAbstQltTensor* AddLoadedTensor(std::unique_ptr<TAbstQltTensor> tensor);
    // Frees the tensors and the removed ones, without deletion requests.
    void ClearTensors();
    void SetLoaded(bool value) { FLoaded = value; }

private:
    friend class TAbstQltTensor;
    // The first tensor (in key order) whose kind is known and accepted by `accept`.
    TAbstQltTensor* FirstTensorOfKind(const std::function<bool(const TBeast& kind, const TAbstQltTensor&)>& accept) const;

    bool FLoaded = false;
    bool FModified = false;
    TTensors FItems;
    std::vector<std::unique_ptr<TAbstQltTensor>> FDeletedList;
};
