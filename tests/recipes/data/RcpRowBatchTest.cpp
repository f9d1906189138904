// Rows written in EXECUTE BLOCK batches: whole batches and the rest, every
// value bound (a text with quotes and a null arrive as they were); the
// blocks prepared once serve the next batches, also in a later transaction.
#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbTransaction.h"
#include "recipes/data/RcpRowBatch.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing to its base; it gives these tests a suite name of their own.
class RcpRowBatchDb : public testing_support::TFreshDbTest {};

TEST_F(RcpRowBatchDb, WholeBatchesAndTheRestAreWrittenWithTheirValuesBound)
{
    Exec(QStringLiteral("create table T (ID integer not null primary key, V double precision, S varchar(20))"));
    TFbTransaction tran(Db.get());
    tran.StartTransaction();
    TRcpStatements statements;
    // The row's values take the place of %1. Their SQL types are listed because the parameters of
    // an EXECUTE BLOCK must be declared with a type; the 3 is the number of rows in a batch.
    TRcpRowBatch rows(statements, Db.get(), &tran, QStringLiteral("update or insert into T (ID, V, S) values (%1)"),
                      {QStringLiteral("integer"), QStringLiteral("double precision"), QStringLiteral("varchar(20)")}, 3);
    // Seven rows at three to a batch make two batches and one row over. The last row carries the
    // null, so it also passes through the shorter block.
    for (int i = 1; i <= 7; ++i)
        rows.Add({i, i * 1.5, i == 7 ? QVariant() : QVariant(QStringLiteral("it's %1").arg(i))});
    // Read in the writing transaction, since its rows are not yet committed and no other
    // transaction would see them.
    EXPECT_EQ(ExecFIBSQL(Db.get(), QStringLiteral("select count(*) from T"), {}, &tran)->Fields(0).AsInteger(), 6)
        << "two whole batches, the last row waits";
    // Has to come before the commit: row 7 is still held in memory and would otherwise miss the
    // transaction.
    rows.Flush();
    tran.Commit();
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from T")).toInt(), 7);
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select V from T where ID = 4")).toDouble(), 6.0);
    EXPECT_EQ(Scalar(QStringLiteral("select S from T where ID = 2")).toString(), QStringLiteral("it's 2"));
    EXPECT_TRUE(Scalar(QStringLiteral("select S from T where ID = 7")).isNull());
}

TEST_F(RcpRowBatchDb, APreparedBlockRunsAgainInALaterTransaction)
{
    Exec(QStringLiteral("create table T (ID integer not null primary key, V double precision)"));
    // Lives outside the loop, so the prepared statements outlast the transaction in which they
    // were first used.
    TRcpStatements statements;
    const QString sql = QStringLiteral("update or insert into T (ID, V) values (?, ?) matching (ID)");
    IGCFIBQuery first;
    for (int save = 1; save <= 2; ++save) {
        TFbTransaction tran(Db.get());
        tran.StartTransaction();
        const IGCFIBQuery query = statements.Get(Db.get(), &tran, sql);
        if (save == 1)
            first = query;
        EXPECT_EQ(query, first) << "prepared once";
        // Save 1 writes the row (1, 2.0) and save 2 the row (2, 4.0), so a query still tied to the
        // first transaction would lose the second row.
        ExecPreparedFIBSQL(query, {save, save * 2.0});
        TRcpRowBatch rows(statements, Db.get(), &tran, QStringLiteral("update or insert into T (ID, V) values (%1)"),
                          {QStringLiteral("integer"), QStringLiteral("double precision")}, 2);
        // Both saves use the ids 10 to 14, so the second overwrites the first: 2 + 5 = 7 rows
        // remain, and the sum of V is 5 × 2.0 = 10. Five rows at two to a batch again leave one
        // for the flush.
        for (int i = 10; i < 15; ++i)
            rows.Add({i, save * 1.0});
        rows.Flush();
        tran.Commit();
    }
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from T")).toInt(), 7);
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select V from T where ID = 2")).toDouble(), 4.0);
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select sum(V) from T where ID >= 10")).toDouble(), 10.0);
}

TEST(RcpRowBatch, ARowOfTheWrongWidthIsRefused)
{
    TRcpStatements statements;
    TRcpRowBatch rows(statements, nullptr, nullptr, QStringLiteral("insert into T (ID) values (%1)"),
                      {QStringLiteral("integer")});
    // Two values for one declared column. The refusal comes from Add itself, before a database is
    // needed, which is why null pointers suffice above.
    EXPECT_THROW(rows.Add({1, 2}), Exception);
}

} // namespace
