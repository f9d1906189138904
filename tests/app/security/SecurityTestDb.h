#pragma once
// A copy of the distribution database in a temporary folder, opened through
// the embedded engine, with the security module made for it.

#include "app/security/SecDM.h"
#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class SecurityDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        ASSERT_TRUE(Dir.isValid());
        DbFile = Dir.filePath(QStringLiteral("work.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(DbFile));
        Db = OpenDb();
    }
    void TearDown() override
    {
        TSecDM::Free();
        Db.reset();
    }

    std::unique_ptr<TFbDatabase> OpenDb() const { return testing_support::OpenDb(DbFile); }

    // Runs a statement in its own committed transaction.
    void Exec(const QString& sql, const QVariantList& params = {}, TFbDatabase* db = nullptr)
    {
        testing_support::ExecSql(db ? db : Db.get(), sql, params);
    }
    // The first column of the first row (null: invalid QVariant).
    QVariant Scalar(const QString& sql, const QVariantList& params = {}, TFbDatabase* db = nullptr)
    {
        return testing_support::ScalarSql(db ? db : Db.get(), sql, params);
    }

    // Recipe folders 2 > 10 > 11 below the compound-feed archive's root.
    void AddRecipeFolders()
    {
        Exec(QStringLiteral("update or insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME) values (2, null, 'Рецепты')"));
        Exec(QStringLiteral("insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME) values (10, 2, 'Бройлеры')"));
        Exec(QStringLiteral("insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME) values (11, 10, 'Старт')"));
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
    // Saves as the administrator (the save refuses a user who may not
    // change members), the signed-in user kept.
    static void SaveAsAdministrator(TSecDM* sec)
    {
        const int was = sec->CurrentUserID();
        sec->AutoAdminLogon();
        const auto back = qScopeGuard([sec, was] { sec->SetCurrentUser(was < 0 ? nullptr : sec->GetUser(was)); });
        sec->Save();
    }

    QTemporaryDir Dir;
    QString DbFile;
    std::unique_ptr<TFbDatabase> Db;
    testing_support::TMessageBoxRecorder Boxes;
    int Prompts = 0;
    QString PromptUser, PromptPassword;
};
