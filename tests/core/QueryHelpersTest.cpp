/*
 * Pins down the rules of the SQL helper functions on a small table T: how values are bound, which
 * transaction a statement runs in and when it ends, and how generators, catalogue lookups and
 * session variables behave. Statements run either in the connection's default transaction, in one
 * passed by the test, or through ExecFIBSQLCommit, which commits by itself. Count() uses the last
 * way, so it sees only what others have committed, and the transaction tests depend on that.
 */
#include "DbTestSupport.h"

#include "platform/base/Values.h"

namespace {

class QueryHelpers : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Db = OpenDb(DbFile);
        ExecFIBSQLCommit(Db.get(), QStringLiteral("create table T (A integer, S varchar(20))"));
    }
    // The condition is pasted into the statement as text. The field is read after the helper has
    // committed, which works because the returned query keeps its row.
    int Count(const QString& where = QStringLiteral("1=1"))
    {
        return ExecFIBSQLCommit(Db.get(), QStringLiteral("select count(*) c from T where ") + where)->Fields(0).AsInteger();
    }
    std::unique_ptr<TFbDatabase> Db;
};

TEST_F(QueryHelpers, ParameterCountMustMatch)
{
    struct C {
        QVariantList Params;
        bool Fails;
    };
    // The statement has two marks, so lists of 0, 1 and 3 values must fail and only the list of 2
    // may pass.
    const std::vector<C> cases = {{{}, true}, {{1}, true}, {{1, QStringLiteral("x"), 3}, true}, {{1, QStringLiteral("x")}, false}};
    for (const auto& c : cases) {
        try {
            ExecFIBSQLCommit(Db.get(), QStringLiteral("insert into T (A, S) values (?, ?)"), c.Params);
            EXPECT_FALSE(c.Fails) << c.Params.size();
        } catch (const Exception& e) {
            EXPECT_TRUE(c.Fails);
            EXPECT_EQ(e.Message(), QStringLiteral("ExecPreparedFIBSQL: params count mismatch"));
        }
    }
    // Just the one matching list left a row; a mismatch is raised before anything is stored.
    EXPECT_EQ(Count(), 1);
    // A statement without parameters ignores the values.
    EXPECT_EQ(ExecFIBSQL(Db.get(), QStringLiteral("select count(*) from T"), {1, 2, 3})->Fields(0).AsInteger(), 1);
}

TEST_F(QueryHelpers, EmptyTextIsStoredAsNullAndABlankAsABlank)
{
    // The empty string, the null variant and IntToVarOrNull(0) all end as null, giving 3. Firebird
    // itself tells '' from null, so the turn to null happens on the way to the server.
    const QVariantList values = {QStringLiteral(""), QStringLiteral(" "), QVariant(), IntToVarOrNull(0)};
    for (const QVariant& v : values)
        ExecFIBSQLCommit(Db.get(), QStringLiteral("insert into T (S) values (?)"), {v});
    EXPECT_EQ(Count(QStringLiteral("S is null")), 3);
    EXPECT_EQ(Count(QStringLiteral("S = ' '")), 1);
}

TEST_F(QueryHelpers, DefaultTransactionStartsOnceAndStaysUntilCommitted)
{
    // Borrowed from the connection. It is ended first if it was running, so that the next
    // statement has to start it.
    TFbTransaction* def = Db->DefaultTransaction();
    if (def->Active())
        def->Commit();
    // With no transaction given, the statement runs in the default one, starts it if idle and
    // leaves it open.
    ExecFIBSQL(Db.get(), QStringLiteral("insert into T (A) values (1)"));
    EXPECT_TRUE(def->Active());
    ExecFIBSQL(Db.get(), QStringLiteral("insert into T (A) values (2)"));
    EXPECT_EQ(Count(), 0); // not committed yet
    def->Commit();
    // Both inserts shared one transaction, so a single commit publishes them together.
    EXPECT_EQ(Count(), 2);
}

