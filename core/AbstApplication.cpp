#include "core/AbstApplication.h"

#include "core/Outcome.h"

#include "core/AttributesList.h"
#include "core/Logger.h"
#include "localisation/LCMessages.h"
#include "localisation/LCReport.h"
#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "localisation/TransUIMgr.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/UnhandledErrors.h"
#include "platform/system/FileAccess.h"
#include "platform/system/HostInfo.h"
#include "platform/system/SettingsStore.h"
#include "platform/system/SingleInstance.h"

#include <QCoreApplication>
#include <QFileInfo>

void CreateApplication(TAbstApplication& app)
{
    try {
        app.Create();
    } catch (const EProgramExit& e) {
        ShowExitMessage(e);
        throw EProgramExit(e.ExitCode());
    }
}

TAbstApplication::TAbstApplication() = default;

TAbstApplication::~TAbstApplication()
{
    // The windows' services go first, while the layout store still stands.
    FWindowSide.reset();
    WindowList.reset();
    VList.reset();
    areg.reset();
    AppVersion.reset();
    FileVersion.reset();
    FLCSources.reset();
    TransUIMgr.reset();
    LangDct.reset();
    delete AppPropStorageManager;
    ForgetLoggerApplication(this);
    // The logger goes with this object: what it was connected to lets it go.
    if (Logger)
        SetUnhandledErrorHandler(nullptr);
}

bool TAbstApplication::SingleInstanceOnly() { return false; }
std::unique_ptr<ISingleInstance> TAbstApplication::MakeSingleInstanceGuard(const QString&) { return nullptr; }
QString TAbstApplication::AppSignature() { return {}; }
QString TAbstApplication::RootFormName() { return {}; }
void TAbstApplication::FetchInfo() {}
QString TAbstApplication::SupportEMail() { return {}; }

QString TAbstApplication::RegKeyRoot()
{
    return QStringLiteral("Software\\qel\\") + AppSignature();
}

void TAbstApplication::Create()
{
    // 1. Single-instance guard.
    if (SingleInstanceOnly())
        FGuard = MakeSingleInstanceGuard(QStringLiteral("Global\\") + AppSignature() + QStringLiteral("ExStart"));
    if (FGuard) {
        if (!FGuard->Acquire())
            throw EProgramExit(3);
        FGuard->OnActivateRequest = [this, rootForm = RootFormName()] {
            if (FWindowSide)
                FWindowSide->ActivateRootWindow(rootForm);
        };
    }
    // 9, taken first: the log's own notice already obeys the silent mode.
    SilentMode = Start.CommandLine.HasSwitch(QStringLiteral("enjoy_the_silence"));
    // 2. The log.
    FLogger = std::make_unique<TAppLogger>(this, HostInfo::UserTempDir() + QLatin1Char('/') + AppSignature());
    Logger = FLogger.get();
    FLog.PointAt(Logger);
    Logger->ConnectToApplication();
    // 3.
    RunInDebugMode = false;
    // 4. Version of the program file.
    ImageName = Start.CommandLine.ParamStr(0);
    if (ImageName.isEmpty() && QCoreApplication::instance())
        ImageName = QCoreApplication::applicationFilePath();
    FileVersion = std::make_unique<TFileVersionInfo>();
    FileVersion->ProductName = AppSignature();
    FileVersion->FileVersion = QStringLiteral(PABULON_VERSION_TEXT);
    FileVersion->FileDate = QFileInfo(ImageName).lastModified();
    AppVersion = std::make_unique<TAppVerInfo>(FileVersion->FileVersion);
    // 5-7. Registry, shell folders, host facts.
    areg = std::make_unique<TSettingsStore>(TRegRoot::LocalMachine, true);
    UsrDesktop = HostInfo::DesktopDir();
    UsrStartMenu = HostInfo::StartMenuDir();
    MyDocumentsDir = HostInfo::DocumentsDir();
    ComputerName = HostInfo::ComputerName();
    HostOS = HostInfo::OSDescription();
    SysTmp = HostInfo::UserTempDir();
    // 8. Program file and folder.
    StartupDir = QFileInfo(ImageName).absolutePath();
    if (!StartupDir.endsWith(QLatin1Char('/')))
        StartupDir += QLatin1Char('/');
    // 10.
    ReportsDir = StartupDir + QStringLiteral("reports/");
    UserReportsDir = HostInfo::UserDataDir() + QStringLiteral("/reports/");
    // 12.
    LogonUserName = HostInfo::LogonUserName();
    // 13-14. The window side (the window list, the progress of script runs,
    // the report engine's services) and the screen size.
    FWindowSide = MakeWindowSide();
    CheckScreenSize();
    // 15. Layout store.
    AppPropStorageManager = new TPropStorageManager(RegKeyRoot() + QStringLiteral("\\PropStorage"));
    if (FWindowSide)
        FWindowSide->UseLayoutStore(AppPropStorageManager->Path);
    // 16.
    FRegKeyColWidth = RegKeyRoot() + QStringLiteral("\\ColumnsWidth");
    FRegKeyMultilang = RegKeyRoot() + QStringLiteral("\\Multilang");
    // 17-18. Languages.
    LangDct = std::make_unique<TLangDct>(FRegKeyMultilang, &FLog);
    LanguagesDir = StartupDir + QStringLiteral("languages");
    TransUIMgr = std::make_unique<TTransUIMgr>(LangDct.get(), LanguagesDir, LanguagesDir, &FLog);
    // The message table takes its translations from this translator; what
    // the prints write themselves speaks the report language, and their
    // numbers and dates are written in the report language's form.
    FLCSources = std::make_unique<TLCSourcesScope>(
        [this](const QString& key) { return TransUIMgr->LoadLCStr(LangDct->UILangID(), key); },
        [this](const QString& key) { return TransUIMgr->LoadLCStr(LangDct->ReportLangID(), key); },
        [this] { return LocaleOfLangID(LangDct->ReportLangID()); }, &FLog);
}

