#include "DbTestSupport.h"

#include "core/CmdLine.h"

namespace {

class Connection : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Versions here count from 1.0.0; the distribution database carries
        // the program's own release.
        Desired.SetAsString(QStringLiteral("1.0.0.0"));
        SetVersion(DbFile, QStringLiteral("1.0.0.1"));
    }
    // A connection obeying `cmd` (the switches of its application).
    std::unique_ptr<TdmAbstApp> Start(const QString& file, bool checkVersion = true, const TCmdLine& cmd = {})
    {
        auto dm = std::make_unique<TdmAbstApp>(testing_support::FbClient(), nullptr, file);
        // The command line is assigned before StartDB because its switches can change the version
        // check made there.
        dm->CommandLine = cmd;
        dm->DesiredDBVersion = &Desired;
        // StartDB reports through its outcome; showing it is what fills Boxes, which the tests
        // then count.
        ShowOutcome(dm->StartDB({}, checkVersion, QStringLiteral("utf8"), false));
        return dm;
    }
    void SetVersion(const QString& file, const QString& version)
    {
        // The connection is local, so it is closed on return and the module started next finds the
        // change committed.
        auto db = OpenDb(file);
        ExecFIBSQLCommit(db.get(), QStringLiteral("update app$version set version = ?"), {version});
    }
    void PatchHeaderWord(const QString& file, int offset, quint16 value)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(offset);
        // The low byte goes first, whatever the machine: 0x800B is written as 0B 80. The rest of
        // the header keeps its bytes.
        const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
        f.write(bytes, 2);
    }
    TAppVerInfo Desired;
    testing_support::TMessageBoxRecorder Boxes;
};

TEST_F(Connection, TheDistributionDatabaseStarts)
{
    auto dm = Start(DbFile);
    EXPECT_FALSE(dm->DBFailed());
    EXPECT_TRUE(dm->Connected());
    EXPECT_EQ(dm->Version().AsString(), QStringLiteral("1.0.0.1"));
    EXPECT_TRUE(dm->FssFixed());
    EXPECT_FALSE(dm->IsRemote());
    EXPECT_EQ(dm->fdbApp->SQLDialect(), 3);
    EXPECT_TRUE(Boxes.Boxes().empty());
    // Set by hand to show that StopDB clears the online flag as well as the connection.
    dm->SetDBOnline(true);
    dm->StopDB();
    // A stopped module counts as failed until the next successful start, so DBFailed does not tell
    // a fault from a normal stop.
    EXPECT_TRUE(dm->DBFailed());
    EXPECT_FALSE(dm->DBOnline());
    EXPECT_FALSE(dm->Connected());
    // Restarting with an empty name reopens the same database and reads
    // its version again.
    SetVersion(DbFile, QStringLiteral("1.0.0.7"));
    ShowOutcome(dm->StartDB({}, true, QStringLiteral("utf8"), false));
    EXPECT_FALSE(dm->DBFailed());
    EXPECT_EQ(dm->Version().AsString(), QStringLiteral("1.0.0.7"));
}

TEST_F(Connection, VersionCheck)
{
    struct C {
        const char* Version;
        bool Fails;
        const char* Word;
    };
    const C cases[] = {{"1.0.0.99", false, ""}, {"1.0.1.0", true, "поздней"}, {"0.9.0.0", true, "ранней"},
                       {"2.0.0.0", true, "поздней"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Version);
        Boxes.Clear();
        SetVersion(DbFile, QString::fromLatin1(c.Version));
        auto dm = Start(DbFile);
        EXPECT_EQ(dm->DBFailed(), c.Fails);
        // A refused version must also leave the module disconnected, not just marked as failed.
        EXPECT_EQ(dm->Connected(), !c.Fails);
        if (c.Fails) {
            ASSERT_EQ(Boxes.Boxes().size(), 1u);
            EXPECT_TRUE(Boxes.Boxes()[0].Text.startsWith(QStringLiteral("Файл базы данных:\r\n") + DbFile));
            EXPECT_TRUE(Boxes.Boxes()[0].Text.contains(QString::fromUtf8(c.Word)));
        } else {
            EXPECT_TRUE(Boxes.Boxes().empty());
        }
    }
}

