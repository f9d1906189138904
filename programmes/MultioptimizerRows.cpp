// The rows and columns of a programme's joint problem, and the elastic
// pass that names the programme-wide limits that block it.
#include "programmes/MultioptimizerRows.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "programmes/MultiBlendDataModule.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/optimisation/PremixOptimizer.h"
#include "recipes/optimisation/RacionOptimizer.h"
#include "platform/base/ScopeGuard.h"

#include <cmath>

namespace {

// The optimiser of a recipe kind whose probes re-solve the whole programme.
template <class Base>
class TJointRcpOptimizer final : public Base {
public:
    TJointRcpOptimizer(TMixedFeedRcpData& rcp, const TSimplexPBlockOptions& options, TMultioptimizer& owner)
        : Base(rcp, options), FOwner(owner)
    {}
    // While Base probes, its limit reset and its solve both go to the programme's optimiser.
    // FindSolution ignores the block it is given and solves the owner's price-difference block,
    // which holds the rows of all recipes together.
    void AssignTempLimits() override { FOwner.AssignTempLimits(); }
    int FindSolution(TSimplexPBlock&) override { return FOwner.FindSolution(FOwner.PriceDiffPBlock()); }

private:
    // A plain reference: this object must not outlive the TMultioptimizer, which holds it through
    // FRcpRows.
    TMultioptimizer& FOwner;
};

std::unique_ptr<TSOptimizer> JointOptimizerOf(TMixedFeedRcpData& rcp, const TSimplexPBlockOptions& options,
                                              TMultioptimizer& owner)
{
    // The document type decides which kind's rows Base builds; a type other than these two gets
    // the general optimiser, not an error.
    switch (rcp.DocTypeID()) {
    case RcpIDs::DocPremix:
        return std::make_unique<TJointRcpOptimizer<TPremixOptimizer>>(rcp, options, owner);
    case RcpIDs::DocRacion:
        return std::make_unique<TJointRcpOptimizer<TRacionOptimizer>>(rcp, options, owner);
    default:
        return std::make_unique<TJointRcpOptimizer<TSOptimizer>>(rcp, options, owner);
    }
}

// The step by which a probe moves a programme-wide limit of x tonnes.
double LimitStep(double x)
{
    // The step grows with the limit: 0.005 moves by 0.001, 1.5 by 0.01, 15 by 0.1 and 50 by 1. The
    // bounds are strict, so a limit of exactly 2 already moves by 0.1.
    return x < 0.01 ? 0.001 : x < 2 ? 0.01 : x < 20 ? 0.1 : 1;
}

// The margins that keep a programme-wide limit from being met only by the
// rounding of the shares.
constexpr double MinMargin = 1.003;
// With both margins, limits of 10 and 20 tonnes become a row from 10.03 to 19.94 tonnes.
constexpr double MaxMargin = 0.997;
// One unit of a slack column shifts its side of a volume row by this amount.
constexpr double ElasticCoeff = 42;
// Objective cost of one unit of slack, large so that slack is worth taking where a limit cannot be
// kept without it.
constexpr double ElasticPenalty = 100000000;
// Written as the upper limit when a variation drops the maximum side.
constexpr double NoMax = 100000000;

// A slack column the solver left above its noise.
bool Used(double value)
{
    return std::fabs(value) > 1e-9;
}

// A line's own row that says no more than the mass row already does: an
// inner-dose share of a compound feed between 0 and the whole. The joint
// problem leaves it out (its many recipes would carry hundreds of them).
bool IsImpliedShareRow(const TMixedFeedRcpData& rcp, const TSimplexConstraintRow& row, int width)
{
    // A row from 0 to 1 passes this test, while one from 0 to 0.4 says more than the mass row and
    // stays. Rows tied to an object stay too.
    if (rcp.IsRacion() || row.RelatedObject() || row.MinLimit() > 0 || row.MaxLimit() < 1)
        return false;
    int column = -1;
    const auto& lo = row.MinCoefficients();
    const auto& hi = row.MaxCoefficients();
    for (int c = 0; c < width; ++c) {
        if (lo[c] == 0 && hi[c] == 0)
            continue;
        // A second column in use, or a coefficient other than 1 on either side, makes it a real
        // relation and not a plain share.
        if (column >= 0 || lo[c] != 1 || hi[c] != 1)
            return false;
        column = c;
    }
    // Columns past the raw lines have no line to look up, so a coefficient there keeps the row.
    for (int c = width; c < row.Columns(); ++c)
        if (lo[c] != 0 || hi[c] != 0)
            return false;
    if (column < 0)
        return false;
    // Column c of a recipe's own problem is line c of its raw list, and width is capped by that
    // list's count, so the index is in range.
    const TRcpRaw& line = *rcp.RawList().Items(column);
    return line.IsInnerDoze() && !line.IsVirtualConcentrate() && !line.IsDisabledIngredient();
}

} // namespace

