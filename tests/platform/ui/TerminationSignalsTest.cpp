// Termination signals end the event loop in order, and never reach a
// handler that someone else (the database client) installed.
#include "tests/support/TestSupport.h"
#include "platform/ui/TerminationSignals.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// A volatile sig_atomic_t is what the language lets a handler write. It is not reset between the
// signals, so a handler run for one also fails the rounds after it.
volatile sig_atomic_t gForeignHandlerRan = 0;
void ForeignHandler(int) { gForeignHandlerRan = 1; }
} // namespace

TEST(TerminationSignals, ASignalQuitsTheLoopAndNoInstalledHandlerRuns)
{
    struct sigaction foreign {};
    foreign.sa_handler = ForeignHandler;
    sigemptyset(&foreign.sa_mask);
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        // A new object for each signal, so the request starts as false every time. It is made
        // before the foreign handler is installed, the order in which a handler could displace
        // another.
        TTerminationSignals termination;
        // As the database client does on its first attachment.
        ASSERT_EQ(::sigaction(sig, &foreign, nullptr), 0);
        EXPECT_FALSE(termination.QuitRequested());
        // The application's own loop: quit() leaves only that one.
        bool timedOut = false;
        QTimer timeout;
        timeout.setSingleShot(true);
        // A lost signal ends the loop with a failure instead of hanging the test run.
        QObject::connect(&timeout, &QTimer::timeout, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        timeout.start(testing_support::kPatienceMs);
        ::kill(::getpid(), sig);
        // The signal was sent before this loop started, so it must be kept until the loop runs: a
        // quit() called before exec() has no effect.
        QCoreApplication::exec();
        EXPECT_FALSE(timedOut) << sig;
        EXPECT_TRUE(termination.QuitRequested()) << sig;
        EXPECT_EQ(gForeignHandlerRan, 0) << sig;
    }
}

TEST(TerminationSignals, ForkedChildrenGetTheSignalsBack)
{
    // A forked child inherits the signal mask of its parent, so without a step that undoes the
    // blocking it would start with these signals blocked.
    TTerminationSignals::BlockInThisProcess();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With a null set pthread_sigmask changes nothing and only fills in the current mask. The
        // child ends with 0 when none of the three is blocked, and through _exit, so the parent's
        // exit handlers and buffered output are not run a second time.
        sigset_t mask;
        ::pthread_sigmask(SIG_SETMASK, nullptr, &mask);
        ::_exit(sigismember(&mask, SIGTERM) || sigismember(&mask, SIGINT) || sigismember(&mask, SIGHUP) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

namespace {

// A window that refuses its first close (a calculation under way).
class TRefusingWindow : public QWidget {
public:
    // Counts down: at 1 the first close is refused and leaves 0, and the second is accepted.
    int Refusals = 1;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (Refusals > 0) {
            --Refusals;
            // An ignored close event leaves the window open, so a single attempt to close all
            // windows is not enough to end the program.
            event->ignore();
            return;
        }
        event->accept();
    }
};

} // namespace

// The signal comes while a nested loop runs: a dialog's, a message box's
// without an escape button, a window's own loop, and a window that refuses
// the first close. Each closes and the program's loop ends.
TEST(TerminationSignals, ASignalInsideANestedLoopEndsTheProgramsLoop)
{
    enum TKind { DialogExec, BoxExec, WindowLoop, Refusing };
    for (const TKind kind : {DialogExec, BoxExec, WindowLoop, Refusing}) {
        TTerminationSignals termination;
        QWidget main;
        main.show();
        bool timedOut = false;
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        timeout.start(testing_support::kPatienceMs);
        bool nestedEnded = false;
        TRefusingWindow refusing;
        // The outer timer fires in the program's loop. It queues the kill before it enters the
        // nested loop, so the signal is sent from inside that loop. The refusing case has no
        // nested loop: its window is shown and the signal follows.
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [] { ::kill(::getpid(), SIGTERM); });
            switch (kind) {
            case DialogExec: {
                QDialog dialog(&main);
                dialog.exec();
                break;
            }
            case BoxExec: {
                QMessageBox box(QMessageBox::Question, QStringLiteral("q"), QStringLiteral("t"),
                                QMessageBox::Yes | QMessageBox::No, &main);
                box.exec();
                break;
            }
            case WindowLoop: {
                QWidget window;
                window.setWindowModality(Qt::ApplicationModal);
                window.show();
                QEventLoop loop;
                // This loop looks only at the window, so quit() alone would not end it: the window
                // must be closed. The timeout ends it too, so a failure can't hang here.
                while (window.isVisible() && !timedOut)
                    loop.processEvents(QEventLoop::WaitForMoreEvents);
                break;
            }
            case Refusing:
                refusing.show();
                break;
            }
            nestedEnded = true;
        });
        // quit() returns 0 and the timeout's exit returns 1, so the result tells the two apart.
        EXPECT_EQ(QCoreApplication::exec(), 0) << kind;
        EXPECT_FALSE(timedOut) << kind;
        // Set after the switch, so it is true only when the nested loop has returned.
        EXPECT_TRUE(nestedEnded) << kind;
        EXPECT_TRUE(termination.QuitRequested()) << kind;
        EXPECT_FALSE(main.isVisible()) << kind;
        // Only the refusing case shows this window. There the count goes from 1 to 0; in the
        // others no close is refused and it stays 1.
        EXPECT_EQ(refusing.Refusals, kind == Refusing ? 0 : 1) << kind;
    }
}

// The program's preparation runs once, before the windows close.
TEST(TerminationSignals, TheProgramIsToldOnceBeforeTheWindowsClose)
{
    TTerminationSignals termination;
    QWidget main;
    main.show();
    int told = 0;
    bool visibleWhenTold = false;
    // Visibility is read inside the callback, because after the loop the window would be closed in
    // either order.
    termination.SetOnQuitRequested([&] {
        ++told;
        visibleWhenTold = main.isVisible();
    });
    // Two different signals follow one another, so the count below also proves that the second
    // does not repeat the call.
    QTimer::singleShot(0, [] {
        ::kill(::getpid(), SIGTERM);
        ::kill(::getpid(), SIGINT);
    });
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    timeout.start(testing_support::kPatienceMs);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(visibleWhenTold);
}
