#include "dictionaries/raw/RawDictionaries.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/FeedType.h"

void RegisterRawDictionaries()
{
    RegisterOwnedDictionary(TOwnedDct::FeedTypeList,
                            [](const TAppContext& ctx) { return std::make_unique<TFeedTypeList>(MainDatabaseOf(ctx)); });
}
