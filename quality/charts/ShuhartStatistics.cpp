/*
 * Builds one line of stability figures per chosen month of each year and turns such lines into
 * display text, clipboard text and a sorted list. LoadYearlyStatistics asks the source for each
 * month's analyses and counts them with GetStabilityParam, the routine behind the chart. A month
 * without counted samples keeps its line but has empty Counts, and the text methods show that as a
 * fixed phrase. AllHaveData records whether that happened, and SortStatistics takes it to choose
 * between numeric and text order.
 */
#include "quality/charts/ShuhartStatistics.h"

#include "core/NumericHelpers.h"
#include "platform/base/Format.h"
#include "quality/charts/ShuhartSource.h"

#include <QDate>
#include <algorithm>
#include <array>
#include <set>

namespace {

constexpr std::array<const char*, 12> kMonthNames{"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                                   "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};

QString NoData()
{
    return QStringLiteral("нет данных");
}

} // namespace

QString MonthNameOf(int month)
{
    // Months count from 1 and the array from 0; a month outside 1 to 12 gives an empty name.
    return month >= 1 && month <= 12 ? QString::fromUtf8(kMonthNames[static_cast<size_t>(month - 1)]) : QString();
}

QString TMonthStatistics::MonthName() const
{
    return MonthNameOf(Month);
}

QString TMonthStatistics::SamplesText() const
{
    return Counts ? QString::number(Counts->CountAll) : NoData();
}

QString TMonthStatistics::OutsideText() const
{
    return Counts ? QString::number(Counts->CountBag) : NoData();
}

QString TMonthStatistics::StabilityText() const
{
    // Five digits here against three in StabilityTexts: 1 of 4 outside reads 0.18872 here and
    // 0.189 there.
    return Counts ? FloatToStr(RoundToDigits(GetStabilityProcess(Counts->CountBag, Counts->CountAll), 5)) : NoData();
}

QString QltGenitiveName(int qltID)
{
    switch (qltID) {
    case 7:
        return QStringLiteral("сырого протеина");
    case 9:
        return QStringLiteral("сырого жира");
    case 10:
        return QStringLiteral("сырой клетчатки");
    case 20:
        return QStringLiteral("лизина");
    case 23:
        return QStringLiteral("метионина+цистина");
    case 49:
        return QStringLiteral("кальция");
    case 50:
        return QStringLiteral("фосфора");
    case 55:
        return QStringLiteral("натрия");
    default:
        return {};
    }
}

TYearlyStatistics LoadYearlyStatistics(IShuhartSource& source, int bstID, int qltID, int firstYear, int lastYear,
                                       const std::vector<int>& months, const TRcpSelList& selection,
                                       const std::function<void()>& monthDone)
{
    TYearlyStatistics result;
    // The set drops repeats and puts the months in calendar order: 3, 1, 1, 13 becomes 1, 3. If it
    // stays empty the loops add no line and AllHaveData remains true.
    std::set<int> chosen;
    for (int m : months)
        if (m >= 1 && m <= 12)
            chosen.insert(m);
    // Read once, so every month is judged by the same tolerance.
    const TMethodCoeffs coeffs = source.MethodCoeffs(qltID);
    for (int year = firstYear; year <= lastYear; ++year) {
        for (int month : chosen) {
            const QDate first(year, month, 1);
            // Stepping back from the first of the next month gives the right length for any month,
            // such as 29 February in 2024.
            const QDate last = first.addMonths(1).addDays(-1);
            const std::vector<TShuhartRow> rows = source.QltValues(bstID, qltID, first, last);
            TMonthStatistics line;
            line.Year = year;
            line.Month = month;
            const TStabilityParam counts = GetStabilityParam(rows, coeffs, qltID, selection);
            // Rows may exist and still not count, through the selection or a missing or zero
            // value, so the test is on the counted samples and not on the rows.
            if (counts.CountAll != 0)
                line.Counts = counts;
            else
                result.AllHaveData = false;
            result.Lines.push_back(line);
            // Runs after the line is stored, and for months without data too, so the number of
            // calls equals the number of lines.
            if (monthDone)
                monthDone();
        }
    }
    result.StatusText = YearlyStatisticsStatusText(qltID, firstYear, lastYear);
    return result;
}

QString YearlyStatisticsStatusText(int qltID, int firstYear, int lastYear)
{
    return QStringLiteral("Статистический анализ ") + QltGenitiveName(qltID) + QStringLiteral(" за ") +
           QString::number(firstYear) + QStringLiteral("-") + QString::number(lastYear) + QStringLiteral(" год");
}

QString StatisticsClipboardText(const std::vector<TMonthStatistics>& lines)
{
    const QString tab(QLatin1Char('\t'));
    QString text;
    for (const TMonthStatistics& line : lines) {
        // Year and month name stand one tab apart, the three figures two tabs apart.
        text += QString::number(line.Year) + tab + line.MonthName() + tab;
        if (line.Month != 9)
            text += tab;
        text += line.SamplesText() + tab + tab + line.OutsideText() + tab + tab + line.StabilityText() +
                QLatin1Char('\r');
    }
    return text;
}

void SortStatistics(std::vector<TMonthStatistics>& lines, TStatisticsColumn column, bool allHaveData)
{
    const auto byText = [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; };
    // Stability lets sorts build on each other: sorting by year and then by month leaves the years
    // ascending within each month name.
    std::stable_sort(lines.begin(), lines.end(), [&](const TMonthStatistics& a, const TMonthStatistics& b) {
        switch (column) {
        case TStatisticsColumn::Year:
            return a.Year < b.Year;
        case TStatisticsColumn::Month:
            // Text order puts Август before Апрель, and both before Январь.
            return byText(a.MonthName(), b.MonthName());
        case TStatisticsColumn::Samples:
            // As text "10" would come before "9", so numbers are compared while every line has
            // them. Otherwise the whole column goes by text, where digits come before the Cyrillic
            // phrase for no data.
            if (allHaveData && a.Counts && b.Counts)
                return a.Counts->CountAll < b.Counts->CountAll;
            return byText(a.SamplesText(), b.SamplesText());
        case TStatisticsColumn::Outside:
            if (allHaveData && a.Counts && b.Counts)
                return a.Counts->CountBag < b.Counts->CountBag;
            return byText(a.OutsideText(), b.OutsideText());
        case TStatisticsColumn::Stability:
            return byText(a.StabilityText(), b.StabilityText());
        }
        return false;
    });
}
