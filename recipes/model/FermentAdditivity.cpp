/*
 * Finds the matrix row whose enzyme categories are exactly those present in the recipe and turns
 * its percentages into factors. Every public read goes through Build(), which does its work once
 * until Reset() drops the result. Lookup() dereferences the row without a test, so its caller has
 * to establish HasMatrixRow() first.
 */
#include "recipes/model/FermentAdditivity.h"

#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/RawCategory.h"
#include "dictionaries/reference/FermentAddMatrix.h"
#include "recipes/model/AbstRcpData.h"

#include <algorithm>

namespace {

// Packs both ids into one number, the raw in the upper half: raw 2 with nutrient 50 gives 2 * 2^32
// + 50 = 8589934642. Going through 32 unsigned bits keeps a negative nutrient id from spreading
// its sign into the raw's half.
std::uint64_t Key(int rawID, int qltID)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(rawID)) << 32) | static_cast<std::uint32_t>(qltID);
}

// Adds the raw's categories to the set; false for a raw of none.
bool CollectCategories(TRaw& raw, std::vector<int>& present)
{
    const TFermentCategoriesList& categories = raw.FermentCategories().Categories();
    if (categories.IsEmpty())
        return false;
    // A category enters once however many raws share it, because Build() compares the size of this
    // set with the size of a row.
    for (const TFermentCategory* category : categories.Items())
        if (std::find(present.begin(), present.end(), int(category->ID())) == present.end())
            present.push_back(category->ID());
    return true;
}

} // namespace

void TRcpFermentAdditivityData::Reset()
{
    ++FResetCount;
    FMatrixRow = nullptr;
    FFermentRawList.clear();
    // (Clearing an empty table still wipes its buckets: a recipe without a
    // matrix passes here for every value it is asked.)
    if (!FCoefficients.empty())
        FCoefficients.clear();
    FBuilded = false;
}

void TRcpFermentAdditivityData::Build()
{
    if (FBuilded)
        return;
    FMatrixRow = nullptr;
    FFermentRawList.clear();
    FCoefficients.clear();
    const TFermentAddMatrix* matrix = FOwner ? FOwner->FermentAddMatrix() : nullptr;
    if (!matrix)
        return; // not built: the next read tries again
    std::vector<int> present;
    for (const auto& line : FOwner->RawList()) {
        if (line->RawPct() <= 0)
            continue;
        if (CollectCategories(*line, present))
            FFermentRawList.push_back(line->RawID());
        // Ingredients count beside their line, so a premix that is no enzyme itself still brings
        // in the enzymes mixed into it.
        TNestedIngredientsList& ingredients = line->NestedIngredients();
        for (int i = 0; i < ingredients.Count(); ++i) {
            const TNestedIngredient* entry = ingredients.Items(i);
            if (entry->Pct() > 0 && entry->Ingredient() && CollectCategories(*entry->Ingredient(), present))
                FFermentRawList.push_back(entry->Ingredient()->RawID());
        }
    }
    if (!present.empty())
        for (const auto& row : matrix->Rows()) {
            const TFermentCategoriesList& categories = row->PresentCategoryesList();
            // Equal size plus full containment means equal sets: with 1 and 2 present, a row of 2
            // and 1 fits, while a row of 1 alone or of 1, 2 and 3 does not. The first fitting row
            // wins.
            if (categories.Count() != static_cast<int>(present.size()))
                continue;
            const bool all = std::all_of(categories.Items().begin(), categories.Items().end(), [&](const TFermentCategory* c) {
                return std::find(present.begin(), present.end(), int(c->ID())) != present.end();
            });
            if (all) {
                FMatrixRow = row.get();
                break;
            }
        }
    // Set even when no row fitted, so that a null row is remembered and not searched for again
    // before a reset.
    FBuilded = true;
}

TFermentAddMatrixRow* TRcpFermentAdditivityData::MatrixRow()
{
    Build();
    return FMatrixRow;
}

double TRcpFermentAdditivityData::Lookup(TRaw& raw, int qltID) const
{
    const TFermentCategoriesList& categories = raw.FermentCategories().Categories();
    if (categories.IsEmpty())
        return 1;
    const TFermentAddMatrix* matrix = FMatrixRow->Owner();
    for (const auto& column : matrix->Columns()) {
        if (!column->ContainsQltID(qltID))
            continue;
        // The first coefficient found decides: 80 becomes 0.8, but a raw of two or more categories
        // gets 1. A column without a coefficient for the raw leads on to the next column.
        for (const TFermentCategory* category : categories.Items())
            if (const TFermentAddCoefficient* c = matrix->Coefficients().GetByID(FMatrixRow->ID(), column->ID(), category->ID()))
                return categories.Count() < 2 ? c->Value() / 100 : 1;
    }
    return 1;
}

double TRcpFermentAdditivityData::GetCoefficient(TRaw* raw, int qltID)
{
    // HasMatrixRow() has to run before the cache is read, since the build it may start empties the
    // cache.
    if (!raw || !HasMatrixRow() || raw->FermentCategories().Categories().IsEmpty())
        return 1;
    const std::uint64_t key = Key(raw->RawID(), qltID);
    const auto it = FCoefficients.find(key);
    if (it != FCoefficients.end())
        return it->second;
    const double value = Lookup(*raw, qltID);
    FCoefficients.emplace(key, value);
    return value;
}

double TRcpFermentAdditivityData::GetCoefficient(int rawID, int qltID)
{
    if (!FOwner || !HasMatrixRow())
        return 1;
    return GetCoefficient(FOwner->GetRawByID(rawID), qltID);
}

double TRcpFermentAdditivityData::GetCoefficientNI(int rawID, int ingredientRawID, int qltID)
{
    if (!FOwner || !HasMatrixRow())
        return 1;
    TRcpRaw* line = FOwner->GetRawByID(rawID);
    const TNestedIngredient* entry = line ? line->NestedIngredients().GetIngredientByRawID(ingredientRawID) : nullptr;
    return entry ? GetCoefficient(entry->Ingredient(), qltID) : 1;
}
