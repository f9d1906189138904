/*
 * Collects a linear problem column by column and row by row, and checks it as a whole before it is
 * solved. Adding checks almost nothing; the two validators do that and stop at the first fault by
 * throwing.
 */
#include "solver/LinearProblem.h"

#include "solver/SolverError.h"

#include <cmath>

// Columns count from 0, so the first call returns 0. The bounds are stored as given.
int TLinearProblem::AddColumn(std::string name, double cost, double lower, double upper)
{
    Columns.push_back(TLinearColumn{std::move(name), cost, lower, upper});
    return ColumnCount() - 1;
}

int TLinearProblem::AddRow(std::string name, TRowSense sense, double rhs)
{
    TLinearRow row;
    row.Name = std::move(name);
    row.Sense = sense;
    row.Rhs = rhs;
    Rows.push_back(std::move(row));
    return RowCount() - 1;
}

// The row is checked at once because it is indexed here. The column is not, so it may be added
// later. Both lists grow together, which keeps them equal in length.
void TLinearProblem::SetCoefficient(int row, int column, double value)
{
    if (row < 0 || row >= RowCount())
        throw ESolverIndexError("Row " + std::to_string(row) + " does not exist in a problem of "
                                + std::to_string(RowCount()) + " rows");
    Rows[row].Columns.push_back(column);
    Rows[row].Values.push_back(value);
}

namespace {

// Messages count from 1: column 0 named Wheat reads as column 1 "Wheat". The column must exist, as
// it is indexed unchecked.
std::string ColumnText(const TLinearProblem& problem, int column)
{
    const std::string& name = problem.Columns[column].Name;
    return "column " + std::to_string(column + 1) + (name.empty() ? std::string() : " \"" + name + "\"");
}

std::string RowText(const TLinearRow& row, int index)
{
    return "row " + std::to_string(index + 1) + (row.Name.empty() ? std::string() : " \"" + row.Name + "\"");
}

[[noreturn]] void Refuse(const std::string& what)
{
    throw ESolverProblemError("The linear problem cannot be solved: " + what + ".");
}

} // namespace

void ValidateLinearProblemLimits(const TLinearProblem& problem)
{
    for (int c = 0; c < problem.ColumnCount(); ++c) {
        const TLinearColumn& column = problem.Columns[c];
        if (!std::isfinite(column.Cost))
            Refuse("the cost of " + ColumnText(problem, c) + " is not a finite number");
        // Comes before the comparison below, which is false for NaN and would let it through.
        if (std::isnan(column.Lower) || std::isnan(column.Upper))
            Refuse("a bound of " + ColumnText(problem, c) + " is not a number");
        if (column.Lower > column.Upper)
            Refuse("the lower bound of " + ColumnText(problem, c) + " lies above its upper bound");
        // Two bounds of +infinity are not in the wrong order, so they need this test. Equal finite
        // bounds pass and fix the column.
        if (column.Lower == std::numeric_limits<double>::infinity()
            || column.Upper == -std::numeric_limits<double>::infinity())
            Refuse("the bounds of " + ColumnText(problem, c) + " leave it no value");
    }
    for (int r = 0; r < problem.RowCount(); ++r)
        if (!std::isfinite(problem.Rows[r].Rhs))
            Refuse("the right-hand side of " + RowText(problem.Rows[r], r) + " is not a finite number");
}

void ValidateLinearProblem(const TLinearProblem& problem)
{
    ValidateLinearProblemLimits(problem);
    // The row that last named each column: a column named twice in a row
    // is found without a set per row.
    std::vector<int> namedIn(problem.ColumnCount(), -1);
    for (int r = 0; r < problem.RowCount(); ++r) {
        const TLinearRow& row = problem.Rows[r];
        // The loop runs over Columns but also indexes Values, so the lengths must agree first.
        if (row.Columns.size() != row.Values.size())
            Refuse(RowText(row, r) + " has " + std::to_string(row.Columns.size()) + " column numbers for "
                   + std::to_string(row.Values.size()) + " coefficients");
        for (size_t k = 0; k < row.Columns.size(); ++k) {
            const int c = row.Columns[k];
            // Must precede namedIn[c] and ColumnText, which both index by the column.
            if (c < 0 || c >= problem.ColumnCount())
                Refuse(RowText(row, r) + " has a coefficient of column " + std::to_string(c + 1) + ", but the problem has "
                       + std::to_string(problem.ColumnCount()) + " columns");
            // In row 2 with columns 0, 3, 0 the third entry finds 2 already noted for column 0.
            // Earlier rows left smaller numbers, so nothing needs resetting.
            if (namedIn[c] == r)
                Refuse(RowText(row, r) + " names " + ColumnText(problem, c) + " twice");
            namedIn[c] = r;
            if (!std::isfinite(row.Values[k]))
                Refuse("the coefficient of " + ColumnText(problem, c) + " in " + RowText(row, r)
                       + " is not a finite number");
        }
    }
}
