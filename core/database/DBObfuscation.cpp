#include "core/database/DBObfuscation.h"

#include "core/database/DBApplication.h"
#include "core/database/DBConnection.h"
#include "core/database/ISCEngine.h"
#include "core/Logger.h"
#include "core/Outcome.h"
#include "core/database/QueryHelpers.h"
#include "core/database/DBBackup.h"
#include "core/database/DBUpgrade.h"
#include "core/database/FIBScript.h"
#include "core/database/ScriptHost.h"
#include "core/database/ScriptRunJournal.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/firebird/FbConnectString.h"
#include "platform/system/FileAccess.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The module's database before an operation on another file, to come back to.
struct TWorkingDB {
    QString Name;
    bool Connected = false;
    bool Online = false;

    static TWorkingDB Of(const TdmAbstApp& dm)
    {
        // A connection marked as failed is stored as not connected, so Restart leaves it closed.
        return {dm.fdbApp->DatabaseName(), dm.Connected() && !dm.DBFailed(), dm.DBOnline()};
    }
    TOutcome Restart(TdmAbstApp& dm) const
    {
        if (!Connected)
            return {};
        TOutcome started = dm.StartDB(Name, true, QStringLiteral("utf8"), false);
        if (!dm.DBFailed())
            dm.SetDBOnline(Online);
        return started;
    }
};

} // namespace

QString ObfuscatedCopyName(const QString& dbName)
{
    const QFileInfo info(TFbConnectString::Parse(dbName).Path);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-Obfuscated.fdb");
}

TOutcome MakeObfuscatedCopy(TdmAbstApp& dm, const QString& dbName, const QString& script)
{
    const TWorkingDB working = TWorkingDB::Of(dm);
    dm.StopDB(); // the copy is made of a closed file
    const QString copy = ObfuscatedCopyName(dbName);
    QString error;
    TOutcome outcome;
    if (!CopyDBFile(TFbConnectString::Parse(dbName).Path, copy, &error))
        outcome.Fail(error, CONFMSG_ERROR);
    else
        outcome.Append(dm.ObfuscationDB(copy, script));
    outcome.Append(working.Restart(dm));
    return outcome;
}

TOutcome TdmAbstApp::ObfuscationDB(const QString& dbName, const QString& script)
{
    TOutcome outcome;
    const QString baseFolder = UpgradeScriptBaseFolder(script);
    LogFileName = TFbConnectString::Parse(dbName).Path + QStringLiteral(".DB-OBFUS.log");
    TScriptRunJournal journal([this](const QString& text) { NotifyUpgradeProgress(text); });
    journal.ResetCounts();
    // Tested before StopDB, so that a wrong script path leaves the open connection alone.
    if (!FileOrDirExists(script)) {
        outcome.Fail(Fmt(LC("Не найден файл для выполнения обфускации БД:\r\n%s\r\nОбфускация БД невозможна!"), script),
                     CONFMSG_ERROR);
        return outcome;
    }
    // The working database is started again afterwards, so that the program
    // does not go on working in the anonymised copy.
    const TWorkingDB working = TWorkingDB::Of(*this);
    StopDB();
    TISCEngine* services = App ? App->IscEng.get() : nullptr;
    if (services)
        services->SetAsyncMode(dbName, true);

    bool result = false;
    QString summary;
    std::exception_ptr failure;
    try {
        journal.Open(LogFileName);
        outcome.Append(StartDB(dbName, false, QStringLiteral("UTF8"), false));
        // StartDB reports a failed connection through DBFailed; the throw leads into the same
        // closing steps as an error in the script.
        if (DBFailed())
            throw Exception(QStringLiteral("Cannot open the database ") + dbName);
        TDefaultScriptHost host(fdbApp->Client(), services, App);
        std::unique_ptr<TFbTransaction> tr = CreateReadCommittedTransaction(fdbApp.get());
        TFIBScript engine(&host);
        engine.SetDatabase(fdbApp.get());
        engine.SetTransaction(tr.get());
        journal.Attach(engine);
        engine.ProfilingEnabled = true;
        journal.Start(QStringLiteral("DB obfuscation process started at: "));
        QFile f(script);
        if (!f.open(QIODevice::ReadOnly))
            throw Exception(script + QStringLiteral(": ") + f.errorString());
        engine.SetScriptText(QString::fromUtf8(f.readAll()));
        try {
            engine.Execute(baseFolder);
        } catch (...) {
            // What the script did before the exception is committed, not rolled back; the
            // exception then goes on to the outer handler.
            if (tr->Active())
                tr->Commit();
            throw;
        }
        // Soft errors count as well: with 0 hard and 2 soft ones the result stays false and the
        // outcome ends as Error.
        result = !engine.Error();
        if (result)
            summary = QStringLiteral("DB obfuscation successfull");
        else if (journal.WasHardErrors())
            summary = Fmt(QStringLiteral("DB obfuscation failed with %d hard error(s) and %d soft error(s)"),
                          journal.HardErrCount(), journal.SoftErrCount());
        else
            summary = QStringLiteral("DB obfuscation finished with %1 soft errors").arg(journal.SoftErrCount());
        if (tr->Active())
            tr->Commit();
    } catch (...) {
        // Stored instead of handled here, so that the journal is closed, async mode switched off
        // and the working database reopened before the error is told or thrown on.
        failure = std::current_exception();
    }
    journal.Finish(summary);
    journal.Close();
    try {
        StopDB();
        if (services)
            services->SetAsyncMode(dbName, false);
        outcome.Append(working.Restart(*this));
    } catch (...) {
        // The first error wins; one from the closing steps is kept when the script itself raised
        // none.
        if (!failure)
            failure = std::current_exception();
    }
    // An error is told like the connection's failures before it (an exit passes on).
    if (failure) {
        result = false;
        try {
            std::rethrow_exception(failure);
        } catch (const EProgramExit&) {
            throw;
        } catch (const std::exception& e) {
            outcome.Tell(LogErrorForUser(Log, e));
        }
    }
    if (!result)
        outcome.Worsen(TOutcomeStatus::Error);
    return outcome;
}
