// The dictionary framework's storage on a real database: the transaction a
// list window works in (the caller's or its own, kept or given up as the
// window ends), the group statements and queries of the group windows, the
// rows of a group picker and the database's refusals in the program's terms.

#include "core/database/QueryHelpers.h"
#include "dictionaries/framework/storage/DctGroupRows.h"
#include "dictionaries/framework/storage/DctQueries.h"
#include "dictionaries/framework/storage/DctTransaction.h"
#include "platform/base/Exceptions.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbTransaction.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// Runs the storage functions against a fresh database with two small tables, two groups and two
// items. Tests write through an explicit transaction, end or retain it, and then read back through
// Items() or Scalar(), which take no transaction, to see what was really kept. Rows are therefore
// committed before a test expects to count them. The remaining tests cover lookups, error sorting
// and the group rows of a picker.
class DctStorage : public testing_support::TFreshDbTest {
protected:
    void SetUp() override
    {
        // The base class comes first because the statements below need the database it prepares.
        TFreshDbTest::SetUp();
        // SEQUENCE_ID exists in this table and not in TEST_ITEMS; the column check relies on that
        // difference.
        Exec("create table TEST_GROUPS (GROUP_ID integer not null primary key, PARENT integer, "
             "SEQUENCE_ID integer, GROUP_NAME varchar(100) not null, GUID char(36))");
        Exec("create table TEST_ITEMS (ITEM_ID integer not null primary key, GROUP_ID integer, NAME varchar(40))");
        Exec("create generator TEST_ITEMS_GEN");
        Exec("insert into TEST_GROUPS values (1, 0, 1, 'Все', null)");
        Exec("insert into TEST_GROUPS values (2, 1, 2, 'Зерно', null)");
        // Item 10 has a group and item 11 has none, which the group lookup needs. Together they
        // are the count of 2 that the transaction tests start from.
        Exec("insert into TEST_ITEMS values (10, 2, 'Ячмень')");
        Exec("insert into TEST_ITEMS values (11, null, 'Без группы')");
    }
    int Items() { return Scalar(QStringLiteral("select count(*) from TEST_ITEMS")).toInt(); }
    void InsertItem(TFbTransaction* tran, int id)
    {
        DctExecute(Db.get(), QStringLiteral("insert into TEST_ITEMS (ITEM_ID, NAME) values (?, ?)"), {id, "Новый"}, tran);
    }
};

// How a window's work ends: each case one way of ending it.
TEST_F(DctStorage, TheWindowsTransactionKeepsOrDropsItsWorkAsTheWindowEnds)
{
    struct TCase {
        const char* Name;
        bool Inherited;
        bool DropChanges;
        bool ReadOnly;
        // The value End must return.
        bool Committed;
        // The two rows from SetUp, plus one if the inserted row was committed.
        int ItemsAfter;
    };
    // The last two cases differ only in ReadOnly: with it set, End leaves the caller's transaction
    // uncommitted and the count stays at 2; without it, the row is committed even though
    // DropChanges is set.
    const TCase cases[] = {
        {"own, saved", false, false, false, true, 3},
        {"own, cancelled", false, true, false, false, 2},
        {"caller's, saved", true, false, false, true, 3},
        // A cancelled window still hands its rows to the caller's transaction.
        {"caller's, cancelled", true, true, false, true, 3},
        {"caller's, read-only", true, true, true, false, 2},
    };
    int id = 100;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removes the row an earlier case may have committed, so that each case counts from 2
        // again. Inserted keys start at 101, so this condition catches them all.
        Exec("delete from TEST_ITEMS where ITEM_ID >= 100");
        auto callers = CreateReadCommittedTransaction(Db.get());
        // A null pointer makes the object open a transaction of its own. It is declared after
        // callers and so is destroyed first, while the caller's transaction it may point to still
        // exists.
        TDctTransaction tran(c.Inherited ? callers.get() : nullptr);
        EXPECT_EQ(tran.Inherited(), c.Inherited);
        tran.Start(Db.get());
        ASSERT_TRUE(tran.Active());
        // Checks both directions: an inherited transaction must be the caller's very object, and
        // an own one must not be.
        EXPECT_EQ(tran.Get() == callers.get(), c.Inherited);
        InsertItem(tran.Get(), ++id);
        EXPECT_EQ(tran.End(c.DropChanges, c.ReadOnly), c.Committed);
        if (c.Inherited)
            EXPECT_EQ(callers->Active(), true); // the caller's stays open
        // Counted while the caller's transaction is still open, so a 3 in the inherited cases
        // means that End itself committed the row.
        EXPECT_EQ(Items(), c.ItemsAfter);
        // Drops what the caller's transaction still holds, such as the row of the read-only case,
        // before the next case begins.
        RollbackDct(callers.get());
    }
}

