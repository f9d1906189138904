/*
 * Keeps each nutrient's coefficients between builds and drops them all once the state they were
 * read under changes. Check has to run before Column: it takes the snapshot of lines that Column
 * walks, so the snapshot also fixes the order and length of every column. A changed unit is the
 * exception, handled in Column for that nutrient alone.
 */
#include "recipes/optimisation/RcpCoeffTable.h"

#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"

#include "dictionaries/raw/NestedIngredients.h"

#include <algorithm>

void TRcpCoeffTable::Clear()
{
    FColumns.clear();
    FLines.clear();
    FRcp = nullptr;
}

void TRcpCoeffTable::Check(TMixedFeedRcpData& rcp)
{
    const TAbstRcpData& r = rcp;
    TRecipeState recipe;
    recipe.HumidityNormalisation = static_cast<int>(r.Options().HumidityNormalisation());
    recipe.FmntAffection = r.Options().CalcFmntAffection();
    recipe.NativeBAV = r.Options().CalcNativeBAV();
    recipe.Betaine = r.UseMethionineFromBetaine();
    recipe.CalcMode = static_cast<int>(r.Calc().CalcMode());
    recipe.BeastType = r.Header().BeastType();
    recipe.Concentration = r.Concentration();
    recipe.AdditivityResets = rcp.FermentAdditivityData().ResetCount();
    // A premix's matrix values follow the doses, a manual recipe's the
    // shares; an enzyme acts while its line (or the line it is nested in)
    // has a share.
    const bool exactShares = r.IsPremix() || r.Calc().CalcMode() == rcmManually;
    const TRcpRawList& lines = r.RawList();
    // True for an enzyme line and for a line that holds a nested enzyme.
    const auto acting = [&](const TRcpRaw* line) {
        const auto& enzymes = lines.FmntRawList();
        if (std::find(enzymes.begin(), enzymes.end(), line) != enzymes.end())
            return true;
        for (const TNestedIngredient* entry : lines.FmntNestedIngList())
            if (entry->Raw() == line)
                return true;
        return false;
    };
    const bool enzymes = !lines.FmntRawList().empty() || !lines.FmntNestedIngList().empty();
    FNow.clear();
    for (const auto& line : lines) {
        const double pct = line->RawPct();
        const bool shareCounts = enzymes && acting(line.get());
        // Shares are reduced to what the values depend on, so an ordinary solve does not empty the
        // table. An enzyme going from 0.01 to 0.02 stays at code 1 and keeps it; dropping to 0
        // gives code 2 and clears it.
        FNow.push_back({line.get(), line->RawMin(), line->RawMax(), exactShares ? pct : 0.0,
                        static_cast<signed char>(!shareCounts ? 0 : pct > 0 ? 1 : pct == 0 ? 2 : 3),
                        line->IsVirtualConcentrate(), line->IsDisabledIngredient()});
    }
    if (FRcp == &rcp && recipe == FRecipe && FNow == FLines)
        return;
    FColumns.clear();
    FRcp = &rcp;
    FRecipe = recipe;
    // Swapping leaves the old buffer to FNow, which the next Check refills.
    FLines.swap(FNow);
}

const std::vector<double>& TRcpCoeffTable::Column(const TRcpQlt& qlt, const TReader& reader)
{
    const double toCurrent = qlt.BaseToCurrent();
    const auto kept = FColumns.find(qlt.ID());
    if (kept != FColumns.end() && kept->second.BaseToCurrent == toCurrent)
        return kept->second.Values;
    TColumn column{toCurrent, {}};
    column.Values.reserve(FLines.size());
    for (const TLineState& line : FLines)
        column.Values.push_back(reader(*line.Line));
    // The reference survives the insertion of other nutrients, but not a clearing by Check or
    // Clear.
    return FColumns.insert_or_assign(qlt.ID(), std::move(column)).first->second.Values;
}
