#pragma once
// A linear problem as plain data: columns with their costs and bounds, rows
// with their sense and right-hand side, and the matrix row by row in sparse
// form. Always minimised. Nothing here knows the solver; LpModel.h loads it.
//
//   TLinearProblem p;
//   const int x = p.AddColumn("Wheat", 0.21);          // 0 <= x, cost 0.21
//   const int r = p.AddRow("Protein", TRowSense::GreaterOrEqual, 0.16);
//   p.SetCoefficient(r, x, 0.12);
//   const TLinearSolution s = SolveLinearProblem(p);

#include <limits>
#include <string>
#include <vector>

enum class TRowSense { GreaterOrEqual, LessOrEqual, Equal };

struct TLinearColumn {
    std::string Name;
    double Cost = 0;
    double Lower = 0;
    double Upper = std::numeric_limits<double>::infinity();
    bool operator==(const TLinearColumn&) const = default;
};

// One constraint: sum of Values[k] * column Columns[k] <sense> Rhs.
struct TLinearRow {
    std::string Name;
    TRowSense Sense = TRowSense::GreaterOrEqual;
    double Rhs = 0;
    std::vector<int> Columns; // 0-based column numbers
    std::vector<double> Values;
    bool operator==(const TLinearRow&) const = default;
};

struct TLinearProblem {
    std::vector<TLinearColumn> Columns;
    std::vector<TLinearRow> Rows;

    // Each returns the number of what it added.
    int AddColumn(std::string name, double cost, double lower = 0,
                  double upper = std::numeric_limits<double>::infinity());
    int AddRow(std::string name, TRowSense sense, double rhs);
    // Appends one coefficient to a row (a column named twice in one row is
    // refused by ValidateLinearProblem).
    void SetCoefficient(int row, int column, double value);
    int ColumnCount() const { return static_cast<int>(Columns.size()); }
    int RowCount() const { return static_cast<int>(Rows.size()); }
    // Every name and number the same (a number that is not one never is).
    bool operator==(const TLinearProblem&) const = default;
};

// Refuses, with an ESolverProblemError naming the row or column, what the
// solver would reject or silently misread: a cost, coefficient, bound or
// right-hand side that is not a number; an infinite cost, coefficient or
// right-hand side; a lower bound above the upper one (or at +infinity);
// a coefficient of a column that does not exist or given twice in a row;
// a row whose column and value lists differ in length.
void ValidateLinearProblem(const TLinearProblem& problem);
// The costs, bounds and right-hand sides alone: enough for a problem whose
// rows are those of one already checked.
void ValidateLinearProblemLimits(const TLinearProblem& problem);
