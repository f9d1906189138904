#include "app/mainwindow/DBListMaintenance.h"

#include "core/database/DBApplication.h"
#include "core/database/DBConnection.h"
#include "core/database/ISCEngine.h"
#include "core/ProgramSettings.h"
#include "core/database/DBBackup.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/firebird/FbConnectString.h"
#include "platform/system/FileAccess.h"
#include "platform/system/HostAddresses.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString TDBListRow::ConnectString() const
{
    // Server SRV and path C:\db\a.fdb give SRV:C:\db\a.fdb; without a server the path stands
    // alone.
    return ServerName.isEmpty() ? FileName : ServerName + QLatin1Char(':') + FileName;
}

TDBListRow TDBListRow::FromConnectString(const QString& connectString)
{
    // Fills in the server and the path only; the caller sets ID, name, mark and GUID, as FillTable
    // does.
    const TFbConnectString cs = TFbConnectString::Parse(connectString);
    TDBListRow row;
    row.ServerName = cs.Server;
    row.FileName = cs.Path;
    return row;
}

namespace {

// The services engine's progress goes to `notify` while the object lives.
class TProgressScope {
public:
    TProgressScope(TISCEngine* engine, const std::function<void(const QString&)>& notify) : FEngine(engine)
    {
        if (FEngine) {
            FSaved = FEngine->OnProgress;
            // The handler keeps a pointer to this object, so the object must stay in place until
            // its destructor puts the saved handler back. The notify function is copied into the
            // handler.
            FEngine->OnProgress = [this, notify](const QString& line) {
                Lines << line;
                if (notify)
                    notify(line);
            };
        }
    }
    ~TProgressScope()
    {
        if (FEngine)
            FEngine->OnProgress = FSaved;
    }
    // Collected even when no notify function is set; CheckIntegrity searches these lines for
    // damage.
    QStringList Lines;

private:
    TISCEngine* FEngine;
    TISCEngine::TProgressNotify FSaved;
};

// A server named by the row that is not this computer: its files are not
// ours to change. "localhost", this computer's own names and addresses are
// this computer; a name that does not resolve is another one.
bool OnOtherComputer(const TDBListRow& row)
{
    if (!row.IsNetworkDB())
        return false;
    if (TISCEngine::IsRemoteConnectString(row.ConnectString()))
        return true;
    // Drops what follows a slash in the server name: srv/3050 is looked up as srv.
    const QString host = row.ServerName.section(QLatin1Char('/'), 0, 0).trimmed();
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0 || !HostAddresses::Literal(host).isEmpty())
        return false;
    return !HostAddresses::Resolves(host);
}

} // namespace

void TDBListMaintenance::StopWorkingDB()
{
    if (TdmAbstApp* main = FApp.MainDBConnection())
        main->StopDB();
}

TOutcome TDBListMaintenance::Defragment(const TDBListRow& row)
{
    StopWorkingDB();
    TdmAbstApp* main = FApp.MainDBConnection();
    TOutcome outcome;
    if (!main) {
        outcome.Worsen(TOutcomeStatus::Error);
        return outcome;
    }
    TProgressScope progress(FApp.IscEng.get(), OnProgress);
    try {
        outcome = main->PerformDefragment(row.ConnectString());
    } catch (const std::exception& e) {
        // An exception is logged and becomes a failed outcome, so the caller gets a result to show
        // in either case.
        outcome.Fail(LogErrorForUser(&FApp.Log(), e));
    }
    return outcome;
}

TOutcome TDBListMaintenance::Upgrade(const TDBListRow& row)
{
    TOutcome outcome;
    if (OnOtherComputer(row)) {
        outcome.Fail(Fmt(LC("Обновление сетевых БД запрещено!\r\nЕсли необходимо обновить структуру базы\r\n\"%s\"\r\nвыполняйте данную операцию на компьютере \"%s\"."),
                         row.Name, row.ServerName),
                     CONFMSG_WARNING);
        return outcome;
    }
    StopWorkingDB();
    TdmAbstApp* main = FApp.MainDBConnection();
    if (!main) {
        outcome.Worsen(TOutcomeStatus::Error);
        return outcome;
    }
    try {
        outcome = main->TryToDBUpgrade(row.ConnectString(), FApp.StartupDir + QStringLiteral("sql/Upgrade.sql"), false);
        // The connection module's connection now names the upgraded file.
        main->StopDB();
        // Set after a successful upgrade and not cleared by later commands, so one success is
        // still known when the dialog closes.
        if (outcome)
            DBUpgraded = true;
    } catch (const std::exception& e) {
        outcome.Fail(LogErrorForUser(&FApp.Log(), e));
    }
    return outcome;
}

