// The user's private folders: made 0700, never a link or a folder of
// another user, never the shared temporary folder itself.
#include "platform/system/HostInfo.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>


TEST(HostInfo, PrivateFoldersTakeNoPlantedNames)
{
    QTemporaryDir base;
    const QString elsewhere = base.path() + QStringLiteral("/elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    QFile::setPermissions(elsewhere, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                         | QFileDevice::ReadOther | QFileDevice::ExeOther);
    const bool root = ::getuid() == 0;
    const struct {
        const char* Name;
        const char* Planted; // what stands under the name before
        const char* Taken;   // the folder that is used
    } cases[] = {
        {"fresh", "", "fresh"},
        {"private", "folder 0700", "private"}, // ours and private already
        {"open", "folder 0777", "open-1"},     // ours, but its mode is left alone
        {"shared", "folder 1777", "shared-1"}, // like the system's temporary folder
        {"link", "link", "link-1"},
        {"file", "file", "file-1"},
        {"foreign", "foreign folder", "foreign-1"},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.Name);
        const QString path = base.path() + QLatin1Char('/') + name;
        const QString planted = QString::fromLatin1(c.Planted);
        if (planted.startsWith(QLatin1String("folder")) || planted == QLatin1String("foreign folder")) {
            ASSERT_TRUE(QDir().mkpath(path));
            const mode_t mode = planted == QLatin1String("folder 0700") ? 0700
                              : planted == QLatin1String("folder 1777") ? 01777
                                                                        : 0777;
            ::chmod(QFile::encodeName(path).constData(), mode);
        }
        if (planted == QLatin1String("foreign folder") && !root)
            continue; // only the superuser can give a folder away
        if (planted == QLatin1String("foreign folder")) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        }
        if (planted == QLatin1String("link")) {
            ASSERT_TRUE(QFile::link(elsewhere, path));
        }
        if (planted == QLatin1String("file")) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        const QString taken = HostInfo::PrivateDirUnder(base.path(), name);
        EXPECT_EQ(taken, base.path() + QLatin1Char('/') + QString::fromLatin1(c.Taken)) << c.Name;
        EXPECT_EQ(testing_support::FileMode(taken), 0700) << c.Name;
    }
    // What the link pointed at and the folders that were there are left as they were.
    EXPECT_EQ(testing_support::FileMode(elsewhere), 0705);
    EXPECT_EQ(testing_support::FileMode(base.path() + QStringLiteral("/open")), 0777);
    EXPECT_EQ(testing_support::FileMode(base.path() + QStringLiteral("/shared")), 0777);
    EXPECT_TRUE(HostInfo::PrivateDirUnder(QString(), QStringLiteral("x")).isEmpty());
}

TEST(HostInfo, TheTemporaryFolderNeverTakesOverAFolderThatWasThere)
{
    QTemporaryDir base;
    const QString shared = base.path() + QStringLiteral("/qel-%1").arg(::getuid());
    ASSERT_TRUE(QDir().mkpath(shared));
    ::chmod(QFile::encodeName(shared).constData(), 01777);
    const QString taken = HostInfo::UserTempDirUnder(base.path());
    EXPECT_EQ(taken, shared + QStringLiteral("-1"));
    EXPECT_EQ(testing_support::FileMode(taken), 0700);
    EXPECT_EQ(testing_support::FileMode(shared), 0777);
    EXPECT_EQ(HostInfo::UserTempDirUnder(base.path()), taken) << "the same folder every time";
    EXPECT_TRUE(HostInfo::UserTempDir().startsWith(QDir::tempPath() + QLatin1Char('/')));
}

TEST(HostInfo, ATestStopsWhenItsPrivateFolderCannotBeMade)
{
    QTemporaryDir base;
    QProcess test;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), base.path() + QStringLiteral("/missing/deeper"));
    test.setProcessEnvironment(env);
    test.setWorkingDirectory(base.path());
    test.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=HostInfo.PrivateFoldersTakeNoPlantedNames")});
    ASSERT_TRUE(test.waitForFinished(120'000));
    EXPECT_EQ(test.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(test.exitCode(), 2);
    EXPECT_TRUE(QString::fromLocal8Bit(test.readAllStandardError()).contains(QStringLiteral("cannot make a private temporary folder")));
    EXPECT_TRUE(test.readAllStandardOutput().isEmpty()); // no test ran
    EXPECT_EQ(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// A folder the program writes at run time goes beside the program, or to
// the user's data folder when the program folder is none the user may
// write into (here: no folder at all).
TEST(HostInfo, RunTimeFoldersGoBesideTheProgramOrToTheUsersDataFolder)
{
    QTemporaryDir program, data;
    ASSERT_TRUE(program.isValid() && data.isValid());
    EXPECT_EQ(HostInfo::RunTimeFolderRoot(program.path(), data.path()), program.path() + QLatin1Char('/'));
    EXPECT_EQ(HostInfo::RunTimeFolderRoot(program.path() + QLatin1Char('/'), data.path()), program.path() + QLatin1Char('/'));
    EXPECT_EQ(HostInfo::RunTimeFolderRoot(program.filePath(QStringLiteral("gone")), data.path()), data.path() + QLatin1Char('/'));
    QFile file(program.filePath(QStringLiteral("a-file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(HostInfo::RunTimeFolderRoot(file.fileName(), data.path()), data.path() + QLatin1Char('/'));
    EXPECT_EQ(HostInfo::RunTimeFolderRoot(QString(), data.path()), data.path() + QLatin1Char('/'));
    EXPECT_EQ(HostInfo::RunTimeFolderRoot(QString()), HostInfo::UserDataDir() + QLatin1Char('/'));
}