TMultioptimizer::TRcpRows::TRcpRows(TMixedFeedRcpData& rcp, TMultioptimizer& owner,
                                    const TSimplexPBlockOptions& options)
{
    // The recipe's own block is only built, never solved: no dumps.
    TSimplexPBlockOptions own = options;
    own.DebugFlag = false;
    own.Sensitivity = false;
    FOpt = JointOptimizerOf(rcp, own, owner);
}

TSimplexPBlock& TMultioptimizer::TRcpRows::Build()
{
    // This is the optimiser's own temporary block, filled anew by the next Build. Whoever needs
    // the contents longer must copy them, as Keep does.
    TSimplexPBlock& block = FOpt->TempPBlock();
    FOpt->BuildPBlock(block);
    return block;
}

void TMultioptimizer::PrepareRecipeRows()
{
    const auto& recipes = FMultiblend.Recipes();
    // The optimisers are reused while the programme holds the same recipe objects in the same
    // order. Adding, removing, replacing or reordering a recipe recreates them all.
    bool same = FRcpRows.size() == recipes.size();
    for (size_t r = 0; same && r < recipes.size(); ++r)
        same = &FRcpRows[r]->Rcp() == recipes[r].get();
    if (same)
        return;
    // The new TRcpRows remember no rows, so the probe block can no longer be patched in place and
    // needs a full build.
    FProbeBlockKept = false;
    FRcpRows.clear();
    for (const auto& rcp : recipes)
        FRcpRows.push_back(std::make_unique<TRcpRows>(*rcp, *this, FOptions));
}

TMultioptimizer::TRcpRows& TMultioptimizer::RowsOf(int rcpIndex) const
{
    // at() throws on a bad index; a negative one turns into a huge size_t and throws as well.
    return *FRcpRows.at(static_cast<size_t>(rcpIndex));
}

int TMultioptimizer::GetRcpFirstColumn(int rcpIndex) const
{
    // Recipes lie side by side in the joint block. With 12, 8 and 5 lines they start at columns 0,
    // 12 and 20.
    int first = 0;
    for (int r = 0; r < rcpIndex; ++r)
        first += FMultiblend.GetRcp(r)->RawList().Count();
    return first;
}

int TMultioptimizer::GetRcpLastColumn(int rcpIndex) const
{
    // Inclusive: a recipe of 8 lines starting at 12 ends at 19. For a recipe without lines the
    // result is one less than its first column.
    return GetRcpFirstColumn(rcpIndex) + FMultiblend.GetRcp(rcpIndex)->RawList().Count() - 1;
}

// The weight turns a price into the recipe's part of the programme's cost, so a raw at 300 in a
// recipe of 5 tonnes costs 1500 per whole share. With a weight of zero its columns would cost
// nothing and the solver would have no reason to prefer one mix to another.
double TMultioptimizer::RcpWeight(const TMixedFeedRcpData& rcp) const
{
    // A recipe of no quantity still takes its own least cost.
    return rcp.Header().ProdQnt() > 0 ? rcp.Header().ProdQnt() : 0.001;
}

double TMultioptimizer::MaxRawPrice() const
{
    // The starting value is what comes back when the programme has no raw lines.
    double price = -1;
    for (const TRcpRaw* line : FMultiblend.ProgrammeRawLines())
        price = std::max(price, line->RawPrice());
    return price;
}

