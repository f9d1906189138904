// The technology tables: the demo line of the distribution database, the
// active schema, a recipe's loading row.
#include "core/database/QueryHelpers.h"
#include "technology/loading/RcpTechLoadingText.h"
#include "technology/schema/TechDemoLine.h"
#include "technology/schema/TechSchema.h"
#include "technology/storage/TechSchemaStore.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test works on its own copy of the distribution database in a temporary directory, so
// changes in one test, committed or not, do not reach the next.
class TechSchemaStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The client library comes first, because opening the copy needs it. A failed ASSERT ends
        // SetUp(), and googletest then skips the test body, so tests may use Db without checking
        // it.
        ASSERT_TRUE(testing_support::LoadFbClient());
        ASSERT_TRUE(Dir.isValid());
        File = Dir.filePath(QStringLiteral("tech.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(File, true));
        Db = testing_support::OpenDb(File);
        ASSERT_TRUE(Db);
    }
    QVariant Scalar(const QString& sql, const QVariantList& params = {})
    {
        // No transaction is passed on, so the query does not run in the test's own one. What a
        // test wrote must be committed before it is counted here.
        return testing_support::ScalarSql(Db.get(), sql, params);
    }

    // Members are destroyed in reverse order: Db closes the file before Dir deletes the directory.
    // With Db declared ahead of Dir, the directory would be removed while the database is still
    // open.
    QTemporaryDir Dir;
    QString File;
    std::unique_ptr<TFbDatabase> Db;
};

TEST_F(TechSchemaStoreTest, DemoLineIsActiveAndLoadsAsAValidTree)
{
    auto tran = CreateReadCommittedTransaction(Db.get());
    const int active = TTechSchemaStore::ActiveSchemaID(Db.get(), tran.get());
    // 0 means that no schema is active.
    ASSERT_NE(active, 0);
    // Source and schema read through the same transaction that gave the active key, and both must
    // end before it does; the order of declaration sees to that.
    TDbTechSchemaSource source(Db.get(), tran.get());
    TTechSchema schema(source, active);
    ASSERT_TRUE(schema.EnsureLoaded());
    EXPECT_EQ(schema.CodeError(), 0);
    // The stored value is the text as a ".txt" file holds it, byte for byte.
    const QByteArray expected = TTechSchemaText::ToStored(TTechSchemaText::Write(TTechDemoLine::Parts()));
    EXPECT_EQ(source.ReadSchema(active)->Data, expected);
    EXPECT_TRUE(expected.endsWith("\r\n"));
    EXPECT_EQ(schema.GetCapacityMixerByBunker(1), 2000.0);
    EXPECT_EQ(schema.GetCapacityMixerByBunker(24), 100.0);

    // Every demo compound feed has no more components than the line has bunkers.
    TCountBunker count;
    ASSERT_TRUE(schema.GetCountBunker(count));
    int feeds = 0;
    // Components with a share of 0 do not count, as they need no bunker. The limit is the number
    // of bunkers without the premix one, 25 on the demo line.
    for (IGCFIBQuery q = ExecFIBSQL(Db.get(),
                                    QStringLiteral("select r.RCP_ID, count(*) from RCPREP r join DOC_DCT d on d.DOC_ID = "
                                                   "r.RCP_ID where d.DOC_TYPE_ID = 21 and r.RAW_PERCENT <> 0 group by r.RCP_ID"),
                                    {}, tran.get());
         !q->Eof(); q->Next(), ++feeds)
        EXPECT_LE(q->Fields(1).AsInteger(), count.WithouPremix) << q->Fields(0).AsInteger();
    // Without this check the loop above would pass on a database that has no demo feeds at all.
    EXPECT_GT(feeds, 0);
    // Every bunker's raw group exists.
    for (const TInfBunker& b : schema.GetListInfBunker()) {
        // A group of 0 or below names no raw group, as with a premix bunker, so there is nothing
        // to look up.
        if (b.RawID > 0) {
            EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RAW_GROUPS where RAW_GROUP_ID = ?"), {b.RawID}).toInt(), 1)
                << b.NumBunker;
        }
    }
}

TEST_F(TechSchemaStoreTest, OneActiveSchemaAtMost)
{
    auto tran = CreateReadCommittedTransaction(Db.get());
    const int demo = TTechSchemaStore::ActiveSchemaID(Db.get(), tran.get());
    // The text is a bare section header that would not load as a line. The store does not judge
    // the schema, so this is enough for tests of the active flag.
    TTechSchemaStore::Save(Db.get(), tran.get(), -7, QStringLiteral("Линия 2"), QStringLiteral("[SCREEN]\r\n"));
    // The plain update goes past the store and would leave two active rows, so it is the database
    // itself that must refuse it. The transaction stays usable after the failed statement, and the
    // steps below continue in it.
    EXPECT_ANY_THROW(ExecFIBSQL(Db.get(), QStringLiteral("update TECH_SCHEMA set IS_ACTIVE = 1 where TECH_SCHEMA_ID = -7"),
                                {}, tran.get()));
    // Activate() moves the flag: the demo line has to lose it for -7 to get it under the same
    // database rule.
    TTechSchemaStore::Activate(Db.get(), tran.get(), -7);
    EXPECT_EQ(TTechSchemaStore::ActiveSchemaID(Db.get(), tran.get()), -7);
    TTechSchemaStore::Activate(Db.get(), tran.get(), demo);
    EXPECT_EQ(TTechSchemaStore::ActiveSchemaID(Db.get(), tran.get()), demo);
}

