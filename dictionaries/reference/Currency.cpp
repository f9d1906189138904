#include "dictionaries/reference/Currency.h"

#include "core/QueryHelpers.h"
#include "dictionaries/framework/AppContext.h"

void TCurrency::Load(TFbQuery& row)
{
    FCurrencyID = row.FieldByName(QStringLiteral("CURRENCY_ID")).AsInteger();
    const TFbField& rate = row.FieldByName(QStringLiteral("EXCHANGE_RATE"));
    SetExchangeRate(rate.IsNull() ? 0.0 : rate.AsDouble());
    if (TFbField* name = row.FindField(QStringLiteral("CURRENCY_NAME"))) {
        FCurrencyName = TrimmedText(*name);
        FCurrencyShortName = TrimmedText(row.FieldByName(QStringLiteral("CURRENCY_SHORT_NAME")));
    }
}

void TCurrency::Assign(const TCurrency& source)
{
    FCurrencyID = source.FCurrencyID;
    FCurrencyName = source.FCurrencyName;
    FCurrencyShortName = source.FCurrencyShortName;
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
    IGCFIBQuery q = ExecFIBSQL(Database(), GetLoadQuery(), GetLoadParams());
    for (; !q->Eof(); q->Next()) {
        FItems.push_back(NewItem());
        FItems.back()->Load(*q);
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
        FItems.push_back(NewItem());
        FItems.back()->Assign(*currency);
    }
}