TEST_F(DctStorage, RetainingCommitsAndRollbacksLeaveTheTransactionOpen)
{
    TOwnDctTransaction own = StartOwnDctTransaction(Db.get());
    ASSERT_TRUE(DctTransactionActive(own.get()));
    InsertItem(own.get(), 200);
    // Row 200 is undone but the same transaction goes on and takes row 201. The later count of 3
    // is the two original rows plus 201, so 200 did not come back with the commit.
    RollbackDctRetaining(own.get());
    EXPECT_TRUE(DctTransactionActive(own.get()));
    EXPECT_EQ(Items(), 2);
    InsertItem(own.get(), 201);
    CommitDctRetaining(own.get());
    EXPECT_TRUE(DctTransactionActive(own.get()));
    EXPECT_EQ(Items(), 3);
    // Without a transaction nothing happens.
    CommitDctRetaining(nullptr);
    RollbackDctRetaining(nullptr);
    EXPECT_FALSE(DctTransactionActive(nullptr));
}

TEST_F(DctStorage, GroupStatementsWriteTheGroupTableAndRefuseOtherNames)
{
    const TDctGroupStatements s =
        DctGroupStatements(QStringLiteral("TEST_GROUPS"), QStringLiteral("GROUP_ID"), QStringLiteral("GROUP_NAME"), true);
    TOwnDctTransaction tran = StartOwnDctTransaction(Db.get());
    // The values go in the order key, parent, sequence, name, GUID. The update takes name, parent
    // and GUID, with the key last, and moves group 5 from parent 2 to parent 1, hence the "/1"
    // read back below.
    DctExecute(Db.get(), s.Insert, {5, 2, 3, "Отруби", "0b5a8f3e-0000-0000-0000-000000000001"}, tran.get());
    DctExecute(Db.get(), s.Update, {"Отруби пшеничные", 1, "0b5a8f3e-0000-0000-0000-000000000002", 5}, tran.get());
    CommitDctRetaining(tran.get());
    EXPECT_EQ(Scalar(QStringLiteral("select GROUP_NAME || '/' || PARENT from TEST_GROUPS where GROUP_ID = 5")).toString(),
              QStringLiteral("Отруби пшеничные/1"));
    DctExecute(Db.get(), s.Delete, {5}, tran.get());
    // Committed before counting; the 2 left are the groups from SetUp.
    CommitDctRetaining(tran.get());
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from TEST_GROUPS")).toInt(), 2);

    // Table and field names cannot be bound as parameters and become part of the statement text,
    // so a name with a semicolon or a space, or an empty one, must be refused before any SQL is
    // built from it.
    for (const QString& name : {QStringLiteral("TEST_GROUPS; drop table TEST_ITEMS"), QStringLiteral("A B"), QString()})
        EXPECT_THROW(DctGroupStatements(name, QStringLiteral("GROUP_ID"), QStringLiteral("GROUP_NAME"), false), Exception)
            << name.toStdString();
    EXPECT_THROW(DctExecuteProcedure(Db.get(), QStringLiteral("P\" ; drop"), tran.get()), Exception);
}