int TMultioptimizer::CountActiveRelations() const
{
    // Counts over the optimisers that PrepareRecipeRows last created, without refreshing them
    // itself.
    int n = 0;
    for (const auto& rows : FRcpRows)
        n += rows->Opt().CountActiveRelations();
    return n;
}

// ---------------------------------------------------------------------------
// Building

void TMultioptimizer::BuildPBlock(TSimplexPBlock& block)
{
    BuildPBlockVaried(block, {});
}

void TMultioptimizer::BuildPBlockVaried(TSimplexPBlock& block, const TVariation& variation)
{
    // The order matters: recipe rows need their optimisers and first columns, and the elastic
    // columns start at FRawCount, so all of that is settled before a row is written.
    PrepareRecipeRows();
    const int n = FMultiblend.RcpCount();
    FFirstColumns.resize(static_cast<size_t>(n));
    FRawCount = 0;
    for (int r = 0; r < n; ++r) {
        FFirstColumns[r] = FRawCount;
        FRawCount += FMultiblend.GetRcp(r)->RawList().Count();
    }
    // The elastic pass adds two slack columns per limited raw behind the raw columns: 20 raw
    // columns and 3 limited raws give 26.
    FColumns = FRawCount + (FElasticProg ? static_cast<int>(FElasticNames.size()) : 0);
    // The block of the probes remembers what it is built of, for the
    // next probe to write only what it changes.
    const bool keep = &block == FPriceDiffPBlock.get() && FOptions.WarmStart && !FElasticProg
                      && !variation.VaryRawID && !variation.DropSide;
    // The old record is dropped before the block is touched, so an exception halfway cannot leave
    // a half-written block marked as kept.
    if (&block == FPriceDiffPBlock.get())
        FProbeBlockKept = false;
    block.ClearRows();
    block.SetColumns(FColumns);
    // The fill methods skip some columns, such as virtual concentrates in manual recipes, and
    // would otherwise leave costs of an earlier build there.
    std::fill(block.Objective().begin(), block.Objective().end(), 0.0);
    std::fill(block.ObjectiveNames().begin(), block.ObjectiveNames().end(), std::string());
    TRowSink sink{block};
    for (int r = 0; r < n; ++r) {
        TRcpRows& rows = RowsOf(r);
        const int firstRow = block.Rows();
        // A recipe modified by hand is not optimised: its shares enter as fixed rows and its
        // optimiser builds nothing.
        if (rows.Rcp().Calc().ManualModifiedRcp()) {
            FillManualRows(sink, r);
            if (keep)
                rows.KeepManual(firstRow, block.Rows() - firstRow, RcpWeight(rows.Rcp()));
            continue;
        }
        const TSimplexPBlock& own = rows.Build();
        FillRecipeRows(sink, r, own);
        if (keep)
            rows.Keep(own, firstRow, block.Rows() - firstRow, RcpWeight(rows.Rcp()));
    }
    // The volume rows come last, after the rows of the last recipe; RebuildProbeBlock starts
    // rewriting them here.
    FProbeVolumeRow = block.Rows();
    FillVolumeRows(sink, variation);
    // Building another block clears the mark too, because FFirstColumns, FRawCount and
    // FProbeVolumeRow are shared by all builds and now describe that other block.
    FProbeBlockKept = keep;
}

TSimplexConstraintRow& TMultioptimizer::TRowSink::Next(int rcpID)
{
    // A negative At appends rows, as a full build does. Otherwise existing rows are overwritten
    // one after another from At, and the caller must have checked that the number of rows still
    // fits.
    if (At < 0)
        return Block.AddConstraintRow(Block.NewRow(rcpID));
    TSimplexConstraintRow& row = Block.Row(At++);
    // Callers write just the nonzero coefficients and rely on this to clear what the row held
    // before.
    row.Reset(rcpID, Block.Columns());
    return row;
}

void TMultioptimizer::TRcpRows::Keep(const TSimplexPBlock& own, int firstRow, int rows, double weight)
{
    // A copy, since own is the optimiser's temporary block and changes with the next Build.
    FKept.Assign(own);
    FKeptManual = false;
    FKeptFirstRow = firstRow;
    FKeptRows = rows;
    FKeptWeight = weight;
}

