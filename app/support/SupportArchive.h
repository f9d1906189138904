#pragma once
// The support archive: a zip file in the temporary folder holding a backup
// of the working database and/or the program's log, sent to the maker's
// support. Nothing in it is reported as present unless it was added.

#include "core/Logger.h"

#include <QString>
#include <functional>

enum TArchiveType : unsigned { arhDB = 1u, arhBugRpt = 2u };
using TArchiveTypes = unsigned;

// Result codes (combined by bitwise or).
enum : int {
    ARCH_OK = 0,
    ARCH_MISSING = 1,     // the archive file is missing afterwards
    ARCH_NOT_BEGUN = 2,   // the old archive could not be removed
    ARCH_BACKUP_FAILED = 3,
    ARCH_NO_LOG = 5,
};

struct TSupportArchiveSource {
    QString ArchiveFile;   // <temp>/<signature>-Data.zip
    QString ConnectString; // the selected database entry
    QString BackupDir;     // the setting DBBkDir, with a trailing "/"
    QString LogFile;       // the program's log
    ILog* Log = nullptr;   // where the archive's failures are written
    // Makes the backup (the services engine's BackupDB); true on success.
    std::function<bool(const QString& connectString, const QString& backupFile)> Backup;
};

// The backup file for a connect string: BackupDir + the database file's
// name + ".fbk" ("server:/base/db.fdb" and "/base/db.fdb" both give db.fdb.fbk).
QString SupportBackupFileName(const QString& connectString, const QString& backupDir);

// Builds the archive; never raises. 0: the archive exists with everything
// asked for; ARCH_NOT_BEGUN: the old archive could not be removed;
// ARCH_BACKUP_FAILED: the backup failed (the archive, when it exists,
// holds the log only); other values: the archive file is missing.
int CreateSupportArchive(TArchiveTypes types, const TSupportArchiveSource& source);
