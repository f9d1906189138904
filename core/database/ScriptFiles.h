#pragma once
// The data files a script refers to: blob files (byte ranges loaded into
// blob parameters) and bulk files (one row of values a line).

#include "platform/base/Exceptions.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A data file of a script that is missing, unreadable or too short.
PABULON_EXCEPTION_CLASS(EScriptFileError, Exception)

// The bytes [offset, offset + length) of a file, or the whole file when
// both are 0. Raises EScriptFileError when the file cannot be opened, when
// fewer bytes can be read than asked for, or when the range is longer than
// `maxLength`.
QByteArray ReadBlobRange(const QString& fileName, qint64 offset, qint64 length, qint64 maxLength);

// The lines of a bulk file: a byte-order mark selects UTF-8 or UTF-16,
// otherwise the text is Windows-1251.
QStringList ReadBulkFileLines(const QString& fileName);

// Windows-1251 bytes as text.
QString DecodeWin1251(const QByteArray& bytes);
