/*
 * Reads and writes the XML file of raw-material remainders. Reading limits the size, parses the
 * bytes, checks the root and then takes each item through a reader that refuses bad content with
 * an exception naming the line, so a caller gets a complete result or none. Writing builds the
 * same element structure and formats dates and numbers in forms the reading side accepts.
 */
#include "planning/RawRemain.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimeZone>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

namespace {

// Written on the root and required there on reading, so changing it makes existing files
// unreadable.
const char* const kNamespace = "Pabulon";

// The line of a byte offset in the text (1 for the first line).
int LineOf(const QByteArray& bytes, ptrdiff_t offset)
{
    if (offset < 0)
        return 1;
    const qsizetype end = std::min<qsizetype>(offset, bytes.size());
    return static_cast<int>(std::count(bytes.constData(), bytes.constData() + end, '\n')) + 1;
}

// Being noreturn, it lets callers go on as if the check had passed, without a return after the
// call.
[[noreturn]] void Refuse(int line, const QString& what)
{
    throw ERawRemainFile(
        Format(LC("Файл остатков сырья не может быть загружен: строка %d: %s"), {QVariant(line), QVariant(what)}));
}

// A missing node yields an empty string, which is how the optional Comment and RawName are read
// without a check.
QString Text(const pugi::xml_node& node) { return QString::fromUtf8(node.child_value()); }

// The element's local name when it lies in the default namespace of the
// root (no prefix); empty otherwise.
QString LocalName(const pugi::xml_node& node) { return QString::fromUtf8(node.name()); }

class TReader {
public:
    explicit TReader(const QByteArray& bytes) : FBytes(bytes) {}

    int LineOfNode(const pugi::xml_node& node) const { return LineOf(FBytes, node.offset_debug()); }

    // For required elements; since the missing one has no position, the message names the line of
    // its parent.
    pugi::xml_node Child(const pugi::xml_node& parent, const char* name) const
    {
        pugi::xml_node n = parent.child(name);
        if (!n)
            Refuse(LineOfNode(parent), Format(LC("нет элемента %s"), {QString::fromLatin1(name)}));
        return n;
    }

    // Empty text, a fraction such as 12.5 and a number outside the range of int all fail the
    // conversion and are refused.
    int Integer(const pugi::xml_node& node) const
    {
        bool ok = false;
        const int v = Text(node).trimmed().toInt(&ok);
        if (!ok)
            Refuse(LineOfNode(node), Format(LC("\"%s\" не является целым числом"), {Text(node)}));
        return v;
    }

    double Quantity(const pugi::xml_node& node) const
    {
        const QString text = Text(node).trimmed();
        if (text.isEmpty())
            return 0; // an empty quantity counts as 0
        static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
        bool ok = decimal.match(text).hasMatch();
        const double v = ok ? text.toDouble(&ok) : 0;
        // A number can fit the pattern and still be too large for a double, such as 1e999, so the
        // conversion is checked as well.
        if (!ok || !std::isfinite(v))
            Refuse(LineOfNode(node), Format(LC("количество \"%s\" не является числом с десятичной точкой"), {text}));
        if (v < 0)
            Refuse(LineOfNode(node), Format(LC("количество %s отрицательно"), {text}));
        return v;
    }

private:
    // A reference, not a copy: the bytes must outlive the reader, and they must be the ones that
    // were parsed or the line numbers would be wrong.
    const QByteArray& FBytes;
};

} // namespace

QString XmlSchemaDateTime(const QDateTime& moment)
{
    const QDateTime local = moment.toLocalTime();
    const int offset = local.offsetFromUtc();
    // Minutes without the sign, which is added separately: an offset of -12600 seconds gives 210,
    // written as -03:30.
    const int a = std::abs(offset) / 60;
    return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2").arg(a / 60, 2, 10, QLatin1Char('0')).arg(a % 60, 2, 10, QLatin1Char('0'));
}

// Returns an invalid QDateTime for text that does not fit, and leaves the refusal to the caller.
QDateTime ParseXmlSchemaDateTime(const QString& text)
{
    static const QRegularExpression re(QStringLiteral(
        "^(-?\\d{4,})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})(\\.\\d+)?(Z|[+-]\\d{2}:\\d{2})?$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    int msec = 0;
    if (!m.captured(7).isEmpty())
        msec = static_cast<int>(std::lround(m.captured(7).toDouble() * 1000));
    // A fraction of .9996 rounds to 1000 milliseconds, which QTime would reject, so it is held at
    // 999.
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), std::min(msec, 999));
    if (!date.isValid() || !time.isValid())
        return {};
    const QString zone = m.captured(8);
    if (zone.isEmpty())
        return QDateTime(date, time); // local time
    int offset = 0;
    if (zone != QLatin1String("Z")) {
        // For "-03:30" this is (3 × 60 + 30) × 60 = 12600 seconds, and the sign is applied
        // afterwards so that it covers the minutes too.
        offset = (zone.mid(1, 2).toInt() * 60 + zone.mid(4, 2).toInt()) * 60;
        if (zone.startsWith(QLatin1Char('-')))
            offset = -offset;
    }
    return QDateTime(date, time, QTimeZone(offset));
}

