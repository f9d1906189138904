#pragma once
// The database list of a user: "db.ini" (or the file of the switch "dbcfg")
// in the user's configuration folder, one section "Site<n>" per database
// with "Default", "DB_GUID", "Name" and "DBName". The entry used last is kept
// per user as "LastUsedDB" under "Software\qel\<signature>".
//
// Every user of one installation has a list of their own. A list of that
// name in the program folder (where an installer puts one) is only the
// default: the user's first run copies it into the user's folder.
//
// The file is written only when the list has changed, and what the list
// does not understand (comments, other keys, other sections) is written
// back as it was read. A file that is not UTF-8 text, or that holds text
// but no readable entry, is never written: the user is told why.

#include "core/Logger.h"
#include "core/Outcome.h"
#include "core/UserPrompt.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TAbstDBApplication;

class TAppDatabaseEntry {
public:
    QString Name; // the title the user gave it
    bool Default = false;
    // Lines of the entry's section that the list does not understand,
    // written back after its own keys.
    QStringList ExtraLines;

    QString GUID() const { return FGUID; }
    // An empty value stores a new GUID ("{...}").
    void SetGUID(const QString& guid);
    // The connect string is kept as written: saving never changes which
    // server or file an entry names.
    QString ConnectString() const { return FConnectString; }
    void SetConnectString(const QString& value) { FConnectString = value; }
    // The server part ("host", "host/port"), empty for a local database.
    QString ServerName() const;
    // The database file as its server sees it.
    QString FileName() const;
    bool isRemote() const { return !ServerName().isEmpty(); }

private:
    QString FGUID;
    QString FConnectString;
};

class TAppDataBasesList {
public:
    // `folder` holds the list file (the application's DBIniFileName);
    // `iniFileName` overrides the file name (tests). A list of the same
    // name in `defaultsFolder` is copied to `folder` when it has none.
    TAppDataBasesList(TAbstDBApplication* app, QString folder, QString iniFileName = {}, QString defaultsFolder = {});
    ~TAppDataBasesList();

    // Reads the list; the outcome tells why a file cannot be used as it
    // stands. The reading the constructor did: ReadOutcome().
    TOutcome Fetch();
    const TOutcome& ReadOutcome() const { return FReadOutcome; }
    // Writes the list when it differs from what was read or last written;
    // fails when it could not be written (the list then re-read).
    TOutcome Flush();

    int DefIdx() const { return FDefIdx; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TAppDatabaseEntry& Items(int index);
    // Raises EArgumentOutOfRangeException when there is no default.
    TAppDatabaseEntry& DefaultDB();
    void SetDefaultDB(int idx);
    // Makes the entry of that name (any case) the default; fails, with the
    // notice that the default database is used, when there is none.
    TOutcome SetDBEntryByName(const QString& name);
    // Copies the distribution database to `dbName` and registers it; fails
    // (nothing registered, no copy left) when the file exists, the copy
    // fails or the list cannot be written.
    TOutcome AddDB(const QString& name, const QString& dbName);
    // After asking, removes the entry; its database file is deleted only
    // when no other entry names it and it is not open. The default moves
    // to the first entry when it was the removed one. Declining fails
    // without a message.
    TOutcome RemoveDB(int idx);
    // The question RemoveDB puts: the message box unless the owner hands
    // another prompt.
    TUserPrompt Ask = MessageBoxPrompt();
    void ClearList();
    // A new entry at the end, with no GUID, connect string or default mark
    // (the list window stores its rows this way).
    TAppDatabaseEntry& AppendEntry();
    // The file the list is written to, and the one it was read from (the
    // program folder's list only when it could not be copied).
    QString ListFileName() const;
    // The program folder's list the user's first run starts from ("" for
    // none).
    QString DefaultsFileName() const;
    QString SourceFileName() const { return FSourceFile; }
    // Why the file must not be written ("" when it may).
    const QString& Problem() const { return FProblem; }
    // Whether the list file can be written where it belongs.
    bool CanWrite() const;
    QString SelectedConnectString;
    // The file copied by AddDB: the application's DistDBName unless set.
    void SetDistDBName(const QString& name) { FDistDBName = name; }
    QString DistDBName() const;

    // Without an entry, creates a working database from the distribution
    // database in `dataFolder` and registers it as the default. Nothing is
    // made when the list could not register it.
    TOutcome EnsureDefaultEntry(const QString& dataFolder);

    // The file of the database an entry names when it is a local one
    // (links resolved where the file exists), else "".
    static QString LocalFile(const QString& connectString);

private:
    // What identifies an entry in the file.
    struct TSavedEntry {
        QString Name, GUID, ConnectString;
        bool Default = false;
        QStringList ExtraLines;
        bool operator==(const TSavedEntry&) const = default;
    };
    struct TForeignSection {
        QStringList Lines; // the header and its lines as read
    };

    QString ListName() const;
    static QString InFolder(const QString& folder, const QString& name);
    void TakeDefaultList(const QString& target, const QString& defaults) const;
    QString RenderText() const;
    std::vector<TSavedEntry> CurrentState() const;
    bool FileInUseElsewhere(int idx, const QString& file) const;
    void ReportProblem(TOutcome& outcome) const;

    TAbstDBApplication* App;
    // The application's log (null without an application).
    ILog* FLog;
    QString FFolder;
    QString FIniFileName;
    QString FDefaultsFolder;
    QString FDistDBName;
    QString FSourceFile;
    QString FProblem;
    int FDefIdx = -1;
    std::vector<std::unique_ptr<TAppDatabaseEntry>> FItems;
    // What the file holds besides the entries.
    QStringList FPreamble;
    std::vector<TForeignSection> FForeign;
    QString FLineBreak = QStringLiteral("\n");
    // The entries as last read or written.
    std::vector<TSavedEntry> FSaved;
    TOutcome FReadOutcome;
};
