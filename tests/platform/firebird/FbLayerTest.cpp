/*
 * Runs the database layer against a loaded Firebird engine, and its text helpers (connection
 * strings, parameter markers, script splitting) with no database at all. The fixture tests work on
 * Db, an attachment already open on the file DbFile, and put extra files into Dir. What Exec sets
 * up has to be committed by the time it returns, since other transactions and even other
 * attachments read it afterwards. A query made without a transaction works in the database's
 * default one, while tests about isolation, locks or lifetime make their own. Failures of the
 * layer and of the engine arrive as exceptions, which the tests catch by type.
 */
#include "FbTestDb.h"

#include "platform/firebird/FbConnectString.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbScript.h"
#include "platform/firebird/FbServices.h"

#include <QFile>

namespace {

class FbLayer : public FbTestBase {};

// ReadFileODS takes nothing but a file name, so it is checked with the attachment closed and must
// agree with what the open database reported. The value 120 ties the test to one engine
// generation: another engine creates files of another structure and fails here.
TEST_F(FbLayer, CreatesAndReadsOnDiskStructureOfTheLoadedEngine)
{
    EXPECT_TRUE(Db->Connected());
    EXPECT_EQ(Db->ODSVersion(), testing_support::FbClient().EngineODS());
    EXPECT_EQ(testing_support::FbClient().EngineODS(), 120); // Firebird 3.0
    Db->Close();
    EXPECT_EQ(ReadFileODS(DbFile), 120);
    QFile junk(Dir.filePath(QStringLiteral("junk.fdb")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The junk has 4096 bytes, so it is refused for its content and not for being empty.
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    EXPECT_THROW(ReadFileODS(junk.fileName()), EFIBError);
    EXPECT_THROW(ReadFileODS(Dir.filePath(QStringLiteral("missing.fdb"))), EFIBError);
}

// AttachmentUserName() is worked out from the settings before anything is opened: a local file
// without a user gives SYSDBA, a given user is kept, and a server's database without a user gives
// an empty name. The query then asks the engine whom it really attached.
TEST_F(FbLayer, ALocalFileOpenedWithoutAUserIsOpenedAsItsOwner)
{
    Db->Close();
    TFbDatabase local{testing_support::FbClient()};
    local.SetDatabaseName(DbFile);
    EXPECT_EQ(local.AttachmentUserName(), QStringLiteral("SYSDBA"));
    local.Open();
    TFbTransaction tr(&local);
    tr.StartTransaction();
    TFbQuery q(&local, &tr);
    q.SetSQL(QStringLiteral("select current_user from rdb$database"));
    q.ExecQuery();
    EXPECT_EQ(q.Fields(0).AsString().trimmed(), QStringLiteral("SYSDBA"));
    tr.Commit();
    // A user that is given, and a server's database, keep their user.
    local.SetUserName(QStringLiteral("ALICE"));
    EXPECT_EQ(local.AttachmentUserName(), QStringLiteral("ALICE"));
    TFbDatabase remote{testing_support::FbClient()};
    // This name is parsed and not opened, so no such server is needed.
    remote.SetDatabaseName(QStringLiteral("srv:/data/x.fdb"));
    EXPECT_EQ(remote.AttachmentUserName(), QString());
}

// Column is pasted into the SQL, Value is bound as the parameter, and the type of Expected decides
// which accessor reads the column back.
struct TParamCase {
    const char* Column;
    QVariant Value;
    QVariant Expected; // invalid: NULL expected
};

TEST_F(FbLayer, BindsEveryParameterKindAndReadsTypedColumns)
{
    // Every case fills K and one other column, so the rest of its row stays NULL.
    Exec(QStringLiteral("create table T (K integer, I integer, B bigint, D double precision, N numeric(15,4), "
                        "S varchar(50), C char(5), DT date, TM time, TS timestamp, BL boolean, "
                        "TXT blob sub_type text, BIN blob sub_type binary, OCT varchar(8) character set octets)"));
    // 100,000 bytes exceed the 65,535 a single blob segment can hold, so the value has to be
    // written and read in pieces. As 7 and 256 share no factor, the pattern runs through all 256
    // byte values, zero included: index 36 gives 252, index 37 gives 259, which wraps to 3.
    QByteArray big(100000, '\0');
    for (int i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7);
    // Each character takes two bytes, so a piece of an odd length, such as 65,535, ends inside a
    // character. Decoding piece by piece would damage the text there.
    const QString longText = QString(40000, QChar(0x0416)); // 80,000 bytes of UTF-8
    const QDateTime ts(QDate(2024, 2, 29), QTime(13, 45, 59, 123));
    // Null and empty strings are both stored as NULL, while a single blank survives. Numbers bound
    // to dates count days from 30 December 1899: 2.5 is two days on, 1 January 1900, and half a
    // day, 12:00. The char(5) case expects "ab" back without the blanks that pad it.
    const std::vector<TParamCase> cases = {
        {"I", 42, 42},
        {"I", -7, -7},
        {"I", true, 1},
        {"B", Q_INT64_C(9000000000), Q_INT64_C(9000000000)},
        {"D", 1.5, 1.5},
        {"D", 42, 42.0},
        {"N", 12.3456, 12.3456},
        {"S", QStringLiteral("Пшеница"), QStringLiteral("Пшеница")},
        {"S", QStringLiteral(" "), QStringLiteral(" ")},
        {"S", QString(), QVariant()},
        {"S", QStringLiteral(""), QVariant()},
        {"S", 15, QStringLiteral("15")},
        {"C", QStringLiteral("ab"), QStringLiteral("ab")},
        {"DT", QDate(1999, 12, 31), QDate(1999, 12, 31)},
        {"DT", 45000.0, QDate(2023, 3, 15)}, // a day number
        {"TM", QTime(23, 59, 58, 500), QTime(23, 59, 58, 500)},
        {"TS", ts, ts},
        {"TS", 2.5, QDateTime(QDate(1900, 1, 1), QTime(12, 0))},
        {"BL", true, true},
        {"BL", false, false},
        {"TXT", longText, longText},
        {"TXT", QStringLiteral(""), QVariant()},
        {"BIN", big, big},
        {"OCT", QByteArray("\x01\x02\x00\xff", 4), QByteArray("\x01\x02\x00\xff", 4)},
        {"I", QVariant(), QVariant()},
    };
    // One transaction serves the inserts and the selects, so each select sees the row just added
    // although nothing is committed yet.
    TFbTransaction tr(Db.get());
    tr.SetReadCommitted();
    tr.StartTransaction();
    for (size_t k = 0; k < cases.size(); ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(std::string(c.Column) + " case " + std::to_string(k));
        TFbQuery ins(Db.get(), &tr);
        // A parameter can stand for a value but not for a column name, hence the pasted %1. K
        // receives the case index, which lets the select below find exactly this row.
        ins.SetSQL(QStringLiteral("insert into T (K, %1) values (:k, :v)").arg(QLatin1String(c.Column)));
        ins.SetParam(0, static_cast<int>(k));
        ins.SetParam(1, c.Value);
        ins.ExecQuery();
        EXPECT_EQ(ins.RowsAffected(), 1);
        TFbQuery sel(Db.get(), &tr);
        sel.SetSQL(QStringLiteral("select %1 from T where K = ?").arg(QLatin1String(c.Column)));
        sel.SetParam(0, static_cast<int>(k));
        sel.ExecQuery();
        ASSERT_FALSE(sel.Eof());
        const TFbField& f = sel.Fields(0);
        if (!c.Expected.isValid()) {
            EXPECT_TRUE(f.IsNull());
            // A NULL case ends here and skips the check below that no second row follows.
            continue;
        }
        ASSERT_FALSE(f.IsNull());
        // Reading through the accessor of the expected type tests the conversion too: 42 bound to
        // the double column must come back as 42.0 through AsDouble(). Strings take the default
        // branch.
        switch (c.Expected.typeId()) {
        case QMetaType::Double: EXPECT_DOUBLE_EQ(f.AsDouble(), c.Expected.toDouble()); break;
        case QMetaType::QDate: EXPECT_EQ(f.AsDate(), c.Expected.toDate()); break;
        case QMetaType::QTime: EXPECT_EQ(f.AsTime(), c.Expected.toTime()); break;
        case QMetaType::QDateTime: EXPECT_EQ(f.AsDateTime(), c.Expected.toDateTime()); break;
        case QMetaType::QByteArray: EXPECT_EQ(f.AsBytes(), c.Expected.toByteArray()); break;
        case QMetaType::Bool: EXPECT_EQ(f.AsBoolean(), c.Expected.toBool()); break;
        case QMetaType::LongLong: EXPECT_EQ(f.AsInt64(), c.Expected.toLongLong()); break;
        case QMetaType::Int: EXPECT_EQ(f.AsInteger(), c.Expected.toInt()); break;
        default: EXPECT_EQ(f.AsString(), c.Expected.toString()); break;
        }
        sel.Next();
        EXPECT_TRUE(sel.Eof());
    }
    tr.Commit();
}

TEST_F(FbLayer, TypedColumnsDescribeTheirKind)
{
    Exec(QStringLiteral("create table T (I integer, B bigint, N numeric(9,2), S varchar(10), DT date, TXT blob sub_type text)"));
    TFbQuery q(Db.get());
    q.SetSQL(QStringLiteral("select I, B, N, S as ALIAS_S, DT, TXT from T"));
    // Column descriptions are there after Prepare(), before anything has run.
    q.Prepare();
    const std::vector<TFbFieldType> kinds = {TFbFieldType::Integer, TFbFieldType::BigInt, TFbFieldType::Numeric,
                                             TFbFieldType::VarChar, TFbFieldType::Date, TFbFieldType::MemoBlob};
    ASSERT_EQ(q.FieldCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(q.Fields(i).FieldType(), kinds[static_cast<size_t>(i)]) << i;
    // numeric(9,2) is an integer with a decimal exponent, so 12.34 is held as 1234 with scale -2.
    EXPECT_EQ(q.Fields(2).Scale(), -2);
    // The lookup goes by the alias in any case of letters, whereas FieldName() gives the column of
    // the table behind it.
    EXPECT_EQ(q.FieldByName(QStringLiteral("alias_s")).FieldName(), QStringLiteral("S"));
    EXPECT_EQ(q.Fields(0).RelationName(), QStringLiteral("T"));
    EXPECT_EQ(q.StatementType(), TFbStatementType::Select);
    EXPECT_THROW(q.FieldByName(QStringLiteral("nope")), EFIBError);
    q.ExecQuery();
    EXPECT_TRUE(q.Eof());
    // Commit() throws on a transaction that is not active, so this line also shows that the
    // default one was running for q.
    Db->DefaultTransaction()->Commit();
}

// The refusal must come from Prepare() and name the column in quotes. Otherwise the array would
// pass for a NULL and the loss would go unnoticed.
TEST_F(FbLayer, AColumnOfAnUnreadableTypeFailsAtPrepare)
{
    Exec(QStringLiteral("create table T (ID integer, A integer [3])"));
    Exec(QStringLiteral("insert into T (ID) values (1)"));
    TFbQuery q(Db.get());
    q.SetSQL(QStringLiteral("select ID, A from T"));
    try {
        q.Prepare();
        ADD_FAILURE() << "an array column would come back as NULL";
    } catch (const EFIBError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("\"A\""))) << e.Message().toStdString();
    }
    EXPECT_FALSE(q.Prepared());
    // The failed Prepare() leaves the query usable: new SQL is set and ExecQuery() prepares it by
    // itself.
    q.SetSQL(QStringLiteral("select ID from T"));
    q.ExecQuery();
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
    Db->DefaultTransaction()->Commit();
}

TEST_F(FbLayer, BlobsLeftUnreadAreReadByIdLaterInAnotherTransaction)
{
    Exec(QStringLiteral("create table T (A integer, TXT blob sub_type text, BIN blob sub_type binary)"));
    Exec(QStringLiteral("insert into T values (1, 'Премикс', x'00FF10')"));
    Exec(QStringLiteral("insert into T values (2, null, null)"));
    TFbTransaction tr(Db.get());
    tr.SetReadCommitted();
    tr.StartTransaction();
    TFbQuery q(Db.get(), &tr);
    // With fetching off, a filled blob is neither NULL nor has a value; its id is all the row
    // carries. A NULL blob differs by IsNull() and an id of 0.
    q.SetFetchBlobs(false);
    q.SetSQL(QStringLiteral("select A, TXT, BIN from T order by A"));
    q.ExecQuery();
    EXPECT_FALSE(q.Fields(1).IsNull());
    EXPECT_FALSE(q.Fields(1).Value().isValid());
    // The ids are copied before Next(), which replaces the current row.
    const quint64 text = q.Fields(1).BlobId(), bytes = q.Fields(2).BlobId();
    EXPECT_NE(text, 0u);
    q.Next();
    EXPECT_TRUE(q.Fields(1).IsNull());
    EXPECT_EQ(q.Fields(1).BlobId(), 0u);
    tr.Commit();
    TFbTransaction later(Db.get());
    later.SetReadCommitted();
    later.StartTransaction();
    // The last argument chooses the result: true decodes to a string, false gives the raw bytes.
    // The expected bytes below need their length of 3, because the first one is zero and would end
    // a plain C string.
    EXPECT_EQ(ReadFbBlob(Db.get(), &later, text, true), QVariant(QStringLiteral("Премикс")));
    EXPECT_EQ(ReadFbBlob(Db.get(), &later, bytes, false), QVariant(QByteArray("\x00\xff\x10", 3)));
    later.Commit();
    EXPECT_THROW(ReadFbBlob(Db.get(), &later, text, true), EFIBError); // not active
}

TEST_F(FbLayer, PreparedStatementRunsManyTimesAndParamsByName)
{
    Exec(QStringLiteral("create table T (A integer, B varchar(20))"));
    TFbTransaction tr(Db.get());
    tr.StartTransaction();
    TFbQuery ins(Db.get(), &tr);
    // Both marker styles, :a and ?name, give a named parameter. The one in the trailing comment
    // must not count, so two remain.
    ins.SetSQL(QStringLiteral("insert into T (A, B) values (:a, ?name) -- :not_a_param\n"));
    EXPECT_EQ(ins.ParamCount(), 2);
    EXPECT_EQ(ins.ParamNames(), (QStringList{QStringLiteral("a"), QStringLiteral("name")}));
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(ins.ParamByName(QStringLiteral("A"), i));
        // Even rows bind a number to the varchar column and odd rows a text such as "x99". Digits
        // sort before "x", so max(B) below is "x99"; the numbers 0 to 99 add up to 4950.
        ins.SetParam(1, i % 2 ? QVariant(QStringLiteral("x%1").arg(i)) : QVariant(i));
        ins.ExecQuery();
    }
    // An unknown name is reported by the result, not by an exception.
    EXPECT_FALSE(ins.ParamByName(QStringLiteral("zzz"), 1));
    TFbQuery sum(Db.get(), &tr);
    sum.SetSQL(QStringLiteral("select count(*), sum(A), max(B) from T where B <> ':a'"));
    sum.ExecQuery();
    EXPECT_EQ(sum.Fields(0).AsInteger(), 100);
    EXPECT_EQ(sum.Fields(1).AsInt64(), 4950);
    EXPECT_EQ(sum.Fields(2).AsString(), QStringLiteral("x99"));
    tr.Commit();
}

TEST_F(FbLayer, ValuesOfTheCurrentRowOutliveTheTransaction)
{
    Exec(QStringLiteral("create table T (A integer, TXT blob sub_type text)"));
    Exec(QStringLiteral("insert into T values (1, 'first')"));
    Exec(QStringLiteral("insert into T values (2, 'second')"));
    TFbTransaction tr(Db.get());
    tr.StartTransaction();
    TFbQuery q(Db.get(), &tr);
    q.SetSQL(QStringLiteral("select A, TXT from T order by A"));
    q.ExecQuery();
    ASSERT_FALSE(q.Eof());
    // The commit ends the cursor, yet the row fetched by ExecQuery() stays readable, blob text
    // included, because blobs are fetched with the row unless SetFetchBlobs(false) is called.
    tr.Commit();
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
    EXPECT_EQ(q.Fields(1).AsString(), QStringLiteral("first"));
}

TEST_F(FbLayer, TransactionsIsolateUntilCommitAndRollBackOnDestruction)
{
    Exec(QStringLiteral("create table T (A integer)"));
    auto count = [&](TFbTransaction& tr) {
        TFbQuery q(Db.get(), &tr);
        q.SetSQL(QStringLiteral("select count(*) from T"));
        q.ExecQuery();
        return q.Fields(0).AsInteger();
    };
    TFbTransaction reader(Db.get());
    // The reader has to be read committed: a snapshot taken at its start would still count 0 after
    // the writer's commit further down.
    reader.SetReadCommitted();
    reader.StartTransaction();
    {
        TFbTransaction writer(Db.get());
        writer.SetReadCommitted();
        writer.StartTransaction();
        TFbQuery ins(Db.get(), &writer);
        ins.SetSQL(QStringLiteral("insert into T values (1)"));
        ins.ExecQuery();
        EXPECT_EQ(count(writer), 1);
        EXPECT_EQ(count(reader), 0);
        EXPECT_EQ(Db->Transactions().size(), 3u); // default, reader, writer
    } // rolled back here
    EXPECT_EQ(count(reader), 0);
    TFbTransaction writer(Db.get());
    writer.StartTransaction();
    TFbQuery ins(Db.get(), &writer);
    ins.SetSQL(QStringLiteral("insert into T values (2)"));
    ins.ExecQuery();
    // The row becomes visible to others while the transaction goes on. The reader then counts 1,
    // not 2, which shows that the first writer's row is gone.
    writer.CommitRetaining();
    EXPECT_TRUE(writer.Active());
    EXPECT_EQ(count(reader), 1);
    writer.Commit();
    EXPECT_FALSE(writer.Active());
    EXPECT_THROW(writer.Commit(), EFIBError);
    reader.Commit();
}

TEST_F(FbLayer, ServerErrorsCarryCodesAndMessages)
{
    struct TErrCase {
        const char* Sql;
        int SqlCode;
        long Gds;
    };
    // Both codes are needed to tell these apart: the first two share the engine code 335544569 and
    // differ in -104 and -204, while the first and third share -104 and differ in the engine code.
    const std::vector<TErrCase> cases = {
        {"selec 1 from rdb$database", -104, 335544569L},
        {"select * from NO_SUCH_TABLE", -204, 335544569L},
        {"select gen_id(NO_SUCH_GEN, 1) from rdb$database", -104, 335544343L},
        {"select 1/0 from rdb$database", -802, 335544321L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Sql);
        TFbQuery q(Db.get());
        q.SetSQL(QString::fromLatin1(c.Sql));
        try {
            // ExecQuery() prepares and runs, so one call meets errors of the text and those that
            // arise while a row is computed, such as 1/0.
            q.ExecQuery();
            ADD_FAILURE() << "no error";
        } catch (const EFIBInterBaseError& e) {
            EXPECT_EQ(e.SQLCode(), c.SqlCode);
            EXPECT_EQ(e.IBErrorCode(), c.Gds);
            EXPECT_FALSE(e.Message().isEmpty());
            EXPECT_EQ(e.ClassName(), QStringLiteral("EFIBInterBaseError"));
        }
    }
    // A message with non-Latin text comes back decoded.
    Exec(QStringLiteral("create exception E_TEST 'Ошибка'"));
    TFbQuery q(Db.get());
    q.SetSQL(QStringLiteral("execute block as begin exception E_TEST; end"));
    try {
        q.ExecQuery();
        ADD_FAILURE() << "no error";
    } catch (const EFIBInterBaseError& e) {
        EXPECT_EQ(e.SQLCode(), -836);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Ошибка"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("E_TEST")));
    }
}

TEST_F(FbLayer, MissingAndForeignFilesFailToOpen)
{
    TFbDatabase missing{testing_support::FbClient()};
    missing.SetDatabaseName(Dir.filePath(QStringLiteral("missing.fdb")));
    try {
        missing.Open();
        ADD_FAILURE() << "opened a missing file";
    } catch (const EFIBInterBaseError& e) {
        EXPECT_EQ(e.SQLCode(), -902);
    }
    QFile junk(Dir.filePath(QStringLiteral("junk.fdb")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(16384, 'x'));
    junk.close();
    TFbDatabase foreign{testing_support::FbClient()};
    foreign.SetDatabaseName(junk.fileName());
    EXPECT_THROW(foreign.Open(), EFIBInterBaseError);
    // A failed Open() must not leave the object looking connected.
    EXPECT_FALSE(foreign.Connected());
}

TEST_F(FbLayer, LockConflictBetweenTwoAttachmentsIsRecognisable)
{
    Exec(QStringLiteral("create table T (ID integer primary key, V integer)"));
    Exec(QStringLiteral("insert into T values (1, 0)"));
    TFbDatabase other{testing_support::FbClient()};
    other.SetDatabaseName(DbFile);
    other.Open();
    TFbTransaction t1(Db.get()), t2(&other);
    t1.SetReadCommitted();
    t2.SetReadCommitted();
    t1.StartTransaction();
    t2.StartTransaction();
    TFbQuery u1(Db.get(), &t1), u2(&other, &t2);
    u1.SetSQL(QStringLiteral("update T set V = 1 where ID = 1"));
    u2.SetSQL(QStringLiteral("update T set V = 2 where ID = 1"));
    // t1 stays open after this, so its uncommitted version of the row is what u2 and r3 run into.
    u1.ExecQuery();
    // A concurrent update of the same row fails at once (nowait).
    try {
        u2.ExecQuery();
        ADD_FAILURE() << "no conflict";
    } catch (const EFIBInterBaseError& e) {
        EXPECT_TRUE(e.IsLockConflict());
        EXPECT_EQ(e.SQLCode(), -913);
        EXPECT_EQ(e.IBErrorCode(), FbGds::Deadlock);
        // Deadlock is the leading code and the update conflict stands further on in the same
        // error, so HasGDSCode() has to search beyond the first code.
        EXPECT_TRUE(e.HasGDSCode(FbGds::UpdateConflict));
    }
    // A reader that wants no older record version meets the writer's lock.
    TFbTransaction t3(&other);
    // Raw parameters are given because SetReadCommitted() makes a reader that passes over
    // uncommitted work, as the isolation test shows.
    t3.TRParams() = QStringList{QStringLiteral("read_committed"), QStringLiteral("no_rec_version"), QStringLiteral("nowait")};
    t3.StartTransaction();
    TFbQuery r3(&other, &t3);
    r3.SetSQL(QStringLiteral("select V from T where ID = 1"));
    try {
        r3.ExecQuery();
        ADD_FAILURE() << "no conflict";
    } catch (const EFIBInterBaseError& e) {
        EXPECT_TRUE(e.IsLockConflict());
        EXPECT_TRUE(e.HasGDSCode(FbGds::ReadConflict));
    }
    // A failed statement does not end its transaction, so t3 and t2 still need their rollback.
    t3.Rollback();
    t1.Commit();
    t2.Rollback();
}

TEST_F(FbLayer, TransactionsDoNotWaitForARowUnlessTold)
{
    Exec(QStringLiteral("create table T (ID integer primary key, V integer)"));
    Exec(QStringLiteral("insert into T values (1, 0)"));
    TFbDatabase other{testing_support::FbClient()};
    other.SetDatabaseName(DbFile);
    other.Open();
    TFbTransaction holder(Db.get());
    holder.StartTransaction();
    TFbQuery hold(Db.get(), &holder);
    // "with lock" holds the row without changing it, from its fetch until holder ends.
    hold.SetSQL(QStringLiteral("select ID from T where ID = 1 with lock"));
    hold.ExecQuery();
    ASSERT_FALSE(hold.Eof());
    // A plain transaction and one with a lock timeout meet the held row: the
    // first fails at once, the second after waiting; both as a lock conflict.
    for (const int timeout : {0, 1}) {
        SCOPED_TRACE(timeout);
        TFbTransaction tr(&other); // no parameters
        tr.SetLockTimeout(timeout);
        tr.StartTransaction();
        TFbQuery u(&other, &tr);
        u.SetSQL(QStringLiteral("update T set V = 2 where ID = 1"));
        try {
            u.ExecQuery();
            ADD_FAILURE() << "no conflict";
        } catch (const EFIBInterBaseError& e) {
            EXPECT_TRUE(e.IsLockConflict()) << e.Message().toStdString();
        }
        tr.Rollback();
    }
    // Ending holder frees the row, so the same kind of update now goes through. Scalar then reads
    // 3 through the first attachment, which proves the commit.
    holder.Commit();
    TFbTransaction after(&other);
    after.SetLockTimeout(1);
    after.StartTransaction();
    TFbQuery u(&other, &after);
    u.SetSQL(QStringLiteral("update T set V = 3 where ID = 1"));
    u.ExecQuery();
    after.Commit();
    EXPECT_EQ(Scalar(QStringLiteral("select V from T")).toInt(), 3);
}

TEST_F(FbLayer, GeneratorsStepAndRead)
{
    Exec(QStringLiteral("create generator G_GEN"));
    // Gen_Id() adds the step and returns the new value: 0 + 1 = 1, then 1 + 10 = 11. A step of 0
    // reads without moving, and the name matches in any case.
    EXPECT_EQ(Db->Gen_Id(QStringLiteral("G_GEN"), 1), 1);
    EXPECT_EQ(Db->Gen_Id(QStringLiteral("G_GEN"), 10), 11);
    EXPECT_EQ(Db->Gen_Id(QStringLiteral("g_gen"), 0), 11);
}

TEST_F(FbLayer, CloseReleasesStatementsAndTransactions)
{
    Exec(QStringLiteral("create table T (A integer)"));
    TFbTransaction tr(Db.get());
    tr.StartTransaction();
    TFbQuery ins(Db.get(), &tr);
    ins.SetSQL(QStringLiteral("insert into T values (5)"));
    ins.ExecQuery();
    // The objects tr and ins outlive the connection but lose their handles. Finding 5 after
    // reopening proves that the row was committed and not rolled back.
    Db->Close(true); // commits what is active
    EXPECT_FALSE(tr.Active());
    EXPECT_FALSE(ins.Prepared());
    Db->Open();
    TFbQuery q(Db.get());
    q.SetSQL(QStringLiteral("select A from T"));
    q.ExecQuery();
    EXPECT_EQ(q.Fields(0).AsInteger(), 5);
    // The same prepared query runs again after a reconnection.
    ins.ExecQuery();
    // No Prepare() or StartTransaction() is repeated for ins and tr here; ExecQuery() sees to
    // both.
    EXPECT_EQ(ins.RowsAffected(), 1);
}

TEST_F(FbLayer, ServicesBackupRestoreValidateSweepAndWriteMode)
{
    Exec(QStringLiteral("create table T (A integer, S varchar(20))"));
    Exec(QStringLiteral("insert into T values (7, 'семь')"));
    // Validation needs the database to itself, so the fixture's attachment must be closed before
    // the services run.
    Db->Close();
    const QString backup = Dir.filePath(QStringLiteral("test.fbk"));
    TFbServiceManager svc(testing_support::FbClient(), DbFile, {}, {});
    QStringList lines;
    auto collect = [&](const QString& l) { lines << l; };
    svc.Backup(backup, true, true, collect);
    EXPECT_TRUE(QFile::exists(backup));
    EXPECT_FALSE(lines.isEmpty());
    const QString restored = Dir.filePath(QStringLiteral("restored.fdb"));
    // Cleared so that the lines of the backup cannot pass for output of the restore.
    lines.clear();
    TFbServiceManager(testing_support::FbClient(), restored, {}, {}).Restore(backup, true, true, {}, collect);
    EXPECT_FALSE(lines.isEmpty());
    TFbDatabase db2{testing_support::FbClient()};
    db2.SetDatabaseName(restored);
    db2.Open();
    TFbQuery q(&db2);
    q.SetSQL(QStringLiteral("select A, S from T"));
    q.ExecQuery();
    EXPECT_EQ(q.Fields(0).AsInteger(), 7);
    EXPECT_EQ(q.Fields(1).AsString(), QStringLiteral("семь"));
    db2.Close();
    // These calls have no result to compare; they pass by not throwing.
    svc.Repair(CheckDB | ValidateDB | ValidateFull, collect);
    svc.Repair(SweepDB, collect);
    svc.SetAsyncMode(false);
    svc.SetAsyncMode(true);
    // A missing database fails with the engine's error.
    TFbServiceManager missing(testing_support::FbClient(), Dir.filePath(QStringLiteral("missing.fdb")), {}, {});
    EXPECT_THROW(missing.Backup(Dir.filePath(QStringLiteral("m.fbk")), false, false, {}), EFIBInterBaseError);
}

TEST(FbConnectString, SplitsServerAndPath)
{
    struct C {
        const char* In;
        const char* Server;
        const char* Path;
    };
    // A single letter before a colon is a drive, so "C:\data\base.fdb" has no server, while
    // "srv:C:\data\base.fdb" splits at its first colon. A path that begins with a slash keeps its
    // colons. In the inet form host:3051 becomes host/3051, and the second slash of "//tmp"
    // belongs to the path.
    const C cases[] = {
        {"/data/base.fdb", "", "/data/base.fdb"},
        {"base.fdb", "", "base.fdb"},
        {"C:\\data\\base.fdb", "", "C:\\data\\base.fdb"},
        {"\\\\share\\base.fdb", "", "\\\\share\\base.fdb"},
        {"srv:C:\\data\\base.fdb", "srv", "C:\\data\\base.fdb"},
        {"srv:/data/base.fdb", "srv", "/data/base.fdb"},
        {"localhost/3051:/tmp/a.fdb", "localhost/3051", "/tmp/a.fdb"},
        {"inet://host:3051//tmp/a.fdb", "host/3051", "/tmp/a.fdb"},
        {"/data/odd:name.fdb", "", "/data/odd:name.fdb"},
    };
    for (const auto& c : cases) {
        const auto cs = TFbConnectString::Parse(QString::fromLatin1(c.In));
        EXPECT_EQ(cs.Server, QString::fromLatin1(c.Server)) << c.In;
        EXPECT_EQ(cs.Path, QString::fromLatin1(c.Path)) << c.In;
    }
}

TEST(FbParams, NamedParametersBecomePositional)
{
    QStringList names;
    // Names receives one entry per marker in order, empty for a bare "?", so positions and names
    // stay aligned. Text in quotes and comments is copied untouched.
    EXPECT_EQ(ConvertParamsToPositional(QStringLiteral("select ':x', \"a:b\" from t where a = :p and b = ?n and c = ? /* :q */"), &names),
              QStringLiteral("select ':x', \"a:b\" from t where a = ? and b = ? and c = ? /* :q */"));
    EXPECT_EQ(names, (QStringList{QStringLiteral("p"), QStringLiteral("n"), QString()}));
    // In a trigger body :a is a variable of the body, so the text must stay whole. The list still
    // holds three names from the call above and has to be emptied.
    EXPECT_EQ(ConvertParamsToPositional(QStringLiteral("create trigger x for t before insert as begin new.a = :a; end"), &names),
              QStringLiteral("create trigger x for t before insert as begin new.a = :a; end"));
    EXPECT_TRUE(names.isEmpty());
    // Comments before the first word do not hide a procedure body.
    const QString commented = QStringLiteral("/* header */ -- note\n  execute block as declare x int; begin x = :x; end");
    EXPECT_EQ(ConvertParamsToPositional(commented, &names), commented);
    EXPECT_TRUE(names.isEmpty());
}

TEST(FbScript, SplitsStatementsAndHonoursSetTerm)
{
    // Seven lines give four statements: comments are dropped, and both "set term" lines steer the
    // splitter without being returned. While "^" is the terminator, the semicolon after "exit"
    // stays inside the procedure; the quoted ';' splits nothing either.
    const QString script = QStringLiteral(
        "-- comment; with a semicolon\n"
        "create table A (X integer);\n"
        "insert into A values (';');/* ; */\n"
        "set term ^ ;\n"
        "create procedure P as begin exit; end^\n"
        "set term ; ^\n"
        "commit;\n");
    const QStringList s = SplitSqlScript(script);
    ASSERT_EQ(s.size(), 4);
    EXPECT_EQ(s[0], QStringLiteral("create table A (X integer)"));
    EXPECT_EQ(s[1], QStringLiteral("insert into A values (';')"));
    EXPECT_EQ(s[2], QStringLiteral("create procedure P as begin exit; end"));
    EXPECT_EQ(s[3], QStringLiteral("commit"));
}

} // namespace
