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
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A folder of its own under the system's temporary folder, or the reason
// there is none. Without it the user's folders would point at the root of
// the file system (so would Qt, when the temporary folder does not exist).
class TPrivateHome {
public:
    explicit TPrivateHome(const QString& prefix)
    {
        const QString base = QDir::tempPath();
        if (base.isEmpty() || !QFileInfo(base).isDir()) {
            Error = QStringLiteral("cannot make a private temporary folder: the temporary folder \"%1\" does not exist")
                        .arg(QString::fromLocal8Bit(qgetenv("TMPDIR")));
            return;
        }
        Dir = std::make_unique<QTemporaryDir>(base + QLatin1Char('/') + prefix + QStringLiteral("-XXXXXX"));
        if (!Dir->isValid())
            Error = QStringLiteral("cannot make a private temporary folder under %1: %2").arg(base, Dir->errorString());
    }
    bool IsValid() const { return Error.isEmpty(); }
    QString Path() const { return Dir ? Dir->path() : QString(); }
    QString Error;

private:
    std::unique_ptr<QTemporaryDir> Dir;
};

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

// The user's configuration folder pointed into a test's own folder for one
// scope, so that what a test's application keeps there (its database list)
// is the test's alone.
class TConfigFolderScope {
public:
    explicit TConfigFolderScope(const QString& configHome) : FSaved(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
    }
    ~TConfigFolderScope() { qputenv("XDG_CONFIG_HOME", FSaved); }
    TConfigFolderScope(const TConfigFolderScope&) = delete;
    TConfigFolderScope& operator=(const TConfigFolderScope&) = delete;

private:
    QByteArray FSaved;
};
