#pragma once
// The rows of the price lists in the database: their statements of
// reading, the write of a row and of its nutrient values. The price-list
// row model holds no SQL: it reads and writes through this store.
//
//   TPriceListRowStore(db, tran).VisitRows(listID, [](const IStoredRow& row) { ... });

#include "dictionaries/raw/PriceListRaw.h"
#include "dictionaries/raw/StoredRow.h"
#include "platform/base/DateTime.h"

#include <QString>
#include <QVariant>
#include <memory>

class TFbDatabase;
class TFbTransaction;

class TPriceListRowStore {
public:
    explicit TPriceListRowStore(TFbDatabase* db, TFbTransaction* tran = nullptr) : FDb(db), FTran(tran) {}

    // The rows with their raw material's columns: one row (:ID), one list
    // (:part_id) or all.
    static QString LoadSQL(TPriceListRaw::TLoadMode mode);
    // Hands each row of a list (0: of every list) to `visit`.
    void VisitRows(int listID, const TStoredRowVisitor& visit) const;
    // The row, when stored.
    void VisitRow(int rowID, const TStoredRowVisitor& visit) const;
    // The database's clock.
    TDateTime Now() const;
    // Key, list, raw, price, currency price, manual calculation, values on
    // dry matter, currency, priority; and the date of change when given.
    void WriteRow(const QVariantList& values, bool withDate) const;
    void DeleteRow(int rowID) const;
    // A new row's key.
    int NewRowID() const;
    // Hands each of a row's nutrient values to `visit`.
    void VisitValues(int rowID, const TStoredRowVisitor& visit) const;
    // The unit 0 is written as none.
    void WriteValue(int rowID, int qltID, double value, double valueInDM, bool byFormula, int measureID) const;
    void DeleteValue(int rowID, int qltID) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
