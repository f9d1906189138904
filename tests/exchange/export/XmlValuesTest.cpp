// The value texts of the exchange documents and the reader's refusals.
#include "exchange/export/binding/CommonTypes_ct.h"
#include "exchange/export/binding/PacketHeader.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(XmlValues, DecimalsAreWrittenShortestWithAPointAndExponentsWhereTheFormatAsks)
{
    // The pairs fix where the form changes: 0.0001 stays plain and 0.00001 becomes 1E-5; 15 digits
    // before the point stay plain, while the 16 of 1234567890123456 are rounded to 15 and get an
    // exponent.
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {0, "0"},          {123.5, "123.5"}, {-0.25, "-0.25"}, {1.0 / 3, "0.333333333333333"}, {0.00001, "1E-5"},
        {0.0001, "0.0001"}, {1e20, "1E20"},  {123456789012345.0, "123456789012345"}, {1234567890123456.0, "1.23456789012346E15"},
        {-2.5e-7, "-2.5E-7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XmlFloatText(c.Value), QLatin1String(c.Text)) << c.Text;
        // The tolerance is relative because 15 digits do not hold each double exactly.
        // 1234567890123456 reads back as 1234567890123460, which is 4 off where about 12 is
        // allowed; for 0 the tolerance is 0 and the match must be exact.
        EXPECT_NEAR(XmlToFloat(QLatin1String(c.Text), QStringLiteral("x")), c.Value, std::abs(c.Value) * 1e-14) << c.Text;
    }
    // NaN and the infinities have no text in the format. The error must name the place passed in,
    // so that the bad value can be found in a large document.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        try {
            XmlFloatText(bad, QStringLiteral("Rcp/@Qnt"));
            ADD_FAILURE() << "written";
        } catch (const EExchangeError& e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String("Rcp/@Qnt"))) << e.Message().toStdString();
        }
    }
}

TEST(XmlValues, ReadingTakesEmptyAsZeroAndRefusesWhatIsNoValue)
{
    EXPECT_EQ(XmlToInt(QString(), QStringLiteral("x")), 0);
    // Blanks around a number are ignored, and a text of blanks alone counts as empty, as the next
    // check shows.
    EXPECT_EQ(XmlToInt(QStringLiteral(" -42 "), QStringLiteral("x")), -42);
    EXPECT_EQ(XmlToFloat(QStringLiteral("  "), QStringLiteral("x")), 0);
    EXPECT_TRUE(XmlToBool(QStringLiteral("1"), QStringLiteral("x")));
    EXPECT_TRUE(XmlToBool(QStringLiteral("true"), QStringLiteral("x")));
    EXPECT_FALSE(XmlToBool(QStringLiteral("0"), QStringLiteral("x")));
    EXPECT_FALSE(XmlToBool(QString(), QStringLiteral("x")));
    EXPECT_TRUE(XmlToGuid(QString(), QStringLiteral("x")).isNull());
    const QUuid g = QUuid::createUuid();
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(XmlGuidText(g).size(), 38);
    EXPECT_EQ(XmlGuidText(g), XmlGuidText(g).toUpper());
    EXPECT_EQ(XmlToGuid(XmlGuidText(g), QStringLiteral("x")), g);
    // Writing yields upper case only, but reading must also take lower case and surrounding
    // blanks.
    EXPECT_EQ(XmlToGuid(QLatin1Char(' ') + g.toString(QUuid::WithBraces).toLower() + QLatin1Char(' '), QStringLiteral("x")), g);

    // Near misses rather than plain nonsense: 99999999999 exceeds the 32-bit limit of 2147483647
    // and 1e999 the range of a double. The GUIDs lack braces, are one digit short, hold a letter
    // that is no hexadecimal digit, have a hyphen one place late, or stand in round brackets.
    const struct {
        char Kind;
        const char* Text;
    } refused[] = {
        {'i', "12a"}, {'i', "99999999999"}, {'i', "1.5"}, {'f', "1,5"}, {'f', "NaN"}, {'f', "inf"}, {'f', "1e999"},
        {'b', "yes"}, {'g', "not-a-guid"}, {'g', "6a1c3a52-4f0e-4d9c-9a0b-7d2e6f1b0c11"},
        {'g', "{6a1c3a52-4f0e-4d9c-9a0b-7d2e6f1b0c1}"}, {'g', "{6a1c3a52-4f0e-4d9c-9a0b-7d2e6f1b0c1g}"},
        {'g', "{6a1c3a524-f0e-4d9c-9a0b-7d2e6f1b0c11}"}, {'g', "(6a1c3a52-4f0e-4d9c-9a0b-7d2e6f1b0c11)"}, {'d', "yesterday"},
    };
    for (const auto& c : refused) {
        const QString t = QString::fromLatin1(c.Text);
        const QString where = QStringLiteral("RcpList/Rcp/@Val");
        try {
            // Kind selects the reader under test; a letter without a case of its own, here d, goes
            // to the date reader.
            switch (c.Kind) {
            case 'i': XmlToInt(t, where); break;
            case 'f': XmlToFloat(t, where); break;
            case 'b': XmlToBool(t, where); break;
            case 'g': XmlToGuid(t, where); break;
            default: XmlToDateTime(t, where); break;
            }
            ADD_FAILURE() << c.Text << " was read";
        } catch (const EPackageRefused& e) {
            // Each refusal must carry the path it was given, whatever the kind of value.
            EXPECT_TRUE(e.Message().contains(where)) << e.Message().toStdString();
        }
    }
}

