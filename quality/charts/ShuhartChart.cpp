/*
 * Compares measured with calculated values and sums the result up as counts, a stability figure
 * and a grade. GetStabilityParam does the counting, taking the side to check from BoundOfQlt and
 * the width of the tolerance from ShuhartTolerance. StabilityTexts then passes its counts through
 * GetStabilityProcess and GradeOf for display. The list of nutrients and the axis helpers keep no
 * state.
 */
#include "quality/charts/ShuhartChart.h"

#include "core/NumericHelpers.h"
#include "platform/base/Format.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct TChartQlt {
    int QltID;
    const char* Name;
};

// The position here is the index used by QltIDOfChartIndex and ChartQltName. Each ID also has its
// case in BoundOfQlt; an ID without one gets no limits and never counts as outside.
constexpr std::array<TChartQlt, 8> kChartQlts{{
    {7, "Сырой протеин"},
    {9, "Сырой жир"},
    {10, "Сырая клетчатка"},
    {20, "Лизин"},
    {23, "Метионин+Цистин"},
    {49, "Кальций"},
    {50, "Фосфор"},
    {55, "Натрий"},
}};

bool Present(const std::optional<double>& v)
{
    return v.has_value() && *v != 0.0;
}

double EntropyTerm(double p)
{
    // Zero needs its own branch: log2(0) is minus infinity, and multiplied by 0 it would give NaN.
    return p > 0.0 ? -p * std::log2(p) : 0.0;
}

} // namespace

int TRcpSelList::Add(int rcpID)
{
    FValue.push_back(rcpID);
    return Count() - 1;
}

void TRcpSelList::Assign(const std::vector<int>& ids)
{
    FValue = ids;
}

bool TRcpSelList::IsSelected(int rcpID) const
{
    return FValue.empty() || std::find(FValue.begin(), FValue.end(), rcpID) != FValue.end();
}

TShuhartBound BoundOfQlt(int qltID)
{
    switch (qltID) {
    case 7:
    case 9:
    case 20:
    case 23:
        return TShuhartBound::Lower;
    case 10:
        return TShuhartBound::Upper;
    case 49:
    case 50:
    case 55:
        return TShuhartBound::Both;
    default:
        return TShuhartBound::None;
    }
}

double ShuhartTolerance(const TMethodCoeffs& coeffs, double qltInCalc)
{
    // Kcer and Ukcer only switch the parts on; their size is not used. With both nonzero, K1 0.3,
    // K2 0.05 and a calculated value of 20, the tolerance is 0.3 + 1 = 1.3.
    return (coeffs.Kcer != 0.0 ? coeffs.ConvergenceK1 : 0.0) +
           (coeffs.Ukcer != 0.0 ? coeffs.ConvergenceK2 * qltInCalc : 0.0);
}

// Points are appended without clearing, so the caller passes an empty object for a new chart.
TStabilityParam GetStabilityParam(const std::vector<TShuhartRow>& rows, const TMethodCoeffs& coeffs, int qltID,
                                  const TRcpSelList& selection, TShuhartView view, TShuhartPoints* points)
{
    TStabilityParam result;
    const TShuhartBound bound = BoundOfQlt(qltID);
    for (const TShuhartRow& row : rows) {
        if (!selection.IsSelected(row.RcpID) || !Present(row.QltVal) || !Present(row.QltInCalc))
            continue;
        const double val = *row.QltVal;
        const double calc = *row.QltInCalc;
        // Only counted rows advance the number, so X runs 1, 2, 3 without gaps.
        const double n = ++result.CountAll;
        if (view == TShuhartView::Deviation) {
            if (points)
                points->Deviation.emplace_back(n, val - calc);
            continue;
        }
        const double d = ShuhartTolerance(coeffs, calc);
        // The comparisons are strict, so a value exactly on a limit is inside. For a lower bound
        // with 20 calculated and a tolerance of 1.3 the limit is 18.7: 18.5 is out, 18.7 is not.
        bool out = false;
        if (bound == TShuhartBound::Upper || bound == TShuhartBound::Both) {
            if (points)
                points->Max.emplace_back(n, calc + d);
            out = val > calc + d;
        }
        if (bound == TShuhartBound::Lower || bound == TShuhartBound::Both) {
            if (points)
                points->Min.emplace_back(n, calc - d);
            out = out || val < calc - d;
        }
        if (out)
            ++result.CountBag;
        if (points) {
            points->Calc.emplace_back(n, calc);
            points->Actual.emplace_back(n, val);
        }
    }
    if (points && view == TShuhartView::Deviation && result.CountAll > 0) {
        points->ZeroLine.emplace_back(0.0, 0.0);
        points->ZeroLine.emplace_back(result.CountAll + 1.0, 0.0);
    }
    return result;
}

