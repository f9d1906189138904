/*
 * Copies database files as a whole and puts them back when an operation on the database fails.
 * PerformDefragment shows the full path: BackupDBByFileSystem makes the copy, the engine does its
 * work, and RestoreDBByFileSystem brings the copy back if that did not succeed. The two steps
 * share CurrDBBackupFile, so a restore needs an earlier backup made through the same TdmAbstApp
 * object. Both directions use CopyDBFile, which works on plain file paths, while the engine and
 * the attachment check take the full connect string.
 */
#include "core/database/DBBackup.h"

#include "core/AbstApplication.h"
#include "core/database/DBApplication.h"
#include "core/database/DBConnection.h"
#include "core/database/ISCEngine.h"
#include "core/Logger.h"
#include "core/database/QueryHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/firebird/FbConnectString.h"
#include "platform/system/HostInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
constexpr QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString DBPath(const QString& dbName) { return TFbConnectString::Parse(dbName).Path; }

const TDBCredentials& AppCredentials(const TAbstDBApplication* app)
{
    // Static because a reference is returned: the empty credentials must outlive the call.
    // Otherwise the reference points into the engine and is valid only as long as the engine is.
    static const TDBCredentials none;
    return app && app->IscEng ? app->IscEng->Credentials : none;
}

void LogError(ILog* log, const QString& text)
{
    WriteTo(log, text, CONFMSG_ERROR);
}
} // namespace

QString DBBackupFolder(const TAbstApplication* app)
{
    if (app && !app->StartupDir.isEmpty()) {
        const QString folder = app->StartupDir + QStringLiteral("backup");
        // If "backup" exists, it must itself be writable; if not, StartupDir must be, because the
        // folder would be created there. Nothing is created here, that is left to the caller.
        const QFileInfo info(QFileInfo::exists(folder) ? folder : app->StartupDir);
        if (info.isDir() && info.isWritable())
            return folder + QLatin1Char('/');
    }
    return HostInfo::UserDataDir() + QStringLiteral("/backup/");
}

QString DBBackupFileName(const QString& dbPath)
{
    // For "/data/work.fdb" the result is "work.fdb." followed by the stamp; the directory is
    // dropped.
    return QFileInfo(dbPath).fileName() + QLatin1Char('.') + DateTimeToStampStr(Now());
}

bool CopyDBFile(const QString& source, const QString& target, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(source + QStringLiteral(": ") + in.errorString());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return fail(target + QStringLiteral(": ") + out.errorString());
    QByteArray chunk;
    // Reads 1 MiB at a time, so a large database never sits in memory whole: a file of 2.5 MiB
    // takes three reads with data, and a fourth, empty one ends the loop.
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        if (out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return fail(target + QStringLiteral(": ") + out.errorString());
        }
    }
    // An empty read means either the end of the file or a read error. Without this test a source
    // that broke off halfway would be committed as a complete copy.
    if (in.error() != QFileDevice::NoError) {
        out.cancelWriting();
        return fail(source + QStringLiteral(": ") + in.errorString());
    }
    // Only here does the temporary file take the target's name; each failure before this point
    // returns without a commit, which leaves the old target in place.
    if (!out.commit())
        return fail(target + QStringLiteral(": ") + out.errorString());
    QFile::setPermissions(target, kPrivateFile);
    return true;
}

int CountOtherAttachments(const TFbClient& client, const QString& dbName, const TDBCredentials& credentials)
{
    try {
        TFbDatabase db(client);
        db.SetDatabaseName(dbName);
        db.SetUserName(credentials.UserName);
        db.SetPassword(credentials.Password);
        db.Open();
        int count = 0;
        {
            // The inner block releases the query before its transaction is committed and the
            // database closed. The conditions leave out this connection itself and the engine's
            // own system attachments.
            IGCFIBQuery q = ExecFIBSQL(&db, QStringLiteral("select count(*) from mon$attachments "
                                                           "where mon$attachment_id <> current_connection "
                                                           "and mon$system_flag = 0"));
            count = q->Fields(0).AsInteger();
        }
        db.DefaultTransaction()->Commit();
        db.Close();
        return count;
    } catch (const EFIBError&) {
        // A database too damaged to be attached also ends up here, and the 0 lets
        // RestoreDBByFileSystem go on to replace it.
        return 0;
    }
}

