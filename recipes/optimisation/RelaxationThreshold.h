#pragma once
// The least relaxation that makes a recipe's problem feasible, found in one
// linear problem whose relaxation is a variable, and the verdict of a
// relaxation step that follows from it.
//
// Relaxing by v percent lowers every nutrient minimum to Min * (100 - v) / 100
// and raises every maximum to Max * (100 + v) / 100 (a percentage of a
// compound feed at most to 100), each rounded to its nutrient's digits. The
// limits move one way as v grows, so feasibility does too. The one problem
// gives two proofs for a step's rounded limits: its solution, a mix that
// meets them (feasible), and its duals, a weighing of the limits that no mix
// can meet when it comes out positive (infeasible); a second solve from its
// basis, every relaxed limit narrowed by half a unit of its last digit,
// made when a step first needs it, gives a mix that meets the limits of a
// step rounded up. A step none proves by a clear margin is left unsure: the
// caller solves it.
//
//   TRelaxationThreshold threshold(block, rows, limits);
//   if (threshold.Found())
//       switch (threshold.Verdict(37.5)) { ... }

#include "solver/LinearProblem.h"
#include "solver/LpModel.h"
#include "solver/SimplexPBlock.h"

#include <memory>
#include <vector>

// One nutrient row the relaxation moves: its limits as built, the digits
// its relaxed limits are rounded to, and whether its maximum stops at 100.
struct TRelaxedRow {
    int Row = 0;
    double Min = 0;
    double Max = 0;
    int Digits = 0;
    bool CapAt100 = false;
};

// The limits of a row relaxed by a percentage; SetsMin false leaves the
// minimum as it was (a negative one).
struct TRelaxedLimits {
    double Min = 0;
    bool SetsMin = false;
    double Max = 0;
};

// The relaxation's arithmetic, one row at a time (APercent above 0; at 100
// the maximum goes: 0 is no maximum).
TRelaxedLimits RelaxedLimits(const TRelaxedRow& row, double APercent);

enum class TRelaxVerdict { Feasible, Infeasible, Unsure };

class TRelaxationThreshold {
public:
    // `block` holds the limits as built; `rows` are the rows the relaxation
    // moves. Solves one linear problem under `limits` (ESolveCutOff when it
    // is cut off), from `start` when that is the basis (TLpModel::LastBasis)
    // a solve of the block's problem as built ended on.
    TRelaxationThreshold(const TSimplexPBlock& block, const std::vector<TRelaxedRow>& rows, TSolveLimits limits,
                         const std::vector<int>& start = {});
    ~TRelaxationThreshold();
    TRelaxationThreshold(const TRelaxationThreshold&) = delete;
    TRelaxationThreshold& operator=(const TRelaxationThreshold&) = delete;

    // A threshold within the relaxations the steps take (below 100): false
    // when the problem is infeasible even relaxed by 100 % of every limit,
    // or a limit is negative (its relaxation would not widen it).
    bool Found() const { return FFound; }
    // In percent.
    double Threshold() const { return FThreshold; }
    // Solves the second problem the first time a step needs it (and throws
    // ESolveCutOff when that solve is cut off).
    TRelaxVerdict Verdict(double APercent);

private:
    // One side of a relaxed row in the problem: the mix's amount of the
    // nutrient, the side's dual, and whether every coefficient is at
    // least 0 (a minimum of 0 then binds nothing).
    struct TSide {
        int Row;
        bool MinSide;
        double Amount;
        double Dual;
        bool NonNegative;
        // In the mix with half a unit of every limit's last digit to spare.
        double SpareAmount = 0;
    };
    // The limit of a side relaxed by APercent, whether it is none, and
    // whether `amount` misses it.
    bool Misses(const TSide& side, double APercent, double amount) const;
    bool MeetsAll(double APercent, bool spare) const;
    // The second solve; false when it gives no mix.
    bool SolveSpare();

    std::vector<TRelaxedRow> FRows;
    std::vector<TSide> FSides;
    // The first problem (its relaxed rows: FSideOf[k] for the k-th of the
    // block's rows, the relaxation's column FColumn), kept with its model
    // for the second solve.
    std::unique_ptr<TLpModel> FModel;
    TLinearProblem FProblem;
    std::vector<int> FSideOf;
    int FColumn = 0;
    bool FSpareTried = false;
    // The duals times the limits of the rows the relaxation leaves.
    double FFixedWeight = 0;
    bool FFound = false;
    bool FSpare = false;
    double FThreshold = 0;
};
