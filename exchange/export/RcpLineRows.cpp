/*
 * Reads what a recipe's lines hold beside their own rows once, in the constructor; the lookups
 * then answer from maps keyed by line id and never go back to the store. Each statement runs with
 * the recipe id, and its rows are dealt out to their lines. The shown constraints are read before
 * the values because they decide which zero values are left out. Sorting waits until a map is
 * full, so a writer meets nutrients and ingredients by ascending id.
 */
#include "exchange/export/RcpLineRows.h"

#include <algorithm>

namespace {

IStoredQuery Run(IExportStore& store, TExportSql which, int rcpID)
{
    IStoredQuery q = store.Prepared(which);
    q->Execute({rcpID});
    return q;
}

} // namespace

TRcpLineRows::TRcpLineRows(IExportStore& store, int rcpID, bool premix, TValues values)
{
    // The statements have no "order by" (the engine would walk a whole table
    // along its key for it; the rows are put in order here) and start from
    // the recipe's lines with an outer join, which the engine keeps in the
    // written order: each table is then read by its key.
    std::map<int, std::pair<int, bool>> shown; // QLT_ID: the first PKGEN_ID, shown
    if (values == TValues::Shown)
        for (IStoredQuery c = Run(store, TExportSql::SelectRcpcorrqShown, rcpID); !c->Eof(); c->Next()) {
            const std::pair<int, bool> row{c->Fields(1).AsInteger(), c->Fields(2).IsNull() || c->Fields(2).AsInteger() != 0};
            const auto [at, added] = shown.emplace(c->Fields(0).AsInteger(), row);
            // Rows come in no set order, so the lowest PKGEN_ID has to win by comparison: for one
            // nutrient, (12, hidden) followed by (7, shown) ends as shown.
            if (!added && row.first < at->second.first)
                at->second = row;
        }
    for (IStoredQuery v = Run(store, TExportSql::SelectLineValues, rcpID); !v->Eof(); v->Next()) {
        const int qlt = v->Fields(1).AsInteger();
        const double val = v->Fields(2).IsNull() ? 0.0 : v->Fields(2).AsDouble();
        // A value is dropped only when it is zero, or null read as zero, and its nutrient's
        // constraint is hidden; a zero without a constraint stays.
        if (values == TValues::Shown && val == 0.0)
            if (const auto constraint = shown.find(qlt); constraint != shown.end() && !constraint->second.second)
                continue;
        FValues[v->Fields(0).AsInteger()].push_back(
            {qlt, val, v->Fields(3).AsDouble(), v->Fields(4).AsDouble(), v->Fields(5).AsDouble(), v->Fields(6).AsInteger() != 0});
    }
    for (auto& [line, lineValues] : FValues)
        std::sort(lineValues.begin(), lineValues.end(), [](const TValue& a, const TValue& b) { return a.QltID < b.QltID; });
    for (IStoredQuery n = Run(store, TExportSql::SelectLineNested, rcpID); !n->Eof(); n->Next())
        FNested[n->Fields(0).AsInteger()].emplace_back(n->Fields(1).AsInteger(), n->Fields(2).AsDouble());
    for (auto& [line, ingredients] : FNested)
        std::sort(ingredients.begin(), ingredients.end());
    for (IStoredQuery a = Run(store, TExportSql::SelectLineEffects, rcpID); !a->Eof(); a->Next())
        FWithFmntAffection.insert(a->Fields(0).AsInteger());
    // For other recipes the map stays empty and Premix() gives the defaults. If a line had several
    // rows, emplace would keep the first.
    if (premix)
        for (IStoredQuery p = Run(store, TExportSql::SelectLinePremixRows, rcpID); !p->Eof(); p->Next())
            FPremix.emplace(p->Fields(0).AsInteger(), TPremix{p->Fields(1).AsInteger() != 0, p->Fields(2).AsDouble(), p->Fields(3).AsDouble()});
}

const std::vector<TRcpLineRows::TValue>& TRcpLineRows::Values(int rcpRepID) const
{
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<TValue> none;
    const auto it = FValues.find(rcpRepID);
    return it == FValues.end() ? none : it->second;
}

const std::vector<std::pair<int, double>>& TRcpLineRows::Nested(int rcpRepID) const
{
    static const std::vector<std::pair<int, double>> none;
    const auto it = FNested.find(rcpRepID);
    return it == FNested.end() ? none : it->second;
}

TRcpLineRows::TPremix TRcpLineRows::Premix(int rcpRepID) const
{
    const auto it = FPremix.find(rcpRepID);
    return it == FPremix.end() ? TPremix() : it->second;
}