TOutcome TDBListMaintenance::CheckIntegrity(const TDBListRow& row)
{
    StopWorkingDB();
    TOutcome outcome;
    if (!FApp.IscEng) {
        outcome.Worsen(TOutcomeStatus::Error);
        return outcome;
    }
    // Lives until the end of the method, because the lines it collects are read after FixDB has
    // returned.
    TProgressScope progress(FApp.IscEng.get(), OnProgress);
    // For C:\db\a.fdb this gives C:\db\a.fdb.Gfix.log. The server part is left out, and the path
    // serves only for the messages below.
    const QString report = TFbConnectString::Parse(row.ConnectString()).Path + QStringLiteral(".Gfix.log");
    try {
        FApp.IscEng->FixDB(row.ConnectString(), CheckDB | ValidateDB | ValidateFull);
    } catch (const std::exception& e) {
        outcome.Fail(LogErrorForUser(&FApp.Log(), e));
        return outcome;
    }
    // A validation that finds damage says so in its output; it does not fail.
    QStringList damage;
    // A line counts as damage if it mentions an error and does not contain a colon, a space and a
    // zero: "errors: 3" is kept, "errors: 0" is skipped. The message quotes at most the first ten
    // such lines.
    for (const QString& line : progress.Lines)
        if (line.contains(QLatin1String("error"), Qt::CaseInsensitive) && !line.contains(QLatin1String(": 0")))
            damage << line.trimmed();
    if (damage.isEmpty())
        outcome.Tell(Fmt(LC("Проверка целостности БД завершена, ошибок не найдено.\r\nОтчёт: %s"), report));
    else
        outcome.Fail(Fmt(LC("Проверка целостности БД нашла ошибки:\r\n%s\r\nОтчёт: %s"),
                         damage.mid(0, 10).join(QStringLiteral("\r\n")), report));
    return outcome;
}

TOutcome TDBListMaintenance::Anonymise(const TDBListRow& row, QString& target)
{
    TOutcome outcome;
    if (OnOtherComputer(row)) {
        outcome.Fail(Fmt(LC("Если необходимо сделать обфускацию базы\r\n\"%s\"\r\nвыполняйте данную операцию на компьютере \"%s\"."),
                         row.Name, row.ServerName),
                     CONFMSG_WARNING);
        return outcome;
    }
    const QFileInfo source(row.FileName);
    const QString copy = source.path() + QLatin1Char('/') + source.completeBaseName() + QStringLiteral("-Obfuscated.fdb");
    // Noted before copying, because the handler at the end must know whether this call created the
    // file.
    const bool existed = QFileInfo::exists(copy);
    if (existed
        && Ask(Fmt(LC("Текущая база данных после выполнения процедуры обфускации будет сохранена в файл %s.\r\nФайл с таким именем уже существует. Заменить его и продолжить?"),
                   copy),
               CONFMSG_QUESTION, TMsgButtons::YesNo)
               != TMsgAnswer::Yes) {
        outcome.Worsen(TOutcomeStatus::Error);
        return outcome;
    }
    // The program's own connection has to end before the attachments are counted and the file is
    // copied.
    StopWorkingDB();
    // The file is copied only while nobody writes it.
    const int others =
        FApp.IscEng ? CountOtherAttachments(FApp.IscEng->Client(), row.FileName, FApp.IscEng->Credentials) : 0;
    if (others > 0) {
        outcome.Fail(Fmt(QStringLiteral("База данных: %s\r\nиспользуется другими подключениями (%d).\r\nОбфускация производиться не будет!"),
                         row.FileName, others));
        return outcome;
    }
    QString error;
    if (!CopyDBFile(row.FileName, copy, &error)) {
        outcome.Fail(LC("Не удалось выполнить операцию.\r\nВозникла ошибка при копировании файла БД.") + QStringLiteral("\r\n")
                     + error);
        return outcome;
    }
    // From here on the caller learns of the copy; the earlier returns leave the name as it was
    // passed in.
    target = copy;
    TdmAbstApp* main = FApp.MainDBConnection();
    try {
        // Without a connection module the result is an empty outcome, and the test of main below
        // turns that into a failure.
        const TOutcome run = main ? main->ObfuscationDB(copy, FApp.StartupDir + QStringLiteral("sql/DB-Obfuscator.sql"))
                                  : TOutcome();
        outcome.Append(run);
        if (main)
            main->StopDB(); // it worked on the copy
        if (main && run) {
            DBObfuscated = true;
            outcome.Tell(LC("Операция успешно выполнена."));
        } else {
            outcome.Fail(LC("Не удалось выполнить операцию."));
        }
    } catch (...) {
        // Removes the copy only if this call created it; a file that was there before keeps its
        // place. The name is cleared and the exception goes on to the caller, unlike in the other
        // commands.
        if (!existed)
            QFile::remove(copy);
        target.clear();
        throw;
    }
    return outcome;
}

