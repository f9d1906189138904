#include "app/support/SupportArchive.h"

#include "core/Logger.h"
#include "platform/base/ScreenCursor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <zip.h>

namespace {

// Adds a file under its own name, deflated; false when libzip refuses it.
bool AddFile(zip_t* archive, const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    zip_source_t* src = zip_source_file(archive, native.constData(), 0, -1);
    if (!src)
        return false;
    const QByteArray name = QFileInfo(path).fileName().toUtf8();
    const zip_int64_t index = zip_file_add(archive, name.constData(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(src);
        return false;
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
    return true;
}

void Log(const TSupportArchiveSource& source, const QString& msg)
{
    WriteTo(source.Log, msg, CONFMSG_WARNING);
}

int AddBackup(zip_t* archive, const TSupportArchiveSource& source)
{
    const QString backupFile = SupportBackupFileName(source.ConnectString, source.BackupDir);
    QDir().mkpath(QFileInfo(backupFile).absolutePath());
    QFile::remove(backupFile);
    if (!source.Backup || !source.Backup(source.ConnectString, backupFile) || !QFile::exists(backupFile)) {
        Log(source, QStringLiteral("Support archive: the database backup failed"));
        return ARCH_BACKUP_FAILED;
    }
    QFile::setPermissions(backupFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return AddFile(archive, backupFile) ? ARCH_OK : ARCH_BACKUP_FAILED;
}

} // namespace

QString SupportBackupFileName(const QString& connectString, const QString& backupDir)
{
    QString file = connectString;
    const int colon = connectString.indexOf(QLatin1Char(':'));
    if (colon >= 2) // after the second character: a server part (a drive letter is not one)
        file = connectString.mid(colon + 1, 2048);
    file.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return backupDir + QFileInfo(file).fileName() + QStringLiteral(".fbk");
}

int CreateSupportArchive(TArchiveTypes types, const TSupportArchiveSource& source)
{
    int result = ARCH_NOT_BEGUN;
    if (QFile::exists(source.ArchiveFile) && !QFile::remove(source.ArchiveFile))
        return ARCH_NOT_BEGUN;
    const auto hourGlass = HourGlassScope();
    zip_t* archive = nullptr;
    try {
        int error = 0;
        const QByteArray native = QFile::encodeName(source.ArchiveFile);
        archive = zip_open(native.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!archive)
            Log(source, QStringLiteral("Support archive: cannot create %1 (libzip error %2)").arg(source.ArchiveFile).arg(error));
        bool backupFailed = false;
        if (archive) {
            result = ARCH_OK;
            if (types & arhDB) {
                const int code = AddBackup(archive, source);
                backupFailed = code != ARCH_OK;
                result |= code;
            }
            if (types & arhBugRpt)
                result |= QFile::exists(source.LogFile) && AddFile(archive, source.LogFile) ? ARCH_OK : ARCH_NO_LOG;
            if (zip_close(archive) != 0) {
                Log(source, QStringLiteral("Support archive: %1").arg(QString::fromUtf8(zip_strerror(archive))));
                zip_discard(archive);
            }
            archive = nullptr;
        }
        if (QFile::exists(source.ArchiveFile)) {
            QFile::setPermissions(source.ArchiveFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            // A failed backup is not success, even when the log made an archive.
            result = backupFailed ? ARCH_BACKUP_FAILED : ARCH_OK;
        } else {
            result = (result ^ ARCH_NOT_BEGUN) | ARCH_MISSING;
        }
    } catch (const std::exception& e) {
        // Swallowed, but never taken for success: what was begun is dropped.
        Log(source, QStringLiteral("Support archive: %1").arg(QString::fromUtf8(e.what())));
        if (archive)
            zip_discard(archive);
        QFile::remove(source.ArchiveFile);
        result = (result & ARCH_NOT_BEGUN) ? ARCH_NOT_BEGUN : (result | ARCH_MISSING);
    }
    return result;
}
