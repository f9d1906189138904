/*
 * Lets the user tick entries of a reference dictionary and turns the chosen IDs back into
 * dictionary objects. Each function builds the entries, passes the IDs already in the list to a
 * framework picker and, on OK, refills the list in the order of the returned IDs. An ID the
 * dictionary does not find is dropped.
 */
#include "dictionaries/reference/forms/ReferencePickers.h"

#include "dictionaries/framework/controls/SmallPickers.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/FermentCategory.h"
#include "dictionaries/reference/ReferenceDictionaries.h"

#include <algorithm>

namespace {

// Every pointer is dereferenced, so the list must hold no nulls.
template <class T>
std::vector<int> IDsOf(const std::vector<T*>& items)
{
    std::vector<int> ids;
    for (const T* item : items)
        ids.push_back(item->ID());
    return ids;
}

} // namespace

int SelectBeast(TBeastList& list, bool useWithParented, TBeastDct* dct)
{
    std::vector<TCheckListEntry> kinds;
    // The parent ID gives the picker the tree it needs for useWithParented.
    if (dct)
        for (const auto& [id, beast] : dct->Items())
            kinds.push_back({id, beast->Name(), beast->ParentID(), beast->SequenceID()});
    std::vector<int> ids = IDsOf(list.Items());
    const int result = TfmSelBeast::SelectBeast(kinds, ids, useWithParented);
    if (result == mrOk && dct) {
        list.Clear();
        for (int id : ids)
            if (TBeast* beast = dct->Find(id))
                list.Add(beast);
        // Set after any OK, even if the same kinds were confirmed.
        list.SetModified(true);
    }
    return result;
}

int SelectFermentCategories(TFermentCategoriesList& list, TFermentCategoryDct* dct)
{
    std::vector<TCheckListEntry> entries;
    // The null check sits in the loop condition, so a missing dictionary gives no entries.
    for (int i = 0; dct && i < dct->Count(); ++i)
        entries.push_back({dct->Items(i)->ID(), dct->Items(i)->Name()});
    std::vector<int> ids = IDsOf(list.Items());
    const int result = TfmSelObjects::SelectObjects(sotFermentCategories, entries, ids);
    if (result == mrOk && dct) {
        list.Clear();
        for (int id : ids)
            if (TFermentCategory* category = dct->GetByID(id))
                list.Add(category);
    }
    return result;
}

int SelectQlt(std::vector<TQltDctItem*>& list, TQltDct* dct)
{
    std::vector<TCheckListEntry> entries;
    if (dct)
        dct->ForEach([&](TQltDctItem* qlt) {
            // The 0 takes the place of the parent ID: nutrients are offered as a flat list.
            if (!qlt->IsVirtualNutrient())
                entries.push_back({qlt->ID(), qlt->Name(), 0, qlt->SequenceID()});
        });
    std::vector<int> ids = IDsOf(list);
    const int result = TfmSelObjects::SelectObjects(sotQlt, entries, ids);
    if (result == mrOk && dct) {
        list.clear();
        for (int id : ids)
            if (TQltDctItem* qlt = dct->GetByID(id))
                list.push_back(qlt);
    }
    return result;
}

int SelectQltGroups(std::vector<TQltGroup*>& list, TQltDct* dct)
{
    std::vector<TCheckListEntry> entries;
    // Tree nodes without an object have no name or position to show and are skipped.
    if (dct)
        for (const auto& [id, node] : dct->DctTree()->GroupsIdx())
            if (node->NodeObject())
                entries.push_back({id, node->NodeObject()->Name(), 0, node->NodeObject()->SequenceID()});
    std::vector<int> ids = IDsOf(list);
    const int result = TfmSelObjects::SelectObjects(sotQltGroup, entries, ids);
    if (result == mrOk && dct) {
        list.clear();
        for (int id : ids)
            if (TQltGroup* group = dct->GetGroup(id))
                list.push_back(group);
    }
    return result;
}
