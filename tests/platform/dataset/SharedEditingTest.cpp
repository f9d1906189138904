// Two workstations on one database, through the embedded engine and through
// the server: protected editing, rows the other side deleted, a master that
// moves while its detail has changes, changes a refresh or a close would
// drop, lookups that follow their source, and memo texts read on demand.

#include "platform/base/Exceptions.h"
#include "platform/dataset/DataSetTableModel.h"
#include "platform/dataset/FIBDataSet.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"
#include "tests/support/TestDb.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using testing_support::ExecSql;
using testing_support::ScalarSql;

enum class TPath { Embedded, Server };

// These texts are compared word for word with the messages of the exceptions, so a change of
// wording has to be made in both places.
const QString kLocked = QStringLiteral("Объект используется другим пользователем!");
const QString kDeleted = QStringLiteral("Запись удалена другим пользователем.");

// Workstation A creates and fills the database before B opens it, so both start from the same
// committed rows. Each test gets a database of its own, and what one test changes cannot reach the
// next.
class SharedEditing : public ::testing::TestWithParam<TPath> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        if (GetParam() == TPath::Server) {
            PABULON_NEED_FB_SERVER(Env);
            static int counter = 0;
            // The process number keeps apart test programs that share a server, and the counter
            // keeps apart the tests within one program.
            ConnectString = Env.ConnectString(
                QStringLiteral("shared-%1-%2.fdb").arg(QCoreApplication::applicationPid()).arg(++counter));
        } else {
            ASSERT_TRUE(Dir.isValid());
            ConnectString = Dir.filePath(QStringLiteral("shared.fdb"));
        }
        A = Connect();
        A->CreateDatabase();
        // The check on VAL is what refuses the -1 in the master and detail test. The cascade lets
        // A delete raw 2 although a RAW_QLT row refers to it, and PRICES.RAW_ID has no reference
        // that would stand in the way.
        for (const char* sql : {
                 "create table RAW (ID integer not null primary key, NAME varchar(60) not null, PRICE numeric(15,2), "
                 "NOTE blob sub_type text)",
                 "create table RAW_QLT (RAW_ID integer not null references RAW (ID) on delete cascade, "
                 "QLT_ID integer not null, VAL double precision check (VAL >= 0), primary key (RAW_ID, QLT_ID))",
                 "create table CURRENCY (ID integer not null primary key, CODE varchar(3) not null)",
                 "create table PRICES (ID integer not null primary key, RAW_ID integer, "
                 "CURRENCY_ID integer references CURRENCY (ID), PRICE double precision)",
             })
            ExecSql(A.get(), QString::fromUtf8(sql));
        ExecSql(A.get(), QStringLiteral("insert into RAW values (1, 'Пшеница', 10, 'Мягкая')"));
        // The null note gives the memo test a row where a missing text can be told from one not
        // read yet.
        ExecSql(A.get(), QStringLiteral("insert into RAW values (2, 'Ячмень', 20, null)"));
        ExecSql(A.get(), QStringLiteral("insert into RAW values (3, 'Соя', 30, 'Шрот')"));
        ExecSql(A.get(), QStringLiteral("insert into RAW_QLT values (1, 7, 11.5)"));
        ExecSql(A.get(), QStringLiteral("insert into RAW_QLT values (1, 17, 13)"));
        ExecSql(A.get(), QStringLiteral("insert into RAW_QLT values (2, 7, 9)"));
        ExecSql(A.get(), QStringLiteral("insert into CURRENCY values (1, 'USD')"));
        ExecSql(A.get(), QStringLiteral("insert into CURRENCY values (2, 'RUB')"));
        ExecSql(A.get(), QStringLiteral("insert into PRICES values (1, 1, 1, 100)"));
        ExecSql(A.get(), QStringLiteral("insert into PRICES values (2, 2, 2, 200)"));
        ExecSql(A.get(), QStringLiteral("insert into PRICES values (3, 3, 1, 300)"));
        B = Connect();
        B->Open();
    }
    void TearDown() override
    {
        // B goes first, because Firebird refuses to drop a database while another connection is
        // attached. The checks on A cover a SetUp that stopped before A was made or connected.
        B.reset();
        if (A && A->Connected())
            A->DropDatabase();
    }

    // Returns the connection unopened, so the caller decides between CreateDatabase, as A does,
    // and Open, as B does.
    std::unique_ptr<TFbDatabase> Connect() const
    {
        auto db = std::make_unique<TFbDatabase>(testing_support::FbClient());
        db->SetDatabaseName(ConnectString);
        db->SetUserName(Env.User);
        db->SetPassword(Env.Password);
        return db;
    }
    // A list as a workstation shows it: without a transaction of the
    // caller it reads and writes in one of its own and commits each write.
    static std::unique_ptr<TpFIBDataSet> RawList(TFbDatabase* db, TFbTransaction* tr = nullptr)
    {
        auto ds = std::make_unique<TpFIBDataSet>(QStringLiteral("fdsRaw"));
        ds->SetDatabase(db);
        if (tr)
            ds->SetTransaction(tr);
        ds->SetSelectSQL(QStringLiteral("select ID, NAME, PRICE from RAW order by ID"));
        ds->SetInsertSQL(QStringLiteral("insert into RAW (ID, NAME, PRICE) values (:ID, :NAME, :PRICE)"));
        // OLD_ID takes the key the row had before the edit. The statement writes NAME and PRICE
        // together whichever of them was changed, so an edit begun from an outdated copy would
        // overwrite the other field with its old value.
        ds->SetUpdateSQL(QStringLiteral("update RAW set NAME = :NAME, PRICE = :PRICE where ID = :OLD_ID"));
        ds->SetDeleteSQL(QStringLiteral("delete from RAW where ID = :OLD_ID"));
        ds->SetRefreshSQL(QStringLiteral("select ID, NAME, PRICE from RAW where ID = :ID"));
        ds->AutoUpdateOptions.KeyFields = QStringLiteral("ID");
        return ds;
    }
    static std::unique_ptr<TpFIBDataSet> QltDetail(TFbDatabase* db, TFbTransaction* tr, TDataSource* master, bool cached)
    {
        auto ds = std::make_unique<TpFIBDataSet>(QStringLiteral("fdsRawQlt"));
        ds->SetDatabase(db);
        ds->SetTransaction(tr);
        // ID is not a column of this table: the value comes from the master's current row through
        // the data source, so the detail is read anew when the master moves.
        ds->SetSelectSQL(QStringLiteral("select RAW_ID, QLT_ID, VAL from RAW_QLT where RAW_ID = :ID order by QLT_ID"));
        ds->SetUpdateSQL(QStringLiteral("update RAW_QLT set VAL = :VAL where RAW_ID = :OLD_RAW_ID and QLT_ID = :OLD_QLT_ID"));
        ds->Updates().SetCachedUpdates(cached);
        ds->SetDataSource(master);
        return ds;
    }
    QVariant ScalarA(const QString& sql) { return ScalarSql(A.get(), sql); }

    testing_support::TFbServerEnv Env;
    QTemporaryDir Dir;
    QString ConnectString;
    std::unique_ptr<TFbDatabase> A, B; // the two workstations
};

