#pragma once
// The root of the application object: the first stretch of start-up (the
// single-instance guard, the log, the version, folders and host facts, the
// silent mode, the screen check, the window list, the layout store and the
// two language objects) and where report templates are found.
//
// What start-up does with windows (the window list, the progress of script
// runs, the grids' layout store, the report engine's services, the screen,
// bringing the running program forward) is the window side's, which an
// application with windows gives (MakeWindowSide; TAppWindowSide,
// core/forms). Without one the application works without windows, as the
// tests of the models have it.
//
// C++ constructors cannot call the final class's overrides, so start-up
// runs in Create(), called right after the object exists (see
// ConstructApplication); each class's Create() runs its base's first.

#include "core/CmdLine.h"
#include "core/Logger.h"
#include "core/VersionInfo.h"
#include "platform/base/Exceptions.h"

#include <QDateTime>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QMenuBar;
class QWidget;
class TAppWindowList;
class TAbstAttributesList;
class TLangDct;
class TTransUIMgr;
class TSettingsStore;
class ISingleInstance;
class TPropStorageManager;
class TLCSourcesScope;

// A report template that is not in the reports folder; the message is the
// one the window shows.
PABULON_EXCEPTION_CLASS(EReportTemplateNotFound, Exception)

// The version information of the program file.
struct TFileVersionInfo {
    QString ProductName;
    QString FileVersion;
    QDateTime FileDate;
};

// What the start-up of the application asks of the window layers (see
// above). It is made at the screen check and lives as long as the
// application.
class IAppWindowSide {
public:
    virtual ~IAppWindowSide() = default;
    // The size of the primary screen; none without a screen to measure.
    virtual std::optional<QSize> PrimaryScreenSize() const = 0;
    // Another start of the program asked this one to come forward: the
    // window of the root form's class, else the main window.
    virtual void ActivateRootWindow(const QString& rootFormName) = 0;
    // The grids keep their column layouts under this key of the settings store.
    virtual void UseLayoutStore(const QString& key) = 0;
};

// What the one who starts the application tells its start-up.
struct TAppStart {
    // The size the screen check measures (a test's screen); none: the
    // primary screen's.
    std::function<QSize()> ScreenSize;
    // The command line the program was started with; its switches steer
    // the start-up and the connections.
    TCmdLine CommandLine;
};

class TAbstApplication {
    // The run's logger, made by the start-up and owned here; it goes last,
    // after everything that may still write into it ("Session finished").
    std::unique_ptr<TAppLogger> FLogger;
    // What the application hands its classes as their log from the start.
    TLogRelay FLog;

public:
    TAbstApplication();
    virtual ~TAbstApplication();
    TAbstApplication(const TAbstApplication&) = delete;
    TAbstApplication& operator=(const TAbstApplication&) = delete;

    virtual bool SingleInstanceOnly();
    // The guard of one instance under that name (the program's makes one;
    // none here: a base without the network library runs unguarded).
    virtual std::unique_ptr<ISingleInstance> MakeSingleInstanceGuard(const QString& name);
    // The construction steps; raises what a step raises (EProgramExit for
    // the exits with codes 3 and 4).
    virtual void Create();
    virtual QString AppSignature();
    virtual QString RootFormName();
    virtual void FetchInfo();
    virtual QString SupportEMail();
    virtual void SetFRExportFileName(const QString& fileName, const QString& defaultExportPath) = 0;
    virtual void SetFRExportPath(const QString& defaultExportPath) = 0;
    // The installation's customer signature (empty for an ordinary one).
    virtual QString ClientSignature() { return {}; }

    // The full path of a report template for `repName` ("Common/Label"),
    // the customer's own copy first. A missing template is logged and raises
    // EReportTemplateNotFound with the text the window shows ("Не найден
    // шаблон отчета: %s"). `ext` is the template file's extension. A
    // template is loaded into a report by LoadReport (core/forms/ReportGlue.h).
    QString ResolveReportFile(QString repName, const QString& ext = QStringLiteral(".fr3"));

    bool RunUnderDebugger() const { return false; }
    bool isWin2000Host() const { return false; }
    bool isWinXPHost() const { return false; }
    bool isWin98Host() const { return false; }
    bool isThemeActive() const { return false; }

    const QString& RegKeyMultilang() const { return FRegKeyMultilang; }
    const QString& RegKeyColWidth() const { return FRegKeyColWidth; }
    // "Software\qel\" + signature
    QString RegKeyRoot();

    // What start-up is told; set before Create (ConstructApplication).
    // Its command line is the one the application and its connections obey.
    TAppStart Start;

    int MinScreenWidth = 0;
    int MinScreenHeight = 0;
    std::unique_ptr<TSettingsStore> areg;
    TPropStorageManager* AppPropStorageManager = nullptr;
    std::unique_ptr<TFileVersionInfo> FileVersion;
    std::unique_ptr<TAppVerInfo> AppVersion;
    QString ImageName;
    QString StartupDir; // ends in "/"
    QString BinDir;
    // The run's logger (null until the start-up made it).
    TAppLogger* Logger = nullptr;
    // The log the application hands its classes (through their constructors
    // and the contexts): the run's logger once it is there, nothing before.
    ILog& Log() { return FLog; }
    QString UsrDesktop;
    QString UsrStartMenu;
    QString SysTmp; // without a trailing "/"
    QString HostOS;
    QString LogonUserName;
    QString ComputerName;
    bool RunInDebugMode = false;
    QString SysDir;
    QString WinDir;
    QString MyDocumentsDir;
    QString ReportsDir; // ends in "/"
    // The user's edited templates (same relative names as under ReportsDir),
    // which take the place of the shipped ones; ends in "/".
    QString UserReportsDir;
    QString LanguagesDir;
    QMenuBar* MainWindowMenu = nullptr;
    std::unique_ptr<TAbstAttributesList> VList;
    // The program's open windows, made by the window side (none without it);
    // shared because only the window side knows the class.
    std::shared_ptr<TAppWindowList> WindowList;
    QWidget* Splash = nullptr;
    bool SilentMode = false;
    std::unique_ptr<TLangDct> LangDct;
    std::unique_ptr<TTransUIMgr> TransUIMgr;

    // The window side, made at the start (none without windows).
    IAppWindowSide* WindowSide() const { return FWindowSide.get(); }

protected:
    // The window side of an application with windows; none by default.
    virtual std::unique_ptr<IAppWindowSide> MakeWindowSide() { return nullptr; }

    QString FRegKeyMultilang;
    QString FRegKeyColWidth;
    std::unique_ptr<ISingleInstance> FGuard;

private:
    // The message table's translations from this application's languages.
    std::unique_ptr<TLCSourcesScope> FLCSources;
    void CheckScreenSize();

    std::unique_ptr<IAppWindowSide> FWindowSide;
};

// Runs the start-up of `app`. An exit that a step asks for is shown here,
// while the application (and its silent mode) still stands, and passes on
// without its text.
void CreateApplication(TAbstApplication& app);

// Creates the application object and runs its start-up with `start`; on
// failure the object is destroyed and the error passes on.
template <typename T>
std::unique_ptr<T> ConstructApplication(TAppStart start = {})
{
    auto app = std::make_unique<T>();
    app->Start = std::move(start);
    CreateApplication(*app);
    return app;
}

// The layout store of grids and forms under "...\PropStorage".
class TPropStorageManager {
public:
    explicit TPropStorageManager(QString path) : Path(std::move(path)) {}
    QString Path;
    bool WriteAsText = true;
};
