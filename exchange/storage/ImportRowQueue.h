#pragma once
// The rows an import inserts, queued and written many at a time: a run of
// queued rows becomes one EXECUTE BLOCK whose inserts are those rows in the
// order they came, every value a bound parameter of the block, so that
// thousands of rows cost a few hundred executions instead of one each. The
// order of the writes is kept: the queue is written whole before any other
// statement of the import runs. A block the database refuses is undone as
// one statement; its rows are then written one by one, so that what is
// refused is refused of its own row, as without the queue.

#include "exchange/import/ImportStore.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

class TFbDatabase;
class TFbTransaction;

// How one statement of the import enters a block: the statement with its
// parameters named, and what each parameter takes.
struct TQueuedStatementShape {
    // The statement's text cut at its parameters: one more piece than
    // parameters; a row's statement names its parameters between them.
    QStringList Pieces;
    // "type of column T.C" of each parameter, in order.
    QStringList ParamTypes;
    // The parameters' bytes in the block's message (an estimate from above).
    int Bytes = 0;
    // The streams the statement opens in the block.
    int Streams = 1;
    // The generators the statement's text advances itself (upper case).
    QStringList Generators;
};

// The shape of an insert of the form "insert into T (c, ...) values (v, ...)"
// or "update or insert into T (c, ...) values (v, ...) [matching (...)]",
// each value "?" or an expression without parameters; false for any other
// statement, which is not queued. `columnBytes` gives the bytes of a column
// of the table (T, C) in a message.
bool QueuedStatementShape(const QString& sql, const std::function<int(const QString&, const QString&)>& columnBytes,
                          TQueuedStatementShape& shape);

class TImportRowQueue {
public:
    TImportRowQueue(TFbDatabase* db, TFbTransaction* tran);
    ~TImportRowQueue();

    // Whether `sql` can be queued; its shape is read once.
    bool Queues(const QString& sql);
    // Queues one row of `sql` (Queues(sql) true) for `writer`.
    void Add(const QString& sql, const QVariantList& params, const TRowWriterRef& writer);
    // Writes every queued row.
    void Flush();
    // Forgets the queued rows (their transaction is rolled back).
    void Discard();
    bool Empty() const { return FRows.empty(); }
    // Whether a queued row advances the generator itself.
    bool Advances(const QString& generator) const;

private:
    struct TStatement;
    struct TRow {
        TStatement* Statement;
        QVariantList Params;
        TRowWriterRef Writer;
    };

    TStatement& StatementOf(const QString& sql);
    int ColumnBytes(const QString& table, const QString& column);
    // Writes the queued rows as one block (one row: as itself).
    void WriteQueued();
    // Writes the queued rows one by one; a refusal names the row's writer.
    void WriteOneByOne();
    QString BlockText() const;

    TFbDatabase* FDb;
    TFbTransaction* FTran;
    std::vector<std::unique_ptr<TStatement>> FStatements;
    QHash<QString, TStatement*> FStatementOf;
    QHash<QString, int> FColumnBytes;
    std::vector<TRow> FRows;
    // The blocks prepared, by the statements of their rows in order.
    struct TBlocks;
    std::unique_ptr<TBlocks> FBlocks;
    // The queued rows' sums, against what one block may hold.
    int FParams = 0, FBytes = 0, FStreams = 0, FTextLength = 0;
    // Rows in one block at most; halved when the database refuses to prepare one.
    int FMaxRows;
};
