// The database dataset against a real database file (embedded engine).

#include "platform/base/Exceptions.h"
#include "platform/base/LineLog.h"
#include "platform/dataset/FIBDataSet.h"
#include "platform/dataset/MemTable.h"
#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The lines written into the log a database is handed.
class TLineRecorder final : public ILineLog {
public:
    // Keeps each line with its level in order of arrival, so a test can check both how many lines
    // were written and at which level.
    void WriteLine(const QString& text, TLogLevel level) override { Lines.emplace_back(text, level); }
    std::vector<std::pair<QString, TLogLevel>> Lines;
};

// Every test starts from the same five raws and three quality values, and the counts in the tests
// follow from them. The datasets under test are locals of the test bodies, so they are gone before
// TearDown drops the transaction and the database they point to.
class FIBDataSetTest : public testing_support::TFreshDbTest {
protected:
    void SetUp() override
    {
        TFreshDbTest::SetUp();
        // A fatal failure in the base only leaves the base's own SetUp. Without this check the
        // statements below would run with no usable database.
        if (HasFatalFailure())
            return;
        // M_DATE is filled by a server default and NOTE is not part of the select in SetupRaws.
        // PARENT is a plain integer without a foreign key, so a parent can be removed or
        // renumbered as far as this column is concerned.
        Exec(QStringLiteral("create table RAW_DICT (RAW_ID integer not null primary key, RAW_NAME varchar(128) not null, "
                            "PRICE numeric(15,2), PARENT integer, SEQUENCE_ID integer, M_DATE timestamp default current_timestamp, "
                            "NOTE blob sub_type text)"));
        // The reference has no cascade, so a raw with rows here can be neither deleted nor given
        // another key. Only raws 1 and 2 have such rows.
        Exec(QStringLiteral("create table RAW_QLT (RAW_ID integer not null references RAW_DICT(RAW_ID), QLT_ID integer not null, "
                            "QLT_VAL double precision, primary key (RAW_ID, QLT_ID))"));
        Exec(QStringLiteral("create generator RAW_DICT_GEN"));
        // A step of one from here gives 101 and then 102, the keys the generator test expects.
        Exec(QStringLiteral("set generator RAW_DICT_GEN to 100"));
        // Row i gets PRICE i * 10 and SEQUENCE_ID 6 - i, so raw 2 has 20 and 4. Raw 1 has a null
        // PARENT and the other four point to it.
        for (int i = 1; i <= 5; ++i)
            Exec(QStringLiteral("insert into RAW_DICT (RAW_ID, RAW_NAME, PRICE, PARENT, SEQUENCE_ID) values (%1, 'Сырьё %1', %2, %3, %4)")
                     .arg(i).arg(i * 10).arg(i == 1 ? QStringLiteral("null") : QStringLiteral("1")).arg(6 - i));
        // Raw 1 gets two values, raw 2 one and raws 3 to 5 none. The master and detail test walks
        // through exactly these three situations.
        Exec(QStringLiteral("insert into RAW_QLT values (1, 7, 11.5)"));
        Exec(QStringLiteral("insert into RAW_QLT values (1, 17, 13)"));
        Exec(QStringLiteral("insert into RAW_QLT values (2, 7, 9)"));
    }
    void TearDown() override
    {
        // The transaction was created on the database's raw pointer, so it has to go first.
        Tr.reset();
        Db.reset();
    }
    // Gives the dataset its five statements and its key. By default it also runs in Tr, and a test
    // must then commit Tr before it checks the stored rows, unless the dataset commits by itself.
    // With ownTransaction set, Tr stays null and must not be used.
    void SetupRaws(TpFIBDataSet& ds, bool ownTransaction = false)
    {
        ds.SetName(QStringLiteral("fdsRaw"));
        ds.SetDatabase(Db.get());
        if (!ownTransaction) {
            Tr = std::make_unique<TFbTransaction>(Db.get());
            // In read committed mode a later statement of the same transaction sees what others
            // have committed meanwhile. The refresh test needs this, because it changes rows while
            // the dataset is open.
            Tr->SetReadCommitted();
            ds.SetTransaction(Tr.get());
        }
        ds.SetSelectSQL(QStringLiteral("select RAW_ID, RAW_NAME, PRICE, PARENT, SEQUENCE_ID, M_DATE from RAW_DICT order by RAW_ID"));
        // M_DATE is left out on purpose of the column list: a null sent for it would override the
        // column's default.
        ds.SetInsertSQL(QStringLiteral("insert into RAW_DICT (RAW_ID, RAW_NAME, PRICE, PARENT, SEQUENCE_ID) "
                                       "values (:RAW_ID, :RAW_NAME, :PRICE, :PARENT, :SEQUENCE_ID)"));
        // The key is among the written columns, so the row must be found by the value it had when
        // read. Changing 3 to 33 sends 33 as RAW_ID and 3 as OLD_RAW_ID.
        ds.SetUpdateSQL(QStringLiteral("update RAW_DICT set RAW_ID = ?RAW_ID, RAW_NAME = ?RAW_NAME, PRICE = ?PRICE, "
                                       "PARENT = ?PARENT, SEQUENCE_ID = ?SEQUENCE_ID where RAW_ID = ?OLD_RAW_ID"));
        ds.SetDeleteSQL(QStringLiteral("delete from RAW_DICT where RAW_ID = ?OLD_RAW_ID"));
        // This one looks for the current key and not the old one, because after a post that
        // changed the key the row exists only under the new value.
        ds.SetRefreshSQL(QStringLiteral("select RAW_ID, RAW_NAME, PRICE, PARENT, SEQUENCE_ID, M_DATE from RAW_DICT where RAW_ID = :RAW_ID"));
        ds.AutoUpdateOptions.KeyFields = QStringLiteral("RAW_ID");
    }