void TAbstApplication::CheckScreenSize()
{
    if (MinScreenWidth == 0)
        MinScreenWidth = 800;
    if (MinScreenHeight == 0)
        MinScreenHeight = 600;
    if (Start.CommandLine.HasSwitch(QStringLiteral("640x480")))
        return;
    QSize size;
    if (Start.ScreenSize)
        size = Start.ScreenSize();
    else if (const std::optional<QSize> screen = FWindowSide ? FWindowSide->PrimaryScreenSize() : std::nullopt)
        size = *screen;
    else
        return; // no screen to measure (console use)
    if (size.width() >= MinScreenWidth && size.height() >= MinScreenHeight)
        return;
    Logger->WriteMessage(Fmt(LC("Программа не может работать на этом компьютере.\r\nРазрешение дисплея должно быть не менее %dx%d точек"),
                             MinScreenWidth, MinScreenHeight),
                         CONFMSG_INFO, LF_TIMESTAMP | LF_SHOWMSGBOX);
    throw EProgramExit(4);
}

QString TAbstApplication::ResolveReportFile(QString repName, const QString& ext)
{
    // Folder and file names are matched without regard to letter case: the
    // templates' own names and the customer folders (named by the signature
    // in upper case) are spelt in more than one way.
    repName.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The user's own edit of a template (the template editor saves there) comes first.
    if (!UserReportsDir.isEmpty()) {
        const QString own = ResolvePathIgnoringCase(UserReportsDir, repName + ext);
        if (QFileInfo::exists(own))
            return own;
    }
    const QString signature = ClientSignature();
    if (!signature.isEmpty() && !repName.toUpper().contains(QStringLiteral("CLIENTREPORTS/"))) {
        const QString bare = repName.mid(repName.lastIndexOf(QLatin1Char('/')) + 1);
        const QString custom =
            ResolvePathIgnoringCase(ReportsDir, QStringLiteral("ClientReports/") + signature + QLatin1Char('/') + bare + ext);
        if (QFileInfo::exists(custom))
            return custom;
    }
    const QString path = ResolvePathIgnoringCase(ReportsDir, repName + ext);
    if (!QFileInfo::exists(path)) {
        // The window that asked for the report shows the text the log gives.
        const TUserMessage missing = LogForUser(&Log(), Fmt(LC("Не найден шаблон отчета: %s"), ReportsDir + repName + ext), CONFMSG_INFO);
        throw EReportTemplateNotFound(missing.Text);
    }
    return path;
}