void TMultioptimizer::TRcpRows::KeepManual(int firstRow, int rows, double weight)
{
    // FKept is left as it was; RebuildProbeBlock does not read it for a recipe whose manual flag
    // is set.
    FKeptManual = true;
    FKeptFirstRow = firstRow;
    FKeptRows = rows;
    FKeptWeight = weight;
}

namespace {

bool SameRow(const TSimplexConstraintRow& a, const TSimplexConstraintRow& b)
{
    // Numbers are compared exactly on purpose: a needless difference costs one rewrite, while a
    // tolerance could leave old limits in the block.
    return a.Active() == b.Active() && a.ConstrName() == b.ConstrName() && a.RelatedObject() == b.RelatedObject()
           && a.IsQlt() == b.IsQlt() && a.MinLimit() == b.MinLimit() && a.MaxLimit() == b.MaxLimit()
           && a.IsMinLimitMandatory() == b.IsMinLimitMandatory() && a.IsMaxLimitMandatory() == b.IsMaxLimitMandatory()
           && a.MinCoefficients() == b.MinCoefficients() && a.MaxCoefficients() == b.MaxCoefficients();
}

// Two problems of a recipe that give the same rows and costs.
bool SameProblem(const TSimplexPBlock& a, const TSimplexPBlock& b)
{
    // Equal row counts are checked first, so the loop below can index both blocks.
    if (a.Columns() != b.Columns() || a.Rows() != b.Rows() || a.Objective() != b.Objective()
        || a.ObjectiveNames() != b.ObjectiveNames())
        return false;
    for (int i = 0; i < a.Rows(); ++i)
        if (!SameRow(a.Row(i), b.Row(i)))
            return false;
    return true;
}

} // namespace

bool TMultioptimizer::RebuildProbeBlock(TSimplexPBlock& block)
{
    // Patches the kept block in place and returns true, or returns false when a full build is
    // needed. After false, some recipes may already be rewritten, so the block must not be solved
    // as it stands.
    if (!FProbeBlockKept || FElasticProg || &block != FPriceDiffPBlock.get())
        return false;
    FProbeBlockKept = false; // until the block is whole again
    const auto& recipes = FMultiblend.Recipes();
    if (FRcpRows.size() != recipes.size() || FFirstColumns.size() != recipes.size())
        return false;
    int columns = 0;
    for (size_t r = 0; r < recipes.size(); ++r) {
        // The same recipe objects must sit at the same columns. If the first recipe grows from 12
        // to 13 lines, the second is expected at 13 but was written at 12, and the patch is given
        // up.
        if (&FRcpRows[r]->Rcp() != recipes[r].get() || FFirstColumns[r] != columns)
            return false;
        columns += recipes[r]->RawList().Count();
    }
    if (columns != FRawCount || FColumns != FRawCount || block.Columns() != FColumns)
        return false;
    for (int r = 0; r < static_cast<int>(recipes.size()); ++r) {
        TRcpRows& rows = RowsOf(r);
        const TMixedFeedRcpData& rcp = rows.Rcp();
        // The weight is multiplied into the objective but is not part of the recipe's own problem,
        // so SameProblem would miss a change of quantity.
        if (rcp.Calc().ManualModifiedRcp() != rows.KeptManual() || RcpWeight(rcp) != rows.KeptWeight())
            return false;
        TRowSink sink{block, rows.KeptFirstRow()};
        if (rcp.Calc().ManualModifiedRcp()) {
            // Its rows are its shares, which the probes move.
            int lines = 0;
            for (const auto& line : rcp.RawList())
                lines += line->IsVirtualConcentrate() ? 0 : 1;
            // One row more would run into the next recipe's rows, one less would leave an old row
            // active.
            if (lines != rows.KeptRows())
                return false;
            FillManualRows(sink, r);
            continue;
        }
        const TSimplexPBlock& own = rows.Build();
        // The saving lies here: a recipe whose own problem is unchanged keeps its rows and costs
        // in the joint block.
        if (SameProblem(own, rows.Kept()))
            continue;
        // Counted before writing, for the same reason as the lines of a manual recipe.
        if (CountRecipeRows(r, own) != rows.KeptRows())
            return false;
        FillRecipeRows(sink, r, own);
        rows.Keep(own, rows.KeptFirstRow(), rows.KeptRows(), rows.KeptWeight());
    }
    // The volume rows reach to the end of the block, so their number is what remains after
    // FProbeVolumeRow.
    if (block.Rows() - FProbeVolumeRow != CountVolumeRows())
        return false;
    TRowSink sink{block, FProbeVolumeRow};
    // Rewritten on each successful pass without comparing, as the programme-wide limits and
    // quantities are not among the things kept.
    FillVolumeRows(sink, {});
    FProbeBlockKept = true;
    return true;
}

