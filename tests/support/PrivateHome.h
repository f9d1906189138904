#pragma once
// The user's configuration, data, run-time and temporary folders and the
// settings stores pointed into a private folder, so that a test or a
// benchmark never touches the real ones: the environment before the Qt
// application is made, the stores after.

#include "platform/system/HostInfo.h"
#include "platform/system/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

inline void PointUserFoldersInto(const QString& home)
{
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (home + QStringLiteral("/runtime")).toUtf8());
    QDir().mkpath(home + QStringLiteral("/runtime"));
    QFile::setPermissions(home + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

inline void PointProgramStoresInto(const QString& home)
{
    QCoreApplication::setOrganizationName(QStringLiteral("qel"));
    QCoreApplication::setApplicationName(QStringLiteral("Pabulon"));
    HostInfo::SetUserTempDirOverride(home + QStringLiteral("/tmp"));
    TSettingsStore::SetStoreFolderOverride(home + QStringLiteral("/config/qel/registry.ini"),
                                           home + QStringLiteral("/machine/registry.ini"));
}
