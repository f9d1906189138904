/*
 * Fills the framework's check list from the category dictionary, ticks the ids already in the
 * caller's list, and turns the ids it returns back into categories.
 */
#include "dictionaries/raw/forms/RawPickers.h"

#include "dictionaries/framework/controls/SmallPickers.h"
#include "dictionaries/raw/RawCategory.h"

int SelectRawCategories(TRawCategoriesList& list, TRawCategoryDct* dct)
{
    std::vector<TCheckListEntry> entries;
    for (int i = 0; dct && i < dct->Count(); ++i)
        entries.push_back({dct->Items(i)->ID(), dct->Items(i)->Name()});
    std::vector<int> ids;
    for (int i = 0; i < list.Count(); ++i)
        ids.push_back(list.Items(i)->ID());
    const int result = TfmSelObjects::SelectObjects(sotRawCategories, entries, ids);
    // Cancelling leaves the caller's list as it was; an id the dictionary cannot find is skipped.
    if (result == mrOk && dct) {
        list.Clear();
        for (int id : ids)
            if (TRawCategory* category = dct->GetByID(id))
                list.Add(category);
    }
    return result;
}
