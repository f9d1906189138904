#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

#include <gtest/gtest.h>

namespace {
struct TDecimalGuard {
    TFormatSettings saved = FormatSettings();
    explicit TDecimalGuard(QChar dec, QChar thousands = QLatin1Char(' '))
    {
        FormatSettings().DecimalSeparator = dec;
        FormatSettings().ThousandSeparator = thousands;
    }
    ~TDecimalGuard() { FormatSettings() = saved; }
};
} // namespace

TEST(Format, PlaceholdersOfTheMessageTable)
{
    TDecimalGuard guard(QLatin1Char('.'), QLatin1Char(','));
    const struct { QString fmt; QVariantList args; QString expected; } cases[] = {
        {QStringLiteral("%s и %d"), {QStringLiteral("a"), 5}, QStringLiteral("a и 5")},
        {QStringLiteral("%1:s-%0:s-%s"), {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}, QStringLiteral("y-x-y")},
        {QStringLiteral("[%5d|%-5d]"), {42, 42}, QStringLiteral("[   42|42   ]")},
        {QStringLiteral("%.3d"), {7}, QStringLiteral("007")},
        {QStringLiteral("%f"), {1.5}, QStringLiteral("1.50")},
        {QStringLiteral("%.1f"), {-0.04}, QStringLiteral("0.0")},
        {QStringLiteral("%.0f"), {2.5}, QStringLiteral("3")},
        {QStringLiteral("%n"), {1234567.891}, QStringLiteral("1,234,567.89")},
        {QStringLiteral("%g"), {0.1}, QStringLiteral("0.1")},
        {QStringLiteral("%g"), {100.0}, QStringLiteral("100")},
        {QStringLiteral("%.3g"), {3.14159}, QStringLiteral("3.14")},
        {QStringLiteral("%*d"), {4, 7}, QStringLiteral("   7")},
        {QStringLiteral("100%%"), {}, QStringLiteral("100%")},
        {QStringLiteral("%x"), {255}, QStringLiteral("FF")},
        {QStringLiteral("%.2s"), {QStringLiteral("abc")}, QStringLiteral("ab")},
        {QStringLiteral("%s"), {QStringLiteral("a"), QStringLiteral("surplus")}, QStringLiteral("a")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.fmt, c.args), c.expected) << c.fmt.toStdString();
}

TEST(Format, MissingOrMismatchedArgumentsFail)
{
    EXPECT_THROW(Format(QStringLiteral("%s %s"), {QStringLiteral("one")}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%d"), {QStringLiteral("text")}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%s"), {42}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%f"), {QStringLiteral("1.5")}), EConvertError);
}

TEST(Format, DecimalSeparatorOfTheProgram)
{
    TDecimalGuard guard(QLatin1Char(','), QChar(0x00A0));
    EXPECT_EQ(Fmt(QStringLiteral("%.2f"), 3.14159), QStringLiteral("3,14"));
    EXPECT_EQ(Fmt(QStringLiteral("%n"), 1234.5), QStringLiteral("1\u00A0234,50"));
    EXPECT_EQ(FloatToStr(0.25), QStringLiteral("0,25"));
}

TEST(Format, FloatToStrIsShortest)
{
    TDecimalGuard guard(QLatin1Char('.'));
    const struct { double value; const char* expected; } cases[] = {
        {0, "0"}, {1, "1"}, {-2.5, "-2.5"}, {0.1 + 0.2, "0.3"}, {1e20, "1E20"}, {1.5e-7, "1.5E-7"},
        {123456789012345.0, "123456789012345"}, {0.00001, "0.00001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.value), QString::fromLatin1(c.expected)) << c.value;
}

// Halves are decided on the exact binary value: a real tie goes away from
// zero, a value just below or above one goes where it lies.
TEST(Format, RoundingDecidesOnTheExactValue)
{
    TDecimalGuard guard(QLatin1Char('.'));
    const struct { const char* fmt; double value; const char* expected; } cases[] = {
        {"%.2f", 1.125, "1.13"},  {"%.2f", -1.125, "-1.13"}, {"%.1f", 0.25, "0.3"},  {"%.0f", 0.5, "1"},
        {"%.2f", 1.005, "1.00"},  {"%.2f", 2.675, "2.67"},   {"%.3f", 9.9995, "9.999"},
        {"%.0f", 0.49999999999999994, "0"},                  {"%.2f", 1e14 + 0.125, "100000000000000.13"},
        {"%.2f", 0.995, "0.99"},  {"%.2f", 0.9950000000000001, "1.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fmt(QString::fromLatin1(c.fmt), c.value), QString::fromLatin1(c.expected)) << c.fmt << " " << c.value;
    // A 16-digit integer held exactly: its 15-digit rounding is a real tie.
    EXPECT_EQ(FloatToStr(1234567890123455.0), QStringLiteral("1.23456789012346E15"));
    EXPECT_EQ(FloatToStr(1234567890123454.0), QStringLiteral("1.23456789012345E15"));
}

TEST(Format, FormatFloatPictures)
{
    TDecimalGuard guard(QLatin1Char('.'), QLatin1Char(','));
    const struct { const char* picture; double value; const char* expected; } cases[] = {
        {"0.00", 3.14159, "3.14"},
        {"0.00", -0.001, "0.00"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"0.###", 2.5, "2.5"},
        {"0.###", 2.0, "2"},
        {"#.##", 0.5, ".5"},
        {"0", 2.5, "3"},
        {"0.0;(0.0);zero", -1.25, "(1.3)"},
        {"0.0;(0.0);zero", 0.0, "zero"},
        {"0.00 \"кг\"", 1.0, "1.00 кг"},
        {"000", 7.0, "007"},
        {"0.00E+00", 1234.5, "1.23E+03"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.picture), c.value), QString::fromUtf8(c.expected)) << c.picture;
}

TEST(Format, AbsurdWidthsAreRefused)
{
    EXPECT_THROW(Format(QStringLiteral("%99999999999d"), {1}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%.99999999999f"), {1.0}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%*d"), {2000000000, 1}), EConvertError);
    EXPECT_EQ(Format(QStringLiteral("%3d"), {1}), QStringLiteral("  1"));
}
