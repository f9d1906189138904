/*
 * Turns a QVariant and its separate null flag into one plain type. The flag is tested first, then
 * stored types that need special care are handled, and QVariant converts the rest.
 */
#include "platform/base/ColumnValue.h"

#include <cmath>

namespace ColumnValue {

int AsInteger(const QVariant& value, bool isNull)
{
    if (isNull)
        return 0;
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (value.typeId() == QMetaType::Double)
        return static_cast<int>(std::llround(value.toDouble()));
    return value.toInt();
}

qint64 AsInt64(const QVariant& value, bool isNull)
{
    if (isNull)
        return 0;
    if (value.typeId() == QMetaType::Double)
        return std::llround(value.toDouble());
    return value.toLongLong();
}

double AsDouble(const QVariant& value, bool isNull) { return isNull ? 0.0 : value.toDouble(); }

bool AsBoolean(const QVariant& value, bool isNull)
{
    if (isNull)
        return false;
    // Text is false only when blank or "0" after trimming; "false" and "00" both count as true.
    if (value.typeId() == QMetaType::QString)
        return value.toString().trimmed() != QLatin1String("0") && !value.toString().trimmed().isEmpty();
    return value.toBool();
}

QString AsString(const QVariant& value, bool isNull)
{
    if (isNull)
        return {};
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return value.toString();
}

QDate AsDate(const QVariant& value, bool isNull)
{
    if (isNull)
        return {};
    // The date part of a date-time is tried first; toDate serves values that give no valid date
    // that way.
    return value.toDateTime().date().isValid() ? value.toDateTime().date() : value.toDate();
}

QTime AsTime(const QVariant& value, bool isNull)
{
    if (isNull)
        return {};
    return value.typeId() == QMetaType::QTime ? value.toTime() : value.toDateTime().time();
}

QDateTime AsDateTime(const QVariant& value, bool isNull)
{
    if (isNull)
        return {};
    // A bare date becomes midnight at its start.
    if (value.typeId() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    return value.toDateTime();
}

QByteArray AsBytes(const QVariant& value, bool isNull)
{
    if (isNull)
        return {};
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray();
    // Anything but raw bytes goes through AsString, so a date-time yields its formatted text in
    // UTF-8.
    return AsString(value, isNull).toUtf8();
}

} // namespace ColumnValue
