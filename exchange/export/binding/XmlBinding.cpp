/*
 * Turns numbers, Booleans, GUIDs and date-times into the exchange format's texts and back, and
 * applies this to pugixml elements and whole documents. On loading, a document passes a search for
 * type declarations, the parse, a test of the root and a check against its shape, so typed getters
 * then have only values left to judge. Those getters go through the Try functions, and a failed
 * text ends in an EPackageRefused that names its path. Typed setters meet in the private Write
 * methods, which either replace an attribute or append one. Bindings hold pugixml handles into the
 * tree owned by TXMLDocument, so the document must outlive them.
 */
#include "exchange/export/binding/XmlBinding.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <QLocale>
#include <QStringEncoder>
#include <QTimeZone>
#include <cmath>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// At most the first 64 UTF-16 units of the refused text are quoted, which keeps the message
// readable when the damaged value is huge.
QString Refused(const QString& what, const QString& text, const QString& expected)
{
    return Fmt(LC("Пакет обмена повреждён: %s содержит \"%s\", а это не %s."), what, text.left(64), expected);
}

} // namespace

QString XmlIntText(qint64 value) { return QString::number(value); }

// The buffer must have 32 bytes. The longest result is 22 characters, as in
// "-1.23456789012345e-308", so to_chars cannot run out of its 31 and one byte stays free for the
// terminator. The returned pointer is the caller's buffer, so the text lives only as long as that
// does.
const char* XmlFloatChars(double value, char* buffer)
{
    // The shortest form of at most 15 significant digits (as "%.15g"), in
    // exponent form below 1E-4 and from 16 integer digits on; the format
    // writes the exponent as "E", its sign only when negative, no zeros.
    // to_chars does what the printf family does several times faster, and a
    // package holds millions of these.
    const std::to_chars_result r = std::to_chars(buffer, buffer + 31, value, std::chars_format::general, 15);
    *r.ptr = '\0';
    // to_chars writes a sign and at least two exponent digits, which the format does not want:
    // "1e+15" becomes "1E15" and "1e-05" becomes "1E-5". A text without an exponent is already
    // final.
    char* e = std::strchr(buffer, 'e');
    if (!e)
        return buffer;
    // The exponent has to be read before the next line writes over it; atoi takes the sign and
    // drops leading zeros.
    const int exponent = std::atoi(e + 1);
    std::snprintf(e, 32 - size_t(e - buffer), "E%d", exponent);
    return buffer;
}

QString XmlFloatText(double value, const QString& what)
{
    // A bad value on the writing side raises EExchangeError, while a bad text on the reading side
    // raises EPackageRefused, so callers can tell the two apart.
    if (!std::isfinite(value))
        throw EExchangeError(Fmt(LC("%s не является числом и не может быть записано в пакет обмена."), what));
    char buffer[32];
    return QString::fromLatin1(XmlFloatChars(value, buffer));
}

namespace {

// The text without blanks around it.
std::string_view Trimmed(const char* text)
{
    // A null pointer counts as empty text. The view points into the caller's characters and is
    // valid only while they are.
    std::string_view v(text ? text : "");
    // The cast matters for UTF-8 bytes above 0x7F: where char is signed they are negative, and
    // isspace is undefined for such arguments.
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front())))
        v.remove_prefix(1);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back())))
        v.remove_suffix(1);
    return v;
}

// A number's text: trimmed, without a leading plus (which from_chars refuses).
std::string_view NumberText(const char* text)
{
    std::string_view v = Trimmed(text);
    if (!v.empty() && v.front() == '+')
        v.remove_prefix(1);
    return v;
}

} // namespace

// Empty or blank text succeeds with 0, which is how an absent attribute reads. " +42 " gives 42.
// The result must be tested before the value is used, since "12x" returns false with 12 already
// stored.
bool TryXmlToInt(const char* text, int& value)
{
    const std::string_view v = NumberText(text);
    value = 0;
    if (v.empty())
        return true;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), value);
    // from_chars stops at the first character it cannot use, so success alone is not enough:
    // "12.5" yields 12 and stops at the point, and the comparison with the end refuses it.
    // 3000000000 does not fit an int and fails through the error code.
    return r.ec == std::errc() && r.ptr == v.data() + v.size();
}

