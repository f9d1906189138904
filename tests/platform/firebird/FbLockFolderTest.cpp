// The embedded engine's own lock folder, for a user who may not write the
// shared one.
#include "platform/firebird/FbClient.h"
#include "platform/system/HostInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {
int ModeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}
} // namespace

TEST(FbLockFolder, IsPrivateAndFollowsNoLink)
{
    // A link planted where the lock folder goes is not followed.
    const QString temp = HostInfo::UserTempDir();
    EXPECT_EQ(ModeOf(temp), 0700);
    QTemporaryDir elsewhere;
    QFile::remove(temp + QStringLiteral("/firebird"));
    QDir(temp + QStringLiteral("/firebird")).removeRecursively();
    ASSERT_TRUE(QFile::link(elsewhere.path(), temp + QStringLiteral("/firebird")));
    const QString lock = TFbClient::PrivateLockFolder();
    EXPECT_EQ(lock, temp + QStringLiteral("/firebird-1"));
    EXPECT_EQ(ModeOf(lock), 0700);
    EXPECT_EQ(QFileInfo(lock).ownerId(), ::getuid());
    QFile::remove(temp + QStringLiteral("/firebird"));
}
