#pragma once
// The work of the database list window on one database of the list:
// defragmentation, structure upgrade, integrity check, anonymised copy and
// backup. Each command stops the working connection first (the window has
// closed every other window), runs through the connection module and the
// services engine, and returns what happened; nothing here reports success
// on failure, and nothing is shown here.

#include "core/Outcome.h"
#include "core/UserPrompt.h"

#include <QString>
#include <functional>

class TAbstDBApplication;

// One row of the list as the window edits it.
struct TDBListRow {
    int ID = 0;
    bool Active = false;
    QString Name;
    QString ServerName; // empty for a local file
    QString FileName;
    QString GUID;
    bool IsNetworkDB() const { return !ServerName.isEmpty(); }
    // ServerName + ":" + FileName, or FileName alone.
    QString ConnectString() const;
    // Splits a connect string as the list keeps it.
    static TDBListRow FromConnectString(const QString& connectString);
};

class TDBListMaintenance {
public:
    explicit TDBListMaintenance(TAbstDBApplication& app) : FApp(app) {}

    TOutcome Defragment(const TDBListRow& row);
    // With the program's "sql/Upgrade.sql"; a server's database is refused.
    TOutcome Upgrade(const TDBListRow& row);
    // A full validation; its report lies beside the database (".Gfix.log").
    TOutcome CheckIntegrity(const TDBListRow& row);
    // Copies the database to "<name>-Obfuscated.fdb" beside it and runs the
    // program's "sql/DB-Obfuscator.sql" on the copy; `target` receives the
    // copy's file once it exists. A database that another connection has
    // open is refused: its file would be copied in the middle of a write.
    TOutcome Anonymise(const TDBListRow& row, QString& target);
    // A backup through the services engine into the backup folder
    // (setting "DBBkDir"); the working connection is started again after it.
    TOutcome Backup(const TDBListRow& row);
    // The backup file of a database file at a moment (the file name twice
    // and the time with blank-padded fields).
    static QString BackupFileName(const QString& folder, const QString& dbFile, const QDateTime& at);

    // Set by a finished upgrade / anonymised copy: the main window reconnects.
    bool DBUpgraded = false;
    bool DBObfuscated = false;
    // The questions of the commands.
    TUserPrompt Ask = MessageBoxPrompt();
    // Progress texts of the connection and the services engine.
    std::function<void(const QString&)> OnProgress;

private:
    void StopWorkingDB();

    TAbstDBApplication& FApp;
};