bool TryXmlToFloat(const char* text, double& value)
{
    // Shares the integer reader's handling of blanks, a leading plus and empty text, which again
    // gives 0.
    const std::string_view v = NumberText(text);
    value = 0;
    if (v.empty())
        return true;
    // Digits, one point, an exponent: no "NaN", "inf" or hexadecimal forms.
    for (char c : v)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != 'e' && c != 'E' && c != '-' && c != '+')
            return false;
    // from_chars ignores the locale, so the decimal separator is the point whatever the user's
    // settings. "1.5E3" gives 1500; "1e999" is out of range for a double and is refused; "1.2.3"
    // stops at the second point and fails the end test.
    const auto r = std::from_chars(v.data(), v.data() + v.size(), value, std::chars_format::general);
    return r.ec == std::errc() && r.ptr == v.data() + v.size() && std::isfinite(value);
}

bool TryXmlToBool(const char* text, bool& value)
{
    // The comparison is case-sensitive, so "True" is refused. Empty text is accepted as false, and
    // a refused text leaves false in the value too, so only the result tells them apart.
    const std::string_view v = Trimmed(text);
    value = v == "true" || v == "1";
    return value || v.empty() || v == "false" || v == "0";
}

QString XmlBoolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QString XmlGuidText(const QUuid& guid) { return guid.toString(QUuid::WithBraces).toUpper(); }

QString XmlDateTimeText(const QDateTime& value)
{
    // The offset is asked of the converted value and not of the current moment, so a summer date
    // carries the summer offset even when written in winter.
    const QDateTime local = value.toLocalTime();
    QString s = local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    const int offset = local.offsetFromUtc();
    if (offset == 0)
        return s + QLatin1Char('Z');
    // The sign is written separately, so the digits come from the absolute offset: 19800 seconds
    // are 330 minutes and give "+05:30", -12600 seconds are 210 minutes and give "-03:30".
    const int minutes = std::abs(offset) / 60;
    return s + (offset > 0 ? QLatin1Char('+') : QLatin1Char('-'))
           + QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Throws only for text that is present and wrong; empty text returns 0. The float and Boolean
// versions below work the same way.
int XmlToInt(const QString& text, const QString& what)
{
    int v = 0;
    // The temporary UTF-8 array lives until the whole condition is evaluated, which is long enough
    // because the parser keeps no pointer into it.
    if (!TryXmlToInt(text.toUtf8().constData(), v))
        throw EPackageRefused(Refused(what, text, LC("целое число в допустимых пределах")));
    return v;
}

double XmlToFloat(const QString& text, const QString& what)
{
    double v = 0;
    if (!TryXmlToFloat(text.toUtf8().constData(), v))
        throw EPackageRefused(Refused(what, text, LC("десятичное число")));
    return v;
}

bool XmlToBool(const QString& text, const QString& what)
{
    bool v = false;
    if (!TryXmlToBool(text.toUtf8().constData(), v))
        throw EPackageRefused(Refused(what, text, LC("\"true\" или \"false\"")));
    return v;
}

namespace {

// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" of hexadecimal digits, or empty
// (no GUID); false for anything else. A package holds one per object.
bool TryXmlToGuid(const QString& text, QUuid& v)
{
    // The form is checked by hand because QUuid::fromString answers a malformed text with a null
    // GUID, which could not be told from the null GUID that empty text stands for.
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        v = QUuid();
        return true;
    }
    // 38 characters are 32 digits, 4 dashes and 2 braces. The length test also keeps every index
    // of the loop below within the text.
    if (t.size() != 38 || t.front() != QLatin1Char('{') || t.back() != QLatin1Char('}'))
        return false;
    for (qsizetype i = 1; i < 37; ++i) {
        const char16_t c = t[i].unicode();
        // With the brace at index 0, the groups of 8, 4, 4, 4 and 12 digits put the dashes at 9,
        // 14, 19 and 24. Both letter cases are accepted.
        const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
        const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (dash ? c != u'-' : !hex)
            return false;
    }
    v = QUuid::fromString(t);
    return true;
}

} // namespace

