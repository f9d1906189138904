#pragma once
// The import's statements on the database (`IImportStore`): their texts,
// prepared in the import's one read-committed transaction. A row the
// database refuses to write for a reason the user can act on comes back as
// EStoredRowRefused with that reason. The inserts wait in a queue and are
// written many at a time (TImportRowQueue), in the order asked.

#include "exchange/import/ImportStore.h"

#include <QHash>
#include <memory>

class TFbDatabase;
class TImportRowQueue;

class TDbImportStore : public IImportStore {
public:
    explicit TDbImportStore(TFbDatabase* db);
    ~TDbImportStore() override;

    IStoredQuery Prepare(TImportSql which) override;
    IStoredQuery Run(TImportSql which, const QVariantList& params) override;
    bool MatchesByGuid(TImportingObjectType type) const override;
    IStoredQuery ReadGuids(TImportingObjectType type) override;
    IStoredQuery PrepareFindByNames(TImportingObjectType type) override;
    IStoredQuery ReadExisting(TImportingObjectType type) override;
    IStoredQuery ReadIDs(const QString& table, const QString& idField) override;
    int GenID(const QString& generator) override;
    int NewID(const QString& generator) override;
    TFbTransaction& Transaction() override;
    void Flush() override;
    TRowWriterRef SetRowWriter(TRowWriterRef writer) override;
    bool Active() override;
    void Commit() override;
    void RollbackRetaining() override;

    // The text of the statement.
    static QString Text(TImportSql which);

    // Writes a row of the insert `sql`: queued while the store queues.
    void Write(const QString& sql, const QVariantList& params);

private:
    IStoredQuery PrepareText(const QString& sql);
    IStoredQuery ReadPrepared(const QString& sql);

    TFbDatabase* FDb;
    std::unique_ptr<TFbTransaction> FTransaction;
    QHash<QString, IStoredQuery> FGenerators; // the next value of each generator, prepared once
    std::unique_ptr<TImportRowQueue> FQueue;
    bool FQueueing = true;
    TRowWriterRef FWriter;
    QHash<QString, IStoredQuery> FDirect; // the inserts written at once, once the queue is off
};
