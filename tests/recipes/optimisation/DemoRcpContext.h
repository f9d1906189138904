#pragma once
// The demo set read from a copy of the distribution database.

#include "tests/recipes/model/RecipeDbCopy.h"
#include "tests/support/DemoRcpContext.h"

struct TDemoDbContext : TDemoRcpContext {
    ::testing::AssertionResult Open(const QString& fileName)
    {
        if (::testing::AssertionResult opened = Copy.Open(*this, fileName); !opened)
            return opened;
        Load(Copy.Db.get());
        return ::testing::AssertionSuccess();
    }
    ~TDemoDbContext() override { Unload(); }
    TRecipeDbCopy Copy;
};
