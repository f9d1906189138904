/*
 * Tests file copies, restores and defragmentation of a Firebird database through the application's
 * main connection object, on a real file in the test's own folder. BackupDBByFileSystem leaves the
 * name of its copy in CurrDBBackupFile, and RestoreDBByFileSystem reads it from there, so a
 * restore depends on the backup made before it. Several tests open a second connection to the file
 * to see that operations needing it to themselves fail without changing it. Failures are observed
 * through results, recorded message boxes and log text.
 */
#include "AppDbFixture.h"

#include "core/database/DBBackup.h"
#include "platform/base/DateTime.h"
#include "platform/system/FileAccess.h"
#include "platform/system/HostInfo.h"

#include <QRegularExpression>

namespace {

class DBBackupTest : public AppDbFixture {
protected:
    // The base class only names the working database; the file exists once CopyDist has run. Exec
    // closes its connection again, so each test starts with the file free and one known row in it.
    void SetUp() override
    {
        AppDbFixture::SetUp();
        CopyDist(DbFile);
        Exec(DbFile, QStringLiteral("insert into V_RAW_DICT (RAW_ID, RAW_NAME) values (1, 'Пшеница')"));
    }
};

TEST_F(DBBackupTest, CopiesGoToTheBackupFolderUnderTheirTimeStamp)
{
    ShowOutcome(Dm->BackupDBByFileSystem(DbFile));
    // Saved now, because the next backup overwrites CurrDBBackupFile.
    const QString first = Dm->CurrDBBackupFile;
    ShowOutcome(Dm->BackupDBByFileSystem(DbFile));
    EXPECT_NE(Dm->CurrDBBackupFile, first) << "two copies keep apart";
    EXPECT_EQ(BackupFiles().size(), 2);
    EXPECT_TRUE(first.startsWith(Startup + QStringLiteral("backup/work.fdb.")));
    // "2024. 6. 4 10.20.30.12": the stamp of DateTimeToStampStr.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("work\\.fdb\\.\\d{4}\\.[ \\d]\\d\\.[ \\d]\\d [ \\d]\\d\\.[ \\d]\\d\\.[ \\d]\\d\\.[ \\d]*\\d$"))
                    .match(first).hasMatch())
        << first.toStdString();
    EXPECT_EQ(Bytes(first), Bytes(DbFile));
    EXPECT_TRUE(IsPrivate(first));
}

