#include "platform/ui/TerminationSignals.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>
#include <utility>

namespace {
sigset_t TerminationSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&set, sig);
    return set;
}
} // namespace

void TTerminationSignals::BlockInThisProcess()
{
    const sigset_t set = TerminationSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    // A child made by fork gets the signals back; the handler is registered
    // once, on the first block (a constant made then).
    static const int atForkRegistered = pthread_atfork(nullptr, nullptr, &TTerminationSignals::RestoreInChild);
    (void)atForkRegistered;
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
        if (std::exchange(FQuitRequested, true))
            return; // the quit is under way
        if (FOnQuitRequested)
            FOnQuitRequested();
        RequestQuit();
        FQuitAgain.start();
    });
    FQuitAgain.setInterval(kQuitAgainMs);
    connect(&FQuitAgain, &QTimer::timeout, this, [this] { RequestQuit(); });
    // The loop is ending: what follows it is the program's own orderly close.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { FQuitAgain.stop(); });
}

void TTerminationSignals::RequestQuit()
{
    // A quit from inside a nested loop: the modal windows close first (as
    // Esc would close them), so that their loops end and the windows under
    // them can close too. QApplication's quit then closes the rest; a
    // window that refuses keeps the program going until the next try.
    const bool widgets = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    for (int guard = 0; widgets && guard < 32; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            break;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        if (QApplication::activeModalWidget() == modal && modal->isVisible())
            break; // it would not close: the quit below tries again later
    }
    QCoreApplication::quit();
}

// The signals stay blocked: the process is ending, and a late signal must
// not reach the database client's handlers while it detaches.
TTerminationSignals::~TTerminationSignals()
{
    FQuitAgain.stop();
    FNotifier.reset();
    if (FSignalFd >= 0)
        ::close(FSignalFd);
}
