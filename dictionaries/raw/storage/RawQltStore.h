#pragma once
// The nutrient values of the dictionary's raw materials in the database
// (raw_qlt): a raw material's rows as a query its list reads, and the
// writes of one value.
//
//   TRawQltStore(db, tran).WriteValue(rawID, qltID, value, valueInDM, byFormula, measureID);

#include "dictionaries/raw/StoredRow.h"

#include <QVariant>

class TFbDatabase;
class TFbTransaction;

class TRawQltStore {
public:
    explicit TRawQltStore(TFbDatabase* db, TFbTransaction* tran = nullptr) : FDb(db), FTran(tran) {}

    // Hands each of the raw material's rows to `visit`.
    void VisitValues(int rawID, const TStoredRowVisitor& visit) const;
    // The unit 0 is written as none.
    void WriteValue(int rawID, int qltID, double value, double valueInDM, bool byFormula, int measureID) const;
    void DeleteValue(int rawID, int qltID) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
