/*
 * Reads currencies into a list the dictionary owns and copies them between dictionaries, creating
 * items through NewItem so that descendants supply their own class.
 */
#include "dictionaries/reference/Currency.h"

#include "dictionaries/reference/storage/RefListsStore.h"
#include "dictionaries/framework/AppContext.h"

void TCurrency::Load(const TCurrencyRow& row)
{
    FCurrencyID = row.ID;
    // Goes through the virtual setter, so an override runs here, with the key already set but the
    // names not yet.
    SetExchangeRate(row.ExchangeRate);
    FCurrencyName = row.Name;
    FCurrencyShortName = row.ShortName;
}

void TCurrency::Assign(const TCurrency& source)
{
    FCurrencyID = source.FCurrencyID;
    FCurrencyName = source.FCurrencyName;
    FCurrencyShortName = source.FCurrencyShortName;
    // Written directly, so copying does not trigger an overridden SetExchangeRate.
    FExchangeRate = source.FExchangeRate;
}

TCurrencyDct::TCurrencyDct(const TAppContext* context) : FContext(&RequiredContext(context, "A dictionary")) {}

TFbDatabase* TCurrencyDct::Database() const
{
    return MainDatabaseOf(FContext);
}

void TCurrencyDct::Load()
{
    FItems.clear();
    for (const TCurrencyRow& row : TCurrencyStore(Database()).Currencies()) {
        FItems.push_back(NewItem());
        FItems.back()->Load(row);
    }
}

TCurrency* TCurrencyDct::GetByID(int currencyID) const
{
    for (const auto& currency : FItems)
        if (currency->CurrencyID() == currencyID)
            return currency.get();
    return nullptr;
}

void TCurrencyDct::Assign(const TCurrencyDct& source)
{
    FItems.clear();
    for (const auto& currency : source.FItems) {
        // NewItem gives the copy this dictionary as owner; Assign leaves that owner alone.
        FItems.push_back(NewItem());
        FItems.back()->Assign(*currency);
    }
}