    // Owned by the fixture, while datasets and queries get only the raw pointer. It is created by
    // SetupRaws and is null in tests that do not share a transaction.
    std::unique_ptr<TFbTransaction> Tr;
};

} // namespace

TEST_F(FIBDataSetTest, OpensWithTypedFields)
{
    TpFIBDataSet ds;
    SetupRaws(ds);
    ds.Open();
    EXPECT_EQ(ds.RecordCount(), 5);
    // Six columns are selected; NOTE is in the table but not in the query.
    EXPECT_EQ(ds.FieldCount(), 6);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("RAW_ID")).DataType(), ftInteger);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("RAW_NAME")).DataType(), ftWideString);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("RAW_NAME")).Size(), 128);
    // A numeric with a scale becomes a decimal field and not a floating one.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("PRICE")).DataType(), ftBCD);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("M_DATE")).DataType(), ftDateTime);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("RAW_NAME")).AsString(), QStringLiteral("Сырьё 1"));
    EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("PRICE")).AsFloat(), 10.0);
    // The dataset stands on the first row after opening, and raw 1 is the only one without a
    // parent.
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("PARENT")).IsNull());
    EXPECT_TRUE(ds.CanModify());
}

TEST_F(FIBDataSetTest, NamedParametersOfBothKinds)
{
    TpFIBDataSet ds;
    ds.SetDatabase(Db.get());
    // Mixes both parameter marks, repeats FROM_ID and hides a colon inside a string literal. Only
    // FROM_ID and TO_ID may come out as parameters.
    ds.SetSelectSQL(QStringLiteral("select RAW_ID, RAW_NAME from RAW_DICT where RAW_ID >= :FROM_ID and RAW_ID <= ?TO_ID "
                                   "and RAW_NAME <> ':NOT_A_PARAM' and (PRICE > :FROM_ID or 1 = 1) order by RAW_ID"));
    // Must stop the test on failure, since the next line indexes the list. The repeated FROM_ID
    // counts once.
    ASSERT_EQ(ds.Params().size(), 2u);
    EXPECT_EQ(ds.Params()[0]->Name(), QStringLiteral("FROM_ID"));
    // The name is written in lower case here: the lookup ignores case, and the one value serves
    // both places where FROM_ID stands.
    ds.ParamByName(QStringLiteral("from_id")).SetAsInteger(2);
    ds.ParamByName(QStringLiteral("TO_ID")).SetValue(4);
    EXPECT_THROW(ds.ParamByName(QStringLiteral("NOT_A_PARAM")), EDatabaseError);
    ds.Open();
    // The range 2 to 4 holds three rows.
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("RAW_ID")).AsInteger(), 2);
    ds.Close();
    // Only the upper bound is given again. FROM_ID keeps its 2 through the close, so the range
    // shrinks to the single row 2.
    ds.ParamByName(QStringLiteral("TO_ID")).SetValue(2);
    ds.Open();
    EXPECT_EQ(ds.RecordCount(), 1);
    // A value with quotes is bound, never spliced.
    ds.Close();
    ds.SetSelectSQL(QStringLiteral("select count(*) from RAW_DICT where RAW_NAME = :NAME"));
    // Spliced into the text, this value would make the condition true for all rows and the count
    // would be 5. Bound as a value it matches no name, which gives 0.
    ds.ParamByName(QStringLiteral("NAME")).SetValue(QStringLiteral("x' or '1' = '1"));
    ds.Open();
    EXPECT_EQ(ds.Fields()[0]->AsInteger(), 0);
}

