/*
 * Runs the data set helpers against a real Firebird table of three rows that SetUp builds anew for
 * each fixture test. Bare question marks are first checked as pure text rewriting, then as values
 * bound by position to an opened data set. Further tests write through a data set inside an
 * explicit transaction and search with escaped LIKE patterns.
 */
#include "DbTestSupport.h"

#include "core/database/QueryDataSets.h"

namespace {

class QueryDataSets : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Db = OpenDb(DbFile);
        ExecFIBSQLCommit(Db.get(), QStringLiteral("create table T (A integer not null primary key, S varchar(20))"));
        // Gives the rows (1, 's1'), (2, 's2') and (3, 's3') that the counts below rely on.
        for (int i = 1; i <= 3; ++i)
            ExecFIBSQLCommit(Db.get(), QStringLiteral("insert into T (A, S) values (?, ?)"), {i, QStringLiteral("s%1").arg(i)});
    }
    // Belongs to the fixture and so outlives the data sets and transactions, which are locals of
    // the test bodies.
    std::unique_ptr<TFbDatabase> Db;
};

TEST(NameBareParameters, OnlyBareMarksOutsideQuotesAndComments)
{
    // Only replaced marks are numbered: the quoted one, ?NAME and the one in the comment are
    // passed over, so C gets P_2. The line break ends the "--" comment, which is why the mark
    // after it counts again.
    EXPECT_EQ(NameBareParameters(QStringLiteral("select * from T where A = ? and S = '?' and B = ?NAME -- ?\n and C = ?")),
              QStringLiteral("select * from T where A = :P_1 and S = '?' and B = ?NAME -- ?\n and C = :P_2"));
    EXPECT_EQ(NameBareParameters(QStringLiteral("select \"?\" /* ? */ from T where A=?")),
              QStringLiteral("select \"?\" /* ? */ from T where A=:P_1"));
}

TEST_F(QueryDataSets, BindsInOrderAndOpens)
{
    // Bare and named parameters take their values strictly by position: 2 goes to the question
    // mark and 3 to :HIGH, leaving rows 2 and 3.
    auto ds = OpenFIBSQLWithParams(Db.get(), QStringLiteral("select A, S from T where A >= ? and A <= :HIGH order by A"), {2, 3});
    ASSERT_TRUE(ds->Active());
    EXPECT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("S")).AsString(), QStringLiteral("s2"));
    ds->Last();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("A")).AsInteger(), 3);
}

TEST_F(QueryDataSets, CountMismatchFailsAndEmptyTextIsNull)
{
    try {
        OpenFIBSQLWithParams(Db.get(), QStringLiteral("select A from T where A = ?"), {1, 2});
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("OpenFIBSQLWithParams: params count mismatch"));
    }
    // Both empty strings are bound as null. "S = null" holds for no row, but "? is null" holds for
    // each, hence 3 rows; an empty text sent as such would have matched none.
    auto none = OpenFIBSQLWithParams(Db.get(), QStringLiteral("select A from T where S = ? or ? is null"),
                                     {QString(), QString()});
    EXPECT_EQ(none->RecordCount(), 3);
    auto all = OpenFIBSQL(Db.get(), QStringLiteral("select A from T"));
    EXPECT_EQ(all->RecordCount(), 3);
    // The final false asks for the data set without opening it.
    auto closed = OpenFIBSQL(Db.get(), QStringLiteral("select A from T"), {}, {}, {}, nullptr, false);
    EXPECT_FALSE(closed->Active());
}

TEST_F(QueryDataSets, WritesThroughTheGivenStatements)
{
    // Declared before ds, so the transaction is destroyed after the data set that works in it.
    auto tr = CreateReadCommittedTransaction(Db.get());
    auto ds = OpenFIBSQL(Db.get(), QStringLiteral("select A, S from T order by A"),
                         QStringLiteral("insert into T (A, S) values (:A, :S)"),
                         QStringLiteral("update T set S = :S where A = :OLD_A"),
                         QStringLiteral("delete from T where A = :OLD_A"), tr.get());
    // The cursor stands on the first row by A, so row 1 is the one changed.
    ds->Edit();
    ds->FieldByName(QStringLiteral("S")).SetAsString(QStringLiteral("changed"));
    ds->Post();
    ds->Append();
    ds->FieldByName(QStringLiteral("A")).SetAsInteger(9);
    ds->Post();
    tr->Commit();
    // Counts after the commit and outside tr: the edited row 1 and the appended row 9.
    auto check = ExecFIBSQLCommit(Db.get(), QStringLiteral("select count(*) from T where S = 'changed' or A = 9"));
    EXPECT_EQ(check->Fields(0).AsInteger(), 2);
}

} // namespace

TEST_F(QueryDataSets, TextEscapedForALikePatternMatchesOnlyItself)
{
    int id = 10;
    // The second text is the decoy: with % and _ left as wildcards, the pattern for "5%_" would
    // match it too.
    for (const char* s : {"Р-5%_1", "Р-5xx1", "Р-5\\1"})
        ExecFIBSQLCommit(Db.get(), QStringLiteral("insert into T (A, S) values (?, ?)"), {id++, QString::fromUtf8(s)});
    const auto matches = [&](const QString& text) {
        QStringList found;
        auto tr = CreateReadCommittedTransaction(Db.get());
        // The doubled backslash reaches SQL as a single one, the escape character. The query lives
        // only as long as the loop, so it is released before tr commits.
        for (IGCFIBQuery q = ExecFIBSQL(Db.get(), QStringLiteral("select S from T where S like ? escape '\\' order by A"),
                                        {QStringLiteral("%") + EscapeLikeText(text) + QStringLiteral("%")}, tr.get());
             !q->Eof(); q->Next())
            found << q->Fields(0).AsString();
        tr->Commit();
        return found;
    };
    EXPECT_EQ(matches(QStringLiteral("5%_")), QStringList{QStringLiteral("Р-5%_1")});
    EXPECT_EQ(matches(QStringLiteral("5\\")), QStringList{QStringLiteral("Р-5\\1")});
    // The backslash itself must be escaped as well, otherwise it would act on the character after
    // it.
    EXPECT_EQ(EscapeLikeText(QStringLiteral("a%b_c\\d")), QStringLiteral("a\\%b\\_c\\\\d"));
}
