#include "app/ProgramMain.h"

#include "app/RootAppPanel.h"
#include "app/SessionEnd.h"
#include "core/forms/MessageBoxes.h"
#include "platform/ui/WindowFit.h"
#include "platform/ui/AppImages.h"
#include "app/mainwindow/Splash.h"
#include "app/Subsystems.h"
#include "app/ThisApp.h"
#include "app/ProgramCommandLine.h"
#include "core/database/DBConnection.h"
#include "core/database/ISCEngine.h"
#include "core/Logger.h"
#include "core/forms/WindowList.h"
#include "core/forms/HelpViewer.h"
#include "localisation/LCMessages.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/system/HostInfo.h"
#include "platform/system/LocalTimeZone.h"
#include "platform/system/MemoryReuse.h"
#include "platform/ui/AppForms.h"
#include "platform/ui/FirstIdle.h"
#include "platform/ui/TerminationSignals.h"

#include <QElapsedTimer>
#include <memory>

namespace {

// The start-up picture goes before the application object it reports to.
void FreeSplash(TThisApp* app)
{
    if (app && app->Splash)
        delete app->Splash;
}

} // namespace

int ProgramMain(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    // Before Qt or the database client start any thread.
    TTerminationSignals::BlockInThisProcess();
    KeepFreedMemoryForReuse();
    ReadLocalTimeZoneOnce();
    TQtApplication qtApp(argc, argv);
    InstallMessageBoxes();
    TTerminationSignals terminationSignals;
    QCoreApplication::setOrganizationName(QStringLiteral("qel"));
    QCoreApplication::setApplicationName(QStringLiteral("Pabulon"));
    SetProgramCommandLine(QCoreApplication::arguments());
    InitFormatSettingsFromLocale();
    // The message table of the run, which LC() reads.
    TLCMessages messages(qtApp);
    SetLCStringDefaults();
    RegisterSubsystems();

    std::unique_ptr<TThisApp> app;
    // A logout or shutdown: nobody answers a question any more.
    terminationSignals.SetOnQuitRequested([&app] { PrepareForSessionEnd(app.get()); });
    // Made first and started then, so that a failed start-up is logged by
    // the logger the application owns before the application goes.
    try {
        app = std::make_unique<TThisApp>();
        app->Start = TAppStart{};
        CreateApplication(*app);
    } catch (const EProgramExit& e) {
        app.reset();
        return e.ExitCode();
    } catch (const std::exception& e) {
        if (TAppLogger* logger = app ? app->Logger : nullptr)
            logger->OnExceptionHandler(e);
        else
            AppMessageBox(ExceptionMessage(e), CONFMSG_ERROR);
        app.reset();
        return 1;
    }

    // The database: the client library (exit code 5 without one), a working
    // database on the first start, the two connections, and the connection
    // itself. A failed connection is shown and marked; the main window opens
    // all the same.
    // The start-up picture, except while upgrading; "-ShowSplash" asks for it anyway.
    if (!app->InitialDBUpgradeMode() || app->Start.CommandLine.HasSwitch(QStringLiteral("ShowSplash")))
        TfmSplash::ShowSplash(app.get(), true);
    try {
        app->IscEng->LoadClientLibrary();
        // Upgrade mode ("-perform_db_upgrade:<db>"): the database is upgraded
        // and the program ends, with 0 on success and 1 otherwise.
        if (app->InitialDBUpgradeMode()) {
            app->SetMainDBConnection(std::make_unique<TdmAbstApp>(app.get(), app->UserDBName()));
            app->SetGlobalDBConnection(std::make_unique<TdmAbstApp>(app.get(), app->DistDBName));
            const TOutcome upgraded = app->MainDBConnection()->MakeDistDB();
            FreeSplash(app.get());
            ShowOutcome(upgraded);
            app.reset();
            return upgraded ? 0 : 1;
        }
        ShowOutcome(app->EnsureWorkingDatabase(HostInfo::UserDataDir()));
        app->SetMainDBConnection(std::make_unique<TdmAbstApp>(app.get(), app->UserDBName()));
        app->SetGlobalDBConnection(std::make_unique<TdmAbstApp>(app.get(), app->DistDBName));
        app->Connect();
        // Without a working database no plug-in is made for the whole run.
        if (app->MainDBConnection() && !app->MainDBConnection()->DBFailed())
            app->LoadPlugins();
    } catch (const EProgramExit& e) {
        FreeSplash(app.get());
        ShowExitMessage(e);
        app.reset();
        return e.ExitCode();
    } catch (const std::exception& e) {
        if (app->Logger)
            app->Logger->OnExceptionHandler(e);
        if (app->MainDBConnection())
            app->MainDBConnection()->SetDBFailed(true);
    }

    int exitCode = 0;
    try {
        TWindowFitter::Install();
        InstallHelpKey([] { return ThisApp ? ThisApp->StartupDir : QString(); });
        TAppImages::Install(app->StartupDir);
        auto mainWindow = std::make_unique<TfmRootAppPanel>();
        mainWindow->ShowAsLeft();
        // The log tells when the user can start working; the start-up check
        // of CI and the start-up benchmark wait for this record.
        new TFirstIdleWatch(*mainWindow, [&sinceStart, log = &app->Log()] {
            WriteTo(log, QStringLiteral("Main window ready, %1 ms after the start").arg(sinceStart.elapsed()));
        });
        // A signal that came while starting (and was read by a local event
        // loop) has asked for a quit no main loop was there to see.
        if (!terminationSignals.QuitRequested())
            exitCode = qtApp.exec();
        TAppForms::ProcessMessages();
        if (app->WindowList)
            app->WindowList->CloseAllWindows(nullptr);
        TAppForms::ProcessMessages();
    } catch (const EProgramExit& e) {
        ShowExitMessage(e);
        exitCode = e.ExitCode();
    }
    FreeSplash(app.get());
    // The application's logger goes with it ("Session finished").
    app.reset();
    return exitCode;
}