TEST_F(FIBDataSetTest, PostWritesInsertAndUpdateAndRefreshesTheRow)
{
    TpFIBDataSet ds;
    SetupRaws(ds);
    ds.Open();
    ds.Append();
    ds.FieldByName(QStringLiteral("RAW_ID")).SetValue(6);
    ds.FieldByName(QStringLiteral("RAW_NAME")).SetValue(QStringLiteral("Новое"));
    ds.FieldByName(QStringLiteral("PRICE")).SetValue(12.345);
    // The default is the server's, so the field stays empty until the row has been written and
    // read back.
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("M_DATE")).IsNull());
    ds.Post();
    // The refresh statement brought the stored values: rounding and default.
    EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("PRICE")).AsFloat(), 12.35);
    EXPECT_FALSE(ds.FieldByName(QStringLiteral("M_DATE")).IsNull());
    Tr->Commit();
    EXPECT_EQ(Scalar(QStringLiteral("select RAW_NAME from RAW_DICT where RAW_ID = 6")).toString(), QStringLiteral("Новое"));

    ds.Open();
    ds.Locate(QStringLiteral("RAW_ID"), 3);
    ds.Edit();
    // Raw 3 has no quality rows, so the foreign key does not stand in the way of a new key.
    ds.FieldByName(QStringLiteral("RAW_ID")).SetValue(33);
    ds.FieldByName(QStringLiteral("RAW_NAME")).SetValue(QStringLiteral("Изменено"));
    ds.Post();
    Tr->Commit();
    EXPECT_EQ(Scalar(QStringLiteral("select RAW_NAME from RAW_DICT where RAW_ID = 33")).toString(), QStringLiteral("Изменено"));
    // The count is 0, which reads as false: the row was moved to key 33 and not copied.
    EXPECT_FALSE(Scalar(QStringLiteral("select count(*) from RAW_DICT where RAW_ID = 3")).toBool());
}

TEST_F(FIBDataSetTest, RefusedPostKeepsTheRowInEditState)
{
    TLineRecorder log;
    // The database keeps a pointer to a local of this test, which is why the log is taken away
    // again at the end.
    Db->SetLog(&log);
    TpFIBDataSet ds;
    SetupRaws(ds);
    ds.Open();
    ds.Append();
    ds.FieldByName(QStringLiteral("RAW_ID")).SetValue(2); // duplicate key
    ds.FieldByName(QStringLiteral("RAW_NAME")).SetValue(QStringLiteral("Дубль"));
    try {
        ds.Post();
        // Reached only if Post did not throw; it fails and leaves the test.
        FAIL() << "the database accepted a duplicate key";
    } catch (const EInputRefused& e) {
        // a unique key refused what was typed: told in the program's words
        EXPECT_FALSE(e.Message().isEmpty());
    }
    // What the server said goes into the database's log, once.
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_FALSE(log.Lines[0].first.isEmpty());
    EXPECT_EQ(log.Lines[0].second, TLogLevel::Info);
    // The refused record is still being inserted and keeps what was typed, so correcting the key
    // is enough and the other fields need not be filled again.
    EXPECT_EQ(ds.State(), dsInsert);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("RAW_NAME")).AsString(), QStringLiteral("Дубль"));
    ds.FieldByName(QStringLiteral("RAW_ID")).SetValue(7);
    ds.Post();
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_EQ(ds.RecordCount(), 6);
    // The successful second post added no line.
    EXPECT_EQ(log.Lines.size(), 1u);
    // The database outlives the recorder, so the pointer must be cleared before the recorder goes
    // out of scope.
    Db->SetLog(nullptr);
}

