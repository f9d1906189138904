#pragma once
// How a value read from a table column is taken as an integer, a number, a
// text or a date: null gives 0, false or empty; a double rounds to the
// nearest integer; a blob's bytes are UTF-8 text. The database's fields
// and the rows the exchange hands over without the database's classes
// read their values alike through these.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

namespace ColumnValue {

int AsInteger(const QVariant& value, bool isNull);
qint64 AsInt64(const QVariant& value, bool isNull);
double AsDouble(const QVariant& value, bool isNull);
bool AsBoolean(const QVariant& value, bool isNull);
QString AsString(const QVariant& value, bool isNull);
QDate AsDate(const QVariant& value, bool isNull);
QTime AsTime(const QVariant& value, bool isNull);
QDateTime AsDateTime(const QVariant& value, bool isNull);
QByteArray AsBytes(const QVariant& value, bool isNull);

} // namespace ColumnValue
