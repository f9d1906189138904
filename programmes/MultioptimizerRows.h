#pragma once
// The part of one recipe in the joint problem of a programme: the
// single-recipe optimiser of the recipe's kind builds the recipe's own rows
// (nutrients, ratios, lines, concentrate, price, the kind's rows, mass) over
// the recipe's own columns, and the programme's optimiser copies them into
// the joint block at the recipe's first column. Its price probes re-solve
// the whole programme: the temporary limits and the solve are the
// programme optimiser's.
#include "programmes/Multioptimizer.h"
#include "recipes/optimisation/SOptimizer.h"

class TMultioptimizer::TRcpRows {
public:
    TRcpRows(TMixedFeedRcpData& rcp, TMultioptimizer& owner, const TSimplexPBlockOptions& options);
    TMixedFeedRcpData& Rcp() const { return FOpt->Rcp(); }
    TSOptimizer& Opt() const { return *FOpt; }
    // The recipe's own problem, built from its temporary limits.
    TSimplexPBlock& Build();

    // What the recipe put into the block of the probes when it was last
    // built: its own problem as it was, and the rows it took there.
    void Keep(const TSimplexPBlock& own, int firstRow, int rows, double weight);
    void KeepManual(int firstRow, int rows, double weight);
    bool KeptManual() const { return FKeptManual; }
    const TSimplexPBlock& Kept() const { return FKept; }
    int KeptFirstRow() const { return FKeptFirstRow; }
    int KeptRows() const { return FKeptRows; }
    double KeptWeight() const { return FKeptWeight; }

private:
    std::unique_ptr<TSOptimizer> FOpt;
    TSimplexPBlock FKept{nullptr, {}};
    bool FKeptManual = false;
    int FKeptFirstRow = 0;
    int FKeptRows = 0;
    double FKeptWeight = 0;
};
