// The upgrade mode of the program: "-perform_db_upgrade:<db>" with
// "-db_upgrade_script:<file>" upgrades the database and ends the process.
#include "SchemaSnapshot.h"

#include "core/VersionInfo.h"

#include "platform/firebird/FbDatabase.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a new fixture, and so its own Home with its own program folder and database path.
// The program runs as a separate process; the tests judge it by its exit code and by the files it
// leaves.
class UpgradeModeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no test starts without the
        // client library or the program.
        ASSERT_TRUE(testing_support::LoadFbClient());
        // A program folder of the test's own, so that the backup copies of
        // the runs stay here.
        Program = testing_support::MakeProgramFolder(Home.path()) + QStringLiteral("/pabulon");
        ASSERT_TRUE(QFile::exists(Program));
        // Just the path: each test builds the database itself, with the version it needs.
        Db = Home.path() + QStringLiteral("/old.fdb");
    }
    // Returns the exit code, or -1 after a crash, which no test expects. The wait is checked with
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    int Run(const QString& db)
    {
        QProcess p;
        p.setProcessEnvironment(testing_support::ProgramEnvironment(Home.path()));
        // Option and value form one argument, joined by the colon, and are passed as a list, so
        // blanks in a path need no quoting.
        p.start(Program, {QStringLiteral("-enjoy_the_silence"), QStringLiteral("-perform_db_upgrade:") + db,
                          QStringLiteral("-db_upgrade_script:") + QFileInfo(Program).absolutePath() + QStringLiteral("/sql/Upgrade.sql")});
        EXPECT_TRUE(p.waitForFinished(testing_support::kPatienceMs));
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    // Opens its own connection for each call and holds it no longer than the call, so none is left
    // open when the program runs next.
    QString Version()
    {
        const auto db = testing_support::OpenDb(Db);
        return testing_support::ScalarSql(db.get(), QStringLiteral("select version from app$version")).toString().trimmed();
    }
    // QTemporaryDir deletes the folder and its contents with the fixture.
    QTemporaryDir Home;
    QString Program;
    QString Db;
};

TEST_F(UpgradeModeTest, OldDatabaseIsUpgradedWithExitCode0)
{
    BuildDatabaseFromScripts(Db, FrozenSchemaFolder(QStringLiteral("1.0.0")), QStringLiteral("1.0.0.1"));
    EXPECT_EQ(Run(Db), 0);
    TAppVerInfo expected(QStringLiteral(PABULON_VERSION_TEXT));
    // The upgraded database is expected to have build 1, whatever build the program's own version
    // text names.
    expected.SetBuild(1);
    EXPECT_EQ(Version(), expected.AsString());
    EXPECT_TRUE(QFile::exists(Db + QStringLiteral(".DB-Upgrade.log")));
    // Needing nothing more is a success as well.
    EXPECT_EQ(Run(Db), 0);
}

TEST_F(UpgradeModeTest, UnknownVersionAndMissingFileEndWithExitCode1)
{
    // The schema is that of 1.0.0 and only the version stamp is unknown, so the refusal must come
    // from the version.
    BuildDatabaseFromScripts(Db, FrozenSchemaFolder(QStringLiteral("1.0.0")), QStringLiteral("0.5.0.1"));
    const TSchemaSnapshot before = ReadSchemaSnapshot(Db);
    EXPECT_EQ(Run(Db), 1);
    EXPECT_EQ(Version(), QStringLiteral("0.5.0.1"));
    EXPECT_TRUE(ReadSchemaSnapshot(Db) == before);
    EXPECT_FALSE(QFile::exists(Db + QStringLiteral(".B.log"))) << "nothing ran on the file";
    EXPECT_EQ(Run(Home.path() + QStringLiteral("/missing.fdb")), 1);
}

TEST_F(UpgradeModeTest, AFailedScriptLeavesTheDatabaseAsItWas)
{
    BuildDatabaseFromScripts(Db, FrozenSchemaFolder(QStringLiteral("1.0.0")), QStringLiteral("1.0.0.1"));
    const TSchemaSnapshot before = ReadSchemaSnapshot(Db);
    // The third statement fails.
    const QString script = Home.path() + QStringLiteral("/Failing.sql");
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Two tables are created before the misspelt "tabel", so there is work to undo when the
        // script stops.
        f.write("/* v.1.0.0.1 */\ncreate table T_FIRST (A integer);\ncreate table T_SECOND (A integer);\n"
                "create tabel T_THIRD (A integer);\ncreate table T_FOURTH (A integer);\n");
    }
    // Started by hand because Run names the program's own Upgrade.sql.
    QProcess p;
    p.setProcessEnvironment(testing_support::ProgramEnvironment(Home.path()));
    p.start(Program, {QStringLiteral("-enjoy_the_silence"), QStringLiteral("-perform_db_upgrade:") + Db,
                      QStringLiteral("-db_upgrade_script:") + script});
    ASSERT_TRUE(p.waitForFinished(testing_support::kPatienceMs));
    EXPECT_EQ(p.exitCode(), 1);
    // The copy made before the run is back, byte for byte.
    const QStringList copies = QDir(Home.path() + QStringLiteral("/bin/backup")).entryList(QDir::Files);
    // copies[0] below needs this check; it also shows that the run made exactly one copy.
    ASSERT_EQ(copies.size(), 1);
    QFile copy(Home.path() + QStringLiteral("/bin/backup/") + copies[0]), db(Db);
    // The bytes are compared before the database is opened again, since opening it may write to
    // the file.
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly) && db.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copy.readAll() == db.readAll());
    db.close();
    EXPECT_TRUE(ReadSchemaSnapshot(Db) == before);
    const auto opened = testing_support::OpenDb(Db);
    // Reads both columns as one string: the old version, then an upgrade_in_progress of 0.
    EXPECT_EQ(testing_support::ScalarSql(opened.get(), QStringLiteral("select version || '/' || upgrade_in_progress from app$version"))
                  .toString(),
              QStringLiteral("1.0.0.1/0"));
    EXPECT_TRUE(QFile::exists(Db + QStringLiteral(".DB-Upgrade.log")));
}

} // namespace
