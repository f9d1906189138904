#pragma once
// The nutrient values of a raw material: for every nutrient of the nutrient
// dictionary the content as fed and on dry matter, both in the nutrient's
// base unit, the unit the value is shown and entered in, and whether the
// nutrient formulas compute it.
//
// Humidity (17) and dry matter (18) add up to 100: setting one sets the
// other, and a change of dry matter recomputes every other value as fed
// from its value on dry matter. A change of crude protein (7) can scale the
// amino acids. The list keeps only the values that were read, set or asked
// for; every other nutrient of the dictionary reads as zero and appears as
// a value object on its first use.

#include "platform/base/Exceptions.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

class IStoredRow;
class TRaw;
class TQltDctItem;
class TMeasure;
class TFbTransaction;
class TFbDatabase;
class TAbstRawQltList;
class IRawRecipe;
class IRawContext;

// A value refused as it is entered (humidity outside 0 to 100, an
// implausible value); the value stays as it was.
PABULON_EXCEPTION_CLASS(ERawQltValueError, EInputRefused)

// What has changed a value in a recipe (set by the recipe lines).
enum TQltAffectionFactor : unsigned { affFmnt = 1u, affBetaine = 2u, affFitaze = 4u };

// One nutrient record of a raw material as a feed programme keeps it.
struct TRawQltDataRec {
    int FQltID = 0;
    double FQltVal = 0;
    double FValueInDM = 0;
    bool FIsCalcByFormula = false;
};
using TRawQltDataMap = std::map<int, TRawQltDataRec>;

// The programme-level store of the raw data of a feed programme.
class IRawQltStorage {
public:
    virtual ~IRawQltStorage() = default;
    // The records of one raw material by nutrient (made empty on first use).
    virtual const TRawQltDataMap& GetRawQltData(int storageID) = 0;
};

// A compiled raw-material formula of a formula book; the nutrient-formula
// subsystem supplies it.
class IRawQltScript {
public:
    virtual ~IRawQltScript() = default;
    // Prepares the run on the raw's values and runs it.
    virtual void Run(TAbstRawQltList& values, int rawID) = 0;
    // The script's value of a nutrient after the run; Null when it set none.
    virtual QVariant QltValue(int qltID) const = 0;
};
// The formula of a raw material in a formula book of the raw materials'
// context, none when it has none.
using TRawQltScriptProvider = std::function<IRawQltScript*(IRawContext& raws, int bookID, int rawID)>;
// Where the raw materials find their formulas: kept in the application
// context of their raw context (IRawContext::App().Service<TRawQltScripts>()),
// filled by the one who makes the context (the application from the
// formula subsystem, a test); empty: no raw has a formula.
struct TRawQltScripts {
    TRawQltScriptProvider Provider;
};

// A raw material whose formula failed; its values stay as they were.
struct TRawFormulaFault {
    TRaw* Raw = nullptr;
    QString Message;
};
// Runs PerformCalculation of each raw material in turn. A formula that fails
// (it does not compile, stops on the run limits, names what does not
// exist) leaves its raw material's values alone and is listed once; the
// others are still calculated. `calculated` follows each raw material whose
// formula ran.
std::vector<TRawFormulaFault> PerformCalculations(const std::vector<TRaw*>& raws, int bookID,
                                                  const std::function<void(TRaw*)>& calculated = {});
// The faults as one text for the user, a line per raw material.
QString FormulaFaultsText(const std::vector<TRawFormulaFault>& faults);

// The fixed nutrients of the value rules.
namespace RawQltIDs {
constexpr int Protein = 7;
constexpr int Humidity = 17;
constexpr int DryMatter = 18;
// Values of these nutrients do not depend on dry matter.
bool IsFactor(int qltID);
} // namespace RawQltIDs

// Positions of the columns of a value row in a query; -1 for a column the
// query does not have.
struct TRawQltColumns {
    int RawID = -1, QltID = -1, QltVal = -1, ValueInDM = -1, IsCalcByFormula = -1, MeasureID = -1;
    static TRawQltColumns Of(const IStoredRow& row);
};

// A value row as read: the unit (0: none stored), the values rounded to 9
// places and the formula flag; a row without a value column reads as
// zeros. What a store that is no query hands a value (a recipe line's).
struct TRawQltRow {
    int MeasureID = 0;
    double QltVal = 0;
    double ValueInDM = 0;
    bool IsCalcByFormula = false;
    // A stored row, its columns at `columns`.
    static TRawQltRow Of(const IStoredRow& row, const TRawQltColumns& columns);
};

