#pragma once
// A working database for one test: a copy of the build's distribution
// database in a temporary folder, opened through the embedded engine.

#include "core/database/DBConnection.h"
#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbClient.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class DbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        DistDB = testing_support::DistributionDb();
        ASSERT_TRUE(QFile::exists(DistDB)) << DistDB.toStdString();
        DbFile = CopyDist(QStringLiteral("work.fdb"));
    }

    QString CopyDist(const QString& name)
    {
        const QString file = Dir.filePath(name);
        EXPECT_TRUE(testing_support::CopyDistributionDb(file));
        return file;
    }

    std::unique_ptr<TFbDatabase> OpenDb(const QString& file) { return testing_support::OpenDb(file); }

    QTemporaryDir Dir;
    QString DistDB;
    QString DbFile;
};