TEST_F(Connection, TheSuppressSwitchCountsOnlyAsTheExactItem)
{
    // This version is refused without the switch, so a successful start below can only be due to
    // it.
    SetVersion(DbFile, QStringLiteral("1.2.0.0"));
    // Neither item counts: one is in upper case and the other carries a value after a colon.
    EXPECT_TRUE(Start(DbFile, true,
                      TCmdLine({QStringLiteral("pabulon"), QStringLiteral("-SUPRESS_DB_VERSION_MATCH"),
                                QStringLiteral("-supress_db_version_match:1")}))
                    ->DBFailed());
    Boxes.Clear();
    EXPECT_FALSE(Start(DbFile, true, TCmdLine({QStringLiteral("pabulon"), QStringLiteral("-supress_db_version_match")}))->DBFailed());
    EXPECT_TRUE(Boxes.Boxes().empty());
}

TEST_F(Connection, AMissingColumnIsAddedOnFirstStart)
{
    {
        // The inner block closes this connection before the module starts, so the start finds the
        // column gone and nobody else using the file.
        auto db = OpenDb(DbFile);
        ExecFIBSQLCommit(db.get(), QStringLiteral("alter table app$version drop upgrade_in_progress"));
    }
    auto dm = Start(DbFile);
    ASSERT_FALSE(dm->DBFailed());
    EXPECT_TRUE(FieldExists(dm->fdbApp.get(), QStringLiteral("APP$VERSION"), QStringLiteral("UPGRADE_IN_PROGRESS")));
    EXPECT_EQ(ExecFIBSQL(dm->fdbApp.get(), QStringLiteral("select upgrade_in_progress from app$version"))->Fields(0).AsInteger(), 0);
}

TEST_F(Connection, BadFilesFailWithTheirMessages)
{
    QFile junk(Dir.filePath(QStringLiteral("junk.fdb")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The file has a plausible size but no database header.
    junk.write(QByteArray(8192, 'j'));
    // Closing writes the buffered bytes out, so the engine sees the whole file.
    junk.close();
    const QString outdated = CopyDist(QStringLiteral("outdated.fdb"));
    // The word becomes 0x800B: the high bit together with 11.
    PatchHeaderWord(outdated, 18, 0x8000 | 11); // ODS 11.0
    const QString newer = CopyDist(QStringLiteral("newer.fdb"));
    PatchHeaderWord(newer, 64, 1); // ODS 12.1
    const QString truncated = CopyDist(QStringLiteral("truncated.fdb"));
    // Cutting the end off leaves the header at the front readable, so this file gets a different
    // message from the junk one.
    ASSERT_TRUE(QFile::resize(truncated, 1000000));
    struct C {
        QString File;
        QString Start;
    };
    // Each kind of failure has its own opening text. The start of the message is compared, so
    // details that follow it may vary. The last case names port 1 on this machine, where no
    // database server is expected to answer.
    const std::vector<C> cases = {
        {Dir.filePath(QStringLiteral("missing.fdb")), QStringLiteral("Не обнаружен файл БД:\r\n")},
        {junk.fileName(), QStringLiteral("Ошибка открытия БД\r\n")},
        {truncated, QStringLiteral("Файл БД поврежден или не является базой данных:\r\n") + truncated},
        {outdated, QStringLiteral("База данных\r\n") + outdated + QStringLiteral("\r\nимеет устаревшую структуру.")},
        {newer, QStringLiteral("База данных\r\n") + newer + QStringLiteral("\r\nимеет несовместимую структуру")},
        {QString(), QStringLiteral("Не указано имя базы данных.")},
        {QStringLiteral("localhost/1:") + DbFile, QStringLiteral("Сервер баз данных не запущен.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File.toStdString());
        // The recorder belongs to the fixture, so it is emptied before each start to make the
        // count of one hold.
        Boxes.Clear();
        auto dm = Start(c.File);
        EXPECT_TRUE(dm->DBFailed());
        EXPECT_FALSE(dm->Connected());
        // Stops the test before the box is indexed, which would be invalid if no message had come.
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_TRUE(Boxes.Boxes()[0].Text.startsWith(c.Start)) << Boxes.Boxes()[0].Text.toStdString();
        EXPECT_EQ(Boxes.Boxes()[0].Caption, QStringLiteral("Ошибка"));
    }
    // Nothing was written to the files.
    EXPECT_EQ(junk.size(), 8192);
}

TEST_F(Connection, ADatabaseInUseElsewhereIsNotLost)
{
    // Two connection modules on one file share it through the embedded engine.
    auto first = Start(DbFile);
    // The first module is still connected at this point; both live to the end of the test, so the
    // two connections really overlap.
    auto second = Start(DbFile);
    EXPECT_FALSE(first->DBFailed());
    EXPECT_FALSE(second->DBFailed());
}

} // namespace