QUuid XmlToGuid(const QString& text, const QString& what)
{
    QUuid v;
    if (!TryXmlToGuid(text, v))
        throw EPackageRefused(Refused(what, text, LC("идентификатор GUID")));
    return v;
}

// Empty text gives an invalid QDateTime without an exception, so callers must test isValid(). A
// text with "Z" or an offset is converted to local time; one without either is taken as local
// already.
QDateTime XmlToDateTime(const QString& text, const QString& what)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QDateTime();
    const QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid())
        throw EPackageRefused(Refused(what, text, LC("дата и время в формате XML")));
    return dt.toLocalTime();
}

namespace {

// The place of `node` for a refusal: `prefix`, then the names of the
// elements from `top` down to it (each the name of its shape).
QString ShapePath(pugi::xml_node node, const pugi::xml_node& top, const QString& prefix)
{
    QString path;
    for (;; node = node.parent()) {
        const QString name = QString::fromUtf8(node.name());
        path = path.isEmpty() ? name : name + QLatin1Char('/') + path;
        // Stops at the checked element, or at the document's root element if that comes first.
        // What lies above the checked element is supplied by the prefix.
        if (node == top || !node.parent() || node.parent().type() != pugi::node_element)
            break;
    }
    return prefix.isEmpty() ? path : prefix + QLatin1Char('/') + path;
}

// A package has thousands of elements: the place is put in words only for
// the one refused.
void CheckShapeUnder(const pugi::xml_node& node, const TXmlShape& shape, const pugi::xml_node& top, const QString& prefix)
{
    // Recursion passes the same top and prefix down unchanged, so any level can rebuild its full
    // path when it refuses something.
    const bool isTop = node == top;
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        const char* n = a.name();
        // The namespace declaration is let through only on the checked element itself, and only
        // when no parent path was given, that is, when it is treated as a document root. Its value
        // is not compared here.
        bool known = isTop && prefix.isEmpty() && std::strcmp(n, "xmlns") == 0;
        for (const char* allowed : shape.Attributes)
            known = known || std::strcmp(n, allowed) == 0;
        if (!known)
            throw EPackageRefused(Fmt(LC("Пакет обмена повреждён: %s содержит неожиданный атрибут \"%s\"."), ShapePath(node, top, prefix),
                                      QString::fromUtf8(n)));
    }
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        switch (c.type()) {
        case pugi::node_element: {
            const TXmlShape* child = nullptr;
            // The element's bytes are compared as Latin-1, so names in a shape have to be ASCII to
            // match.
            const QLatin1String name(c.name());
            for (const TXmlShape* s : shape.Children)
                if (s->Name == name)
                    child = s;
            if (!child)
                throw EPackageRefused(Fmt(LC("Пакет обмена повреждён: %s содержит неожиданный элемент \"%s\"."), ShapePath(node, top, prefix),
                                          QString::fromUtf8(c.name())));
            CheckShapeUnder(c, *child, top, prefix);
            break;
        }
        case pugi::node_pcdata:
        case pugi::node_cdata:
            // Blank text between child elements is layout and is accepted anywhere; other text
            // needs a shape that allows it.
            if (!shape.Text && !QString::fromUtf8(c.value()).trimmed().isEmpty())
                throw EPackageRefused(Fmt(LC("Пакет обмена повреждён: %s содержит неожиданный текст."), ShapePath(node, top, prefix)));
            break;
        case pugi::node_comment:
            break;
        // Remaining node kinds, such as processing instructions, have no place in a shape.
        default:
            throw EPackageRefused(Fmt(LC("Пакет обмена повреждён: %s содержит неожиданный узел."), ShapePath(node, top, prefix)));
        }
    }
}

} // namespace

// Tests what is inside the node, not the node's own name against shape.Name; the caller has to
// have matched that, as Load does. Missing or repeated children and missing attributes pass, since
// only what is present is looked at.
void CheckXmlShape(const pugi::xml_node& node, const TXmlShape& shape, const QString& parentPath)
{
    CheckShapeUnder(node, shape, node, parentPath);
}