// Names the runs by path instead of by number. Any value other than Embedded is called Server, so
// a third path needs its own branch here, or two runs would have the same name, which GoogleTest
// rejects.
std::string PathName(const ::testing::TestParamInfo<TPath>& info)
{
    return info.param == TPath::Embedded ? "Embedded" : "Server";
}

} // namespace

TEST_P(SharedEditing, ASecondEditOfTheRowFailsAtOnceUntilTheFirstEnds)
{
    auto a = RawList(A.get());
    auto b = RawList(B.get());
    a->Open();
    b->Open();
    a->Edit();
    a->FieldByName(QStringLiteral("PRICE")).SetValue(15);
    try {
        // A's open edit holds a lock on the row in the database. B must hear of it here, before
        // anything is typed, and not at its Post.
        b->Edit();
        FAIL() << "the second workstation edits a row the first holds";
    } catch (const EFIBInterBaseError& e) {
        EXPECT_TRUE(e.IsLockConflict());
        EXPECT_EQ(e.Message(), kLocked);
    }
    // The refused Edit leaves B browsing, so it can simply try again later without a Cancel.
    EXPECT_EQ(b->State(), dsBrowse);
    a->Post(); // committed: the row is free and the edit starts from what A stored
    b->Edit();
    EXPECT_DOUBLE_EQ(b->FieldByName(QStringLiteral("PRICE")).AsFloat(), 15.0);
    b->Cancel(); // a cancelled edit lets the row go as well
    // This edit succeeds only if B's Cancel released the row; otherwise it throws and the test
    // fails.
    a->Edit();
    a->Cancel();
}

