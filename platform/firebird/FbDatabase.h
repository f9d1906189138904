#pragma once
// One attachment to a Firebird database. A connect string without a server
// part ("/data/base.fdb") opens the file through the embedded engine; with a
// server part ("host:path", "host/port:path", "inet://...") it goes to a
// Firebird server. The character set is UTF8 unless set otherwise.
// Credentials are given by the caller and never logged. The database opens
// through the client it is given and keeps the library it opened with until
// it closes.

#include "platform/base/LineLog.h"
#include "platform/firebird/FbClient.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TFbTransaction;
class TFbQuery;

class TFbDatabase {
public:
    explicit TFbDatabase(const TFbClient& client);
    ~TFbDatabase(); // closes the attachment (rolls back what is active)
    TFbDatabase(const TFbDatabase&) = delete;
    TFbDatabase& operator=(const TFbDatabase&) = delete;

    // The client the database opens through (a handle sharing the one it
    // was given).
    const TFbClient& Client() const { return FClient; }
    // The log the attachment's datasets and stores write their lines into
    // (null: none), handed in by whoever opens it.
    ILineLog* Log() const { return FLog; }
    void SetLog(ILineLog* log) { FLog = log; }

    QString DatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const QString& name) { FDatabaseName = name; }
    // The connection character set (lc_ctype), "UTF8" by default.
    QString CharSet() const { return FCharSet; }
    void SetCharSet(const QString& charSet) { FCharSet = charSet; }
    void SetUserName(const QString& user) { FUserName = user; }
    QString UserName() const { return FUserName; }
    // The user the attachment is made as: the user name, or SYSDBA for a
    // local file opened without one.
    QString AttachmentUserName() const;
    void SetPassword(const QString& password) { FPassword = password; }
    void SetRoleName(const QString& role) { FRoleName = role; }
    int SQLDialect() const { return FSQLDialect; }
    void SetSQLDialect(int dialect) { FSQLDialect = dialect; }
    // A developer writes the program's own rows through this attachment
    // (the program's "-db_developer_mode"): the keys it hands out are
    // positive and the program's own rows may be changed.
    bool DeveloperMode() const { return FDeveloperMode; }
    void SetDeveloperMode(bool on) { FDeveloperMode = on; }

    // Raises EFIBInterBaseError.
    void Open();
    // Creates the database file (page size, default character set UTF8,
    // dialect 3) and stays attached to it.
    void CreateDatabase(int pageSize = 8192, const QString& defaultCharSet = QStringLiteral("UTF8"));
    // Commits (or rolls back) every active transaction, frees the prepared
    // statements and detaches; `force` ignores errors on the way.
    void Close(bool commitActive = false, bool force = false);
    bool Connected() const;
    // Deletes the database file (must be attached).
    void DropDatabase();

    // The transaction used when a statement is given none; owned here.
    TFbTransaction* DefaultTransaction() const { return FDefaultTransaction.get(); }
    // Transactions attached to this database, in attachment order.
    const std::vector<TFbTransaction*>& Transactions() const { return FTransactions; }

    // The next value of a generator (step 0 reads it) in the default transaction.
    qint64 Gen_Id(const QString& generatorName, qint64 step);
    // On-disk structure of the attached database: major * 10 + minor.
    int ODSVersion();
    // The SQL dialect the database was created with.
    int DatabaseSQLDialect();

    // Implementation access for the layer's own classes.
    struct Impl;
    Impl* impl() const { return FImpl.get(); }

private:
    friend class TFbTransaction;
    friend class TFbQuery;
    void RegisterTransaction(TFbTransaction* t);
    void UnregisterTransaction(TFbTransaction* t);
    void RegisterQuery(TFbQuery* q);
    void UnregisterQuery(TFbQuery* q);
    std::map<int, int> InfoValues(const std::vector<unsigned char>& items);
    // Frees the prepared statements and ends every transaction (commits or
    // rolls back the active ones; `force` ignores errors on the way).
    void ReleaseUsers(bool commitActive, bool force);

    // The library of the client for a new attachment.
    void TakeLibrary();

    std::unique_ptr<Impl> FImpl;
    TFbClient FClient;
    ILineLog* FLog = nullptr;
    QString FDatabaseName;
    QString FCharSet = QStringLiteral("UTF8");
    QString FUserName;
    QString FPassword;
    QString FRoleName;
    int FSQLDialect = 3;
    bool FDeveloperMode = false;
    std::unique_ptr<TFbTransaction> FDefaultTransaction;
    std::vector<TFbTransaction*> FTransactions;
    std::vector<TFbQuery*> FQueries;
};
