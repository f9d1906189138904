// Termination signals end the event loop in order, and never reach a
// handler that someone else (the database client) installed.
#include "tests/support/TestSupport.h"
#include "platform/ui/TerminationSignals.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {
volatile sig_atomic_t gForeignHandlerRan = 0;
void ForeignHandler(int) { gForeignHandlerRan = 1; }
} // namespace

TEST(TerminationSignals, ASignalQuitsTheLoopAndNoInstalledHandlerRuns)
{
    struct sigaction foreign {};
    foreign.sa_handler = ForeignHandler;
    sigemptyset(&foreign.sa_mask);
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        TTerminationSignals termination;
        // As the database client does on its first attachment.
        ASSERT_EQ(::sigaction(sig, &foreign, nullptr), 0);
        EXPECT_FALSE(termination.QuitRequested());
        // The application's own loop: quit() leaves only that one.
        bool timedOut = false;
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        timeout.start(testing_support::kPatienceMs);
        ::kill(::getpid(), sig);
        QCoreApplication::exec();
        EXPECT_FALSE(timedOut) << sig;
        EXPECT_TRUE(termination.QuitRequested()) << sig;
        EXPECT_EQ(gForeignHandlerRan, 0) << sig;
    }
}

TEST(TerminationSignals, ForkedChildrenGetTheSignalsBack)
{
    TTerminationSignals::BlockInThisProcess();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sigset_t mask;
        ::pthread_sigmask(SIG_SETMASK, nullptr, &mask);
        ::_exit(sigismember(&mask, SIGTERM) || sigismember(&mask, SIGINT) || sigismember(&mask, SIGHUP) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