TEST_F(FIBDataSetTest, DeleteRefusedByForeignKeyKeepsTheRow)
{
    TpFIBDataSet ds;
    SetupRaws(ds);
    ds.Open();
    // Raw 1 is referenced by two quality rows, so the server must refuse to delete it.
    ds.Locate(QStringLiteral("RAW_ID"), 1);
    try {
        ds.Delete();
        FAIL();
    } catch (const EFIBInterBaseError& e) {
        // -530 is the server's SQL code for a foreign key violation. Unlike the duplicate key,
        // this refusal arrives as the server's error class with its code.
        EXPECT_EQ(e.SQLCode(), -530);
    }
    EXPECT_EQ(ds.RecordCount(), 5);
    // The refused row is still in the dataset and still the current one.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("RAW_ID")).AsInteger(), 1);
    ds.Locate(QStringLiteral("RAW_ID"), 5);
    ds.Delete();
    EXPECT_EQ(ds.RecordCount(), 4);
    // Raw 5 was the last row, so after its removal the cursor falls back to the one before it.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("RAW_ID")).AsInteger(), 4);
}

TEST_F(FIBDataSetTest, OwnTransactionCommitsEachWrite)
{
    TpFIBDataSet ds;
    SetupRaws(ds, true);
    ds.Open();
    // No transaction was assigned, yet the open dataset has one to work in.
    EXPECT_NE(ds.EffectiveTransaction(), nullptr);
    ds.Locate(QStringLiteral("RAW_ID"), 2);
    ds.Edit();
    ds.FieldByName(QStringLiteral("PRICE")).SetValue(99);
    ds.Post();
    // Nothing here calls a commit, so the new price can be visible outside only because Post
    // committed it.
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select PRICE from RAW_DICT where RAW_ID = 2")).toDouble(), 99.0);
    ds.Close();
}

TEST_F(FIBDataSetTest, CachedUpdatesAreAppliedTogether)
{
    TpFIBDataSet ds;
    SetupRaws(ds);
    ds.Updates().SetCachedUpdates(true);
    // Makes ApplyUpdates commit what it wrote. The checks after it read the database without a
    // commit of Tr.
    ds.AutoCommit = true;
    ds.Open();
    ds.Locate(QStringLiteral("RAW_ID"), 2);
    ds.Edit();
    ds.FieldByName(QStringLiteral("RAW_NAME")).SetValue(QStringLiteral("Кэш"));
    ds.Post();
    ds.Locate(QStringLiteral("RAW_ID"), 5);
    ds.Delete();
    // Values go to the fields in column order, here RAW_ID, RAW_NAME and PRICE. The list may be
    // shorter than the row.
    ds.AppendRecord({8, QStringLiteral("Восемь"), 1.5});
    // Post has changed only the cached row so far; the database still has the old name.
    EXPECT_EQ(Scalar(QStringLiteral("select RAW_NAME from RAW_DICT where RAW_ID = 2")).toString(), QStringLiteral("Сырьё 2"));
    EXPECT_TRUE(ds.Updates().UpdatesPending());
    ds.ApplyUpdates();
    EXPECT_FALSE(ds.Updates().UpdatesPending());
    EXPECT_EQ(Scalar(QStringLiteral("select RAW_NAME from RAW_DICT where RAW_ID = 2")).toString(), QStringLiteral("Кэш"));
    // Covers two changes with one number: raw 5 is gone and raw 8 is there, so one of the two keys
    // is found.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RAW_DICT where RAW_ID in (5, 8)")).toInt(), 1);
    // Five rows less the deleted one plus the new one.
    EXPECT_EQ(ds.RecordCount(), 5);
}

TEST_F(FIBDataSetTest, FailedApplyWritesNothingAndKeepsTheCache)
{
    TpFIBDataSet ds;
    SetupRaws(ds);
    ds.Updates().SetCachedUpdates(true);
    ds.Open();
    ds.Locate(QStringLiteral("RAW_ID"), 4);
    ds.Edit();
    ds.FieldByName(QStringLiteral("RAW_NAME")).SetValue(QStringLiteral("Первое"));
    ds.Post();
    // The change of raw 4 would succeed by itself, and this insert then fails. The pair shows
    // whether an apply is all or nothing.
    ds.AppendRecord({3, QStringLiteral("Дубль")}); // refused by the primary key
    EXPECT_THROW(ds.ApplyUpdates(), EInputRefused);
    EXPECT_TRUE(ds.Updates().UpdatesPending());
    // Committing after the failure makes the next check meaningful: had the update of raw 4 been
    // left in the transaction, it would now be stored.
    Tr->Commit();
    EXPECT_EQ(Scalar(QStringLiteral("select RAW_NAME from RAW_DICT where RAW_ID = 4")).toString(), QStringLiteral("Сырьё 4"));
    // Cancel: the rows are back as read.
    ds.Open();
    ds.Locate(QStringLiteral("RAW_ID"), 4);
    ds.Edit();
    ds.FieldByName(QStringLiteral("RAW_NAME")).SetValue(QStringLiteral("Второе"));
    ds.Post();
    ds.Updates().CancelUpdates();
    // The cursor still stands on raw 4, which shows the name as read from the database.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("RAW_NAME")).AsString(), QStringLiteral("Сырьё 4"));
    EXPECT_FALSE(ds.Updates().UpdatesPending());
}

