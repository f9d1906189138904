/*
 * Turns a recipe's figures into chart numbers and labels. Both pie builders take a total from the
 * recipe, walk its raw lines, drop those that contribute nothing, and sort the rows by line
 * sequence at the end. ChartQltList yields nutrient pointers that the recipe keeps owning, and
 * QltDistribution looks a nutrient up again by its id.
 */
#include "recipes/model/RcpChartData.h"

#include "core/NumericHelpers.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpQltRelation.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpRawQlt.h"

#include <algorithm>

double BalanceBarValue(double min, double max, double v)
{
    // With limits 10 and 20, a value of 25 gives 1.25, 8 gives -0.8 and 15 gives 0.01.
    double result = 0;
    if (min > 0 && max > 0) {
        if (v > max)
            result = RoundToDigits(v / max, 2);
        else if (v < min)
            result = -RoundToDigits(v / min, 2);
        else if (v > min && v < max)
            result = 0.01;
    } else if (min > 0) {
        // With a lone limit of 10, a value of 12 gives 20 and 8 gives -20, so the sign tells the
        // side of the limit.
        result = RoundToDigits(v / min * 100 - 100, 2);
    } else if (max > 0) {
        result = RoundToDigits(v / max * 100 - 100, 2);
    }
    // Zero is left by a value exactly on a limit, by a nutrient without limits, or by a percentage
    // that rounds to 0.
    return result == 0 ? 0.01 : result;
}

QString ChartLabel(const QString& name)
{
    // Trimming follows the cut, so a space at the 16th character goes too and the label can be
    // shorter than 16.
    return name.left(16).trimmed();
}

namespace {

void SortBySequence(std::vector<TRcpChartShare>& rows)
{
    // Lines with equal sequence numbers stay in the recipe's order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TRcpChartShare& a, const TRcpChartShare& b) { return a.SequenceID < b.SequenceID; });
}

} // namespace

std::vector<TRcpChartShare> QltDistribution(const TAbstRcpData& rcp, int qltID)
{
    std::vector<TRcpChartShare> rows;
    const TRcpQlt* q = rcp.GetQltByID(qltID);
    // The value divides the shares below, so 0 must leave here.
    if (!q || q->Value() == 0)
        return rows;
    const double k = q->BaseToCurrent();
    // One digit more than the nutrient itself shows, so that small contributions do not round away
    // as soon.
    const int d = q->RoundDigits() + 1;
    // The total carries the same unit factor as the contributions, so the percentages do not
    // depend on the unit.
    const double total = q->Value() * k;
    for (const auto& line : rcp.RawList()) {
        const double s = line->RawPct();
        if (s <= 0)
            continue;
        const TRcpRawQlt* value = rcp.GetRawQltByID(line->RawID(), qltID);
        if (!value)
            continue;
        const double v = (rcp.Options().CalcFmntAffection() ? value->Value() : value->ValueWOFerment()) * k;
        double a = s * 0.01 * v;
        // A share of 20 with a value of 15 gives 3 as a percentage; in a ration the factor cancels
        // the 0.01 and gives 300.
        if (rcp.IsRacion())
            a *= 100;
        if (a == 0)
            continue;
        rows.push_back({line->RawName(), RoundToDigits(v, d), RoundToDigits(a, d), RoundToDigits(a * 100 / total, d),
                        q->MeasureName(), line->RcpRawSequenceID()});
    }
    SortBySequence(rows);
    return rows;
}

std::vector<TRcpChartShare> CostStructure(const TAbstRcpData& rcp, const QString& currency)
{
    std::vector<TRcpChartShare> rows;
    const double cost = rcp.RawCost();
    if (cost <= 0)
        return rows;
    for (const auto& line : rcp.RawList()) {
        const double s = line->RawPct();
        if (line->IsVirtualConcentrate() || s <= 0)
            continue;
        double a = s * 0.01 * line->RawPrice();
        // A share of 5 at price 12000 costs 600 as a percentage, but 60 in a ration, where share
        // times price is divided by 1000.
        if (rcp.IsRacion())
            a *= 0.1;
        if (a <= 0)
            continue;
        rows.push_back({line->RawName(), line->RawPrice(), RoundToDigits(a, 2), RoundToDigits(a * 100 / cost, 2), currency,
                        line->RcpRawSequenceID()});
    }
    SortBySequence(rows);
    return rows;
}

std::vector<TRcpQlt*> ChartQltList(TAbstRcpData& rcp, bool visibleOnly)
{
    std::vector<TRcpQlt*> list;
    if (visibleOnly) {
        list = rcp.DisplayedQltList();
        // Skips ids the recipe has no nutrient for and nutrients already listed, since a ratio
        // often names a shown one.
        const auto add = [&](int qltID) {
            TRcpQlt* q = rcp.GetQltByID(qltID);
            if (q && std::find(list.begin(), list.end(), q) == list.end())
                list.push_back(q);
        };
        for (const auto& ratio : rcp.QltRelList()) {
            add(ratio->QltID());
            add(ratio->QltID_2());
        }
    } else {
        for (const auto& q : rcp.QltList())
            if (!q->IsVirtualNutrient())
                list.push_back(q.get());
    }
    std::stable_sort(list.begin(), list.end(), [](const TRcpQlt* a, const TRcpQlt* b) { return a->SequenceID() < b->SequenceID(); });
    return list;
}
