#pragma once
// The export's statements on the database (`IExportStore`): their texts,
// prepared in the run's one read-committed transaction.

#include "exchange/export/ExportStore.h"

#include <map>
#include <memory>

class TFbDatabase;

class TDbExportStore : public IExportStore {
public:
    explicit TDbExportStore(TFbDatabase* db);
    ~TDbExportStore() override;

    IStoredQuery Prepared(TExportSql which) override;
    IStoredQuery Run(TExportSql which, const QVariantList& params) override;
    IStoredQuery LngNames(const QString& table, const QString& key, const QString& field, int id, int firstLang) override;
    IStoredQuery LockRecipeKind(int rcpID) override;
    TFbTransaction& Transaction() override { return *FTransaction; }
    void CommitRetaining() override;
    void RollbackRetaining() override;
    void Close() override;

    // The text of the statement.
    static QString Text(TExportSql which);

private:
    TFbDatabase* FDb;
    std::unique_ptr<TFbTransaction> FTransaction;
    std::map<TExportSql, IStoredQuery> FPrepared;
};
