/*
 * Pins down the small value helpers with fixed inputs and expected results: GUID texts, variants
 * turned into numbers, numbers typed by users, strings and bit masks, dates and the stopwatch. The
 * tests do not build on each other. The number test edits the format settings shared by the whole
 * program, so it copies them first and puts them back at its end. Much of the checking is about
 * empty, null and unreadable input, because neighbouring helpers answer it differently: some give
 * zero, some return false and some throw.
 */
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/PerfTimer.h"
#include "platform/base/Strings.h"
#include "platform/base/Values.h"

#include <gtest/gtest.h>

TEST(Values, GuidTexts)
{
    const QUuid guid = NewGUID();
    const QString text = GUIDToStrNoBraces(guid);
    // 32 hexadecimal digits and four hyphens; braces would make it 38.
    EXPECT_EQ(text.size(), 36);
    EXPECT_EQ(text, text.toUpper());
    EXPECT_EQ(StrToGUIDNoBraces(text.toLower()), guid);
    EXPECT_TRUE(StrToGUIDNoBraces(QString()).isNull());
    try {
        // Braces are an error here, not an optional form, and the message quotes the refused text
        // with them.
        StrToGUIDNoBraces(QLatin1Char('{') + text + QLatin1Char('}'));
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'{%1}' is not a valid GUID value").arg(text));
    }
    // Length and hyphens are right; the X is refused because it is no hexadecimal digit.
    EXPECT_THROW(StrToGUIDNoBraces(QStringLiteral("X2345678-1234-1234-1234-123456789012")), EConvertError);
}

TEST(Values, NullableConversions)
{
    EXPECT_TRUE(IntToVarOrNull(0).isNull());
    EXPECT_EQ(IntToVarOrNull(5).toInt(), 5);
    EXPECT_TRUE(FloatToVarOrNull(0.0).isNull());
    EXPECT_TRUE(DateTimeToVarOrNull(0).isNull());
    EXPECT_EQ(VarToIntZ(QVariant()), 0);
    // An invalid variant counts as 0, but a typed null int throws, so the two kinds of null are
    // not interchangeable here.
    EXPECT_THROW(VarToIntZ(QVariant(QMetaType::fromType<int>(), nullptr)), EVariantError);
    EXPECT_THROW(VarToIntZ(QVariant(QStringLiteral("abc"))), EVariantError);
    // Unlike the integer helper, the float one turns unreadable text into 0 without an error.
    EXPECT_EQ(VarToFloatZ(QVariant(QStringLiteral("abc"))), 0);
    EXPECT_EQ(VarToFloatZ(QVariant(QString())), 0);
    EXPECT_DOUBLE_EQ(VarToFloatZ(QVariant(2.5)), 2.5);

    // Text is true for "true", "yes" and "1" in any letter case, while a number is true when it is
    // not zero. So the text "2" is false and the number 2 is true.
    const struct { QVariant v; bool expected; } bools[] = {
        {QStringLiteral("True"), true}, {QStringLiteral("tRUE"), true}, {QStringLiteral("YES"), true},
        {QStringLiteral("1"), true}, {QStringLiteral("2"), false}, {QStringLiteral("да"), false},
        {2, true}, {0, false}, {QVariant(QMetaType::fromType<int>(), nullptr), false},
    };
    for (const auto& c : bools)
        EXPECT_EQ(VarToBoolZ(c.v), c.expected) << c.v.toString().toStdString();
}

