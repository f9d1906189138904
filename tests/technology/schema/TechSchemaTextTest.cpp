// The schema text: equipment and link lines, sections, parameters, the
// stored form and the writer's refusals.
#include "technology/schema/TechSchemaText.h"

#include <gtest/gtest.h>

namespace {

// Name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits or underscores. Line holds UTF-8 bytes, since some names in it are Cyrillic.
struct TLineCase {
    const char* Name;
    const char* Line;
    bool Parses;
};

// In the first row the number is 12, the class 2, the type 5, the model 2, the unique number 3 and
// the position 10 by 20; the doubled backslash is one character in the text. Name and hint may be
// empty but their brackets must stand, while the whole tail from "$" may be absent. The refused
// rows each spoil one required part; 99999999999999 has digits only but does not fit a 32-bit int.
const TLineCase kEquipmentLines[] = {
    {"DozatorWithEmptyNameAndHint", "N^12=\\2/<5>(2)~3|[]{}@10x20&$Dilute=1`", true},
    {"BunkerWithEmptyName", "N^1=\\1/<1>(0)~0|[]{}@0x0&$`", true},
    {"WithoutParameters", "N^1=\\1/<1>(2001)~0|[Зерно]{}@5x6&", true},
    {"NegativeModelAndPosition", "N^7=\\1/<1>(-1)~4|[Предсмесь]{}@-5x-6&$`", true},
    {"EmptyNumber", "N^=\\1/<1>(0)~0|[]{}@0x0&$`", false},
    {"EmptyClass", "N^1=\\/<1>(0)~0|[]{}@0x0&$`", false},
    {"EmptyType", "N^1=\\1/<>(0)~0|[]{}@0x0&$`", false},
    {"EmptyModel", "N^1=\\1/<1>()~0|[]{}@0x0&$`", false},
    {"EmptyUniqueNumber", "N^1=\\1/<1>(0)~|[]{}@0x0&$`", false},
    {"EmptyLeft", "N^1=\\1/<1>(0)~0|[]{}@x0&$`", false},
    {"EmptyTop", "N^1=\\1/<1>(0)~0|[]{}@0x&$`", false},
    {"NumberNotAnInteger", "N^1.5=\\1/<1>(0)~0|[]{}@0x0&$`", false},
    {"NotANumberModel", "N^1=\\1/<1>(NaN)~0|[]{}@0x0&$`", false},
    {"AbsurdNumber", "N^99999999999999=\\1/<1>(0)~0|[]{}@0x0&$`", false},
    {"WithoutRawName", "N^1=\\1/<1>(0)~0|{}@0x0&$`", false},
    {"Empty", "", false},
};

// The fixture adds nothing and just carries the parameter. Its tests run under the prefix
// "Cases/", apart from the plain EquipmentLine tests below.
class EquipmentLine : public ::testing::TestWithParam<TLineCase> {};

TEST_P(EquipmentLine, ParsesOnlyWithEveryRequiredField)
{
    TInfEquipment info;
    // Just the verdict is compared. What info holds after a refused line is left open, so callers
    // should not rely on it.
    EXPECT_EQ(TTechSchemaText::ParserInfCode(QString::fromUtf8(GetParam().Line), info), GetParam().Parses);
}

// The generator names each run after its row, so a failure shows "EmptyTop" instead of an index.
INSTANTIATE_TEST_SUITE_P(Cases, EquipmentLine, ::testing::ValuesIn(kEquipmentLines),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(EquipmentLine, ReadsEveryField)
{
    TInfEquipment info;
    ASSERT_TRUE(TTechSchemaText::ParserInfCode(
        QStringLiteral("N^3=\\1/<2>(2005)~7|[Масла]{Бак\x01\x02масла}@120x40&$NotShredded=1`"), info));
    // The fields of the struct stand in another order than in the line: class, type, model, then
    // number and unique number. The line starts with number 3, which is the fourth value here. The
    // bytes 1 and 2 in the hint stand for a carriage return and a line feed, because a real break
    // would cut the equipment line in two.
    EXPECT_EQ(info, (TInfEquipment{1, 2, 2005, 3, 7, 120, 40, QStringLiteral("Масла"),
                                   QStringLiteral("Бак\r\nмасла"), QStringLiteral("NotShredded=1")}));
    EXPECT_EQ(TTechSchemaText::FormatEquipmentLine(info),
              QStringLiteral("N^3=\\1/<2>(2005)~7|[Масла]{Бак\x01\x02масла}@120x40&$NotShredded=1`"));
}

TEST(EquipmentLine, OnlyBunkersKeepNameAndHint)
{
    const TInfEquipment dozator{2, 5, 2, 12, 3, 10, 20, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("Dilute=0")};
    // Name "x" and hint "y" are dropped without an exception, although "x" in a bunker's name is
    // refused below. The empty brackets stay, as the parser needs them.
    EXPECT_EQ(TTechSchemaText::FormatEquipmentLine(dozator), QStringLiteral("N^12=\\2/<5>(2)~3|[]{}@10x20&$Dilute=0`"));
}

TEST(EquipmentLine, FreeTextWithAMarkerIsRefusedNotWrittenBroken)
{
    // "max" is refused for its "x", the character that parts left from top in "@5x6". The other
    // names each hold one further separator of the line.
    for (const QString& name : {QStringLiteral("Зерно]"), QStringLiteral("a&b"), QStringLiteral("max"),
                                QStringLiteral("50$"), QStringLiteral("@"), QStringLiteral("{"), QStringLiteral("`")}) {
        SCOPED_TRACE(name.toStdString());
        TInfEquipment bunker{1, 1, 2001, 1, 0, 0, 0, name, {}, {}};
        EXPECT_THROW(TTechSchemaText::FormatEquipmentLine(bunker), ETechSchemaText);
        // The name is emptied first, so the second exception can come from the hint alone.
        bunker.RawName.clear();
        bunker.Hint = name;
        EXPECT_THROW(TTechSchemaText::FormatEquipmentLine(bunker), ETechSchemaText);
    }
    // Every text the writer accepts reads back with the same fields.
    const TInfEquipment odd{1, 1, 2001, 1, 0, 0, 0, QStringLiteral("<Зерно> (1/2) ~|^=\\"), QStringLiteral("[a"), {}};
    TInfEquipment back;
    // The name holds angle brackets, round brackets, a slash and other characters that also part
    // the fields of a line, yet it is accepted and must come back unchanged.
    ASSERT_TRUE(TTechSchemaText::ParserInfCode(TTechSchemaText::FormatEquipmentLine(odd), back));
    EXPECT_EQ(back.RawName, odd.RawName);
}

TEST(LinkLine, LowerAndUpperPartner)
{
    TUnique link;
    ASSERT_TRUE(TTechSchemaText::ParserChild(QStringLiteral("I^7=3&O"), link));
    // The first value is the lower element, taken after "I^", the second its upper partner. The
    // closing "&O" is required, as the next check shows.
    EXPECT_EQ(link, (TUnique{7, 3}));
    EXPECT_FALSE(TTechSchemaText::ParserChild(QStringLiteral("I^7=3"), link));
    EXPECT_FALSE(TTechSchemaText::ParserChild(QStringLiteral("I^7=x&O"), link));
    EXPECT_EQ(TTechSchemaText::FormatLinkLine({7, 3}), QStringLiteral("I^7=3&O"));
}

TEST(ParamValue, FoundByNameUpToTheNextComma)
{
    EXPECT_EQ(TTechSchemaText::GetParamValueByName(QStringLiteral("Dilute"), QStringLiteral("Dilute=1")), QStringLiteral("1"));
    EXPECT_EQ(TTechSchemaText::GetParamValueByName(QStringLiteral("Dilute"), QString()), QString());
    EXPECT_EQ(TTechSchemaText::GetParamValueByName(QStringLiteral("B"), QStringLiteral("A=1,B=22,C=3")), QStringLiteral("22"));
    // A name without an equals sign counts as not found. Comparing with QString() does not tell a
    // null string from an empty one, so both would pass.
    EXPECT_EQ(TTechSchemaText::GetParamValueByName(QStringLiteral("B"), QStringLiteral("A=1,B")), QString());
}

TEST(Sections, FoundByNameInAnyOrder)
{
    // The text mixes a lone line feed, a lone carriage return and the pair of both. Height is the
    // last line and has no break after it, so its value must end with the text.
    const QString text = QStringLiteral("[ZOOM]\nCoeff=80\r[PROPERTY_EQUIPMENT]\r\nN^1=x\r\n\r\n[SCREEN]\r\nWidth=1024\r\nHeight=768");
    EXPECT_EQ(TTechSchemaText::ReadSectionValues(text, QStringLiteral("SCREEN"), QStringLiteral("Height"), QStringLiteral("0")),
              QStringLiteral("768"));
    EXPECT_EQ(TTechSchemaText::ReadSectionValues(text, QStringLiteral("ZOOM"), QStringLiteral("Coeff"), QStringLiteral("0")),
              QStringLiteral("80"));
    EXPECT_EQ(TTechSchemaText::ReadSectionValues(text, QStringLiteral("ZOOM"), QStringLiteral("Missing"), QStringLiteral("d")),
              QStringLiteral("d"));
    // An empty line stays a line of its section, never a header.
    EXPECT_EQ(TTechSchemaText::ReadSectionValuesList(text, QStringLiteral("PROPERTY_EQUIPMENT")),
              (QStringList{QStringLiteral("N^1=x"), QString()}));
    // A section that is not there gives an empty list, not an error.
    EXPECT_TRUE(TTechSchemaText::ReadSectionValuesList(text, QStringLiteral("CHILD_EQUIPMENT")).isEmpty());
}

TEST(EquipmentNumber, ComparedAsText)
{
    const QStringList lines{QStringLiteral("N^05=\\1/"), QStringLiteral("N^5=\\2/")};
    // The number 5 is looked up as the text "5", so "N^05" at position 0 does not match and
    // position 1 is returned. An unknown number gives an empty line.
    EXPECT_EQ(TTechSchemaText::GetPosByNumEquipment(lines, 5), 1);
    EXPECT_EQ(TTechSchemaText::GetEquipmentByNum(lines, 6), QString());
}

TEST(SchemaText, WrittenWithCrLfAndStoredAsWindows1251)
{
    TSchemaTextParts parts;
    parts.ScreenWidth = 1280;
    parts.ScreenHeight = 1024;
    parts.Zoom = 100;
    parts.Equipment = {{1, 1, 2001, 1, 0, 5, 6, QStringLiteral("Зерновые"), {}, QStringLiteral("NotShredded=0")},
                       {4, 1, 0, 2, 1, 7, 8, {}, {}, {}}};
    parts.Links = {{2, 1}};
    const QString text = TTechSchemaText::Write(parts);
    // The sections have a fixed order, and each line ends with CR LF, the last one too. This form
    // is compared byte for byte with the database value in the storage tests.
    EXPECT_EQ(text, QStringLiteral("[SCREEN]\r\nWidth=1280\r\nHeight=1024\r\n[ZOOM]\r\nCoeff=100\r\n[PROPERTY_EQUIPMENT]\r\n"
                                   "N^1=\\1/<1>(2001)~0|[Зерновые]{}@5x6&$NotShredded=0`\r\n"
                                   "N^2=\\4/<1>(0)~1|[]{}@7x8&$`\r\n[CHILD_EQUIPMENT]\r\nI^2=1&O\r\n"));
    const QByteArray stored = TTechSchemaText::ToStored(text);
    // Eight letters take eight bytes here; in UTF-8 they would take sixteen and the search would
    // fail.
    EXPECT_TRUE(stored.contains("[\xc7\xe5\xf0\xed\xee\xe2\xfb\xe5]")); // "Зерновые" in Windows-1251
    EXPECT_EQ(TTechSchemaText::FromStored(stored), text);
    // Lone line feeds and carriage returns read the same.
    QByteArray unix = stored;
    unix.replace("\r\n", "\n");
    // The text differs from the stored bytes: breaks are brought to CR LF on reading, so a file
    // saved with line feeds alone equals the original text.
    EXPECT_EQ(TTechSchemaText::FromStored(unix), text);
    EXPECT_EQ(TTechSchemaText::ToStored(TTechSchemaText::FromStored(stored)), stored);

    // Parts without equipment and links are refused, so an empty schema cannot be written as if it
    // were a line.
    EXPECT_THROW(TTechSchemaText::Write({}), ETechSchemaText);
}

} // namespace
