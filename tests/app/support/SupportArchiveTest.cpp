// The support archive, the event log and the report export names.
#include "tests/app/AppDbTestSupport.h"

#include "app/support/SupportArchive.h"
#include "core/Logger.h"
#include "core/database/QueryHelpers.h"
#include "platform/base/Format.h"

#include <QFileInfo>
#include <unistd.h>
#include <zip.h>

namespace {

// The entry names of a zip file; empty when it cannot be opened.
QStringList ZipEntries(const QString& file)
{
    QStringList names;
    int error = 0;
    // libzip takes the path as bytes, so the name goes through encodeName and not through a fixed
    // encoding.
    zip_t* z = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &error);
    if (!z)
        return names;
    // The names belong to the open archive, so they are copied into QStrings before zip_close.
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
        names << QString::fromUtf8(zip_get_name(z, static_cast<zip_uint64_t>(i), 0));
    zip_close(z);
    return names;
}

void WriteFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // ASSERT_TRUE needs a function returning void and leaves just this helper; the calling test
    // records the failure but goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Gives each test a source whose files all live in its own temporary folder and whose backup step
// is a stub, so no database is needed. The log file exists from the start; tests change Source or
// BackupWorks before they create an archive.
class SupportArchive : public ::testing::Test {
protected:
    void SetUp() override
    {
        Source.ArchiveFile = Dir.filePath(QStringLiteral("Pabulon-Data.zip"));
        Source.ConnectString = QStringLiteral("server:/base/db.fdb");
        Source.BackupDir = Dir.filePath(QStringLiteral("backup/"));
        Source.LogFile = Dir.filePath(QStringLiteral("Pabulon.log"));
        WriteFile(Source.LogFile, "log");
        // The lambda captures the fixture and reads BackupWorks when it is called, so a test can
        // switch the backup to failing after SetUp. On failure it leaves no file behind.
        Source.Backup = [this](const QString&, const QString& file) {
            if (!BackupWorks)
                return false;
            WriteFile(file, "backup");
            return true;
        };
    }
    QTemporaryDir Dir;
    TSupportArchiveSource Source;
    bool BackupWorks = true;
};

} // namespace

TEST(SupportBackupFile, NamedAfterTheDatabaseFile)
{
    // Server, port and folder are cut off whichever slash is used: "server/3050:/base/db.fdb"
    // leaves db.fdb, which becomes /bk/db.fdb.fbk. The colon of a drive letter must not be taken
    // for the end of a server name.
    for (const char* cs : {"server:C:\\base\\db.fdb", "C:\\base\\db.fdb", "server/3050:/base/db.fdb", "/base/db.fdb"})
        EXPECT_EQ(SupportBackupFileName(QString::fromLatin1(cs), QStringLiteral("/bk/")), QStringLiteral("/bk/db.fdb.fbk")) << cs;
}

