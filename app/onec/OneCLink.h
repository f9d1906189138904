#pragma once
// The link to a 1C:Enterprise accounting base, from which the raw-material
// data module fetches remainders and prices. The request texts and the
// reading of the replies are ours; the COM connectors themselves exist only
// on Windows: on this platform the connector never starts, and the user is
// told "Невозможно запустить 1С!".

#include "core/Logger.h"
#include "core/Outcome.h"
#include "platform/base/Exceptions.h"

#include <QString>
#include <QVariant>
#include <memory>

class TAbstAttributesList;
class TFbDatabase;

// 0 "V77.Application" (7.x), 1 "V8.COMConnector" (8.0), other "V81.COMConnector".
QString OneCProgID(int version1C);
// 7.x: /D"<folder>" enterprise; 8.x: File="<folder>";Usr="<user>";Pwd="<password>";
QString OneCConnectText(int version1C, const QString& folder, const QString& user, const QString& password);
// 7.x: Initialize returned a non-zero number; 8.x: Connect returned a connection.
bool OneCLinkStarted(int version1C, const QVariant& reply);

// A COM system error of the connector.
PABULON_EXCEPTION_CLASS(EOneCComError, Exception)

// Starts the accounting system: 7.x passes the object's "RMTrade" and the
// connect text to "Initialize"; 8.x calls "Connect" with the connect text.
// Returns the reply (empty when nothing started); raises EOneCComError.
class IOneCConnector {
public:
    virtual ~IOneCConnector() = default;
    virtual QVariant Start(const QString& progID, int version1C, const QString& connectText) = 0;
};

// The connector of this platform: nothing to start.
class TUnavailableOneCConnector : public IOneCConnector {
public:
    QVariant Start(const QString&, int, const QString&) override { return {}; }
};

struct TOneCSettings {
    int Version = 0;
    QString Folder;   // ExternalWhsPrg
    QString UserName; // System.1CUserName
    QString Password;
};

class TOneCLink {
public:
    TOneCLink() : Connector(std::make_unique<TUnavailableOneCConnector>()) {}
    // The connected object; connects on first use. When the link does not
    // start, "Невозможно запустить 1С!" is logged and told (a warning, no
    // object); a COM error adds its message, forgets the object and fails
    // the outcome: the caller shows it and stops.
    QVariant Get1COleServer(const TOneCSettings& settings, TOutcome& outcome);
    const QVariant& OleServer() const { return FOleServer; }
    std::unique_ptr<IOneCConnector> Connector;
    // Where the link logs (null: nowhere); the application hands its log.
    ILog* Log = nullptr;

private:
    QVariant FOleServer;
};

// The 1C password lives outside the database: in a file of the user's
// configuration folder readable only by its owner, so that neither table
// CFG nor a database backup (the support archive) ever holds it.
namespace OneCPassword {
QString FileName();
QString Read();
void Write(const QString& password);
// A password still stored in CFG (older versions kept it there in clear)
// moves to the file; its row is deleted from CFG and the variable emptied.
void MigrateFromCFG(TAbstAttributesList& vars, TFbDatabase* db);
} // namespace OneCPassword
