#pragma once
// A copy of the distribution database in a temporary folder, opened through
// the embedded engine, with the security module made for it.

#include "app/security/SecDM.h"
#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class SecurityDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TFbClient::IsLoaded()) {
            QString error;
            ASSERT_TRUE(TFbClient::Load({TFbClient::SystemLibraryName()}, &error)) << error.toStdString();
        }
        ASSERT_TRUE(Dir.isValid());
        DbFile = Dir.filePath(QStringLiteral("work.fdb"));
        ASSERT_TRUE(QFile::copy(testing_support::ProgramDir() + QStringLiteral("/PabulonOvrant-GlobDB.fdb"), DbFile));
        QFile::setPermissions(DbFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Db = OpenDb();
    }
    void TearDown() override
    {
        TSecDM::Free();
        Db.reset();
    }

    std::unique_ptr<TFbDatabase> OpenDb() const
    {
        auto db = std::make_unique<TFbDatabase>();
        db->SetDatabaseName(DbFile);
        db->Open();
        return db;
    }

    // Runs a statement in its own committed transaction.
    void Exec(const QString& sql, const QVariantList& params = {}, TFbDatabase* db = nullptr)
    {
        TFbDatabase* target = db ? db : Db.get();
        TFbTransaction tr(target);
        tr.StartTransaction();
        TFbQuery q(target, &tr);
        q.SetSQL(sql);
        for (int i = 0; i < params.size(); ++i)
            q.SetParam(i, params[i]);
        q.ExecQuery();
        tr.Commit();
    }

    // The first column of the first row (null: invalid QVariant).
    QVariant Scalar(const QString& sql, const QVariantList& params = {}, TFbDatabase* db = nullptr)
    {
        TFbDatabase* target = db ? db : Db.get();
        TFbTransaction tr(target);
        tr.SetReadCommitted();
        tr.StartTransaction();
        TFbQuery q(target, &tr);
        q.SetSQL(sql);
        for (int i = 0; i < params.size(); ++i)
            q.SetParam(i, params[i]);
        q.ExecQuery();
        const QVariant v = q.Eof() ? QVariant() : q.Fields(0).AsVariant();
        q.Close();
        tr.Commit();
        return v;
    }

    TSecDM* InitSec()
    {
        TSecDM* sec = TSecDM::Init(Db.get());
        sec->LoginPrompt = [this](QString& user, QString& pwd) {
            ++Prompts;
            if (PromptUser.isEmpty())
                return false;
            user = PromptUser;
            pwd = PromptPassword;
            return true;
        };
        return sec;
    }

    QTemporaryDir Dir;
    QString DbFile;
    std::unique_ptr<TFbDatabase> Db;
    testing_support::TMessageBoxRecorder Boxes;
    int Prompts = 0;
    QString PromptUser, PromptPassword;
};
