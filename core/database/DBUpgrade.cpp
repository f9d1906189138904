/*
 * Brings a database file up to the version the program wants by running part of an SQL script on
 * it. TryToDBUpgrade turns away what must not be touched, picks the client library and compares
 * versions; DoUpgrade then copies the file, defragments it, connects, calls RunUpgradeScript and
 * puts the copy back when the run does not succeed. RunUpgradeScript selects the script section by
 * the database's version and answers with a usr code, which DoUpgrade turns into messages.
 * LC_CTypeForUpgrade carries the connection character set from TryToDBUpgrade to DoUpgrade, so the
 * order of these calls matters.
 */
#include "core/database/DBUpgrade.h"

#include "core/AttributesList.h"
#include "core/CmdLine.h"
#include "core/database/DBApplication.h"
#include "core/database/DBConnection.h"
#include "core/database/ISCEngine.h"
#include "core/Logger.h"
#include "core/Outcome.h"
#include "core/database/QueryHelpers.h"
#include "core/database/DBBackup.h"
#include "core/database/FIBScript.h"
#include "core/database/ScriptHost.h"
#include "core/database/ScriptParser.h"
#include "core/database/ScriptRunJournal.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/firebird/FbConnectString.h"
#include "platform/system/FileAccess.h"
#include "platform/base/ScreenCursor.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <limits>

// ---- the pieces without a connection ---------------------------------------------

QString UpgradeVersionMarker(const TAppVerInfo& version)
{
    // The build number is left out: 2010.3.5 with build 77 gives "v.2010.3.5.1", so the builds of
    // one release share a section.
    return QStringLiteral("v.%1.%2.%3.1").arg(version.Major()).arg(version.Minor()).arg(version.Release());
}

bool SelectUpgradeSection(const QStringList& lines, const QString& marker, QStringList& selected)
{
    // Cleared first, so a caller that gets false is not left with the lines of an earlier call.
    selected.clear();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.size() > 2 && line.startsWith(QStringLiteral("/*")) && line.contains(marker)) {
            // With the header at index 3 of 10 lines, mid(4) gives the six lines after it. Headers
            // of later versions among them are plain SQL comments to the engine, so a database
            // several versions behind runs through their sections too.
            selected = lines.mid(i + 1);
            return true;
        }
    }
    return false;
}

bool ReadUpgradeScriptLines(const QString& fileName, QStringList& lines)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(f.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    lines = ScriptLinesFromText(text);
    return true;
}

QString UpgradeScriptBaseFolder(const QString& script)
{
    // "sql/Upgrade.sql" gives "sql/"; for a bare "Upgrade.sql" lastIndexOf returns -1 and the
    // folder is empty.
    const int slash = script.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : script.left(slash + 1);
}

QString ResolveUpgradeScript(const QString& script)
{
    // An empty or unknown path falls back to Upgrade.sql in the same folder. The fallback is not
    // tested for existence here, so callers check the returned path themselves.
    if (!script.isEmpty() && FileOrDirExists(script))
        return script;
    return UpgradeScriptBaseFolder(script) + QStringLiteral("Upgrade.sql");
}

QString UpgradeLogFileName(const QString& dbName)
{
    return TFbConnectString::Parse(dbName).Path + QStringLiteral(".DB-Upgrade.log");
}

