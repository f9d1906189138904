#include "tests/support/TestSupport.h"
#include "platform/network/SingleInstanceGuard.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <gtest/gtest.h>

TEST(SingleInstanceGuard, SecondHolderIsRefusedAndAsksTheFirstToComeForward)
{
    QTemporaryDir dir;
    TSingleInstanceGuard first(QStringLiteral("Global\\TestExStart"), dir.path());
    ASSERT_TRUE(first.Acquire());
    bool activated = false;
    first.OnActivateRequest = [&] { activated = true; };

    TSingleInstanceGuard second(QStringLiteral("Global\\TestExStart"), dir.path());
    EXPECT_FALSE(second.Acquire());
    EXPECT_TRUE(testing_support::WaitUntil([&] { return activated; }));
}

TEST(SingleInstanceGuard, ReleasedGuardCanBeTakenAgain)
{
    QTemporaryDir dir;
    {
        TSingleInstanceGuard first(QStringLiteral("X"), dir.path());
        ASSERT_TRUE(first.Acquire());
    }
    TSingleInstanceGuard again(QStringLiteral("X"), dir.path());
    EXPECT_TRUE(again.Acquire());
}