TEST_P(SharedEditing, AnEditStartsFromWhatTheOtherWorkstationCommitted)
{
    auto b = RawList(B.get());
    b->Open(); // B holds an older copy of the row
    auto a = RawList(A.get());
    a->Open();
    a->Edit();
    a->FieldByName(QStringLiteral("PRICE")).SetValue(77);
    a->Post();
    // B still shows 10, since A's commit does not change rows B has already read.
    EXPECT_DOUBLE_EQ(b->FieldByName(QStringLiteral("PRICE")).AsFloat(), 10.0);
    b->Edit(); // B changes only the name
    // Edit has read the row again. Without that, B's update would write its old 10 over A's 77,
    // although B only meant to change the name.
    EXPECT_DOUBLE_EQ(b->FieldByName(QStringLiteral("PRICE")).AsFloat(), 77.0);
    b->FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("Пшеница мягкая"));
    b->Post();
    EXPECT_DOUBLE_EQ(ScalarA(QStringLiteral("select PRICE from RAW where ID = 1")).toDouble(), 77.0);
    EXPECT_EQ(ScalarA(QStringLiteral("select NAME from RAW where ID = 1")).toString(), QStringLiteral("Пшеница мягкая"));
}

TEST_P(SharedEditing, ARowTheOtherDeletedLeavesTheViewAndNothingIsWritten)
{
    // Each way of meeting the deleted row: an edit, a post after the lock
    // ended, a refresh of the row, a cached change being applied.
    struct TCase {
        const char* Name;
        bool Cached;
        std::function<void(TpFIBDataSet& b, TFbTransaction& trB)> Before; // before A deletes row 2
        std::function<void(TpFIBDataSet& b)> Meet;
    };
    const TCase cases[] = {
        {"edit", false, [](TpFIBDataSet&, TFbTransaction&) {}, [](TpFIBDataSet& b) { b.Edit(); }},
        {"post", false,
         [](TpFIBDataSet& b, TFbTransaction& trB) {
             b.Edit();
             b.FieldByName(QStringLiteral("PRICE")).SetValue(99);
             trB.CommitRetaining(); // the module commits other work: the row lock ends
         },
         [](TpFIBDataSet& b) { b.Post(); }},
        {"refresh", false, [](TpFIBDataSet&, TFbTransaction&) {}, [](TpFIBDataSet& b) { b.RefreshRecord(); }},
        {"apply", true,
         [](TpFIBDataSet& b, TFbTransaction& trB) {
             b.Edit();
             b.FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("Пшеница новая"));
             b.Post(); // row 1 waits in the cache
             b.Next();
             b.Edit();
             b.FieldByName(QStringLiteral("PRICE")).SetValue(99);
             b.Post(); // and row 2
             // Ends any row lock the edits took, which would keep A from deleting row 2. The
             // changes themselves are in the dataset's cache and stay there.
             trB.CommitRetaining();
         },
         [](TpFIBDataSet& b) { b.ApplyUpdates(); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The previous case deleted row 2, so it is put back here. The statement also works on the
        // first pass, when the row is still there.
        ExecSql(A.get(), QStringLiteral("update or insert into RAW (ID, NAME, PRICE) values (2, 'Ячмень', 20) matching (ID)"));
        TFbTransaction trB(B.get());
        trB.SetReadCommitted();
        // Declared after trB and therefore destroyed before it, so the dataset does not outlive
        // the transaction it works in.
        auto b = RawList(B.get(), &trB);
        b->Updates().SetCachedUpdates(c.Cached);
        b->Open();
        // The cached case starts on row 1, since it changes that row first and reaches row 2 with
        // Next.
        if (!c.Cached)
            b->Locate(QStringLiteral("ID"), 2);
        c.Before(*b, trB);
        ExecSql(A.get(), QStringLiteral("delete from RAW where ID = 2"));
        try {
            c.Meet(*b);
            ADD_FAILURE() << "no word about the deleted row";
        } catch (const ERecordDeleted& e) {
            EXPECT_EQ(e.Message(), kDeleted);
        }
        EXPECT_EQ(b->State(), dsBrowse);
        // Three rows less the deleted one, counted in the set B already has: it was not reopened,
        // so meeting the deletion must have taken the row out.
        EXPECT_EQ(b->RecordCount(), 2);
        EXPECT_FALSE(b->Locate(QStringLiteral("ID"), 2));
        if (c.Cached) {
            // The other change stays pending and is written by the next apply.
            EXPECT_TRUE(b->Updates().UpdatesPending());
            // A still reads the old name: whatever the failed apply did for row 1 has not been
            // committed.
            EXPECT_EQ(ScalarA(QStringLiteral("select NAME from RAW where ID = 1")).toString(), QStringLiteral("Пшеница"));
            b->ApplyUpdates();
        }
        trB.Commit();
        // A count of 0 converts to false: B's pending change must not have brought the deleted row
        // back.
        EXPECT_FALSE(ScalarA(QStringLiteral("select count(*) from RAW where ID = 2")).toBool());
        if (c.Cached) {
            EXPECT_EQ(ScalarA(QStringLiteral("select NAME from RAW where ID = 1")).toString(), QStringLiteral("Пшеница новая"));
            // Puts the name back, so that the list can grow without later cases depending on this
            // one.
            ExecSql(A.get(), QStringLiteral("update RAW set NAME = 'Пшеница' where ID = 1"));
        }
    }
}

TEST_P(SharedEditing, AMasterMoveSavesTheDetailFirstOrStays)
{
    // The detail's edit, unposted or waiting in the cache, is written before
    // the master leaves its row; when it cannot be written the master stays.
    for (const bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "cached" : "posted at once");
        TFbTransaction tr(A.get());
        tr.SetReadCommitted();
        auto master = RawList(A.get(), &tr);
        TDataSource masterSource(master.get());
        auto detail = QltDetail(A.get(), &tr, &masterSource, cached);
        master->Open();
        detail->Open();
        // A different row for each pass: the first stores 77 in row 7, so a second pass on the
        // same row would find 77 even if it had written nothing.
        const int qlt = cached ? 17 : 7;
        ASSERT_TRUE(detail->Locate(QStringLiteral("QLT_ID"), qlt));
        detail->Edit();
        detail->FieldByName(QStringLiteral("VAL")).SetValue(77);
        if (cached)
            detail->Post();
        // Uncached, the detail is still being edited, so the move has to post it. Cached, Post
        // only put the change in the cache, so the move has to apply it. The checks after it are
        // the same for both.
        master->Next();
        EXPECT_EQ(master->FieldByName(QStringLiteral("ID")).AsInteger(), 2);
        // Raw 2 has a single quality row and raw 1 has two, so this count shows that the detail
        // followed the master.
        EXPECT_EQ(detail->RecordCount(), 1);
        EXPECT_FALSE(detail->Updates().UpdatesPending());
        // B sees only committed data, so the commit has to come before its query.
        tr.Commit();
        EXPECT_DOUBLE_EQ(ScalarSql(B.get(), QStringLiteral("select VAL from RAW_QLT where RAW_ID = 1 and QLT_ID = %1").arg(qlt)).toDouble(), 77.0);

        // A value the database refuses: the master stays on its row.
        master->First();
        ASSERT_TRUE(detail->Locate(QStringLiteral("QLT_ID"), qlt));
        detail->Edit();
        // The table's check refuses negative values. In the cached pass Post does not reach the
        // database and so does not fail; in both passes the refusal comes out of the master's
        // Next.
        detail->FieldByName(QStringLiteral("VAL")).SetValue(-1);
        if (cached)
            detail->Post();
        EXPECT_THROW(master->Next(), EInputRefused);
        EXPECT_EQ(master->FieldByName(QStringLiteral("ID")).AsInteger(), 1);
        // Two rows and the value -1 show that the detail was not read again and that the refused
        // input is still there to be corrected.
        EXPECT_EQ(detail->RecordCount(), 2);
        EXPECT_DOUBLE_EQ(detail->FieldByName(QStringLiteral("VAL")).AsFloat(), -1.0);
        EXPECT_EQ(detail->Updates().UpdatesPending() || detail->IsEditing(), true);
        // Cancel drops an open edit and CancelUpdates a cached change; calling both covers either
        // pass. With the -1 left in place the next move would be refused again.
        detail->Cancel();
        detail->Updates().CancelUpdates();
        master->Next();
        EXPECT_EQ(master->FieldByName(QStringLiteral("ID")).AsInteger(), 2);
        tr.Commit();
    }
}

