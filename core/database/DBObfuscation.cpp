#include "core/database/DBObfuscation.h"

#include "core/DBApplication.h"
#include "core/DBConnection.h"
#include "core/ISCEngine.h"
#include "core/Logger.h"
#include "core/QueryHelpers.h"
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
        return {dm.fdbApp->DatabaseName(), dm.Connected() && !dm.DBFailed(), dm.DBOnline()};
    }
    void Restart(TdmAbstApp& dm) const
    {
        if (!Connected)
            return;
        dm.StartDB(Name, true, QStringLiteral("utf8"), false);
        if (!dm.DBFailed())
            dm.SetDBOnline(Online);
    }
};

} // namespace

QString ObfuscatedCopyName(const QString& dbName)
{
    const QFileInfo info(TFbConnectString::Parse(dbName).Path);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-Obfuscated.fdb");
}

bool MakeObfuscatedCopy(TdmAbstApp& dm, const QString& dbName, const QString& script)
{
    const TWorkingDB working = TWorkingDB::Of(dm);
    dm.StopDB(); // the copy is made of a closed file
    const QString copy = ObfuscatedCopyName(dbName);
    QString error;
    bool result = false;
    if (!CopyDBFile(TFbConnectString::Parse(dbName).Path, copy, &error)) {
        AppMessageBox(error, CONFMSG_ERROR);
    } else {
        try {
            result = dm.ObfuscationDB(copy, script);
        } catch (...) {
            working.Restart(dm);
            throw;
        }
    }
    working.Restart(dm);
    return result;
}

bool TdmAbstApp::ObfuscationDB(const QString& dbName, const QString& script)
{
    const QString baseFolder = UpgradeScriptBaseFolder(script);
    LogFileName = TFbConnectString::Parse(dbName).Path + QStringLiteral(".DB-OBFUS.log");
    TScriptRunJournal journal([this](const QString& text) { NotifyUpgradeProgress(text); });
    journal.ResetCounts();
    if (!FileOrDirExists(script)) {
        AppMessageBox(Fmt(LC("Не найден файл для выполнения обфускации БД:\r\n%s\r\nОбфускация БД невозможна!"), script),
                      CONFMSG_ERROR);
        return false;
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
        StartDB(dbName, false, QStringLiteral("UTF8"), false);
        if (DBFailed())
            throw Exception(QStringLiteral("Cannot open the database ") + dbName);
        TDefaultScriptHost host(services);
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
            if (tr->Active())
                tr->Commit();
            throw;
        }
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
        failure = std::current_exception();
    }
    journal.Finish(summary);
    journal.Close();
    try {
        StopDB();
        if (services)
            services->SetAsyncMode(dbName, false);
        working.Restart(*this);
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
    return result;
}
