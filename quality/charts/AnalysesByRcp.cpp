/*
 * Filters and marks analyses by a recipe selection, and turns marks back into one. CountedAnalyses
 * applies the same test as GetStabilityParam, so its numbers equal the X of the chart's points
 * when rows and selection are the same. MarkedAnalyses reuses Number as a mark of 1 or 0, which
 * CollectSelectedRecipes reads back.
 */
#include "quality/charts/AnalysesByRcp.h"

#include <algorithm>

namespace {

bool Counted(const TShuhartRow& row)
{
    return row.QltVal && *row.QltVal != 0.0 && row.QltInCalc && *row.QltInCalc != 0.0;
}

} // namespace

std::vector<TListedAnalysis> CountedAnalyses(const std::vector<TShuhartRow>& rows, const TRcpSelList& built, int only)
{
    std::vector<TListedAnalysis> listed;
    int n = 0;
    for (const TShuhartRow& row : rows) {
        if (!built.IsSelected(row.RcpID) || !Counted(row))
            continue;
        // Skipped rows take no number: if the second of four rows lacks a value, the others become
        // 1, 2 and 3.
        ++n;
        if (only < 1 || n == only)
            listed.push_back({n, row});
        if (n == only)
            break;
    }
    return listed;
}

std::vector<TListedAnalysis> MarkedAnalyses(const std::vector<TShuhartRow>& rows, const TRcpSelList& selection)
{
    std::vector<TListedAnalysis> listed;
    listed.reserve(rows.size());
    for (const TShuhartRow& row : rows)
        listed.push_back({selection.IsSelected(row.RcpID) ? 1 : 0, row});
    return listed;
}

bool IsProductSelected(const std::vector<TShuhartProductRow>& rows, int prodID, const TRcpSelList& selection)
{
    if (selection.Count() == 0)
        return true;
    // Rows of other products pass the test, so a product without any rows also counts as selected.
    return std::all_of(rows.begin(), rows.end(), [&](const TShuhartProductRow& r) {
        return r.ProdID != prodID || selection.IsSelected(r.Row.RcpID);
    });
}

void CollectSelectedRecipes(const std::vector<TListedAnalysis>& listed, TRcpSelList& selection)
{
    selection.Clear();
    for (const TListedAnalysis& a : listed)
        if (a.Number == 1)
            selection.Add(a.Row.RcpID);
}

void CollectSelectedProducts(const std::vector<int>& markedProducts, const std::vector<TShuhartProductRow>& rows,
                             TRcpSelList& selection)
{
    selection.Clear();
    for (int prod : markedProducts)
        for (const TShuhartProductRow& r : rows)
            if (r.ProdID == prod)
                selection.Add(r.Row.RcpID);
}
