#pragma once
// A laboratory's report as an outside document: read from its file under a
// size limit, parsed by pugixml (which expands no entities of a document
// type) and refused when it is damaged or nested deeper than any report
// is; and the numbers and dates of the reports read strictly, so that a
// value that does not convert whole is refused rather than cut short.

#include "platform/base/Exceptions.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

// A report refused: damaged, too big, too deep, a number or a date that
// does not convert, a layout the reader cannot navigate.
PABULON_EXCEPTION_CLASS(ELabReportError, Exception)

namespace LabReportLimits {
// Larger than any laboratory's report by far.
constexpr qint64 MaxFileSize = 8 * 1024 * 1024;
constexpr int MaxDepth = 64;
} // namespace LabReportLimits

class TLabReportDocument {
public:
    // Parses the bytes; refuses them as ELabReportError.
    explicit TLabReportDocument(const QByteArray& bytes);
    ~TLabReportDocument();
    TLabReportDocument(const TLabReportDocument&) = delete;
    TLabReportDocument& operator=(const TLabReportDocument&) = delete;

    // The bytes of a report file, refused when missing or above the limit.
    static QByteArray ReadFile(const QString& fileName);

    pugi::xml_node Root() const;
    const QByteArray& Text() const { return FBytes; }

private:
    QByteArray FBytes;
    std::unique_ptr<pugi::xml_document> FDoc;
};

namespace LabReportText {
// The text of an element or an attribute as UTF-16.
QString Of(const char* utf8);
// Only the characters of `allowed` and the digits 0 to 9.
QString Keep(const QString& text, const QString& allowed);
// The whole text as a finite number with `decimalSeparator` and no other
// character but digits and one leading minus; ELabReportError otherwise.
double Number(const QString& text, QChar decimalSeparator);
// A date "MM<sep>dd<sep>yyyy" with one of `separators` between the parts.
QDateTime MonthDayYear(const QString& text, const QString& separators);
// An XML Schema dateTime as local date and time.
QDateTime XmlSchemaDateTime(const QString& text);
} // namespace LabReportText
