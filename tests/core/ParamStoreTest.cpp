/*
 * Checks TParamStore, an ordered bag of named QVariant values, purely through its public calls.
 * Each test fills a bag of its own, so nothing carries over between tests. Names() and Values()
 * are read side by side: the same index in both belongs to one entry, and entries stand in the
 * order in which they were first set.
 */
#include "core/ParamStore.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

TEST(ParamStore, NamesFoldLatinLettersOnly)
{
    TParamStore bag;
    bag.SetVar(QStringLiteral("Rcp"), 1);
    EXPECT_TRUE(bag.CheckExists(QStringLiteral("RCP")));
    EXPECT_EQ(bag.GetVar(QStringLiteral("rcp")).toInt(), 1);
    EXPECT_EQ(bag.Names()[0], QStringLiteral("RCP"));
    bag.SetVar(QStringLiteral("имя"), 1);
    bag.SetVar(QStringLiteral("ИМЯ"), 2);
    // One entry for RCP plus two for the Cyrillic spellings, which stay distinct because they
    // differ in case.
    EXPECT_EQ(bag.Count(), 3);
}

TEST(ParamStore, ResettingKeepsThePositionOfTheFirstSetting)
{
    TParamStore bag;
    bag.SetVar(QStringLiteral("a"), 1);
    bag.SetVar(QStringLiteral("b"), 2);
    bag.SetVar(QStringLiteral("A"), 3);
    ASSERT_EQ(bag.Count(), 2);
    EXPECT_EQ(bag.Names()[0], QStringLiteral("A"));
    EXPECT_EQ(bag.Values()[0].toInt(), 3);
}

TEST(ParamStore, MissingNameRaisesWithTheNameAsWritten)
{
    TParamStore bag;
    try {
        bag.GetVar(QStringLiteral("Excel.FileName"));
        // FAIL() returns from the test without throwing, so the handler below sees only what
        // GetVar raised.
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Variable with name \"Excel.FileName\" not found in param storage"));
    }
}

TEST(ParamStore, ObjectsAndClear)
{
    TParamStore bag;
    // A local variable: the bag may hold its address but must not free it.
    int object = 0;
    bag.SetObjectVar(QStringLiteral("obj"), &object);
    EXPECT_EQ(bag.GetObjectVar<int>(QStringLiteral("obj")), &object);
    bag.SetObjectVar(QStringLiteral("none"), nullptr);
    EXPECT_EQ(bag.GetObjectVar<int>(QStringLiteral("none")), nullptr);
    // A null pointer is kept as the number 0, so the entry exists and differs from a null
    // QVariant.
    EXPECT_FALSE(bag.GetVar(QStringLiteral("none")).isNull());
    EXPECT_EQ(bag.GetVar(QStringLiteral("none")).toULongLong(), 0u);
    bag.SetCanceled(true);
    bag.Clear();
    // Clear empties the entries but leaves the cancel flag as it was set.
    EXPECT_TRUE(bag.Canceled());
    EXPECT_EQ(bag.Count(), 0);
}

TEST(ParamStore, AddOverwritesInPlaceAndAppends)
{
    TParamStore src, dest;
    dest.SetVar(QStringLiteral("x"), 0);
    dest.SetVar(QStringLiteral("b"), 0);
    src.SetVar(QStringLiteral("a"), 1);
    src.SetVar(QStringLiteral("b"), 2);
    src.SetVar(QStringLiteral("c"), 3);
    // The result counts the entries taken from src, overwritten ones included: 3 here, although
    // dest grows only from 2 to 4 (X, B, A, C).
    EXPECT_EQ(dest.Add(&src), 3);
    ASSERT_EQ(dest.Count(), 4);
    EXPECT_EQ(dest.Names()[1], QStringLiteral("B"));
    EXPECT_EQ(dest.Values()[1].toInt(), 2);
    EXPECT_EQ(dest.Names()[3], QStringLiteral("C"));
    EXPECT_EQ(dest.Add(nullptr), 0);
    EXPECT_EQ(src.AppendTo(nullptr), 0);
}

TEST(ParamStore, FromString)
{
    TParamStore bag;
    // Semicolons inside quotes do not split, a doubled quote gives one, and the trailing word
    // without "=" yields an entry with empty name and value.
    bag.FromString(QStringLiteral("first=1; second='text; more ''text''' third"));
    ASSERT_EQ(bag.Count(), 3);
    EXPECT_EQ(bag.GetVar(QStringLiteral("first")), QVariant(QStringLiteral("1")));
    EXPECT_EQ(bag.GetVar(QStringLiteral("second")).toString(), QStringLiteral("text; more 'text'"));
    EXPECT_EQ(bag.Names()[2], QString());
    EXPECT_EQ(bag.Values()[2].toString(), QString());
}