double GetStabilityProcess(int nj, int all)
{
    if (nj == 0 || all <= 0)
        return 1.0;
    const double p = static_cast<double>(nj) / all;
    // For 1 of 4 the entropy is about 0.811 and the result 0.189. The measure is symmetric, 3 of 4
    // giving the same, so it cannot tell few samples outside from many; GradeOf reads the share
    // itself.
    return 1.0 - (EntropyTerm(p) + EntropyTerm(1.0 - p));
}

TStabilityGrade GradeOf(const TStabilityParam& param)
{
    if (param.CountAll <= 0)
        return TStabilityGrade::NoSamples;
    // Multiplying instead of dividing keeps the borders exact, and the wider type keeps the
    // product from overflowing. 1 of 20 compares 100 with 100 and is already Good; 3 of 20
    // compares 300 with 300 and is Bad.
    const long long bag = static_cast<long long>(param.CountBag) * 100;
    if (bag < 5LL * param.CountAll)
        return TStabilityGrade::Excellent;
    if (bag < 15LL * param.CountAll)
        return TStabilityGrade::Good;
    return TStabilityGrade::Bad;
}

QString GradeText(TStabilityGrade grade)
{
    switch (grade) {
    case TStabilityGrade::Excellent:
        return QStringLiteral(" (отлично)");
    case TStabilityGrade::Good:
        return QStringLiteral(" (хорошо)");
    case TStabilityGrade::Bad:
        return QStringLiteral(" (плохо)");
    case TStabilityGrade::NoSamples:
        break;
    }
    return {};
}

TStabilityTexts StabilityTexts(const TStabilityParam& param)
{
    TStabilityTexts texts;
    texts.CountAll = QString::number(param.CountAll);
    texts.CountBag = QString::number(param.CountBag);
    texts.Grade = GradeOf(param);
    texts.Stability =
        FloatToStr(RoundToDigits(GetStabilityProcess(param.CountBag, param.CountAll), 3)) + GradeText(texts.Grade);
    return texts;
}

int QltIDOfChartIndex(int index)
{
    // An index outside the list falls back to the first nutrient here, while ChartQltName returns
    // an empty name for it.
    return index >= 1 && index < ChartQltCount() ? kChartQlts[static_cast<size_t>(index)].QltID : kChartQlts[0].QltID;
}

int ChartQltCount()
{
    return static_cast<int>(kChartQlts.size());
}

QString ChartQltName(int index)
{
    return index >= 0 && index < ChartQltCount() ? QString::fromUtf8(kChartQlts[static_cast<size_t>(index)].Name)
                                                 : QString();
}

QString ShuhartChartTitle(TShuhartView view, int index)
{
    const QString head = view == TShuhartView::ControlChart
                             ? QStringLiteral("Карта Шухарта. ")
                             : QStringLiteral("Отклонение фактического значения от расчетного. ");
    return head + ChartQltName(index) + QLatin1Char('.');
}

TAxisRange ScrollAxisRange(const TAxisRange& range, double percent)
{
    // Both ends move by the same amount, so the width stays: 0 to 50 moved by 10 percent becomes 5
    // to 55.
    const double shift = (range.Max - range.Min) * percent / 100.0;
    return {range.Min + shift, range.Max + shift};
}
