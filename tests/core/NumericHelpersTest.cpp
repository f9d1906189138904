/*
 * Checks the rounding, percentage and spline helpers against worked values, mostly in tables where
 * a row is one call and its result. Interpolate changes its argument in place: right of the last
 * node it gives the last ordinate, left of the first it returns false and leaves the argument
 * alone.
 */
#include "core/NumericHelpers.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

TEST(NumericHelpers, RoundToDigits)
{
    // Halves go away from zero, and negative digits round left of the point: 15 with -1 gives 20.
    // With up set, 2.21 becomes 2.3 but an exact 2.2 stays.
    const struct { double x; int digits; bool up; double expected; } cases[] = {
        {2.25, 1, false, 2.3}, {-2.25, 1, false, -2.3}, {2.21, 1, true, 2.3}, {2.2, 1, true, 2.2},
        {1.23456789, 15, false, 1.23456789}, {15, -1, false, 20}, {-15, -1, false, -20},
        {0.125, 2, false, 0.13}, {1e28, 2, false, 1e28}, {123.4567, 0, false, 123},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundToDigits(c.x, c.digits, c.up), c.expected) << c.x << " " << c.digits;
}

TEST(NumericHelpers, RoundToFive)
{
    // The results fit a fraction dropped first: 22.9 counts as 22 and gives 20, though 25 is
    // nearer.
    const struct { double x, expected; } cases[] = {
        {23, 25}, {22.9, 20}, {27.5, 25}, {28, 30}, {20.7, 20}, {-23, -25}, {-20.3, -20}, {0, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundToFive(c.x), c.expected) << c.x;
}

TEST(NumericHelpers, PercentsAndComparisons)
{
    EXPECT_DOUBLE_EQ(OutOfRangePercent(10, 20, 8), -20);
    EXPECT_DOUBLE_EQ(OutOfRangePercent(10, 20, 25), 25);
    // A lower bound of 0 has no percentage, so the result is 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(OutOfRangePercent(0, 20, -5), 0);
    EXPECT_TRUE(FloatsEqualWithinPercent(100, 104, 5));
    EXPECT_FALSE(FloatsEqualWithinPercent(100, 106, 5));
    EXPECT_FALSE(FloatsEqualWithinPercent(-1, 1, 50));
    EXPECT_TRUE(FloatsEqualWithinPercent(0.005, 0.00505, 5));
    EXPECT_TRUE(DiffersByMoreThanPercent(100, 110, 5));
    EXPECT_FALSE(DiffersByMoreThanPercent(0, 110, 5));
    EXPECT_DOUBLE_EQ(AddPercent(100, 10), 110);
    // A negative percent undoes the positive one: 110 / 1.1 = 100, not 110 - 11 = 99.
    EXPECT_DOUBLE_EQ(AddPercent(110, -10), 100);
    EXPECT_DOUBLE_EQ(SafeDiv(1, 0, 7), 7);
    EXPECT_DOUBLE_EQ(ZeroIfBelow(1e-9, 1e-6), 0);
    EXPECT_DOUBLE_EQ(RoundToTens(-25), -30);
}

TEST(NumericHelpers, CubicSpline)
{
    TCubicInterpolation spline({0, 1, 2}, {0, 1, 0});
    double v = 0.5;
    EXPECT_TRUE(spline.Interpolate(v));
    // With zero second derivatives at the ends the middle one is -3, so the value is 0.5 + 0.1875.
    EXPECT_DOUBLE_EQ(v, 0.6875);
    v = 3;
    EXPECT_TRUE(spline.Interpolate(v));
    EXPECT_DOUBLE_EQ(v, 0);
    v = -1;
    EXPECT_FALSE(spline.Interpolate(v));
    EXPECT_DOUBLE_EQ(v, -1);
    v = 1;
    EXPECT_TRUE(spline.Interpolate(v));
    EXPECT_DOUBLE_EQ(v, 1);
}

TEST(NumericHelpers, SplineRefusesRepeatedAbscissaAndTooFewPoints)
{
    try {
        TCubicInterpolation spline({0, 1, 1}, {0, 1, 2});
        FAIL() << "no error";
    } catch (const EMathError& e) {
        // The text ends in a backslash and the letter n, not in a line break.
        EXPECT_EQ(e.Message(), QStringLiteral("Error spline, x[2]=x[1]\\n"));
    }
    EXPECT_THROW(TCubicInterpolation({0}, {0}), EMathError);
    EXPECT_THROW(TCubicInterpolation({0, 1}, {0}), EMathError);
}

TEST(NumericHelpers, SplineThroughTwoPointsIsTheirStraightLine)
{
    TCubicInterpolation line({1, 3}, {10, 30});
    struct C {
        double At, Expected;
        bool Inside;
    };
    for (const C& c : {C{1, 10, true}, C{2, 20, true}, C{2.5, 25, true}, C{3, 30, true}, C{6, 30, true}, C{0.5, 0.5, false}}) {
        double v = c.At;
        EXPECT_EQ(line.Interpolate(v), c.Inside) << c.At;
        EXPECT_DOUBLE_EQ(v, c.Expected) << c.At;
    }
}
