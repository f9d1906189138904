#include "FbTestDb.h"

#include "platform/firebird/FbError.h"

#include <memory>

namespace {

// The database of the fixture closed, so that other attachments open it.
class FbClient : public FbTestBase {
protected:
    void SetUp() override
    {
        FbTestBase::SetUp();
        Exec(QStringLiteral("create table T (K integer)"));
        Exec(QStringLiteral("insert into T values (7)"));
        Db->Close();
    }

    std::unique_ptr<TFbDatabase> Attach(const TFbClient& client) const
    {
        auto db = std::make_unique<TFbDatabase>(client);
        db->SetDatabaseName(DbFile);
        db->Open();
        return db;
    }
    static TFbClient LoadedClient()
    {
        TFbClient client;
        QString error;
        EXPECT_TRUE(client.Load({TFbClient::SystemLibraryName()}, &error)) << error.toStdString();
        return client;
    }
    // What the user reads and writes through `db`: a row added and the sum.
    static int AddAndSum(TFbDatabase& db, int value)
    {
        testing_support::ExecSql(&db, QStringLiteral("insert into T values (?)"), {value});
        return testing_support::ScalarSql(&db, QStringLiteral("select sum(K) from T")).toInt();
    }
};

TEST_F(FbClient, ClientsOfOneProcessAreIndependent)
{
    TFbClient other; // made anew: nothing loaded, whatever the test program's client has
    EXPECT_FALSE(other.IsLoaded());
    EXPECT_TRUE(testing_support::FbClient().IsLoaded());
    TFbDatabase db(other);
    db.SetDatabaseName(DbFile);
    try {
        db.Open();
        FAIL() << "opened through a client without a library";
    } catch (const EFIBError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The Firebird client library is not loaded"));
    }
    EXPECT_FALSE(db.Connected());

    // Loaded and let go again, it leaves the test program's databases alone.
    ASSERT_TRUE(other.Load({TFbClient::SystemLibraryName()}));
    EXPECT_EQ(other.EngineODS(), testing_support::FbClient().EngineODS());
    const std::unique_ptr<TFbDatabase> mine = Attach(testing_support::FbClient());
    const std::unique_ptr<TFbDatabase> theirs = Attach(other);
    other.Unload();
    EXPECT_FALSE(other.IsLoaded());
    EXPECT_EQ(other.EngineODS(), 0);
    EXPECT_TRUE(testing_support::FbClient().IsLoaded());
    EXPECT_EQ(AddAndSum(*mine, 1), 8);
    EXPECT_EQ(AddAndSum(*theirs, 2), 10);
}

TEST_F(FbClient, ADatabaseWorksAfterTheClientItWasGivenWentAway)
{
    std::unique_ptr<TFbDatabase> db;
    {
        const TFbClient client = LoadedClient();
        db = Attach(client);
    }
    // Its statements, transactions and blobs still run, and it opens again.
    EXPECT_EQ(AddAndSum(*db, 1), 8);
    db->Close();
    db->Open();
    EXPECT_EQ(AddAndSum(*db, 2), 10);
    db.reset();
}

TEST_F(FbClient, AnOpenAttachmentKeepsItsLibraryWhenTheClientLetsItGo)
{
    TFbClient client = LoadedClient();
    const std::unique_ptr<TFbDatabase> db = Attach(client);
    TFbTransaction tr(db.get());
    tr.StartTransaction();
    client.Unload();
    // The open attachment and its transaction work on; a new one needs the
    // library loaded again, and the one that was open opens with it too.
    TFbQuery q(db.get(), &tr);
    q.SetSQL(QStringLiteral("select K from T"));
    q.ExecQuery();
    EXPECT_EQ(q.Fields(0).AsInteger(), 7);
    tr.Commit();
    EXPECT_THROW(Attach(client), EFIBError);
    db->Close();
    EXPECT_THROW(db->Open(), EFIBError);
    ASSERT_TRUE(client.Load({TFbClient::SystemLibraryName()}));
    db->Open();
    EXPECT_EQ(AddAndSum(*db, 3), 10);
}

TEST_F(FbClient, CopiesShareOneClient)
{
    // A library the engine loads later (a database of another on-disk
    // structure) serves the next opening of its connections' databases.
    TFbClient engine;
    const TFbClient connection = engine;
    TFbDatabase db(connection);
    db.SetDatabaseName(DbFile);
    EXPECT_THROW(db.Open(), EFIBError);
    ASSERT_TRUE(engine.Load({TFbClient::SystemLibraryName()}));
    EXPECT_TRUE(connection.IsLoaded());
    EXPECT_EQ(connection.LibraryFile(), engine.LibraryFile());
    db.Open();
    EXPECT_EQ(AddAndSum(db, 1), 8);
}

} // namespace
