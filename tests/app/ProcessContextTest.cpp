// The process-wide lookups of the application: the raw materials' view and
// the list windows' host follow the context made process-wide, and a host
// of a scope takes precedence while it lives.
#include "app/ProcessContext.h"

#include <gtest/gtest.h>

namespace {

class ProcessContextTest : public ::testing::Test {
protected:
    void SetUp() override { SetAppContext(&App); }
    void TearDown() override { SetAppContext(nullptr); }
    TAppContext App;
};

TEST_F(ProcessContextTest, RawBlockingFollowsTheDevelopersModeOfTheContext)
{
    EXPECT_FALSE(RawContext().EnableRawBlocking()) << "no mode given: no blocking";
    bool debug = true;
    App.DebugMode = [&debug] { return debug; };
    EXPECT_TRUE(RawContext().EnableRawBlocking());
    debug = false;
    EXPECT_FALSE(RawContext().EnableRawBlocking());
}

TEST_F(ProcessContextTest, AHostOfAScopeComesBeforeTheContextsHost)
{
    TBrowserHost own;
    own.UseACL = [] { return true; };
    App.Browsers = &own;
    EXPECT_TRUE(BrowserHost().UsesACL());
    {
        TBrowserHost scoped;
        const TBrowserHostScope scope(scoped);
        EXPECT_FALSE(BrowserHost().UsesACL());
    }
    EXPECT_TRUE(BrowserHost().UsesACL());
    SetAppContext(nullptr);
    EXPECT_FALSE(BrowserHost().UsesACL()) << "no context: the defaults";
}

} // namespace