TEST_F(FIBDataSetTest, UpdateRecordHandlerRunsOwnStatements)
{
    TpFIBDataSet ds;
    SetupRaws(ds);
    ds.Updates().SetCachedUpdates(true);
    // Sets the price to itself, so a changed name in the database can only come from the handler.
    ds.SetUpdateSQL(QStringLiteral("update RAW_DICT set PRICE = PRICE where RAW_ID = ?OLD_RAW_ID"));
    ds.Open();
    int handled = 0;
    // Called by ApplyUpdates for the changed record; the action it sets decides what the dataset
    // does next.
    ds.Updates().OnUpdateRecord = [&](TDataSet* d, TUpdateKind kind, TUpdateAction& action) {
        ++handled;
        EXPECT_EQ(kind, ukModify);
        // Uses the dataset's own transaction, so the handler's write is committed together with
        // the rest.
        TFbQuery q(Db.get(), Tr.get());
        q.SetSQL(QStringLiteral("update RAW_DICT set RAW_NAME = ? where RAW_ID = ?"));
        q.SetParam(0, d->FieldByName(QStringLiteral("RAW_NAME")).Value());
        // The old value finds the row as it is stored, even if the key itself had been edited.
        q.SetParam(1, d->FieldByName(QStringLiteral("RAW_ID")).OldValue());
        q.ExecQuery();
        action = uaApply; // the dataset's own statement (which changes nothing) runs as well
    };
    // There is no Locate before this, so the edited row is the first one, raw 1.
    ds.Edit();
    ds.FieldByName(QStringLiteral("RAW_NAME")).SetValue(QStringLiteral("Из обработчика"));
    ds.Post();
    ds.ApplyUpdates();
    Tr->Commit();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(Scalar(QStringLiteral("select RAW_NAME from RAW_DICT where RAW_ID = 1")).toString(), QStringLiteral("Из обработчика"));
}

TEST_F(FIBDataSetTest, RefreshKeepsPositionAndSeesOtherWrites)
{
    TpFIBDataSet ds;
    SetupRaws(ds);
    ds.Open();
    ds.Locate(QStringLiteral("RAW_ID"), 4);
    Exec(QStringLiteral("update RAW_DICT set RAW_NAME = 'Снаружи' where RAW_ID = 4"));
    // Key 0 sorts before all others and pushes raw 4 from the fourth place to the fifth.
    Exec(QStringLiteral("insert into RAW_DICT (RAW_ID, RAW_NAME) values (0, 'Первый')"));
    ds.Refresh();
    EXPECT_EQ(ds.RecordCount(), 6);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("RAW_ID")).AsInteger(), 4);
    // The position follows the record and not its number, which counts from 1.
    EXPECT_EQ(ds.RecNo(), 5);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("RAW_NAME")).AsString(), QStringLiteral("Снаружи"));
    Exec(QStringLiteral("update RAW_DICT set PRICE = 77 where RAW_ID = 4"));
    // Reads only the current row again, so a change to it can be picked up without reopening the
    // query.
    ds.RefreshRecord();
    EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("PRICE")).AsFloat(), 77.0);
}

TEST_F(FIBDataSetTest, GeneratorKeysOnNewRecordOrBeforePost)
{
    TpFIBDataSet ds;
    SetupRaws(ds);
    ds.AutoUpdateOptions.GeneratorName = QStringLiteral("RAW_DICT_GEN");
    // The key is drawn as soon as the record is appended, so it can be read before the post.
    ds.AutoUpdateOptions.WhenGetGenID = wgOnNewRecord;
    ds.AutoUpdateOptions.NegateKeys = true;
    ds.Open();
    ds.Append();
    // The generator gave 101 and NegateKeys turned its sign.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("RAW_ID")).AsInteger(), -101);
    ds.FieldByName(QStringLiteral("RAW_NAME")).SetValue(QStringLiteral("Пользователя"));
    ds.Post();
    // Options changed on an open dataset apply to the next new record.
    ds.AutoUpdateOptions.WhenGetGenID = wgBeforePost;
    ds.AutoUpdateOptions.NegateKeys = false;
    ds.Append();
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("RAW_ID")).IsNull());
    ds.FieldByName(QStringLiteral("RAW_NAME")).SetValue(QStringLiteral("Второй"));
    ds.Post();
    // The first record used up 101, so this one gets 102, now with its sign kept.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("RAW_ID")).AsInteger(), 102);
    Tr->Commit();
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RAW_DICT where RAW_ID in (-101, 102)")).toInt(), 2);
}

