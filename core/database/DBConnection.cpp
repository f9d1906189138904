#include "core/database/DBConnection.h"

#include "core/CmdLine.h"
#include "core/database/DBApplication.h"
#include "core/database/ISCEngine.h"
#include "core/Logger.h"
#include "core/Outcome.h"
#include "core/database/QueryHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbConnectString.h"

#include <QFileInfo>
#include <cstdlib>

namespace {
TFbClient EngineClient(const TAbstDBApplication* app)
{
    return app && app->IscEng ? app->IscEng->Client() : TFbClient();
}
} // namespace

TdmAbstApp::TdmAbstApp(TAbstDBApplication* app, const QString& dbName) : TdmAbstApp(EngineClient(app), app, dbName) {}

TdmAbstApp::TdmAbstApp(const TFbClient& client, TAbstDBApplication* app, const QString& dbName)
    : Log(app ? &app->Log() : nullptr), fdbApp(std::make_unique<TFbDatabase>(client)), App(app)
{
    fibtDefault = fdbApp->DefaultTransaction();
    fdbApp->SetLog(Log);
    fdbApp->SetDatabaseName(dbName);
    if (App) {
        CommandLine = App->Start.CommandLine;
        fdbApp->SetDeveloperMode(CommandLine.HasSwitch(QStringLiteral("db_developer_mode")));
        DesiredDBVersion = App->AppVersion.get();
        if (App->IscEng) {
            fdbApp->SetUserName(App->IscEng->Credentials.UserName);
            fdbApp->SetPassword(App->IscEng->Credentials.Password);
        }
    }
}

// The database closes itself (rolling back what is active) as it goes.
TdmAbstApp::~TdmAbstApp() = default;

void TdmAbstApp::SetDBFailed(bool value)
{
    FDBFailed = value;
    if (value)
        FDBOnline = false;
}

// A failed connection is logged and told to the user as its log record.
void TdmAbstApp::ReportConnectError(TOutcome& outcome, const QString& text)
{
    outcome.Fail(LogForUser(Log, text, CONFMSG_ERROR));
}

TOutcome TdmAbstApp::StartDB(const QString& dbName, bool checkVersionNeeded, const QString& charSet, bool connectForUpgrade)
{
    TOutcome outcome;
    ConnectForUpgrade = connectForUpgrade;
    SetDBFailed(false);
    if (!dbName.isEmpty() && dbName != fdbApp->DatabaseName()) {
        if (fdbApp->Connected())
            StopDB();
        SetDBFailed(false);
        fdbApp->SetDatabaseName(dbName);
    }
    fdbApp->SetCharSet(charSet);
    ConnectDB(outcome);
    if (!FDBFailed) {
        FIsRemote = TISCEngine::IsRemoteConnectString(fdbApp->DatabaseName());
        bool structureOk = true;
        if (App) {
            const TOutcome structure = App->CheckDBStructure();
            outcome.Append(structure);
            structureOk = structure.Succeeded();
        }
        if (structureOk && !FDBFailed) {
            TFbDatabase* db = fdbApp.get();
            if (!FieldExists(db, QStringLiteral("APP$VERSION"), QStringLiteral("UPGRADE_IN_PROGRESS"))) {
                ExecFIBSQLCommit(db, QStringLiteral("alter table app$version add upgrade_in_progress int_wnull"));
                ExecFIBSQLCommit(db, QStringLiteral("update app$version set upgrade_in_progress = 0"));
            }
            Version();
            FFssFixed = FieldExists(db, QStringLiteral("APP$VERSION"), QStringLiteral("FSS_FIXED"));
            if (checkVersionNeeded && DesiredDBVersion)
                CheckDBVersion(outcome, DesiredDBVersion->AsString());
        }
    }
    if (FDBFailed)
        StopDB();
    return outcome;
}

