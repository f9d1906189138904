#pragma once
// The Firebird services (backup, restore, validation, sweep, write mode)
// through the service manager of the embedded engine or of a server.
// Each line of the service's text output goes to the notifier.

#include "platform/firebird/FbClient.h"

#include <QString>
#include <functional>

enum TValidateOption : unsigned {
    CheckDB = 0x10,
    IgnoreChecksum = 0x20,
    KillShadows = 0x40,
    MendDB = 0x04,
    SweepDB = 0x02,
    ValidateDB = 0x01,
    ValidateFull = 0x80,
};
using TValidateOptions = unsigned; // a set of TValidateOption bits

namespace fbi { class TXpb; }

class TFbServiceManager {
public:
    using TTextNotify = std::function<void(const QString& line)>;

    // `connectString` is the database's connect string: its server part
    // (if any) selects the server, the rest is the path on that server. The
    // services run through `client`.
    TFbServiceManager(const TFbClient& client, const QString& connectString, QString user, QString password);

    // The database path as the service sees it.
    QString DatabasePath() const { return FPath; }

    void Backup(const QString& backupFile, bool noGarbageCollection, bool verbose, const TTextNotify& notify);
    // Restores over the database file when `replace`; with `fixFssCharSet`
    // the UNICODE_FSS texts of data and metadata are repaired in that charset.
    void Restore(const QString& backupFile, bool replace, bool verbose, const QString& fixFssCharSet,
                 const TTextNotify& notify);
    void Repair(TValidateOptions options, const TTextNotify& notify);
    // Forced writes on (sync) or off (async).
    void SetAsyncMode(bool enabled);

private:
    void Run(const std::function<void(fbi::TXpb& request)>& fill, const TTextNotify& notify);
    TFbClient FClient;
    QString FService; // "service_mgr" or "host/port:service_mgr"
    QString FPath;
    QString FUser, FPassword;
};
