#pragma once
// A working database for one test: a copy of the build's distribution
// database in a temporary folder, opened through the embedded engine.

#include "core/DBConnection.h"
#include "core/QueryHelpers.h"
#include "platform/firebird/FbClient.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class DbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TFbClient::IsLoaded()) {
            QString error;
            ASSERT_TRUE(TFbClient::Load({TFbClient::SystemLibraryName()}, &error)) << error.toStdString();
        }
        DistDB = testing_support::ProgramDir() + QStringLiteral("/PabulonOvrant-GlobDB.fdb");
        ASSERT_TRUE(QFile::exists(DistDB)) << DistDB.toStdString();
        DbFile = CopyDist(QStringLiteral("work.fdb"));
    }

    QString CopyDist(const QString& name)
    {
        const QString file = Dir.filePath(name);
        QFile::remove(file);
        EXPECT_TRUE(QFile::copy(DistDB, file));
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return file;
    }

    std::unique_ptr<TFbDatabase> OpenDb(const QString& file)
    {
        auto db = std::make_unique<TFbDatabase>();
        db->SetDatabaseName(file);
        db->Open();
        return db;
    }

    QTemporaryDir Dir;
    QString DistDB;
    QString DbFile;
};
