// The application's slot of this subsystem that exists so far: the feed
// types, made and loaded on first use.
#include "app/ThisApp.h"
#include "dictionaries/raw/FeedType.h"

namespace {
const bool kRegistered = [] {
    RegisterOwnedDictionary(TOwnedDct::FeedTypeList,
                            [](TThisApp& app) { return std::make_unique<TFeedTypeList>(MainDatabaseOf(app)); });
    return true;
}();
} // namespace
