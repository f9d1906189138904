#pragma once
// Database helpers of the benchmarks: one committed statement, the bare
// fetch that other reads are set against, and a private copy of the
// distribution database of the build's program folder.

#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QVariantList>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

// The benchmark program's Firebird client, which its databases open
// through; main loads it. Never destroyed: no release runs after the engine
// has shut down at exit.
inline TFbClient& BenchClient()
{
    static TFbClient* const client = new TFbClient();
    return *client;
}

// What a benchmark makes once and keeps for the whole run (its databases).
// No database may outlive main: the Firebird engine shuts down at exit,
// before static objects are destroyed, and a database closed after that
// crashes. So main frees them (FreeRunObjects) before it returns, newest
// first.
inline std::vector<std::shared_ptr<void>>& RunObjects()
{
    static std::vector<std::shared_ptr<void>> objects;
    return objects;
}
template <class T>
T& KeepForRun(std::unique_ptr<T> object)
{
    T& kept = *object;
    RunObjects().push_back(std::shared_ptr<T>(std::move(object)));
    return kept;
}
inline void FreeRunObjects()
{
    std::vector<std::shared_ptr<void>>& objects = RunObjects();
    while (!objects.empty())
        objects.pop_back();
}

inline void ExecCommitted(TFbDatabase* db, const QString& sql)
{
    TFbTransaction tr(db);
    tr.StartTransaction();
    TFbQuery q(db, &tr);
    q.SetSQL(sql);
    q.ExecQuery();
    tr.Commit();
}

// Every column of every row of the select read through the database API
// alone, nothing kept: the floor for any list of the same rows. Returns the
// rows read.
inline qint64 BareFetch(TFbDatabase* db, const QString& sql, const QVariantList& params = {})
{
    TFbTransaction tr(db);
    tr.SetReadCommitted();
    tr.StartTransaction();
    TFbQuery q(db, &tr);
    q.SetSQL(sql);
    for (int i = 0; i < params.size(); ++i)
        q.SetParam(i, params[i]);
    q.ExecQuery();
    qint64 rows = 0;
    for (; !q.Eof(); q.Next(), ++rows)
        for (int c = 0; c < q.FieldCount(); ++c)
            benchmark::DoNotOptimize(q.Fields(c).Value());
    tr.Commit();
    return rows;
}

// The program folder the benchmark binaries run beside.
inline QString BenchBinDir() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"); }

// Copies the distribution database to `file` (owner only); stops the run when it cannot.
inline void CopyDistributionDb(const QString& file)
{
    const QString dist = BenchBinDir() + QStringLiteral("/PabulonOvrant-GlobDB.fdb");
    if (!QFile::copy(dist, file))
        qFatal("cannot copy %s", qPrintable(dist));
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A private copy of the distribution database at `file`, opened.
inline void OpenDistributionCopy(TFbDatabase& db, const QString& file)
{
    CopyDistributionDb(file);
    db.SetDatabaseName(file);
    db.Open();
}
inline std::unique_ptr<TFbDatabase> OpenDistributionCopy(const QString& file)
{
    auto db = std::make_unique<TFbDatabase>(BenchClient());
    OpenDistributionCopy(*db, file);
    return db;
}