void TdmAbstApp::ConnectDB(TOutcome& outcome)
{
    if (fdbApp->Connected())
        return;
    const QString name = fdbApp->DatabaseName();
    if (name.isEmpty()) {
        ReportConnectError(outcome, LC("Не указано имя базы данных.\r\nОткройте меню \"Система\\Администрирование БД\\Редактирование реестра БД\"\r\nи укажите верное расположение файла БД."));
        SetDBFailed(true);
        return;
    }
    const bool local = !TISCEngine::IsRemoteProtocolConnectString(name);
    try {
        // The file must have the on-disk structure of the loaded engine. A
        // missing file is left to the open, which names the problem.
        const QString path = TFbConnectString::Parse(name).Path;
        if (local && !ConnectForUpgrade && QFileInfo::exists(path)) {
            const int ods = ReadFileODS(path);
            const int expected = fdbApp->Client().EngineODS();
            if (ods < expected) {
                ReportConnectError(outcome, Fmt(LC("База данных\r\n%s\r\nимеет устаревшую структуру.\r\nОткройте меню\r\n\"Система\\Администрирование БД\\Редактирование реестра БД\"\r\nи проведите обновление структуры БД."), name));
                SetDBFailed(true);
                return;
            }
            if (ods > expected) {
                ReportConnectError(outcome, Fmt(LC("База данных\r\n%s\r\nимеет несовместимую структуру хранения данных на диске.\r\nОбратитесь к системному администратору или специалистам команды Велантис."), name));
                SetDBFailed(true);
                return;
            }
        }
        fdbApp->Open();
    } catch (const EFIBInterBaseError& e) {
        // A file another process holds through its own engine (a second copy
        // of the program on the same local database) is there, but in use.
        // A server that does not answer is reported as a server that is not
        // running, not as a missing file.
        if (e.HasGDSCode(FbGds::AlreadyOpened))
            ReportConnectError(outcome, Fmt(LC("База данных\r\n%s\r\nуже открыта другой программой или другой копией этой программы.\r\nЗакройте её или подключайтесь к базе данных через сервер."), name));
        else if (e.SQLCode() == -904 || e.HasGDSCode(FbGds::NetworkError))
            ReportConnectError(outcome, LC("Сервер баз данных не запущен.\r\nОткройте \"Панель управления\" и запустите сервер."));
        else if (e.SQLCode() == -902 && local && QFileInfo::exists(TFbConnectString::Parse(name).Path))
            // The file is there: it cannot be read as a database (cut short, damaged).
            ReportConnectError(outcome, Fmt(LC("Файл БД поврежден или не является базой данных:\r\n%s,\r\nсообщение для разработчика:\r\n%s"),
                                   name, e.Message()));
        else if (e.SQLCode() == -902)
            ReportConnectError(outcome, Fmt(LC("Не обнаружен файл БД:\r\n%s,\r\nсообщение для разработчика:\r\n%s"), name, e.Message()));
        else
            ReportConnectError(outcome, Fmt(LC("Ошибка открытия БД\r\n%s,\r\nсообщение для разработчика:\r\n%s"), name, e.Message()));
        SetDBFailed(true);
        return;
    } catch (const EFIBError& e) {
        // A file that is not a Firebird database.
        ReportConnectError(outcome, Fmt(LC("Ошибка открытия БД\r\n%s,\r\nсообщение для разработчика:\r\n%s"), name, e.Message()));
        SetDBFailed(true);
        return;
    }
    // Forced writes on for a local file opened through a server.
    if (!ConnectForUpgrade && local && App && App->IscEng && !App->IscEng->IsEmbeddedServer()) {
        try {
            fdbApp->Close();
            App->IscEng->SetAsyncMode(name, false);
        } catch (...) {
        }
        try {
            fdbApp->Open();
        } catch (const EFIBInterBaseError& e) {
            ReportConnectError(outcome, Fmt(LC("Ошибка открытия БД\r\n%s,\r\nсообщение для разработчика:\r\n%s"), name, e.Message()));
            SetDBFailed(true);
        }
    }
}

void TdmAbstApp::CheckDBVersion(TOutcome& outcome, const QString& version)
{
    if (version.isEmpty() || CommandLine.HasSwitch(QStringLiteral("supress_db_version_match")))
        return;
    const int cmp = Version().Compare(version);
    if (std::abs(cmp) <= 100)
        return;
    try {
        const bool older = cmp <= 0;
        outcome.Tell(Fmt(LC("Файл базы данных:\r\n%s\r\nпредназначен для использования в версии программы\r\n(%s),\r\nболее %s чем текущая\r\n(%s).\r\n\r\nШтатная эксплуатация программы невозможна!\r\n\r\nДля устранения проблем %s"),
                         fdbApp->DatabaseName(), Version().AsString(), older ? LC("ранней") : LC("поздней"), version,
                         older ? LC("откройте меню \"Система\\Администрирование БД\\Редактирование реестра БД\" и\r\nвыполните функцию \"Обновление структуры БД\".")
                               : LC("свяжитесь с разработчиком!")),
                     CONFMSG_ERROR);
    } catch (...) {
        // A translation that does not take the values: the failure stands without its text.
    }
    outcome.Worsen(TOutcomeStatus::Error);
    SetDBFailed(true);
}

TAppVerInfo& TdmAbstApp::Version()
{
    if (!FVersion) {
        FVersion = std::make_unique<TAppVerInfo>();
        if (fdbApp->Connected() && TableExists(fdbApp.get(), QStringLiteral("APP$VERSION"))) {
            IGCFIBQuery q = ExecFIBSQL(fdbApp.get(), QStringLiteral("select version from app$version"));
            if (!q->Eof())
                FVersion->SetAsString(q->FieldByName(QStringLiteral("VERSION")).AsString());
            // The dialect is the database's own (program version 1.x would
            // otherwise select dialect 1 for a dialect-3 database).
            fdbApp->SetSQLDialect(fdbApp->DatabaseSQLDialect() >= 3 ? 3 : 1);
        }
    }
    return *FVersion;
}

void TdmAbstApp::StopDB()
{
    if (OnStopDB)
        OnStopDB(this);
    if (fibtDefault->Active())
        fibtDefault->Commit();
    if (fdbApp->Connected()) {
        fdbApp->Close(true, true); // commits what is pending, never rolls back
        FVersion.reset();
    }
    SetDBFailed(true);
}
