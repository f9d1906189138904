// The upgrade mode of the program: "-perform_db_upgrade:<db>" with
// "-db_upgrade_script:<file>" upgrades the database and ends the process.
#include "SchemaSnapshot.h"

#include "core/VersionInfo.h"

#include "platform/firebird/FbDatabase.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class UpgradeModeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        Program = testing_support::ProgramDir() + QStringLiteral("/pabulon");
        ASSERT_TRUE(QFile::exists(Program));
        Db = Home.path() + QStringLiteral("/old.fdb");
    }
    int Run(const QString& db)
    {
        QProcess p;
        p.setProcessEnvironment(testing_support::ProgramEnvironment(Home.path()));
        p.start(Program, {QStringLiteral("-enjoy_the_silence"), QStringLiteral("-perform_db_upgrade:") + db,
                          QStringLiteral("-db_upgrade_script:") + testing_support::ProgramDir() + QStringLiteral("/sql/Upgrade.sql")});
        EXPECT_TRUE(p.waitForFinished(120000));
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    QString Version()
    {
        const auto db = testing_support::OpenDb(Db);
        return testing_support::ScalarSql(db.get(), QStringLiteral("select version from app$version")).toString().trimmed();
    }
    QTemporaryDir Home;
    QString Program;
    QString Db;
};

TEST_F(UpgradeModeTest, OldDatabaseIsUpgradedWithExitCode0)
{
    BuildDatabaseFromScripts(Db, FrozenSchemaFolder(QStringLiteral("1.0.0")), QStringLiteral("1.0.0.1"));
    EXPECT_EQ(Run(Db), 0);
    TAppVerInfo expected(QStringLiteral(PABULON_VERSION_TEXT));
    expected.SetBuild(1);
    EXPECT_EQ(Version(), expected.AsString());
    EXPECT_TRUE(QFile::exists(Db + QStringLiteral(".DB-Upgrade.log")));
    // Needing nothing more is a success as well.
    EXPECT_EQ(Run(Db), 0);
}

TEST_F(UpgradeModeTest, UnknownVersionAndMissingFileEndWithExitCode1)
{
    BuildDatabaseFromScripts(Db, FrozenSchemaFolder(QStringLiteral("1.0.0")), QStringLiteral("0.5.0.1"));
    const TSchemaSnapshot before = ReadSchemaSnapshot(Db);
    EXPECT_EQ(Run(Db), 1);
    EXPECT_EQ(Version(), QStringLiteral("0.5.0.1"));
    EXPECT_TRUE(ReadSchemaSnapshot(Db) == before);
    EXPECT_FALSE(QFile::exists(Db + QStringLiteral(".B.log"))) << "nothing ran on the file";
    EXPECT_EQ(Run(Home.path() + QStringLiteral("/missing.fdb")), 1);
}

} // namespace
