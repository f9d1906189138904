// The recipes' raw lists composed again from their price lists, one raw's
// nutrient values read again from a price list or the raw dictionary, and
// an enzyme line whose nutrient values the raw check refuses turned into a
// dose-response matrix.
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

namespace {

constexpr int kPercent = 4;
constexpr int kGramsPerTonne = 20;

} // namespace

void TAbstMultiBlendDM::ReloadRawFromPrice()
{
    if (FRcpList.empty())
        return;
    // Every recipe must have its list before any changes: nothing half done.
    for (const auto& rcp : FRcpList)
        if (!FHost.PriceLists || rcp->HotRawListID() == 0 || !FHost.PriceLists->GetPriceList(rcp->HotRawListID()))
            throw ENoActivePriceList(LC("Отсутствует активный прайс-лист"));
    TMultiobjectUndoRedoItem* item = CreateRcpsUndoItem(LC("Загрузка сырья из прайслиста"), rutWholeRecipe);
    ChangeEveryRcp(item, [this](TMixedFeedRcpData& rcp) { ComposeFromHotRawList(rcp, FHost.PriceLists, false); });
    BuildData(false);
    FireHotRawListAttribute();
}

bool TAbstMultiBlendDM::ReloadRawQlt(int rawID, const QString& text, bool calcRawPctByDM,
                                     const std::function<TRaw*(TMixedFeedRcpData& rcp, TRcpRaw& line)>& source)
{
    if (rawID == 0 || FRcpList.empty())
        return false;
    // The sources first: a raw no source knows changes nothing and leaves
    // no step behind.
    std::vector<std::pair<TRcpRaw*, TRaw*>> lines;
    {
        std::optional<TPriceListOperation> lookups;
        if (FHost.Rcp)
            lookups.emplace(*FHost.Rcp);
        for (const auto& rcp : FRcpList)
            if (TRcpRaw* line = rcp->GetRawByID(rawID))
                if (TRaw* from = source(*rcp, *line))
                    lines.emplace_back(line, from);
    }
    if (lines.empty())
        return false;
    // A step of the history, so that the recipe asks to be saved.
    ChangeRcpsAsOneStep(text, [&] {
        for (const auto& [line, from] : lines) {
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
        for (const auto& rcp : FRcpList)
            rcp->CalcIntegrals();
    });
    BuildData(false);
    Costs().GetTotalCost(false);
    return true;
}

bool TAbstMultiBlendDM::ReloadRawQltFromPriceList(int rawID, int hotRawListID, bool calcRawPctByDM)
{
    return ReloadRawQlt(rawID, Fmt(LC("Загрузка питательности %s из прайс-листа"), RawShortName(rawID)), calcRawPctByDM,
                        [this, hotRawListID](TMixedFeedRcpData&, TRcpRaw& line) -> TRaw* {
                            TRcpPriceEntry entry;
                            const int listID = hotRawListID != 0 ? hotRawListID : line.HotRawListID();
                            if (!FHost.Rcp || listID == 0 || !FHost.Rcp->PriceListEntry(listID, line.RawID(), entry))
                                return nullptr;
                            return entry.Raw;
                        });
}

bool TAbstMultiBlendDM::ReloadRawQltFromRawDict(int rawID, bool calcRawPctByDM)
{
    TRawDct* raws = FHost.Rcp ? FHost.Rcp->RawDct() : nullptr;
    return ReloadRawQlt(rawID, Fmt(LC("Загрузка питательности %s из справочника"), RawShortName(rawID)), calcRawPctByDM,
                        [raws](TMixedFeedRcpData&, TRcpRaw& line) -> TRaw* {
                            // A nested recipe's line has no raw of the dictionary behind it.
                            return raws && !line.IsNestedRecipe() ? raws->GetByID(line.RawID()) : nullptr;
                        });
}

bool TAbstMultiBlendDM::ConvertRawQltToTensor(int rawID)
{
    TRcpRaw* line = FActiveRcp ? FActiveRcp->GetRawByID(rawID) : nullptr;
    if (!line || line->VerifyQlt(FActiveRcp, nullptr))
        return false;
    if (!line->RawQltTensorList().IsEmpty())
        throw EMultiBlendError(LC("Матрица ферментов не пуста, продолжение невозможно!"));
    if (!FHost.ConvertRawQltToTensor)
        return false;
    const int beastID = line->BeastList().Count() == 0 ? FActiveRcp->BeastType() : 0;
    // The dose offered is the line's maximum share in g/t.
    double dose = line->RawMax();
    TMeasureDct* measures = FHost.Rcp ? FHost.Rcp->Raws().MeasureDct() : nullptr;
    const TMeasure* percent = measures ? measures->GetByID(kPercent) : nullptr;
    // Percent and g/t are of one kind: their factor is in the direct table.
    if (double coefficient = 0; percent
                                && (percent->TryConvertTo(kGramsPerTonne, true, coefficient)
                                    || percent->TryConvertTo(kGramsPerTonne, false, coefficient)))
        dose *= coefficient;
    if (!FHost.ConvertRawQltToTensor(*line, beastID, dose))
        return false;
    // A step of the history, so that the recipe asks to be saved.
    ChangeRcpsAsOneStep(LC("Конвертировать питательность фермента в матрицу значений"), [&] {
        line->ConvertRawQltListToTensor(FStore ? FStore->Transaction() : nullptr, dose, false);
    });
    ShowRecipeChanges(FActiveRcp);
    return true;
}
