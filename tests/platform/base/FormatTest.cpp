#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

#include <QDate>
#include <QLocale>

#include <clocale>
#include <gtest/gtest.h>
#include <limits>

namespace {
struct TDecimalGuard {
    TFormatSettings saved = FormatSettings();
    explicit TDecimalGuard(QChar dec, QChar thousands = QLatin1Char(' '))
    {
        EditFormatSettings().DecimalSeparator = dec;
        EditFormatSettings().ThousandSeparator = thousands;
    }
    ~TDecimalGuard() { EditFormatSettings() = saved; }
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

// What the user reads takes a locale's separators and short dates; the
// plain text of a number keeps its point for files and settings.
TEST(Format, ALocaleGivesItsSeparatorsAndDatesAndThePlainTextKeepsItsPoint)
{
    TDecimalGuard guard(QLatin1Char('.'), QLatin1Char(','));
    struct TCase {
        QLocale Locale;
        const char* Number;
        const char* Date;
    };
    const TCase cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), "28\u00A0243,12", "18.12.2026"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "28,243.12", "18/12/2026"},
        {QLocale(QLocale::German, QLocale::Germany), "28.243,12", "18.12.26"},
        // The C locale would name the month: digits instead.
        {QLocale::c(), "28,243.12", "18.12.2026"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Locale.name().toStdString());
        ApplyLocaleFormats(c.Locale);
        EXPECT_EQ(Fmt(QStringLiteral("%.2n"), 28243.12), QString::fromUtf8(c.Number));
        EXPECT_EQ(DateToStr(QDate(2026, 12, 18)), QString::fromLatin1(c.Date));
        EXPECT_EQ(FloatToPlainStr(0.25), QStringLiteral("0.25"));
        EXPECT_EQ(FloatToPlainStr(-1234.5), QStringLiteral("-1234.5"));
    }
    EXPECT_EQ(DateToStr(QDate()), QString());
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

