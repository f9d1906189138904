#pragma once
// The application object started in a program folder of its own, against a
// copy of the distribution database opened through the embedded engine.

#include "app/Subsystems.h"
#include "app/ThisApp.h"
#include "app/security/SecDM.h"
#include "app/ProgramCommandLine.h"
#include "core/database/DBConnection.h"
#include "core/database/ISCEngine.h"
#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"
#include "platform/system/SettingsStore.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSize>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class AppDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterSubsystems(); // as the program does before it makes the application
        FSavedCmdLine = ProgramCommandLine();
        ASSERT_TRUE(Dir.isValid());
        // The application's database list is this test's own.
        ConfigFolder = std::make_unique<TConfigFolderScope>(Dir.filePath(QStringLiteral("config")));
        ASSERT_TRUE(testing_support::LoadFbClient());
        QDir().mkpath(Dir.filePath(QStringLiteral("languages")));
        // The interface and report language files, as the program folder has them.
        for (const char* name : {"RU.lng", "FR3_RU.lng", "EN.lng", "FR3_EN.lng"})
            QFile::copy(testing_support::ProgramDir() + QStringLiteral("/languages/") + QLatin1String(name),
                        Dir.filePath(QStringLiteral("languages/") + QLatin1String(name)));
        DbFile = Dir.filePath(QStringLiteral("work.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(DbFile, WithDemoRecipes()));
    }
    void TearDown() override
    {
        App.reset();
        SetProgramCommandLine(FSavedCmdLine);
        ConfigFolder.reset();
    }

    // Creates the application object with the connections, not connected.
    TThisApp& Create(const QStringList& args = {})
    {
        App.reset();
        SetProgramCommandLine(QStringList{Dir.filePath(QStringLiteral("pabulon")), QStringLiteral("-AllowMultiplyInstances")} + args);
        App = ConstructApplication<TThisApp>({[] { return QSize(800, 600); }, ProgramCmdLine()});
        App->IscEng->LoadClientLibrary();
        App->SetMainDBConnection(std::make_unique<TdmAbstApp>(App.get(), DbFile));
        App->SetGlobalDBConnection(std::make_unique<TdmAbstApp>(App.get(), DbFile));
        return *App;
    }
    // Creates it and switches to the database copy.
    TThisApp& Start(const QStringList& args = {})
    {
        Create(args).SwitchToNewDB(-1, DbFile);
        return *App;
    }
    // The copy holds the demo recipes, as a new user's archive does.
    virtual bool WithDemoRecipes() const { return false; }
    bool Online() const { return App && App->MainDBConnection()->DBOnline(); }

    std::unique_ptr<TFbDatabase> OpenDb() const { return testing_support::OpenDb(DbFile); }
    // A statement in a committed transaction of its own (on `db`, or a connection of its own).
    void Exec(const QString& sql, const QVariantList& params = {}, TFbDatabase* db = nullptr)
    {
        const std::unique_ptr<TFbDatabase> own = db ? nullptr : OpenDb();
        testing_support::ExecSql(db ? db : own.get(), sql, params);
    }
    QVariant Scalar(const QString& sql, const QVariantList& params = {}, TFbDatabase* db = nullptr)
    {
        const std::unique_ptr<TFbDatabase> own = db ? nullptr : OpenDb();
        return testing_support::ScalarSql(db ? db : own.get(), sql, params);
    }

    // Writes a value into the machine-wide store, which the program only reads.
    static void WriteMachineString(const QString& key, const QString& name, const QString& value)
    {
        {
            // The machine's store written as the user's for this once.
            const TConfigFolderScope asUser(ConfigHomeOfStore(TSettingsStore::MachineStoreFile()));
            TSettingsStore reg(TRegRoot::CurrentUser);
            reg.OpenKey(key, true);
            if (value.isEmpty())
                reg.DeleteValue(name);
            else
                reg.WriteString(name, value);
        }
    }

    QTemporaryDir Dir;
    QString DbFile;
    std::unique_ptr<TConfigFolderScope> ConfigFolder;
    std::unique_ptr<TThisApp> App;
    testing_support::TMessageBoxRecorder Boxes;

private:
    QStringList FSavedCmdLine;
};
