#include "recipes/optimisation/RcpIngredients.h"

#include "dictionaries/raw/FmntAffection.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawInputNorms.h"
#include "platform/base/Format.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpRawQlt.h"

namespace {

TPriceListRaw* PriceRow(TPriceListDct* lists, int listID, int rawID)
{
    TPriceListRaw* row = nullptr;
    if (!lists || listID == 0)
        return nullptr;
    lists->GetPriceList(listID); // reads the list's rows on first use
    return lists->TryGetByRawID(listID, rawID, row) ? row : nullptr;
}

// The line takes the list's values of every nutrient the list holds.
void TakeListValues(TRcpRaw& line, TPriceListRaw& row)
{
    TAbstRawQltList& values = row.RawQltList();
    for (const auto& [qltID, value] : values.Items()) {
        if (!value)
            continue;
        if (TRcpRawQlt* target = line.RcpRawQltList().GetByID(qltID))
            target->SetValueInBaseUnits(value->Value());
    }
}

} // namespace

TRcpRaw* AddPricedIngredient(TMixedFeedRcpData& rcp, TPriceListDct* lists, int rawID, int hotRawListID)
{
    TRcpRaw* line = rcp.AddIngredient(rawID, hotRawListID, 0);
    if (!line)
        return nullptr;
    line->SetHotRawListID(0);
    if (TPriceListRaw* row = PriceRow(lists, hotRawListID, rawID)) {
        line->SetManualQltCalc(row->ManualQltCalc());
        TakeListValues(*line, *row);
        line->SetHotRawListID(hotRawListID);
        line->SetRawPrice(row->Price());
        line->SetCurrencyPrice(row->CurrencyPrice());
        line->SetCurrencyID(row->PriceCurrencyID() != 0 ? row->PriceCurrencyID() : 1);
    }
    line->SetModified(false);
    return line;
}

void ComposeFromHotRawList(TMixedFeedRcpData& rcp, TPriceListDct* lists, bool fullMode)
{
    rcp.Clear();
    const int listID = rcp.HotRawListID();
    TSubObjectList<TPriceListRaw>* rows = lists && listID != 0 ? lists->GetPriceList(listID) : nullptr;
    if (!rows)
        throw ENoActivePriceList(QStringLiteral("Отсутствует активный прайс-лист"));
    TRawDct* raws = rcp.Context().RawDct();
    TProd* prod = rcp.CurrProd();
    // The rows in the list's own order.
    std::vector<int> rawIDs;
    rows->ForEach([&](TPriceListRaw* row) { rawIDs.push_back(row->RawID()); });
    for (int rawID : rawIDs) {
        TRaw* raw = raws ? raws->GetByID(rawID) : nullptr;
        if (!raw || raw->Blocked())
            continue;
        if (!fullMode) {
            const TRawInputNormValue* norm = prod ? prod->RawInputNorms().GetNormsForRawMaterial(*raw) : nullptr;
            if (!norm || !norm->IsRecomended())
                continue;
        }
        AddPricedIngredient(rcp, lists, rawID, listID);
    }
}

QString DetectUnnecessaryFerments(TMixedFeedRcpData& rcp)
{
    QString text;
    if (!rcp.FmntInclusion())
        return text;
    const auto test = [&](TRaw& raw) {
        if (!raw.IsFerment() || !raw.FmntAffection().AffExists())
            return;
        const auto& affected = raw.FmntAffection().AffValueDict();
        for (const auto& line : rcp.RawList())
            if (affected.count(line->RawID()) && line->RawPct() != 0)
                return;
        text += QStringLiteral("\r\n") + Fmt(QStringLiteral("Для фермента %s в рецепте отсутствует субстрат."), raw.RawName());
    };
    for (const auto& line : rcp.RawList()) {
        test(*line);
        if (line->RawPct() > 0)
            for (int i = 0; i < line->NestedIngredients().Count(); ++i)
                if (TRaw* ingredient = line->NestedIngredients().Items(i)->Ingredient())
                    test(*ingredient);
    }
    return text;
}
