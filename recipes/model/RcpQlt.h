#pragma once
// A nutrient as it stands in one recipe: its limits, whether the optimiser
// balances it, whether it is shown and printed, its rounding and the unit it
// is shown in, the optimiser's results, and the recipe's content of it
// computed from the lines. Every recipe holds one constraint per nutrient of
// the dictionary (TRcpQltList); a ratio of two of them is a TRcpQltRelation
// (RcpQltRelation.h).
//
// Values are kept in the nutrient's base unit, limits in the constraint's
// current unit; rounding happens in the current unit (converted there,
// rounded, converted back). A unit pair without a conversion raises the
// unit dictionary's EMeasureConvertError.

#include "dictionaries/reference/Qlt.h"
#include "recipes/model/RcpTypes.h"

#include <memory>
#include <unordered_map>
#include <vector>

class TAbstRcpData;
class TMeasure;
class IRcpStoredRow;

// Every value of one constraint, filled in one pass.
struct TRcpQltValues {
    double PureValue = 0;
    double ValueWORounding = 0;
    double Value = 0;
    double ValueInConc = 0;
    double ValueInDM = 0;
    double Delta = 0;
    bool FmntAffected = false;
};

class TRcpQlt : public TQlt {
public:
    TRcpQlt(TAbstRcpData* rcp, int qltID);
    ~TRcpQlt() override;

    TAbstRcpData* Rcp() const { return FRcp; }
    int pkgen_id() const { return Fpkgen_id; }
    void Setpkgen_id(int value) { Fpkgen_id = value; }
    // A row key from RCPCORRQ_GEN when it has none.
    void CheckKey();

    // ---- Limits (current unit; 0: not limited)
    // A limit or a content in the feed that is not a finite number is
    // refused with ERcpEditRefused (RcpValueChecks.h); the optimiser's
    // working limits and results are only asserted.
    double QltMin() const { return FQltMin; }
    void SetQltMin(double value);
    double QltMax() const { return FQltMax; }
    // Nutrients 282 and 283 have no maximum: outside loading ERcpEditRefused.
    void SetQltMax(double value);
    double TempQltMin() const { return FTempQltMin; }
    void SetTempQltMin(double value);
    double TempQltMax() const { return FTempQltMax; }
    void SetTempQltMax(double value);
    double ValueInFeed() const { return FValueInFeed; }
    void SetValueInFeed(double value);

    // ---- Flags
    bool Balanced() const { return FBalanced; }
    void SetBalanced(bool value);
    bool Visible() const { return GetVisible(); }
    void SetVisible(bool value) { FVisible = value; }
    bool Printable() const { return FPrintable && Visible(); }
    void SetPrintable(bool value);
    bool PrintableForWideReport() const { return FPrintableForWideReport; }
    void SetPrintableForWideReport(bool value) { FPrintableForWideReport = value; }
    void TogglePrintableForWideReport() { FPrintableForWideReport = !FPrintableForWideReport; }
    TQltTypes TypeOfQlt() const;
    virtual bool isRelation() const { return false; }
    // Value, ValueNative, ValuePremix and PureValue are the sums of the
    // lines TRcpQltList::RowValues walks (a ratio's and a ration's
    // whole-ration values are not).
    virtual bool ValuedAsLineSums() const { return true; }

    // ---- Optimiser results
    int LimitType() const { return FLimitType; }
    void SetLimitType(int value) { FLimitType = value; }
    double PriceDeltaMin() const { return FPriceDeltaMin; }
    void SetPriceDeltaMin(double value);
    double PriceDeltaMax() const { return FPriceDeltaMax; }
    void SetPriceDeltaMax(double value);

    // ---- Rounding and units
    int RoundDigits() const { return GetRoundDigits(); }
    void SetRoundDigits(int value) { FRoundDigits = value; }
    // The chosen unit, else the base unit.
    TMeasure* CurrentMeasure() const;
    int CurrentMeasureID() const { return FCurrentMeasureID; }
    void SetCurrentMeasure(TMeasure* measure);
    void SetCurrentMeasureID(int measureID);
    // The default unit of the recipe's kind.
    void ResetCurrentMeasure();
    // The factor from the base unit to the current unit.
    double BaseToCurrent() const;
    // The nutrient's base unit in the recipe's unit dictionary.
    TMeasure* RcpBaseMeasure() const;
    QString MeasureName() const { return GetMeasureName(); }
    QString MeasureName4Report() const { return GetMeasureName4Report(); }
    double Round(double value) const;
    // -1: the constraint's digits; magnitudes below 1e-6 give 0.
    double RoundValue(double value, int roundDigits) const;
    // Rounded in the current unit, returned in the base unit.
    double RoundInCurrentMeasure(double value) const;

