// The number and name formats of the solver's dump files.

#include "solver/SimplexDump.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(SimplexDumpTest, GeneralFormatIsTheShortestWithFifteenDigits)
{
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {12.5, "12.5"},
        {-2, "-2"},
        {0.125, "0.125"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.00001, "0.00001"},
        {0.000001, "1E-6"},
        {-0.0000015, "-1.5E-6"},
        {1e30, "1E30"},
        {1.5e20, "1.5E20"},
        {123456789012345, "123456789012345"},
        {1234567890123456, "1.23456789012346E15"},
        {100, "100"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<double>::infinity(), "INF"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(text, FormatGeneral(value)) << value;
    EXPECT_EQ("0,25", FormatGeneral(0.25, ','));
}

TEST(SimplexDumpTest, NamesAreRightAlignedAndCutInCharacters)
{
    EXPECT_EQ(std::string(29, ' ') + "abc", FormatName32("abc"));
    EXPECT_EQ("abcdefghijabcdefghijabcdefghijab", FormatName32("abcdefghijabcdefghijabcdefghijabcdefghij"));
    // Cyrillic letters are two bytes each: 30 spaces before two of them,
    // and a cut after 32 letters, not 32 bytes.
    EXPECT_EQ(std::string(30, ' ') + "\xD0\xB0\xD0\xB1", FormatName32("\xD0\xB0\xD0\xB1"));
    std::string long40;
    for (int i = 0; i < 40; ++i)
        long40 += "\xD0\xB0";
    EXPECT_EQ(64u, FormatName32(long40).size());
}

} // namespace
