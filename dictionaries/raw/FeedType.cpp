/*
 * Fills the feed type list from the store and finds entries by key; Load frees the previous
 * objects, so pointers handed out earlier end with it.
 */
#include "dictionaries/raw/FeedType.h"

#include "dictionaries/raw/storage/RawModelListsStore.h"
#include "dictionaries/reference/RawContext.h"

void TFeedTypeList::Load()
{
    FItems.clear();
    for (const TRawListRow& row : TRawModelListsStore(FRaws->MainDatabase()).FeedTypes())
        FItems.push_back(std::make_unique<TFeedType>(row.ID, row.Name));
}

TFeedType* TFeedTypeList::GetByID(int id) const
{
    for (const auto& type : FItems)
        if (type->ID() == id)
            return type.get();
    return nullptr;
}
