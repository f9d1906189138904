// The per-recipe loading text and the cycle parameters.
#include "platform/base/Format.h"
#include "technology/loading/RcpTechLoadingText.h"

#include <gtest/gtest.h>

namespace {

TEST(LoadingText, WrittenOneLineABunker)
{
    // The fields are bunker, raw, shredded mark, place and percent; the second row leaves out all
    // it can.
    const std::vector<TLoadingGridRow> rows{{3, 1234, 0, {}, 10.0}, {7, -1, {}, {}, {}}, {8, 55, 1, QStringLiteral("Склад 2"), 12.5}};
    const QString text = TRcpTechLoadingText::FormatLoading(rows);
    // A missing value leaves its brackets empty and does not drop them, because the reader needs
    // each pair. The 12.5 goes through FloatToStr, so the expected text has the same decimal sign
    // as the written one.
    EXPECT_EQ(text, QStringLiteral("{3}\\1234/(0)[]<10>\r\n{7}\\-1/()[]<>\r\n{8}\\55/(1)[Склад 2]<") +
                        FloatToStr(12.5) + QStringLiteral(">\r\n"));
    EXPECT_TRUE(TRcpTechLoadingText::FormatLoading({}).isEmpty());
    // The stored bytes read back to the same text, byte for byte.
    const QByteArray stored = TRcpTechLoadingText::ToStored(text);
    EXPECT_EQ(TRcpTechLoadingText::ToStored(TRcpTechLoadingText::FromStored(stored)), stored);
}

// One text with the result code and the list it has to give.
struct TLoadingCase {
    const char* Name;
    const char* Text;
    int Result;
    std::vector<TInfBunkerEx> Expected;
};

// Builds an expected entry; all zeros with an empty place stands for a line whose bunker number
// could not be read.
TInfBunkerEx Row(int bunker, int raw, int shredded, const char* place, double percent)
{
    TInfBunkerEx e;
    e.Schema.NumBunker = bunker;
    e.Schema.RawID = raw;
    e.Schema.Shredded = static_cast<unsigned char>(shredded);
    e.PlaceFenceRaw = QString::fromUtf8(place);
    e.Percent = percent;
    return e;
}

TEST(LoadingText, ReadsGoodAndDamagedTexts)
{
    // A missing part or an empty percent gives 2 and no entries. A bad bunker number is milder:
    // its line becomes a blank entry and reading goes on with the next. A percent that is not
    // finite is read as 0.
    const TLoadingCase cases[] = {
        {"Ordinary", "{3}\\1234/(0)[]<10>", 0, {Row(3, 1234, 0, "", 10)}},
        {"PremixBunker", "{7}\\-1/()[]<0>", 0, {Row(7, -1, 0, "", 0)}},
        {"TwoLinesAnyLineEnd", "{1}\\5/(1)[A]<2>\n{2}\\6/(0)[B]<3>\r", 0, {Row(1, 5, 1, "A", 2), Row(2, 6, 0, "B", 3)}},
        {"BadBunkerNumberEndsThatLineOnly", "{x}\\5/(1)[A]<2>\n{2}\\6/(0)[]<3>", 0, {Row(0, 0, 0, "", 0), Row(2, 6, 0, "", 3)}},
        {"WithoutPlace", "{3}\\1234/(0)<10>", 2, {}},
        {"WithoutPercent", "{3}\\1234/(0)[]", 2, {}},
        {"EmptyPercent", "{3}\\1234/(0)[]<>", 2, {}},
        {"WithoutRaw", "{3}(0)[]<10>", 2, {}},
        {"NotAFinitePercent", "{3}\\1/(0)[]<NAN>", 0, {Row(3, 1, 0, "", 0)}},
        {"NoLines", "", 0, {}},
    };
    for (const TLoadingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The list starts with an old entry, so a reader that only appended would fail, also on
        // the empty text.
        TListInfBunkerEx list{Row(9, 9, 9, "old", 9)};
        EXPECT_EQ(TRcpTechLoadingText::ParseLoading(QString::fromUtf8(c.Text), list), c.Result);
        ASSERT_EQ(list.size(), c.Expected.size());
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].Schema, c.Expected[i].Schema) << i;
            EXPECT_EQ(list[i].PlaceFenceRaw, c.Expected[i].PlaceFenceRaw) << i;
            EXPECT_EQ(list[i].Percent, c.Expected[i].Percent) << i;
        }
    }
}

TEST(CycleParameters, WrittenAndReadByTheirMarkers)
{
    TTechParams params;
    // Each value has its own pair of markers in the text, so the commas inside "2,5" and "0,5"
    // divide nothing.
    params.Values = {QStringLiteral("3"), QStringLiteral("2,5"), QStringLiteral("4"), QStringLiteral("8"),
                     QStringLiteral("1"), QStringLiteral("0,5"), QStringLiteral("180"), QStringLiteral("75")};
    const QString text = TRcpTechLoadingText::FormatTechParams(params);
    EXPECT_EQ(text, QStringLiteral("{3}\\2,5/(4)[8]<1>|0,5^*180&#75$\r\n"));
    TTechParams back;
    TRcpTechLoadingText::ParseTechParams(text, back);
    EXPECT_EQ(back.Values, params.Values);

    // An empty side sieve empties its edit; an empty granule diameter
    // leaves its edit as it was.
    TTechParams edits = params;
    // The edits start from the values above. The empty {} clears the side sieve's 3, the empty ()
    // keeps the granule diameter's 4, and the temperature between # and $ goes from 75 to 6.
    TRcpTechLoadingText::ParseTechParams(QStringLiteral("{}\\1/()[2]<3>|4^*5&#6$"), edits);
    EXPECT_EQ(edits.Values[TTechParams::SieveDiametrSide], QString());
    EXPECT_EQ(edits.Values[TTechParams::GranuleDiametr], QStringLiteral("4"));
    EXPECT_EQ(edits.Values[TTechParams::GranuleTemperature], QStringLiteral("6"));
    // Nothing stored: nothing changes.
    TTechParams unchanged = params;
    TRcpTechLoadingText::ParseTechParams(QString(), unchanged);
    EXPECT_EQ(unchanged.Values, params.Values);
}

} // namespace
