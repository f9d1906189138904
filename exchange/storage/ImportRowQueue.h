#pragma once
// The rows an import inserts, queued and written many at a time: the
// queued rows of one statement become one EXECUTE BLOCK of that statement
// over and over, every value a bound parameter of the block, so that
// thousands of rows cost a few hundred executions instead of one each.
// The rows of one statement keep their order; the rows of a table are
// written after those waiting for the tables it refers to (its foreign
// keys, through any others); another statement on the same table, or a
// table in a circle of references with it, has its rows written before a
// row is queued; before any other statement of the import runs, every row
// is. A table with triggers of its own (which may read any
// table) is not queued. A block the database refuses is undone as one
// statement; its rows are then written one by one, so that what is refused
// is refused of its own row, as without the queue.

#include "exchange/import/ImportStore.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class TFbDatabase;
class TFbTransaction;

// How one statement of the import enters a block: the statement with its
// parameters named, and what each parameter takes.
struct TQueuedStatementShape {
    // The table written (upper case).
    QString Table;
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
    bool Empty() const { return FWaiting.empty(); }
    // Whether a queued row advances the generator itself.
    bool Advances(const QString& generator) const;

private:
    struct TStatement;
    struct TSchema;

    TStatement& StatementOf(const QString& sql);
    int ColumnBytes(const QString& table, const QString& column);
    const TSchema& Schema();
    // Whether the table `from` refers to `to`, directly or through others.
    bool Reaches(const QString& from, const QString& to);
    // Whether the rows of `referred` are to be written before those of `referring`.
    bool Precedes(const TStatement& referred, const TStatement& referring);
    // Writes the rows that wait of `s`, those its rows may refer to first.
    void WriteWithReferred(TStatement& s);
    // Writes the rows of `s` that wait: full blocks, then blocks of fewer
    // rows, the last few one by one.
    void Write(TStatement& s);
    // Writes the first `rows` rows that wait of `s` as one block.
    void WriteBlock(TStatement& s, int rows);
    // Writes the first `rows` rows of `s` one by one; a refusal names the row's writer.
    void WriteOneByOne(TStatement& s, int rows);

    TFbDatabase* FDb;
    TFbTransaction* FTran;
    std::vector<std::unique_ptr<TStatement>> FStatements;
    QHash<QString, TStatement*> FStatementOf;
    QHash<QString, int> FColumnBytes;
    std::unique_ptr<TSchema> FSchema;
    // Whether the first statement's table refers to the second's.
    std::map<std::pair<const TStatement*, const TStatement*>, bool> FReaches;
    // The statements with rows waiting, in the order their first row came.
    std::vector<TStatement*> FWaiting;
};
