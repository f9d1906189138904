/*
 * Turns the bytes of a report file into an XML tree and its text into numbers and dates, throwing
 * ELabReportError for input it can't accept. ReadFile supplies the bytes, the constructor checks
 * their size, parses them and measures the nesting, and Root gives the top element to read from.
 * The LabReportText functions keep no state between calls and work on strings alone.
 */
#include "quality/labimport/LabReportXml.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <pugixml.hpp>
#include <vector>

namespace {

// The depth of the deepest element, walked without recursion; stops as
// soon as the limit is passed.
bool DeeperThan(const pugi::xml_node& root, int limit)
{
    // Holds the ancestors of the current node, so its size stays at depth - 1.
    std::vector<pugi::xml_node> path;
    pugi::xml_node node = root.first_child();
    int depth = 1;
    while (node) {
        // Text nodes count as a level too: with a limit of 64, text inside an element at level 64
        // sits at level 65 and gives true.
        if (depth > limit)
            return true;
        if (pugi::xml_node child = node.first_child()) {
            path.push_back(node);
            node = child;
            ++depth;
            continue;
        }
        // Climbs to the nearest ancestor that has a next sibling; an empty path here means the
        // whole tree has been walked.
        while (node && !node.next_sibling()) {
            if (path.empty())
                return false;
            node = path.back();
            path.pop_back();
            --depth;
        }
        if (node)
            node = node.next_sibling();
    }
    return false;
}

} // namespace

TLabReportDocument::TLabReportDocument(const QByteArray& bytes) : FBytes(bytes), FDoc(std::make_unique<pugi::xml_document>())
{
    // The limit itself passes: 8388608 bytes are accepted, one more is refused, and the message
    // then says 8.
    if (FBytes.size() > LabReportLimits::MaxFileSize)
        throw ELabReportError(Fmt(LC("Файл анализа слишком велик: в нём больше %d МБ."),
                                  int(LabReportLimits::MaxFileSize / (1024 * 1024))));
    // No document type node is kept and no entity but the five of XML and
    // the character references is expanded.
    const pugi::xml_parse_result parsed =
        FDoc->load_buffer(FBytes.constData(), size_t(FBytes.size()), pugi::parse_default, pugi::encoding_auto);
    // Root() relies on this check, since a constructed document has a top element.
    if (!parsed || !FDoc->document_element())
        throw ELabReportError(Fmt(LC("Файл анализа не является документом XML: %s"),
                                  parsed ? QStringLiteral("no element") : QString::fromUtf8(parsed.description())));
    if (DeeperThan(*FDoc, LabReportLimits::MaxDepth))
        throw ELabReportError(Fmt(LC("Файл анализа вложен глубже %d уровней."), LabReportLimits::MaxDepth));
}

// Defined here because the header only declares xml_document, and unique_ptr needs the complete
// type to delete it.
TLabReportDocument::~TLabReportDocument() = default;

QByteArray TLabReportDocument::ReadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ELabReportError(Fmt(LC("Файл анализа \"%s\" не открывается."), fileName));
    if (file.size() > LabReportLimits::MaxFileSize)
        throw ELabReportError(Fmt(LC("Файл анализа слишком велик: в нём больше %d МБ."),
                                  int(LabReportLimits::MaxFileSize / (1024 * 1024))));
    // A file that grows while it is read is cut at the limit and refused.
    return file.read(LabReportLimits::MaxFileSize + 1);
}

pugi::xml_node TLabReportDocument::Root() const { return FDoc->document_element(); }

namespace LabReportText {

QString Of(const char* utf8) { return QString::fromUtf8(utf8); }

QString Keep(const QString& text, const QString& allowed)
{
    // Compares against ASCII digits, so digits of other scripts are dropped unless listed in
    // allowed. Keep("12,5 %", ",") gives "12,5".
    QString kept;
    for (QChar c : text)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || allowed.contains(c))
            kept += c;
    return kept;
}

double Number(const QString& text, QChar decimalSeparator)
{
    // Escaped because a separator such as the point would otherwise match any character in the
    // pattern.
    const QString sep = QRegularExpression::escape(QString(decimalSeparator));
    static const QString kShape = QStringLiteral("^-?[0-9]+(?:%1[0-9]+)?$");
    const QRegularExpression shape(kShape.arg(sep));
    bool ok = shape.match(text).hasMatch();
    QString c = text;
    c.replace(decimalSeparator, QLatin1Char('.'));
    // Converted only after the shape has matched. With a comma as separator "-3,5" becomes "-3.5"
    // and then -3.5, while "1.5", ",5" and "5," fail the shape. A very long run of digits can
    // match and still overflow, hence the second check below.
    const double value = ok ? c.toDouble(&ok) : 0;
    if (!ok || !std::isfinite(value))
        throw ELabReportError(Fmt(LC("\"%s\" не является числом."), text));
    return value;
}

QDateTime MonthDayYear(const QString& text, const QString& separators)
{
    const QString t = text.trimmed();
    // The separators are tried in turn. For "03/15/2024" with "./" the point gives one part and is
    // passed over, then the slash gives three and the result is 15 March 2024 at midnight.
    for (QChar sep : separators) {
        const QStringList parts = t.split(sep);
        if (parts.size() != 3)
            continue;
        bool okM = false, okD = false, okY = false;
        const int m = parts[0].toInt(&okM), d = parts[1].toInt(&okD), y = parts[2].toInt(&okY);
        const QDate date(y, m, d);
        // The length test refuses short years such as "24", which would otherwise be taken as the
        // year 24.
        if (okM && okD && okY && parts[2].size() == 4 && date.isValid())
            return QDateTime(date, QTime(0, 0));
    }
    throw ELabReportError(Fmt(LC("\"%s\" не является датой."), text));
}

QDateTime XmlSchemaDateTime(const QString& text)
{
    QDateTime moment = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!moment.isValid())
        moment = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    if (!moment.isValid())
        throw ELabReportError(Fmt(LC("\"%s\" не является датой."), text));
    // A text with a zone or offset is shifted to the machine's own zone; one without is already
    // taken as local and keeps its clock time.
    return moment.toLocalTime();
}

} // namespace LabReportText
