// The recipes' raw lists composed again from their price lists, their
// prices and values read again from the lists, and one raw's nutrient values
// read again from a price list or the raw dictionary.
#include "recipes/editing/MultiBlendPriceLists.h"

#include "recipes/editing/AbstMultiBlendDM.h"

#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/optimisation/RcpIngredients.h"

#include <optional>

// Raws, prices and nutrient values are pulled from price lists or the raw dictionary into the
// recipes that are open. Composition checks every recipe's list before it touches one. The two
// nutrient reloads share ReloadRawQlt and differ only in the lookup they hand it, which names the
// raw a line is to be loaded from. Composition, nutrient reloads and RefreshPrice change the
// recipes through FDM.History(), while RefreshRawPrice and SynchHotRawList write to them directly.
// Where integrals are recalculated here, that comes before the grids and costs are refreshed.
void TMultiBlendPriceLists::ComposeFromPriceLists()
{
    if (FDM.Recipes().empty())
        return;
    // Every recipe must have its list before any changes: nothing half done.
    for (const auto& rcp : FDM.Recipes())
        if (!FDM.Host().PriceLists || rcp->Header().HotRawListID() == 0
            || !FDM.Host().PriceLists->GetPriceList(rcp->Header().HotRawListID()))
            throw ENoActivePriceList(LC("Отсутствует активный прайс-лист"));
    // Made only after the check has passed, so a missing list throws before an undo item exists.
    TMultiobjectUndoRedoItem* item =
        FDM.History().CreateRcpsUndoItem(LC("Загрузка сырья из прайслиста"), rutWholeRecipe);
    FDM.History().ChangeEveryRcp(
        item, [this](TMixedFeedRcpData& rcp) { ComposeFromHotRawList(rcp, FDM.Host().PriceLists, false); });
    FDM.Grids().BuildData(false);
    FireHotRawListAttribute();
}

// Works in two passes: source is asked once per recipe holding rawID, then the pairs it gave are
// applied in one step. A null from source leaves that line alone. If two of three recipes hold the
// raw and source answers for one, one line is loaded and the result is true.
bool TMultiBlendPriceLists::ReloadRawQlt(int rawID, const QString& text, bool calcRawPctByDM,
                                         const std::function<TRaw*(TMixedFeedRcpData& rcp, TRcpRaw& line)>& source)
{
    if (rawID == 0 || FDM.Recipes().empty())
        return false;
    // The sources first: a raw no source knows changes nothing and leaves
    // no step behind.
    std::vector<std::pair<TRcpRaw*, TRaw*>> lines;
    {
        // Optional because it can only be built from a recipe context. The braces end it once the
        // lookups are done, before a line is changed.
        std::optional<TPriceListOperation> lookups;
        if (FDM.Host().Rcp)
            lookups.emplace(*FDM.Host().Rcp);
        for (const auto& rcp : FDM.Recipes())
            if (TRcpRaw* line = rcp->GetRawByID(rawID))
                if (TRaw* from = source(*rcp, *line))
                    lines.emplace_back(line, from);
    }
    if (lines.empty())
        return false;
    // A step of the history, so that the recipe asks to be saved.
    FDM.History().ChangeRcpsAsOneStep(text, [&] {
        for (const auto& [line, from] : lines) {
            // Both figures are read before the load, which can change them; one of them is put
            // back afterwards.
            const double dm = line->DMValue();
            const double pct = line->RawPct();
            line->LoadRawQltFromPriceList(*from);
            line->AssignTensorsFrom(*from);
            // The dry matter the line brings stays, its share follows; or the share stays.
            if (calcRawPctByDM)
                line->DoSetDMValue(dm, true);
            else if (line->RawPct() != pct)
                line->SetRawPct(pct);
        }
        // Recalculated inside the step, for recipes without the raw as well.
        for (const auto& rcp : FDM.Recipes())
            rcp->CalcIntegrals();
    });
    FDM.Grids().BuildData(false);
    FDM.Costs().GetTotalCost(false);
    return true;
}