TEST_F(FIBDataSetTest, DetailFollowsTheMaster)
{
    TpFIBDataSet master;
    SetupRaws(master);
    master.Open();
    // Declared between the two datasets, so on leaving the test the detail goes first, then this
    // link, then the master.
    TDataSource dsMaster(&master);
    TpFIBDataSet detail;
    detail.SetDatabase(Db.get());
    detail.SetTransaction(Tr.get());
    // The parameter has the name of a master field, and that is how it gets its value from the
    // master's current row.
    detail.SetSelectSQL(QStringLiteral("select QLT_ID, QLT_VAL from RAW_QLT where RAW_ID = :RAW_ID order by QLT_ID"));
    detail.SetDataSource(&dsMaster);
    detail.Open();
    EXPECT_EQ(detail.RecordCount(), 2);
    int opens = 0;
    // Set after the first open, so the counter sees only the reopens caused by the master.
    detail.AfterOpen = [&opens](TDataSet*) { ++opens; };
    // Moves to raw 2, and the detail is reopened with the new key without a call from the test.
    master.Next();
    EXPECT_EQ(detail.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(detail.FieldByName(QStringLiteral("QLT_VAL")).AsFloat(), 9.0);
    master.Edit();
    master.FieldByName(QStringLiteral("RAW_NAME")).SetValue(QStringLiteral("x"));
    master.Post(); // the key did not change: no reopen
    EXPECT_EQ(opens, 1);
    master.Next();
    // Raw 3 has no quality rows: the detail is empty, which is not an error.
    EXPECT_EQ(detail.RecordCount(), 0);
    detail.ParamByName(QStringLiteral("RAW_ID")).SetValue(1); // given by code: the master is not used
    detail.Close();
    detail.Open();
    // The master still stands on raw 3, so these two rows can only come from the 1 set by code.
    EXPECT_EQ(detail.RecordCount(), 2);
}

TEST_F(FIBDataSetTest, DeclaredCalculatedFieldsJoinTheColumns)
{
    TpFIBDataSet ds;
    SetupRaws(ds);
    // Declaring one field by hand does not replace the query's columns: the six are still made,
    // and this one follows them at index 6.
    ds.AddField(QStringLiteral("PRICE2"), ftFloat, 0, fkCalculated);
    ds.OnCalcFields = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("PRICE2")).SetValue(d->FieldByName(QStringLiteral("PRICE")).AsFloat() * 2);
    };
    ds.Open();
    EXPECT_EQ(ds.FieldCount(), 7);
    EXPECT_EQ(ds.Fields()[6]->FieldName(), QStringLiteral("PRICE2"));
    ds.Last();
    // The last row is raw 5 with price 50, doubled by the handler.
    EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("PRICE2")).AsFloat(), 100.0);
    ds.Close();
    ds.SetSelectSQL(QStringLiteral("select RAW_ID, RAW_NAME from RAW_DICT"));
    // The handler reads PRICE, which the new query does not select, so it is removed before the
    // dataset is opened again.
    ds.OnCalcFields = nullptr;
    ds.Open(); // the PRICE field made for the old text is gone
    EXPECT_EQ(ds.FindField(QStringLiteral("PRICE")), nullptr);
}

TEST_F(FIBDataSetTest, MemTableLoadsFromAQuery)
{
    TFbTransaction tr(Db.get());
    tr.StartTransaction();
    TFbQuery q(Db.get(), &tr);
    q.SetSQL(QStringLiteral("select RAW_ID, RAW_NAME, PRICE from RAW_DICT order by RAW_ID desc"));
    q.ExecQuery();
    TMemTableEh t;
    // Takes the rows and the field types from a query that has already been executed.
    t.LoadFromQuery(q);
    EXPECT_EQ(t.RecordCount(), 5);
    EXPECT_EQ(t.FieldByName(QStringLiteral("RAW_ID")).AsInteger(), 5);
    EXPECT_EQ(t.FieldByName(QStringLiteral("RAW_NAME")).DataType(), ftWideString);
    t.Filtering().SetSortOrder(QStringLiteral("RAW_ID"));
    // Sorting is done in memory, over rows loaded in descending order; First then moves to the row
    // that is now on top.
    t.First();
    EXPECT_EQ(t.FieldByName(QStringLiteral("RAW_NAME")).AsString(), QStringLiteral("Сырьё 1"));
    tr.Commit();
}

