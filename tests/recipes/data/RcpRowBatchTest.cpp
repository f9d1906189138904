// Rows written in EXECUTE BLOCK batches: whole batches and the rest, every
// value bound (a text with quotes and a null arrive as they were).
#include "core/QueryHelpers.h"
#include "platform/firebird/FbTransaction.h"
#include "recipes/data/RcpRowBatch.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

namespace {

class RcpRowBatchDb : public testing_support::TFreshDbTest {};

TEST_F(RcpRowBatchDb, WholeBatchesAndTheRestAreWrittenWithTheirValuesBound)
{
    Exec(QStringLiteral("create table T (ID integer not null primary key, V double precision, S varchar(20))"));
    TFbTransaction tran(Db.get());
    tran.StartTransaction();
    TRcpRowBatch rows(Db.get(), &tran, QStringLiteral("update or insert into T (ID, V, S) values (%1)"),
                      {QStringLiteral("integer"), QStringLiteral("double precision"), QStringLiteral("varchar(20)")}, 3);
    for (int i = 1; i <= 7; ++i)
        rows.Add({i, i * 1.5, i == 7 ? QVariant() : QVariant(QStringLiteral("it's %1").arg(i))});
    EXPECT_EQ(ExecFIBSQL(Db.get(), QStringLiteral("select count(*) from T"), {}, &tran)->Fields(0).AsInteger(), 6)
        << "two whole batches, the last row waits";
    rows.Flush();
    tran.Commit();
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from T")).toInt(), 7);
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select V from T where ID = 4")).toDouble(), 6.0);
    EXPECT_EQ(Scalar(QStringLiteral("select S from T where ID = 2")).toString(), QStringLiteral("it's 2"));
    EXPECT_TRUE(Scalar(QStringLiteral("select S from T where ID = 7")).isNull());
}

TEST(RcpRowBatch, ARowOfTheWrongWidthIsRefused)
{
    TRcpRowBatch rows(nullptr, nullptr, QStringLiteral("insert into T (ID) values (%1)"), {QStringLiteral("integer")});
    EXPECT_THROW(rows.Add({1, 2}), Exception);
}

} // namespace
