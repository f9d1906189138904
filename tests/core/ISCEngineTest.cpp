/*
 * Runs TISCEngine against a real client library and a working copy of the distribution database,
 * from loading the library and sorting connect strings to backup, restore, repair, sweep and
 * defragmentation. The fixture makes a new copy for each test, so the services may rewrite it. The
 * service calls form a chain: the restore reads the backup made just before it, and the last step
 * opens the resulting database.
 */
#include "DbTestSupport.h"

#include "core/database/ISCEngine.h"
#include "platform/base/Exceptions.h"

namespace {

class IscEngine : public DbTest {};

TEST_F(IscEngine, AClientLibraryThatDoesNotLoadEndsTheProgramWithCode5)
{
    testing_support::TMessageBoxRecorder boxes;
    TISCEngine eng(nullptr);
    try {
        eng.LoadClientLibrary(Dir.filePath(QStringLiteral("firebird/libfbclient.so.2")));
        ADD_FAILURE() << "loaded";
    } catch (const EProgramExit& e) {
        EXPECT_EQ(e.ExitCode(), 5);
        ShowExitMessage(e); // as the program does where it catches the exit
    }
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].Text.startsWith(QStringLiteral("Невозможно загрузить клиентскую библиотеку Firebird: ")));
    // The same engine object is used again: a failed load must leave it able to load a library
    // that exists.
    eng.LoadClientLibrary(TFbClient::SystemLibraryName());
    EXPECT_EQ(eng.Version(), FB3_0);
    EXPECT_TRUE(eng.IsEmbeddedServer());
    // On-disk structure 12.0, the one of Firebird 3.0, written without its point.
    EXPECT_EQ(eng.EngineODS(), 120);
}

TEST_F(IscEngine, ConnectStringsAndOnDiskStructure)
{
    EXPECT_EQ(TISCEngine(nullptr).GetODS(DbFile), 120);
    EXPECT_EQ(TISCEngine(nullptr).GetODS(QStringLiteral("localhost/3050:") + DbFile), 120);
    struct C {
        const char* Text;
        bool Protocol;
        bool Remote;
    };
    // A single letter before the colon is a drive, not a host. A host makes the string a protocol
    // one, but it counts as remote neither for this machine nor for a name that does not resolve,
    // as with the reserved .invalid domain.
    const C cases[] = {{"/data/a.fdb", false, false},
                       {"C:\\data\\a.fdb", false, false},
                       {"localhost:/data/a.fdb", true, false},
                       {"127.0.0.1/3050:/data/a.fdb", true, false},
                       {"no-such-host.invalid:/data/a.fdb", true, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(TISCEngine::IsRemoteProtocolConnectString(QString::fromLatin1(c.Text)), c.Protocol) << c.Text;
        EXPECT_EQ(TISCEngine::IsRemoteConnectString(QString::fromLatin1(c.Text)), c.Remote) << c.Text;
    }
}

TEST_F(IscEngine, ServicesWriteTheirLogsAndReportProgress)
{
    // The services run through the client the engine loads itself.
    TISCEngine eng(nullptr);
    eng.LoadClientLibrary(TFbClient::SystemLibraryName());
    QStringList progress;
    eng.OnProgress = [&](const QString& m) { progress << m; };
    const QString backup = Dir.filePath(QStringLiteral("work.fbk"));
    ASSERT_TRUE(eng.BackupDB(DbFile, backup));
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_TRUE(progress.first().startsWith(QStringLiteral("Backup   ")));
    // The prefix "Backup   " takes 9 characters, which leaves at most 64 for the service's own
    // line.
    for (const QString& p : progress)
        EXPECT_LE(p.size(), 9 + 64);
    QFile log(DbFile + QStringLiteral(".B.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.startsWith("Started at: "));
    EXPECT_TRUE(text.contains("\r\nTotal execution time: "));
    progress.clear();
    ASSERT_TRUE(eng.RestoreDB(DbFile, backup, false));
    EXPECT_TRUE(progress.first().startsWith(QStringLiteral("Restore   ")));
    EXPECT_TRUE(QFile::exists(DbFile + QStringLiteral(".R.log")));
    eng.FixDB(DbFile, CheckDB | ValidateDB | ValidateFull);
    eng.SweepDatabase(DbFile);
    EXPECT_TRUE(QFile::exists(DbFile + QStringLiteral(".Gfix.log")));
    ASSERT_TRUE(eng.PerformDefragment(DbFile, false));
    auto db = OpenDb(DbFile);
    EXPECT_TRUE(TableExists(db.get(), QStringLiteral("APP$VERSION")));
    // A failure is logged and raised.
    const QString missing = Dir.filePath(QStringLiteral("missing.fdb"));
    EXPECT_THROW(eng.BackupDB(missing, backup), EFIBInterBaseError);
    QFile failLog(missing + QStringLiteral(".B.log"));
    ASSERT_TRUE(failLog.open(QIODevice::ReadOnly));
    // More than one line break shows that the log got further than its opening line before the
    // error was thrown.
    EXPECT_GT(failLog.readAll().count('\n'), 1);
}

} // namespace
