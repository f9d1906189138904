#pragma once
// The raw-material remainder file (".pbr"): the stock of a purchase plan,
// moved between workplaces and installations. XML 1.0 in UTF-8, every
// element in the default namespace "Pabulon":
//
//   <RawRemainExportData xmlns="Pabulon">
//     <ExportDateTime>2026-12-19T14:05:01.250+03:00</ExportDateTime>
//     <Comment>Экспорт из данных предприятия ...</Comment>
//     <RawRemainList>
//       <RawRem><RawID>EXT-1</RawID><PabulonRawID>5</PabulonRawID><RawName>..</RawName><Qnt>12.5</Qnt></RawRem>
//     </RawRemainList>
//   </RawRemainExportData>
//
// A file is read whole and checked before anything uses it: what is not
// XML, has another root, misses an element, holds a quantity that is not
// a non-negative decimal-point number or an id that is not an integer, or
// is larger than the limit is refused with ERawRemainFile naming the line.

#include "platform/base/Exceptions.h"

#include <QDateTime>
#include <QString>
#include <vector>

PABULON_EXCEPTION_CLASS(ERawRemainFile, Exception)

struct TXMLRawRemainType {
    QString RawID;        // the external key, or the id in decimal
    int PabulonRawID = 0; // the id in the writing installation
    QString RawName;
    double Qnt = 0;
    int Line = 0;         // where the item starts in the file read (0: not read)
};

struct TXMLRawRemainExportDataType {
    QDateTime ExportDateTime;
    QString Comment;
    std::vector<TXMLRawRemainType> RawRemainList;
    bool HasRawRemainList = false; // a file of a plan without rows has no list
};

// Files above this size are refused before they are parsed.
inline constexpr qint64 kRawRemainMaxFileSize = 16 * 1024 * 1024;

TXMLRawRemainExportDataType LoadRawRemainExportData(const QString& fileName);
// The same from the file's bytes (`what` names the source in messages).
TXMLRawRemainExportDataType ParseRawRemainExportData(const QByteArray& bytes);
// Writes the document with indentation in UTF-8; raises ERawRemainFile when
// the file cannot be written.
void SaveRawRemainExportData(const TXMLRawRemainExportDataType& data, const QString& fileName);
QByteArray RawRemainExportDataText(const TXMLRawRemainExportDataType& data);

// XML Schema date and time with milliseconds and the offset from UTC
// ("2026-12-19T14:05:01.250+03:00"), and back (an invalid QDateTime for a
// malformed text).
QString XmlSchemaDateTime(const QDateTime& moment);
QDateTime ParseXmlSchemaDateTime(const QString& text);
// A decimal-point number as XML Schema writes it ("12.5", "0", "-1E-3").
QString XmlSchemaDouble(double value);
