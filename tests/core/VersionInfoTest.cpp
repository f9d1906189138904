#include "core/Exceptions.h"
#include "core/VersionInfo.h"

#include <gtest/gtest.h>

TEST(VersionInfo, ParsesAndFormats)
{
    TAppVerInfo v(QStringLiteral("5.1.2.17"));
    EXPECT_EQ(v.Major(), 5);
    EXPECT_EQ(v.Build(), 17);
    EXPECT_EQ(v.AsString(), QStringLiteral("5.1.2.17"));
    EXPECT_EQ(v.GetShortVersion(), QStringLiteral("5.1"));
}