TEST_P(SharedEditing, RefreshAndCloseRefuseToDropCachedChanges)
{
    auto b = RawList(B.get());
    b->Updates().SetCachedUpdates(true);
    b->Open();
    b->Edit();
    b->FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("В кэше"));
    b->Post();
    // Refresh and Close get the same checks in turn. The first refusal has to leave the dataset
    // open with its change intact, or the second call would have nothing to refuse.
    for (const auto& drop : {std::function<void()>([&] { b->Refresh(); }), std::function<void()>([&] { b->Close(); })}) {
        try {
            drop();
            ADD_FAILURE() << "cached changes dropped";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Изменения не сохранены. Сохраните или отмените их."));
        }
        EXPECT_TRUE(b->Active());
        EXPECT_TRUE(b->Updates().UpdatesPending());
        EXPECT_EQ(b->FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("В кэше"));
    }
    b->Updates().CancelUpdates(); // what a caller that means to discard does
    b->Refresh();
    // Once the change is discarded, the same Refresh goes through and brings back the name stored
    // in the database.
    EXPECT_EQ(b->FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("Пшеница"));
    b->Close();
    EXPECT_FALSE(b->Active());
}

TEST_P(SharedEditing, ALookupShowsWhatItsSourceHoldsNow)
{
    // Declared before prices, whose lookup field points to it, so it is destroyed after it.
    TpFIBDataSet currency(QStringLiteral("fdsCurrency"));
    currency.SetDatabase(A.get());
    currency.SetSelectSQL(QStringLiteral("select ID, CODE from CURRENCY order by ID"));
    currency.SetUpdateSQL(QStringLiteral("update CURRENCY set CODE = :CODE where ID = :OLD_ID"));
    TpFIBDataSet prices(QStringLiteral("fdsPrices"));
    prices.SetDatabase(A.get());
    prices.SetSelectSQL(QStringLiteral("select ID, RAW_ID, CURRENCY_ID, PRICE from PRICES order by ID"));
    // This field is not in the select, so it is added by hand. Its value is found by looking up
    // the row's CURRENCY_ID among the IDs of the other dataset and taking CODE: the first price
    // has currency 1 and shows USD.
    prices.AddField(QStringLiteral("CURRENCY_CODE"), ftWideString, 3, fkLookup)
        .SetLookup(QStringLiteral("CURRENCY_ID"), &currency, QStringLiteral("ID"), QStringLiteral("CODE"));
    TDataSource source(&prices);
    TDataSetTableModel model(&source);
    currency.Open();
    prices.Open();
    const int codeColumn = model.ColumnOfField(QStringLiteral("CURRENCY_CODE"));
    ASSERT_GE(codeColumn, 0);
    auto shown = [&](int row) { return model.data(model.index(row, codeColumn)).toString(); };
    EXPECT_EQ(shown(0), QStringLiteral("USD"));
    EXPECT_EQ(shown(2), QStringLiteral("USD"));

    ExecSql(B.get(), QStringLiteral("update CURRENCY set CODE = 'EUR' where ID = 1")); // the other workstation
    // Only the currencies are read again. The prices stay as they are, so the new code can reach
    // the field and the model only through the lookup.
    currency.Refresh();
    EXPECT_EQ(prices.FieldByName(QStringLiteral("CURRENCY_CODE")).AsString(), QStringLiteral("EUR"));
    EXPECT_EQ(shown(0), QStringLiteral("EUR"));
    EXPECT_EQ(shown(2), QStringLiteral("EUR"));

    ASSERT_TRUE(currency.Locate(QStringLiteral("ID"), 2)); // an edit here
    currency.Edit();
    currency.FieldByName(QStringLiteral("CODE")).SetValue(QStringLiteral("KZT"));
    currency.Post();
    // The second price has currency 2; the change made in this program has to show without any
    // refresh.
    EXPECT_EQ(shown(1), QStringLiteral("KZT"));

    currency.Close();
    // With its source closed the lookup has to show nothing, not the last code it found.
    EXPECT_EQ(shown(0), QString());
}