QString XmlSchemaDouble(double value)
{
    // Negative zero also compares equal to 0 and would otherwise be written with a minus sign.
    if (value == 0)
        return QStringLiteral("0");
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 is written as 0.3. Large values may
    // come out with an exponent, which Quantity accepts.
    return QString::number(value, 'g', 15); // the C locale: always a decimal point
}

TXMLRawRemainExportDataType ParseRawRemainExportData(const QByteArray& bytes)
{
    if (bytes.size() > kRawRemainMaxFileSize)
        Refuse(1, LC("файл слишком велик"));
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        Refuse(LineOf(bytes, parsed.offset), LC("файл не является документом XML"));
    TReader reader(bytes);
    const pugi::xml_node root = doc.document_element();
    const QString ns = QString::fromUtf8(root.attribute("xmlns").value());
    // A document without a root element gives an empty name and is refused here too.
    if (LocalName(root) != QLatin1String("RawRemainExportData") || ns != QLatin1String(kNamespace))
        Refuse(reader.LineOfNode(root), LC("это не файл остатков сырья"));

    TXMLRawRemainExportDataType data;
    const QString moment = Text(reader.Child(root, "ExportDateTime"));
    data.ExportDateTime = ParseXmlSchemaDateTime(moment);
    if (!data.ExportDateTime.isValid())
        Refuse(reader.LineOfNode(root.child("ExportDateTime")),
               Format(LC("\"%s\" не является датой и временем"), {moment}));
    data.Comment = Text(root.child("Comment"));
    const pugi::xml_node list = root.child("RawRemainList");
    // Tells a file without the list from one whose list is empty; in both cases the loop below
    // adds nothing.
    data.HasRawRemainList = static_cast<bool>(list);
    for (pugi::xml_node item = list.first_child(); item; item = item.next_sibling()) {
        // Stray text between the items is passed over, while an unknown element is refused.
        if (item.type() != pugi::node_element)
            continue;
        if (LocalName(item) != QLatin1String("RawRem"))
            Refuse(reader.LineOfNode(item), Format(LC("неизвестный элемент %s"), {LocalName(item)}));
        TXMLRawRemainType rem;
        rem.Line = reader.LineOfNode(item);
        rem.RawID = Text(reader.Child(item, "RawID")).trimmed();
        rem.PabulonRawID = reader.Integer(reader.Child(item, "PabulonRawID"));
        rem.RawName = Text(item.child("RawName"));
        rem.Qnt = reader.Quantity(reader.Child(item, "Qnt"));
        data.RawRemainList.push_back(std::move(rem));
    }
    return data;
}

TXMLRawRemainExportDataType LoadRawRemainExportData(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ERawRemainFile(Format(LC("Не удалось открыть файл %s"), {fileName}));
    // Checked before readAll so that an oversized file is not loaded into memory; the parser
    // repeats the test for callers that hand it bytes directly.
    if (file.size() > kRawRemainMaxFileSize)
        Refuse(1, LC("файл слишком велик"));
    return ParseRawRemainExportData(file.readAll());
}

QByteArray RawRemainExportDataText(const TXMLRawRemainExportDataType& data)
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("RawRemainExportData");
    root.append_attribute("xmlns") = kNamespace;
    auto text = [](pugi::xml_node parent, const char* name, const QString& value) {
        parent.append_child(name).text().set(value.toUtf8().constData());
    };
    text(root, "ExportDateTime", XmlSchemaDateTime(data.ExportDateTime));
    text(root, "Comment", data.Comment);
    // An empty list is left out entirely, so reading the file back gives HasRawRemainList as
    // false.
    if (!data.RawRemainList.empty()) {
        pugi::xml_node list = root.append_child("RawRemainList");
        for (const TXMLRawRemainType& rem : data.RawRemainList) {
            pugi::xml_node item = list.append_child("RawRem");
            text(item, "RawID", rem.RawID);
            text(item, "PabulonRawID", QString::number(rem.PabulonRawID));
            text(item, "RawName", rem.RawName);
            text(item, "Qnt", XmlSchemaDouble(rem.Qnt));
        }
    }
    std::ostringstream out;
    // The flag suppresses only the declaration pugixml would add itself; the one appended above is
    // still written.
    doc.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

void SaveRawRemainExportData(const TXMLRawRemainExportDataType& data, const QString& fileName)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure at
    // any of these steps leaves an existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(RawRemainExportDataText(data)) < 0 || !file.commit())
        throw ERawRemainFile(Format(LC("Не удалось записать файл %s"), {fileName}));
}
