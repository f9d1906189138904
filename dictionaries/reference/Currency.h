#pragma once
// Currencies: names and the exchange rate to the primary currency 1 (a price
// in a currency times its rate is the price in the primary currency). The
// recipe model keeps each recipe's own rates in descendants of these classes.

#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/reference/RefDatabase.h"

#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

class TCurrencyDct;
struct TCurrencyRow;

class TCurrency {
public:
    explicit TCurrency(TCurrencyDct* owner) : FOwner(owner) {}
    virtual ~TCurrency() = default;

    int CurrencyID() const { return FCurrencyID; }
    const QString& CurrencyName() const { return FCurrencyName; }
    const QString& CurrencyShortName() const { return FCurrencyShortName; }
    double ExchangeRate() const { return FExchangeRate; }
    TCurrencyDct* Owner() const { return FOwner; }

    // A recipe's own currency also recomputes its line prices.
    virtual void SetExchangeRate(double rate) { FExchangeRate = rate; }
    // Key, rate and names from the stored row.
    virtual void Load(const TCurrencyRow& row);
    // Key, names and rate; not the owner.
    void Assign(const TCurrency& source);

protected:
    int FCurrencyID = 0;
    QString FCurrencyName;
    QString FCurrencyShortName;
    double FExchangeRate = 1;
    TCurrencyDct* FOwner;
};

class TCurrencyDct : public IOwnedDictionary {
public:
    // The context whose working database it reads (null: none).
    explicit TCurrencyDct(const TAppContext* context);

    // Every currency of the load query, in its order.
    void Load() override;
    // Nothing here: the window writes the table itself.
    void Save() override {}
    // The first currency with that key, or none.
    TCurrency* GetByID(int currencyID) const;
    // Copies of `source`'s currencies, of this list's item class.
    void Assign(const TCurrencyDct& source);
    void Clear() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    TCurrency* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }

protected:
    virtual std::unique_ptr<TCurrency> NewItem() { return std::make_unique<TCurrency>(this); }
    TFbDatabase* Database() const;

private:
    const TAppContext* FContext = nullptr;
    std::vector<std::unique_ptr<TCurrency>> FItems;
};
