#pragma once
// Packing types of products: a name, the weight of one packing in kg and its
// price in the primary currency. Every change is written at once in the
// transaction given (or in one of its own).

#include "dictionaries/reference/RefDatabase.h"

#include <QString>
#include <vector>

struct TPackingType {
    int ID = 0;
    QString Name;
    double Size = 0;
    double Price = 0;
};

class TPackingTypeList {
public:
    explicit TPackingTypeList(TDatabaseProvider database);

    // Reads every packing type, in key order.
    void Load(TFbTransaction* tran);
    const std::vector<TPackingType>& Items() const { return FItems; }
    const TPackingType* GetByID(int id) const;
    // A new packing type "Новый вид упаковки" with a key from
    // PACKING_TYPES_GEN, written at once.
    TPackingType AddNew(TFbTransaction* tran);
    // Writes a packing type by its key.
    void Save(const TPackingType& item, TFbTransaction* tran);
    void Delete(int id, TFbTransaction* tran);
    // The title of the price column: "Стоимость упаковки, " and the
    // primary currency's short name.
    static QString PriceCaption(const QString& currencyShortName);

private:
    TFbDatabase* Database() const;

    TDatabaseProvider FDatabase;
    std::vector<TPackingType> FItems;
};