QString TXMLNodeBinding::Where(const char* attr) const
{
    // Climbs from the element to the root, putting each name in front, and stops at the document
    // node, which is not an element. A null binding gives an empty path.
    QString path;
    for (pugi::xml_node n = FNode; n && n.type() == pugi::node_element; n = n.parent())
        path = path.isEmpty() ? QString::fromUtf8(n.name()) : QString::fromUtf8(n.name()) + QLatin1Char('/') + path;
    if (attr)
        path += QStringLiteral("/@") + QLatin1String(attr);
    return path;
}

// pugixml returns an empty string as the value of a missing attribute, so absent and empty read
// alike; HasAttr tells them apart.
QString TXMLNodeBinding::AttrText(const char* name) const { return QString::fromUtf8(FNode.attribute(name).value()); }
// The place is named only when the value is refused.
int TXMLNodeBinding::AttrInt(const char* name) const
{
    int v = 0;
    // The usual case parses pugixml's own characters without building a QString or a path. After a
    // failure XmlToInt parses the same text again, fails the same way and throws. The float and
    // Boolean getters follow the same pattern.
    return TryXmlToInt(FNode.attribute(name).value(), v) ? v : XmlToInt(AttrText(name), Where(name));
}
double TXMLNodeBinding::AttrFloat(const char* name) const
{
    double v = 0;
    return TryXmlToFloat(FNode.attribute(name).value(), v) ? v : XmlToFloat(AttrText(name), Where(name));
}
bool TXMLNodeBinding::AttrBool(const char* name) const
{
    bool v = false;
    return TryXmlToBool(FNode.attribute(name).value(), v) ? v : XmlToBool(AttrText(name), Where(name));
}
QUuid TXMLNodeBinding::AttrGuid(const char* name) const
{
    // The place is named only for a text refused.
    const QString text = AttrText(name);
    QUuid v;
    return TryXmlToGuid(text, v) ? v : XmlToGuid(text, Where(name));
}

namespace {

pugi::xml_attribute AttributeOf(pugi::xml_node node, const char* name)
{
    // An attribute found here keeps its position when its value is replaced; a new one goes last.
    pugi::xml_attribute a = node.attribute(name);
    return a ? a : node.append_attribute(name);
}

// A text as UTF-8 for pugixml, which copies it: short texts (names, codes,
// nearly every value) are encoded on the stack, without a heap block per
// value; longer ones through a byte array. Its length goes along, so
// pugixml need not measure it again.
class TUtf8Text {
public:
    explicit TUtf8Text(const QString& text)
    {
        // One UTF-16 unit needs at most 3 UTF-8 bytes, and the strict comparison leaves room for
        // the terminator: 170 units need up to 510 of the 512 bytes, while 171 could need 513 and
        // take the long way.
        if (qsizetype(sizeof FBuffer) > text.size() * 3) {
            FText = FBuffer;
            // Nearly every value (numbers, codes, GUIDs) is ASCII: copied as is.
            const char16_t* chars = reinterpret_cast<const char16_t*>(text.constData());
            qsizetype i = 0;
            for (; i < text.size() && chars[i] < 0x80; ++i)
                FBuffer[i] = char(chars[i]);
            if (i == text.size()) {
                FBuffer[i] = '\0';
                FSize = size_t(i);
                return;
            }
            // Encoding starts again from the first character and overwrites the ASCII part already
            // copied.
            QStringEncoder utf8(QStringEncoder::Utf8);
            char* end = utf8.appendToBuffer(FBuffer, text);
            *end = '\0';
            FSize = size_t(end - FBuffer);
        } else {
            FLong = text.toUtf8();
            FText = FLong.constData();
            FSize = size_t(FLong.size());
        }
    }
    const char* Chars() const { return FText; }
    size_t Size() const { return FSize; }

private:
    char FBuffer[512];
    QByteArray FLong;
    // Points into this object's own buffer or its byte array. Keep the object alive while the
    // characters are in use and do not copy it: the copy would still point at the original's
    // buffer.
    const char* FText;
    size_t FSize;
};

} // namespace

