#pragma once
// What the products' model reads and writes beside their rows: a product's
// ration parameters and the name of its kind. The model holds no SQL for
// them: it asks this store.
//
//   const std::map<int, double> values = TProdStore(db, tran).Params(prodID);

#include <QString>
#include <map>
#include <optional>

class TFbDatabase;
class TFbTransaction;

class TProdStore {
public:
    explicit TProdStore(TFbDatabase* db, TFbTransaction* tran = nullptr) : FDb(db), FTran(tran) {}

    // Parameter -> value (null reads 0).
    std::map<int, double> Params(int prodID) const;
    // Updates the parameter's row, or inserts one with a key of its generator.
    void WriteParam(int prodID, int paramID, double value) const;
    // The kind's name, trimmed; none without the kind.
    std::optional<QString> KindName(int kindID) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
