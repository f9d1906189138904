#pragma once
// The failures of the solver layer. The layer sits below the program's own
// exception hierarchy (which needs Qt), so it has a base of its own on the
// standard one; the message is UTF-8 and says what was wrong in words a
// user can follow, naming the row or column concerned.

#include <stdexcept>
#include <string>

class ESolverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A problem the solver would reject or misread (a bound that is not a
// number, a lower bound above the upper one, a coefficient of a column that
// does not exist): refused before anything is loaded.
class ESolverProblemError : public ESolverError {
public:
    using ESolverError::ESolverError;
};

// An index outside a constraint row's columns.
class ESolverIndexError : public ESolverError {
public:
    using ESolverError::ESolverError;
};

// A solve cut off before it ended, by a limit of the solve (its iterations
// or its time, TSolveLimits) or by its caller's break: there is no solution
// of the problem, nor any sign that it has none.
class ESolveCutOff : public ESolverError {
public:
    enum class TReason { Limit, Break };
    ESolveCutOff(TReason reason, const std::string& what) : ESolverError(what), FReason(reason) {}
    TReason Reason() const { return FReason; }

private:
    TReason FReason;
};