// ---- TdmAbstApp -----------------------------------------------------------------

TOutcome TdmAbstApp::BackupDBByFileSystem(const QString& dbName)
{
    TOutcome outcome;
    const QString folder = DBBackupFolder(App);
    const QString path = DBPath(dbName);
    // Set before the copy is tried, so after a failure it may name a file that does not exist; the
    // message below shows it, and RestoreDBByFileSystem checks for the file.
    CurrDBBackupFile = folder + DBBackupFileName(path);
    QString error;
    // Also succeeds when the folder is already there.
    bool ok = QDir().mkpath(folder);
    // Only the owner may list or enter the folder; the execute right is what allows entering a
    // directory.
    if (ok)
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    else
        error = folder;
    if (ok)
        ok = CopyDBFile(path, CurrDBBackupFile, &error);
    if (!ok) {
        LogError(Log, QStringLiteral("Backup copy failed: ") + error);
        outcome.Fail(Fmt(LC("Невозможно создать средствами файловой системы\r\nрезервную копию базы данных:\r\n%s\r\nФайл резервной копии:\r\n%s\r\nДальнейшие действия могут полностью уничтожить ВСЕ данные!"),
                         dbName, CurrDBBackupFile),
                     CONFMSG_ERROR);
    }
    return outcome;
}

TOutcome TdmAbstApp::RestoreDBByFileSystem(const QString& dbName)
{
    TOutcome outcome;
    if (CurrDBBackupFile.isEmpty() || !QFileInfo::exists(CurrDBBackupFile)) {
        outcome.Worsen(TOutcomeStatus::Error); // no copy, nothing restored
        return outcome;
    }
    const QString path = DBPath(dbName);
    QString error;
    // Another attachment would go on writing into the replaced file.
    const int others = CountOtherAttachments(fdbApp->Client(), dbName, AppCredentials(App));
    // One other attachment is enough to refuse: the database file stays untouched and the count
    // goes into the log and the message.
    bool ok = others == 0;
    if (!ok)
        error = QStringLiteral("%1: the database is in use by %2 other connection(s)").arg(dbName).arg(others);
    else
        ok = CopyDBFile(CurrDBBackupFile, path, &error);
    if (!ok) {
        LogError(Log, QStringLiteral("Restoring the backup copy failed: ") + error);
        outcome.Fail(LC("Восстановление БД завершилось c ошибками") + QStringLiteral("\r\n") + CurrDBBackupFile +
                         QStringLiteral("\r\n") + error,
                     CONFMSG_ERROR);
    }
    return outcome;
}

TOutcome TdmAbstApp::PerformDefragment(const QString& dbName)
{
    // A failed copy ends the defragmentation before anything changed.
    TOutcome outcome = BackupDBByFileSystem(dbName);
    if (!outcome)
        return outcome;
    bool defragmented = false;
    try {
        // Without an application or an engine this stays false and is handled like a
        // defragmentation that failed.
        defragmented = App && App->IscEng && App->IscEng->PerformDefragment(dbName, false);
    } catch (...) {
        // The error goes on to the caller once the copy is back; a failed
        // restore is in the log beside it.
        (void)RestoreDBByFileSystem(dbName);
        // Rethrows the original exception with its type intact, so the caller can still tell
        // engine errors from others.
        throw;
    }
    if (!defragmented) {
        // Append takes over what the restore has to tell. The status is worsened in any case,
        // because a successful restore still means that the defragmentation failed.
        outcome.Append(RestoreDBByFileSystem(dbName));
        outcome.Worsen(TOutcomeStatus::Error);
    }
    return outcome;
}