TEST_F(QueryHelpers, ExecFIBSQLCommitRollsBackAFailureAndKeepsTheRow)
{
    // The text 'x' cannot become an integer, so the server refuses the row and the helper passes
    // its error on.
    EXPECT_THROW(ExecFIBSQLCommit(Db.get(), QStringLiteral("insert into T (A) values ('x')")), EFIBInterBaseError);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Db->Transactions().size(), 1u); // only the default one is left
    // rdb$database holds exactly one row, which makes it handy for selecting constants. Firebird
    // stores the unquoted aliases in upper case, hence the lookups by "C" and "S".
    IGCFIBQuery q = ExecFIBSQLCommit(Db.get(), QStringLiteral("select 5 c, 'z' s from rdb$database"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("C")).AsInteger(), 5);
    EXPECT_EQ(q->FieldByName(QStringLiteral("S")).AsString(), QStringLiteral("z"));
}

TEST_F(QueryHelpers, PreparedStatementRunsRepeatedly)
{
    auto tr = CreateGCReadCommittedTransaction(Db.get());
    // Prepared once and run ten times in the same transaction; the values go to :a and :s by
    // position.
    IGCFIBQuery q = PrepareFIBSQLQuery(Db.get(), QStringLiteral("insert into T (A, S) values (:a, :s)"), tr.get());
    for (int i = 0; i < 10; ++i)
        ExecPreparedFIBSQL(q, {i, QStringLiteral("n%1").arg(i)});
    tr->Commit();
    EXPECT_EQ(Count(), 10);
}

TEST_F(QueryHelpers, TransactionHandleRollsBackWithItsLastReference)
{
    {
        // Copying the handle shares one transaction. No Rollback is called here: leaving the block
        // drops both references, and the uncommitted insert goes with the last of them.
        IGCFIBTransaction tr = CreateGCReadCommittedTransaction(Db.get());
        IGCFIBTransaction other = tr;
        ExecFIBSQL(Db.get(), QStringLiteral("insert into T (A) values (1)"), {}, tr.get());
        EXPECT_TRUE(tr->Active());
    }
    EXPECT_EQ(Count(), 0);
}

TEST_F(QueryHelpers, ANewTransactionDoesNotWaitForARowAnotherHolds)
{
    ExecFIBSQLCommit(Db.get(), QStringLiteral("insert into T (A) values (1)"));
    IGCFIBTransaction holder = CreateGCReadCommittedTransaction(Db.get());
    // The uncommitted update keeps row 1 locked until holder ends.
    ExecFIBSQL(Db.get(), QStringLiteral("update T set S = 'held' where A = 1"), {}, holder.get());
    auto other = OpenDb(DbFile);
    // Only the database is set, so this checks the options a new transaction starts with. If it
    // waited for locks, the test would hang: holder is rolled back further down in this same
    // thread.
    IGCFIBTransaction tr = NewGCFIBTransaction();
    tr->SetDefaultDatabase(other.get());
    tr->StartTransaction();
    try {
        ExecFIBSQL(other.get(), QStringLiteral("update T set S = 'second' where A = 1"), {}, tr.get());
        // Unlike FAIL, this does not return, so both rollbacks below still run.
        ADD_FAILURE() << "no conflict";
    } catch (const EFIBInterBaseError& e) {
        EXPECT_TRUE(e.IsLockConflict());
    }
    tr->Rollback();
    holder->Rollback();
}

