/*
 * Fills the dictionary that owns the raw categories, and loads, edits and saves the two category
 * lists of a raw. The base class runs loading and saving, while the derived lists supply the
 * table, the column and the ids. Loading turns each stored id into a pointer from the matching
 * dictionary, so that dictionary has to be filled first. Edits reach the database through the
 * modified mark: without it a save returns at once, and with it the owner's rows are replaced as a
 * whole.
 */
#include "dictionaries/raw/RawCategory.h"

#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "dictionaries/raw/storage/RawModelListsStore.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/RawContext.h"

#include <algorithm>

// ---------------------------------------------------------------------------
// TRawCategoryDct

void TRawCategoryDct::Load()
{
    std::vector<std::unique_ptr<TRawCategory>> items;
    for (const TRawListRow& row : TRawModelListsStore(FRaws->MainDatabase()).RawCategories()) {
        const int id = row.ID;
        // The key is held as a quint8, so the range is checked before the cast: 256 would
        // otherwise wrap to 0 and pass for category 0.
        if (id < 0 || id > 255) {
            LogSkippedRow(&FRaws->App(), QStringLiteral("TRawCategoryDct: category %1 is outside 0 to 255 and was left out").arg(id));
            continue;
        }
        items.push_back(std::make_unique<TRawCategory>(static_cast<quint8>(id), row.Name, row.NameRpt));
    }
    // Swapped in after the last row, so a read that throws keeps the earlier set. The replaced
    // categories are destroyed here, and pointers taken from GetByID or Items before this end with
    // them.
    FItems = std::move(items);
}

void TRawCategoryDct::Add(quint8 id, const QString& name, const QString& nameRpt)
{
    // An id already present is not looked for; GetByID then still returns the earlier entry.
    FItems.push_back(std::make_unique<TRawCategory>(id, name, nameRpt));
}

TRawCategory* TRawCategoryDct::GetByID(int id) const
{
    for (const auto& category : FItems)
        if (category->ID() == id)
            return category.get();
    return nullptr;
}

TRawCategoryDct* AppRawCategoryDct(IRawContext& raws)
{
    return RawContextDct<TRawCategoryDct>(raws, OwnedDct::RawCategoryDct);
}

// ---------------------------------------------------------------------------
// TRawCategoryListBase

void TRawCategoryListBase::Load()
{
    // Cleared before reading, so a read that throws leaves the list marked as not loaded.
    FLoaded = false;
    ClearItems();
    // Only plain identifiers of the class itself are spliced in.
    for (int id : TRawModelListsStore(RawsOf(FOwner).MainDatabase()).Marks(Table(), Column(), FOwner ? FOwner->RawID() : 0))
        AddLoadedID(id);
    FModified = false;
    FLoaded = true;
}

void TRawCategoryListBase::WriteChanges(TFbTransaction* tran)
{
    if (!FModified)
        return;
    // A list without an owner uses raw id 0. FModified stays set here, because the surrounding
    // transaction may still be rolled back; whoever commits it calls MarkSaved.
    TRawModelListsStore(RawsOf(FOwner).MainDatabase(), tran).ReplaceMarks(Table(), Column(), FOwner ? FOwner->RawID() : 0, IDs());
}

void TRawCategoryListBase::Save(TFbTransaction* tran)
{
    if (!FModified)
        return;
    RunInTransaction(RawsOf(FOwner).MainDatabase(), tran, [this](TFbTransaction* tr) { WriteChanges(tr); });
    // Reached only when the write did not throw, so after a failure the list is still modified and
    // the next save tries again.
    MarkSaved();
}

// ---------------------------------------------------------------------------
// TRawCategoriesList

void TRawCategoriesList::Add(TRawCategory* category)
{
    if (!category)
        return;
    FItems.push_back(category);
    Changed();
}

bool TRawCategoriesList::Remove(int id)
{
    const auto it = std::find_if(FItems.begin(), FItems.end(), [id](const TRawCategory* c) { return c->ID() == id; });
    if (it == FItems.end())
        return false;
    FItems.erase(it);
    Changed();
    return true;
}

void TRawCategoriesList::Clear()
{
    // Emptying an empty list is no change, so it causes no rewrite.
    if (FItems.empty())
        return;
    FItems.clear();
    Changed();
}

bool TRawCategoriesList::ContainsCategoryID(int id) const
{
    return std::any_of(FItems.begin(), FItems.end(), [id](const TRawCategory* c) { return c->ID() == id; });
}

void TRawCategoriesList::AddLoadedID(int id)
{
    // IDs() is built from the categories found here, so the next rewrite stores just those.
    if (const TRawCategoryDct* categories = AppRawCategoryDct(RawsOf(Owner())))
        if (TRawCategory* category = categories->GetByID(id))
            FItems.push_back(category);
}

std::vector<int> TRawCategoriesList::IDs() const
{
    std::vector<int> ids;
    for (const TRawCategory* category : FItems)
        ids.push_back(category->ID());
    return ids;
}

// ---------------------------------------------------------------------------
// TRawFermentCategoriesList

void TRawFermentCategoriesList::Add(TFermentCategory* category)
{
    if (!category)
        return;
    FList.Add(category);
    Changed();
}

bool TRawFermentCategoriesList::Remove(int id)
{
    const int index = FList.IndexOfID(id);
    if (index < 0)
        return false;
    // The list is rebuilt without the entry, from a copy taken before Clear empties it. With ids
    // 4, 7, 9, Remove(7) finds index 1, keeps 4 and 9 and adds them back in that order.
    std::vector<TFermentCategory*> kept = FList.Items();
    kept.erase(kept.begin() + index);
    FList.Clear();
    for (TFermentCategory* category : kept)
        FList.Add(category);
    Changed();
    return true;
}

void TRawFermentCategoriesList::Clear()
{
    if (FList.IsEmpty())
        return;
    FList.Clear();
    Changed();
}

void TRawFermentCategoriesList::Assign(const TFermentCategoriesList& source)
{
    // Assigning the list to itself would clear the source before it is read.
    if (&source == &FList)
        return;
    FList.Clear();
    for (TFermentCategory* category : source.Items())
        FList.Add(category);
    Changed();
}

void TRawFermentCategoriesList::AddLoadedID(int id)
{
    if (const TFermentCategoryDct* categories = RawsOf(Owner()).FermentCategoryDct())
        if (TFermentCategory* category = categories->GetByID(id))
            FList.Add(category);
}

TRawCategoryDct* AppRawCategoryDct(const TAppContext& context)
{
    return context.Dct<TRawCategoryDct>(OwnedDct::RawCategoryDct);
}
