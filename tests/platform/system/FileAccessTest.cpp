/*
 * Checks that existing, missing and empty paths are told apart, that access comes back as the
 * requested mask or 0, and that the temporary folder ends in a slash.
 */
#include "platform/system/FileAccess.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FileAccess, ExistenceAccessAndTemporaryFolder)
{
    QTemporaryDir dir;
    EXPECT_TRUE(FileOrDirExists(dir.path()));
    EXPECT_FALSE(FileOrDirExists(QString()));
    EXPECT_FALSE(FileOrDirExists(dir.path() + QStringLiteral("/missing")));
    EXPECT_EQ(CheckFileAccess(dir.path(), FILE_GENERIC_WRITE), FILE_GENERIC_WRITE);
    EXPECT_EQ(CheckFileAccess(dir.path() + QStringLiteral("/missing"), FILE_GENERIC_WRITE), 0u);
    EXPECT_TRUE(GetTempDir().endsWith(QLatin1Char('/')));
}