TEST_F(DBBackupTest, UnwritableProgramFolderFallsBackToTheUserDataFolder)
{
    // A plain file under the folder's name keeps the folder from being created, whatever rights
    // the user running the tests has.
    QFile taken(Startup + QStringLiteral("backup"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    EXPECT_EQ(DBBackupFolder(App.get()), HostInfo::UserDataDir() + QStringLiteral("/backup/"));
    // Once the obstacle is gone, the next call returns the program folder again, so the choice is
    // made anew each time and not remembered.
    taken.remove();
    EXPECT_EQ(DBBackupFolder(App.get()), Startup + QStringLiteral("backup/"));
}

TEST_F(DBBackupTest, RestoreReportsItsOutcome)
{
    // With no copy named there is nothing to restore, and the call reports false without showing a
    // box, as the check further down confirms.
    Dm->CurrDBBackupFile.clear();
    EXPECT_FALSE(testing_support::Shown(Dm->RestoreDBByFileSystem(DbFile))) << "no copy, nothing restored";
    ShowOutcome(Dm->BackupDBByFileSystem(DbFile));
    // Removed after the copy was taken, so finding the row again proves that the copy was put
    // back.
    Exec(DbFile, QStringLiteral("delete from RAW_DICT where RAW_ID = 1"));
    EXPECT_TRUE(testing_support::Shown(Dm->RestoreDBByFileSystem(DbFile)));
    EXPECT_EQ(Value(DbFile, QStringLiteral("select RAW_NAME from V_RAW_DICT where RAW_ID = 1")), QStringLiteral("Пшеница"));
    EXPECT_TRUE(Boxes.Boxes().empty());

    // A database that another connection holds is not overwritten.
    TFbDatabase other{testing_support::FbClient()};
    other.SetDatabaseName(DbFile);
    other.Open();
    EXPECT_FALSE(testing_support::Shown(Dm->RestoreDBByFileSystem(DbFile)));
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_TRUE(BoxTexts()[0].startsWith(QStringLiteral("Восстановление БД завершилось c ошибками")));
    other.Close();
}

TEST_F(DBBackupTest, AFailedRestoreIsLoggedIntoTheLogItsConnectionWasHanded)
{
    // Two logs in one process, besides the application's own: each record
    // goes into the log the connection holds at the time, and nowhere else.
    testing_support::TLogCapture first;
    testing_support::TLogCapture second;
    ASSERT_NE(App->Logger, nullptr);
    EXPECT_EQ(Dm->Log, &App->Log()) << "a connection writes into its application's log";
    // Remembers what the application's log already holds, so that only text added during this test
    // is judged at the end.
    const QString ownBefore = testing_support::ReadUtf16File(App->Logger->FileName());
    ShowOutcome(Dm->BackupDBByFileSystem(DbFile));
    // Held open over all three restores to make each of them fail.
    TFbDatabase other{testing_support::FbClient()};
    other.SetDatabaseName(DbFile);
    other.Open();
    const QString failed = QStringLiteral("Restoring the backup copy failed: ");
    Dm->Log = first.Log();
    EXPECT_FALSE(testing_support::Shown(Dm->RestoreDBByFileSystem(DbFile)));
    Dm->Log = second.Log();
    EXPECT_FALSE(testing_support::Shown(Dm->RestoreDBByFileSystem(DbFile)));
    EXPECT_FALSE(testing_support::Shown(Dm->RestoreDBByFileSystem(DbFile)));
    other.Close();
    // Must be put back before the test ends: the captures are locals and are destroyed while the
    // connection object still lives on until TearDown.
    Dm->Log = &App->Log();
    EXPECT_EQ(first.Text().count(failed), 1) << first.Text().toStdString();
    EXPECT_EQ(second.Text().count(failed), 2) << second.Text().toStdString();
    EXPECT_TRUE(second.Text().contains(QStringLiteral("other connection(s)")));
    const QString own = testing_support::ReadUtf16File(App->Logger->FileName());
    EXPECT_EQ(own.mid(ownBefore.size()).count(failed), 0);
}

TEST_F(DBBackupTest, DefragmentationKeepsTheDataAndItsCopy)
{
    // A plain file copy is made along the way and kept. The temporary database and backup files
    // must be gone afterwards, while the two log files stay next to the database.
    ASSERT_TRUE(testing_support::Shown(Dm->PerformDefragment(DbFile)));
    EXPECT_EQ(BackupFiles().size(), 1);
    EXPECT_EQ(Value(DbFile, QStringLiteral("select RAW_NAME from V_RAW_DICT where RAW_ID = 1")), QStringLiteral("Пшеница"));
    EXPECT_TRUE(IsPrivate(DbFile));
    EXPECT_FALSE(QFile::exists(DbFile + QStringLiteral(".defragment-tmp")));
    EXPECT_TRUE(QFile::exists(DbFile + QStringLiteral(".B.log")));
    EXPECT_TRUE(QFile::exists(DbFile + QStringLiteral(".R.log")));
    EXPECT_TRUE(QDir(GetTempDir()).entryList({QStringLiteral("work.fdb-DefragmentTempFile.fbk")}).isEmpty());
}

TEST_F(DBBackupTest, DefragmentationOfADatabaseInUseChangesNothing)
{
    TFbDatabase other{testing_support::FbClient()};
    other.SetDatabaseName(DbFile);
    other.Open();
    // The file copy is made before the failure, so it remains although the defragmentation did not
    // happen. The cast discards a result that never arrives.
    EXPECT_THROW(static_cast<void>(testing_support::Shown(Dm->PerformDefragment(DbFile))), EFIBError);
    EXPECT_FALSE(QFile::exists(DbFile + QStringLiteral(".defragment-tmp")));
    EXPECT_EQ(BackupFiles().size(), 1) << "the copy stays";
    // The other connection goes on working in the same file.
    ExecFIBSQLCommit(&other, QStringLiteral("insert into V_RAW_DICT (RAW_ID, RAW_NAME) values (2, 'Ячмень')"));
    other.Close();
    // Row 1 comes from SetUp and row 2 from the connection that stayed open; had the file been
    // replaced beneath it, row 2 would be missing here.
    EXPECT_EQ(Value(DbFile, QStringLiteral("select count(*) from RAW_DICT where RAW_ID in (1, 2)")), QStringLiteral("2"));
}

// CopyDBFile works on ordinary files, so this test does without the fixture, the client library
// and a database.
TEST(DBFileCopy, FailedCopyLeavesTheTargetAsItWas)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target"));
    QFile t(target);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("before");
    t.close();
    QString error;
    // The first call has no source, the second no target folder. Both must report false, and the
    // existing file, target of one and source of the other, must keep its content.
    EXPECT_FALSE(CopyDBFile(dir.filePath(QStringLiteral("missing")), target, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(CopyDBFile(target, dir.filePath(QStringLiteral("no/such/folder/x")), &error));
    QFile r(target);
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    EXPECT_EQ(r.readAll(), QByteArray("before"));
}

} // namespace
