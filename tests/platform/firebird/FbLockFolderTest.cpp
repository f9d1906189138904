// The embedded engine's own lock folder, for a user who may not write the
// shared one.
#include "platform/firebird/FbClient.h"
#include "platform/system/HostInfo.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>


TEST(FbLockFolder, IsPrivateAndFollowsNoLink)
{
    // A link planted where the lock folder goes is not followed.
    const QString temp = HostInfo::UserTempDir();
    EXPECT_EQ(testing_support::FileMode(temp), 0700);
    QTemporaryDir elsewhere;
    QFile::remove(temp + QStringLiteral("/firebird"));
    QDir(temp + QStringLiteral("/firebird")).removeRecursively();
    ASSERT_TRUE(QFile::link(elsewhere.path(), temp + QStringLiteral("/firebird")));
    const QString lock = TFbClient::PrivateLockFolder();
    EXPECT_EQ(lock, temp + QStringLiteral("/firebird-1"));
    EXPECT_EQ(testing_support::FileMode(lock), 0700);
    EXPECT_EQ(QFileInfo(lock).ownerId(), ::getuid());
    QFile::remove(temp + QStringLiteral("/firebird"));
}