QString TDBListMaintenance::BackupFileName(const QString& folder, const QString& dbFile, const QDateTime& at)
{
    const QString name = QFileInfo(dbFile).fileName();
    const QDate d = at.date();
    const QTime t = at.time();
    QString dir = folder;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    // The database's file name appears twice, followed by the time down to milliseconds, so two
    // backups within the same second still get different names.
    return dir + name + QLatin1Char('.') + name + QLatin1Char('.')
        + Fmt(QStringLiteral("%4d.%2d.%2d %2d.%2d.%2d.%2d"), d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(),
              t.msec())
        + QStringLiteral(".fbk");
}

TOutcome TDBListMaintenance::Backup(const TDBListRow& row)
{
    TOutcome outcome;
    // If the application object is not a TProgramSettings, the folder stays empty and the backup
    // ends with an error before the working database is stopped.
    auto* settings = dynamic_cast<TProgramSettings*>(&FApp);
    const QString folder = settings ? settings->DBBkDir() : QString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        // An empty folder name ends the command without a question. Otherwise the user must agree
        // and mkpath must succeed; it also creates missing parent folders.
        if (folder.isEmpty()
            || Ask(Fmt(LC("Каталог резервных копий %s не существует, создать?"), folder), CONFMSG_QUESTION, TMsgButtons::YesNo)
                   != TMsgAnswer::Yes
            || !QDir().mkpath(folder)) {
            outcome.Worsen(TOutcomeStatus::Error);
            return outcome;
        }
    }
    if (!QFileInfo(folder).isWritable()) {
        outcome.Fail(LC("Каталог резервного копирования недоступен для записи!"));
        return outcome;
    }
    TdmAbstApp* main = FApp.MainDBConnection();
    // Both states are read before StopWorkingDB, which would change them.
    const bool wasConnected = main && main->Connected() && !main->DBFailed();
    const bool wasOnline = main && main->DBOnline();
    StopWorkingDB();
    bool done = false;
    const QString connectString = row.ConnectString();
    // The file test is for local rows only, since the path of a network row is valid on its server
    // and not here.
    if (!row.IsNetworkDB() && !QFileInfo::exists(row.FileName)) {
        outcome.Fail(Fmt(LC("Не найден файл БД: %s\r\nрезервное копирование/восстановление/дефрагментация\r\nданного файла осуществляться не будет!"),
                         connectString));
    } else if (FApp.IscEng) {
        TProgressScope progress(FApp.IscEng.get(), OnProgress);
        const QString file = BackupFileName(folder, row.FileName, QDateTime::currentDateTime());
        try {
            // The engine's success is not enough: the backup file must also exist with some
            // content, as a missing file has size 0.
            done = FApp.IscEng->BackupDB(connectString, file) && QFileInfo(file).size() > 0;
            if (done)
                QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        } catch (const std::exception& e) {
            outcome.Fail(LogErrorForUser(&FApp.Log(), e));
        }
    }
    if (done)
        outcome.Tell(LogForUser(&FApp.Log(), LC("Резервное копирование успешно завершено"), CONFMSG_INFO));
    else
        outcome.Fail(LogForUser(&FApp.Log(), LC("Резервное копирование не удалось"), CONFMSG_ERROR));
    // Back to the database it had before.
    if (wasConnected) {
        // A true wasConnected implies that main is not null. The online state is put back only
        // after a start that did not fail.
        outcome.Append(main->StartDB(QString(), true, QStringLiteral("utf8"), false));
        if (!main->DBFailed())
            main->SetDBOnline(wasOnline);
    }
    return outcome;
}