namespace {

// The attribute a new element gets: none of the name may be there yet.
pugi::xml_attribute NewAttribute(pugi::xml_node node, const char* name)
{
    // In a release build the assertion is gone and a repeated name would be written twice, which
    // is not well-formed XML.
    Q_ASSERT_X(!node.attribute(name), "NewAttribute", name);
    return node.append_attribute(name);
}

void SetText(pugi::xml_attribute a, const QString& value)
{
    const TUtf8Text text(value);
    a.set_value(text.Chars(), text.Size());
}

void SetBool(pugi::xml_attribute a, bool value)
{
    if (value)
        a.set_value("true", 4);
    else
        a.set_value("false", 5);
}

} // namespace

void TXMLNodeBinding::SetAttrText(const char* name, const QString& value) { WriteText(name, value, false); }
void TXMLNodeBinding::SetAttrInt(const char* name, qint64 value) { WriteInt(name, value, false); }
void TXMLNodeBinding::SetAttrFloat(const char* name, double value) { WriteFloat(name, value, false); }
void TXMLNodeBinding::SetAttrBool(const char* name, bool value) { WriteBool(name, value, false); }
void TXMLNodeBinding::AddAttrText(const char* name, const QString& value) { WriteText(name, value, true); }
void TXMLNodeBinding::AddAttrInt(const char* name, qint64 value) { WriteInt(name, value, true); }
void TXMLNodeBinding::AddAttrFloat(const char* name, double value) { WriteFloat(name, value, true); }
void TXMLNodeBinding::AddAttrBool(const char* name, bool value) { WriteBool(name, value, true); }

// Can be const although it changes the document, because the node is a handle and the tree lies
// outside the binding.
pugi::xml_attribute TXMLNodeBinding::Attribute(const char* name, bool append) const
{
    return append ? NewAttribute(FNode, name) : AttributeOf(FNode, name);
}
void TXMLNodeBinding::WriteText(const char* name, const QString& value, bool append) { SetText(Attribute(name, append), value); }
void TXMLNodeBinding::WriteInt(const char* name, qint64 value, bool append)
{
    Attribute(name, append).set_value(static_cast<long long>(value));
}
void TXMLNodeBinding::WriteFloat(const char* name, double value, bool append)
{
    // XmlFloatChars does no check of its own, so this test has to come first. For such a value
    // XmlFloatText does not return.
    if (!std::isfinite(value))
        XmlFloatText(value, Where(name)); // refuses, naming the place, before the attribute is made
    char buffer[32];
    Attribute(name, append).set_value(XmlFloatChars(value, buffer));
}
void TXMLNodeBinding::WriteBool(const char* name, bool value, bool append) { SetBool(Attribute(name, append), value); }
void TXMLNodeBinding::SetAttrGuid(const char* name, const QUuid& value) { SetAttrText(name, XmlGuidText(value)); }

QString TXMLNodeBinding::ChildText(const char* name) const { return QString::fromUtf8(FNode.child(name).text().get()); }
int TXMLNodeBinding::ChildInt(const char* name) const
{
    // Unlike the attribute getters, this builds the path on every call, even for a good value. An
    // absent child has empty text and reads as 0.
    return XmlToInt(ChildText(name), Where() + QLatin1Char('/') + QLatin1String(name));
}
bool TXMLNodeBinding::ChildBool(const char* name) const { return XmlToBool(ChildText(name), Where() + QLatin1Char('/') + QLatin1String(name)); }
void TXMLNodeBinding::SetChildText(const char* name, const QString& value)
{
    const TUtf8Text text(value);
    // Creates the child if needed, so the order of first writes becomes the order of elements in
    // the document.
    Child(name).text().set(text.Chars(), text.Size());
}
void TXMLNodeBinding::SetChildInt(const char* name, qint64 value) { SetChildText(name, XmlIntText(value)); }
void TXMLNodeBinding::SetChildBool(const char* name, bool value) { SetChildText(name, XmlBoolText(value)); }

pugi::xml_node TXMLNodeBinding::Child(const char* name)
{
    // Only the first child of the name is found; repeated elements are the business of
    // TXMLCollection.
    pugi::xml_node c = FNode.child(name);
    return c ? c : FNode.append_child(name);
}

pugi::xml_node TXMLNodeBinding::FindChild(const char* name) const { return FNode.child(name); }