class TRawQlt {
public:
    // The value of nutrient `qltID` of `raw`, in `list`: zero, not modified,
    // computed by formula, in the base unit.
    TRawQlt(TRaw* raw, TAbstRawQltList* list, int qltID);
    virtual ~TRawQlt();
    TRawQlt(const TRawQlt&) = delete;
    TRawQlt& operator=(const TRawQlt&) = delete;

    TRaw* Raw() const { return FRaw; }
    TAbstRawQltList* List() const { return FList; }
    int ID() const { return FQltID; }
    // The raw materials' context of its raw (none without one).
    IRawContext& Raws() const;
    // The nutrient in the application's nutrient dictionary, or none.
    TQltDctItem* Qlt() const;
    // The key of the nutrient's base unit (0 for an unknown nutrient).
    int BaseMeasureID() const;
    // The name of the nutrient's base unit.
    QString MeasureName() const;
    bool IsFactor() const { return RawQltIDs::IsFactor(FQltID); }

    double Value() const { return GetValue(); }
    // Humidity and dry matter go to SetValueInDM; otherwise the value as fed,
    // and its value on dry matter when the raw has a dry-matter value.
    void SetValue(double value) { DoSetValue(value); }
    double OldValue() const { return FOldValue; }
    void SetOldValue(double value) { FOldValue = value; }
    double ValueInDM() const { return GetValueInDM(); }
    // See the coupling rules above. Humidity or dry matter outside 0 to 100
    // is refused with ERawQltValueError before anything changes.
    void SetValueInDM(double value) { DoSetValueInDM(value); }
    // The value the plausibility check uses.
    virtual double ValueForCheck() const { return Value(); }
    // A recipe line's value without the enzyme effects.
    virtual double ValueWOFerment() const { return Value(); }
    // A recipe line's value whose recipe constraint is hidden.
    virtual bool IsHiddenInRecipe() const { return false; }

    // The unit shown: the chosen one, else the nutrient's base unit.
    virtual TMeasure* CurrentMeasure() const;
    int CurrentMeasureID() const { return FCurrentMeasureID; }
    // Marks the value modified unless the unit is the one in use.
    void SetCurrentMeasure(const TMeasure* measure);
    void SetCurrentMeasureID(int measureID);
    // The values in the current unit.
    double DisplayValue() const;
    double DisplayValueInDM() const;
    void SetDisplayValue(double value);
    void SetDisplayValueInDM(double value);
    // Enters a value typed in the current unit (as fed, or on dry matter):
    // a value the plausibility check refuses raises ERawQltValueError
    // "<text> - недопустимое значение показателя питательности" and changes nothing.
    void EnterDisplayValue(double value, bool onDryMatter, const QString& enteredText, const IRawRecipe* rcp = nullptr);

    // False for an amino acid while amino acids follow crude protein.
    bool IsCalcByFormula() const;
    void SetIsCalcByFormula(bool value);
    bool Modified() const { return FModified; }
    // True also marks the raw's value list modified.
    void SetModified(bool value);
    unsigned QltAffFactors() const { return FQltAffFactors; }
    void SetQltAffFactors(unsigned factors) { FQltAffFactors = factors; }

    // Plausibility of a value in the base unit (see the unit limits).
    virtual bool IsValidValue(double value) const;
    // The row's unit, values (rounded to 9 places) and formula flag; not modified.
    virtual void LoadFromQuery(const IStoredRow& row, const TRawQltColumns& columns);
    // The same from a row already read.
    void LoadFromRow(const TRawQltRow& row);
    virtual void LoadFromRec(const TRawQltDataRec& rec);
    // Takes the other value's value, value on dry matter, formula flag and
    // unit, unless both values are equal.
    virtual void Assign(const TRawQlt& source);
    // Value 0, then value on dry matter 0, with their couplings.
    void Clear();
    // Writes the value when modified; true when it wrote.
    bool Save(TFbTransaction* tran);
    // Deletes the value's row and the value itself (`this` is gone afterwards).
    void Delete(TFbTransaction* tran);

    // The statements of a save and a delete.
    virtual void WriteRow(TFbTransaction* tran);
    virtual void DeleteFromDB(TFbTransaction* tran);

protected:
    virtual double GetValue() const { return FValue; }
    virtual double GetValueInDM() const;
    virtual void DoSetValue(double value);
    virtual void DoSetValueInDM(double value);
    TFbDatabase* Database() const;

    double FValue = 0;
    double FOldValue = 0;
    bool FModified = false;
    double FValueInDM = 0;

private:
    friend class TAbstRawQltList;
    // The dry-matter value of the raw, none without one.
    TRawQlt* DryMatterValue() const;
    // The value as fed from the value on dry matter and the dry matter.
    void RecalcByDM();
    void Recalculate(bool allValues);

