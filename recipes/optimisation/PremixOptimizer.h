#pragma once
// The optimiser of a premix. A premix's shares follow from its doses, not
// from its nutrient limits: every component that is not a filler keeps the
// share its dose gives (a row with both limits at that share), and the
// fillers take the rest of the 100 percent in the proportions of their
// ratios (a row per further filler: its share minus its ratio's part of
// all fillers, 0 on both sides). Nutrient and ratio rows are not built.
// So a premix solved in a programme comes out as its dose calculation; a
// premix whose components exceed 100 percent has no solution.

#include "recipes/optimisation/SOptimizer.h"

class TPremixRcpData;

class TPremixOptimizer : public TSOptimizer {
public:
    TPremixOptimizer(TMixedFeedRcpData& ARcp, TSimplexPBlockOptions AOptions);

protected:
    void BuildQltConstraints(TSimplexPBlock& block) override {}
    void BuildRelationConstraints(TSimplexPBlock& block) override {}
    void BuildRawConstraints(TSimplexPBlock& block) override;
    void BuildAdditionalConstraints(TSimplexPBlock& block) override;

private:
    TPremixRcpData& Premix() const;
};
