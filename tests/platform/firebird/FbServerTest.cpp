// The server path: "host/port:path" through a Firebird server that the CI
// script starts on loopback (scripts/fbserver). Skipped without it, except
// under .ci/run, where a missing server fails.

#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbServices.h"
#include "platform/firebird/FbTransaction.h"
#include "tests/support/TestDb.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Runs tests against a real Firebird server, each on a database that SetUp creates there and
// TearDown drops. SetUp takes server, folder and login from the environment object and joins them
// into the "server:path" name that MakeDb gives to a connection. The tests open further
// connections to the same file, or to a restored copy of it, with the same login. A test that
// closes Db has to open it again before it ends, since TearDown drops the database only while Db
// is connected.
class FbServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::TFbServerEnv env;
        PABULON_NEED_FB_SERVER(env);
        Server = env.Server;
        Folder = env.Folder;
        User = env.User;
        Password = env.Password;
        ASSERT_TRUE(testing_support::LoadFbClient());
        // The process id keeps parallel runs apart. Tests within one process share the path, so
        // they rely on the drop between them.
        Path = Folder + QStringLiteral("/layer-%1.fdb").arg(QCoreApplication::applicationPid());
        Db = MakeDb();
        Db->CreateDatabase();
    }
    void TearDown() override
    {
        // Db is null when SetUp was skipped or failed before MakeDb, because gtest still calls
        // TearDown then.
        if (Db && Db->Connected())
            Db->DropDatabase();
    }
    std::unique_ptr<TFbDatabase> MakeDb()
    {
        auto db = std::make_unique<TFbDatabase>(testing_support::FbClient());
        db->SetDatabaseName(Server + QLatin1Char(':') + Path);
        db->SetUserName(User);
        db->SetPassword(Password);
        return db;
    }
    QString Server, Folder, User, Password, Path;
    std::unique_ptr<TFbDatabase> Db;
};

TEST_F(FbServer, StatementsBlobsGeneratorsAndConflictsOverTheWire)
{
    TFbTransaction ddl(Db.get());
    ddl.StartTransaction();
    TFbQuery create(Db.get(), &ddl);
    create.SetSQL(QStringLiteral("create table T (ID integer primary key, S varchar(20), B blob sub_type text)"));
    create.ExecQuery();
    create.SetSQL(QStringLiteral("create generator T_GEN"));
    create.ExecQuery();
    // Other transactions can use the new table and generator only after this commit.
    ddl.Commit();

    // In UTF-8 this is 100000 bytes, more than one blob segment of at most 65535 bytes can hold.
    const QString big(50000, QChar(0x0436));
    TFbTransaction tr(Db.get());
    tr.SetReadCommitted();
    tr.StartTransaction();
    TFbQuery ins(Db.get(), &tr);
    ins.SetSQL(QStringLiteral("insert into T (ID, S, B) values (?, ?, ?)"));
    // A new generator stepped by 1 gives 1, the ID that the later checks and updates count on.
    ins.SetParam(0, static_cast<int>(Db->Gen_Id(QStringLiteral("T_GEN"), 1)));
    ins.SetParam(1, QStringLiteral("Ячмень"));
    ins.SetParam(2, big);
    ins.ExecQuery();
    tr.Commit();

    TFbQuery sel(Db.get());
    sel.SetSQL(QStringLiteral("select ID, S, B, (select mon$remote_protocol from mon$attachments where mon$attachment_id = current_connection) P from T"));
    sel.ExecQuery();
    ASSERT_FALSE(sel.Eof());
    EXPECT_EQ(sel.Fields(0).AsInteger(), 1);
    EXPECT_EQ(sel.Fields(1).AsString(), QStringLiteral("Ячмень"));
    EXPECT_EQ(sel.Fields(2).AsString(), big);
    EXPECT_TRUE(sel.Fields(3).AsString().startsWith(QStringLiteral("TCP")));
    Db->DefaultTransaction()->Commit();

    auto other = MakeDb();
    other->Open();
    // u1 stays uncommitted while u2 updates the same row over another connection. The second
    // update has to fail rather than wait, as the rollback that would free the row comes later in
    // this same thread.
    TFbTransaction t1(Db.get()), t2(other.get());
    t1.SetReadCommitted();
    t2.SetReadCommitted();
    t1.StartTransaction();
    t2.StartTransaction();
    TFbQuery u1(Db.get(), &t1), u2(other.get(), &t2);
    u1.SetSQL(QStringLiteral("update T set S = 'a' where ID = 1"));
    u2.SetSQL(QStringLiteral("update T set S = 'b' where ID = 1"));
    u1.ExecQuery();
    try {
        u2.ExecQuery();
        ADD_FAILURE() << "no conflict";
    } catch (const EFIBInterBaseError& e) {
        EXPECT_TRUE(e.IsLockConflict());
    }
    t1.Rollback();
    t2.Rollback();
}

TEST_F(FbServer, ServicesRunOnTheServer)
{
    // Full validation needs the database to itself, so the fixture's connection is closed first.
    Db->Close();
    TFbServiceManager svc(testing_support::FbClient(), Server + QLatin1Char(':') + Path, User, Password);
    EXPECT_EQ(svc.DatabasePath(), Path);
    const QString backup = Path + QStringLiteral(".fbk");
    int lines = 0;
    svc.Backup(backup, true, true, [&](const QString&) { ++lines; });
    EXPECT_GT(lines, 0);
    svc.Repair(CheckDB | ValidateDB | ValidateFull, {});
    svc.SetAsyncMode(false);
    const QString restoredPath = Path + QStringLiteral(".restored.fdb");
    TFbServiceManager(testing_support::FbClient(), Server + QLatin1Char(':') + restoredPath, User, Password).Restore(backup, true, false, {}, {});
    // The file was written by the server; a local check finds it because the server runs on this
    // machine.
    EXPECT_TRUE(QFile::exists(restoredPath));
    QFile::remove(backup);
    auto restored = std::make_unique<TFbDatabase>(testing_support::FbClient());
    restored->SetDatabaseName(Server + QLatin1Char(':') + restoredPath);
    restored->SetUserName(User);
    restored->SetPassword(Password);
    restored->Open();
    restored->DropDatabase();
    // Connects again so that TearDown drops the database.
    Db->Open();
}

TEST_F(FbServer, AWrongPasswordIsRefused)
{
    TFbDatabase db{testing_support::FbClient()};
    db.SetDatabaseName(Server + QLatin1Char(':') + Path);
    // User and path are the right ones, so only the password can be the cause of the refusal.
    db.SetUserName(User);
    db.SetPassword(Password + QStringLiteral("x"));
    try {
        db.Open();
        ADD_FAILURE() << "opened with a wrong password";
    } catch (const EFIBInterBaseError& e) {
        EXPECT_EQ(e.SQLCode(), -902);
        EXPECT_FALSE(e.Message().contains(Password)); // credentials never travel into messages
    }
}

} // namespace
