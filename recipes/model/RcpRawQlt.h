#pragma once
// The nutrient values that one line brings into its recipe. The stored value
// is the one without enzyme effects (ValueWOFerment); Value applies, on every
// read, the dose-response tables of matrix raws, the effects of the recipe's
// enzymes, the rule that native trace elements are ignored and the enzyme
// additivity coefficient. Humidity (17) and dry matter (18) of a line add up
// to 100 after any change made through this class; see the setters.

#include "dictionaries/raw/RawQlt.h"

#include <functional>

class TRcpRaw;
class TRcpQlt;
class TAbstRcpData;
struct TRcpRawQltRow;

class TRcpRawQlt : public TRawQlt {
public:
    TRcpRawQlt(TRcpRaw* raw, TAbstRawQltList* list, int qltID);

    TRcpRaw* Line() const;
    TAbstRcpData* Rcp() const;
    // The recipe's constraint of this nutrient, none without.
    TRcpQlt* RcpQlt() const;
    bool Visible() const;

    double ValueWOFerment() const override;
    double ValueInBaseUnits() const { return ValueWOFerment(); }
    double ValueForCheck() const override { return ValueWOFerment(); }
    double ValueNative() const;
    void SetValueNative(double value);
    double ValuePremix() const;
    void SetValuePremix(double value);
    bool FermentAffected() const { return ValueWOFerment() != Value(); }
    double StoredValueWOFerment() const { return FValueWOFerment; }
    double GetValueInDMWOFerment() const;
    unsigned RcpQltAffFactors() const;
    TMeasure* CurrentMeasure() const override;
    bool IsHiddenInRecipe() const override;
    bool IsValidValue(double value) const override;

    // The as-fed value; the pair 17/18 is kept, values on dry matter follow.
    void SetValueInBaseUnits(double value);
    // A value in the recipe nutrient's current unit (17 and 18 go on as
    // SetValueInDM); its value on dry matter follows.
    void SetValueWOFerment(double value);

    // A stored row of the line's value (RcpQueries.h); a value that is no
    // finite number makes the recipe damaged (ERcpDamaged).
    void LoadStored(const TRcpRawQltRow& row);
    // The value as it is stored: without enzyme effects (what LoadStored reads back).
    TRcpRawQltRow StoredRow() const;
    void LoadFromRec(const TRawQltDataRec& rec) override;
    void Assign(const TRawQlt& source) override;
    void ClearValues();
    // Writes StoredRow through the recipe's queries.
    void WriteRow(TFbTransaction* tran) override;

protected:
    double GetValue() const override;
    double GetValueInDM() const override;
    void DoSetValue(double value) override { SetValueInBaseUnits(value); }
    void DoSetValueInDM(double value) override;

private:
    friend class TRcpRawQltList;
    // "<raw>, <nutrient>" for the refusal of a value.
    QString Subject() const;
    // Refuses a value that is not a finite number, naming the subject.
    void RequireFiniteValue(double value) const;
    TRcpRawQlt* Partner(int qltID) const;
    // The line's dry matter as stored (as fed), none without a value.
    TRcpRawQlt* DryMatter() const;
    // Stores a new value without enzyme effects (marks modified on change).
    void StoreValueWOFerment(double value, bool always);
    void StoreValueInDM(double value);
    void RecalcAsFedFromDM(double dm);
    void RecalcDMFromAsFed(double dm);
    double RoundValueInDM(double value) const;
    double MatrixValue(double v) const;
    double FermentEffects(double v) const;

    double FValueNative = 0;
    double FValuePremix = 0;
    double FValueWOFerment = 0;
};

class TRcpRawQltList : public TAbstRawQltList {
public:
    explicit TRcpRawQltList(TRcpRaw* raw);

    TRcpRaw* Line() const;
    TRcpRawQlt* GetByID(int qltID) const { return static_cast<TRcpRawQlt*>(TAbstRawQltList::GetByID(qltID)); }
    // The value of a nutrient the line holds, none otherwise (makes nothing).
    TRcpRawQlt* Find(int qltID) const;
    double ReadQlt(int qltID) const override;
    // Rounded to the recipe nutrient's digits + 1 (+ 2 for a percent
    // nutrient in a ration) and set in base units when it differs.
    void AssignNewQltValue(int qltID, double value) override;
    // Takes the stored rows: each of a known nutrient becomes its value.
    void LoadStored(const std::vector<TRcpRawQltRow>& rows);

protected:
    std::unique_ptr<TRawQlt> NewValue(int qltID) override;
    // A line's values are read by its recipe's queries (TRcpRaw::LoadStoredValues),
    // never by a query of the list: raises.
    void VisitStoredValues(const std::function<void(const IStoredRow&)>& visit) override;
};