    // ---- Values (base unit)
    double Value() const { return GetValue(); }
    double ValueWORounding() const { return GetValueWORounding(); }
    double CalcPureValue(bool normalised) const;
    double PureValue() const { return CalcPureValue(true); }
    double PureValueOnNaturalHumidity() const { return CalcPureValue(false); }
    double ValueInConc() const { return GetValueInConc(); }
    double PureValueInConc() const;
    double ValueInRaw() const;
    double ValueNative() const;
    double ValuePremix() const;
    double ValuePremixInConc() const;
    double ValueInDM() const;
    double PureValueInDM() const;
    // The recipe's dry matter as a fraction, 0 without one; and a value of
    // the nutrient on that dry matter (ValueInDM of its Value, PureValueInDM
    // of its PureValue), for a caller that asks every nutrient of a recipe.
    static double DryMatterFraction(const TAbstRcpData& rcp);
    double OnDryMatter(double value, double dryMatterFraction) const;
    bool FmntAffected() const;
    unsigned QltAffFactors() const;
    double Delta() const { return GetDelta(); }
    double ValueOverride() const { return GetValueOverride(); }
    // Every value in one walk over the lines.
    void CalcAllValues(TRcpQltValues& values) const;
    // The value of a sum of the lines (ValueWORounding) as Value gives it:
    // rounded in the current unit; a shown and printed value that rounding
    // moved far makes the recipe's calculation stale.
    double RoundedValue(double unrounded) const;

    // ---- Helpers of the optimiser and the prints
    // Value / QltMin (nutrient 10: / -QltMax), 0 for a zero divisor, rounded.
    double RawCompCoeff(double value) const;
    // The value sits at a limit: its price range is worth computing.
    bool NeedDiffPrice() const;
    // The step of a limit: 0.001 below 0.01, 0.01 below 2, 0.1 below 20, 1
    // below 1000, else 10.
    static double GetQltDelta(double limit);
    double CalcQltConstraintDiff(double limit, bool maximize) const;
    // The guaranteed bound of a certificate.
    double GuarantedQltRange(bool min, double humidityMax) const;
    // The second nutrient of a pair duplicates the first (same premix value).
    bool IsDuplicateOfPairedQlt(bool inConc) const;

    // Reads a row of RCPCORRQ; a value its field cannot hold raises
    // ERcpDamaged (RcpValueChecks.h).
    virtual void LoadRow(const IRcpStoredRow& row);
    void AssignProperties(const TAbstDctObject& source) override;
    QString ClassName() const override { return QStringLiteral("TRcpQlt"); }

protected:
    friend class TAbstRcpData;
    friend class TRcpCalcOptions;
    virtual double GetValue() const;
    virtual double GetValueWORounding() const;
    virtual void DoSetQltMin(double value);
    virtual void DoSetValueInFeed(double value) { FValueInFeed = value; }
    virtual double GetDelta() const { return 0; }
    virtual double GetValueOverride() const { return 0; }
    virtual double GetValueInConc() const;
    virtual bool GetVisible() const { return FVisible; }
    virtual int GetRoundDigits() const { return FRoundDigits; }
    virtual QString GetMeasureName() const;
    virtual QString GetMeasureName4Report() const;
    // The value in the current unit (a ratio divides by its divisor's factor).
    virtual double ValueForDiffPrice() const;
    // Under humidity normalisation humidity and dry matter are fixed: a
    // limit of either sets both its limits to the value and both of its
    // partner's to 100 - value, and the editors refresh.
    void CoupleHumidity(double value);
    void RefreshRequired() const;

    int Fpkgen_id = 0;
    double FQltMin = 0;
    double FQltMax = 0;
    double FTempQltMin = 0;
    double FTempQltMax = 0;
    bool FPrintable = false;
    bool FVisible = false;
    double FValueInFeed = 0;
    bool FBalanced = false;
    bool FPrintableForWideReport = false;
    int FRoundDigits = 0;
    mutable TMeasure* FCurrentMeasure = nullptr;
    int FCurrentMeasureID = 0;
    TAbstRcpData* FRcp;
    int FLimitType = 0;
    double FPriceDeltaMin = 0;
    double FPriceDeltaMax = 0;
};

// What the stored row of a constraint keeps of the recipe's content, in
// the base unit: Value, ValueNative, ValuePremix and PureValue.
struct TRcpQltRowValues {
    double Value = 0;
    double ValueNative = 0;
    double ValuePremix = 0;
    double PureValue = 0;
};

// One constraint per nutrient of the dictionary, by ascending nutrient id.
class TRcpQltList {
public:
    explicit TRcpQltList(TAbstRcpData* rcp);
    ~TRcpQltList();

    // Builds one constraint of the recipe's class per nutrient of the
    // dictionary, each through the recipe's InitQltRounding.
    void Build();
    TAbstRcpData* Rcp() const { return FRcp; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TRcpQlt* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }
    TRcpQlt* GetByID(int qltID) const;
    // None for 0.
    TRcpQlt* GetByPKGenID(int pkGenID) const;
    int IndexOf(const TRcpQlt* qlt) const;
    // Copies the constraints of another list onto those of the same nutrient.
    void Assign(const TRcpQltList& list);
    // The row values of every constraint, in the list's order, equal to
    // those its getters give (with Value's effect on the calculation
    // state), the lines walked once for all constraints.
    std::vector<TRcpQltRowValues> RowValues() const;

private:
    TAbstRcpData* FRcp;
    std::vector<std::unique_ptr<TRcpQlt>> FItems;
    std::unordered_map<int, TRcpQlt*> FInternalIndex;
};
