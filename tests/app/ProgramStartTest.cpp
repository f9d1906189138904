// Starts the real program to check what only a whole process shows: the
// second start, the orderly end of a run and each user's own database list.
#include "tests/support/ProgramProcess.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <iostream>
#include <unistd.h>

namespace {
using testing_support::kPatienceMs;
using testing_support::LogOf;
using testing_support::MakeProgramFolder;
using testing_support::WaitUntil;

// Starts the program, waits until its log says it is connected once more
// (or it ends), ends it and gives the log.
QString RunUntilConnected(const QString& program, const QStringList& args, const QString& home,
                          const QProcessEnvironment& env)
{
    const QString connected = QStringLiteral("Connected to database");
    const qsizetype before = LogOf(home).count(connected);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    EXPECT_TRUE(p.waitForStarted());
    WaitUntil([&] { return p.state() != QProcess::Running || LogOf(home).count(connected) != before; });
    p.terminate();
    EXPECT_TRUE(p.waitForFinished(kPatienceMs));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString() << p.readAllStandardOutput().toStdString();
    return LogOf(home);
}

QStringList FilesIn(const QString& folder, const QString& pattern)
{
    QStringList found;
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}
} // namespace

TEST(ProgramStart, AReadOnlyProgramFolderServesAnotherAccountFromItsOwnFolders)
{
    // The program folder belongs to another account: the superuser makes a
    // throw-away account to run it; anyone else takes the write right away
    // from the folder (which the superuser would pass by).
    testing_support::TThrowawayAccount account;
    QTemporaryDir root;
    QFile::setPermissions(root.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadOther | QFileDevice::ExeOther);
    const QString bin = MakeProgramFolder(root.path());
    const QString home = root.path() + QStringLiteral("/home");
    QDir().mkpath(home);
    auto env = testing_support::ProgramEnvironment(home);
    QString program = bin + QStringLiteral("/pabulon");
    QStringList args{QStringLiteral("-enjoy_the_silence")};
    if (account.Ready()) {
        for (const QString& folder : {home, home + QStringLiteral("/tmp"), home + QStringLiteral("/runtime")})
            ASSERT_TRUE(account.Give(folder));
        args = account.LaunchArguments(program, args);
        program = account.Launcher();
    } else {
        std::cout << "[   NOTE   ] run as " << qPrintable(account.Reason())
                  << ": the program starts under this account from a folder made read-only" << std::endl;
        QFile::setPermissions(bin, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther);
    }
    for (int run = 1; run <= 2; ++run) {
        const QString log = RunUntilConnected(program, args, home, env);
        EXPECT_TRUE(log.contains(QStringLiteral("Connected to database"))) << "run " << run << "\n" << log.toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("no permission"))) << log.toStdString();
        // The list is the account's own; the program folder is left alone,
        // and the second start makes no second database.
        EXPECT_FALSE(QFile::exists(bin + QStringLiteral("/db.ini")));
        EXPECT_TRUE(QFile::exists(home + QStringLiteral("/config/qel/Pabulon/db.ini")));
        const QStringList databases = FilesIn(home + QStringLiteral("/data"), QStringLiteral("*.fdb"));
        ASSERT_EQ(databases.size(), 1) << databases.join(QLatin1Char(' ')).toStdString();
        if (account.Ready()) {
            EXPECT_EQ(QFileInfo(databases[0]).ownerId(), static_cast<uint>(account.Uid()));
        }
    }
    QFile::setPermissions(bin, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(ProgramStart, ALogThatCannotBeWrittenStopsNothingInSilentMode)
{
    QTemporaryDir home;
    const QString bin = MakeProgramFolder(home.path());
    const auto env = testing_support::ProgramEnvironment(home.path());
    // The log's name is taken by a folder in the private temporary folder.
    const QString temp = home.path() + QStringLiteral("/tmp/qel-%1").arg(::getuid());
    ASSERT_TRUE(QDir().mkpath(temp + QStringLiteral("/Pabulon.log")));
    QFile::setPermissions(temp, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(bin + QStringLiteral("/pabulon"), {QStringLiteral("-enjoy_the_silence")});
    ASSERT_TRUE(p.waitForStarted());
    // No box waits for an answer: the start goes on to its working database.
    const QString list = home.path() + QStringLiteral("/config/qel/Pabulon/db.ini");
    WaitUntil([&] { return p.state() != QProcess::Running || QFile::exists(list); });
    EXPECT_TRUE(QFile::exists(list));
    QThread::msleep(500);
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(kPatienceMs));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(QFileInfo(temp + QStringLiteral("/Pabulon.log")).isDir());
}

TEST(ProgramStart, SecondStartEndsWithCode3AndFirstEndsInOrder)
{
    QTemporaryDir home;
    const QString program = MakeProgramFolder(home.path()) + QStringLiteral("/pabulon");
    ASSERT_TRUE(QFile::exists(program)) << program.toStdString();
    const auto env = testing_support::ProgramEnvironment(home.path());

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(program, {QStringLiteral("-enjoy_the_silence")});
    ASSERT_TRUE(first.waitForStarted());
    // The first start is up once its guard's socket listens.
    const QString socket = home.path() + QStringLiteral("/runtime/Global-PabulonExStart.sock");
    WaitUntil([&] { return QFile::exists(socket); });
    ASSERT_TRUE(QFile::exists(socket));
    // The first start makes its working database and connects to it.
    WaitUntil([&] { return LogOf(home.path()).contains(QStringLiteral("Connected to database")); });
    EXPECT_TRUE(LogOf(home.path()).contains(QStringLiteral("Connected to database"))) << LogOf(home.path()).toStdString();
    // The database list is the user's, not the program folder's.
    EXPECT_TRUE(QFile::exists(home.path() + QStringLiteral("/config/qel/Pabulon/db.ini")));
    EXPECT_FALSE(QFile::exists(home.path() + QStringLiteral("/bin/db.ini")));

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program, {QStringLiteral("-enjoy_the_silence")});
    ASSERT_TRUE(second.waitForFinished(kPatienceMs));
    EXPECT_EQ(second.exitCode(), 3);

    first.terminate();
    ASSERT_TRUE(first.waitForFinished(kPatienceMs));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    const QString log = LogOf(home.path());
    EXPECT_EQ(log.count(QStringLiteral("Session started")), 1) << log.toStdString();
    EXPECT_TRUE(log.trimmed().endsWith(QStringLiteral("Session finished"))) << log.toStdString();
    // The signal ends the run through our own close: the database client
    // must not have shut the connections down under it.
    EXPECT_FALSE(log.contains(QStringLiteral("shutdown"))) << log.toStdString();
}

