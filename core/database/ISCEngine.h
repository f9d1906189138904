#pragma once
// TISCEngine: the owner of the Firebird client library and the gateway to
// the services (backup, restore, validation, sweep, write mode), to the
// on-disk structure version of a database file and to the locality of a
// server. Service calls write a log beside the database and report their
// output lines as progress.

#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbServices.h"

#include <QString>
#include <functional>

class TAbstApplication;

enum TIBServerVersion { IBNone, IBV4, IBV5, IBV6, FB1, FB1_5, FB2, FB2_1, FB2_5, FB3_0, FB4_0 };

// The server credentials: installation settings (machine store key
// "SOFTWARE\qel\<signature>\Database", values "UserName" and "Password"),
// never built in and never logged. Empty values let the client library use
// ISC_USER / ISC_PASSWORD of the environment.
struct TDBCredentials {
    QString UserName;
    QString Password;
    static TDBCredentials FromSettings(const QString& signature);
};

class TISCEngine {
public:
    using TProgressNotify = std::function<void(const QString& msg)>;

    // The engine loads its library into `client` (a new client unless one
    // is handed).
    explicit TISCEngine(TAbstApplication* app, const TFbClient& client = TFbClient());

    // Loads the client library: `libName`, else the file of the switch
    // "user_fbclient_lib", else the program folder's "firebird/libfbclient.so.2",
    // else the system's libfbclient. When none loads, ends the program with
    // exit code 5 (EProgramExit carrying "Невозможно загрузить клиентскую
    // библиотеку Firebird: %s").
    void LoadClientLibrary(const QString& libName = {});
    // The loaded client: what opens databases gets it from here (a handle
    // sharing the engine's client, so that a library loaded later serves
    // their next opening).
    const TFbClient& Client() const { return FClient; }
    void SetClientLibName(const QString& libName) { FClientLibName = libName; }
    QString ClientLibName() const { return FClientLibName; }
    TIBServerVersion Version() const { return FVersion; }
    // The loaded library opens local files itself (no server needed).
    bool IsEmbeddedServer() const { return FIsEmbeddedServer; }
    // The on-disk structure that the loaded engine writes (120 for 3.0).
    int EngineODS() const;

    bool BackupDB(const QString& dbName, const QString& backupFile);
    bool RestoreDB(const QString& dbName, const QString& backupFile, bool fixFss);
    bool PerformDefragment(const QString& dbName, bool fixFss);
    void FixDB(const QString& dbName, TValidateOptions options);
    void SweepDatabase(const QString& dbName) { FixDB(dbName, SweepDB); }
    void SetAsyncMode(const QString& dbName, bool enabled);

    // The on-disk structure version of a database file (major * 10 + minor);
    // a server part of the connect string is dropped.
    int GetODS(const QString& dbName) const;
    static bool IsRemoteProtocolConnectString(const QString& connectString);
    static bool IsRemoteConnectString(const QString& connectString);

    TProgressNotify OnProgress;
    TDBCredentials Credentials;

private:
    // The restore of RestoreDB into `target`, logged beside `dbName`.
    bool Restore(const QString& dbName, const QString& target, const QString& backupFile, bool fixFss);
    // Runs one service with its log beside `dbName` ("Started at", "Finished
    // at", the server's error); the action calls its argument once attached.
    void RunLoggedService(const QString& dbName, const char* logSuffix, bool reportTime,
                          const std::function<void(const std::function<void()>&)>& action);
    void TextNotify(const QString& prefix, const QString& text);
    void WriteToLog(const QString& msg);

    TAbstApplication* App;
    TFbClient FClient;
    QString FClientLibName;
    TIBServerVersion FVersion = IBNone;
    bool FIsEmbeddedServer = false;
    class TServiceLog* FLog = nullptr;
};
