/*
 * Turns nullable column values into plain numbers and text: TStoredValue hands its value and null
 * flag to the ColumnValue conversions, while the free functions settle null themselves first.
 */
#include "dictionaries/raw/StoredRow.h"

#include "platform/base/ColumnValue.h"

int TStoredValue::AsInteger() const { return ColumnValue::AsInteger(FValue, FIsNull); }
double TStoredValue::AsDouble() const { return ColumnValue::AsDouble(FValue, FIsNull); }
QString TStoredValue::AsString() const { return ColumnValue::AsString(FValue, FIsNull); }
QDateTime TStoredValue::AsDateTime() const { return ColumnValue::AsDateTime(FValue, FIsNull); }

QString TrimmedText(const TStoredValue& value)
{
    return value.IsNull() ? QString() : value.AsString().trimmed();
}

int IntColumn(const IStoredRow& row, const char* name)
{
    // The result does not tell a stored 0 from null; a caller that needs the difference must ask
    // IsNull itself.
    const TStoredValue v = row.FieldByName(QString::fromLatin1(name));
    return v.IsNull() ? 0 : v.AsInteger();
}

double DoubleColumn(const IStoredRow& row, const char* name)
{
    const TStoredValue v = row.FieldByName(QString::fromLatin1(name));
    return v.IsNull() ? 0.0 : v.AsDouble();
}
