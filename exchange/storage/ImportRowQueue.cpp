#include "exchange/storage/ImportRowQueue.h"

#include "core/database/QueryHelpers.h"
#include "exchange/import/WriteRefusal.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbQuery.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <iterator>

namespace {

// What one block may hold: the engine opens one stream per insert (at most
// 255 in a request), takes a message of at most 64 KB and a text of at
// most 64 KB; the figures keep well inside.
constexpr int kMaxRows = 128;
constexpr int kMaxStreams = 200;
constexpr int kMaxParams = 1000;
constexpr int kMaxBytes = 32000;
constexpr int kMaxText = 48000;
// Fewer rows than this go one by one: a block costs its preparing.
constexpr int kFewRows = 8;

// The items of a list between commas outside parentheses and literals.
QStringList SplitTopLevel(const QString& list)
{
    QStringList items;
    int depth = 0;
    bool quoted = false;
    QString item;
    for (const QChar ch : list) {
        if (ch == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && ch == QLatin1Char('('))
            ++depth;
        else if (!quoted && ch == QLatin1Char(')'))
            --depth;
        if (!quoted && depth == 0 && ch == QLatin1Char(',')) {
            items << item.trimmed();
            item.clear();
        } else {
            item += ch;
        }
    }
    items << item.trimmed();
    return items;
}

} // namespace

bool QueuedStatementShape(const QString& sql, const std::function<int(const QString&, const QString&)>& columnBytes,
                          TQueuedStatementShape& shape)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(insert|update\\s+or\\s+insert)\\s+into\\s+([A-Za-z_][A-Za-z0-9_$]*)\\s*"
                                                        "\\(([^()]*)\\)\\s*values\\s*\\((.*)\\)\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression matching(QStringLiteral("\\s+matching\\s*\\([^()]*\\)\\s*$"), QRegularExpression::CaseInsensitiveOption);
    if (sql.contains(QLatin1Char('\'')) || sql.contains(QLatin1Char(';')))
        return false;
    QString statement = sql;
    statement.remove(matching);
    const QRegularExpressionMatch m = form.match(statement);
    if (!m.hasMatch())
        return false;
    const QString table = m.captured(2).toUpper();
    const QStringList columns = SplitTopLevel(m.captured(3));
    const QStringList values = SplitTopLevel(m.captured(4));
    if (columns.size() != values.size())
        return false;
    TQueuedStatementShape s;
    s.Table = table;
    for (int i = 0; i < values.size(); ++i) {
        if (values[i] == QLatin1String("?")) {
            const QString column = columns[i].toUpper();
            const int bytes = columnBytes(table, column);
            if (bytes < 0)
                return false;
            s.ParamTypes << QStringLiteral("type of column %1.%2").arg(table, column);
            s.Bytes += bytes;
        } else if (values[i].contains(QLatin1Char('?'))) {
            return false;
        }
    }
    // Every parameter is one of the values.
    if (sql.count(QLatin1Char('?')) != s.ParamTypes.size())
        return false;
    s.Pieces = sql.split(QLatin1Char('?'));
    s.Streams = m.captured(1).startsWith(QLatin1String("update"), Qt::CaseInsensitive) ? 3 : 1;
    static const QRegularExpression generator(QStringLiteral("gen_id\\s*\\(\\s*([A-Za-z_][A-Za-z0-9_$]*)"),
                                              QRegularExpression::CaseInsensitiveOption);
    for (auto it = generator.globalMatch(sql); it.hasNext();)
        s.Generators << it.next().captured(1).toUpper();
    shape = std::move(s);
    return true;
}

struct TImportRowQueue::TStatement {
    QString Sql;
    bool Queued = false;
    TQueuedStatementShape Shape;
    int MaxRows = 1; // in one block
    struct TRow {
        QVariantList Params;
        TRowWriterRef Writer;
    };
    std::vector<TRow> Rows; // waiting
    QHash<int, IGCFIBQuery> Blocks; // prepared, by their rows
    IGCFIBQuery One;                // the statement itself, for a row written alone
};

// What the database tells of its tables: the tables each refers to by its
// foreign keys, and the tables with triggers of their own or checks that
// read other rows.
struct TImportRowQueue::TSchema {
    QHash<QString, QSet<QString>> References;
    QSet<QString> Triggered;
};

TImportRowQueue::TImportRowQueue(TFbDatabase* db, TFbTransaction* tran) : FDb(db), FTran(tran) {}

TImportRowQueue::~TImportRowQueue() = default;

