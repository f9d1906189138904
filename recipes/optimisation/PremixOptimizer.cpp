/*
 * Turns a premix's doses into rows that leave the simplex no choice but the dose calculation.
 * Dosed components are pinned to their shares first, then the fillers, left free between 0 and 1,
 * are tied to one another by ratio. Both steps work in fractions of one and skip the same lines,
 * those that take no part.
 */
#include "recipes/optimisation/PremixOptimizer.h"

#include "recipes/model/PremixRcpData.h"

TPremixOptimizer::TPremixOptimizer(TMixedFeedRcpData& ARcp, TSimplexPBlockOptions AOptions)
    : TSOptimizer(ARcp, std::move(AOptions))
{}

TPremixRcpData& TPremixOptimizer::Premix() const
{
    // Unchecked cast: the optimiser must have been made for a premix recipe.
    return static_cast<TPremixRcpData&>(Rcp());
}

void TPremixOptimizer::BuildRawConstraints(TSimplexPBlock& block)
{
    // The doses give the shares of the components.
    Premix().CalcIntegrals();
    const TRcpRawList& lines = Rcp().RawList();
    for (int j = 0; j < RawCount(); ++j) {
        const auto* line = dynamic_cast<const TPremixRaw*>(lines.Items(j));
        if (!line || !TakesPart(*line))
            continue;
        auto row = NewRow(block);
        row->SetConstrName(line->RawName().toStdString());
        row->SetIsMinLimitMandatory(true);
        row->SetIsMaxLimitMandatory(true);
        row->SetMin(j, 1);
        row->SetMax(j, 1);
        if (line->IsFiller()) {
            row->SetMinLimit(0);
            row->SetMaxLimit(1);
        } else {
            // Percent to fraction: 2.5 becomes 0.025, set as both limits.
            const double share = line->RawPct() * 0.01;
            row->SetMinLimit(share);
            row->SetMaxLimit(share);
        }
        block.AddConstraintRow(std::move(row));
    }
}

void TPremixOptimizer::BuildAdditionalConstraints(TSimplexPBlock& block)
{
    // Each filler after the first: x_f - ratio_f / 100 x sum(fillers) = 0.
    const TRcpRawList& lines = Rcp().RawList();
    std::vector<int> fillers;
    for (int j = 0; j < RawCount(); ++j)
        if (const auto* line = dynamic_cast<const TPremixRaw*>(lines.Items(j)); line && line->IsFiller() && TakesPart(*line))
            fillers.push_back(j);
    const TPremixRaw* first = Premix().FirstFillerIng();
    // A single filler simply takes the rest, so there is no proportion to fix.
    if (fillers.size() < 2 || !first || first->RawRatio() <= 0)
        return;
    for (size_t k = 1; k < fillers.size(); ++k) {
        const auto& line = static_cast<const TPremixRaw&>(*lines.Items(fillers[k]));
        auto row = NewRow(block);
        row->SetConstrName("Filler ratio " + line.RawName().toStdString());
        row->SetIsMinLimitMandatory(true);
        row->SetIsMaxLimitMandatory(true);
        for (int j : fillers) {
            // With ratios 60 and 40 the second filler's row is 0.6 x2 - 0.4 x1 = 0, so a rest of
            // 0.5 splits into 0.3 and 0.2. The first filler needs no row: its part follows from
            // the others.
            const double c = (j == fillers[k] ? 1 : 0) - line.RawRatio() / 100;
            row->SetMin(j, c);
            row->SetMax(j, c);
        }
        row->SetMinLimit(0);
        row->SetMaxLimit(0);
        block.AddConstraintRow(std::move(row));
    }
}
