#pragma once
// Linear problems solved by COIN-OR CLP (dual simplex), the yardstick the
// solver's benchmarks are measured against: the rows copied column by
// column as CLP loads them, with the problem's own bounds and costs.
// `SolveWithClp` solves cold (a model of its own, loaded and solved from
// scratch) and aborts when CLP does not solve the problem: the figures
// beside it would be void. `TClpWarm` keeps its model and re-solves a
// problem of the same rows from the basis of the last solve.

#include "solver/LinearProblem.h"

#include <ClpSimplex.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace BenchClp {

inline double Finite(double v)
{
    return std::isinf(v) ? (v > 0 ? COIN_DBL_MAX : -COIN_DBL_MAX) : v;
}

inline double RowLower(const TLinearRow& row)
{
    return row.Sense == TRowSense::LessOrEqual ? -COIN_DBL_MAX : row.Rhs;
}

inline double RowUpper(const TLinearRow& row)
{
    return row.Sense == TRowSense::GreaterOrEqual ? COIN_DBL_MAX : row.Rhs;
}

inline void Load(ClpSimplex& model, const TLinearProblem& p)
{
    const int rows = p.RowCount(), columns = p.ColumnCount();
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
        colLower[j] = Finite(p.Columns[j].Lower);
        colUpper[j] = Finite(p.Columns[j].Upper);
    }
    std::vector<double> rowLower(rows), rowUpper(rows);
    for (int r = 0; r < rows; ++r) {
        rowLower[r] = RowLower(p.Rows[r]);
        rowUpper[r] = RowUpper(p.Rows[r]);
    }
    model.setLogLevel(0);
    model.loadProblem(columns, rows, starts.data(), index.data(), elements.data(), colLower.data(), colUpper.data(),
                      cost.data(), rowLower.data(), rowUpper.data());
}

} // namespace BenchClp

// CLP's status of a cold solve: 0 optimal, 1 infeasible, ...
inline int ClpStatus(const TLinearProblem& p)
{
    ClpSimplex model;
    BenchClp::Load(model, p);
    model.dual();
    return model.status();
}

inline double SolveWithClp(const TLinearProblem& p)
{
    ClpSimplex model;
    BenchClp::Load(model, p);
    model.dual();
    if (model.status() != 0) {
        std::fprintf(stderr, "CLP did not solve the problem (status %d)\n", model.status());
        std::abort();
    }
    return model.objectiveValue();
}

// One CLP model solved problem after problem: the first loaded, each later
// one (the same rows, other limits, bounds and costs) written into it and
// solved from the last basis.
class TClpWarm {
public:
    // The status of the solve: 0 optimal, 1 infeasible, ...
    int Solve(const TLinearProblem& p)
    {
        if (!FLoaded) {
            BenchClp::Load(FModel, p);
            FLoaded = true;
        } else {
            for (int r = 0; r < p.RowCount(); ++r) {
                FModel.setRowLower(r, BenchClp::RowLower(p.Rows[r]));
                FModel.setRowUpper(r, BenchClp::RowUpper(p.Rows[r]));
            }
            for (int j = 0; j < p.ColumnCount(); ++j) {
                FModel.setColumnBounds(j, BenchClp::Finite(p.Columns[j].Lower), BenchClp::Finite(p.Columns[j].Upper));
                FModel.setObjectiveCoefficient(j, p.Columns[j].Cost);
            }
        }
        FModel.dual();
        return FModel.status();
    }
    double Objective() const { return FModel.objectiveValue(); }

private:
    ClpSimplex FModel;
    bool FLoaded = false;
};
