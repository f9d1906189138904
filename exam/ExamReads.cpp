/*
 * Each typed getter asks IsNull first, so a column outside the row or an invalid value gives 0 or
 * an empty text and never reaches the conversion.
 */
#include "exam/ExamReads.h"

#include "platform/base/ColumnValue.h"

bool TExamRow::IsNull(int column) const
{
    return column < 0 || column >= FValues.size() || !FValues.at(column).isValid();
}

int TExamRow::Int(int column) const
{
    return IsNull(column) ? 0 : ColumnValue::AsInteger(FValues.at(column), false);
}

double TExamRow::Double(int column) const
{
    return IsNull(column) ? 0 : ColumnValue::AsDouble(FValues.at(column), false);
}

QString TExamRow::Text(int column) const
{
    return IsNull(column) ? QString() : ColumnValue::AsString(FValues.at(column), false);
}
