#pragma once
// The stability of the process month by month over a range of years, as
// the control chart would count each month with the same recipe selection.

#include "quality/charts/ShuhartChart.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class IShuhartSource;

struct TMonthStatistics {
    int Year = 0;
    int Month = 0;                          // 1..12
    std::optional<TStabilityParam> Counts;  // empty: no sample counted
    QString MonthName() const;
    QString SamplesText() const;    // "нет данных" without samples
    QString OutsideText() const;
    QString StabilityText() const;  // 5 decimals
};

struct TYearlyStatistics {
    std::vector<TMonthStatistics> Lines; // year by year, the months in calendar order
    bool AllHaveData = true;             // every line had samples
    QString StatusText;
};

// Months are 1..12; those outside and repeats are ignored. The caller
// refuses an empty month list and a last year before the first.
// `monthDone`, when given, runs after each month's line.
TYearlyStatistics LoadYearlyStatistics(IShuhartSource& source, int bstID, int qltID, int firstYear, int lastYear,
                                       const std::vector<int>& months, const TRcpSelList& selection,
                                       const std::function<void()>& monthDone = {});
// The status line of a load: "Статистический анализ " + the nutrient in the
// genitive + " за " + first year + "-" + last year + " год".
QString YearlyStatisticsStatusText(int qltID, int firstYear, int lastYear);

// The nutrient's name in the genitive as the status line reads it.
QString QltGenitiveName(int qltID);
QString MonthNameOf(int month);
// The copied lines: year, month and the three figures separated by tabs
// (September one tab fewer after its name), each ended by a carriage return.
QString StatisticsClipboardText(const std::vector<TMonthStatistics>& lines);

// The statistics list's columns, in their order.
enum class TStatisticsColumn { Year, Month, Samples, Outside, Stability };
// Ascending by the clicked column, stable: the year as a number, the
// month's name as text (not calendar order), the counts as numbers when
// every line has data and as text otherwise, the stability as text.
void SortStatistics(std::vector<TMonthStatistics>& lines, TStatisticsColumn column, bool allHaveData);