TEST(XmlValues, DateTimesCarryMillisecondsAndTheOffset)
{
    // The offset is given in seconds, so this is 12:01:00.250 at +03:00. The milliseconds are not
    // zero, so a writer that dropped them would fail the comparison below.
    const QDateTime at(QDate(2024, 3, 1), QTime(12, 1, 0, 250), QTimeZone(3 * 3600));
    const QString text = XmlDateTimeText(at);
    // Z and a numeric offset are both accepted, because which of them is written depends on the
    // time zone of the machine running the test.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}(Z|[+-]\\d\\d:\\d\\d)$"))
                    .match(text).hasMatch())
        << text.toStdString();
    // QDateTime compares moments and not their spelling, so this holds even if the text carries
    // another offset than +03:00.
    EXPECT_EQ(XmlToDateTime(text, QStringLiteral("x")), at);
    // 12:01 at +03:00 is 09:01 UTC, the same moment as the text ending in Z below.
    EXPECT_EQ(XmlToDateTime(QStringLiteral("2024-03-01T12:01:00.000+03:00"), QStringLiteral("x")).toUTC(),
              QDateTime(QDate(2024, 3, 1), QTime(9, 1), Qt::UTC));
    EXPECT_EQ(XmlToDateTime(QStringLiteral("2024-03-01T09:01:00.000Z"), QStringLiteral("x")).toUTC(),
              QDateTime(QDate(2024, 3, 1), QTime(9, 1), Qt::UTC));
    const QDateTime utc(QDate(2024, 3, 1), QTime(9, 1), Qt::UTC);
    // The Z ending can be expected only where local time equals UTC on that date; on other
    // machines this check is passed over.
    if (utc.toLocalTime().offsetFromUtc() == 0) {
        EXPECT_TRUE(XmlDateTimeText(utc).endsWith(QLatin1Char('Z')));
    }
}

TEST(XmlBinding, NamesWithCharactersXmlEscapesReadBackEqual)
{
    auto doc = TXMLDocument::New("PacketHeader");
    TXMLPacketHeaderType h(doc->Root());
    // Besides the characters of markup, this holds a tab, which an XML parser turns into a blank
    // if it stands raw in an attribute, and a no-break space, which must not be trimmed or become
    // an ordinary one.
    const QString odd = QStringLiteral("A&B <c> \"d\" 'e' ]]> \t\u00A0Ёж");
    h.SetOrganization(odd);
    TXMLFileHeaderType_ct file = h.Files().Add();
    file.SetFileName(odd);
    const auto back = LoadPacketHeader(doc->Save());
    TXMLPacketHeaderType r(back->Root());
    EXPECT_EQ(r.Organization(), odd);
    EXPECT_EQ(r.Files()[0].FileName(), odd);
}

