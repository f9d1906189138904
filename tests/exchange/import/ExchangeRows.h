#pragma once
// Rows of a database as texts, for comparing two databases after an
// exchange: what one side has and the other lacks, for a readable failure.

#include "core/database/QueryHelpers.h"
#include "tests/support/TestDb.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace exchange_test {

inline QStringList Strings(TFbDatabase* db, const QString& sql)
{
    QStringList rows;
    auto tr = CreateReadCommittedTransaction(db);
    for (IGCFIBQuery q = ExecFIBSQL(db, sql, {}, tr.get()); !q->Eof(); q->Next())
        rows << q->Fields(0).AsString().trimmed();
    tr->Commit();
    return rows;
}

// The rows of every query, sorted.
inline QStringList SortedRows(TFbDatabase* db, const std::vector<const char*>& queries)
{
    QStringList rows;
    for (const char* sql : queries)
        rows << Strings(db, QString::fromLatin1(sql));
    rows.sort();
    return rows;
}

// "TABLE=count ..." of the tables.
template <typename Tables>
QString Counts(TFbDatabase* db, const Tables& tables)
{
    QStringList c;
    for (const char* t : tables)
        c << QStringLiteral("%1=%2").arg(QLatin1String(t)).arg(testing_support::ScalarSql(db, QStringLiteral("select count(*) from %1").arg(QLatin1String(t))).toInt());
    return c.join(QLatin1Char(' '));
}

inline std::string Difference(const QStringList& actual, const QStringList& expected)
{
    QStringList out;
    for (const QString& r : expected)
        if (!actual.contains(r))
            out << QStringLiteral("missing: ") + r;
    for (const QString& r : actual)
        if (!expected.contains(r))
            out << QStringLiteral("extra: ") + r;
    return out.mid(0, 12).join(QLatin1Char('\n')).toStdString();
}

} // namespace exchange_test

#define EXPECT_ROWS(actual, expected) EXPECT_TRUE((actual) == (expected)) << exchange_test::Difference((actual), (expected))
