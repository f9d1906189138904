#pragma once
// TdmAbstApp: one connection to a Firebird database and its state. Creating
// it does not connect; StartDB connects and checks the on-disk structure,
// the program's tables and the version; StopDB disconnects.

#include "core/CmdLine.h"
#include "core/Logger.h"
#include "core/Outcome.h"
#include "core/UserPrompt.h"
#include "core/VersionInfo.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbTransaction.h"

#include <QString>
#include <functional>
#include <memory>

class TAbstDBApplication;

using TProgressNotifyEvent = std::function<void(const QString& msg)>;
using TNotifyEvent = std::function<void(class TdmAbstApp* sender)>;

class TdmAbstApp {
public:
    // The database opens through the client of the application's engine
    // (none loaded without an application or an engine).
    TdmAbstApp(TAbstDBApplication* app, const QString& dbName);
    // The database opens through `client`.
    TdmAbstApp(const TFbClient& client, TAbstDBApplication* app, const QString& dbName);
    ~TdmAbstApp();
    TdmAbstApp(const TdmAbstApp&) = delete;
    TdmAbstApp& operator=(const TdmAbstApp&) = delete;

    // Connects and checks; DBFailed() tells whether it worked. An empty name
    // keeps the name set before. Failures of the checks are logged and come
    // back for the caller to show.
    TOutcome StartDB(const QString& dbName, bool checkVersionNeeded, const QString& charSet, bool connectForUpgrade);
    void StopDB();

    // The version stored in APP$VERSION, read on first use after a start.
    TAppVerInfo& Version();
    bool DBFailed() const { return FDBFailed; }
    void SetDBFailed(bool value);
    bool DBOnline() const { return FDBOnline; }
    void SetDBOnline(bool value) { FDBOnline = value; }
    bool FssFixed() const { return FFssFixed; }
    bool Connected() const { return fdbApp->Connected(); }
    // True when the connect string names a server.
    bool IsRemote() const { return FIsRemote; }

    // The switches the connection obeys (the version check, the upgrade
    // run): its application's command line, none without one.
    TCmdLine CommandLine;

    TNotifyEvent OnStopDB;
    TProgressNotifyEvent OnUpgradeMetadataProgress;

    // The database upgrade (core/database/DBUpgrade.cpp): the run of
    // "-perform_db_upgrade:<db>" with "-db_upgrade_script:<file>", the
    // upgrade of one database by script, its steps and helpers. Each
    // operation returns what it has to tell (the caller shows it once);
    // its status is whether the upgrade succeeded.
    TOutcome MakeDistDB();
    TOutcome TryToDBUpgrade(const QString& dbName, const QString& script, bool upgradeDistDB);
    TOutcome DoUpgrade(const QString& script, bool upgradeDistDB);
    // A TUpgradeScriptResult (core/database/DBUpgrade.h).
    int RunUpgradeScript(const QString& script);
    // 1 up to date, 4 needs the upgrade; null `cv` means DesiredDBVersion.
    int GetUpgradeState(TAppVerInfo* cv = nullptr);
    void FixSequences();
    void FixGenerator(const QString& tableName, const QString& keyField, const QString& genName, qint64 keyBound = 0);
    void NotifyUpgradeProgress(const QString& text);
    QString LC_CTypeForUpgrade;
    QString LogFileName;

    // File copies and defragmentation (core/database/DBBackup.cpp): the
    // status says whether the copy, the restore or the defragmentation
    // worked.
    TOutcome BackupDBByFileSystem(const QString& dbName);
    TOutcome RestoreDBByFileSystem(const QString& dbName);
    TOutcome PerformDefragment(const QString& dbName);

    // Anonymisation (core/database/DBObfuscation.cpp); succeeded only when
    // the script ran without any error.
    TOutcome ObfuscationDB(const QString& dbName, const QString& script);

    // The questions the operations put to the user (whether to go on with
    // an upgrade that was interrupted before): the message box unless the
    // owner hands another prompt.
    TUserPrompt Ask = MessageBoxPrompt();
    // Where the connect, upgrade and backup write their records: the
    // application's log (null without an application: nothing is logged).
    ILog* Log = nullptr;

    std::unique_ptr<TFbDatabase> fdbApp;
    TFbTransaction* fibtDefault = nullptr; // the database's default transaction
    TAbstDBApplication* App;
    // The version the database must have: the application's own.
    TAppVerInfo* DesiredDBVersion = nullptr;
    bool ConnectForUpgrade = false;
    QString CurrDBBackupFile;

private:
    void ConnectDB(TOutcome& outcome);
    void CheckDBVersion(TOutcome& outcome, const QString& version);
    void ReportConnectError(TOutcome& outcome, const QString& text);

    std::unique_ptr<TAppVerInfo> FVersion;
    bool FDBFailed = false;
    bool FDBOnline = false;
    bool FFssFixed = false;
    bool FIsRemote = false;
};
