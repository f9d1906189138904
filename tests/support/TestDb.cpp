/*
 * Gives tests their Firebird databases, embedded or through a server, over one client shared by
 * the whole process. Connections are built on that client, which is loaded on first use. The SQL
 * shortcuts wrap each statement in its own transaction, so a later statement or connection sees
 * its result committed. Copies of the distribution database are trimmed with these same shortcuts
 * before a test gets them.
 */
#include "tests/support/TestDb.h"

#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"
#include "tests/support/TestSupport.h"

#include <QFile>

namespace testing_support {

namespace {
// The client of the test program, owned by it like a program's main owns
// its own; never destroyed, so that no release runs after the engine has
// shut down at exit.
TFbClient& OwnClient()
{
    static TFbClient* const client = new TFbClient();
    return *client;
}

::testing::AssertionResult EnsureLoaded()
{
    // Only a successful load is remembered: after a failure the next call tries again and returns
    // the error anew.
    TFbClient& client = OwnClient();
    if (client.IsLoaded())
        return ::testing::AssertionSuccess();
    QString error;
    if (client.Load({TFbClient::SystemLibraryName()}, &error))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << error.toStdString();
}
} // namespace

const TFbClient& FbClient()
{
    // The result is dropped here; a test that wants the reason for a failed load asks
    // LoadFbClient() first, as TFreshDbTest::SetUp does.
    EnsureLoaded();
    return OwnClient();
}

::testing::AssertionResult LoadFbClient() { return EnsureLoaded(); }

QString DistributionDb()
{
    return ProgramDir() + QStringLiteral("/PabulonOvrant-GlobDB.fdb");
}

::testing::AssertionResult CopyDistributionDb(const QString& target, bool withDemoRecipes, bool withDemoProgramme)
{
    // QFile::copy refuses to overwrite, so an old target has to go first.
    QFile::remove(target);
    if (!QFile::copy(DistributionDb(), target))
        return ::testing::AssertionFailure() << "cannot copy " << DistributionDb().toStdString() << " to " << target.toStdString();
    // The copy inherits the source's permissions; the owner needs write access for the deletions
    // below.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Without the demo recipes the programme goes too, whatever withDemoProgramme says; that flag
    // counts only when the recipes stay.
    if (!withDemoRecipes) {
        std::unique_ptr<TFbDatabase> db = OpenDb(target);
        ExecSql(db.get(), QStringLiteral("delete from DOC_DCT"));
        // The demo programme goes with its recipes.
        ExecSql(db.get(), QStringLiteral("delete from FEED_PRG_LIST"));
        // Their numbers are given again.
        ExecSql(db.get(), QStringLiteral("set generator NUM_SINGLE_RCP_GEN to 0"));
        ExecSql(db.get(), QStringLiteral("set generator NUM_SINGLE_PREMIX_GEN to 0"));
        ExecSql(db.get(), QStringLiteral("set generator NUM_SINGLE_RACION_GEN to 0"));
    } else if (!withDemoProgramme) {
        std::unique_ptr<TFbDatabase> db = OpenDb(target);
        // The recipes go first, while FEED_PRG_RCP can still tell which ones belong to the
        // programme.
        ExecSql(db.get(), QStringLiteral("delete from DOC_DCT where DOC_ID in (select RCP_ID from FEED_PRG_RCP)"));
        ExecSql(db.get(), QStringLiteral("delete from FEED_PRG_LIST"));
        // The numbers the programme's recipes took are given again.
        const int last =
            ScalarSql(db.get(), QStringLiteral("select coalesce(max(DOC_NUM), 0) from DOC_DCT where DOC_TYPE_ID = 21")).toInt();
        // The generator holds the last number given: if the highest one left is 12, the next
        // recipe gets 13; with none left, coalesce yields 0 and numbering starts at 1.
        ExecSql(db.get(), QStringLiteral("set generator NUM_SINGLE_RCP_GEN to %1").arg(last));
    }
    return ::testing::AssertionSuccess();
}

std::unique_ptr<TFbDatabase> OpenDb(const QString& file)
{
    auto db = std::make_unique<TFbDatabase>(FbClient());
    db->SetDatabaseName(file);
    db->Open();
    return db;
}

namespace {
void Run(TFbQuery& q, const QString& sql, const QVariantList& params)
{
    q.SetSQL(sql);
    // Parameters are bound by position from 0, so params[0] fills the first placeholder of the
    // statement.
    for (int i = 0; i < params.size(); ++i)
        q.SetParam(i, params[i]);
    q.ExecQuery();
}
} // namespace

void ExecSql(TFbDatabase* db, const QString& sql, const QVariantList& params)
{
    TFbTransaction tr(db);
    tr.StartTransaction();
    // Declared after the transaction, so the query is destroyed before the transaction it uses.
    TFbQuery q(db, &tr);
    Run(q, sql, params);
    tr.Commit();
}

QVariant ScalarSql(TFbDatabase* db, const QString& sql, const QVariantList& params)
{
    TFbTransaction tr(db);
    tr.SetReadCommitted();
    tr.StartTransaction();
    TFbQuery q(db, &tr);
    Run(q, sql, params);
    // The value is taken out while the cursor is open, before Close and Commit end the row it
    // comes from.
    const QVariant v = q.Eof() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    tr.Commit();
    return v;
}

TFbServerEnv FbServerEnv()
{
    TFbServerEnv env;
    env.Folder = qEnvironmentVariable("PABULON_FB_DIR");
    // Server is read only when a folder is named, so an empty Server covers either variable
    // missing and callers need to test just that one.
    if (!env.Folder.isEmpty())
        env.Server = qEnvironmentVariable("PABULON_FB_SERVER");
    env.User = qEnvironmentVariable("PABULON_FB_USER");
    env.Password = qEnvironmentVariable("PABULON_FB_PASSWORD");
    return env;
}

QString TFbServerEnv::CopyDistributionDb(const QString& fileName) const
{
    // The same path that ConnectString puts after the colon: with Server "h/3050", Folder "/srv"
    // and "a.fdb" the connection is "h/3050:/srv/a.fdb". A failed copy returns an empty path.
    const QString path = Folder + QLatin1Char('/') + fileName;
    QFile::remove(path);
    if (!QFile::copy(DistributionDb(), path))
        return {};
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

std::unique_ptr<TFbDatabase> TFbServerEnv::Open(const QString& fileName) const
{
    auto db = std::make_unique<TFbDatabase>(FbClient());
    db->SetDatabaseName(ConnectString(fileName));
    db->SetUserName(User);
    db->SetPassword(Password);
    db->Open();
    return db;
}

bool ServerTestsRequired()
{
    // Only the exact value "1" counts; "true" or "yes" leaves the tests skippable.
    return qEnvironmentVariable("PABULON_REQUIRE_SERVER_TESTS") == QLatin1String("1");
}

void TFreshDbTest::SetUp()
{
    // A failed ASSERT leaves SetUp at once and the test body is not run; TearDown still is, and
    // resetting a null Db does nothing.
    ASSERT_TRUE(LoadFbClient());
    ASSERT_TRUE(Dir.isValid());
    // Asked for here and not in a constructor, where a derived class's override would not be
    // reached yet.
    DbFile = Dir.filePath(DbFileName());
    Db = std::make_unique<TFbDatabase>(FbClient());
    Db->SetDatabaseName(DbFile);
    Db->CreateDatabase();
}

} // namespace testing_support
