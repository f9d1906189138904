#pragma once
// Writing the cells of a grid row built in memory: a number of 0 is an
// empty cell, and a cell of a column the table does not have is skipped;
// and reading a typed number, an empty cell being 0.

#include "recipes/editing/FieldsCache.h"

#include <QVariant>
#include <vector>

inline QVariant NullIfZero(double value)
{
    return value == 0 ? QVariant() : QVariant(value);
}

inline double FieldFloat(const TField* field)
{
    return field->IsNull() ? 0 : field->AsFloat();
}

inline void PutCell(std::vector<QVariant>& row, const TFieldsCache::TEntry& entry, const QVariant& value)
{
    if (entry.Index >= 0)
        row[static_cast<size_t>(entry.Index)] = value;
}
