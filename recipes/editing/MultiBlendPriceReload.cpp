// The recipes' raw lists composed again from their price lists, and an
// enzyme line whose nutrient values the raw check refuses turned into a
// dose-response matrix.
#include "recipes/editing/AbstMultiBlendDM.h"

#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/optimisation/RcpIngredients.h"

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
    line->ConvertRawQltListToTensor(FStore ? FStore->Transaction() : nullptr, dose, false);
    ShowRecipeChanges(FActiveRcp);
    return true;
}
