#pragma once
// The yearly statistics as a workbook (.xlsx) of one sheet: the status
// line above the column titles, one row per line of the list in its order
// on the colour of its year, framed. Written whole or not at all: a folder
// that cannot be written or a failure on the way leave no half-written
// workbook and an older file of that name as it was
// (EStatisticsWorkbookError).
//
// Layout: columns A to E 5, 14, 17, 22 and 20 characters wide in 8-point
// type; row 1 bold 12-point on yellow with the status text in B1; row 2
// the bold titles on grey (RGB 209, 209, 209); from row 3 the year, the
// month's name, the samples, the samples outside and the stability, on
// RGB 217, 255, 217 for an odd year and 255, 255, 217 for an even one.
// Figures are numbers, "нет данных" stays text. Rows 2 to the last are
// framed outside in black and inside in grey; A3 is selected.

#include "platform/base/Exceptions.h"
#include "quality/charts/ShuhartStatistics.h"

#include <QString>
#include <vector>

PABULON_EXCEPTION_CLASS(EStatisticsWorkbookError, Exception)

// The column titles of the list and the workbook, in their order.
QStringList StatisticsColumnTitles();

void WriteStatisticsWorkbook(const QString& fileName, const QString& statusText,
                             const std::vector<TMonthStatistics>& lines);
