// Starts the real program to check what only a whole process shows: the
// second start and the orderly end of a run.
#include "tests/support/ProgramProcess.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {
// A program folder of the test's own: the executable and the shipped
// folders linked, the distribution database copied, so that the database
// list and the databases the run makes stay in the test's folder.
QString MakeProgramFolder(const QString& home)
{
    const QString source = testing_support::ProgramDir();
    const QString bin = home + QStringLiteral("/bin");
    QDir().mkpath(bin);
    for (const char* name : {"pabulon", "languages", "reports", "sql"})
        QFile::link(source + QLatin1Char('/') + QLatin1String(name), bin + QLatin1Char('/') + QLatin1String(name));
    QFile::copy(source + QStringLiteral("/PabulonOvrant-GlobDB.fdb"), bin + QStringLiteral("/PabulonOvrant-GlobDB.fdb"));
    QFile::setPermissions(bin + QStringLiteral("/PabulonOvrant-GlobDB.fdb"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return bin;
}

QString LogOf(const QString& home)
{
    const QDir tmp(home + QStringLiteral("/tmp"));
    for (const QString& sub : tmp.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFile::exists(tmp.filePath(sub + QStringLiteral("/Pabulon.log"))))
            return testing_support::ReadUtf16File(tmp.filePath(sub + QStringLiteral("/Pabulon.log")));
    return {};
}
} // namespace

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
    for (int i = 0; i < 300 && !QFile::exists(socket); ++i)
        QThread::msleep(100);
    ASSERT_TRUE(QFile::exists(socket));
    // The first start makes its working database and connects to it.
    for (int i = 0; i < 300 && !LogOf(home.path()).contains(QStringLiteral("Connected to database")); ++i)
        QThread::msleep(100);
    EXPECT_TRUE(LogOf(home.path()).contains(QStringLiteral("Connected to database"))) << LogOf(home.path()).toStdString();
    EXPECT_TRUE(QFile::exists(home.path() + QStringLiteral("/bin/db.ini")));

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program, {QStringLiteral("-enjoy_the_silence")});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 3);

    first.terminate();
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    const QString log = LogOf(home.path());
    EXPECT_EQ(log.count(QStringLiteral("Session started")), 1) << log.toStdString();
    EXPECT_TRUE(log.trimmed().endsWith(QStringLiteral("Session finished"))) << log.toStdString();
    // The signal ends the run through our own close: the database client
    // must not have shut the connections down under it.
    EXPECT_FALSE(log.contains(QStringLiteral("shutdown"))) << log.toStdString();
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
    for (int i = 0; i < 300 && !LogOf(home.path()).contains(QStringLiteral("Connected to database")); ++i)
        QThread::msleep(100);
    ASSERT_TRUE(LogOf(home.path()).contains(QStringLiteral("Connected to database"))) << LogOf(home.path()).toStdString();

    // The switch lets the second copy past the guard, onto the file the
    // first one's engine holds.
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program, {QStringLiteral("-enjoy_the_silence"), QStringLiteral("-AllowMultiplyInstances")});
    ASSERT_TRUE(second.waitForStarted());
    const QString inUse = QStringLiteral("уже открыта другой программой");
    for (int i = 0; i < 300 && !LogOf(home.path()).contains(inUse) && second.state() == QProcess::Running; ++i)
        QThread::msleep(100);
    const QString log = LogOf(home.path());
    EXPECT_TRUE(log.contains(inUse)) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Не обнаружен файл БД"))) << log.toStdString();
    second.terminate();
    second.waitForFinished(30000);
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(30000));
}