TEST_F(QueryHelpers, GeneratorsAndNewIDs)
{
    ExecFIBSQLCommit(Db.get(), QStringLiteral("set generator RAW_DICT_GEN to 41"));
    // A step of 0 reads the generator without moving it, and the name may be in either case.
    EXPECT_EQ(GenID(Db.get(), QStringLiteral("RAW_DICT_GEN"), 0), 41);
    EXPECT_EQ(GenID(Db.get(), QStringLiteral("raw_dict_gen"), 0), 41);
    // GetNewID moves the generator by one and returns the value negated, 41 to -42; in developer
    // mode the next one comes back positive, 43.
    EXPECT_EQ(GetNewID(Db.get(), QStringLiteral("RAW_DICT_GEN")), -42);
    Db->SetDeveloperMode(true);
    EXPECT_EQ(GetNewID(Db.get(), QStringLiteral("RAW_DICT_GEN")), 43);
    // A name that is more than an identifier is refused with an exception. A well-formed but
    // unknown name gets as far as the server, whose own error comes back.
    EXPECT_THROW(GenID(Db.get(), QStringLiteral("RAW_DICT_GEN,1) from rdb$database --"), 1), Exception);
    EXPECT_THROW(GenID(Db.get(), QStringLiteral("NO_SUCH_GEN"), 1), EFIBInterBaseError);
}

TEST_F(QueryHelpers, GeneratorFlags)
{
    ExecFIBSQLCommit(Db.get(), QStringLiteral("recreate generator PCT_LOST_BY_RAW"));
    // A generator at 0 means the flag is off.
    EXPECT_FALSE(GetGeneratorFlag(Db.get(), QStringLiteral("PCT_LOST_BY_RAW")));
    EXPECT_EQ(GenID(Db.get(), QStringLiteral("PCT_LOST_BY_RAW"), 0), 0);
    ExecFIBSQLCommit(Db.get(), QStringLiteral("set generator PCT_LOST_BY_RAW to 7"));
    // Any value but 0 reads as true, and the reading itself writes: 7 has become 1 when GenID
    // looks next. Do not treat GetGeneratorFlag as free of side effects.
    EXPECT_TRUE(GetGeneratorFlag(Db.get(), QStringLiteral("PCT_LOST_BY_RAW")));
    EXPECT_EQ(GenID(Db.get(), QStringLiteral("PCT_LOST_BY_RAW"), 0), 1);
    SetGeneratorFlag(Db.get(), QStringLiteral("PCT_LOST_BY_RAW"), false);
    EXPECT_FALSE(GetGeneratorFlag(Db.get(), QStringLiteral("PCT_LOST_BY_RAW")));
    // A name in lower case means the same generator when it is set.
    ExecFIBSQLCommit(Db.get(), QStringLiteral("set generator PCT_LOST_BY_RAW to 7"));
    EXPECT_TRUE(GetGeneratorFlag(Db.get(), QStringLiteral("pct_lost_by_raw")));
    SetGeneratorFlag(Db.get(), QStringLiteral("pct_lost_by_raw"), false);
    EXPECT_EQ(GenID(Db.get(), QStringLiteral("PCT_LOST_BY_RAW"), 0), 0);
}

TEST_F(QueryHelpers, CatalogueLookupsAndSessionContext)
{
    EXPECT_TRUE(TableExists(Db.get(), QStringLiteral("APP$VERSION")));
    EXPECT_TRUE(TableExists(Db.get(), QStringLiteral("T")));
    // Catalogue lookups match case exactly. The unquoted T of SetUp is stored in upper case, so
    // "t" is not found, whereas generator names are accepted in lower case.
    EXPECT_FALSE(TableExists(Db.get(), QStringLiteral("t")));
    EXPECT_FALSE(TableExists(Db.get(), QStringLiteral("")));
    EXPECT_TRUE(FieldExists(Db.get(), QStringLiteral("CFG"), QStringLiteral("V_VAL")));
    EXPECT_FALSE(FieldExists(Db.get(), QStringLiteral("CFG"), QStringLiteral("NOPE")));
    // USER_SESSION variables belong to the connection, so a later statement on it can read the
    // value. The number comes back as text.
    SetSessionContext(Db.get(), QStringLiteral("DATA_LANG_ID"), 2);
    EXPECT_EQ(ExecFIBSQL(Db.get(), QStringLiteral("select rdb$get_context('USER_SESSION', 'DATA_LANG_ID') from rdb$database"))
                  ->Fields(0).AsString(),
              QStringLiteral("2"));
}

} // namespace