TEST(XmlBinding, TextsOfEveryLengthAndPlaneReadBackEqual)
{
    // Short texts are encoded on the stack, long ones on the heap: both
    // sides of the boundary, and characters outside the basic plane.
    const QString cyrillic = QStringLiteral("Шрот подсолнечный ");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8C\xBE");
    // The lengths count UTF-16 units. Ж takes one unit and two UTF-8 bytes, so 170 and 171 units
    // give 340 and 342 bytes. The emoji takes two units and four bytes, so 85 and 86 of them give
    // 170 and 172 units, or 340 and 344 bytes.
    for (const QString& text : {QString(), QString(170, QChar(u'Ж')), QString(171, QChar(u'Ж')), cyrillic.repeated(40),
                                emoji.repeated(85), emoji.repeated(86), QString(5000, QChar(u'a'))}) {
        auto doc = TXMLDocument::New("PacketHeader");
        TXMLNodeBinding h(doc->Root());
        // The text goes in both as an attribute and as a child element, since the two are written
        // by different setters.
        h.SetAttrText("Organization", text);
        h.SetChildText("Comment", text);
        const QByteArray bytes = doc->Save();
        pugi::xml_document back;
        // Parsed with pugixml directly, so the element and attribute checks of LoadPacketHeader
        // play no part and only the encoding is tested.
        ASSERT_TRUE(back.load_buffer(bytes.constData(), size_t(bytes.size())));
        TXMLNodeBinding r(back.document_element());
        EXPECT_EQ(r.AttrText("Organization"), text) << text.size();
        EXPECT_EQ(r.ChildText("Comment"), text) << text.size();
    }
}

TEST(XmlBinding, AppendedAttributesAreWrittenAsSetOnesAndASetterStillReplaces)
{
    auto set = TXMLDocument::New("PacketHeader");
    auto added = TXMLDocument::New("PacketHeader");
    TXMLNodeBinding s(set->Root().append_child("Item"));
    TXMLNodeBinding a(added->Root().append_child("Item"));
    // Each line makes the same call on both items, in the same order. The order matters because
    // the saved bytes are compared, and they follow the order of the attributes.
    s.SetAttrText("Name", QStringLiteral("Ж&<\"")), a.AddAttrText("Name", QStringLiteral("Ж&<\""));
    s.SetAttrInt("ID", -12), a.AddAttrInt("ID", -12);
    s.SetAttrFloat("Qnt", 0.1), a.AddAttrFloat("Qnt", 0.1);
    s.SetAttrBool("On", true), a.AddAttrBool("On", true);
    s.SetAttrBool("Off", false), a.AddAttrBool("Off", false);
    EXPECT_EQ(added->Save(), set->Save());
    EXPECT_THROW(a.AddAttrFloat("Bad", std::nan("")), EExchangeError);
    // The number has to be turned into text before the attribute is appended; the other way round,
    // the refusal would leave an empty attribute behind.
    EXPECT_FALSE(a.HasAttr("Bad")) << "a refused value leaves no attribute";

    a.SetAttrInt("ID", 7);
    EXPECT_EQ(a.AttrInt("ID"), 7);
    // Counted by walking the attributes, because a lookup by name finds one and would not reveal a
    // second ID, which XML forbids within an element.
    int ids = 0;
    for (pugi::xml_attribute at = a.Node().first_attribute(); at; at = at.next_attribute())
        ids += std::strcmp(at.name(), "ID") == 0;
    EXPECT_EQ(ids, 1) << "the setter replaced the appended attribute";
}

// A document of several megabytes is saved in pieces and joined: the text
// is whole across the pieces' ends, byte for byte.
TEST(XmlBinding, ALongDocumentIsSavedWhole)
{
    auto doc = TXMLDocument::New("PacketHeader");
    // The expected text has no line breaks or indentation, so the document must be saved without
    // formatting.
    QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PacketHeader xmlns=\"Pabulon\">";
    for (int i = 0; i < 120000; ++i) {
        TXMLNodeBinding item(doc->Root().append_child("Item"));
        item.AddAttrInt("ID", i);
        item.AddAttrText("Name", QStringLiteral("Пшеница & <%1>").arg(i));
        // In the attribute value & and < are escaped while > stays as it is. For i = 7 the name
        // ends in "&lt;7>".
        expected += "<Item ID=\"" + QByteArray::number(i) + "\" Name=\"" + QStringLiteral("Пшеница &amp; &lt;%1>").arg(i).toUtf8()
                    + "\"/>";
    }
    expected += "</PacketHeader>";
    // Guards the test itself: 4 << 20 is 4194304 bytes. An item with a six-digit number takes 59
    // bytes, so 120000 items come to about 7 million, well above that.
    ASSERT_GT(expected.size(), 4 << 20);
    const QByteArray saved = doc->Save();
    EXPECT_EQ(saved.size(), expected.size());
    // Compared as a plain Boolean, so that a failure prints the first 200 bytes and not both texts
    // of several megabytes.
    EXPECT_TRUE(saved == expected) << saved.left(200).toStdString();
}