// As a new user starts it: no switch. The first start makes its working
// database, no box waits for an answer in front of the main window, and the
// log says when the window is ready for work; a termination then ends the
// run in order.
TEST(ProgramStart, TheFirstStartReachesAReadyMainWindowAndATerminationEndsItInOrder)
{
    QTemporaryDir home;
    const QString program = MakeProgramFolder(home.path()) + QStringLiteral("/pabulon");
    QProcess p;
    p.setProcessEnvironment(testing_support::ProgramEnvironment(home.path()));
    p.start(program, {});
    ASSERT_TRUE(p.waitForStarted());
    const QString ready = QStringLiteral("Main window ready, ");
    WaitUntil([&] { return p.state() != QProcess::Running || LogOf(home.path()).contains(ready); });
    EXPECT_TRUE(LogOf(home.path()).contains(ready)) << LogOf(home.path()).toStdString();
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(kPatienceMs));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    const QString log = LogOf(home.path());
    EXPECT_EQ(log.count(ready), 1) << log.toStdString();
    EXPECT_LT(log.indexOf(QStringLiteral("Connected to database")), log.indexOf(ready)) << log.toStdString();
    EXPECT_TRUE(log.trimmed().endsWith(QStringLiteral("Session finished"))) << log.toStdString();
}

TEST(ProgramStart, ASecondCopyOnTheLocalDatabaseOfTheFirstSaysTheDatabaseIsInUse)
{
    QTemporaryDir home;
    const QString program = MakeProgramFolder(home.path()) + QStringLiteral("/pabulon");
    const auto env = testing_support::ProgramEnvironment(home.path());
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(program, {QStringLiteral("-enjoy_the_silence")});
    ASSERT_TRUE(first.waitForStarted());
    WaitUntil([&] { return LogOf(home.path()).contains(QStringLiteral("Connected to database")); });
    ASSERT_TRUE(LogOf(home.path()).contains(QStringLiteral("Connected to database"))) << LogOf(home.path()).toStdString();

    // The switch lets the second copy past the guard, onto the file the
    // first one's engine holds.
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program, {QStringLiteral("-enjoy_the_silence"), QStringLiteral("-AllowMultiplyInstances")});
    ASSERT_TRUE(second.waitForStarted());
    const QString inUse = QStringLiteral("уже открыта другой программой");
    WaitUntil([&] { return LogOf(home.path()).contains(inUse) || second.state() != QProcess::Running; });
    const QString log = LogOf(home.path());
    EXPECT_TRUE(log.contains(inUse)) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Не обнаружен файл БД"))) << log.toStdString();
    second.terminate();
    second.waitForFinished(kPatienceMs);
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(kPatienceMs));
}

