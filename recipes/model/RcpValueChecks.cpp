#include "recipes/model/RcpValueChecks.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "recipes/model/RcpStoredRow.h"

#include <cmath>

ERcpDamaged::ERcpDamaged(const QString& field, const QString& value)
    : Exception(field + QStringLiteral(" = ") + value), FField(field), FValue(value)
{}

QString ValueText(double value)
{
    return QString::number(value, 'g', 15);
}

QString ValueText(const QVariant& value)
{
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return ValueText(value.toDouble());
    return value.toString();
}

void RequireFinite(double value, const QString& subject)
{
    if (!(std::fabs(value) <= kRcpMaxMagnitude))
        throw ERcpEditRefused(Fmt(LC("%s: недопустимое значение %s."), subject, ValueText(value)));
}

void RequireInRange(qint64 value, qint64 min, qint64 max, const QString& subject)
{
    if (value < min || value > max)
        throw ERcpEditRefused(Fmt(LC("%s: значение %s вне пределов от %s до %s."), subject, QString::number(value),
                                  QString::number(min), QString::number(max)));
}

double StoredNumber(const QVariant& value, const QString& field, double min, double max, double null)
{
    if (value.isNull() || !value.isValid())
        return null;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !(number >= min && number <= max))
        throw ERcpDamaged(field, ValueText(value));
    return number;
}

int StoredInt(const QVariant& value, const QString& field, int min, int max, int null)
{
    if (value.isNull() || !value.isValid())
        return null;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !(number >= min && number <= max) || number != std::trunc(number))
        throw ERcpDamaged(field, ValueText(value));
    return static_cast<int>(number);
}

QString StoredField(const char* table, const char* column)
{
    return QLatin1String(table) + QLatin1Char('.') + QLatin1String(column);
}

QString RacionParamField(int paramID)
{
    return StoredField("RCP_PARAMS", "VAL") + QStringLiteral(" (RACION_PARAM_ID=%1)").arg(paramID);
}

double StoredNumber(const IRcpStoredRow& row, const char* table, const char* column, double min, double max)
{
    return StoredNumber(row.Value(column), StoredField(table, column), min, max);
}

int StoredInt(const IRcpStoredRow& row, const char* table, const char* column, int min, int max)
{
    return StoredInt(row.Value(column), StoredField(table, column), min, max);
}
