#pragma once
// The rows the program's connections wrote to a database while a benchmark
// ran, by table, read from the engine's monitoring tables through a
// connection of its own: a save that writes only what changed shows one
// row of one table per save.

#include "bench/BenchDb.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <QMap>
#include <QString>
#include <benchmark/benchmark.h>

class TBenchRowsWritten {
public:
    explicit TBenchRowsWritten(const QString& dbFile)
    {
        FDb.SetDatabaseName(dbFile);
        FDb.Open();
        FBefore = ByTable();
    }

    // Rows written per iteration: the counters "<TABLE> rows" for each table
    // written, the event log's tables together as "log rows".
    void Report(benchmark::State& state)
    {
        if (state.iterations() == 0)
            return;
        const QMap<QString, qint64> after = ByTable();
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            const qint64 rows = it.value() - FBefore.value(it.key());
            if (rows == 0)
                continue;
            const std::string name = it.key().startsWith(QStringLiteral("LOG_")) ? "log rows" : (it.key() + QStringLiteral(" rows")).toStdString();
            state.counters[name] = benchmark::Counter(double(rows) + state.counters[name].value, benchmark::Counter::kAvgIterations);
        }
    }

private:
    QMap<QString, qint64> ByTable()
    {
        TFbTransaction tr(&FDb);
        tr.StartTransaction();
        TFbQuery q(&FDb, &tr);
        q.SetSQL(QStringLiteral("select trim(t.MON$TABLE_NAME) TABLE_NAME, "
                                "sum(r.MON$RECORD_INSERTS + r.MON$RECORD_UPDATES + r.MON$RECORD_DELETES) ROWS_WRITTEN "
                                "from MON$TABLE_STATS t join MON$RECORD_STATS r on r.MON$STAT_ID = t.MON$RECORD_STAT_ID "
                                "join MON$ATTACHMENTS a on a.MON$STAT_ID = t.MON$STAT_ID "
                                "where t.MON$STAT_GROUP = 1 and a.MON$ATTACHMENT_ID <> current_connection "
                                "and t.MON$TABLE_NAME not starting with 'RDB$' group by 1"));
        q.ExecQuery();
        QMap<QString, qint64> rows;
        for (; !q.Eof(); q.Next())
            rows.insert(q.FieldByName(QStringLiteral("TABLE_NAME")).AsString(),
                        q.FieldByName(QStringLiteral("ROWS_WRITTEN")).AsInteger());
        tr.Commit();
        return rows;
    }

    TFbDatabase FDb{BenchClient()};
    QMap<QString, qint64> FBefore;
};
