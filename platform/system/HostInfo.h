#pragma once
// Facts about the machine and the user that the original read from the
// operating system: folders, names, processes.

#include <QString>
#include <QStringList>

namespace HostInfo {

// The user's private temporary folder (mode 0700) under the system's
// temporary folder, without a trailing slash. Created on first use; when no
// such folder can be made there, one in the user's cache or home folder.
// The system's temporary folder is the process's ($TMPDIR, else /tmp).
QString UserTempDir();
// The same under the given temporary folder of the system.
QString UserTempDirUnder(const QString& systemTemp);
// Makes `dir` a private folder of this user: created 0700, or when it
// exists it must be a real folder (no symbolic link) owned by the user with
// mode 0700 already. The mode of a folder that was there is never changed:
// false when it is not private, and the caller takes another name.
bool MakePrivateDir(const QString& dir);
// The private folder `name` under `base`, or "name-1" ... "name-99" when
// another user holds the name; empty when none can be made.
QString PrivateDirUnder(const QString& base, const QString& name);
// A per-user data folder for files the program folder cannot take.
QString UserDataDir();
// Where the program writes a folder of its own at run time (debug dumps,
// backups): the program folder when the user may write there, else the
// per-user data folder (`userDataDir`, UserDataDir when empty). Ends in '/'.
QString RunTimeFolderRoot(const QString& programDir, const QString& userDataDir = {});
// The per-user configuration folder of the program (not created).
QString UserConfigDir();
// The per-user folder for run-time files (locks, sockets), mode 0700.
QString UserRuntimeDir();

QString ComputerName();
QString LogonUserName();
QString DesktopDir();
QString DocumentsDir();
QString StartMenuDir();
QString OSDescription();

// The parent id recorded for a process, 0 when it is not running.
qint64 ParentProcessID(qint64 processID);


} // namespace HostInfo
