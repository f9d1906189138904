#pragma once
// A workbook read by orcus's own document model, without the program's
// sheet: what another reader makes of the files the program writes.

#include <QByteArray>
#include <QString>
#include <map>
#include <utility>

// The first sheet's cells as orcus shows them, by (row, column): a number
// in plain form ("12.5"), a text, or an error name, after orcus
// recalculated the formulas (or with their stored results).
std::map<std::pair<int, int>, QString> OrcusCells(const QByteArray& workbook, bool recalculate);
