#pragma once
// The enzymes' effects on raw materials in the database: the raw-group rows
// of an owner (a raw material, a price-list row, a recipe or programme
// line) and their nutrient rows, each owner kind in its own tables
// (TFmntAffStorage names them). The model holds no SQL: it reads and
// writes through this store.
//
//   TFmntAffRows rows = TFmntAffectionStore(db, TFmntAffStorage::Dictionary()).Rows(ownerKey);

#include "dictionaries/raw/FmntAffection.h"

class TFbDatabase;
class TFbTransaction;

class TFmntAffectionStore {
public:
    TFmntAffectionStore(TFbDatabase* db, const TFmntAffStorage& tables, TFbTransaction* tran = nullptr)
        : FDb(db), FTables(tables), FTran(tran)
    {}

    // The owner's group rows and, when it has any, their nutrient rows.
    TFmntAffRows Rows(int ownerKey) const;
    // Replaces the owner's rows by these: each group row (a 0 key is left
    // out) followed by its nutrient rows.
    void Replace(int ownerKey, const TFmntAffRows& rows) const;
    int NewGroupRowID() const;
    int NewQltRowID() const;

private:
    TFbDatabase* FDb;
    const TFmntAffStorage& FTables;
    TFbTransaction* FTran;
};
