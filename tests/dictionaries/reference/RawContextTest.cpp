// The raw materials' view reads the context it is built over, and a
// reference dictionary made with a context reads that context's database.
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/Currency.h"
#include "dictionaries/reference/RawContext.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(RawContextTest, RawBlockingFollowsTheDevelopersModeOfTheContext)
{
    TAppContext app;
    TAppRawContext raws(app);
    EXPECT_FALSE(raws.EnableRawBlocking()) << "no mode given: no blocking";
    bool debug = true;
    app.DebugMode = [&debug] { return debug; };
    EXPECT_TRUE(raws.EnableRawBlocking());
    debug = false;
    EXPECT_FALSE(raws.EnableRawBlocking());
}

TEST(RawContextTest, AReferenceDictionaryReadsTheDatabaseOfItsOwnContext)
{
    int asked = 0;
    TAppContext own;
    own.Database = [&asked]() -> TFbDatabase* {
        ++asked;
        return nullptr;
    };
    TCurrencyDct currencies(&own);
    EXPECT_THROW(currencies.Load(), Exception) << "no database in its context";
    EXPECT_EQ(asked, 1);
}

} // namespace
