#pragma once
// A stored row of one of a recipe's tables as the recipe storage read it
// (recipes/data): the value of a column by its name in upper case, a null
// variant for NULL. The recipe's objects read their own columns from it
// (TRcpRaw::LoadRow, TRcpQlt::LoadRow) without knowing the database.
//
//   void TRcpQlt::LoadRow(const IRcpStoredRow& row) { FQltMin = StoredNumber(row.Value("QLT_MIN"), ...); }

#include <QVariant>

class IRcpStoredRow {
public:
    virtual ~IRcpStoredRow() = default;
    // The value of a column the row has (another raises).
    virtual QVariant Value(const char* column) const = 0;
};
