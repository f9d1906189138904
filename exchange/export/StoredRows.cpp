#include "exchange/export/StoredRows.h"

#include <cmath>

int TStoredField::AsInteger() const
{
    if (FIsNull)
        return 0;
    if (FValue.typeId() == QMetaType::Double)
        return static_cast<int>(std::llround(FValue.toDouble()));
    return FValue.toInt();
}

qint64 TStoredField::AsInt64() const
{
    if (FIsNull)
        return 0;
    if (FValue.typeId() == QMetaType::Double)
        return std::llround(FValue.toDouble());
    return FValue.toLongLong();
}

double TStoredField::AsDouble() const { return FIsNull ? 0.0 : FValue.toDouble(); }

bool TStoredField::AsBoolean() const
{
    if (FIsNull)
        return false;
    if (FValue.typeId() == QMetaType::QString)
        return FValue.toString().trimmed() != QLatin1String("0") && !FValue.toString().trimmed().isEmpty();
    return FValue.toBool();
}

QString TStoredField::AsString() const
{
    if (FIsNull)
        return {};
    if (FValue.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(FValue.toByteArray());
    if (FValue.typeId() == QMetaType::QDateTime)
        return FValue.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return FValue.toString();
}

QDate TStoredField::AsDate() const
{
    if (FIsNull)
        return {};
    return FValue.toDateTime().date().isValid() ? FValue.toDateTime().date() : FValue.toDate();
}

QDateTime TStoredField::AsDateTime() const
{
    if (FIsNull)
        return {};
    if (FValue.typeId() == QMetaType::QDate)
        return QDateTime(FValue.toDate(), QTime(0, 0));
    return FValue.toDateTime();
}

QByteArray TStoredField::AsBytes() const
{
    if (FIsNull)
        return {};
    if (FValue.typeId() == QMetaType::QByteArray)
        return FValue.toByteArray();
    return AsString().toUtf8();
}
