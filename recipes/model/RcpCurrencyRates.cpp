// The recipe's own exchange rates: a saved recipe keeps the rates it was
// costed with, whatever the currency dictionary says later.
#include "recipes/model/AbstRcpData.h"

#include "core/NumericHelpers.h"
#include "dictionaries/reference/Currency.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "recipes/model/RcpValueChecks.h"

void TRcpPrices::TakeDictionaryCurrencyRates()
{
    // Cleared before the dictionary is looked for: without one the recipe is left with no rates,
    // and RefreshRawPrice then changes no line.
    FCurrencyRates.clear();
    const TCurrencyDct* currencies = FRcp.FContext->Raws().CurrencyDct();
    if (!currencies)
        return;
    for (int i = 0; i < currencies->Count(); ++i)
        FCurrencyRates[currencies->Items(i)->CurrencyID()] = currencies->Items(i)->ExchangeRate();
}

void TRcpPrices::SetCurrencyRate(int currencyID, double rate)
{
    RequireFinite(rate, LC("Курс валюты"));
    // Only stores the rate; the lines keep their prices, unlike in ChangeCurrencyRate.
    FCurrencyRates[currencyID] = rate;
}

void TRcpPrices::ChangeCurrencyRate(int currencyID, double rate)
{
    // Checked before anything is stored, so a refused rate leaves both the rates and the prices as
    // they were.
    RequireFinite(rate, LC("Курс валюты"));
    FCurrencyRates[currencyID] = rate;
    for (const auto& line : *FRcp.FRawList)
        if (line->CurrencyID() == currencyID)
            line->SetRawPrice(line->CurrencyPrice() * rate);
}

void TRcpPrices::RefreshRawPrice()
{
    for (const auto& line : *FRcp.FRawList) {
        const auto it = FCurrencyRates.find(line->CurrencyID());
        // Lines without a known rate or a positive currency price keep their raw price. A rate of
        // 91.237 and a price of 12.5 give 1140.46, where ChangeCurrencyRate would set 1140.4625.
        if (it != FCurrencyRates.end() && line->CurrencyPrice() > 0)
            line->SetRawPrice(RoundToDigits(it->second * line->CurrencyPrice(), 2));
    }
}
