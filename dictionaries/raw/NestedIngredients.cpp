/*
 * Keeps a raw's nested ingredients with their percentages, loads them from the store and writes
 * the whole list back when it is modified. Entries hold a pointer to the host raw and report
 * changes to its list through it, and both creating and destroying an entry count as a change. The
 * loading methods therefore reset the flags after they have built the entries. Save runs
 * WriteChanges in a transaction and then MarkSaved; WriteChanges alone leaves the flags set.
 */
#include "dictionaries/raw/NestedIngredients.h"

#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/StoredRow.h"
#include "dictionaries/raw/storage/RawStore.h"
#include "dictionaries/reference/RefDatabase.h"
#include "dictionaries/reference/RawContext.h"

#include <utility>
#include <vector>

// ---------------------------------------------------------------------------
// TNestedIngredient

TNestedIngredient::TNestedIngredient(TRaw* raw, TRaw* ingredient, double pct)
    : FRaw(raw), FIngredient(ingredient), FPct(pct)
{
    SetModified(true);
}

// Removing an entry is a change of the list; Clear relies on this and sets no flag itself.
TNestedIngredient::~TNestedIngredient()
{
    SetModified(true);
}

void TNestedIngredient::SetPct(double pct)
{
    // An equal value returns early, so it neither marks the list nor resets the recipe's ferment
    // additivity.
    if (pct == FPct)
        return;
    FPct = pct;
    SetModified(true);
    if (IRawRecipe* rcp = FRaw ? FRaw->OwnerRecipe() : nullptr)
        rcp->ResetFermentAdditivity();
}

void TNestedIngredient::SetModified(bool value)
{
    FModified = value;
    // Only a list that exists already: the entry's host may be gone while
    // its list frees it.
    if (value && FRaw)
        if (TNestedIngredientsList* list = FRaw->NestedIngredientsIfMade())
            list->SetModified(true);
}

// ---------------------------------------------------------------------------
// TNestedIngredientsList

TNestedIngredientsList::TNestedIngredientsList(TRaw* raw) : FRaw(raw) {}

TNestedIngredientsList::~TNestedIngredientsList()
{
    // The entries go without telling a list that is being destroyed.
    FRaw = nullptr;
    for (auto& entry : FItems)
        entry->FRaw = nullptr;
    FItems.clear();
}

int TNestedIngredientsList::RawID() const
{
    return FRaw ? FRaw->RawID() : 0;
}

// The returned pointer stays valid while the list grows, since the list moves only the owning
// pointers; it ends when the entry is removed.
TNestedIngredient* TNestedIngredientsList::Add(std::unique_ptr<TNestedIngredient> entry)
{
    FItems.push_back(std::move(entry));
    FModified = true;
    return FItems.back().get();
}

// `index` has to be between 0 and the size minus one; erase does not check it.
void TNestedIngredientsList::Delete(int index)
{
    FItems.erase(FItems.begin() + index);
    FModified = true;
}

void TNestedIngredientsList::Clear()
{
    FItems.clear();
}

// Finds the two columns by name, ignoring case, so their position in the row does not matter. A
// row without either column adds nothing, and a null percentage is read as 0.0.
void TNestedIngredientsList::AddStoredRow(const IStoredRow& row)
{
    const TRawDct* raws = AppRawDct(RawsOf(FRaw));
    int ingredientColumn = -1, pctColumn = -1;
    for (int i = 0; i < row.FieldCount(); ++i) {
        const QString name = row.FieldName(i);
        if (name.compare(QLatin1String("NESTED_ING_ID"), Qt::CaseInsensitive) == 0)
            ingredientColumn = i;
        else if (name.compare(QLatin1String("PCT"), Qt::CaseInsensitive) == 0)
            pctColumn = i;
    }
    if (ingredientColumn < 0 || pctColumn < 0)
        return;
    TRaw* ingredient = raws ? raws->GetByID(row.Field(ingredientColumn).AsInteger()) : nullptr;
    if (!ingredient)
        return; // an ingredient the dictionary no longer has
    const TStoredValue pct = row.Field(pctColumn);
    auto entry = std::make_unique<TNestedIngredient>(FRaw, ingredient, pct.IsNull() ? 0.0 : pct.AsDouble());
    // The constructor has just marked the entry as modified, but a stored row is not a change. The
    // list's own flag is reset by Load after the last row.
    entry->FModified = false;
    FItems.push_back(std::move(entry));
}

void TNestedIngredientsList::Load()
{
    FItems.clear();
    // Table and column come from the class, never from input.
    TRawStore(RawsOf(FRaw).MainDatabase())
        .VisitNested(Table(), HostColumn(), HostKey(), [this](const IStoredRow& row) { AddStoredRow(row); });
    // Has to come last: freeing the old entries and building the new ones both mark the list
    // through the raw.
    FModified = false;
}

void TNestedIngredientsList::LoadEntries(const std::vector<std::pair<int, double>>& entries)
{
    FItems.clear();
    const TRawDct* raws = AppRawDct(RawsOf(FRaw));
    for (const auto& [ingredientID, pct] : entries) {
        TRaw* ingredient = raws ? raws->GetByID(ingredientID) : nullptr;
        if (!ingredient)
            continue;
        auto entry = std::make_unique<TNestedIngredient>(FRaw, ingredient, pct);
        entry->FModified = false;
        FItems.push_back(std::move(entry));
    }
    FModified = false;
    FLoaded = true;
}

bool TNestedIngredientsList::WriteChanges(TFbTransaction* tran)
{
    if (!FModified)
        return false;
    std::vector<std::pair<int, double>> entries;
    for (const auto& entry : FItems)
        if (entry->Ingredient())
            entries.emplace_back(entry->Ingredient()->RawID(), entry->Pct());
    // An emptied list is passed on too, so removing the last ingredient still reaches the store.
    TRawStore(RawsOf(FRaw).MainDatabase(), tran).WriteNested(Table(), HostColumn(), HostKey(), entries);
    return true;
}

void TNestedIngredientsList::MarkSaved()
{
    for (const auto& entry : FItems)
        entry->FModified = false;
    FModified = false;
}

bool TNestedIngredientsList::Save(TFbTransaction* tran)
{
    if (!FModified)
        return false;
    RunInTransaction(RawsOf(FRaw).MainDatabase(), tran, [this](TFbTransaction* tr) { WriteChanges(tr); });
    // Runs only after the transaction has returned; an exception leaves the flags set for another
    // attempt.
    MarkSaved();
    return true;
}

void TNestedIngredientsList::Assign(const TNestedIngredientsList& source)
{
    if (&source == this)
        return;
    FItems.clear();
    for (const auto& from : source.FItems) {
        // The new entry points to the same ingredient object as the source; only the percentage is
        // copied.
        auto entry = std::make_unique<TNestedIngredient>(FRaw, from->Ingredient(), 0.0);
        entry->FModified = false;
        // Starting from 0.0, a source value of 12.5 passes through SetPct, which marks the entry
        // and resets the recipe's ferment additivity. A source value of 0.0 is equal and leaves
        // the entry unmarked, but the list is marked below in either case.
        entry->SetPct(from->Pct());
        FItems.push_back(std::move(entry));
    }
    FModified = true;
}

// Add does not reject a second entry for the same ingredient; the first one in list order is
// returned.
TNestedIngredient* TNestedIngredientsList::GetIngredientByRawID(int rawID) const
{
    for (const auto& entry : FItems)
        if (entry->Ingredient() && entry->Ingredient()->RawID() == rawID)
            return entry.get();
    return nullptr;
}
