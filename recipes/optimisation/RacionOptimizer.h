#pragma once
// The optimiser of a ration: its columns are kilograms per head and day;
// it adds the row of the ration's dry-matter percentage (nutrient 196) and
// the ration-structure row (nutrient 100: the share of the dry matter that
// comes from concentrates); the lines of a bird ration are bounded as
// shares of the ration's total.

#include "recipes/optimisation/SOptimizer.h"

class TRacionRcpData;

class TRacionOptimizer : public TSOptimizer {
public:
    TRacionOptimizer(TMixedFeedRcpData& ARcp, TSimplexPBlockOptions AOptions);

protected:
    void BuildRacionConstraints(TSimplexPBlock& block) override;
    // A bird ration: line i between its limits as percent of the total,
    // x_i - limit/100 * sum(x) against 0 on both sides.
    void FillRawRow(const TRcpRaw& line, int column, TSimplexConstraintRow& row) override;

private:
    void BuildDryMatterPercentRow(TSimplexPBlock& block);
    TRacionRcpData& Racion() const;
};

// Adds the ration-structure row to a block whose columns are the ration's lines.
void BuildRacionStructure(const TRacionRcpData& racion, TSimplexPBlock& block);
