// The user's private folders: made 0700, never a link or a folder of
// another user, never the shared temporary folder itself.
#include "platform/system/HostInfo.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
        {"open", "folder 0777", "open"}, // ours: made private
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
            ::chmod(QFile::encodeName(path).constData(), 0777);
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
    // What the link pointed at is left as it was.
    EXPECT_EQ(testing_support::FileMode(elsewhere), 0705);
    EXPECT_TRUE(HostInfo::PrivateDirUnder(QString(), QStringLiteral("x")).isEmpty());
}