void TMultioptimizer::FillManualRows(TRowSink& sink, int rcpIndex)
{
    TSimplexPBlock& block = sink.Block;
    TMixedFeedRcpData& rcp = RowsOf(rcpIndex).Rcp();
    const int first = FFirstColumns[rcpIndex];
    const int lines = rcp.RawList().Count();
    const double weight = RcpWeight(rcp);
    const std::string prefix = "Rcp " + std::to_string(rcpIndex);
    // Its shares stay as they are; they still count in the programme-wide rows.
    const bool racion = rcp.IsRacion();
    for (int j = 0; j < lines; ++j) {
        const TRcpRaw& line = *rcp.RawList().Items(j);
        // The line count in RebuildProbeBlock uses this same test; the two must change together.
        if (line.IsVirtualConcentrate())
            continue;
        // Brings the share to the scale of the joint columns. Outside a ration an inner dose of 25
        // becomes 0.25, and another line's 5000 becomes 0.5 and then 0.005. In a ration the last
        // factor is left out.
        double v = line.RawPct();
        if (!line.IsInnerDoze())
            v /= 10000;
        if (!racion)
            v *= 0.01;
        TSimplexConstraintRow& row = sink.Next(rcp.RcpID());
        row.SetConstrName(prefix + ", " + line.RawName().toStdString());
        // Equal limits with a coefficient of 1 pin the column to v.
        row.SetMinLimit(v);
        row.SetMaxLimit(v);
        row.SetIsMinLimitMandatory(true);
        row.SetIsMaxLimitMandatory(true);
        row.SetMin(first + j, 1);
        row.SetMax(first + j, 1);
        block.Objective()[first + j] = line.RawPrice() * weight;
        block.ObjectiveNames()[first + j] = line.RawName().toStdString();
    }
}

int TMultioptimizer::CountRecipeRows(int rcpIndex, const TSimplexPBlock& own) const
{
    const TMixedFeedRcpData& rcp = RowsOf(rcpIndex).Rcp();
    const int width = std::min(own.Columns(), rcp.RawList().Count());
    int n = 0;
    // Must pick the same rows as FillRecipeRows, or a rewrite in place would miss its range.
    for (int i = 0; i < own.Rows(); ++i)
        if (own.Row(i).Active() && !IsImpliedShareRow(rcp, own.Row(i), width))
            ++n;
    return n;
}