std::unique_ptr<TXMLDocument> TXMLDocument::New(const char* rootName)
{
    auto doc = std::make_unique<TXMLDocument>();
    // The declaration has to be the document's first node. Since it is in the tree, pugixml does
    // not add one of its own on saving.
    pugi::xml_node decl = doc->FDoc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc->FDoc.append_child(rootName);
    root.append_attribute("xmlns") = ExchangeNamespace;
    return doc;
}

// Returns a document only after all checks have passed; each failure throws EPackageRefused and
// the partly read tree is freed with the unique_ptr.
std::unique_ptr<TXMLDocument> TXMLDocument::Load(const QByteArray& bytes, const char* entryName, const TXmlShape& rootShape)
{
    const QString entry = QString::fromUtf8(entryName);
    // Declared entities can expand without bound or reach outside; a
    // package never needs a document type, so none is read.
    if (bytes.contains("<!DOCTYPE") || bytes.contains("<!ENTITY"))
        throw EPackageRefused(Fmt(LC("Пакет обмена повреждён: \"%s\" объявляет тип документа или сущности."), entry));
    auto doc = std::make_unique<TXMLDocument>();
    // load_buffer parses a copy, so the caller's bytes may go once this returns. Declarations are
    // kept as nodes, which is why Root() asks for the document element and not the first child.
    const pugi::xml_parse_result r = doc->FDoc.load_buffer(bytes.constData(), size_t(bytes.size()),
                                                           pugi::parse_default | pugi::parse_declaration, pugi::encoding_auto);
    if (!r)
        throw EPackageRefused(Fmt(LC("Пакет обмена повреждён: \"%s\" не является правильным XML (%s, байт %d)."), entry,
                                  QString::fromUtf8(r.description()), int(r.offset)));
    const pugi::xml_node root = doc->Root();
    // The root's name and namespace value must be compared here because the shape check that
    // follows looks at neither.
    if (rootShape.Name != QLatin1String(root.name()) || QLatin1String(root.attribute("xmlns").value()) != QLatin1String(ExchangeNamespace))
        throw EPackageRefused(Fmt(LC("Пакет обмена повреждён: \"%s\" не содержит документа \"%s\" в пространстве имён \"%s\"."), entry,
                                  rootShape.Name, QString::fromLatin1(ExchangeNamespace)));
    CheckXmlShape(root, rootShape);
    return doc;
}

namespace {

// The text is gathered in pieces of a megabyte and joined once at its
// length: a buffer grown as it fills would copy a document of many
// megabytes several times, each time into fresh memory.
class TByteArrayWriter : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override
    {
        const char* from = static_cast<const char*>(data);
        while (size > 0) {
            // A new piece is started only when the last one is full, so a chunk larger than the
            // space left is split between pieces.
            if (FPieces.empty() || FPieces.back().size() == FPieces.back().capacity()) {
                FPieces.emplace_back();
                FPieces.back().reserve(kPiece);
            }
            std::string& piece = FPieces.back();
            // Never more than the reserved space is appended, so a piece does not reallocate. When
            // the vector itself grows, the strings are moved and their characters stay where they
            // are.
            const size_t n = std::min(size, piece.capacity() - piece.size());
            piece.append(from, n);
            from += n;
            size -= n;
            FSize += n;
        }
    }
    QByteArray Bytes() const
    {
        // The array may start uninitialized because FSize is the sum of all piece sizes, so the
        // loop fills every byte. FSize must therefore change together with the pieces.
        QByteArray bytes(qsizetype(FSize), Qt::Uninitialized);
        char* to = bytes.data();
        for (const std::string& piece : FPieces) {
            std::memcpy(to, piece.data(), piece.size());
            to += piece.size();
        }
        return bytes;
    }

private:
    static constexpr size_t kPiece = 1 << 20;
    std::vector<std::string> FPieces;
    size_t FSize = 0;
};

} // namespace

QByteArray TXMLDocument::Save() const
{
    TByteArrayWriter out;
    // Raw format adds no line breaks or indentation, so elements without text of their own gain
    // none on the way out.
    FDoc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.Bytes();
}
