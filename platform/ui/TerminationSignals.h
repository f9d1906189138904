#pragma once
// Turns SIGTERM, SIGINT and SIGHUP into an orderly quit of the event loop,
// so that a session ended by the desktop or by a service manager closes
// its windows, saves its settings and detaches from its databases like a
// normal exit. The quit closes the windows from the top (a modal dialog
// first, which ends its nested loop) and is asked again while the program
// goes on, so that a window that could not close yet (a calculation under
// way, a nested loop about to end) does not keep the program running.
//
// The signals are blocked in every thread and read from a signalfd by the
// event loop, so that no signal handler ever runs. That matters because
// the Firebird client installs handlers of its own on the first attachment
// that shut the engine down from a thread of theirs; racing our own orderly
// close, that could hang the process with the engine's shared locks held
// and stall every other program on the same lock folder.
//
// BlockInThisProcess() must run before the first thread is started (Qt's
// platform plug-ins and the database client start threads): threads
// inherit the mask. A blocked mask also survives exec, so children get the
// signals back: fork() children through an atfork hook, QProcess children
// through RestoreInChild() as their child-process modifier.

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class QSocketNotifier;

class TTerminationSignals : public QObject {
    Q_OBJECT
public:
    // Blocks the signals in the calling thread and in the threads it starts
    // from now on; idempotent.
    static void BlockInThisProcess();
    // Unblocks them again; for a child process before exec.
    static void RestoreInChild();

    // Starts quitting the application when one of the signals arrives
    // (blocks them first if BlockInThisProcess() has not run yet).
    TTerminationSignals();
    ~TTerminationSignals() override;

    // True once a signal has asked to quit; QCoreApplication::quit() is
    // lost when it comes before the main event loop runs.
    bool QuitRequested() const { return FQuitRequested; }
    // Runs once, when the first signal arrives and before the quit starts:
    // the program makes ready for an end nobody watches (its questions).
    void SetOnQuitRequested(std::function<void()> prepare) { FOnQuitRequested = std::move(prepare); }

    // How often the quit is asked again while the program goes on.
    static constexpr int kQuitAgainMs = 250;

private:
    void RequestQuit();

    int FSignalFd = -1;
    bool FQuitRequested = false;
    std::function<void()> FOnQuitRequested;
    QTimer FQuitAgain;
    std::unique_ptr<QSocketNotifier> FNotifier;
};
