// The Firebird layer against Firebird's own isql-fb: 100,000 rows inserted
// through one prepared statement in one transaction and read back, and the
// same work done by isql-fb from a script. Both on embedded databases in a
// temporary folder; wall-clock time (isql-fb runs as a child process).

#include "bench/BenchDb.h"
#include "bench/BenchRuns.h"
#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;
const char* const kCreate = "create table T (ID integer not null, NAME varchar(40), QNT double precision)";

// Leaves a database file holding only the empty table and returns its path. The connection used
// here is local, so the caller attaches to the file by that path.
QString MakeDb(const QTemporaryDir& dir, const QString& name)
{
    const QString file = dir.filePath(name);
    TFbDatabase db{BenchClient()};
    db.SetDatabaseName(file);
    db.CreateDatabase();
    TFbTransaction tr(&db);
    tr.StartTransaction();
    TFbQuery q(&db, &tr);
    q.SetSQL(QString::fromLatin1(kCreate));
    q.ExecQuery();
    // Firebird makes a new table usable by other transactions only once the creating transaction
    // commits.
    tr.Commit();
    return file;
}

void BM_LayerInsertAndRead(benchmark::State& state)
{
    QTemporaryDir dir;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The counter gives each iteration its own file, layer0.fdb, then layer1.fdb, so each load
        // starts from an empty table.
        const QString file = MakeDb(dir, QStringLiteral("layer%1.fdb").arg(n++));
        state.ResumeTiming();
        TFbDatabase db{BenchClient()};
        db.SetDatabaseName(file);
        db.Open();
        TFbTransaction tr(&db);
        tr.SetReadCommitted();
        tr.StartTransaction();
        TFbQuery ins(&db, &tr);
        ins.SetSQL(QStringLiteral("insert into T (ID, NAME, QNT) values (?, ?, ?)"));
        // The statement text is set once before the loop and only the parameters change: i = 2
        // sends 2, "name 2" and 3.0.
        for (int i = 0; i < kRows; ++i) {
            ins.SetParam(0, i);
            ins.SetParam(1, QStringLiteral("name %1").arg(i));
            ins.SetParam(2, i * 1.5);
            ins.ExecQuery();
        }
        tr.Commit();
        tr.StartTransaction();
        TFbQuery sel(&db, &tr);
        sel.SetSQL(QStringLiteral("select ID, NAME, QNT from T"));
        double sum = 0;
        int rows = 0;
        for (sel.ExecQuery(); !sel.Eof(); sel.Next()) {
            // Reading all three columns makes each value pass through its accessor; row 2 adds 2 +
            // 3.0 + 6, the last being the length of "name 2".
            sum += sel.Fields(0).AsInteger() + sel.Fields(2).AsDouble() + sel.Fields(1).AsString().size();
            ++rows;
        }
        tr.Commit();
        if (rows != kRows)
            state.SkipWithError("row count");
        benchmark::DoNotOptimize(sum);
    }
}

void BM_IsqlInsertAndRead(benchmark::State& state)
{
    QTemporaryDir dir;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString file = MakeDb(dir, QStringLiteral("isql%1.fdb").arg(n++));
        const QString script = dir.filePath(QStringLiteral("load%1.sql").arg(n));
        {
            // The inner block destroys the QFile, which flushes and closes the script before
            // isql-fb reads it.
            QFile f(script);
            f.open(QIODevice::WriteOnly);
            // With bail on, isql-fb stops at the first failing statement instead of running on,
            // and the exit code tested below reports it.
            QByteArray text = "connect '" + file.toUtf8() + "';\nset bail on;\nset transaction read committed record_version no wait;\n";
            // The first arg fills both %1 places, so i = 2 gives (2, 'name 2', 3).
            for (int i = 0; i < kRows; ++i)
                text += QStringLiteral("insert into T (ID, NAME, QNT) values (%1, 'name %1', %2);\n").arg(i).arg(i * 1.5).toUtf8();
            text += "commit;\nselect ID, NAME, QNT from T;\ncommit;\n";
            f.write(text);
        }
        state.ResumeTiming();
        QProcess isql;
        // The selected rows are still written by isql-fb, but none are buffered in this process.
        isql.setStandardOutputFile(QProcess::nullDevice());
        isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-i"), script});
        // The -1 lifts the default 30-second limit; the wait also returns false when the program
        // cannot be started.
        if (!isql.waitForFinished(-1) || isql.exitCode() != 0)
            state.SkipWithError("isql-fb failed");
    }
}

BENCHMARK(BM_LayerInsertAndRead)->Iterations(BenchIterations(3))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_IsqlInsertAndRead)->Iterations(BenchIterations(3))->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Both benchmarks connect through this client, so a failed load ends the program before either
    // runs.
    if (!BenchClient().Load({TFbClient::SystemLibraryName()}))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
