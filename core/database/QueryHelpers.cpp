/*
 * Runs SQL through shared query and transaction handles. Preparing, binding and running are
 * separate steps, which ExecFIBSQL chains on a given or the default transaction; ExecFIBSQLCommit
 * wraps that chain in a read-committed transaction of its own. The generator, session and
 * catalogue helpers are built on these two. Generator names can't be bound as values, so they are
 * checked before they are spliced into the text.
 */
#include "core/database/QueryHelpers.h"

#include "core/database/DBApplication.h"
#include "core/database/DBConnection.h"

#include <QRegularExpression>

namespace {
void BindParams(TFbQuery& q, const QVariantList& params, const char* who)
{
    const int n = q.ParamCount();
    // Values given to a statement without parameters are ignored, not refused.
    if (n == 0)
        return;
    if (n != params.size())
        throw Exception(QString::fromLatin1(who) + QStringLiteral(": params count mismatch"));
    for (int i = 0; i < n; ++i)
        q.SetParam(i, params[i]); // the layer stores an empty text as NULL
}

// A generator name is spliced into the statement: only a plain identifier passes.
const QString& GeneratorName(const QString& name)
{
    if (!IsPlainSqlIdentifier(name))
        throw Exception(QStringLiteral("Invalid generator name: %1").arg(name));
    return name;
}
} // namespace

bool DBDeveloperMode(const TFbDatabase* db) { return db && db->DeveloperMode(); }

QString EscapeLikeText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // The backslash is escaped as well, or it would take the character after it for an escaped
        // one: "5%_a" becomes "5\%\_a".
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

bool IsPlainSqlIdentifier(const QString& name)
{
    // One letter, then up to 62 letters, digits, "_" or "$": "GEN_1" matches, while "1GEN" and an
    // empty name don't. The static expression is built once and reused.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return re.match(name).hasMatch();
}

IGCFIBQuery NewGCFIBQuery() { return std::make_shared<TFbQuery>(); }
IGCFIBTransaction NewGCFIBTransaction() { return std::make_shared<TFbTransaction>(); }

void PrepareFIBSQL(TFbDatabase* db, const QString& sql, TFbTransaction* tr, const IGCFIBQuery& query)
{
    if (tr)
        query->SetTransaction(tr);
    query->SetDatabase(db);
    query->SetSQL(sql);
    query->Prepare();
}

IGCFIBQuery PrepareFIBSQLQuery(TFbDatabase* db, const QString& sql, TFbTransaction* tr)
{
    IGCFIBQuery q = NewGCFIBQuery();
    PrepareFIBSQL(db, sql, tr, q);
    return q;
}

void ExecPreparedFIBSQL(const IGCFIBQuery& query, const QVariantList& params)
{
    BindParams(*query, params, "ExecPreparedFIBSQL");
    // Ends an earlier run, so that one prepared query can be run again with new values.
    query->Close();
    query->ExecQuery();
}

IGCFIBQuery ExecFIBSQL(TFbDatabase* db, const QString& sql, const QVariantList& params, TFbTransaction* tr)
{
    IGCFIBQuery q = NewGCFIBQuery();
    PrepareFIBSQL(db, sql, tr, q);
    ExecPreparedFIBSQL(q, params);
    return q;
}

std::unique_ptr<TFbTransaction> CreateReadCommittedTransaction(TFbDatabase* db)
{
    auto tr = std::make_unique<TFbTransaction>(db);
    tr->SetReadCommitted();
    tr->StartTransaction();
    return tr;
}

IGCFIBTransaction CreateGCReadCommittedTransaction(TFbDatabase* db)
{
    // release() hands the started transaction over, so the shared pointer is its only owner.
    return IGCFIBTransaction(CreateReadCommittedTransaction(db).release());
}

IGCFIBQuery ExecFIBSQLCommit(TFbDatabase* db, const QString& sql, const QVariantList& params)
{
    auto tr = CreateReadCommittedTransaction(db);
    IGCFIBQuery q;
    try {
        q = ExecFIBSQL(db, sql, params, tr.get());
        tr->Commit();
    } catch (...) {
        // Commit can throw as well as the statement, so the rollback is made only while the
        // transaction is still active.
        if (tr->Active())
            tr->Rollback();
        throw;
    }
    // The query keeps its row but forgets the transaction that goes now.
    q->SetTransaction(nullptr);
    return q;
}

qint64 GenID(TFbDatabase* db, const QString& generatorName, int step)
{
    // RDB$DATABASE holds exactly one row, so the generator is stepped once a call.
    IGCFIBQuery q = ExecFIBSQL(
        db, QStringLiteral("select gen_id(%1,%2) g from rdb$database").arg(GeneratorName(generatorName)).arg(step));
    // Dialect 3 is the only one in which the value is read as a 64-bit number.
    return db->SQLDialect() == 3 ? q->Fields(0).AsInt64() : q->Fields(0).AsInteger();
}

qint64 GetNewID(TFbDatabase* db, const QString& generatorName, int step)
{
    const qint64 v = GenID(db, generatorName, step);
    // With the generator at 41 and step 1 the result is 42 in developer mode and -42 otherwise.
    return DBDeveloperMode(db) ? v : -v;
}

void SetGeneratorFlag(TFbDatabase* db, const QString& generatorName, bool value)
{
    // Unquoted, so that the name means the same generator as in GenID.
    ExecFIBSQLCommit(db, QStringLiteral("set generator %1 to %2").arg(GeneratorName(generatorName)).arg(value ? 1 : 0));
}

bool GetGeneratorFlag(TFbDatabase* db, const QString& generatorName)
{
    // Step 0 reads the generator without moving it. A value other than 0 and 1 is no flag yet: 7
    // is overwritten with 1 and reported as true.
    const qint64 v = GenID(db, generatorName, 0);
    if (v < 0 || v > 1) {
        SetGeneratorFlag(db, generatorName, true);
        return true;
    }
    return v == 1;
}

void SetSessionContext(TFbDatabase* db, const QString& name, int value)
{
    // The select is run for the effect of its function. Variables of USER_SESSION belong to the
    // connection, so they outlive the transaction that is committed here.
    ExecFIBSQLCommit(db, QStringLiteral("select RDB$SET_CONTEXT('USER_SESSION', ?p1, ?p2) from RDB$DATABASE"),
                     {name, value});
}

bool TableExists(TFbDatabase* db, const QString& tableName)
{
    // count() returns a row even when nothing matches, so a missing table reads as 0 and the field
    // below can be read without an Eof test.
    IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select count(rdb$relation_name) c from rdb$relations where rdb$relation_name = ?n"),
                               {tableName});
    return q->FieldByName(QStringLiteral("C")).AsInteger() == 1;
}

bool FieldExists(TFbDatabase* db, const QString& tableName, const QString& fieldName)
{
    IGCFIBQuery q = ExecFIBSQL(db,
                               QStringLiteral("select count(rdb$field_name) c from rdb$relation_fields "
                                              "where rdb$relation_name = ?n and rdb$field_name = ?f"),
                               {tableName, fieldName});
    return q->FieldByName(QStringLiteral("C")).AsInteger() == 1;
}
