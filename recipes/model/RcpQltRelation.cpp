/*
 * Computes the ratio of two nutrients of one recipe from the recipe's own constraints for the
 * nutrient on top and the one below, so the ratio stores no content itself. ResolveSides looks
 * both sides up and derives the name and the sort key; it runs on construction, on a new second id
 * and after a row is loaded. The getters divide the sides' current results on every call: in base
 * units for the value, in current units for the digits, the deviation and the price range. The
 * list owns its ratios and rebuilds copied ones for its own recipe.
 */
#include "recipes/model/RcpQltRelation.h"

#include "core/NumericHelpers.h"
#include "dictionaries/reference/Measure.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpStoredRow.h"

#include <algorithm>

TRcpQltRelation::TRcpQltRelation(TAbstRcpData* rcp, int qltID, int qltID_2) : TRcpQlt(rcp, qltID), FQltID_2(qltID_2)
{
    ResolveSides();
}

void TRcpQltRelation::SetQltID_2(int value)
{
    FQltID_2 = value;
    ResolveSides();
}

void TRcpQltRelation::ResolveSides()
{
    FQuotent = FRcp ? FRcp->GetQltByID(ID()) : nullptr;
    FDivisor = FRcp ? FRcp->GetQltByID(FQltID_2) : nullptr;
    if (FQuotent && FDivisor) {
        const QString name = FQuotent->QltShortName() + QStringLiteral("/") + FDivisor->QltShortName();
        SetName(name);
        SetShortName(name);
        // The divisor's place weighs 100000, so ratios sort by divisor first and by quotient
        // within it: places 3 over 7 give 700003.
        SetSequenceID(FQuotent->SequenceID() + FDivisor->SequenceID() * 100000);
    } else {
        SetName(QString());
        SetShortName(QString());
    }
}

double TRcpQltRelation::Factor(const TRcpQlt* side)
{
    return side ? side->BaseToCurrent() : 1.0;
}

double TRcpQltRelation::GetValue() const
{
    if (!FQuotent || !FDivisor)
        return 0;
    return SafeDiv(FQuotent->Value(), FDivisor->Value(), 0);
}

double TRcpQltRelation::GetValueInConc() const
{
    if (!FQuotent || !FDivisor)
        return 0;
    return Round(SafeDiv(FQuotent->ValueInConc(), FDivisor->ValueInConc(), 0));
}

int TRcpQltRelation::GetRoundDigits() const
{
    if (!FQuotent || !FDivisor)
        return 2;
    // The digits follow the size of the ratio in current units: 150 gives 0, 12.5 gives 1, 1.8
    // gives 2 and exactly 1 gives 3. Digits stored with SetRoundDigits are not read here.
    const double g = SafeDiv(FQuotent->Value() * Factor(FQuotent), FDivisor->Value() * Factor(FDivisor), 0);
    if (g > 100)
        return 0;
    if (g > 10)
        return 1;
    if (g > 1)
        return 2;
    return 3;
}

QString TRcpQltRelation::GetMeasureName() const
{
    if (!FQuotent || !FDivisor)
        return {};
    const QString a = FQuotent->MeasureName();
    const QString b = FDivisor->MeasureName();
    // Equal units cancel out and leave the ratio without a unit.
    return a == b ? QString() : QStringLiteral("%1/%2").arg(a, b);
}

QString TRcpQltRelation::GetMeasureName4Report() const
{
    if (!FQuotent || !FDivisor)
        return {};
    const QString a = FQuotent->MeasureName4Report();
    const QString b = FDivisor->MeasureName4Report();
    return a == b ? QString() : QStringLiteral("%1/%2").arg(a, b);
}

double TRcpQltRelation::GetDelta() const
{
    const double kD = Factor(FDivisor);
    // The limits are in current units, so the base-unit ratio is converted first: 2 with factors
    // 1000 on top and 10 below reads 200. The result is a signed percentage of the broken limit:
    // 1.5 against a minimum of 2 gives -25, 2.5 against a maximum of 2 gives 25.
    const double r = Round(kD == 0 ? 0 : Value() * Factor(FQuotent) / kD);
    if (FQltMin != 0 && FQltMin > r)
        return (r / FQltMin - 1) * 100;
    if (FQltMax != 0 && FQltMax < r)
        return (r / FQltMax - 1) * 100;
    return 0;
}

double TRcpQltRelation::ValueForDiffPrice() const
{
    const double kD = Factor(FDivisor);
    return kD == 0 ? 0 : Value() * Factor(FQuotent) / kD;
}

void TRcpQltRelation::CalcRelationLimits()
{
    if (!FQuotent || !FDivisor)
        return;
    double minValue = 0;
    double maxValue = 0;
    CalcRatioBounds(FQuotent->QltMin(), FDivisor->QltMin(), FQuotent->QltMax(), FDivisor->QltMax(), minValue, maxValue);
    SetQltMin(minValue);
    SetQltMax(maxValue);
}

void TRcpQltRelation::LoadRow(const IRcpStoredRow& row)
{
    TRcpQlt::LoadRow(row);
    // The second id must be in place before the sides are looked up, or the divisor would stay
    // that of the old id.
    FQltID_2 = row.Value("QLT_ID_2").toInt();
    ResolveSides();
}

// ---------------------------------------------------------------------------
// TRcpQltRelList

TRcpQltRelation* TRcpQltRelList::Add(std::unique_ptr<TRcpQltRelation> relation)
{
    FItems.push_back(std::move(relation));
    return FItems.back().get();
}

void TRcpQltRelList::Remove(const TRcpQltRelation* relation)
{
    FItems.erase(std::remove_if(FItems.begin(), FItems.end(), [&](const auto& r) { return r.get() == relation; }),
                 FItems.end());
}

TRcpQltRelation* TRcpQltRelList::GetByID(int qltID, int qltID_2) const
{
    for (const auto& r : FItems)
        if (r->ID() == qltID && r->QltID_2() == qltID_2)
            return r.get();
    return nullptr;
}

TRcpQltRelation* TRcpQltRelList::GetByPKGenID(int pkGenID) const
{
    if (pkGenID == 0)
        return nullptr;
    for (const auto& r : FItems)
        if (r->pkgen_id() == pkGenID)
            return r.get();
    return nullptr;
}

void TRcpQltRelList::Assign(const TRcpQltRelList& list)
{
    // The source must be another list, as clearing comes first.
    FItems.clear();
    for (const auto& source : list.FItems) {
        // Built with this list's recipe, so the copy finds its sides there and not in the source's
        // recipe.
        auto copy = std::make_unique<TRcpQltRelation>(FRcp, source->ID(), source->QltID_2());
        copy->AssignProperties(*source);
        FItems.push_back(std::move(copy));
    }
}