void TMultioptimizer::FillRecipeRows(TRowSink& sink, int rcpIndex, const TSimplexPBlock& own)
{
    TSimplexPBlock& block = sink.Block;
    TMixedFeedRcpData& rcp = RowsOf(rcpIndex).Rcp();
    const int first = FFirstColumns[rcpIndex];
    // Columns of the recipe's own problem beyond its raw lines have no place in the joint block
    // and are cut off.
    const int width = std::min(own.Columns(), rcp.RawList().Count());
    const double weight = RcpWeight(rcp);
    const std::string prefix = "Rcp " + std::to_string(rcpIndex);
    for (int i = 0; i < own.Rows(); ++i) {
        const TSimplexConstraintRow& src = own.Row(i);
        if (!src.Active() || IsImpliedShareRow(rcp, src, width))
            continue;
        TSimplexConstraintRow& row = sink.Next(rcp.RcpID());
        const std::string& name = src.ConstrName();
        // Recipe 2 gives "Rcp 2: Ration volume constraint" for that one name and "Rcp 2, " before
        // other names.
        row.SetConstrName(name == "Ration volume constraint" ? prefix + ": " + name : prefix + ", " + name);
        row.SetRelatedObject(src.RelatedObject(), src.IsQlt());
        row.SetMinLimit(src.MinLimit());
        row.SetMaxLimit(src.MaxLimit());
        row.SetIsMinLimitMandatory(src.IsMinLimitMandatory());
        row.SetIsMaxLimitMandatory(src.IsMaxLimitMandatory());
        const auto& lo = src.MinCoefficients();
        const auto& hi = src.MaxCoefficients();
        for (int c = 0; c < width; ++c) {
            if (lo[c] != 0)
                row.SetMin(first + c, lo[c]);
            if (hi[c] != 0)
                row.SetMax(first + c, hi[c]);
        }
    }
    // Costs are scaled by weight while the rows are not: limits hold per recipe, but the objective
    // sums money over the programme.
    for (int c = 0; c < width; ++c) {
        block.Objective()[first + c] = own.Objective()[c] * weight;
        block.ObjectiveNames()[first + c] = own.ObjectiveNames()[c];
    }
}

int TMultioptimizer::CountVolumeRows() const
{
    // The same exits and the same test of limits as in FillVolumeRows, so that the count matches
    // the rows written.
    if (FMultiblend.RcpCount() == 0 || FMultiblend.IsRacion())
        return 0;
    int n = 0;
    for (const TRcpRaw* line : FMultiblend.ProgrammeRawLines())
        if (FMultiblend.GetFeedPrgRawMin(line->RawID()) != 0 || FMultiblend.GetFeedPrgRawMax(line->RawID()) > 0)
            ++n;
    return n;
}

void TMultioptimizer::FillVolumeRows(TRowSink& sink, const TVariation& variation)
{
    if (FMultiblend.RcpCount() == 0 || FMultiblend.IsRacion())
        return;
    const TMixedFeedRcpData& firstRcp = *FMultiblend.GetRcp(0);
    const double programmeQnt = FMultiblend.Costs().GetProdQnt();
    int g = 0;
    // Every raw of the programme, whichever recipes hold it.
    for (const TRcpRaw* line : FMultiblend.ProgrammeRawLines()) {
        const int rawID = line->RawID();
        double min = FMultiblend.GetFeedPrgRawMin(rawID);
        double max = FMultiblend.GetFeedPrgRawMax(rawID);
        // A raw gets a row when it has a minimum or a positive maximum; a maximum of 0 means no
        // maximum.
        if (!(min != 0 || max > 0))
            continue;
        if (!variation.DropSide && rawID == variation.VaryRawID) {
            // A reference, so the step lands in min or max itself. A maximum of 5 shifted up
            // becomes 5.1; a side without a positive limit stays put.
            double& moved = variation.MaxSide ? max : min;
            if (moved > 0)
                moved += variation.ShiftUp ? LimitStep(moved) : -LimitStep(moved);
        }
        double lo = min * MinMargin;
        // With no maximum set, the programme's whole quantity serves as one.
        double hi = (max > 0 ? max : programmeQnt) * MaxMargin;
        // This drops the chosen side for all limited raws, not just for VaryRawID.
        if (variation.DropSide) {
            if (variation.MaxSide)
                hi = NoMax;
            else
                lo = 0;
        }
        // The row spans recipes but needs one recipe's id, so it takes the first one's.
        TSimplexConstraintRow& row = sink.Next(firstRcp.RcpID());
        row.SetConstrName("Global volume constraint on " + line->RawShortName().toStdString());
        row.SetMinLimit(lo);
        row.SetMaxLimit(hi);
        row.SetIsMinLimitMandatory(true);
        row.SetIsMaxLimitMandatory(true);
        for (int r = 0; r < FMultiblend.RcpCount(); ++r) {
            const TMixedFeedRcpData& rcp = *FMultiblend.GetRcp(r);
            for (int j = 0; j < rcp.RawList().Count(); ++j)
                if (rcp.RawList().Items(j)->RawID() == rawID) {
                    // Share times quantity gives tonnes: 0.1 of 50 and 0.2 of 30 add up to 11. The
                    // real quantity is used here, not RcpWeight, so a recipe of no quantity adds
                    // nothing.
                    row.SetMin(FFirstColumns[r] + j, rcp.Header().ProdQnt());
                    row.SetMax(FFirstColumns[r] + j, rcp.Header().ProdQnt());
                }
        }
        // Limited raw g owns columns FRawCount + 2g and the one after. The first lifts the sum
        // tested against the minimum, the second lowers the sum tested against the maximum.
        if (FElasticProg && FColumns > FRawCount + 2 * g + 1) {
            row.SetMin(FRawCount + 2 * g, ElasticCoeff);
            row.SetMax(FRawCount + 2 * g + 1, -ElasticCoeff);
        }
        // Counts limited raws and not all raws, in step with the names and with k in
        // FindBlockingFeedPrgLimits.
        ++g;
    }
}

