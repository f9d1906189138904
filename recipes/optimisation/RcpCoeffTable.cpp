#include "recipes/optimisation/RcpCoeffTable.h"

#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"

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
    recipe.HumidityNormalisation = static_cast<int>(r.HumidityNormalisation());
    recipe.FmntAffection = r.CalcFmntAffection();
    recipe.NativeBAV = r.CalcNativeBAV();
    recipe.Betaine = r.UseMethionineFromBetaine();
    recipe.CalcMode = static_cast<int>(r.CalcMode());
    recipe.BeastType = r.BeastType();
    recipe.Concentration = r.Concentration();
    recipe.AdditivityResets = rcp.FermentAdditivityData().ResetCount();
    // A premix's matrix values follow the doses, a manual recipe's the shares.
    const bool exactShares = r.IsPremix() || r.CalcMode() == rcmManually;
    FNow.clear();
    for (const auto& line : r.RawList()) {
        const double pct = line->RawPct();
        FNow.push_back({line.get(), line->RawMin(), line->RawMax(), exactShares ? pct : 0.0,
                        static_cast<signed char>(pct > 0 ? 1 : pct == 0 ? 0 : -1), line->IsVirtualConcentrate(),
                        line->IsDisabledIngredient()});
    }
    if (FRcp == &rcp && recipe == FRecipe && FNow == FLines)
        return;
    FColumns.clear();
    FRcp = &rcp;
    FRecipe = recipe;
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
    return FColumns.insert_or_assign(qlt.ID(), std::move(column)).first->second.Values;
}
