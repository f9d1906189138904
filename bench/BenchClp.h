#pragma once
// One linear problem solved by COIN-OR CLP (dual simplex), the yardstick
// the solver's benchmarks are measured against: the rows copied column by
// column as CLP loads them, with the problem's own bounds and costs.
// Aborts when CLP does not solve it: the figures beside it would be void.

#include "solver/LinearProblem.h"

#include <ClpSimplex.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

inline double SolveWithClp(const TLinearProblem& p)
{
    const int rows = p.RowCount(), columns = p.ColumnCount();
    const auto finite = [](double v) { return std::isinf(v) ? (v > 0 ? COIN_DBL_MAX : -COIN_DBL_MAX) : v; };
    std::vector<std::vector<std::pair<int, double>>> byColumn(columns);
    for (int r = 0; r < rows; ++r)
        for (size_t k = 0; k < p.Rows[r].Columns.size(); ++k)
            byColumn[p.Rows[r].Columns[k]].push_back({r, p.Rows[r].Values[k]});
    std::vector<int> starts{0}, index;
    std::vector<double> elements, colLower(columns), colUpper(columns), cost(columns);
    for (int j = 0; j < columns; ++j) {
        for (const auto& [r, v] : byColumn[j]) {
            index.push_back(r);
            elements.push_back(v);
        }
        starts.push_back(static_cast<int>(index.size()));
        cost[j] = p.Columns[j].Cost;
        colLower[j] = finite(p.Columns[j].Lower);
        colUpper[j] = finite(p.Columns[j].Upper);
    }
    std::vector<double> rowLower(rows), rowUpper(rows);
    for (int r = 0; r < rows; ++r) {
        const TLinearRow& row = p.Rows[r];
        rowLower[r] = row.Sense == TRowSense::LessOrEqual ? -COIN_DBL_MAX : row.Rhs;
        rowUpper[r] = row.Sense == TRowSense::GreaterOrEqual ? COIN_DBL_MAX : row.Rhs;
    }
    ClpSimplex model;
    model.setLogLevel(0);
    model.loadProblem(columns, rows, starts.data(), index.data(), elements.data(), colLower.data(), colUpper.data(),
                      cost.data(), rowLower.data(), rowUpper.data());
    model.dual();
    if (model.status() != 0) {
        std::fprintf(stderr, "CLP did not solve the problem (status %d)\n", model.status());
        std::abort();
    }
    return model.objectiveValue();
}
