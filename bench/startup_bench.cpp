// The program's start as the user waits for it: from starting the process
// to its first idle main window (shown, nothing modal in front of it, the
// event loop waiting for input; the log's "Main window ready" record), on
// the working database its first start made from the distribution
// database, the demo recipes in it. Beside it, the yardstick: a bare Qt
// window in a process of its own that loads the same database client,
// opens the same database and shows a main window, to the same moment.
// Both are polled alike (every millisecond); each run is ended by a
// termination (not timed) and must end in order.
// Offscreen platform, a private home, wall-clock time.

#include "bench/BenchDb.h"
#include "bench/BenchRuns.h"
#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/ui/FirstIdle.h"
#include "platform/ui/TerminationSignals.h"
#include "tests/support/PrivateHome.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstring>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

const QString kReady = QStringLiteral("Main window ready, ");
constexpr int kPatienceMs = 120'000;

QString ReadUtf16(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

// The program folder of the run (the build's executable and shipped
// folders linked, the distribution database copied) and a home of its own.
struct TStartupHome {
    TPrivateHome Home{QStringLiteral("pabulon-startup-bench")};
    QString Program;
    QString Database;
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();

    TStartupHome()
    {
        if (!Home.IsValid())
            qFatal("%s", qPrintable(Home.Error));
        const QString bin = Home.Path() + QStringLiteral("/bin");
        QDir().mkpath(bin);
        for (const char* name : {"pabulon", "languages", "reports", "sql", "help", "icons"})
            QFile::link(BenchBinDir() + QLatin1Char('/') + QLatin1String(name), bin + QLatin1Char('/') + QLatin1String(name));
        CopyDistributionDb(bin + QStringLiteral("/PabulonOvrant-GlobDB.fdb"));
        Program = bin + QStringLiteral("/pabulon");
        const QString home = Home.Path();
        Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        Env.insert(QStringLiteral("TMPDIR"), home + QStringLiteral("/tmp"));
        Env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        Env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        Env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
        QDir().mkpath(home + QStringLiteral("/tmp"));
        QDir().mkpath(home + QStringLiteral("/runtime"));
        QFile::setPermissions(home + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString Log() const { return ReadUtf16(Home.Path() + QStringLiteral("/tmp/qel-%1/Pabulon.log").arg(::getuid())); }

    // The working database the first start made.
    QString FindDatabase() const
    {
        QDirIterator it(Home.Path() + QStringLiteral("/data"), {QStringLiteral("*.fdb")}, QDir::Files, QDirIterator::Subdirectories);
        return it.hasNext() ? it.next() : QString();
    }
};

// Starts `program`, waits until `reached` says the window is idle, ends the
// process with a termination and checks it ended in order. Gives the time
// to the idle window in seconds, or a negative value with the reason.
double StartToIdle(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                   const std::function<bool()>& reached, QString& failure)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    if (!p.waitForStarted(kPatienceMs)) {
        failure = QStringLiteral("the process did not start");
        return -1;
    }
    while (!reached()) {
        if (p.state() != QProcess::Running || clock.elapsed() > kPatienceMs) {
            failure = QStringLiteral("no idle window (exit code %1)").arg(p.exitCode());
            p.kill();
            p.waitForFinished();
            return -1;
        }
        QThread::usleep(1000);
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    p.terminate();
    if (!p.waitForFinished(kPatienceMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        failure = QStringLiteral("the run did not end in order (exit code %1)").arg(p.exitCode());
        return -1;
    }
    return seconds;
}

TStartupHome& StartedHome()
{
    static std::unique_ptr<TStartupHome> home;
    if (!home) {
        home = std::make_unique<TStartupHome>();
        // The first start makes the working database from the distribution's.
        QString failure;
        const TStartupHome& h = *home;
        if (StartToIdle(h.Program, {}, h.Env, [&h] { return h.Log().contains(kReady); }, failure) < 0)
            qFatal("the first start failed: %s\n%s", qPrintable(failure), qPrintable(h.Log()));
        home->Database = home->FindDatabase();
        if (home->Database.isEmpty())
            qFatal("the first start made no working database");
    }
    return *home;
}

void BM_StartTheProgramToItsFirstIdleWindow(benchmark::State& state)
{
    const TStartupHome& home = StartedHome();
    for (auto _ : state) {
        const qsizetype before = home.Log().count(kReady);
        QString failure;
        const double seconds =
            StartToIdle(home.Program, {}, home.Env, [&] { return home.Log().count(kReady) > before; }, failure);
        if (seconds < 0) {
            state.SkipWithError(qPrintable(failure));
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_StartTheProgramToItsFirstIdleWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(BenchIterations(10));

void BM_BareQtWindowOpeningTheSameDatabase(benchmark::State& state)
{
    const TStartupHome& home = StartedHome();
    const QString marker = home.Home.Path() + QStringLiteral("/bare-window-ready");
    for (auto _ : state) {
        QFile::remove(marker);
        QString failure;
        const double seconds = StartToIdle(QCoreApplication::applicationFilePath(),
                                           {QStringLiteral("--bare-window"), home.Database, marker}, home.Env,
                                           [&] { return QFile::exists(marker); }, failure);
        if (seconds < 0) {
            state.SkipWithError(qPrintable(failure));
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_BareQtWindowOpeningTheSameDatabase)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(BenchIterations(10));

// The yardstick's process: the database client, the database opened, a
// main window the size of the screen; the marker file once it is idle; a
// termination ends it in order, as it ends the program.
int BareWindow(int argc, char** argv)
{
    const QString database = QString::fromLocal8Bit(argv[2]);
    const QString marker = QString::fromLocal8Bit(argv[3]);
    TTerminationSignals::BlockInThisProcess();
    QApplication app(argc, argv);
    TTerminationSignals termination;
    QString error;
    if (!BenchClient().Load({TFbClient::SystemLibraryName()}, &error))
        qFatal("cannot load the Firebird client: %s", qPrintable(error));
    TFbDatabase db{BenchClient()};
    db.SetDatabaseName(database);
    db.Open();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Pabulon"));
    window.showMaximized();
    new TFirstIdleWatch(window, [&marker] {
        QFile f(marker);
        if (f.open(QIODevice::WriteOnly))
            f.write("ready\n");
    });
    const int code = app.exec();
    db.Close();
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--bare-window") == 0)
        return BareWindow(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
