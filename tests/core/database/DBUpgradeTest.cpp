/*
 * Checks the database upgrade in two layers: first the helper functions on plain strings and
 * numbers, then whole upgrades of real database files. An upgrade test prepares DbFile, sets its
 * stored version back or builds it from a frozen schema, runs TryToDBUpgrade through Upgrade, and
 * then reads the outcome from the message boxes, the progress texts, the log, the backup folder
 * and the file itself. Two marks in app$version tie the tests together: the version, which selects
 * the section of the script to run, and upgrade_in_progress, which is 1 while a run is unfinished.
 * The last class repeats a failing and a succeeding run with backup and defragmentation switched
 * off.
 */
#include "AppDbFixture.h"
#include "SchemaSnapshot.h"

#include "core/database/DBUpgrade.h"
#include "core/database/ScriptRunJournal.h"
#include "platform/system/HostInfo.h"

#include <QRegularExpression>

namespace {

// The version an upgraded database must carry: the program's own with its build number set to 1,
// whatever build is running.
QString ProgramVersionAfterUpgrade()
{
    TAppVerInfo v(QStringLiteral(PABULON_VERSION_TEXT));
    v.SetBuild(1);
    return v.AsString();
}

// Kept as UTF-8 bytes, so comparisons have to go through QString::fromUtf8.
const char* const kSuccess = "Обновление БД прошло без ошибок.";

// ---- the pieces without a database ------------------------------------------------

TEST(UpgradeScriptSections, MarkerCarriesTheReleaseWithBuildOne)
{
    // Only the build changes: 2010.1.5.7 gives the marker of 2010.1.5.1, so all builds of a
    // release share one section.
    EXPECT_EQ(UpgradeVersionMarker(TAppVerInfo(QStringLiteral("2010.1.5.7"))), QStringLiteral("v.2010.1.5.1"));
    EXPECT_EQ(UpgradeVersionMarker(TAppVerInfo(QStringLiteral("1.0.0.1"))), QStringLiteral("v.1.0.0.1"));
}

TEST(UpgradeScriptSections, LinesAfterTheFirstHeaderOfTheVersionRun)
{
    // A header counts only when the comment opens at the very start of the line and the marker
    // follows it at once. The first three lines each miss one of these conditions. The header of
    // v.1.0.0.1 is therefore index 3 and its section starts at 4; that of v.1.0.1.1 is index 5 and
    // its section starts at 6.
    const QStringList lines{QStringLiteral("/* the script, v.1.0.0 is no marker */"),
                            QStringLiteral("-- v.1.0.0.1 in another comment"),
                            QStringLiteral(" /* v.1.0.0.1 not at the start */"),
                            QStringLiteral("/* v.1.0.0.1 first */"),
                            QStringLiteral("s1;"),
                            QStringLiteral("/* v.1.0.1.1 */"),
                            QStringLiteral("s2;"),
                            QStringLiteral("/* v.1.0.0.1 again: an ordinary comment now */"),
                            QStringLiteral("s3;")};
    struct C {
        const char* Marker;
        bool Found;
        int First; // index of the first selected line
    };
    for (const C& c : {C{"v.1.0.0.1", true, 4}, C{"v.1.0.1.1", true, 6}, C{"v.1.0.2.1", false, 0}}) {
        SCOPED_TRACE(c.Marker);
        // The stale entry proves that the output list is replaced, and that it is emptied when no
        // section is found.
        QStringList selected{QStringLiteral("stale")};
        EXPECT_EQ(SelectUpgradeSection(lines, QString::fromLatin1(c.Marker), selected), c.Found);
        // The selection runs to the end of the script and does not stop at the next header, so an
        // old database passes through the steps of every later release in order.
        EXPECT_EQ(selected, c.Found ? lines.mid(c.First) : QStringList());
    }
    QStringList selected;
    EXPECT_FALSE(SelectUpgradeSection({QStringLiteral("/*")}, QStringLiteral("/*"), selected)) << "two characters are no header";
}

TEST(UpgradeScriptSections, NamesAndCharacterSets)
{
    EXPECT_EQ(UpgradeLogFileName(QStringLiteral("/d/feed.fdb")), QStringLiteral("/d/feed.fdb.DB-Upgrade.log"));
    // The host prefix is dropped, as the log is a local file beside the database.
    EXPECT_EQ(UpgradeLogFileName(QStringLiteral("localhost:/d/feed.fdb")), QStringLiteral("/d/feed.fdb.DB-Upgrade.log"));
    EXPECT_EQ(UpgradeScriptBaseFolder(QStringLiteral("Upgrade.sql")), QString());
    EXPECT_EQ(UpgradeScriptBaseFolder(QStringLiteral("/p/sql/Upgrade.sql")), QStringLiteral("/p/sql/"));
    EXPECT_EQ(UpgradeClientLibrary(QStringLiteral("/p/"), 120), QStringLiteral("/p/Firebird_3_0/libfbclient.so.2"));
    EXPECT_EQ(UpgradeClientLibrary(QStringLiteral("/p/"), 112), QStringLiteral("/p/Firebird_2_5/libfbclient.so.2"));
    EXPECT_EQ(UpgradeClientLibrary(QStringLiteral("/p/"), 125), QString());
    struct C {
        const char* Version;
        const char* CharSet;
        const char* Expected;
    };
    // A WIN1251 or NONE database of 2010.1.5.7 is upgraded as WIN1251, but one of 2010.2.0.1 as
    // UTF8 even though it reports WIN1251. A database that reports UTF8 keeps it at either end of
    // the table.
    for (const C& c : {C{"2010.1.5.7", "WIN1251", "WIN1251"}, C{"2010.1.5.7", "NONE", "WIN1251"},
                       C{"2010.1.5.7", "UTF8", "UTF8"}, C{"2010.2.0.1", "WIN1251", "UTF8"}, C{"1.0.0.1", "UTF8", "UTF8"}}) {
        SCOPED_TRACE(c.Version);
        EXPECT_EQ(UpgradeLCCType(TAppVerInfo(QString::fromLatin1(c.Version)), QString::fromLatin1(c.CharSet)),
                  QString::fromLatin1(c.Expected));
    }
}

TEST(UpgradeScriptSections, ProgressPercentRoundsHalvesToEven)
{
    struct C {
        int LineNo, NumLines, Percent;
    };
    // Exact halves go to the even neighbour: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives
    // 38, 5 of 8 is 62.5 and gives 62. Zero lines must give 0 and not divide by zero.
    for (const C& c : {C{1, 8, 12}, C{3, 8, 38}, C{5, 8, 62}, C{1, 3, 33}, C{2, 3, 67}, C{0, 0, 0}, C{8, 8, 100}})
        EXPECT_EQ(ScriptProgressPercent(c.LineNo, c.NumLines), c.Percent) << c.LineNo << "/" << c.NumLines;
}

// ---- upgrades of real databases ---------------------------------------------------

class DBUpgradeTest : public AppDbFixture {
protected:
    QString UpgradeScript() const { return Startup + QStringLiteral("sql/Upgrade.sql"); }
    QString LogFile() const { return DbFile + QStringLiteral(".DB-Upgrade.log"); }
    // A script of the test's own, beside the real one.
    QString WriteScript(const QString& text)
    {
        // The name is the same on each call and Truncate drops the old text, so a test may write
        // several scripts in turn but can use only the latest.
        const QString file = Startup + QStringLiteral("sql/Test.sql");
        QFile f(file);
        // An ASSERT cannot stand here, since it returns without a value and this function returns
        // a string.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        return file;
    }
    // A database of the current schema that claims release 1.0.0.
    void MakeCurrentSchemaOfOldRelease()
    {
        // Only the version row is changed. A script that creates what the schema already has will
        // therefore meet existing objects, which is what the soft error tests rely on.
        CopyDist(DbFile);
        Exec(DbFile, QStringLiteral("update app$version set version = '1.0.0.1'"));
    }
    // A new database of the program's release from the build's sql/create/.
    QString BuildFresh()
    {
        // Serves as the reference for the snapshots: whatever an upgrade reaches must equal what
        // these scripts build from nothing.
        const QString fresh = Startup + QStringLiteral("fresh.fdb");
        BuildDatabaseFromScripts(fresh, testing_support::ProgramDir() + QStringLiteral("/sql/create"), ProgramVersionAfterUpgrade());
        return fresh;
    }
    // Reduces the outcome to success or failure; the reasons have to be read from BoxTexts,
    // Progress and LogFile afterwards.
    bool Upgrade(const QString& script) { return testing_support::Shown(Dm->TryToDBUpgrade(DbFile, script, false)).Succeeded(); }
};

// Every release left behind has its schema frozen under data/: a database
// of each upgrades to exactly what sql/create/ builds now.
const char* const kFrozenReleases[] = {"1.0.0", "1.0.1", "1.0.2", "1.0.3", "1.0.4", "1.0.5", "1.0.6", "1.0.7", "1.0.8", "1.0.9"};

TEST_F(DBUpgradeTest, DatabaseOfEachEarlierReleaseReachesTheCurrentSchema)
{
    // What every release must reach, built and read once.
    const QString fresh = BuildFresh();
    // Both the schema and the rows are compared, since an upgrade could build the right tables and
    // still miss rows that the create scripts insert.
    const TSchemaSnapshot expected = ReadSchemaSnapshot(fresh), expectedRows = ReadDataSnapshot(fresh);
    for (const char* release : kFrozenReleases) {
        SCOPED_TRACE(release);
        // Boxes, progress, backups and log of the previous release are cleared, so the checks
        // below see this release's run alone.
        Boxes.Clear();
        Progress.clear();
        QDir(Startup + QStringLiteral("backup")).removeRecursively();
        QFile::remove(LogFile());
        const QString version = QString::fromLatin1(release) + QStringLiteral(".1");
        BuildDatabaseFromScripts(DbFile, FrozenSchemaFolder(QString::fromLatin1(release)), version);

        // A failed ASSERT ends the whole test, so the releases after the first one that cannot be
        // upgraded are not tried.
        ASSERT_TRUE(Upgrade(UpgradeScript())) << BoxTexts().join(QStringLiteral("\n")).toStdString() << Text(LogFile()).toStdString();
        EXPECT_EQ(BoxTexts(), QStringList{QString::fromUtf8(kSuccess)});
        // The module is left stopped even after success, and DBFailed is then true; it is no sign
        // that the upgrade itself failed.
        EXPECT_FALSE(Dm->Connected());
        EXPECT_TRUE(Dm->DBFailed());
        EXPECT_TRUE(Text(LogFile()).contains(QStringLiteral("DB upgrade successfull"))) << Text(LogFile()).toStdString();

        EXPECT_EQ(Value(DbFile, QStringLiteral("select version from app$version")), ProgramVersionAfterUpgrade());
        // The mark has to be back at 0, or the next upgrade would ask about an interrupted run.
        EXPECT_EQ(Value(DbFile, QStringLiteral("select upgrade_in_progress from app$version")), QStringLiteral("0"));
        const TSchemaSnapshot upgraded = ReadSchemaSnapshot(DbFile);
        EXPECT_TRUE(upgraded == expected) << SnapshotDifference(upgraded, expected).toStdString();
        const TSchemaSnapshot upgradedRows = ReadDataSnapshot(DbFile);
        EXPECT_TRUE(upgradedRows == expectedRows) << SnapshotDifference(upgradedRows, expectedRows).toStdString();
    }
}

TEST_F(DBUpgradeTest, UpgradeLogsItsRunAndKeepsACopy)
{
    BuildDatabaseFromScripts(DbFile, FrozenSchemaFolder(QStringLiteral("1.0.0")), QStringLiteral("1.0.0.1"));
    ASSERT_TRUE(Upgrade(UpgradeScript())) << Text(LogFile()).toStdString();

    // The log beside the database, the copy in the backup folder, the progress.
    const QByteArray log = Bytes(LogFile());
    EXPECT_TRUE(log.startsWith("\xEF\xBB\xBF" "DB upgrade process started at: ")) << log.left(80).toStdString();
    EXPECT_TRUE(log.contains("\r\nTotal time for upgrade = "));
    EXPECT_TRUE(log.trimmed().endsWith("DB upgrade successfull")) << log.right(200).toStdString();
    EXPECT_TRUE(IsPrivate(LogFile()));
    ASSERT_EQ(BackupFiles().size(), 1);
    // The copy is named after the database with a suffix behind the last dot, so only the
    // beginning can be compared.
    EXPECT_TRUE(BackupFiles()[0].startsWith(QStringLiteral("work.fdb.")));
    EXPECT_TRUE(Progress.contains(QStringLiteral("Резервное копирование файла БД")));
    // Two restores belong to a full upgrade; the class with the -dont-defragment switch expects
    // none.
    EXPECT_EQ(Progress.count(QStringLiteral("Restore completed")), 2);
    // This text goes on with changing numbers, so it is searched as a substring, while the fixed
    // texts are matched whole.
    EXPECT_TRUE(Progress.filter(QStringLiteral("Обновление метаданных: (")).size() > 0);
    EXPECT_TRUE(Progress.contains(QStringLiteral("Обновление метаданных завершено")));
    EXPECT_EQ(Progress.last(), QStringLiteral("Обновление БД завершено"));
}

TEST_F(DBUpgradeTest, CurrentSchemaUnderTheOldReleaseUpgradesWithSoftErrorsOnly)
{
    // The scripts' database (the distribution adds its demo recipes) under the old release.
    const QString fresh = BuildFresh();
    // QFile::copy does not overwrite, so an existing file must go first.
    QFile::remove(DbFile);
    ASSERT_TRUE(QFile::copy(fresh, DbFile));
    // The copy takes over the permissions of its source; the upgrade needs to write, so they are
    // set explicitly.
    QFile::setPermissions(DbFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Exec(DbFile, QStringLiteral("update app$version set version = '1.0.0.1'"));
    ASSERT_TRUE(Upgrade(UpgradeScript())) << Text(LogFile()).toStdString();
    const QString log = Text(LogFile());
    EXPECT_TRUE(log.contains(QStringLiteral("*** Soft error ***")));
    EXPECT_FALSE(log.contains(QStringLiteral("*** Hard error ***")));
    // At least one soft error must be counted, because the script creates objects that are there
    // already. The exact number is left open, as it grows with the script. The pattern is tied to
    // the end of the log, so the summary must be its last line.
    EXPECT_TRUE(log.contains(QRegularExpression(QStringLiteral("DB upgrade successful with [1-9][0-9]* soft errors\r\n$"))))
        << log.right(200).toStdString();
    // The soft errors must leave no trace: schema and rows still equal those of the untouched
    // fresh database.
    const TSchemaSnapshot upgraded = ReadSchemaSnapshot(DbFile), expected = ReadSchemaSnapshot(fresh);
    EXPECT_TRUE(upgraded == expected) << SnapshotDifference(upgraded, expected).toStdString();
    const TSchemaSnapshot upgradedRows = ReadDataSnapshot(DbFile), expectedRows = ReadDataSnapshot(fresh);
    EXPECT_TRUE(upgradedRows == expectedRows) << SnapshotDifference(upgradedRows, expectedRows).toStdString();
}

TEST_F(DBUpgradeTest, AListHoldingARawTwiceKeepsItsRowsAndTheLogNamesThem)
{
    // A database of a build before the key on list and raw, one raw twice in list 2.
    MakeCurrentSchemaOfOldRelease();
    // The key has to go first, or Firebird would refuse the repeated row. List 2 of the
    // distribution holds raw 2001 once already, so row 1000 makes it two.
    Exec(DbFile, QStringLiteral("alter table HOT_RAW_LIST drop constraint UQ_HOT_RAW_LIST_RAW"));
    Exec(DbFile, QStringLiteral("insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, CURRENCY_ID) "
                                "values (1000, 2, 2001, 1, 1, 1)"));
    ASSERT_TRUE(Upgrade(UpgradeScript())) << Text(LogFile()).toStdString();
    const QString log = Text(LogFile());
    EXPECT_FALSE(log.contains(QStringLiteral("*** Hard error ***")));
    // The log must name both the exception and the offending pair, list 2 and raw 2001, so that
    // someone can find the rows.
    EXPECT_TRUE(log.contains(QStringLiteral("E_HOT_RAW_LIST_TWICE"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("(HOT_RAW_LIST_ID, RAW_ID): (2, 2001)"))) << log.toStdString();
    // Neither row may be deleted to make the key fit: both stay, and the constraint is missing
    // from the system table.
    EXPECT_EQ(Value(DbFile, QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_LIST_ID = 2 and RAW_ID = 2001")),
              QStringLiteral("2"));
    EXPECT_EQ(Value(DbFile, QStringLiteral("select count(*) from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_NAME = "
                                           "'UQ_HOT_RAW_LIST_RAW'")),
              QStringLiteral("0"));

    // Once the repeat is gone, the next upgrade makes the key.
    Exec(DbFile, QStringLiteral("delete from HOT_RAW_LIST where HOT_RAW_ID = 1000"));
    // The first upgrade has raised the version, and a database that is up to date is not upgraded
    // again, so the old release is written back to make the script run once more.
    Exec(DbFile, QStringLiteral("update app$version set version = '1.0.0.1'"));
    ASSERT_TRUE(Upgrade(UpgradeScript())) << Text(LogFile()).toStdString();
    EXPECT_EQ(Value(DbFile, QStringLiteral("select count(*) from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_NAME = "
                                           "'UQ_HOT_RAW_LIST_RAW'")),
              QStringLiteral("1"));
}

TEST_F(DBUpgradeTest, UpToDateDatabaseNeedsNothing)
{
    CopyDist(DbFile);
    // Having nothing to do counts as success, but the box says so and neither a backup nor a log
    // is made.
    EXPECT_TRUE(Upgrade(UpgradeScript()));
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Обновления файла БД:\r\n%1\r\nне требуется").arg(DbFile)});
    EXPECT_TRUE(BackupFiles().isEmpty());
    EXPECT_FALSE(QFile::exists(LogFile()));
}

TEST_F(DBUpgradeTest, UpgradeStateComparesWithTheProgramsRelease)
{
    CopyDist(DbFile);
    TAppVerInfo program(QStringLiteral(PABULON_VERSION_TEXT));
    // Builds a version relative to the program's own, so the cases stay right when the release
    // number changes. A delta of -1 assumes that this number is at least 1.
    auto release = [&](int delta, int build) {
        return QStringLiteral("%1.%2.%3.%4").arg(program.Major()).arg(program.Minor()).arg(program.Release() + delta).arg(build);
    };
    struct C {
        QString Version;
        int State;
    };
    // The database is compared with the program's release at build 1. Build 9 of the same release
    // and any build of the next one are therefore up to date, while build 0 is not. Release -1
    // with build 5 shows that the release outweighs the build.
    for (const C& c : {C{release(0, 1), usUpToDate}, C{release(0, 9), usUpToDate}, C{release(1, 1), usUpToDate},
                       C{release(0, 0), usNeedsUpgrade}, C{release(-1, 5), usNeedsUpgrade},
                       C{QStringLiteral("0.9.0.1"), usNeedsUpgrade}}) {
        SCOPED_TRACE(c.Version.toStdString());
        Exec(DbFile, QStringLiteral("update app$version set version = ?"), {c.Version});
        // The module is started anew for each case, after the version was changed with the module
        // stopped, so the state reflects the row just written.
        ShowOutcome(Dm->StartDB(DbFile, false, QStringLiteral("UTF8"), true));
        ASSERT_FALSE(Dm->DBFailed());
        EXPECT_EQ(Dm->GetUpgradeState(), c.State);
        Dm->StopDB();
    }
}

TEST_F(DBUpgradeTest, VersionWithoutSectionIsRefusedBeforeAnythingChanges)
{
    CopyDist(DbFile);
    Exec(DbFile, QStringLiteral("update app$version set version = '0.9.0.1'"));
    // Size, version and mark are compared before and after, because a refusal must come before the
    // backup, the defragmentation and the setting of the mark. The log alone is written.
    const qint64 size = QFileInfo(DbFile).size();
    EXPECT_FALSE(Upgrade(UpgradeScript()));
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Обновление БД не получилось.\r\nВ скрипте обновления не найдена версия текущей БД.")});
    EXPECT_EQ(Value(DbFile, QStringLiteral("select version || '/' || upgrade_in_progress from app$version")), QStringLiteral("0.9.0.1/0"));
    EXPECT_EQ(QFileInfo(DbFile).size(), size);
    EXPECT_TRUE(BackupFiles().isEmpty());
    EXPECT_FALSE(QFile::exists(DbFile + QStringLiteral(".B.log"))) << "no defragmentation ran";
    EXPECT_TRUE(Text(LogFile()).contains(QStringLiteral("has no section \"v.0.9.0.1\"")));
    EXPECT_TRUE(App->MainDBConnection()->DBFailed());
}

TEST_F(DBUpgradeTest, MissingScriptIsRefused)
{
    MakeCurrentSchemaOfOldRelease();
    const QString missing = Startup + QStringLiteral("nowhere/Upgrade.sql");
    // The script is looked for before the database is changed, so the version stays at 1.0.0.1.
    EXPECT_FALSE(Upgrade(missing));
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Не найден файл обновления БД:\r\n%1\r\nОбновление БД невозможно!").arg(missing)});
    EXPECT_EQ(Value(DbFile, QStringLiteral("select version from app$version")), QStringLiteral("1.0.0.1"));
}

TEST_F(DBUpgradeTest, FailedScriptRestoresTheCopyByteForByte)
{
    struct C {
        const char* Name;
        const char* Statements;
    };
    // Both scripts create T_FIRST successfully and fail on a later statement, so the database has
    // really changed by the time the copy is needed. In the second, the missing file only matters
    // once the insert refers to it.
    const C cases[] = {
        {"syntax error", "create table T_FIRST (A integer);\ncreate tabel T_SECOND (A integer);\n"},
        {"missing blob file", "create table T_FIRST (A integer);\nset blobfile 'missing.lob';\n"
                              "insert into RAW_DICT (RAW_ID, COMMENT) values (1, :h00000000_00000004);\n"},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.Name);
        Boxes.Clear();
        // Emptied for each case, so the one file found below is the copy made by this run.
        QDir(Startup + QStringLiteral("backup")).removeRecursively();
        MakeCurrentSchemaOfOldRelease();
        const QString script = WriteScript(QStringLiteral("/* v.1.0.0.1 */\n") + QString::fromLatin1(c.Statements));
        EXPECT_FALSE(Upgrade(script));
        EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Обновление БД не получилось.\r\nБудет восстановлена резервная копия БД.")});
        ASSERT_EQ(BackupFiles().size(), 1);
        // The bytes are compared before any query attaches to the file, since Firebird updates
        // counters in its header when transactions start.
        EXPECT_EQ(Bytes(DbFile), Bytes(Startup + QStringLiteral("backup/") + BackupFiles()[0]));
        // T_FIRST was created before the failure, so its absence shows that the old file is back
        // and not merely that the script stopped.
        EXPECT_EQ(Value(DbFile, QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'T_FIRST'")),
                  QStringLiteral("0"));
        const QString log = Text(LogFile());
        EXPECT_TRUE(log.contains(QStringLiteral("*** Hard error ***")));
        // The run ends at the first hard error, which is why the summary counts exactly one.
        EXPECT_TRUE(log.trimmed().endsWith(QStringLiteral("DB upgrade failed with 1 hard error(s) and 0 soft error(s)")))
            << log.right(300).toStdString();
        EXPECT_EQ(Progress.last(), QStringLiteral("Обновление БД неудачно"));
        EXPECT_TRUE(Progress.contains(QStringLiteral("Восстановление первоначальной БД")));
    }
}

TEST_F(DBUpgradeTest, SoftErrorsAreCountedAndTheUpgradeSucceeds)
{
    MakeCurrentSchemaOfOldRelease();
    const QString script = WriteScript(QStringLiteral(
        "/* v.1.0.0.1 */\n"
        "create table RAW_DICT (RAW_ID integer);\n"     // exists: soft
        "alter table RCPLIST drop NO_SUCH_COLUMN;\n"    // drops what is missing: soft
        "create table T_NEW (A integer);\n"));
    ASSERT_TRUE(Upgrade(script));
    // The box is the same as after a clean run; only the log tells that two statements failed.
    EXPECT_EQ(BoxTexts(), QStringList{QString::fromUtf8(kSuccess)});
    EXPECT_TRUE(Text(LogFile()).contains(QStringLiteral("DB upgrade successful with 2 soft errors\r\n")));
    // T_NEW comes after both failures, so it exists only if the run went on.
    EXPECT_EQ(Value(DbFile, QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'T_NEW'")), QStringLiteral("1"));
}

TEST_F(DBUpgradeTest, DatabaseInUseIsRefusedAndTheLogSaysWhy)
{
    MakeCurrentSchemaOfOldRelease();
    // This second connection stays open during the upgrade and is the one counted in both the box
    // and the log.
    TFbDatabase other{testing_support::FbClient()};
    other.SetDatabaseName(DbFile);
    other.Open();
    EXPECT_FALSE(Upgrade(UpgradeScript()));
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_TRUE(BoxTexts()[0].contains(QStringLiteral("используется другими подключениями (1)")));
    EXPECT_TRUE(Text(LogFile()).contains(QStringLiteral("in use by 1 other connection(s)")));
    EXPECT_TRUE(BackupFiles().isEmpty());
    other.Close();
    EXPECT_EQ(Value(DbFile, QStringLiteral("select version from app$version")), QStringLiteral("1.0.0.1"));
}

TEST_F(DBUpgradeTest, FailedCopyStopsTheUpgradeBeforeAnythingChanges)
{
    MakeCurrentSchemaOfOldRelease();
    // Neither backup folder can be made: both names are taken by files.
    for (const QString& taken : {Startup + QStringLiteral("backup"), HostInfo::UserDataDir() + QStringLiteral("/backup")}) {
        // A folder of that name may exist from an earlier run, and a file cannot be opened over
        // it. With a plain file in its place, creating the folder fails in the program directory
        // and then in the fallback under the user's data.
        QDir(taken).removeRecursively();
        QFile f(taken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(Upgrade(UpgradeScript()));
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_TRUE(BoxTexts()[0].startsWith(QStringLiteral("Невозможно создать средствами файловой системы\r\nрезервную копию базы данных:\r\n")));
    // The mark is still 0, so a failed copy does not make the next attempt look like a continued
    // one.
    EXPECT_EQ(Value(DbFile, QStringLiteral("select version || '/' || upgrade_in_progress from app$version")), QStringLiteral("1.0.0.1/0"));
    // Removed again because it would block the backup folder for whatever runs next with the same
    // user data.
    QFile::remove(HostInfo::UserDataDir() + QStringLiteral("/backup"));
}

TEST_F(DBUpgradeTest, InterruptedUpgradeAsksBeforeGoingOn)
{
    MakeCurrentSchemaOfOldRelease();
    // Imitates a run that broke off: the old version with the mark at 1.
    Exec(DbFile, QStringLiteral("update app$version set upgrade_in_progress = 1"));
    // With No the upgrade returns false and the version is untouched. With Yes it runs to the end,
    // raising the version and resetting the mark to 0.
    Boxes.SetAnswer(TMsgAnswer::No);
    EXPECT_FALSE(Upgrade(UpgradeScript()));
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_TRUE(BoxTexts()[0].startsWith(QStringLiteral("Данную базу данных уже пытались обновлять.")));
    EXPECT_EQ(Value(DbFile, QStringLiteral("select version from app$version")), QStringLiteral("1.0.0.1"));
    Boxes.SetAnswer(TMsgAnswer::Yes);
    Boxes.Clear();
    EXPECT_TRUE(Upgrade(UpgradeScript()));
    EXPECT_EQ(Value(DbFile, QStringLiteral("select version || '/' || upgrade_in_progress from app$version")),
              ProgramVersionAfterUpgrade() + QStringLiteral("/0"));
}

TEST_F(DBUpgradeTest, RecalculationRequestReconnectsTheApplicationOnce)
{
    MakeCurrentSchemaOfOldRelease();
    // This is a command of the script engine and not SQL; the application does the recalculation,
    // for which it reconnects once.
    const QString script = WriteScript(QStringLiteral("/* v.1.0.0.1 */\nrecalc_raw_dict_qlt RAW_DICT;\n"));
    App->NeedsRecalculation = false;
    ASSERT_TRUE(Upgrade(script)) << Text(LogFile()).toStdString();
    EXPECT_TRUE(Progress.contains(QStringLiteral("Обновление таблицы питательности сырья")));
    EXPECT_EQ(App->Reconnections, 1);
    EXPECT_FALSE(Dm->Connected()) << "the module is left stopped after the reconnection";
}

TEST_F(DBUpgradeTest, SequencesFollowTheLargestKey)
{
    CopyDist(DbFile);
    // Only the test's recipe (not the demo recipes of the distribution).
    Exec(DbFile, QStringLiteral("delete from DOC_DCT"));
    Exec(DbFile, QStringLiteral("insert into RAW_DICT (RAW_ID) values (57)"));
    // The generator follows the largest absolute value, because negative keys are in use too: of
    // 57 and -10000 the latter decides, and the result is 10000.
    Exec(DbFile, QStringLiteral("insert into RAW_DICT (RAW_ID) values (-10000)"));
    Exec(DbFile, QStringLiteral("insert into DOC_DCT (DOC_ID, DOC_TYPE_ID) values (3, 21)"));
    Exec(DbFile, QStringLiteral("insert into RCPLIST (RCP_ID) values (3)"));
    Exec(DbFile, QStringLiteral("insert into RCPREP (RCPREP_ID, RCP_ID) values (5, 3)"));
    // A generator is never moved back: the largest key is 5, so 9 has to stay.
    Exec(DbFile, QStringLiteral("set generator RCPREP_GEN to 9"));
    ShowOutcome(Dm->StartDB(DbFile, false, QStringLiteral("UTF8"), true));
    ASSERT_FALSE(Dm->DBFailed());
    Dm->FixSequences();
    Dm->StopDB();
    EXPECT_EQ(Value(DbFile, QStringLiteral("select gen_id(RAW_DICT_GEN, 0) from rdb$database")), QStringLiteral("10000"));
    EXPECT_EQ(Value(DbFile, QStringLiteral("select gen_id(RCPREP_GEN, 0) from rdb$database")), QStringLiteral("9"));
}

TEST_F(DBUpgradeTest, RawNamesOfAnEarlierReleaseMoveToTheirLanguageTable)
{
    // Release 1.0.1 still keeps the names in RAW_DICT itself, so the row is inserted there and
    // must be moved by the upgrade without loss.
    BuildDatabaseFromScripts(DbFile, FrozenSchemaFolder(QStringLiteral("1.0.1")), QStringLiteral("1.0.1.1"));
    Exec(DbFile, QStringLiteral("insert into RAW_DICT (RAW_ID, RAW_NAME, RAW_NAME_RPT, EXTERNAL_ID) "
                                "values (-5, 'Жмых', 'Жмых подсолнечный', 'E5')"));
    ASSERT_TRUE(Upgrade(UpgradeScript())) << Text(LogFile()).toStdString();
    // The moved names must be filed under language 1, with the key unchanged.
    EXPECT_EQ(Value(DbFile, QStringLiteral("select LANG_ID || '/' || RAW_NAME || '/' || RAW_NAME_RPT from RAW_DICT_LNG "
                                           "where RAW_ID = -5")),
              QStringLiteral("1/Жмых/Жмых подсолнечный"));
    EXPECT_EQ(Value(DbFile, QStringLiteral("select EXTERNAL_ID from V_RAW_DICT where RAW_ID = -5")), QStringLiteral("E5"));
    // "starting with" covers RAW_NAME and RAW_NAME_RPT alike; both columns must be gone from the
    // old table.
    EXPECT_EQ(Value(DbFile, QStringLiteral("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'RAW_DICT' "
                                           "and RDB$FIELD_NAME starting with 'RAW_NAME'")),
              QStringLiteral("0"));
}

TEST_F(DBUpgradeTest, SequencesMeetTheEndsOfTheInt64Range)
{
    // A 64-bit key: its lowest value has no positive counterpart, and the
    // way from a negative generator to the top passes the Int64 range.
    const struct {
        const char* Keys;
        const char* Generator;
        const char* Expected;
    } cases[] = {
        {"-9223372036854775808", "0", "9223372036854775807"},
        {"-9223372036854775807", "0", "9223372036854775807"},
        {"9223372036854775807", "-9223372036854775807", "9223372036854775807"},
        {"-5", "7", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Keys);
        CopyDist(DbFile);
        Exec(DbFile, QStringLiteral("create table T_BIG (K bigint)"));
        Exec(DbFile, QStringLiteral("create generator T_BIG_GEN"));
        Exec(DbFile, QStringLiteral("insert into T_BIG (K) values (%1)").arg(QString::fromLatin1(c.Keys)));
        Exec(DbFile, QStringLiteral("set generator T_BIG_GEN to %1").arg(QString::fromLatin1(c.Generator)));
        ShowOutcome(Dm->StartDB(DbFile, false, QStringLiteral("UTF8"), true));
        ASSERT_FALSE(Dm->DBFailed());
        // The call names the table and the key but no generator; the one that moves is T_BIG_GEN,
        // the table's name with _GEN added.
        Dm->FixGenerator(QStringLiteral("T_BIG"), QStringLiteral("K"), QString());
        Dm->StopDB();
        EXPECT_EQ(Value(DbFile, QStringLiteral("select gen_id(T_BIG_GEN, 0) from rdb$database")), QString::fromLatin1(c.Expected));
    }
}

class DBUpgradeSwitchesTest : public DBUpgradeTest {
protected:
    // Both switches apply to each test of this class, so neither a backup nor a defragmentation
    // takes place.
    QStringList Switches() const override
    {
        return {QStringLiteral("-do-not-backup-dbfile-on-upgrade"), QStringLiteral("-dont-defragment")};
    }
};

TEST_F(DBUpgradeSwitchesTest, WithoutCopyNothingIsRestoredNorAnnounced)
{
    MakeCurrentSchemaOfOldRelease();
    const QString script = WriteScript(QStringLiteral("/* v.1.0.0.1 */\ncreate table T_FIRST (A integer);\ncreate tabel X (A integer);\n"));
    EXPECT_FALSE(Upgrade(script));
    // The box leaves out the sentence about restoring the copy, as there is none.
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Обновление БД не получилось.")});
    EXPECT_TRUE(BackupFiles().isEmpty());
    // The statement before the failure stays; the run is marked unfinished.
    EXPECT_EQ(Value(DbFile, QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'T_FIRST'")), QStringLiteral("1"));
    // The old version with the mark at 1 is the state in which the next upgrade asks before going
    // on.
    EXPECT_EQ(Value(DbFile, QStringLiteral("select version || '/' || upgrade_in_progress from app$version")), QStringLiteral("1.0.0.1/1"));
    EXPECT_FALSE(Progress.contains(QStringLiteral("Restore completed")));
}

TEST_F(DBUpgradeSwitchesTest, WithoutDefragmentationNoRestoreIsReported)
{
    MakeCurrentSchemaOfOldRelease();
    ASSERT_TRUE(Upgrade(UpgradeScript()));
    EXPECT_FALSE(Progress.contains(QStringLiteral("Restore completed")));
    EXPECT_FALSE(QFile::exists(DbFile + QStringLiteral(".R.log")));
}

} // namespace
