/*
 * Checks how TAppVerInfo reads, prints and compares versions of four numeric parts, and two
 * smaller helpers from the same header: copying id lists and turning a date period into day
 * numbers. No database or application is needed.
 */
#include "core/VersionInfo.h"
#include "platform/base/Exceptions.h"

#include <QDate>
#include <gtest/gtest.h>

TEST(VersionInfo, ParsesFormatsAndShortens)
{
    TAppVerInfo v(QStringLiteral("5.1.2.17"));
    EXPECT_EQ(v.Major(), 5);
    EXPECT_EQ(v.Minor(), 1);
    EXPECT_EQ(v.Release(), 2);
    EXPECT_EQ(v.Build(), 17);
    EXPECT_EQ(v.AsString(), QStringLiteral("5.1.2.17"));
    EXPECT_EQ(v.GetShortVersion(), QStringLiteral("5.1"));
}

TEST(VersionInfo, PartialTextsFillWithZeros)
{
    // Missing parts count as 0. A dot may end the text after the third part, but not after the
    // second, as the next test shows.
    const struct { const char* text; const char* expected; } cases[] = {
        {"", "0.0.0.0"}, {"5", "5.0.0.0"}, {"5.1", "5.1.0.0"}, {"5.1.2.", "5.1.2.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TAppVerInfo(QString::fromLatin1(c.text)).AsString(), QString::fromLatin1(c.expected)) << c.text;
}

TEST(VersionInfo, BadPiecesRaiseAndKeepWhatWasRead)
{
    TAppVerInfo v;
    // Parts are stored as they are read, so a failed call leaves the object partly changed: 5 and
    // 1 are already in.
    EXPECT_THROW(v.SetAsString(QStringLiteral("5.1.")), EConvertError);
    EXPECT_EQ(v.Major(), 5);
    EXPECT_EQ(v.Minor(), 1);
    EXPECT_THROW(v.SetAsString(QStringLiteral("5.1.2.3.4")), EConvertError);
    EXPECT_THROW(v.SetAsString(QStringLiteral("5.a")), EConvertError);
}

TEST(VersionInfo, ComparisonIsWeightedByLevel)
{
    // The first differing part decides, and only its sign counts: a build lower by 9 gives -100,
    // not -900. The weights are 100, 10000, 1000000 and 100000000 from build up to major.
    EXPECT_EQ(TAppVerInfo(QStringLiteral("5.1.0.0")).Compare(QStringLiteral("5.1.0.9")), -100);
    EXPECT_EQ(TAppVerInfo(QStringLiteral("6.0.0.0")).Compare(QStringLiteral("5.9.9.9")), 100000000);
    EXPECT_EQ(TAppVerInfo(QStringLiteral("5.2.0.0")).Compare(QStringLiteral("5.1.9.9")), 1000000);
    EXPECT_EQ(TAppVerInfo(QStringLiteral("5.1.1.0")).Compare(QStringLiteral("5.1.2.0")), -10000);
    EXPECT_EQ(TAppVerInfo(QStringLiteral("5.1.1.0")).Compare(QStringLiteral("5.1.1.0")), 0);
}

TEST(VersionInfo, ValidVersionTexts)
{
    EXPECT_TRUE(TAppVerInfo::IsValidVerString(QStringLiteral("1.2.3")));
    // Only the characters are checked, digits and dots, not the shape; an empty text passes too.
    EXPECT_TRUE(TAppVerInfo::IsValidVerString(QStringLiteral("..")));
    EXPECT_TRUE(TAppVerInfo::IsValidVerString(QString()));
    EXPECT_FALSE(TAppVerInfo::IsValidVerString(QStringLiteral("1.2a")));
}

TEST(VersionInfo, IdListsAndPeriods)
{
    auto list = NewGCIDList();
    list->IDList() = {3, 1, 2};
    // Starts non-empty to show that assigning replaces the old content, and keeps the source's
    // order unsorted.
    TIntList copy{9};
    AssignIntList(copy, list->IDList());
    EXPECT_EQ(copy, (TIntList{3, 1, 2}));

    TDatePeriod period;
    period.Finish = QDate(2024, 1, 1);
    // An unset start gives 0, and so does the negative one below. Days are counted from 30
    // December 1899, which makes 1 January 2024 day 45292.
    EXPECT_EQ(DatePeriodStart(period), 0);
    EXPECT_EQ(DatePeriodFinish(period), 45292);
    period.Start = -5.0;
    EXPECT_EQ(DatePeriodStart(period), 0);
}
