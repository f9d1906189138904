#include "platform/base/ScopeGuard.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

TEST(ScopeGuard, TheStepRunsOnEveryWayOut)
{
    int runs = 0;
    {
        const auto step = ScopeExit([&] { ++runs; });
    }
    EXPECT_EQ(runs, 1);
    try {
        const auto step = ScopeExit([&] { ++runs; });
        throw Exception(QStringLiteral("first"));
    } catch (const Exception&) {
    }
    EXPECT_EQ(runs, 2);
    {
        auto step = ScopeExit([&] { ++runs; });
        step.Dismiss();
    }
    EXPECT_EQ(runs, 2);
}

TEST(ScopeGuard, TheFirstErrorIsTheOneReported)
{
    // A failing step on the way out of an error is dropped ...
    try {
        const auto step = ScopeExit([] { throw Exception(QStringLiteral("step")); });
        throw Exception(QStringLiteral("first"));
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("first"));
    }
    // ... while a failing step of a scope that ends well is the error.
    try {
        const auto step = ScopeExit([] { throw Exception(QStringLiteral("step")); });
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("step"));
        return;
    }
    ADD_FAILURE() << "the step's error was lost";
}
