#pragma once
// Facts about the machine and the user that the original read from the
// operating system: folders, names, processes.

#include <QString>
#include <QStringList>

namespace HostInfo {

// The user's private temporary folder (mode 0700) under the system's
// temporary folder, without a trailing slash. Created on first use.
QString UserTempDir();
// A per-user data folder for files the program folder cannot take.
QString UserDataDir();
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

// Overrides the temporary folder (tests).
void SetUserTempDirOverride(const QString& dir);

} // namespace HostInfo
