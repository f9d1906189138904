#include "dictionaries/raw/FeedType.h"

#include "core/QueryHelpers.h"
#include "dictionaries/reference/RawContext.h"

void TFeedTypeList::Load()
{
    FItems.clear();
    TFbDatabase* db = FRaws->MainDatabase();
    IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select   FEED_TYPE_ID,   FEED_TYPE_NAME from v_feed_types"));
    for (; !q->Eof(); q->Next())
        FItems.push_back(std::make_unique<TFeedType>(q->Fields(0).AsInteger(), TrimmedText(q->Fields(1))));
}

TFeedType* TFeedTypeList::GetByID(int id) const
{
    for (const auto& type : FItems)
        if (type->ID() == id)
            return type.get();
    return nullptr;
}