// The formatting of Delphi's run-time library, case by case. Where Free
// Pascal 3.2 gives another text the case says so; Delphi's documented rule
// is the one kept.
TEST(Format, FormatFloatAsDelphiDocumentsIt)
{
    TDecimalGuard guard(QLatin1Char('.'), QLatin1Char(','));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct { const char* picture; double value; const char* expected; } cases[] = {
        // "#" shows no digit the number does not have (the help's "#.##" of 0).
        {"#", 0.2, ""},
        {"#", 0.0, ""},
        {"#.##", 0.0, ""},
        {"#.##", 0.5, ".5"},
        {"#", 0.7, "1"},
        // An empty section for positive values: the general format.
        {";-0.0", 1.5, "1.5"},
        {";-0.0", -1.5, "-1.5"},
        {";-0.0", 0.0, "0"},
        {"", 1.5, "1.5"},
        // Scientific pictures: as many digits as places, halves away from zero.
        {"0.###E+0", 1234.5, "1.235E+3"},
        {"0.###E+0", 1234.4, "1.234E+3"},
        {"0.00E+00", 4.9406564584124654e-324, "4.94E-324"},
        {"0.00E+00", 2.2250738585072009e-308, "2.23E-308"},
        {"#.###E-0", 1234.0, "1.234E3"},
        {"#.###E-0", 0.0, "0E0"},
        {"#.###E-0", 0.5, "5E-1"},
        {"0.000E+00", -1234.0, "-1.234E+03"},
        {"00.00E+00", 1234.5, "12.35E+02"},
        // Beyond 18 digits before the point: the general format (Free Pascal
        // switches at 16 already).
        {"0", 1e17, "100000000000000000"},
        {"0", 1e18, "1E18"},
        {"#,##0.00", 1.5e19, "1.5E19"},
        {"0.0;(0.0)", -2e20, "-2E20"},
        // More than 18 decimals: 18 significant digits, then zeros (Free
        // Pascal: 17 digits, "0.10000000000000001000").
        {"0.00000000000000000000", 0.5, "0.50000000000000000000"},
        {"0.00000000000000000000", 0.1, "0.10000000000000000600"},
        // Not a number and the infinities (Free Pascal: "Nan", "+Inf").
        {"0.00", nan, "NAN"},
        {"0.00", inf, "INF"},
        {"0.00", -inf, "-INF"},
        {"0.###E+0", inf, "INF"},
        {"#,##0.00;(#,##0.00)", -1234.567, "(1,234.57)"},
        // A comma anywhere among the placeholders asks for thousand
        // separators and is never shown itself.
        {",0.###", 30.0, "30"},
        {",0.###", 1234567.891, "1,234,567.891"},
        {"0,.###", 1234567.891, "1,234,567.891"},
        {",#", 1234.0, "1,234"},
        {",0.00", 0.5, "0.50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.picture), c.value), QString::fromUtf8(c.expected))
            << c.picture << " " << c.value;
}

TEST(Format, FormatAsDelphiDocumentsIt)
{
    TDecimalGuard guard(QLatin1Char('.'), QLatin1Char(','));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct { const char* fmt; QVariant value; const char* expected; } cases[] = {
        {"%f", 3.0, "3.00"},
        {"%u", QVariant::fromValue(qint64(-1)), "18446744073709551615"},
        {"%u", -1, "4294967295"},
        {"%u", QVariant::fromValue(qint64(1) << 40), "1099511627776"},
        {"%d", QVariant::fromValue(qint64(-5)), "-5"},
        {"%x", QVariant::fromValue(qint64(-1)), "FFFFFFFFFFFFFFFF"},
        {"%x", -1, "FFFFFFFF"},
        // 18 significant digits, then zeros (Free Pascal: "123.456000000000000003").
        {"%.18f", 123.456, "123.456000000000003000"},
        {"%.18f", 0.1, "0.100000000000000006"},
        {"%.2f", 1e20, "1E20"},
        {"%.2f", nan, "NAN"},
        {"%e", nan, "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(QString::fromLatin1(c.fmt), {c.value}), QString::fromLatin1(c.expected)) << c.fmt;
    // The number placeholders take no integer.
    for (const char* fmt : {"%f", "%e", "%g", "%n", "%m", "%.1f"})
        EXPECT_THROW(Format(QString::fromLatin1(fmt), {3}), EConvertError) << fmt;
    EXPECT_THROW(Format(QStringLiteral("%f"), {QVariant::fromValue(qint64(3))}), EConvertError);
    // A precision below the decimals leaves zeros (Free Pascal: "1.234568").
    EXPECT_EQ(FloatToStrF(1.23456789, TFloatFormat::ffFixed, 4, 6), QStringLiteral("1.235000"));
    EXPECT_EQ(FloatToStrF(1234567890123.456, TFloatFormat::ffFixed, 15, 2), QStringLiteral("1234567890123.46"));
}

TEST(Format, AbsurdWidthsAreRefused)
{
    EXPECT_THROW(Format(QStringLiteral("%99999999999d"), {1}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%.99999999999f"), {1.0}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%*d"), {2000000000, 1}), EConvertError);
    EXPECT_EQ(Format(QStringLiteral("%3d"), {1}), QStringLiteral("  1"));
}

// Under a locale whose decimal point is a comma (the process takes the
// user's locale at start) numbers are still written digit for digit.
TEST(Format, NumbersDoNotDependOnTheCLibrarysLocale)
{
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "ru_RU.UTF-8"))
        GTEST_SKIP() << "ru_RU.UTF-8 is not installed (scripts/setup makes it)";
    const QString fixed = FloatToStrF(1480, TFloatFormat::ffFixed, 15, 2);
    const QString number = FloatToStrF(1234567.891, TFloatFormat::ffNumber, 15, 2);
    std::setlocale(LC_NUMERIC, saved.c_str());
    const QChar dec = FormatSettings().DecimalSeparator;
    EXPECT_EQ(fixed, QStringLiteral("1480") + dec + QStringLiteral("00"));
    EXPECT_EQ(number, QStringLiteral("1") + FormatSettings().ThousandSeparator + QStringLiteral("234")
                          + FormatSettings().ThousandSeparator + QStringLiteral("567") + dec + QStringLiteral("89"));
}
