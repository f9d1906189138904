/*
 * Finds the user's folders, names and process facts through Qt, the password database and /proc.
 * Temporary folders go through one path: UserTempDirUnder picks a place, PrivateDirUnder tries
 * names in it, and MakePrivateDir creates or checks a single folder. Some getters create what they
 * return and others only name it, so a caller about to write must know which it has.
 */
#include "platform/system/HostInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HostInfo {

bool MakePrivateDir(const QString& dir)
{
    const QByteArray path = QFile::encodeName(dir);
    // Creating first and looking afterwards leaves no gap between a test for existence and the
    // mkdir.
    const bool created = ::mkdir(path.constData(), 0700) == 0;
    if (!created && errno != EEXIST)
        return false;
    struct stat st {};
    // lstat looks at the name itself, so a symbolic link is refused even when it points to a
    // folder of this user.
    if (::lstat(path.constData(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    // Only the permission bits count here: an existing folder with mode 0755 ends in false.
    if ((st.st_mode & 0777) == 0700)
        return true;
    // A folder made here may have lost bits to the umask; one that was
    // already there is someone's folder with a mode of its own: never
    // changed, the caller takes another name.
    return created && ::chmod(path.constData(), 0700) == 0;
}

QString PrivateDirUnder(const QString& base, const QString& name)
{
    if (base.isEmpty() || !QDir().mkpath(base))
        return {};
    const QString dir = base + QLatin1Char('/') + name;
    if (MakePrivateDir(dir))
        return dir;
    // Someone else holds the name: take a fresh private folder instead.
    for (int i = 1; i < 100; ++i) {
        // For "/tmp/qel-1000" the next names are "/tmp/qel-1000-1" up to "/tmp/qel-1000-99". A
        // lower number that has become usable is taken first on a later call.
        const QString alt = dir + QStringLiteral("-%1").arg(i);
        if (MakePrivateDir(alt))
            return alt;
    }
    return {};
}

QString UserTempDir()
{
    return UserTempDirUnder(QDir::tempPath());
}

QString UserTempDirUnder(const QString& systemTemp)
{
    // The user id in the name keeps users who share one temporary folder apart.
    const QString name = QStringLiteral("qel-%1").arg(::getuid());
    QString dir = PrivateDirUnder(systemTemp, name);
    // Never the shared temporary folder itself: a folder of the user's own.
    if (dir.isEmpty())
        dir = PrivateDirUnder(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), name);
    if (dir.isEmpty())
        dir = PrivateDirUnder(QDir::homePath(), QStringLiteral(".") + name);
    return dir.isEmpty() ? QDir::homePath() + QStringLiteral("/.") + name : dir;
}

QString UserDataDir()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.local/share/qel/Pabulon");
    QDir().mkpath(dir);
    return dir;
}

QString RunTimeFolderRoot(const QString& programDir, const QString& userDataDir)
{
    const QFileInfo program(programDir);
    // The program folder must exist and be writable. Otherwise a given userDataDir is used as it
    // stands, without being created; only the UserDataDir() fallback tries to create its folder.
    QString root = !programDir.isEmpty() && program.isDir() && program.isWritable()
                       ? programDir
                       : (userDataDir.isEmpty() ? UserDataDir() : userDataDir);
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    return root;
}

QString UserConfigDir()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return dir.isEmpty() ? QDir::homePath() + QStringLiteral("/.config/qel/Pabulon") : dir;
}

QString UserRuntimeDir()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // The runtime folder may be named but absent, and then the private temporary folder takes its
    // place.
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = UserTempDir();
    return dir;
}

QString ComputerName()
{
    return QSysInfo::machineHostName();
}

QString LogonUserName()
{
    // The account of the real user id comes first; the USER variable, which can be set to
    // anything, serves only when there is no entry. Both are cut to 256 characters.
    if (const passwd* pw = ::getpwuid(::getuid()))
        return QString::fromLocal8Bit(pw->pw_name).left(256);
    return qEnvironmentVariable("USER").left(256);
}

QString DesktopDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString DocumentsDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString StartMenuDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
}

QString OSDescription()
{
    return QSysInfo::prettyProductName();
}

qint64 ParentProcessID(qint64 processID)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(processID));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // /proc files report no size: read them whole.
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines)
        if (line.startsWith("PPid:"))
            return line.mid(5).trimmed().toLongLong();
    return 0;
}

} // namespace HostInfo
