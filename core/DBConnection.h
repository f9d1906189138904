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
