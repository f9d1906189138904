#include "platform/ui/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {
sigset_t TerminationSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&set, sig);
    return set;
}

bool gAtForkRegistered = false;
} // namespace

void TTerminationSignals::BlockInThisProcess()
{
    const sigset_t set = TerminationSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    if (!gAtForkRegistered) {
        gAtForkRegistered = true;
        pthread_atfork(nullptr, nullptr, &TTerminationSignals::RestoreInChild);
    }
}

void TTerminationSignals::RestoreInChild()
{
    const sigset_t set = TerminationSet();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

TTerminationSignals::TTerminationSignals()
{
    BlockInThisProcess();
    const sigset_t set = TerminationSet();
    FSignalFd = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (FSignalFd < 0)
        return;
    FNotifier = std::make_unique<QSocketNotifier>(FSignalFd, QSocketNotifier::Read);
    connect(FNotifier.get(), &QSocketNotifier::activated, this, [this] {
        signalfd_siginfo info;
        while (::read(FSignalFd, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        }
        FQuitRequested = true;
        QCoreApplication::quit();
    });
}

// The signals stay blocked: the process is ending, and a late signal must
// not reach the database client's handlers while it detaches.
TTerminationSignals::~TTerminationSignals()
{
    FNotifier.reset();
    if (FSignalFd >= 0)
        ::close(FSignalFd);
}
