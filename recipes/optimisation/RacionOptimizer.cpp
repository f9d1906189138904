/*
 * Builds the rows that only a ration needs and restates a bird ration's line limits. A limit
 * relative to the total, itself unknown until solved, is made linear by moving the total into the
 * coefficients, which leaves 0 as the limit; the structure row has the same form, with
 * coefficients supplied by the recipe. The optimiser adds its two extra rows only when their
 * nutrient is balanced and has a limit other than 0.
 */
#include "recipes/optimisation/RacionOptimizer.h"

#include "recipes/model/RacionRcpData.h"

TRacionOptimizer::TRacionOptimizer(TMixedFeedRcpData& ARcp, TSimplexPBlockOptions AOptions)
    : TSOptimizer(ARcp, std::move(AOptions))
{}

TRacionRcpData& TRacionOptimizer::Racion() const
{
    return static_cast<TRacionRcpData&>(Rcp());
}

void TRacionOptimizer::BuildRacionConstraints(TSimplexPBlock& block)
{
    BuildDryMatterPercentRow(block);
    const TRcpQlt* structure = Rcp().GetQltByID(RcpIDs::RacionStructure);
    if (structure && structure->Balanced() && (structure->QltMin() != 0 || structure->QltMax() != 0))
        BuildRacionStructure(Racion(), block);
}

void TRacionOptimizer::BuildDryMatterPercentRow(TSimplexPBlock& block)
{
    TRcpQlt* dmPercent = Rcp().GetQltByID(RcpIDs::RacionDMPercent);
    if (!Rcp().Options().DryMatterPercentConstraintEnabled() || !dmPercent || !dmPercent->Balanced()
        || (dmPercent->QltMin() == 0 && dmPercent->QltMax() == 0))
        return;
    auto row = NewRow(block);
    row->SetConstrName(dmPercent->QltName().toStdString());
    // The recipe's own limits decided whether the row exists, but the working limits go into it,
    // as fractions: 70 percent becomes 0.7.
    row->SetMinLimit(dmPercent->TempQltMin() / 100);
    row->SetMaxLimit(dmPercent->TempQltMax() / 100);
    row->SetIsMinLimitMandatory(true);
    row->SetIsMaxLimitMandatory(true);
    row->SetRelatedObject(dmPercent, true);
    BuildRatioRow(block, Rcp(), RcpIDs::DryMatter, MassDivisorQltID, *row);
    block.AddConstraintRow(std::move(row));
}

void TRacionOptimizer::FillRawRow(const TRcpRaw& line, int column, TSimplexConstraintRow& row)
{
    if (!Rcp().Header().IsBirdRecept()) {
        TSOptimizer::FillRawRow(line, column, row);
        return;
    }
    // The caller must have put the percent limits in the row already; they are read here before
    // being overwritten with 0 below. For limits of 10 and 30 percent, the line gets 0.9 and 0.7,
    // every other line -0.1 and -0.3. With 0.5 kg of a 2 kg total this gives 0.3 >= 0 and -0.1 <=
    // 0, so 25 percent fits.
    const double lower = row.MinLimit() / 100, upper = row.MaxLimit() / 100;
    for (int j = 0; j < Rcp().RawList().Count(); ++j) {
        if (!TakesPart(*Rcp().RawList().Items(j)))
            continue;
        const double own = j == column ? 1 : 0;
        row.SetMin(j, own - lower);
        row.SetMax(j, own - upper);
    }
    row.SetMinLimit(0);
    row.SetMaxLimit(0);
}

void BuildRacionStructure(const TRacionRcpData& racion, TSimplexPBlock& block)
{
    std::vector<double> lower, upper;
    if (!racion.RacionStructureCoefficients(lower, upper))
        return;
    TRcpQlt* structure = racion.GetQltByID(RcpIDs::RacionStructure);
    auto row = std::make_unique<TSimplexConstraintRow>(racion.RcpID(), block.Columns());
    row->SetIsMinLimitMandatory(true);
    row->SetIsMaxLimitMandatory(true);
    row->SetRelatedObject(structure, true);
    row->SetConstrName(structure->QltShortName().toStdString());
    // Coefficients beyond the block's last column are ignored.
    for (size_t j = 0; j < lower.size() && static_cast<int>(j) < block.Columns(); ++j) {
        row->SetMin(static_cast<int>(j), lower[j]);
        row->SetMax(static_cast<int>(j), upper[j]);
    }
    row->SetMinLimit(0);
    row->SetMaxLimit(0);
    block.AddConstraintRow(std::move(row));
}
