#pragma once
// A ratio of two nutrient contents of a recipe: a constraint whose own id is
// the nutrient on top (QltID) and which names the one below (QltID_2). Its
// value, unit, rounding and deviation come from the recipe's constraints of
// the two nutrients (the sides), looked up when it is made, loaded or
// re-pointed; a missing side reads 0, 2 digits and empty names.

#include "recipes/model/RcpQlt.h"

class TRcpQltRelation : public TRcpQlt {
public:
    TRcpQltRelation(TAbstRcpData* rcp, int qltID, int qltID_2);

    int QltID_2() const { return FQltID_2; }
    void SetQltID_2(int value);
    TRcpQlt* Quotent() const { return FQuotent; }
    TRcpQlt* Divisor() const { return FDivisor; }
    // The limits from those of the two nutrients (min a/b, max c/d).
    void CalcRelationLimits();
    bool isRelation() const override { return true; }
    bool ValuedAsLineSums() const override { return false; }
    void LoadRow(const IRcpStoredRow& row) override;
    QString ClassName() const override { return QStringLiteral("TRcpQltRelation"); }

protected:
    double GetValue() const override;
    double GetDelta() const override;
    double GetValueInConc() const override;
    bool GetVisible() const override { return true; }
    int GetRoundDigits() const override;
    QString GetMeasureName() const override;
    QString GetMeasureName4Report() const override;
    double ValueForDiffPrice() const override;

private:
    void ResolveSides();
    // The factor from base to current unit of a side (1 without one).
    static double Factor(const TRcpQlt* side);

    int FQltID_2;
    TRcpQlt* FQuotent = nullptr;
    TRcpQlt* FDivisor = nullptr;
};

// The ratios of a recipe in the order they were added or loaded.
class TRcpQltRelList {
public:
    explicit TRcpQltRelList(TAbstRcpData* rcp) : FRcp(rcp) {}

    int Count() const { return static_cast<int>(FItems.size()); }
    TRcpQltRelation* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }
    TRcpQltRelation* Add(std::unique_ptr<TRcpQltRelation> relation);
    // Frees the ratio.
    void Remove(const TRcpQltRelation* relation);
    void Clear() { FItems.clear(); }
    TRcpQltRelation* GetByID(int qltID, int qltID_2) const;
    // None for 0.
    TRcpQltRelation* GetByPKGenID(int pkGenID) const;
    // Copies of another list's ratios for this list's recipe.
    void Assign(const TRcpQltRelList& list);

private:
    TAbstRcpData* FRcp;
    std::vector<std::unique_ptr<TRcpQltRelation>> FItems;
};
