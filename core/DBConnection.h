#pragma once
// TdmAbstApp: one connection to a Firebird database and its state. Creating
// it does not connect; StartDB connects and checks the on-disk structure,
// the program's tables and the version; StopDB disconnects.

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
    TdmAbstApp(TAbstDBApplication* app, const QString& dbName);
    ~TdmAbstApp();
    TdmAbstApp(const TdmAbstApp&) = delete;
    TdmAbstApp& operator=(const TdmAbstApp&) = delete;

    // Connects and checks; the outcome is DBFailed(). An empty name keeps
    // the name set before. Failures of the checks are shown and logged.
    void StartDB(const QString& dbName, bool checkVersionNeeded, const QString& charSet, bool connectForUpgrade);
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

    TNotifyEvent OnStopDB;
    TProgressNotifyEvent OnUpgradeMetadataProgress;

    // The database upgrade (core/database/DBUpgrade.cpp): the run of
    // "-perform_db_upgrade:<db>" with "-db_upgrade_script:<file>", the
    // upgrade of one database by script, its steps and helpers.
    bool MakeDistDB();
    bool TryToDBUpgrade(const QString& dbName, const QString& script, bool upgradeDistDB);
    bool DoUpgrade(const QString& script, bool upgradeDistDB);
    int RunUpgradeScript(const QString& script);
    // 1 up to date, 4 needs the upgrade; null `cv` means DesiredDBVersion.
    int GetUpgradeState(TAppVerInfo* cv = nullptr);
    void FixSequences();
    void FixGenerator(const QString& tableName, const QString& keyField, const QString& genName);
    void NotifyUpgradeProgress(const QString& text);
    QString LC_CTypeForUpgrade;
    QString LogFileName;

    // File copies and defragmentation (core/database/DBBackup.cpp).
    void BackupDBByFileSystem(const QString& dbName);
    bool RestoreDBByFileSystem(const QString& dbName);
    bool PerformDefragment(const QString& dbName);

    // Anonymisation (core/database/DBObfuscation.cpp).
    bool ObfuscationDB(const QString& dbName, const QString& script);

    std::unique_ptr<TFbDatabase> fdbApp;
    TFbTransaction* fibtDefault = nullptr; // the database's default transaction
    TAbstDBApplication* App;
    // The version the database must have: the application's own.
    TAppVerInfo* DesiredDBVersion = nullptr;
    bool ConnectForUpgrade = false;
    QString CurrDBBackupFile;

private:
    void ConnectDB();
    void CheckDBVersion(const QString& version);
    void ReportConnectError(const QString& text);

    std::unique_ptr<TAppVerInfo> FVersion;
    bool FDBFailed = false;
    bool FDBOnline = false;
    bool FFssFixed = false;
    bool FIsRemote = false;
};
