#pragma once
// The in-memory group table the control tests bind to: ID, PARENT, NAME.

#include "platform/dataset/MemTable.h"

namespace dct_test {

inline void CreateGroupTable(TMemTableEh& table)
{
    table.AddField(QStringLiteral("ID"), ftInteger);
    table.AddField(QStringLiteral("PARENT"), ftInteger);
    table.AddField(QStringLiteral("NAME"), ftString, 50);
    table.CreateDataSet();
}

} // namespace dct_test
