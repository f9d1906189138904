#pragma once
// What the SQL script engine needs from its surroundings: the program
// folder, the application's raw-material recalculation flag and the
// database services (defragmentation, backup, restore, client library).
// TDefaultScriptHost serves the services through the application's
// services engine (TISCEngine).

#include "platform/firebird/FbClient.h"

#include <QString>
#include <memory>

class TAbstDBApplication;
class TISCEngine;

class TScriptHost {
public:
    virtual ~TScriptHost() = default;

    // The program folder with a trailing "/".
    virtual QString StartupDir() const = 0;
    // "recalc_raw_dict_qlt": marks the raw materials' nutrient values for
    // recalculation at the next preparation of the database for work.
    virtual void RecalcRawDictQlt(const QString& dictName) = 0;

    // Backup and restore through a temporary file; false when it failed.
    virtual bool PerformDefragment(const QString& dbName, bool fixFss) = 0;
    virtual bool BackupDB(const QString& dbName, const QString& backupFile) = 0;
    virtual bool RestoreDB(const QString& dbName, const QString& backupFile, bool fixFss) = 0;
    // Loads the client library `libFile` (a full path) in place of the
    // current one; returns the file that is loaded. Raises on failure.
    virtual QString LoadClientLibrary(const QString& libFile) = 0;
};

// The program's own host: the folder and flag of the application object it
// is handed (none: the program's folder, no flag), the services through
// `services` (not owned), else that application's engine, else an engine of
// its own on `client` without credentials (the embedded engine needs none).
// A client library the script loads goes into `client`, the client of the
// script's database, which opens with it the next time.
class TDefaultScriptHost : public TScriptHost {
public:
    explicit TDefaultScriptHost(const TFbClient& client, TISCEngine* services = nullptr,
                                TAbstDBApplication* app = nullptr);
    ~TDefaultScriptHost() override;
    TDefaultScriptHost(const TDefaultScriptHost&) = delete;
    TDefaultScriptHost& operator=(const TDefaultScriptHost&) = delete;

    QString StartupDir() const override;
    void RecalcRawDictQlt(const QString& dictName) override;
    bool PerformDefragment(const QString& dbName, bool fixFss) override;
    bool BackupDB(const QString& dbName, const QString& backupFile) override;
    bool RestoreDB(const QString& dbName, const QString& backupFile, bool fixFss) override;
    QString LoadClientLibrary(const QString& libFile) override;

private:
    TISCEngine& Services();

    TFbClient FClient;
    TAbstDBApplication* FApp;
    TISCEngine* FServices;
    std::unique_ptr<TISCEngine> FOwnServices;
};

// The temporary backup file of a defragmentation: the user's own temporary
// folder + the database's file name + "-DefragmentTempFile.fbk".
QString DefragmentTempFile(const QString& dbName);
