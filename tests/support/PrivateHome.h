#pragma once
// The user's configuration, data, run-time and temporary folders and the
// settings stores pointed into a private folder, so that a test or a
// benchmark never touches the real ones: the environment before the Qt
// application is made, the stores after.

#include "platform/system/HostInfo.h"
#include "platform/system/SettingsStore.h"

#include <QByteArray>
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
    qputenv("XDG_CONFIG_DIRS", (home + QStringLiteral("/machine")).toUtf8());
    // The temporary folder of the test, which an account a test makes to
    // start the program may pass through (not list) to a folder given to it.
    QFile::setPermissions(home, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                    | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    QDir().mkpath(home + QStringLiteral("/tmp"));
    qputenv("TMPDIR", (home + QStringLiteral("/tmp")).toUtf8());
    QDir().mkpath(home + QStringLiteral("/runtime"));
    QFile::setPermissions(home + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

inline void PointProgramStoresInto(const QString&)
{
    QCoreApplication::setOrganizationName(QStringLiteral("qel"));
    QCoreApplication::setApplicationName(QStringLiteral("Pabulon"));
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

// The configuration folder whose store file is the given one
// ("<folder>/qel/registry.ini").
inline QString ConfigHomeOfStore(const QString& storeFile)
{
    return QFileInfo(QFileInfo(storeFile).absolutePath()).path();
}

// The settings stores of the user and of the machine in a folder of a
// test's own for one scope ("user" and "machine" in it), so that what the
// windows keep there (column widths, placements) is the test's alone.
class TStoreFoldersScope {
public:
    explicit TStoreFoldersScope(const QString& folder)
        : FConfigHome(folder + QStringLiteral("/user")), FConfigDirs(folder + QStringLiteral("/machine"))
    {
    }
    TStoreFoldersScope(const TStoreFoldersScope&) = delete;
    TStoreFoldersScope& operator=(const TStoreFoldersScope&) = delete;

private:
    TConfigFolderScope FConfigHome;
    class TMachineFolderScope {
    public:
        explicit TMachineFolderScope(const QString& dirs) : FSaved(qgetenv("XDG_CONFIG_DIRS"))
        {
            qputenv("XDG_CONFIG_DIRS", dirs.toUtf8());
        }
        ~TMachineFolderScope() { qputenv("XDG_CONFIG_DIRS", FSaved); }
        TMachineFolderScope(const TMachineFolderScope&) = delete;
        TMachineFolderScope& operator=(const TMachineFolderScope&) = delete;

    private:
        QByteArray FSaved;
    } FConfigDirs;
};