TEST(XmlBinding, TheFirstNameOfTheLanguageIsTakenAndEnzymeEffectsAreReplaced)
{
    auto doc = TXMLDocument::New("RawDict");
    TXMLNodeBinding root(doc->Root());
    TXMLNameCollectionType_ct names(root.Child("Names"));
    auto add = [&](const char* lng, const char* value) {
        auto n = names.Add();
        n.SetLng(QLatin1String(lng));
        n.SetValue(QString::fromUtf8(value));
    };
    add("EN", "Wheat");
    add("RU", "Пшеница");
    add("RU", "Пшеница 2");
    // Two entries carry RU and the earlier one wins. The checks below show that the language code
    // is matched by case and that an unknown one gives an empty text rather than another
    // language's name.
    EXPECT_EQ(names.NameIn(QStringLiteral("RU")), QStringLiteral("Пшеница"));
    EXPECT_EQ(names.NameIn(QStringLiteral("ru")), QString());
    EXPECT_EQ(names.NameIn(QStringLiteral("DE")), QString());

    TXMLFermentAffectionListType_ct fa(root.Child("FmntAff"));
    for (int round = 0; round < 2; ++round) {
        // Without the Clear the second round would add a further item to the first and the count
        // below would be 2.
        fa.Clear();
        auto item = fa.Add();
        item.SetRawGroupID(5);
        auto q = item.Add();
        q.SetQltGroupID(7);
    }
    EXPECT_EQ(fa.Count(), 1);
    EXPECT_EQ(fa[0][0].QltID(), 0) << "an absent id reads 0";
    EXPECT_EQ(fa[0][0].QltGroupID(), 7);
    TXMLIDListType_ct ids(root.Child("BeastList"));
    ids.AddID(3);
    // Adds an entry without a value, at index 1 behind the 3, to show that reading it gives 0
    // instead of a refusal.
    ids.Add();
    EXPECT_EQ(ids[1].Value(), 0) << "an empty ID reads 0";
}

TEST(XmlBinding, AReaderRefusesWhatTheDocumentCannotHold)
{
    auto good = TXMLDocument::New("PacketHeader");
    TXMLPacketHeaderType(good->Root()).SetTag(QStringLiteral("x"));
    const QByteArray sound = good->Save();
    // Establishes that the unaltered bytes load, so a refusal of one of the altered copies below
    // must come from the alteration.
    ASSERT_NO_THROW(LoadPacketHeader(sound));
    // The altered cases replace text in a copy of the sound bytes, because replace changes the
    // array it is called on. They rely on the tag being saved as "<Tag>x"; if that form changed,
    // nothing would be replaced and the case would fail as read.
    const struct {
        const char* Name;
        QByteArray Bytes;
        const char* Says;
    } cases[] = {
        {"not well formed", QByteArray("<?xml version=\"1.0\"?><PacketHeader xmlns=\"Pabulon\"><Tag>"), "не является правильным XML"},
        {"an entity", QByteArray("<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e \"x\">]><PacketHeader xmlns=\"Pabulon\"><Tag>&e;</Tag></PacketHeader>"),
         "сущности"},
        {"another root", QByteArray("<?xml version=\"1.0\"?><RcpList xmlns=\"Pabulon\"/>"), "не содержит документа"},
        {"another namespace", QByteArray("<?xml version=\"1.0\"?><PacketHeader xmlns=\"Other\"/>"), "не содержит документа"},
        {"an unexpected element", QByteArray(sound).replace("<Tag>", "<Script>run</Script><Tag>"),
         "PacketHeader содержит неожиданный элемент \"Script\""},
        {"an unexpected element within", QByteArray(sound).replace("<Tag>x", "<Tag>x<Script/>"),
         "PacketHeader/Tag содержит неожиданный элемент \"Script\""},
        {"an unexpected attribute", QByteArray(sound).replace("<Tag>", "<Tag evil=\"1\">"), "PacketHeader/Tag содержит неожиданный атрибут \"evil\""},
        {"text where none belongs", QByteArray(sound).replace("<Tag>", "stray<Tag>"), "PacketHeader содержит неожиданный текст"},
    };
    for (const auto& c : cases) {
        try {
            LoadPacketHeader(c.Bytes);
            ADD_FAILURE() << c.Name << " was read";
        } catch (const EPackageRefused& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Says))) << c.Name << ": " << e.Message().toStdString();
            // A text that cannot be parsed has no element path to name, so either the file name or
            // the root element is accepted as the place.
            EXPECT_TRUE(e.Message().contains(QLatin1String("Packet.xml")) || e.Message().contains(QLatin1String("PacketHeader")))
                << c.Name << ": " << e.Message().toStdString();
        }
    }
}

} // namespace