TEST_P(SharedEditing, MemoTextIsReadWhenAFieldAsksForIt)
{
    TFbTransaction tr(B.get());
    tr.SetReadCommitted();
    TpFIBDataSet ds;
    ds.SetDatabase(B.get());
    ds.SetTransaction(&tr);
    ds.SetSelectSQL(QStringLiteral("select ID, NOTE from RAW order by ID"));
    ds.Open();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NOTE")).DataType(), ftMemo);
    EXPECT_FALSE(ds.FieldByName(QStringLiteral("NOTE")).IsNull());
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NOTE")).AsString(), QStringLiteral("Мягкая"));
    // At this point the text of row 3 has not been asked for, so the check after Last shows that
    // it can still be read once the first transaction is over.
    tr.Commit(); // read later, after the transaction of the fetch ended
    ds.Last();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NOTE")).AsString(), QStringLiteral("Шрот"));
    ds.Prior();
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("NOTE")).IsNull());
    // Sorting, filtering and searching read the texts they compare.
    ds.Filtering().SetSortOrder(QStringLiteral("NOTE desc"));
    ds.First();
    // In descending order the note of ID 3 comes before that of ID 1, and the null note of ID 2
    // must not come ahead of them.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID")).AsInteger(), 3);
    EXPECT_TRUE(ds.Locate(QStringLiteral("NOTE"), QStringLiteral("Мягкая")));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID")).AsInteger(), 1);
    ds.Filtering().SetFilter(QStringLiteral("NOTE = 'Шрот'"));
    ds.Filtering().SetFiltered(true);
    EXPECT_EQ(ds.RecordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Paths, SharedEditing, ::testing::Values(TPath::Embedded, TPath::Server), PathName);
