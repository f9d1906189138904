#pragma once
// The rows of the price lists in the database: their statements of
// reading, the write of a row and of its nutrient values. The price-list
// row model holds no SQL: it reads and writes through this store.
//
//   auto rows = TPriceListRowStore(db, tran).OpenRows(listID);

#include "dictionaries/raw/PriceListRaw.h"
#include "platform/base/DateTime.h"

#include <QString>
#include <QVariant>
#include <memory>

class TFbDatabase;
class TFbQuery;
class TFbTransaction;

class TPriceListRowStore {
public:
    explicit TPriceListRowStore(TFbDatabase* db, TFbTransaction* tran = nullptr) : FDb(db), FTran(tran) {}

    // The rows with their raw material's columns: one row (:ID), one list
    // (:part_id) or all.
    static QString LoadSQL(TPriceListRaw::TLoadMode mode);
    // The rows of a list (0: of every list), open on their first.
    std::shared_ptr<TFbQuery> OpenRows(int listID) const;
    std::shared_ptr<TFbQuery> OpenRow(int rowID) const;
    // The database's clock.
    TDateTime Now() const;
    // Key, list, raw, price, currency price, manual calculation, values on
    // dry matter, currency, priority; and the date of change when given.
    void WriteRow(const QVariantList& values, bool withDate) const;
    void DeleteRow(int rowID) const;
    // A new row's key.
    int NewRowID() const;
    // A row's nutrient values, open on their first.
    std::shared_ptr<TFbQuery> OpenValues(int rowID) const;
    // The unit 0 is written as none.
    void WriteValue(int rowID, int qltID, double value, double valueInDM, bool byFormula, int measureID) const;
    void DeleteValue(int rowID, int qltID) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