TEST_F(DctStorage, AskedKeysAndColumnsComeFromTheDatabase)
{
    TOwnDctTransaction tran = StartOwnDctTransaction(Db.get());
    EXPECT_EQ(DctGroupOfRow(Db.get(), tran.get(), QStringLiteral("TEST_ITEMS"), QStringLiteral("ITEM_ID"),
                            QStringLiteral("GROUP_ID"), 10),
              QVariant(2));
    // No group, no row: null.
    for (int key : {11, 99})
        EXPECT_TRUE(DctGroupOfRow(Db.get(), tran.get(), QStringLiteral("TEST_ITEMS"), QStringLiteral("ITEM_ID"),
                                  QStringLiteral("GROUP_ID"), key)
                        .isNull());
    EXPECT_TRUE(DctTableHasField(Db.get(), QStringLiteral("TEST_GROUPS"), QStringLiteral("SEQUENCE_ID")));
    EXPECT_FALSE(DctTableHasField(Db.get(), QStringLiteral("TEST_ITEMS"), QStringLiteral("SEQUENCE_ID")));
    // Only the step of one between two calls is checked, so the test does not depend on where the
    // generator starts.
    const int first = DctNextKey(Db.get(), QStringLiteral("TEST_ITEMS_GEN"));
    EXPECT_EQ(DctNextKey(Db.get(), QStringLiteral("TEST_ITEMS_GEN")), first + 1);
}

TEST_F(DctStorage, TheDatabasesRefusalsAreToldApartFromOtherErrors)
{
    TOwnDctTransaction tran = StartOwnDctTransaction(Db.get());
    try {
        InsertItem(tran.get(), 10); // the key is taken
        // Reached only if the insert did not throw. FAIL returns from the test without throwing,
        // so the handler below cannot swallow it.
        FAIL() << "the duplicate key was written";
    } catch (const std::exception& e) {
        const TDctDbError error = DctDbErrorOf(e);
        EXPECT_TRUE(error.FromDatabase);
        EXPECT_TRUE(error.FromServer);
        // A duplicate key is a refusal by the server but not a lock conflict, so the two flags
        // must be set independently.
        EXPECT_FALSE(error.LockConflict);
        EXPECT_FALSE(error.Message.isEmpty());
    }
    // An ordinary program exception carries neither database flag, even though it passes through
    // the same function.
    const TDctDbError other = DctDbErrorOf(Exception(QStringLiteral("not the database's")));
    EXPECT_FALSE(other.FromDatabase);
    EXPECT_FALSE(other.FromServer);
}

TEST_F(DctStorage, APickersGroupRowsAreReadBelowTheRootItIsGiven)
{
    // The procedure returns groups whose key is at least ROOT: root 2 gives one row, root 1 gives
    // both.
    Exec("create procedure SP_TEST_GROUPS (ROOT integer) returns (GROUP_ID integer, PARENT integer, GROUP_NAME varchar(100)) "
         "as begin for select GROUP_ID, PARENT, GROUP_NAME from TEST_GROUPS where GROUP_ID >= :ROOT "
         "into :GROUP_ID, :PARENT, :GROUP_NAME do suspend; end");
    TDctGroupRows groups;
    EXPECT_FALSE(groups.Rows().Active());
    int root = 2;
    // The root is passed as a function that reads the local variable by reference, so its value is
    // asked for at opening and not fixed here.
    groups.Open(Db.get(), QStringLiteral("select * from SP_TEST_GROUPS(:pMixRoot)"), [&] { return root; });
    ASSERT_TRUE(groups.Rows().Active());
    EXPECT_EQ(groups.Rows().RecordCount(), 1);
    EXPECT_EQ(groups.Rows().FieldByName(QStringLiteral("GROUP_NAME")).AsString(), QStringLiteral("Зерно"));
    groups.Close();
    root = 1;
    // Reopening needs neither the query nor the function again. The changed root is picked up, and
    // the row count goes from 1 to 2.
    groups.Rows().Open();
    EXPECT_EQ(groups.Rows().RecordCount(), 2);
}

} // namespace
