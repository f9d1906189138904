/*
 * Each typed read passes the value and its null flag together to ColumnValue, so what a null or a
 * value of another type turns into is settled there and not in the field.
 */
#include "exchange/export/StoredRows.h"

#include "platform/base/ColumnValue.h"

int TStoredField::AsInteger() const { return ColumnValue::AsInteger(FValue, FIsNull); }
qint64 TStoredField::AsInt64() const { return ColumnValue::AsInt64(FValue, FIsNull); }
double TStoredField::AsDouble() const { return ColumnValue::AsDouble(FValue, FIsNull); }
bool TStoredField::AsBoolean() const { return ColumnValue::AsBoolean(FValue, FIsNull); }
QString TStoredField::AsString() const { return ColumnValue::AsString(FValue, FIsNull); }
QDate TStoredField::AsDate() const { return ColumnValue::AsDate(FValue, FIsNull); }
QDateTime TStoredField::AsDateTime() const { return ColumnValue::AsDateTime(FValue, FIsNull); }
QByteArray TStoredField::AsBytes() const { return ColumnValue::AsBytes(FValue, FIsNull); }