TEST(Values, NumbersInText)
{
    const TFormatSettings saved = FormatSettings();
    // Point and comma must both be read under either program separator.
    for (QChar dec : {QLatin1Char('.'), QLatin1Char(',')}) {
        EditFormatSettings().DecimalSeparator = dec;
        EXPECT_DOUBLE_EQ(StrToFloatLoose(QStringLiteral("1.5")), 1.5);
        EXPECT_DOUBLE_EQ(StrToFloatLoose(QStringLiteral("1,5")), 1.5);
        // Plain and no-break spaces are dropped as digit grouping, which gives 1234567.
        EXPECT_DOUBLE_EQ(StrToFloatLoose(QStringLiteral("1 234\u00A0567")), 1234567);
        EXPECT_DOUBLE_EQ(StrToFloatLoose(QStringLiteral("nAn")), 0);
        EXPECT_DOUBLE_EQ(StrToFloatLoose(QStringLiteral("junk")), 0);
        // What a user types into a number cell: read, or told unreadable.
        const struct { const char* text; bool readable; double value; } typed[] = {
            {"1,7", true, 1.7}, {"1.7", true, 1.7}, {" -12 500,25 ", true, -12500.25}, {"2e3", true, 2000},
            {"abc", false, 0}, {"1,2,3", false, 0}, {"1.2,3", false, 0}, {"inf", false, 0}, {"12кг", false, 0},
        };
        for (const auto& c : typed) {
            // Starts at 99 so that a failed read is seen to write 0 and not just leave the
            // variable alone.
            double value = 99;
            EXPECT_EQ(TryStrToFloatLoose(QString::fromUtf8(c.text), value), c.readable) << c.text;
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
    EditFormatSettings() = saved;
    double v = 9;
    // Empty text is a success with the value 0, replacing the 9; "x" is a failure.
    EXPECT_TRUE(TryStrToFloatZ(QString(), v));
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(TryStrToFloatZ(QStringLiteral("x"), v));
    EXPECT_TRUE(IsValidFloatStr(QStringLiteral("2.75")));
    EXPECT_FALSE(IsValidFloatStr(QStringLiteral("2.75kg")));
}

TEST(Values, StringsAndBits)
{
    EXPECT_EQ(CountSubstr(QStringLiteral("ab"), QStringLiteral("abxab")), 2);
    // Matches do not overlap: after the first "aa" a single "a" is left, so the count is 1.
    EXPECT_EQ(CountSubstr(QStringLiteral("aa"), QStringLiteral("aaa")), 1);
    EXPECT_EQ(CountSubstr(QString(), QStringLiteral("aaa")), 0);
    EXPECT_EQ(DupeString(QStringLiteral("ab"), 3), QStringLiteral("ababab"));
    EXPECT_EQ(DupeString(QStringLiteral("ab"), -1), QString());
    // Outer white space goes, the last line break included. A lone LF or CR becomes CR LF, and an
    // existing pair is not doubled.
    EXPECT_EQ(NormalizeLineBreaks(QStringLiteral(" \ta\nb\rc\r\n ")), QStringLiteral("a\r\nb\r\nc"));
    EXPECT_EQ(IntArrayToDelimitedText({1, -2, 3}, QLatin1Char(',')), QStringLiteral("1,-2,3"));
    int flags = 0;
    // The mask is changed in place as well as returned; the next check reads the variable.
    EXPECT_EQ(SetBitsTo(flags, 6, true), 6);
    // One common bit is enough: 6 and 10 share just bit 2.
    EXPECT_TRUE(HasBits(flags, 2 | 8));
    EXPECT_EQ(SetBitsTo(flags, 2, false), 4);
}

TEST(DateTime, MonthsYearsAndStamps)
{
    EXPECT_EQ(DateTimeToQt(EndOfTheMonthDT(EncodeDateTime(2023, 2, 10))),
              QDateTime(QDate(2023, 2, 28), QTime(23, 59, 59, 999)));
    EXPECT_EQ(DateTimeToQt(EndOfTheMonthDT(EncodeDateTime(2024, 2, 10))),
              QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999)));
    EXPECT_EQ(DateTimeToQt(StartOfTheYearDT(EncodeDateTime(2024, 7, 3, 10))), QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    EXPECT_EQ(QuarterOfDate(EncodeDateTime(2024, 9, 30)), 3);
    EXPECT_EQ(QuarterOfDate(EncodeDateTime(2024, 10, 1)), 4);
    // Month, day, hour, minute and second are padded with a space to two places; the milliseconds
    // 42 are not filled up to three.
    EXPECT_EQ(DateTimeToStampStr(EncodeDateTime(2024, 1, 5, 9, 3, 7, 42)), QStringLiteral("2024. 1. 5  9. 3. 7.42"));
    EXPECT_EQ(DateTimeToStampStr(EncodeDateTime(2024, 12, 31, 23, 59, 58, 999)), QStringLiteral("2024.12.31 23.59.58.999"));
    const QString name = MakeTimeStampedName(QStringLiteral("a/b"), QStringLiteral("p:q"));
    // The slash and the colon become underscores, and an underscore also follows each of the two
    // parts.
    EXPECT_TRUE(name.startsWith(QStringLiteral("a_b_p_q_"))) << name.toStdString();
    EXPECT_EQ(MakeTimeStampedName(QString(), QString()).size(), 19);
}

TEST(Strings, QuoteReportString)
{
    EXPECT_EQ(QuoteReportString(QStringLiteral("it's")), QStringLiteral("'it''s'"));
}

TEST(PerfTimer, CountsFromItsStart)
{
    TPerfTimer timer;
    // A stopwatch that was not started reads exactly 0. Once started it may still read 0 if the
    // clock has not moved on, hence the "greater or equal" below.
    EXPECT_EQ(timer.ElapsedMicroseconds(), 0);
    timer.Start();
    EXPECT_GE(timer.ElapsedMicroseconds(), 0);
    // Two stopwatches run apart.
    TPerfTimer other;
    EXPECT_EQ(other.ElapsedMicroseconds(), 0);
}
