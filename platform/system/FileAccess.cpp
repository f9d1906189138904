/*
 * Checks existence and access with POSIX calls on the encoded name, and repairs the letter case of
 * a path one segment at a time. The functions share no state, and each call asks the file system
 * anew, so an answer holds only for that moment. The temporary folder comes from HostInfo, which
 * may create it during the call.
 */
#include "platform/system/FileAccess.h"

#include "platform/system/HostInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

bool FileOrDirExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    struct stat st {};
    // stat follows symbolic links, so a link whose target is gone counts as not existing.
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return true;
    // A path that cannot be read (denied) still counts as existing.
    return errno != ENOENT && errno != ENOTDIR;
}

unsigned CheckFileAccess(const QString& path, unsigned desiredAccess)
{
    const QByteArray p = QFile::encodeName(path);
    struct stat st {};
    if (::stat(p.constData(), &st) != 0)
        return 0;
    int mode = 0;
    // The three masks share bits, so each test needs the whole mask: 0x120089 (read) & 0x120116
    // (write) is 0x120000, which must not count as a wish to write.
    if ((desiredAccess & FILE_GENERIC_READ) == FILE_GENERIC_READ)
        mode |= R_OK;
    if ((desiredAccess & FILE_GENERIC_WRITE) == FILE_GENERIC_WRITE)
        mode |= W_OK;
    if ((desiredAccess & FILE_GENERIC_EXECUTE) == FILE_GENERIC_EXECUTE)
        mode |= X_OK;
    if (mode == 0)
        mode = F_OK;
    // All or nothing: when one of the wished modes is refused, the result is 0 and not the granted
    // part.
    return ::access(p.constData(), mode) == 0 ? desiredAccess : 0;
}

QString GetTempDir()
{
    return HostInfo::UserTempDir() + QLatin1Char('/');
}

QString ResolvePathIgnoringCase(const QString& base, const QString& relative)
{
    QString path = base;
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    const QStringList segments = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < segments.size(); ++i) {
        const QString& segment = segments.at(i);
        QString actual = segment;
        // An exact name wins over one in another case. With "Sub" on disk, "sub/a.txt" under
        // "/data" continues as "/data/Sub/", and the next segment is looked up there.
        if (!QFileInfo::exists(path + segment)) {
            const QStringList entries = QDir(path.isEmpty() ? QStringLiteral(".") : path)
                                            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            for (const QString& e : entries)
                if (e.compare(segment, Qt::CaseInsensitive) == 0) {
                    actual = e;
                    break;
                }
        }
        path += actual;
        if (i + 1 < segments.size())
            path += QLatin1Char('/');
    }
    return path;
}
