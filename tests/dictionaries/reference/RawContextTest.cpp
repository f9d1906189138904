// The raw materials' default view reads the application's context, and a
// reference dictionary made with a context reads that context's database.
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/Currency.h"
#include "dictionaries/reference/RawContext.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

namespace {

class RawContextTest : public ::testing::Test {
protected:
    void SetUp() override { SetAppContext(&App); }
    void TearDown() override { SetAppContext(nullptr); }
    TAppContext App;
};

TEST_F(RawContextTest, RawBlockingFollowsTheDevelopersModeOfTheContext)
{
    EXPECT_FALSE(RawContext().EnableRawBlocking()) << "no mode given: no blocking";
    bool debug = true;
    App.DebugMode = [&debug] { return debug; };
    EXPECT_TRUE(RawContext().EnableRawBlocking());
    debug = false;
    EXPECT_FALSE(RawContext().EnableRawBlocking());
}

TEST_F(RawContextTest, AReferenceDictionaryReadsTheDatabaseOfItsOwnContext)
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
