#pragma once
// Core's database application in a program folder of its own (languages/
// and the build's sql/ scripts), without any layer above core: its working
// connection on a database in that folder, message boxes recorded and
// progress texts collected.

#include "core/CmdLine.h"
#include "core/database/DBApplication.h"
#include "core/database/DBConnection.h"
#include "core/database/ISCEngine.h"
#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbClient.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The final class of the application as far as core's maintenance code
// needs one: no second-instance guard, no report exports, the tables whose
// sequences the tests check, and the upgrade's recalculation request noted
// and answered by one reconnection.
class TCoreTestApp : public TAbstDBApplication {
public:
    bool SingleInstanceOnly() override { return false; }
    QString AppSignature() override { return QStringLiteral("Pabulon"); }
    void SetFRExportFileName(const QString&, const QString&) override {}
    void SetFRExportPath(const QString&) override {}
    void RegisterTablesWGens() override
    {
        TablesWGens.push_back(std::make_unique<TTableWGenDescriptor>(QStringLiteral("RAW_DICT"), QStringLiteral("RAW_ID")));
        TablesWGens.push_back(std::make_unique<TTableWGenDescriptor>(QStringLiteral("RCPREP"), QStringLiteral("RCPREP_ID")));
    }
    void RecalcRawDictQlt(const QString&) override { NeedsRecalculation = true; }
    bool NeedForFixupQuality() const override { return NeedsRecalculation; }
    void SwitchToNewDB(int, const QString& connectString) override
    {
        ++Reconnections;
        ShowOutcome(MainDBConnection()->StartDB(connectString, true, QStringLiteral("utf8"), false));
        NeedsRecalculation = false;
    }

    bool NeedsRecalculation = false;
    int Reconnections = 0;
};

class AppDbFixture : public ::testing::Test {
protected:
    // Extra switches of the command line.
    virtual QStringList Switches() const { return {}; }

    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        Startup = Dir.path() + QLatin1Char('/');
        // The application's database list is this test's own.
        ConfigFolder = std::make_unique<TConfigFolderScope>(Startup + QStringLiteral("config"));
        const QString programDir = testing_support::ProgramDir() + QLatin1Char('/');
        QDir().mkpath(Startup + QStringLiteral("languages"));
        QDir().mkpath(Startup + QStringLiteral("sql"));
        ASSERT_TRUE(QFile::copy(programDir + QStringLiteral("languages/RU.lng"), Startup + QStringLiteral("languages/RU.lng")));
        for (const char* script : {"Upgrade.sql", "DB-Obfuscator.sql"})
            ASSERT_TRUE(QFile::copy(programDir + QStringLiteral("sql/") + QLatin1String(script),
                                    Startup + QStringLiteral("sql/") + QLatin1String(script)));
        DistDB = testing_support::DistributionDb();
        ASSERT_TRUE(QFile::exists(DistDB));
        TAppStart start;
        start.CommandLine = TCmdLine(QStringList{Startup + QStringLiteral("pabulon"), QStringLiteral("-AllowMultiplyInstances")} +
                                     Switches());
        App = ConstructApplication<TCoreTestApp>(std::move(start));
        App->IscEng->LoadClientLibrary();
        DbFile = Startup + QStringLiteral("work.fdb");
        App->SetMainDBConnection(std::make_unique<TdmAbstApp>(App.get(), DbFile));
        Dm = App->MainDBConnection();
        Dm->OnUpgradeMetadataProgress = [this](const QString& text) { Progress << text; };
    }
    void TearDown() override
    {
        App.reset();
        ConfigFolder.reset();
    }

    void CopyDist(const QString& target)
    {
        ASSERT_TRUE(testing_support::CopyDistributionDb(target));
    }
    // One statement in a connection of its own, committed.
    void Exec(const QString& file, const QString& sql, const QVariantList& params = {})
    {
        TFbDatabase db{testing_support::FbClient()};
        db.SetDatabaseName(file);
        db.Open();
        ExecFIBSQLCommit(&db, sql, params);
        db.Close();
    }
    QString Value(const QString& file, const QString& sql)
    {
        TFbDatabase db{testing_support::FbClient()};
        db.SetDatabaseName(file);
        db.Open();
        QString v;
        {
            IGCFIBQuery q = ExecFIBSQL(&db, sql);
            v = q->Eof() || q->Fields(0).IsNull() ? QStringLiteral("<null>") : q->Fields(0).AsString().trimmed();
        }
        db.DefaultTransaction()->Commit();
        db.Close();
        return v;
    }
    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const auto& b : Boxes.Boxes())
            texts << b.Text;
        return texts;
    }
    QStringList BackupFiles() const
    {
        return QDir(Startup + QStringLiteral("backup")).entryList(QDir::Files, QDir::Name);
    }
    static QByteArray Bytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Mode 0600: the owner (who is the user here) reads and writes.
    static bool IsPrivate(const QString& file)
    {
        return QFile::permissions(file) == (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    }
    static QString Text(const QString& file) { return QString::fromUtf8(Bytes(file)); }

    QTemporaryDir Dir;
    QString Startup;
    QString DistDB;
    QString DbFile;
    std::unique_ptr<TConfigFolderScope> ConfigFolder;
    std::unique_ptr<TCoreTestApp> App;
    TdmAbstApp* Dm = nullptr;
    QStringList Progress;
    testing_support::TMessageBoxRecorder Boxes{TMsgAnswer::Yes};
};
