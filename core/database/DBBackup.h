#pragma once
// File copies of a closed database and the checks around them. The copy
// goes into the program's "backup" folder (or the per-user data folder when
// the program folder cannot be written) before an operation changes the
// database as a whole, and comes back over the database when it failed.
// TdmAbstApp's BackupDBByFileSystem, RestoreDBByFileSystem and
// PerformDefragment are built on these.

#include <QString>

class TAbstApplication;
class TFbClient;
struct TDBCredentials;

// The backup folder with a trailing "/": StartupDir + "backup/" when that
// can be written, else the per-user data folder's "backup/".
QString DBBackupFolder(const TAbstApplication* app);
// The name of a copy: the database's file name + "." + the time stamp of
// DateTimeToStampStr.
QString DBBackupFileName(const QString& dbPath);

// Copies `source` to `target` (mode 0600) through a temporary file beside
// the target, which replaces the target only when the copy is complete. A
// full disk or a missing source leaves the target as it was. `error`
// receives the reason on failure.
bool CopyDBFile(const QString& source, const QString& target, QString* error = nullptr);

// The number of user attachments to the database other than the caller's
// (MON$ATTACHMENTS), attached through `client`. 0 when it cannot be attached.
int CountOtherAttachments(const TFbClient& client, const QString& dbName, const TDBCredentials& credentials);