QString UpgradeLCCType(const TAppVerInfo& version, const QString& defaultCharSet)
{
    // 2010.1 with default WIN1251 is run as WIN1251, while 2010.2 with the same default is run as
    // UTF8. An old database whose default is already "utf8" stays UTF8, since case and blanks
    // around the name are ignored.
    const bool oldGeneration = version.Major() < 2010 || (version.Major() == 2010 && version.Minor() < 2);
    if (oldGeneration && defaultCharSet.trimmed().compare(QStringLiteral("UTF8"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("WIN1251");
    return QStringLiteral("UTF8");
}

QString UpgradeClientLibrary(const QString& startupDir, int ods)
{
    // The folder is joined to startupDir directly, so startupDir has to end with a slash. An ods
    // of 112 falls under the "below 120" case; values between the listed ones, such as 121 or 135,
    // give an empty string, on which TryToDBUpgrade keeps the library already loaded.
    QString folder;
    if (ods >= 140)
        folder = QStringLiteral("Firebird_6_0");
    else if (ods == 131)
        folder = QStringLiteral("Firebird_5_0");
    else if (ods == 130)
        folder = QStringLiteral("Firebird_4_0");
    else if (ods == 120)
        folder = QStringLiteral("Firebird_3_0");
    else if (ods < 120)
        folder = QStringLiteral("Firebird_2_5");
    else
        return {};
    return startupDir + folder + QStringLiteral("/libfbclient.so.2");
}

// ---- the upgrade ------------------------------------------------------------------

namespace {

QString DBPath(const QString& dbName) { return TFbConnectString::Parse(dbName).Path; }


// An upgrade refused before anything changed still leaves its reason in the
// log beside the database.
void WriteRefusalLog(const QString& dbName, const QString& reason)
{
    // This journal has no progress callback. When the log cannot be opened the reason is dropped
    // here, and the message the caller puts into its outcome is what remains.
    TScriptRunJournal journal;
    if (!journal.Open(UpgradeLogFileName(dbName)))
        return;
    journal.Start(QStringLiteral("DB upgrade process started at: "));
    journal.WriteLine(reason);
    journal.Finish(QStringLiteral("DB upgrade failed with 0 hard error(s) and 0 soft error(s)"));
}

QString DefaultCharSet(TFbDatabase* db)
{
    IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select rdb$character_set_name from rdb$database"));
    // The catalogue pads the name with blanks, hence the trim. An empty answer counts as "not
    // UTF8" in UpgradeLCCType.
    return q->Eof() ? QString() : q->Fields(0).AsString().trimmed();
}

} // namespace

void TdmAbstApp::NotifyUpgradeProgress(const QString& text)
{
    // Waiting events are handled inside this call, so their handlers can run in the middle of an
    // upgrade, at the points where progress is reported. Without an application object there is no
    // event queue to serve.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    if (OnUpgradeMetadataProgress)
        OnUpgradeMetadataProgress(text);
}

TOutcome TdmAbstApp::MakeDistDB()
{
    if (CommandLine.FindSwitchIndex(QStringLiteral("perform_db_upgrade"), false, false) < 0) {
        // Without the switch the answer is an Error status with no text of its own.
        TOutcome notAsked;
        notAsked.Worsen(TOutcomeStatus::Error);
        return notAsked;
    }
    QString dbName, script;
    CommandLine.SwitchValue(QStringLiteral("perform_db_upgrade"), dbName);
    CommandLine.SwitchValue(QStringLiteral("db_upgrade_script"), script);
    return TryToDBUpgrade(dbName, script, true);
}

int TdmAbstApp::GetUpgradeState(TAppVerInfo* cv)
{
    if (!cv)
        cv = DesiredDBVersion;
    // A build number of 0 asks for an upgrade whatever the other numbers say, even when no wanted
    // version is set.
    if (Version().Build() == 0)
        return usNeedsUpgrade;
    // This changes the shared object itself, and cv points to the same object when the caller
    // passed null or DesiredDBVersion. A wanted 2012.1.0.57 is thus compared as 2012.1.0.1, so a
    // database at 2012.1.0.1 is up to date.
    if (DesiredDBVersion)
        DesiredDBVersion->SetBuild(1);
    // With no wanted version there is nothing to upgrade to, which counts as up to date.
    if (!cv || Version().Compare(*cv) >= 0)
        return usUpToDate;
    return usNeedsUpgrade;
}

TOutcome TdmAbstApp::TryToDBUpgrade(const QString& dbName, const QString& script, bool upgradeDistDB)
{
    TOutcome outcome;
    // Asked first, because the steps after it look for the file by its path and copy it through
    // the file system.
    if (TISCEngine::IsRemoteConnectString(dbName)) {
        outcome.Fail(Fmt(LC("База данных: %s\r\nрасположена на удаленном компьютере.\r\nОбновление производится не будет!"), dbName),
                     CONFMSG_ERROR);
        return outcome;
    }
    if (dbName.isEmpty() || !FileOrDirExists(DBPath(dbName))) {
        outcome.Fail(Fmt(LC("Файл БД\r\n%s\r\nне найден!"), dbName), CONFMSG_ERROR);
        return outcome;
    }
    // The cursor is the hourglass while the upgrade runs.
    const auto hourGlass = HourGlassScope();
    // Failed until the upgrade (or the finding that none is needed) says otherwise.
    bool result = false;
    try {
        StopDB();
        // A database of another on-disk structure takes the client library
        // of its own engine when the program folder holds one.
        if (App && App->IscEng && !TFbConnectString::Parse(dbName).HasServer()) {
            const QString lib = UpgradeClientLibrary(App->StartupDir, App->IscEng->GetODS(dbName));
            // canonicalFilePath resolves symbolic links, so the library in use is not loaded a
            // second time under another name. The change takes place between StopDB and StartDB,
            // while no connection depends on the old library.
            if (!lib.isEmpty() && QFileInfo::exists(lib) &&
                QFileInfo(lib).canonicalFilePath() != QFileInfo(App->IscEng->ClientLibName()).canonicalFilePath())
                App->IscEng->LoadClientLibrary(lib);
        }
        // This first connection serves to read the version and the default character set. NONE
        // asks for no conversion; DoUpgrade connects again with the character set worked out from
        // what is read here.
        outcome.Append(StartDB(dbName, false, QStringLiteral("NONE"), true));
        if (!DBFailed()) {
            LC_CTypeForUpgrade = UpgradeLCCType(Version(), DefaultCharSet(fdbApp.get()));
            if (GetUpgradeState() == usUpToDate) {
                result = true;
                outcome.Tell(Fmt(LC("Обновления файла БД:\r\n%s\r\nне требуется"), dbName), CONFMSG_WARNING);
            } else {
                bool go = true;
                {
                    // RunUpgradeScript sets this flag before the script and clears it together
                    // with writing the version, so a row here tells of a run that did not get that
                    // far. The inner block ends the query's life before StopDB closes the
                    // connection.
                    IGCFIBQuery q = ExecFIBSQL(fdbApp.get(), QStringLiteral("select * from app$version where upgrade_in_progress = 1 "));
                    if (!q->Eof())
                        go = Ask(LC("Данную базу данных уже пытались обновлять.\r\nДаленейшие действия по ее обновлению\r\nскорее всего приведут к потере данных!\r\nПродолжить?"),
                                 CONFMSG_WARNING, TMsgButtons::YesNo) == TMsgAnswer::Yes;
                }
                const TAppVerInfo version = Version();
                if (go) {
                    SetDBFailed(true);
                    StopDB();
                    // Refusals that must leave the file untouched come first:
                    // other attachments, a missing script, no section for the
                    // database's version.
                    const int others = CountOtherAttachments(
                        fdbApp->Client(), dbName, App && App->IscEng ? App->IscEng->Credentials : TDBCredentials());
                    // RunUpgradeScript resolves the same argument by the same rule, so the file
                    // checked here is the one that runs.
                    const QString file = ResolveUpgradeScript(script);
                    QStringList lines, selected;
                    if (others > 0) {
                        WriteRefusalLog(dbName, QStringLiteral("The database is in use by %1 other connection(s); nothing was changed.").arg(others));
                        outcome.Tell(Fmt(LC("База данных: %s\r\nиспользуется другими подключениями (%d).\r\nОбновление производится не будет!"), dbName, others),
                                     CONFMSG_ERROR);
                        go = false;
                    } else if (!FileOrDirExists(file) || !ReadUpgradeScriptLines(file, lines)) {
                        outcome.Tell(Fmt(LC("Не найден файл обновления БД:\r\n%s\r\nОбновление БД невозможно!"), file), CONFMSG_ERROR);
                        go = false;
                    } else if (!SelectUpgradeSection(lines, UpgradeVersionMarker(version), selected)) {
                        WriteRefusalLog(dbName, QStringLiteral("The upgrade script %1 has no section \"%2\"; nothing was changed.")
                                                    .arg(file, UpgradeVersionMarker(version)));
                        outcome.Tell(LC("Обновление БД не получилось.\r\nВ скрипте обновления не найдена версия текущей БД."), CONFMSG_INFO);
                        go = false;
                    }
                    if (!go && App && App->MainDBConnection())
                        App->MainDBConnection()->SetDBFailed(true);
                }
                if (go) {
                    const TOutcome upgraded = DoUpgrade(script, upgradeDistDB);
                    outcome.Append(upgraded);
                    result = upgraded.Succeeded();
                }
            }
        }
    } catch (const EProgramExit&) {
        throw;
    } catch (const EAbort&) {
        // An abort tells no text, but the outcome still ends as Error.
        result = false;
    } catch (const std::exception& e) {
        outcome.Tell(LogErrorForUser(Log, e));
        result = false;
    }
    try {
        StopDB();
    } catch (const std::exception& e) {
        outcome.Tell(LogErrorForUser(Log, e));
    }
    if (!result)
        outcome.Worsen(TOutcomeStatus::Error);
    return outcome;
}

TOutcome TdmAbstApp::DoUpgrade(const QString& script, bool /*upgradeDistDB*/)
{
    TOutcome outcome;
    // The module comes in stopped: the file copy and the first defragmentation both work on the
    // file before StartDB connects to it again.
    const QString dbName = fdbApp->DatabaseName();
    TISCEngine* engine = App ? App->IscEng.get() : nullptr;
    const bool dontDefragment = App && App->DontDefragmentOnDBUpgrade();
    // Tells later whether there is anything to restore; it stays false when App turns the backup
    // off.
    bool copyMade = false;
    CurrDBBackupFile.clear();
    // The upgrade mode's database is protected like any other: a failed
    // run must not leave it half upgraded.
    NotifyUpgradeProgress(LC("Резервное копирование файла БД"));
    if (!App || !App->DontBackupDBFileOnDBUpgrade()) {
        // A failed copy ends the upgrade before anything changed.
        outcome.Append(BackupDBByFileSystem(dbName));
        if (!outcome)
            return outcome;
        copyMade = true;
    }
    if (engine)
        engine->SetAsyncMode(dbName, true);
    std::exception_ptr failure;
    // Forced writes go back on once, before a copy is restored (so that the
    // restored file stays the copy byte for byte) or at the end.
    bool asyncOn = engine != nullptr;
    auto asyncOff = [&] {
        if (!asyncOn)
            return;
        // Cleared before the call, so that a second asyncOff does nothing even when the first one
        // threw. The exception is stored and not thrown, because the restore of the copy still has
        // to follow; an earlier failure keeps its place.
        asyncOn = false;
        try {
            engine->SetAsyncMode(dbName, false);
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    };

    auto defragment = [&](bool fixFss, const char* failureText) {
        // A skipped defragmentation counts as a success, so that the caller goes on with the next
        // step.
        if (dontDefragment || !engine)
            return true;
        bool ok = false;
        try {
            ok = engine->PerformDefragment(dbName, fixFss);
        } catch (const std::exception& e) {
            WriteTo(Log, ExceptionMessage(e), CONFMSG_ERROR);
        }
        if (ok)
            NotifyUpgradeProgress(QStringLiteral("Restore completed"));
        else
            outcome.Tell(Fmt(LC(failureText), dbName), CONFMSG_ERROR);
        return ok;
    };

    bool succeeded = false;
    try {
        if (defragment(!FssFixed(), "Обязательная для успешного процесса обновления\r\nдефрагментация базы данных:\r\n%s\r\nне получилась!")) {
            outcome.Append(StartDB(dbName, false, LC_CTypeForUpgrade, true));
            WriteTo(Log, Fmt(LC("Обновление БД %s\r\nиспользует скрипт: %s"), dbName, script), CONFMSG_INFO, LF_TIMESTAMP);
            // -1 lies outside the usr codes, so a failed connection ends in the unknown-error
            // message below.
            const int result = DBFailed() ? -1 : RunUpgradeScript(script);
            if (result == usrScriptNotFound)
                outcome.Tell(Fmt(LC("Не найден файл обновления БД:\r\n%s\r\nОбновление БД невозможно!"), ResolveUpgradeScript(script)),
                             CONFMSG_ERROR);
            bool finished = false;
            // Soft errors do not stop the upgrade: RunUpgradeScript has written the new version in
            // both cases.
            if (result == usrNoErrors || result == usrSoftErrors) {
                NotifyUpgradeProgress(LC("Обновление метаданных завершено"));
                try {
                    // A failure here is told, but the steps that follow, the last defragmentation
                    // among them, still run.
                    FixSequences();
                } catch (const std::exception& e) {
                    outcome.Tell(Fmt(LC("Ошибка корректировки последовательностей в БД.\r\n%s"), ExceptionMessage(e)), CONFMSG_ERROR);
                }
                if (App && App->VList)
                    App->VList->Clear();
                // Closed before SwitchToNewDB gets the file, and closed again after it, because
                // PerformDefragment below works on the database by name and not through this
                // connection.
                StopDB();
                if (App && App->NeedForFixupQuality()) {
                    NotifyUpgradeProgress(LC("Обновление таблицы питательности сырья"));
                    App->SwitchToNewDB(-1, dbName);
                    StopDB();
                }
                // The last defragmentation decides about success. When it fails after usrNoErrors
                // or usrSoftErrors, no branch below applies, succeeded stays false and the copy is
                // restored although the script itself ran.
                finished = defragment(false, "Дефрагментация по завершении процесса обновления\r\nбазы данных:\r\n%s\r\nне получилась!");
            }
            if (finished) {
                NotifyUpgradeProgress(LC("Обновление БД завершено"));
                outcome.Tell(LC("Обновление БД прошло без ошибок."), CONFMSG_INFO);
                succeeded = true;
            } else if (result == usrNotNeeded) {
                outcome.Tell(LC("Обновления БД не требуется"), CONFMSG_INFO);
            } else if (result != usrNoErrors && result != usrSoftErrors) {
                if (App && App->MainDBConnection())
                    App->MainDBConnection()->SetDBFailed(true);
                StopDB();
                if (result == usrHardError) {
                    // The restore is announced only when there is a copy to restore.
                    outcome.Tell(copyMade && !(App && App->DontRestoreDBOnError())
                                     ? LC("Обновление БД не получилось.\r\nБудет восстановлена резервная копия БД.")
                                     : LC("Обновление БД не получилось."),
                                 CONFMSG_INFO);
                } else if (result == usrNoSection) {
                    outcome.Tell(LC("Обновление БД не получилось.\r\nВ скрипте обновления не найдена версия текущей БД."), CONFMSG_INFO);
                } else {
                    outcome.Tell(LC("Обновление БД не получилось.\r\nНеизвестная ошибка."), CONFMSG_INFO);
                }
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Both bad result codes and exceptions arrive here. The connection has to be closed before
    // RestoreDBByFileSystem replaces the file under it.
    if (!succeeded) {
        try {
            if (App && App->MainDBConnection())
                App->MainDBConnection()->SetDBFailed(true);
            StopDB();
            NotifyUpgradeProgress(LC("Восстановление первоначальной БД"));
            asyncOff();
            if (copyMade && !(App && App->DontRestoreDBOnError()))
                outcome.Append(RestoreDBByFileSystem(dbName));
            NotifyUpgradeProgress(LC("Обновление БД неудачно"));
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    // On the successful path this is the call that switches async mode off; after the block above
    // asyncOn is normally false already and nothing happens.
    asyncOff();
    // An error ends the upgrade as failed and is told like the others, in
    // the order in which it came (an exit passes on).
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const EProgramExit&) {
            throw;
        } catch (const EAbort&) {
        } catch (const std::exception& e) {
            outcome.Tell(LogErrorForUser(Log, e));
        }
    }
    if (!succeeded)
        outcome.Worsen(TOutcomeStatus::Error);
    return outcome;
}

int TdmAbstApp::RunUpgradeScript(const QString& script)
{
    const QString baseFolder = UpgradeScriptBaseFolder(script);
    LogFileName = UpgradeLogFileName(fdbApp->DatabaseName());
    int result = GetUpgradeState(DesiredDBVersion);
    if (result == usUpToDate)
        return usrNotNeeded;
    TScriptRunJournal journal([this](const QString& text) { NotifyUpgradeProgress(text); });
    journal.ResetCounts();
    const QString file = ResolveUpgradeScript(script);
    QStringList lines;
    if (!FileOrDirExists(file) || !ReadUpgradeScriptLines(file, lines))
        return usrScriptNotFound;
    journal.Open(LogFileName);

    TDefaultScriptHost host(fdbApp->Client(), App ? App->IscEng.get() : nullptr, App);
    std::unique_ptr<TFbTransaction> tr = CreateReadCommittedTransaction(fdbApp.get());
    // The journal, host and transaction are declared before the engine that refers to them.
    // Destruction runs in reverse order, so the engine goes first and never points to something
    // already gone.
    TFIBScript engine(&host);
    engine.SetDatabase(fdbApp.get());
    engine.SetTransaction(tr.get());
    journal.Attach(engine);
    engine.ProfilingEnabled = true;

    QString summary;
    // Shared by the normal and the failing path. It reads summary by reference at the time of the
    // call, so after an exception in the script the journal is finished with an empty one.
    auto closing = [&] {
        journal.Finish(summary);
        journal.Close();
        if (tr->Active())
            tr->Commit();
    };
    try {
        const QString marker = UpgradeVersionMarker(Version());
        QStringList selected;
        if (!SelectUpgradeSection(lines, marker, selected)) {
            journal.WriteLine(QStringLiteral("The upgrade script has no section \"%1\".").arg(marker));
            // At this point no statement has run and the progress flag is still unset, so
            // DoUpgrade gets a code of its own instead of a hard error.
            result = usrNoSection;
        } else {
            journal.Start(QStringLiteral("DB upgrade process started at: "));
            // Committed by itself before the script starts, so that the mark stays in the file
            // when the run breaks off and TryToDBUpgrade can ask before the next attempt.
            ExecFIBSQLCommit(fdbApp.get(), QStringLiteral("update app$version set upgrade_in_progress = 1"));
            engine.SetScript(selected);
            engine.Execute(baseFolder);
            if (engine.Error()) {
                // Error() covers both kinds, and the journal tells them apart: 0 hard and 3 soft
                // errors give usrSoftErrors and "DB upgrade successful with 3 soft errors".
                result = journal.WasHardErrors() ? usrHardError : usrSoftErrors;
                summary = result == usrHardError
                              ? Fmt(QStringLiteral("DB upgrade failed with %d hard error(s) and %d soft error(s)"),
                                    journal.HardErrCount(), journal.SoftErrCount())
                              : QStringLiteral("DB upgrade successful with %1 soft errors").arg(journal.SoftErrCount());
            } else {
                result = usrNoErrors;
                summary = QStringLiteral("DB upgrade successfull");
            }
            // After a hard error the old version and the flag stay as they are. In app$version one
            // statement writes the version and clears the flag, so the two cannot disagree.
            if (result != usrHardError) {
                const QString v = DesiredDBVersion ? DesiredDBVersion->AsString() : Version().AsString();
                if (TableExists(fdbApp.get(), QStringLiteral("APP$VERSION")))
                    ExecFIBSQLCommit(fdbApp.get(), QStringLiteral("update app$version set version = ?, upgrade_in_progress = 0"), {v});
                else
                    ExecFIBSQLCommit(fdbApp.get(), QStringLiteral("update cfg set v_val = ? where v_id='1000000'"), {v});
            }
        }
    } catch (...) {
        closing();
        throw;
    }
    closing();
    return result;
}

void TdmAbstApp::FixSequences()
{
    if (!App)
        return;
    for (const auto& d : App->TablesWGens) {
        // Tables of subsystems that this database does not hold yet.
        if (!TableExists(fdbApp.get(), d->TableName))
            continue;
        FixGenerator(d->TableName, d->KeyField, d->GenName, d->KeyBound);
    }
}

void TdmAbstApp::FixGenerator(const QString& tableName, const QString& keyField, const QString& genName, qint64 keyBound)
{
    // Without a name of its own the generator follows the table: "ORDERS" uses "ORDERS_GEN".
    const QString gen = genName.isEmpty() ? tableName + QStringLiteral("_GEN") : genName;
    // The names come from the program's own table list; they are spliced in.
    for (const QString& name : {tableName, keyField, gen})
        if (!IsPlainSqlIdentifier(name))
            throw Exception(QStringLiteral("Invalid identifier: ") + name);
    // All on the default transaction, committed when the module stops.
    TFbDatabase* db = fdbApp.get();
    // Also used below to run gen_id for its effect, with the value ignored. No row or a null, as
    // max gives for an empty table, reads as 0.
    auto readInt = [&](const QString& sql) {
        IGCFIBQuery q = ExecFIBSQL(db, sql);
        return q->Eof() || q->Fields(0).IsNull() ? qint64(0) : q->Fields(0).AsInt64();
    };
    // A bound of 1000 on "ID" adds where "ID" between -1000 and 1000, so keys outside that range
    // do not push the generator up. A bound of 0 or less takes in the whole table.
    const QString inBound = keyBound > 0 ? QStringLiteral(" where \"%1\" between -%2 and %2").arg(keyField).arg(keyBound) : QString();
    const qint64 maxKey = readInt(QStringLiteral("select max(\"%1\") as \"MAX\" from \"%2\"").arg(keyField, tableName) + inBound);
    const qint64 minKey = readInt(QStringLiteral("select min(\"%1\") as \"MIN\" from \"%2\"").arg(keyField, tableName) + inBound);
    // The magnitude of the lowest key; that of the lowest Int64 has no
    // Int64 and stands at the largest one.
    const qint64 lowest = minKey >= 0 ? minKey : (minKey == std::numeric_limits<qint64>::min()
                                                      ? std::numeric_limits<qint64>::max()
                                                      : -minKey);
    // Negative keys count by their magnitude: keys from -300 to 120 give the target 300, so the
    // next number is unused both as it stands and with a minus sign.
    const qint64 target = std::max(maxKey, lowest);
    // A step of 0 reads the generator without moving it.
    const qint64 value = readInt(QStringLiteral("select gen_id(\"%1\", 0) as V from dual").arg(gen));
    // The distance may pass the Int64 range (from a negative value): it is
    // gone in steps that each fit.
    quint64 distance = value < target ? static_cast<quint64>(target) - static_cast<quint64>(value) : 0;
    // The unsigned subtraction wraps to the right distance: value -5 and target 10 give 15. A
    // generator at or past the target has distance 0 and is never lowered.
    while (distance > 0) {
        // The widest gap, from the lowest to the largest Int64, is 2^64 - 1 and takes three
        // passes: two steps of 2^63 - 1 and one step of 1.
        const quint64 step = std::min<quint64>(distance, static_cast<quint64>(std::numeric_limits<qint64>::max()));
        readInt(QStringLiteral("select gen_id(\"%1\", %2) as V from dual").arg(gen).arg(step));
        distance -= step;
    }
}
