// The enzymes of a recipe: the virtual phytase line, the enzyme cost and
// whether the recipe holds an enzyme.
#include "recipes/model/AbstRcpData.h"

#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/PhytaseTensor.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/QltTensor.h"
#include "dictionaries/reference/RawContext.h"
#include "recipes/model/RcpRawQlt.h"

#include <cmath>

namespace {

// Units of the phytase rules: activity per kilogram (the unit of the
// phytase doses), and grams per tonne.
constexpr int PhytaseActivityMeasure = TPhytaseTensorList::PhytaseDoseMeasureID;
constexpr int GramsPerTonneMeasure = 20;

// The factor from one unit to another (1 for the same or a missing one);
// an impossible conversion raises the unit dictionary's error.
double Conversion(const TMeasure* from, const TMeasure* to)
{
    return from && to && from != to ? from->ConvertTo(*to) : 1.0;
}

} // namespace

// Turns the phytase of the recipe's lines into one virtual line that carries the nutrients the
// phytase releases. It sums the activity over the batch, divides it to a dose per kilogram of feed
// and looks up the coefficients of the animal's tensor for that dose. False means only that the
// dose lies outside the tensor's range; without a tensor, without phytase or without a line to
// fill the result is true. A line left from an earlier run is removed whenever no valid dose comes
// out.
bool TAbstRcpData::CalcVirtualPhytase()
{
    TAbstQltTensorList* tensors = FContext->PhytaseTensorList(Options().FPhytaseTensorListVersionID);
    TAbstQltTensor* tensor = tensors ? tensors->FindByBeast(Header().BeastType()) : nullptr;
    if (!tensor) {
        RemoveIngredient(RcpIDs::VirtualPhytaseRaw, 0);
        return true;
    }
    const bool manual = Calc().FCalcMode == rcmManually;
    const TQltDct* nutrients = FContext->Raws().QltDct();
    const TQltDctItem* phytase = nutrients ? nutrients->GetByID(RcpIDs::Phytase) : nullptr;
    const double toActivity = Conversion(phytase ? Measure(phytase->MeasureID()) : nullptr, Measure(PhytaseActivityMeasure));
    double total = 0;
    for (const auto& line : *FRawList) {
        // Outside manual mode a line counts with its minimum, so an enzyme without a minimum adds
        // nothing to the dose.
        const double amount = manual ? line->RawPct() : line->RawMin();
        if (amount <= 0)
            continue;
        const TRcpRawQlt* value = line->RcpRawQltList().Find(RcpIDs::Phytase);
        if (!value)
            continue;
        const double a = value->ValueWOFerment() * toActivity;
        // Grams per tonne or percent become kilograms in the batch. With 5,000,000 units per kg
        // and a batch of 2 t, an outer dose of 100 g/t gives 5,000,000 x 100 x 2 / 1000 =
        // 1,000,000, and 0.01 percent gives 5,000,000 x 0.01 x 2 x 10, the same. In manual mode
        // outer doses are taken as percent too.
        total += line->IsOuterDoze() && !manual ? a * amount * Header().FProdQnt / 1000
                                                : a * amount * Header().FProdQnt * 10;
    }
    if (total == 0) {
        RemoveIngredient(RcpIDs::VirtualPhytaseRaw, 0);
        return true;
    }
    // The batch size cancels out: 1,000,000 units in 2 t are 500 per kg. The list pointer needs no
    // test here, as a tensor was found through it.
    const double dose =
        Header().FProdQnt == 0
            ? 0
            : total * Conversion(Measure(PhytaseActivityMeasure), tensors->DoseMeasure()) / (Header().FProdQnt * 1000);
    if (!tensor->IsDoseCorrect(dose)) {
        RemoveIngredient(RcpIDs::VirtualPhytaseRaw, 0);
        return false;
    }
    TRcpRaw* line = GetRawByID(RcpIDs::VirtualPhytaseRaw);
    if (!line)
        line = AddIngredient(RcpIDs::VirtualPhytaseRaw, 0, 0);
    if (!line)
        return true; // the dictionary has no phytase line to add
    // Minimum and maximum get the same number, which pins the line. With a base of 100 that is 100
    // g/t, a share of 0.01 percent.
    const double c = PctBase();
    if (line->RawMin() != c)
        line->SetRawMin(c);
    if (line->RawMax() != c)
        line->SetRawMax(c);
    const double share = c * Conversion(Measure(GramsPerTonneMeasure), Measure(RcpIDs::PercentMeasure));
    if (std::fabs(line->RawPct() - share) > 0.00001)
        line->SetRawPct(share);
    TRcpRawQltList& values = line->RcpRawQltList();
    if (TRawQlt* humidity = values.GetByID(RcpIDs::Humidity))
        humidity->SetValueInDM(0);
    if (TRawQlt* dm = values.GetByID(RcpIDs::DryMatter))
        dm->SetValueInDM(100);
    // The results are dropped; the loop below walks the list itself, so the tensor's nutrients
    // have to be requested before it.
    for (int qltID : tensor->QltIDs())
        values.GetByID(qltID);
    for (const auto& [qltID, value] : values.Items()) {
        // This comes before the skip, so humidity and dry matter also leave formula calculation
        // and keep the 0 and 100 set above.
        value->SetIsCalcByFormula(false);
        if (qltID == RcpIDs::Humidity || qltID == RcpIDs::DryMatter)
            continue;
        const QVariant k = tensor->GetCoefficient(qltID, dose);
        // A missing coefficient writes 0, which clears a value left from another dose. The factor
        // offsets the tiny share: with a base of 100 the value is k x 10000, and 0.01 percent of
        // it brings k into the feed.
        static_cast<TRcpRawQlt*>(value.get())->SetValueWOFerment((k.isNull() ? 0.0 : k.toDouble()) * c * 100);
    }
    return true;
}

// Counts only lines that are enzymes themselves; an enzyme nested in another ingredient adds
// nothing here.
double TRcpSums::FmntCost() const
{
    double sum = 0;
    for (const auto& line : *FRcp.FRawList)
        if (FRcp.NotExcludedRaw(line->RawID()) && line->IsFerment())
            sum += line->Cost();
    return sum;
}

// Looks one level into the ingredients of a line as well, so it can be true while FmntCost is 0.
// The share is not looked at: a line at 0 percent still counts.
bool TRcpSums::FmntInclusion() const
{
    for (const auto& line : *FRcp.FRawList) {
        if (!FRcp.NotExcludedRaw(line->RawID()))
            continue;
        if (line->IsFerment())
            return true;
        TNestedIngredientsList& ingredients = line->NestedIngredients();
        for (int i = 0; i < ingredients.Count(); ++i)
            if (TRaw* ingredient = ingredients.Items(i)->Ingredient(); ingredient && ingredient->IsFerment())
                return true;
    }
    return false;
}