const TImportRowQueue::TSchema& TImportRowQueue::Schema()
{
    if (FSchema)
        return *FSchema;
    auto schema = std::make_unique<TSchema>();
    for (IGCFIBQuery q = ExecFIBSQL(FDb,
                                    QStringLiteral("select trim(c.RDB$RELATION_NAME), trim(p.RDB$RELATION_NAME) from RDB$RELATION_CONSTRAINTS c "
                                                   "join RDB$REF_CONSTRAINTS r on r.RDB$CONSTRAINT_NAME = c.RDB$CONSTRAINT_NAME "
                                                   "join RDB$RELATION_CONSTRAINTS p on p.RDB$CONSTRAINT_NAME = r.RDB$CONST_NAME_UQ "
                                                   "where c.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'"),
                                    {}, FTran);
         !q->Eof(); q->Next())
        schema->References[q->Fields(0).AsString()].insert(q->Fields(1).AsString());
    for (IGCFIBQuery q = ExecFIBSQL(FDb,
                                    QStringLiteral("select distinct trim(RDB$RELATION_NAME) from RDB$TRIGGERS where RDB$RELATION_NAME is not null "
                                                   "and (coalesce(RDB$SYSTEM_FLAG, 0) = 0 or RDB$TRIGGER_SOURCE containing 'select')"),
                                    {}, FTran);
         !q->Eof(); q->Next())
        schema->Triggered.insert(q->Fields(0).AsString());
    FSchema = std::move(schema);
    return *FSchema;
}

int TImportRowQueue::ColumnBytes(const QString& table, const QString& column)
{
    const QString key = table + QLatin1Char('.') + column;
    if (const auto it = FColumnBytes.constFind(key); it != FColumnBytes.constEnd())
        return it.value();
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select f.RDB$FIELD_TYPE, f.RDB$FIELD_LENGTH from RDB$RELATION_FIELDS r "
                                              "join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
                                              "where r.RDB$RELATION_NAME = ? and r.RDB$FIELD_NAME = ?"),
                               {table, column}, FTran);
    int bytes = -1;
    if (!q->Eof()) {
        constexpr int kVarying = 37, kBlob = 261;
        const int type = q->Fields(0).AsInteger();
        // The value, a varying text's length, the null flag and alignment.
        bytes = (type == kBlob ? 8 : q->Fields(1).AsInteger()) + (type == kVarying ? 2 : 0) + 2 + 8;
    }
    FColumnBytes.insert(key, bytes);
    return bytes;
}

TImportRowQueue::TStatement& TImportRowQueue::StatementOf(const QString& sql)
{
    if (TStatement* s = FStatementOf.value(sql))
        return *s;
    auto s = std::make_unique<TStatement>();
    s->Sql = sql;
    s->Queued = QueuedStatementShape(
        sql, [this](const QString& table, const QString& column) { return ColumnBytes(table, column); }, s->Shape);
    if (s->Queued && Schema().Triggered.contains(s->Shape.Table))
        s->Queued = false;
    if (s->Queued) {
        const TQueuedStatementShape& shape = s->Shape;
        const int params = std::max(1, int(shape.ParamTypes.size()));
        // A row's statement and its parameters' declarations in a block, about.
        const int text = int(sql.size()) + params * 64;
        const int most = std::max(1, std::min({kMaxRows, kMaxParams / params, kMaxBytes / std::max(1, shape.Bytes),
                                               kMaxStreams / shape.Streams, kMaxText / text}));
        // A power of two: the blocks of a flush, halved and halved again, are the same few texts.
        while (s->MaxRows * 2 <= most)
            s->MaxRows *= 2;
    }
    TStatement* kept = s.get();
    FStatements.push_back(std::move(s));
    FStatementOf.insert(sql, kept);
    return *kept;
}

bool TImportRowQueue::Queues(const QString& sql) { return StatementOf(sql).Queued; }

bool TImportRowQueue::Advances(const QString& generator) const
{
    const QString name = generator.toUpper();
    for (const TStatement* s : FWaiting)
        if (s->Shape.Generators.contains(name))
            return true;
    return false;
}

bool TImportRowQueue::Reaches(const QString& from, const QString& to)
{
    if (from == to)
        return false;
    const TSchema& schema = Schema();
    QSet<QString> seen{from};
    std::vector<QString> next{from};
    while (!next.empty()) {
        const QString t = next.back();
        next.pop_back();
        for (const QString& r : schema.References.value(t)) {
            if (r == to)
                return true;
            if (!seen.contains(r)) {
                seen.insert(r);
                next.push_back(r);
            }
        }
    }
    return false;
}

bool TImportRowQueue::Precedes(const TStatement& referred, const TStatement& referring)
{
    // Asked for every block written: kept by the statements, not their names.
    const std::pair<const TStatement*, const TStatement*> key{&referring, &referred};
    if (const auto it = FReaches.find(key); it != FReaches.end())
        return it->second;
    const bool reaches = Reaches(referring.Shape.Table, referred.Shape.Table);
    FReaches.emplace(key, reaches);
    return reaches;
}