TEST_F(FIBDataSetTest, BlobColumnsAsTextAndBytes)
{
    Exec(QStringLiteral("create table DOCS (ID integer not null primary key, TXT blob sub_type text, BIN blob sub_type binary)"));
    TpFIBDataSet ds;
    ds.SetDatabase(Db.get());
    ds.SetSelectSQL(QStringLiteral("select ID, TXT, BIN from DOCS"));
    ds.SetInsertSQL(QStringLiteral("insert into DOCS (ID, TXT, BIN) values (:ID, :TXT, :BIN)"));
    ds.Open();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("TXT")).DataType(), ftMemo);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("BIN")).DataType(), ftBlob);
    const QString text = QStringLiteral("Строка 1\r\nСтрока 2");
    // The length is given because the first byte is zero and would otherwise end the string at
    // once.
    const QByteArray bytes("\x00\x01\xff", 3);
    ds.Append();
    ds.FieldByName(QStringLiteral("ID")).SetValue(1);
    ds.FieldByName(QStringLiteral("TXT")).SetValue(text);
    ds.FieldByName(QStringLiteral("BIN")).SetAsBytes(bytes);
    ds.Post();
    ds.Close();
    // Reopening makes the checks read the stored blobs and not the values just assigned.
    ds.Open();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("TXT")).AsString(), text);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("BIN")).AsBytes(), bytes);
    EXPECT_FALSE(ds.FieldByName(QStringLiteral("BIN")).IsNull());
}

TEST_F(FIBDataSetTest, WithoutWriteStatementsTheDataSetIsReadOnly)
{
    TpFIBDataSet ds;
    ds.SetDatabase(Db.get());
    ds.SetSelectSQL(QStringLiteral("select RAW_ID from RAW_DICT"));
    ds.Open();
    EXPECT_FALSE(ds.CanModify());
    // With no statement to write with, an edit is refused at its start and not only at the post.
    EXPECT_THROW(ds.Edit(), EDatabaseError);
    ds.Close();
    ds.Updates().SetCachedUpdates(true); // in-place changes that are never written
    ds.Open();
    ds.Edit();
    ds.Fields()[0]->SetValue(42);
    ds.Post();
    EXPECT_EQ(ds.Fields()[0]->AsInteger(), 42);
    // Posting into the cache needs no statement, but applying the cache does.
    EXPECT_THROW(ds.ApplyUpdates(), EDatabaseError);
}