TEST_F(SupportArchive, HoldsWhatWasAskedFor)
{
    EXPECT_EQ(CreateSupportArchive(arhDB | arhBugRpt, Source), ARCH_OK);
    // The order of the entries counts in this comparison: the backup comes first, then the log.
    EXPECT_EQ(ZipEntries(Source.ArchiveFile), (QStringList{QStringLiteral("db.fdb.fbk"), QStringLiteral("Pabulon.log")}));
    // The archive can carry a copy of the whole database, so neither the group nor others may read
    // it.
    EXPECT_EQ(QFileInfo(Source.ArchiveFile).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    EXPECT_EQ(CreateSupportArchive(arhBugRpt, Source), ARCH_OK);
    // The second archive replaces the first; had it been added to, the backup entry would still be
    // listed.
    EXPECT_EQ(ZipEntries(Source.ArchiveFile), QStringList{QStringLiteral("Pabulon.log")});
}

TEST_F(SupportArchive, AFailedBackupIsNeverReportedAsSuccess)
{
    BackupWorks = false;
    EXPECT_EQ(CreateSupportArchive(arhDB | arhBugRpt, Source), ARCH_BACKUP_FAILED);
    // The log is still packed when the backup fails, but the result code tells the caller that the
    // database is not inside.
    EXPECT_EQ(ZipEntries(Source.ArchiveFile), QStringList{QStringLiteral("Pabulon.log")});
    const int dbOnly = CreateSupportArchive(arhDB, Source);
    EXPECT_NE(dbOnly, ARCH_OK);
    // With no backup and no log asked for there is nothing to pack. The archive left by the
    // previous call must be gone too, or it could pass for the new one.
    EXPECT_FALSE(QFile::exists(Source.ArchiveFile));
    QFile::remove(Source.LogFile);
    // A log that does not exist is a failure as well, not an empty archive.
    EXPECT_NE(CreateSupportArchive(arhBugRpt, Source), ARCH_OK);
}

TEST_F(SupportArchive, AnOldArchiveThatCannotBeRemovedStopsIt)
{
    // The superuser can delete from a read-only folder, so the condition tested here cannot be set
    // up for it.
    if (::geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not bind the superuser";
    const QString locked = Dir.filePath(QStringLiteral("locked"));
    QDir().mkpath(locked);
    Source.ArchiveFile = locked + QStringLiteral("/Pabulon-Data.zip");
    WriteFile(Source.ArchiveFile, "old");
    // Deleting a file needs write permission on its folder, not on the file, so the folder is what
    // gets locked.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(CreateSupportArchive(arhBugRpt, Source), ARCH_NOT_BEGUN);
    // The write permission is given back so that the temporary folder can be removed with its
    // contents.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

using AppServices = AppDbTest;

TEST_F(AppServices, TheArchiveHoldsARealBackupOfTheWorkingDatabase)
{
    Start();
    ASSERT_TRUE(Online());
    App->SetDBBkDir(Dir.filePath(QStringLiteral("bk/")));
    App->Logger->WriteMessage(QStringLiteral("for the archive"));
    EXPECT_EQ(App->CreateArch(arhDB | arhBugRpt), ARCH_OK);
    // Here the backup step is the application's own, and the entry name follows the working
    // database file: work.fdb gives work.fdb.fbk.
    EXPECT_EQ(ZipEntries(App->ArchFileName), (QStringList{QStringLiteral("work.fdb.fbk"), QStringLiteral("Pabulon.log")}));
}

TEST_F(AppServices, EventLogRowsCarryWhoAndWhere)
{
    Start();
    ASSERT_TRUE(Online());
    App->WriteLogMessage(QStringLiteral("Рецепт сохранен"), QStringLiteral("RCP:5"), 9);
    // In SQL, joining text with NULL gives NULL, so a single unfilled column makes the whole
    // comparison fail.
    EXPECT_EQ(Scalar(QStringLiteral("select PB_USER || '|' || WINDOWS_USER || '|' || MACHINE_NAME || '|' || LMT_ID || '|' || CONTEXT "
                                    "from LOG_MESSAGES where MSG = ?"),
                     {QStringLiteral("Рецепт сохранен")})
                  .toString(),
              QStringLiteral("admin|%1|%2|9|RCP:5").arg(App->LogonUserName, App->ComputerName));

    // With the caller's transaction the row waits for the caller's commit.
    auto tr = CreateReadCommittedTransaction(App->MainDBConnection()->fdbApp.get());
    App->WriteLogMessage(QStringLiteral("pending"), {}, 2, tr.get());
    const QString count = QStringLiteral("select count(*) from LOG_MESSAGES where MSG = 'pending'");
    // Scalar does not read through tr, so a row that tr has not committed stays invisible to it.
    EXPECT_EQ(Scalar(count).toInt(), 0);
    tr->Commit();
    EXPECT_EQ(Scalar(count).toInt(), 1);
}

TEST_F(AppServices, ExportNamesFoldersAndPrices)
{
    Start();
    ASSERT_TRUE(Online());
    App->SetFRExportFileName(QStringLiteral("\"Рецепт\" 1/2: a*b?<c>|d\\e"), Dir.path());
    for (const auto& f : App->ExportFilters()) {
        EXPECT_EQ(f.FileName, QStringLiteral("_Рецепт_ 1_2_ a_b__c__d_e"));
        // The folder was given without a final slash; the filters get it with one.
        EXPECT_EQ(f.DefaultPath, Dir.path() + QLatin1Char('/'));
    }
    // The folder of the last export becomes the user's export folder.
    App->SetReportsExportPath(Dir.path() + QLatin1Char('/'));
    // Changing the file name of a single filter stands for an export the user has just made to
    // another folder.
    App->ExportFilters()[7].FileName = QStringLiteral("/srv/out/r.pdf");
    App->RefreshReportsExportPath();
    EXPECT_EQ(App->ReportsExportPath(), QStringLiteral("/srv/out"));

    EXPECT_EQ(App->GetPriceRoundDigits(), 2);
    EXPECT_EQ(App->GetCurrencyDisplayFormat(), QStringLiteral("#,##0.00"));
    // Only the end of the text is compared, because the separators before it depend on the format
    // settings.
    EXPECT_TRUE(App->FormatPrice(1234.5).endsWith(QStringLiteral("50")));
    App->SetPrimaryCurrencyHasParts(false);
    EXPECT_EQ(App->GetPriceRoundDigits(), 0);
    // Without currency parts the price has no digits after the separator, so the separator itself
    // must be missing too.
    EXPECT_FALSE(App->FormatPrice(1234.5).contains(FormatSettings().DecimalSeparator));
}