    TRaw* FRaw;
    TAbstRawQltList* FList;
    int FQltID;
    unsigned FQltAffFactors = 0;
    int FCurrentMeasureID = 0;
    bool FIsCalcByFormula = true;
};

class TAbstRawQltList {
public:
    using TItems = std::map<int, std::unique_ptr<TRawQlt>>;

    explicit TAbstRawQltList(TRaw* raw);
    virtual ~TAbstRawQltList();
    TAbstRawQltList(const TAbstRawQltList&) = delete;
    TAbstRawQltList& operator=(const TAbstRawQltList&) = delete;

    TRaw* Raw() const { return FRaw; }
    // The raw materials' context of its raw (none without one).
    IRawContext& Raws() const;
    bool Loaded() const { return FLoaded; }
    void SetLoaded(bool value) { FLoaded = value; }
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    bool PerformRecalcByDMChange() const { return FPerformRecalcByDMChange; }
    void SetPerformRecalcByDMChange(bool value) { FPerformRecalcByDMChange = value; }

    // The value of a nutrient of the nutrient dictionary (made on first
    // use), none for an unknown or removed nutrient.
    TRawQlt* GetByID(int qltID) const;
    // The value the list holds for a nutrient, none otherwise (makes nothing).
    TRawQlt* Held(int qltID) const
    {
        const auto it = FIndex.find(qltID);
        return it == FIndex.end() ? nullptr : it->second;
    }
    // The value of a nutrient, 0 when it has none.
    virtual double ReadQlt(int qltID) const;
    // The values made so far, by nutrient key; every other nutrient is zero.
    const TItems& Items() const { return FList; }
    // Frees the value; the nutrient has no value object from then on.
    void Remove(int qltID);
    // Clears every value.
    void ClearValues();
    // Sets a value rounded to the nutrient's largest decimals + 1, when the
    // nutrient exists, the raw has the value and the value differs.
    virtual void AssignNewQltValue(int qltID, double value);
    // The non-zero values of `source` (and the zero values of a list that
    // keeps them), each taken by a new value of this list.
    virtual void Assign(const TAbstRawQltList& source);
    // Reads the values of the list's own stored rows; rows of unknown
    // nutrients are left out.
    void LoadFromQuery();
    // Reads the values from the feed programme's store of the raw.
    void LoadFromStorage();
    // Writes the modified values when the list is modified; true when it wrote.
    bool Save(TFbTransaction* tran);
    // Runs the raw's formula of the formula book; false with manual values
    // or without a formula.
    bool PerformCalculation(int bookID);
    // Scales the amino acids by the change of crude protein since it was
    // last used for that.
    void CalcAminoAcidByProtein();
    // Whether zero values of a source are taken by Assign.
    virtual bool KeepsZeroValues() const { return false; }

    // For the raw's save: the statements only, and after they all succeeded
    // the clearing of the marks.
    bool WriteChanges(TFbTransaction* tran);
    void MarkSaved();

protected:
    // The class of the values.
    virtual std::unique_ptr<TRawQlt> NewValue(int qltID) = 0;
    // Hands each of the raw's own stored value rows to `visit`.
    virtual void VisitStoredValues(const std::function<void(const IStoredRow&)>& visit) = 0;
    // The value object of a nutrient, made when the nutrient is known.
    TRawQlt* Materialize(int qltID) const;
    void ClearList()
    {
        FIndex.clear();
        FList.clear();
        FRemoved.clear();
    }

private:
    friend class TRawQlt;
    // Takes a new value into the list and its index.
    TRawQlt* Hold(int qltID, std::unique_ptr<TRawQlt> value) const;

    bool FLoaded = false;
    bool FModified = false;
    mutable TItems FList;
    // The values by nutrient key for the lookups of the recipe sums, which
    // ask every line for every nutrient; the ordered list keeps the order.
    mutable std::unordered_map<int, TRawQlt*> FIndex;
    // A value was marked modified since the marks were last cleared.
    bool FValuesMarked = false;
    std::set<int> FRemoved;
    TRaw* FRaw;
    bool FPerformRecalcByDMChange = true;
};

// The nutrient values of a dictionary raw material, stored in RAW_QLT.
class TRawQltList : public TAbstRawQltList {
public:
    using TAbstRawQltList::TAbstRawQltList;
    // Clears every value, then takes dry matter, humidity and every other
    // nutrient both lists have from `source`.
    void Assign(const TAbstRawQltList& source) override;

protected:
    std::unique_ptr<TRawQlt> NewValue(int qltID) override;
    void VisitStoredValues(const std::function<void(const IStoredRow&)>& visit) override;
};
