#pragma once
// A statement of the exchange over the database's query: what
// `IStoredRows` asks, in a transaction of the run.

#include "exchange/export/StoredRows.h"
#include "core/database/QueryHelpers.h"

class TDbStoredQuery : public IStoredRows {
public:
    // Prepares `sql` in `tran`.
    TDbStoredQuery(TFbDatabase* db, const QString& sql, TFbTransaction* tran);

    void Execute(const QVariantList& params) override;
    bool Eof() const override;
    void Next() override;
    TStoredField Fields(int index) const override;
    TStoredField FieldByName(const QString& name) const override;

private:
    IGCFIBQuery FQuery;
};

// A prepared statement run at once with the parameters.
IStoredQuery RunStored(TFbDatabase* db, const QString& sql, const QVariantList& params, TFbTransaction* tran);
// Refuses a name that is no plain column or table name (the stores build
// the few statements whose table the caller names).
void RequireIdentifiers(std::initializer_list<QString> names);