bool TMultiBlendPriceLists::ReloadRawQltFromPriceList(int rawID, int hotRawListID, bool calcRawPctByDM)
{
    return ReloadRawQlt(rawID, Fmt(LC("Загрузка питательности %s из прайс-листа"), FDM.Raws().RawShortName(rawID)),
                        calcRawPctByDM, [this, hotRawListID](TMixedFeedRcpData&, TRcpRaw& line) -> TRaw* {
                            TRcpPriceEntry entry;
                            // 0 means the line's own list: with lines on lists 3 and 5, each is
                            // read from its own, while a given id is used for both.
                            const int listID = hotRawListID != 0 ? hotRawListID : line.HotRawListID();
                            // Null tells ReloadRawQlt to leave this line out.
                            if (!FDM.Host().Rcp || listID == 0
                                || !FDM.Host().Rcp->PriceListEntry(listID, line.RawID(), entry))
                                return nullptr;
                            // Used after entry has gone out of scope, so the raw has to be owned
                            // elsewhere.
                            return entry.Raw;
                        });
}

bool TMultiBlendPriceLists::ReloadRawQltFromRawDict(int rawID, bool calcRawPctByDM)
{
    // Null without a recipe context; the lookup then finds nothing and the reload returns false.
    TRawDct* raws = FDM.Host().Rcp ? FDM.Host().Rcp->RawDct() : nullptr;
    return ReloadRawQlt(rawID, Fmt(LC("Загрузка питательности %s из справочника"), FDM.Raws().RawShortName(rawID)),
                        calcRawPctByDM, [raws](TMixedFeedRcpData&, TRcpRaw& line) -> TRaw* {
                            // A nested recipe's line has no raw of the dictionary behind it.
                            return raws && !line.IsNestedRecipe() ? raws->GetByID(line.RawID()) : nullptr;
                        });
}

bool TMultiBlendPriceLists::RefreshPrice(TPriceRefreshType refreshType, int currentPriceListID, int newPriceListID,
                                         bool calcRawPctByDM)
{
    QString text;
    switch (refreshType) {
    case prBoth:
        text = LC("Сверить цены и качество с прайслистом");
        break;
    case prPrice:
        text = LC("Сверить цены с прайслистом");
        break;
    case prQlt:
        text = LC("Сверить качество с прайслистом");
        break;
    default:
        text = QStringLiteral("???");
    }
    // Becomes true once a header reports a change; the undo item is created either way.
    bool changed = false;
    FDM.History().ChangeEveryRcp(FDM.History().CreateRcpsUndoItem(text, rutWholeRecipe), [&](TMixedFeedRcpData& rcp) {
        if (rcp.Header().ReloadRawPriceAndQltFromItsPriceList(refreshType, currentPriceListID, newPriceListID,
                                                              calcRawPctByDM))
            changed = true;
        rcp.CalcIntegrals();
    });
    FDM.Grids().ShowRecipeChanges();
    FDM.Costs().GetTotalCost(false);
    FireHotRawListAttribute();
    return changed;
}

void TMultiBlendPriceLists::RefreshRawPrice()
{
    for (const auto& rcp : FDM.Recipes()) {
        rcp->Prices().RefreshRawPrice();
        rcp->CalcIntegrals();
    }
    FDM.Grids().ShowRecipeChanges();
    FDM.Costs().GetTotalCost(false);
}

// Only list ids are copied, matched by raw id; prices are not read again and nothing is redrawn
// here. Raws that the other recipe lacks are skipped.
void TMultiBlendPriceLists::SynchHotRawList(const TMixedFeedRcpData& source)
{
    for (const auto& rcp : FDM.Recipes()) {
        // Compared by address, so source is skipped only if it is one of the module's own recipes.
        if (rcp.get() == &source)
            continue;
        for (const auto& line : source.RawList())
            if (TRcpRaw* other = rcp->GetRawByID(line->RawID()))
                other->SetHotRawListID(line->HotRawListID());
    }
}