TEST(ProgramStart, EachUserKeepsAListOfTheirOwnThatStartsAsTheProgramFoldersList)
{
    QTemporaryDir root;
    const QString bin = MakeProgramFolder(root.path());
    // The installer's list names a database shared by the users.
    const QString shared = root.path() + QStringLiteral("/shared/Общая.fdb");
    QDir().mkpath(QFileInfo(shared).absolutePath());
    ASSERT_TRUE(QFile::copy(bin + QStringLiteral("/PabulonOvrant-GlobDB.fdb"), shared));
    QFile::setPermissions(shared, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray installed = QStringLiteral("[Site0]\nDefault=1\nName=Общая\nDBName=%1\n").arg(shared).toUtf8();
    const auto writeInstalled = [&](const QByteArray& text) {
        QFile f(bin + QStringLiteral("/db.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    writeInstalled(installed);
    const auto listOf = [](const QString& home) {
        QFile f(home + QStringLiteral("/config/qel/Pabulon/db.ini"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    const QStringList args{QStringLiteral("-enjoy_the_silence")};

    // The first user's first run takes the installed list as their own and
    // connects to the database it names; no database of their own is made.
    const QString first = root.path() + QStringLiteral("/first");
    QString log = RunUntilConnected(bin + QStringLiteral("/pabulon"), args, first, testing_support::ProgramEnvironment(first));
    EXPECT_TRUE(log.contains(QStringLiteral("Connected to database ") + shared)) << log.toStdString();
    EXPECT_TRUE(listOf(first).contains(QStringLiteral("DBName=") + shared)) << listOf(first).toStdString();
    EXPECT_TRUE(FilesIn(first + QStringLiteral("/data"), QStringLiteral("*.fdb")).isEmpty());

    // The installation's list changes: a user who has a list keeps it, a
    // user who starts for the first time takes the new one.
    const QString other = root.path() + QStringLiteral("/shared/Другая.fdb");
    ASSERT_TRUE(QFile::copy(shared, other));
    const QByteArray changed = QStringLiteral("[Site0]\nDefault=1\nName=Другая\nDBName=%1\n").arg(other).toUtf8();
    writeInstalled(changed);
    log = RunUntilConnected(bin + QStringLiteral("/pabulon"), args, first, testing_support::ProgramEnvironment(first));
    EXPECT_EQ(log.count(QStringLiteral("Connected to database ") + shared), 2) << log.toStdString();
    EXPECT_FALSE(listOf(first).contains(other));
    const QString second = root.path() + QStringLiteral("/second");
    log = RunUntilConnected(bin + QStringLiteral("/pabulon"), args, second, testing_support::ProgramEnvironment(second));
    EXPECT_TRUE(log.contains(QStringLiteral("Connected to database ") + other)) << log.toStdString();
    EXPECT_TRUE(listOf(second).contains(QStringLiteral("DBName=") + other));

    // The program folder's list stays as the installer left it.
    QFile installedNow(bin + QStringLiteral("/db.ini"));
    ASSERT_TRUE(installedNow.open(QIODevice::ReadOnly));
    EXPECT_EQ(installedNow.readAll(), changed);
}
