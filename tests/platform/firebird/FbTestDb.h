#pragma once
// A fresh embedded database in a temporary folder for one test.

#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class FbTestBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TFbClient::IsLoaded()) {
            QString error;
            ASSERT_TRUE(TFbClient::Load({TFbClient::SystemLibraryName()}, &error)) << error.toStdString();
        }
        ASSERT_TRUE(Dir.isValid());
        DbFile = Dir.filePath(QStringLiteral("test.fdb"));
        Db = std::make_unique<TFbDatabase>();
        Db->SetDatabaseName(DbFile);
        Db->CreateDatabase();
    }
    void TearDown() override { Db.reset(); }

    // Runs a statement in its own committed transaction.
    void Exec(const QString& sql, TFbDatabase* db = nullptr)
    {
        TFbTransaction tr(db ? db : Db.get());
        tr.StartTransaction();
        TFbQuery q(db ? db : Db.get(), &tr);
        q.SetSQL(sql);
        q.ExecQuery();
        tr.Commit();
    }

    QTemporaryDir Dir;
    QString DbFile;
    std::unique_ptr<TFbDatabase> Db;
};