TEST_F(FIBDataSetTest, TheLockOfAnEditComesFromTheUpdateStatement)
{
    struct TCase {
        const char* Update;
        const char* KeyFields;
        const char* Lock; // "" when the dataset does not lock
    };
    // The lock takes the table and the outer condition from the update. A where in a subquery,
    // string or comment is skipped, and a returning clause or closing semicolon is dropped.
    // Without a condition of its own, the update is locked by KeyFields with the OLD_ prefix,
    // joined by "and". With neither, or with no table to name as in a procedure call, the lock is
    // empty.
    const TCase cases[] = {
        {"update RAW_DICT set RAW_NAME = :RAW_NAME where RAW_ID = :OLD_RAW_ID", "",
         "select * from RAW_DICT where RAW_ID = :OLD_RAW_ID with lock"},
        {"update RAW_DICT set PRICE = (select max(QLT_VAL) from RAW_QLT where QLT_ID = 7) where RAW_ID = ?OLD_RAW_ID returning PRICE",
         "", "select * from RAW_DICT where RAW_ID = ?OLD_RAW_ID with lock"},
        {"UPDATE \"Raw\" set NOTE = 'where' /* where */ WHERE ID = :ID;", "", "select * from \"Raw\" WHERE ID = :ID with lock"},
        {"update or insert into RAW_DICT (RAW_ID, RAW_NAME) values (:RAW_ID, :RAW_NAME) matching (RAW_ID)", "RAW_ID",
         "select * from RAW_DICT where RAW_ID = :OLD_RAW_ID with lock"},
        {"update RAW_QLT set QLT_VAL = :QLT_VAL", "RAW_ID;QLT_ID",
         "select * from RAW_QLT where RAW_ID = :OLD_RAW_ID and QLT_ID = :OLD_QLT_ID with lock"},
        {"update RAW_QLT set QLT_VAL = :QLT_VAL", "", ""},
        {"execute procedure SAVE_RAW(:RAW_ID)", "RAW_ID", ""},
        {"", "RAW_ID", ""},
    };
    for (const TCase& c : cases) {
        // Names the statement in a failure message, since all cases share one check.
        SCOPED_TRACE(c.Update);
        // No database is assigned: the lock is worked out from the texts alone.
        TpFIBDataSet ds;
        ds.SetUpdateSQL(QString::fromUtf8(c.Update));
        ds.AutoUpdateOptions.KeyFields = QString::fromUtf8(c.KeyFields);
        EXPECT_EQ(ds.EffectiveLockSQL(), QString::fromUtf8(c.Lock));
    }
    TpFIBDataSet given;
    given.SetUpdateSQL(QStringLiteral("execute procedure SAVE_RAW(:RAW_ID)"));
    // A lock given by hand is used as it stands, even where none could be derived from the update.
    given.SetLockSQL(QStringLiteral("select RAW_ID from RAW_DICT where RAW_ID = :RAW_ID with lock"));
    EXPECT_EQ(given.EffectiveLockSQL(), given.LockSQL());
}

TEST_F(FIBDataSetTest, AnEditThroughAViewReReadsTheRowAndWritesIt)
{
    // Firebird does not accept "with lock" on a view, so the edit has to manage without the row
    // lock.
    Exec(QStringLiteral("create view V_RAW as select RAW_ID, RAW_NAME, PRICE from RAW_DICT"));
    TpFIBDataSet ds;
    ds.SetDatabase(Db.get());
    ds.SetSelectSQL(QStringLiteral("select RAW_ID, RAW_NAME, PRICE from V_RAW order by RAW_ID"));
    ds.SetUpdateSQL(QStringLiteral("update V_RAW set RAW_NAME = :RAW_NAME, PRICE = :PRICE where RAW_ID = :OLD_RAW_ID"));
    ds.Open();
    // Changes the price after the dataset has read it as 10.
    Exec(QStringLiteral("update RAW_DICT set PRICE = 55 where RAW_ID = 1"));
    ds.Edit();
    // Edit brought the current value. The update writes both columns, so with the stale row the
    // post would put 10 back over 55.
    EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("PRICE")).AsFloat(), 55.0);
    ds.FieldByName(QStringLiteral("RAW_NAME")).SetValue(QStringLiteral("Через представление"));
    ds.Post();
    EXPECT_EQ(Scalar(QStringLiteral("select RAW_NAME || ' ' || PRICE from RAW_DICT where RAW_ID = 1")).toString(),
              QStringLiteral("Через представление 55.00"));
}

TEST_F(FIBDataSetTest, AStatementThatTouchesSeveralRowsIsUndone)
{
    TpFIBDataSet ds;
    SetupRaws(ds);
    // Raws 2 to 5 have PARENT 1 and the current row is raw 1, so the statement hits all five.
    ds.SetUpdateSQL(QStringLiteral("update RAW_DICT set RAW_NAME = :RAW_NAME where PARENT = 1 or RAW_ID = :OLD_RAW_ID"));
    // Given by hand, because a lock derived from the update would take over its wide condition and
    // select five rows too.
    ds.SetLockSQL(QStringLiteral("select * from RAW_DICT where RAW_ID = :OLD_RAW_ID with lock"));
    ds.Open();
    ds.Edit();
    ds.FieldByName(QStringLiteral("RAW_NAME")).SetValue(QStringLiteral("Всем"));
    try {
        ds.Post();
        ADD_FAILURE() << "five rows changed by the post of one";
    } catch (const EDatabaseError& e) {
        // The message names the number of rows touched, which tells this refusal from other
        // errors.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("5 rows"))) << e.Message().toStdString();
    }
    EXPECT_EQ(ds.State(), dsEdit);
    ds.Cancel();
    Tr->Commit();
    // Counted after a commit, so zero means the five changes were undone and not merely left
    // uncommitted.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RAW_DICT where RAW_NAME = 'Всем'")).toInt(), 0);
}
