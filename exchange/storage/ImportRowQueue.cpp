#include "exchange/storage/ImportRowQueue.h"

#include "core/QueryHelpers.h"
#include "exchange/import/WriteRefusal.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbQuery.h"

#include <QByteArray>
#include <QRegularExpression>
#include <algorithm>

namespace {

// What one block may hold: the engine opens one stream per insert (at most
// 255 in a request), takes a message of at most 64 KB and a text of at
// most 64 KB; the figures keep well inside.
constexpr int kMaxRows = 128;
constexpr int kMaxStreams = 200;
constexpr int kMaxParams = 1000;
constexpr int kMaxBytes = 32000;
constexpr int kMaxText = 48000;
// Fewer rows than this, written before another statement, go one by one.
constexpr int kFewRows = 8;
// Blocks kept prepared; a package of many kinds of rows makes many orders.
constexpr int kMaxPreparedBlocks = 32;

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
    int Index = 0;
    int TextLength = 0; // of one row's statement in a block, about
    IGCFIBQuery One;    // the statement itself, for a row written alone
};

struct TImportRowQueue::TBlocks {
    QHash<QByteArray, IGCFIBQuery> Prepared;
};

TImportRowQueue::TImportRowQueue(TFbDatabase* db, TFbTransaction* tran)
    : FDb(db), FTran(tran), FBlocks(std::make_unique<TBlocks>()), FMaxRows(kMaxRows)
{
}

TImportRowQueue::~TImportRowQueue() = default;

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
    s->Index = int(FStatements.size());
    s->Queued = QueuedStatementShape(
        sql, [this](const QString& table, const QString& column) { return ColumnBytes(table, column); }, s->Shape);
    // A row's statement and its parameters' declarations in a block.
    s->TextLength = int(sql.size()) + int(s->Shape.ParamTypes.size()) * 64;
    TStatement* kept = s.get();
    FStatements.push_back(std::move(s));
    FStatementOf.insert(sql, kept);
    return *kept;
}

bool TImportRowQueue::Queues(const QString& sql) { return StatementOf(sql).Queued; }

bool TImportRowQueue::Advances(const QString& generator) const
{
    const QString name = generator.toUpper();
    for (const TRow& r : FRows)
        if (r.Statement->Shape.Generators.contains(name))
            return true;
    return false;
}

void TImportRowQueue::Add(const QString& sql, const QVariantList& params, const TRowWriterRef& writer)
{
    TStatement& s = StatementOf(sql);
    if (!s.Queued || params.size() != s.Shape.ParamTypes.size())
        throw EExchangeError(QStringLiteral("A row of %1 values cannot wait for the statement \"%2\"").arg(params.size()).arg(sql));
    const TQueuedStatementShape& shape = s.Shape;
    if (!FRows.empty()
        && (int(FRows.size()) + 1 > FMaxRows || FParams + shape.ParamTypes.size() > kMaxParams || FBytes + shape.Bytes > kMaxBytes
            || FStreams + shape.Streams > kMaxStreams || FTextLength + s.TextLength > kMaxText))
        WriteQueued();
    FRows.push_back({&s, params, writer});
    FParams += int(shape.ParamTypes.size());
    FBytes += shape.Bytes;
    FStreams += shape.Streams;
    FTextLength += s.TextLength;
}

void TImportRowQueue::Flush()
{
    // A few rows cost less one by one than a block not prepared yet.
    if (FRows.size() < size_t(kFewRows))
        WriteOneByOne();
    else
        WriteQueued();
}

void TImportRowQueue::Discard()
{
    FRows.clear();
    FParams = FBytes = FStreams = FTextLength = 0;
}

QString TImportRowQueue::BlockText() const
{
    // Made of the program's own statements and names; the values are parameters.
    QStringList inputs;
    QString body;
    for (size_t r = 0; r < FRows.size(); ++r) {
        const TQueuedStatementShape& shape = FRows[r].Statement->Shape;
        for (int p = 0; p < shape.ParamTypes.size(); ++p) {
            const QString name = QStringLiteral("P%1_%2").arg(r).arg(p);
            inputs << name + QLatin1Char(' ') + shape.ParamTypes[p] + QStringLiteral(" = ?");
            body += shape.Pieces[p] + QLatin1Char(':') + name;
        }
        body += shape.Pieces.last() + QStringLiteral(";\n");
    }
    return QStringLiteral("execute block (") + inputs.join(QStringLiteral(", ")) + QStringLiteral(")\nas\nbegin\n") + body
           + QStringLiteral("end");
}

void TImportRowQueue::WriteQueued()
{
    if (FRows.size() == 1) {
        WriteOneByOne();
        return;
    }
    QByteArray key;
    key.reserve(int(FRows.size()) * 2);
    for (const TRow& r : FRows) {
        key += char(r.Statement->Index & 0xff);
        key += char(r.Statement->Index >> 8);
    }
    IGCFIBQuery& block = FBlocks->Prepared[key];
    if (!block) {
        try {
            block = PrepareFIBSQLQuery(FDb, BlockText(), FTran);
        } catch (const EFIBInterBaseError&) {
            // Beyond what this engine takes in one block: smaller blocks from now on.
            FBlocks->Prepared.remove(key);
            FMaxRows = std::max(1, FMaxRows / 2);
            WriteOneByOne();
            return;
        }
        if (FBlocks->Prepared.size() > kMaxPreparedBlocks) {
            IGCFIBQuery kept = block;
            FBlocks->Prepared.clear();
            FBlocks->Prepared.insert(key, kept);
        }
    }
    QVariantList params;
    params.reserve(FParams);
    for (const TRow& r : FRows)
        params += r.Params;
    try {
        ExecPreparedFIBSQL(FBlocks->Prepared[key], params);
    } catch (const EFIBInterBaseError&) {
        // The block is undone as one statement: each row again on its own,
        // so that the one refused is told as itself.
        WriteOneByOne();
        return;
    }
    Discard();
}

void TImportRowQueue::WriteOneByOne()
{
    std::vector<TRow> rows;
    rows.swap(FRows);
    Discard();
    for (const TRow& r : rows) {
        TStatement& s = *r.Statement;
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