TEST_F(TechSchemaStoreTest, WithoutAnActiveSchemaTheNewestIsActivatedNotTheLargestKey)
{
    auto tran = CreateReadCommittedTransaction(Db.get());
    const int demo = TTechSchemaStore::ActiveSchemaID(Db.get(), tran.get());
    // A schema of this workstation (a negated key), made after the demo line.
    TTechSchemaStore::Save(Db.get(), tran.get(), -3, QStringLiteral("Новая линия"), QStringLiteral("[SCREEN]\r\n"));
    // The creation date is moved on by a day, so the order of the two rows does not hang on how
    // their clock times happen to compare.
    ExecFIBSQL(Db.get(), QStringLiteral("update TECH_SCHEMA set CDATE = dateadd(1 day to CDATE) where TECH_SCHEMA_ID = -3"),
               {}, tran.get());
    ExecFIBSQL(Db.get(), QStringLiteral("update TECH_SCHEMA set IS_ACTIVE = 0"), {}, tran.get());
    // The first call has to choose and picks the newest row. The second finds -3 already active
    // and must leave it so.
    EXPECT_EQ(TTechSchemaStore::EnsureOneActive(Db.get(), tran.get()), -3);
    EXPECT_EQ(TTechSchemaStore::EnsureOneActive(Db.get(), tran.get()), -3);
    EXPECT_NE(demo, -3);
}

TEST_F(TechSchemaStoreTest, RecipeLoadingIsOneRowAndReadsBackByteForByte)
{
    const int rcp = Scalar(QStringLiteral("select min(DOC_ID) from DOC_DCT where DOC_TYPE_ID = 21")).toInt();
    // On an empty table min() gives null, which turns into 0 and stops the test here.
    ASSERT_NE(rcp, 0);
    auto tran = CreateReadCommittedTransaction(Db.get());
    const int schema = TTechSchemaStore::ActiveSchemaID(Db.get(), tran.get());
    EXPECT_FALSE(TTechSchemaStore::ReadRcpLoading(Db.get(), tran.get(), rcp, schema));
    // Each row starts with the bunker number and the raw; the third value is the shredded flag,
    // which may be left empty as in the row of bunker 23.
    const QString data = TRcpTechLoadingText::FormatLoading({{3, 1234, 0, {}, 10.0}, {23, -1, {}, QStringLiteral("Цех"), 2.5}});
    TTechParams params;
    params.Values = {QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8"),
                     QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("180"), QStringLiteral("75")};
    const TRcpTechSchemaTexts texts{TRcpTechLoadingText::ToStored(data),
                                    TRcpTechLoadingText::ToStored(TRcpTechLoadingText::FormatTechParams(params))};
    TTechSchemaStore::WriteRcpLoading(Db.get(), tran.get(), rcp, schema, texts);
    // The commit makes the row visible to the second connection and releases it. Without it the
    // other write would meet a row still held by this transaction.
    tran->Commit();

    // A second workstation saves the same recipe: still one row, its texts.
    auto other = testing_support::OpenDb(File);
    auto otherTran = CreateReadCommittedTransaction(other.get());
    TRcpTechSchemaTexts second = texts;
    // The new text differs from the first in two ways, one row instead of two and a shredded flag
    // of 1 instead of 0, so the reading below can tell which save won.
    second.Data = TRcpTechLoadingText::ToStored(TRcpTechLoadingText::FormatLoading({{3, 1234, 1, {}, 10.0}}));
    TTechSchemaStore::WriteRcpLoading(other.get(), otherTran.get(), rcp, schema, second);
    otherTran->Commit();
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RCP_TECH_SCHEMA where RCP_ID = ?"), {rcp}).toInt(), 1);

    // The first transaction ended with its commit, so reading back needs a new one, begun after
    // the second save.
    auto read = CreateReadCommittedTransaction(Db.get());
    const auto back = TTechSchemaStore::ReadRcpLoading(Db.get(), read.get(), rcp, schema);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Data, second.Data);
    EXPECT_EQ(back->TechParams, texts.TechParams);
    TListInfBunkerEx list;
    EXPECT_EQ(TRcpTechLoadingText::ParseLoading(TRcpTechLoadingText::FromStored(back->Data), list), 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Schema.Shredded, 1);

    // The loading goes with its recipe.
    read->Commit();
    testing_support::ExecSql(Db.get(), QStringLiteral("delete from DOC_DCT where DOC_ID = ?"), {rcp});
    // The test deletes the document row alone. That no loading row is left shows that the database
    // removes it along with the document.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RCP_TECH_SCHEMA where RCP_ID = ?"), {rcp}).toInt(), 0);
}

} // namespace