void TImportRowQueue::Add(const QString& sql, const QVariantList& params, const TRowWriterRef& writer)
{
    TStatement& s = StatementOf(sql);
    if (!s.Queued || params.size() != s.Shape.ParamTypes.size())
        throw EExchangeError(QStringLiteral("A row of %1 values cannot wait for the statement \"%2\"").arg(params.size()).arg(sql));
    // The rows that wait are written referred tables first; what cannot be
    // put in such an order with this row is written now: another statement
    // on its table, a table that refers to its table and is referred to by it.
    // No two statements that wait are such a pair, so a statement with rows
    // waiting already has nothing to write first.
    for (size_t i = 0; s.Rows.empty() && i < FWaiting.size();) {
        TStatement* w = FWaiting[i];
        if (w != &s && (w->Shape.Table == s.Shape.Table || (Precedes(*w, s) && Precedes(s, *w))))
            WriteWithReferred(*w); // leaves the waiting list
        else
            ++i;
    }
    if (s.Rows.empty())
        FWaiting.push_back(&s);
    s.Rows.push_back({params, writer});
    if (int(s.Rows.size()) >= s.MaxRows)
        WriteWithReferred(s);
}

void TImportRowQueue::Flush()
{
    while (!FWaiting.empty())
        WriteWithReferred(*FWaiting.front());
}

void TImportRowQueue::WriteWithReferred(TStatement& s)
{
    // What its rows may refer to first (the waiting statements are in no circle).
    for (size_t i = 0; i < FWaiting.size();) {
        TStatement* w = FWaiting[i];
        if (w != &s && Precedes(*w, s)) {
            WriteWithReferred(*w);
            i = 0;
        } else {
            ++i;
        }
    }
    Write(s);
}

void TImportRowQueue::Discard()
{
    for (TStatement* s : FWaiting)
        s->Rows.clear();
    FWaiting.clear();
}

void TImportRowQueue::Write(TStatement& s)
{
    // Blocks of the statement's most rows, then of half as many and so on:
    // a few texts per statement, prepared once.
    for (int rows = s.MaxRows; rows >= kFewRows;) {
        if (int(s.Rows.size()) >= rows)
            WriteBlock(s, rows);
        else
            rows /= 2;
    }
    WriteOneByOne(s, int(s.Rows.size()));
    if (const auto it = std::find(FWaiting.begin(), FWaiting.end(), &s); it != FWaiting.end())
        FWaiting.erase(it);
}

void TImportRowQueue::WriteBlock(TStatement& s, int rows)
{
    IGCFIBQuery& block = s.Blocks[rows];
    if (!block) {
        // Made of the program's own statement and names; the values are parameters.
        const TQueuedStatementShape& shape = s.Shape;
        QStringList inputs;
        QString body;
        for (int r = 0; r < rows; ++r) {
            for (int p = 0; p < shape.ParamTypes.size(); ++p) {
                const QString name = QStringLiteral("P%1_%2").arg(r).arg(p);
                inputs << name + QLatin1Char(' ') + shape.ParamTypes[p] + QStringLiteral(" = ?");
                body += shape.Pieces[p] + QLatin1Char(':') + name;
            }
            body += shape.Pieces.last() + QStringLiteral(";\n");
        }
        const QString text = (inputs.isEmpty() ? QStringLiteral("execute block") : QStringLiteral("execute block (") + inputs.join(QStringLiteral(", ")) + QLatin1Char(')'))
                             + QStringLiteral("\nas\nbegin\n") + body + QStringLiteral("end");
        try {
            block = PrepareFIBSQLQuery(FDb, text, FTran);
        } catch (const EFIBInterBaseError&) {
            // Beyond what this engine takes in one block: smaller blocks from now on.
            s.Blocks.remove(rows);
            s.MaxRows = std::max(1, rows / 2);
            WriteOneByOne(s, rows);
            return;
        }
    }
    QVariantList params;
    params.reserve(rows * int(s.Shape.ParamTypes.size()));
    for (int r = 0; r < rows; ++r)
        params += s.Rows[size_t(r)].Params;
    try {
        ExecPreparedFIBSQL(s.Blocks[rows], params);
    } catch (const EFIBInterBaseError&) {
        // The block is undone as one statement: each row again on its own,
        // so that the one refused is told as itself.
        WriteOneByOne(s, rows);
        return;
    }
    s.Rows.erase(s.Rows.begin(), s.Rows.begin() + rows);
}

void TImportRowQueue::WriteOneByOne(TStatement& s, int rows)
{
    std::vector<TStatement::TRow> written(std::make_move_iterator(s.Rows.begin()), std::make_move_iterator(s.Rows.begin() + rows));
    s.Rows.erase(s.Rows.begin(), s.Rows.begin() + rows);
    for (const TStatement::TRow& r : written) {
        if (!s.One)
            s.One = PrepareFIBSQLQuery(FDb, s.Sql, FTran);
        try {
            ExecPreparedFIBSQL(s.One, r.Params);
        } catch (const EFIBInterBaseError& e) {
            const QString why = WriteRefusalReason(e);
            if (why.isEmpty())
                throw;
            throw EQueuedRowRefused(why, r.Writer);
        }
    }
}
