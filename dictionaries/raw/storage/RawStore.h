#pragma once
// The raw materials' own rows in the database: the dictionary row
// (v_raw_dict) and the raw-material row (v_raw_dict_raw), their keys, marks
// (excluded from validation, blocked), animal kinds, nested ingredients and
// deletion, and the recipes an enzyme's additivity matrix reaches. The raw
// model holds no SQL: it reads and writes through this store, on the
// database and transaction it works in.
//
//   TRawStore(db, tran).VisitRawRow(id, [this](const IStoredRow& row) { LoadFromRow(&row); });

#include "dictionaries/raw/StoredRow.h"

#include <QString>
#include <QVariantList>
#include <utility>
#include <vector>

class TFbDatabase;
class TFbTransaction;

class TRawStore {
public:
    explicit TRawStore(TFbDatabase* db, TFbTransaction* tran = nullptr) : FDb(db), FTran(tran) {}

    // The raw-material rows' statement: one raw (parameter ID), or with
    // `batch` every raw.
    static QString RawRowsSql(bool batch);
    // The raw's raw-material row, when stored; every raw's without a key.
    void VisitRawRow(int rawID, const TStoredRowVisitor& visit) const;
    void VisitRawRows(const TStoredRowVisitor& visit) const;
    // Every nutrient value of every raw, in the table's order.
    void VisitAllValues(const TStoredRowVisitor& visit) const;

    // A new raw's key (negative but in developer mode).
    int NewRawKey() const;
    // Raw, name, comment, external key, GUID.
    void WriteDictRow(const QVariantList& values) const;
    // The raw-material row's 21 columns in their order (key first).
    void WriteRawRow(const QVariantList& values) const;
    void SetExcludedFromValidation(int rawID, bool excluded) const;
    void SetBlocked(int rawID, bool blocked) const;
    void ReplaceBeasts(int rawID, const std::vector<int>& beastIDs) const;
    // The dictionary row alone (a raw without its raw-material row).
    void DeleteDictRow(int rawID) const;
    // The raw-material row, then the dictionary row.
    void DeleteRaw(int rawID) const;

    // Up to 7 recipes with an additivity matrix that use the enzyme, as
    // (document kind's name, number); none when it has no effect rows.
    std::vector<std::pair<QString, int>> RecipesWithEnzymeMatrix(int rawID) const;

    // The nested ingredients of a host (table and host column are the
    // class's own, never input): its rows (RAW_ID, NESTED_ING_ID, PCT).
    void VisitNested(const QString& table, const QString& hostColumn, int hostKey, const TStoredRowVisitor& visit) const;
    // Makes the host's rows exactly these (ingredient, percentage).
    void WriteNested(const QString& table, const QString& hostColumn, int hostKey,
                     const std::vector<std::pair<int, double>>& entries) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
