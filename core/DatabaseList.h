#pragma once
// The database list of the workstation: "db.ini" beside the program (or the
// file of the switch "dbcfg"), one section "Site<n>" per database with
// "Default", "DB_GUID", "Name" and "DBName". The entry used last is kept per
// user as "LastUsedDB" under "Software\qel\<signature>".

#include <QString>
#include <memory>
#include <vector>

class TAbstDBApplication;

class TAppDatabaseEntry {
public:
    QString FileName;   // the database file as its server sees it
    QString ServerName; // empty for a local database
    QString Name;       // the title the user gave it
    bool Default = false;

    QString GUID() const { return FGUID; }
    // An empty value stores a new GUID ("{...}").
    void SetGUID(const QString& guid);
    QString ConnectString() const;
    void SetConnectString(const QString& value);
    bool isRemote() const { return !ServerName.isEmpty(); }

private:
    QString FGUID;
};

class TAppDataBasesList {
public:
    // `folder` holds the list file (the application's DBIniFileName);
    // `iniFileName` overrides the file name (tests).
    TAppDataBasesList(TAbstDBApplication* app, QString folder, QString iniFileName = {});
    ~TAppDataBasesList();

    void Fetch();
    // Writes the list to a temporary file and renames it over the list
    // file; false (and the list re-read) when that fails.
    bool Flush();

    int DefIdx() const { return FDefIdx; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TAppDatabaseEntry& Items(int index);
    // Raises EArgumentOutOfRangeException when there is no default.
    TAppDatabaseEntry& DefaultDB();
    void SetDefaultDB(int idx);
    bool SetDBEntryByName(const QString& name);
    // Copies the distribution database to `dbName` and registers it; false
    // (nothing registered) when the file exists or the copy fails.
    bool AddDB(const QString& name, const QString& dbName);
    // After asking, deletes the database file and the entry; the default
    // moves to the first entry when it was the removed one.
    bool RemoveDB(int idx);
    void ClearList();
    QString ListFileName() const;
    QString SelectedConnectString;
    // The file copied by AddDB: the application's DistDBName unless set.
    void SetDistDBName(const QString& name) { FDistDBName = name; }
    QString DistDBName() const;

    // Without an entry, creates a working database from the distribution
    // database in `dataFolder` and registers it as the default ("Основная").
    bool EnsureDefaultEntry(const QString& dataFolder);

private:
    TAbstDBApplication* App;
    QString FFolder;
    QString FIniFileName;
    QString FDistDBName;
    int FDefIdx = -1;
    std::vector<std::unique_ptr<TAppDatabaseEntry>> FItems;
};
