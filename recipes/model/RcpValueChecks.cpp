/*
 * Two kinds of check share one rule on magnitude and range but fail differently. The Require
 * functions throw ERcpEditRefused with a text for the user. The ReadStored pair only returns
 * false, and the StoredNumber and StoredInt overloads turn that into ERcpDamaged through the
 * header's templates, which build the field name only then.
 */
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
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 reads as 0.3.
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
    // The negated comparison also catches NaN, for which value > kRcpMaxMagnitude would be false.
    if (!(std::fabs(value) <= kRcpMaxMagnitude))
        throw ERcpEditRefused(Fmt(LC("%s: недопустимое значение %s."), subject, ValueText(value)));
}

void RequireInRange(qint64 value, qint64 min, qint64 max, const QString& subject)
{
    if (value < min || value > max)
        throw ERcpEditRefused(Fmt(LC("%s: значение %s вне пределов от %s до %s."), subject, QString::number(value),
                                  QString::number(min), QString::number(max)));
}

bool ReadStoredNumber(const QVariant& value, double min, double max, double null, double& number)
{
    // NULL skips the range check, so `null` may lie outside [min, max].
    if (value.isNull() || !value.isValid()) {
        number = null;
        return true;
    }
    bool ok = false;
    // On a refusal `number` is already overwritten, unlike in ReadStoredInt.
    number = value.toDouble(&ok);
    return ok && number >= min && number <= max;
}

bool ReadStoredInt(const QVariant& value, int min, int max, int null, int& number)
{
    if (value.isNull() || !value.isValid()) {
        number = null;
        return true;
    }
    bool ok = false;
    const double read = value.toDouble(&ok);
    // The range is tested before the cast below, because converting a double that int cannot hold
    // is undefined. With 0 to 10 allowed, 3.0 passes and 2.5 fails, as trunc gives 2.
    if (!ok || !(read >= min && read <= max) || read != std::trunc(read))
        return false;
    number = static_cast<int>(read);
    return true;
}

double StoredNumber(const QVariant& value, const QString& field, double min, double max, double null)
{
    // The lambda selects the template overload; passing `field` itself would call this function
    // again without end.
    return StoredNumber(value, [&] { return field; }, min, max, null);
}

int StoredInt(const QVariant& value, const QString& field, int min, int max, int null)
{
    return StoredInt(value, [&] { return field; }, min, max, null);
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
    return StoredNumber(row.Value(column), [&] { return StoredField(table, column); }, min, max);
}

int StoredInt(const IRcpStoredRow& row, const char* table, const char* column, int min, int max)
{
    return StoredInt(row.Value(column), [&] { return StoredField(table, column); }, min, max);
}