// ---------------------------------------------------------------------------
// The elastic pass

bool TMultioptimizer::FindBlockingFeedPrgLimits()
{
    // Returns true when the programme has no solution as it is but gets one once its volume limits
    // may give way. False means it solves, has no recipes, or fails even with slack.
    BuildPBlock(ResultPBlock());
    // The copy is solved, so the result block stays as built.
    TempPBlock().Assign(ResultPBlock());
    SetOptStage("MultiMix.BlockingLimits");
    if (SolveBlock(TempPBlock()) == TSimplexStatus::Solved)
        return false;
    if (FMultiblend.RcpCount() == 0)
        return false;
    // Taken once, because the slack columns are matched to raws by their order in this list.
    const std::vector<const TRcpRaw*> raws = FMultiblend.ProgrammeRawLines();
    FElasticNames.clear();
    for (const TRcpRaw* line : raws) {
        const double min = FMultiblend.GetFeedPrgRawMin(line->RawID());
        const double max = FMultiblend.GetFeedPrgRawMax(line->RawID());
        if (!(min != 0 || max > 0))
            continue;
        const std::string name = line->RawShortName().toStdString();
        // Minimum first, then maximum, as FillVolumeRows lays out the two columns.
        FElasticNames.push_back("Fake " + name + " Min");
        FElasticNames.push_back("Fake " + name + " Max");
    }
    {
        FElasticProg = true;
        // The flag is needed just for the build; ScopeExit clears it even if the build throws, so
        // later builds get no slack columns.
        const auto off = ScopeExit([this] { FElasticProg = false; });
        BuildPBlock(TempPBlock());
        // Must follow the build, which zeroes the objective. Without the penalty slack would be
        // free and would show nothing about the limits.
        for (size_t k = 0; k < FElasticNames.size(); ++k) {
            const size_t c = static_cast<size_t>(FRawCount) + k;
            TempPBlock().Objective()[c] = ElasticPenalty;
            TempPBlock().ObjectiveNames()[c] = FElasticNames[k];
        }
    }
    SetOptStage("MultiMix.BlockingLimitsElastic");
    if (SolveBlock(TempPBlock()) != TSimplexStatus::Solved)
        return false;
    QStringList text{LC("Получению оптимальной кормовой программы мешают следующие ограничения:")};
    const auto& values = TempPBlock().ResultValues();
    int k = 0;
    for (const TRcpRaw* line : raws) {
        const double min = FMultiblend.GetFeedPrgRawMin(line->RawID());
        const double max = FMultiblend.GetFeedPrgRawMax(line->RawID());
        if (!(min != 0 || max > 0))
            continue;
        // Result values hold the raw shares first and the slacks from FRawCount on. A used slack
        // means the limit had to give way.
        if (min > 0 && Used(values[FRawCount + k]))
            text.append(Fmt(LC("%s мин. %nт."), line->RawShortName(), min));
        if (max > 0 && Used(values[FRawCount + k + 1]))
            text.append(Fmt(LC("%s макс. %nт."), line->RawShortName(), max));
        // Moves on for limited raws alone; raws skipped above own no slack columns.
        k += 2;
    }
    StatusMessage(text.join(QStringLiteral("\r\n")));
    return true;
}
