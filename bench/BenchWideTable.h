#pragma once
// The database of the dataset and grid benchmarks: a table WIDE of 20
// columns (ID, then integers, doubles and texts in turn) and a number of
// rows, made once per run in a temporary folder through the embedded engine.

#include "bench/BenchDb.h"
#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <QTemporaryDir>
#include <memory>

// `textOfS3` is the SQL expression that gives the text column S3 of row :i.
struct TWideTableDb {
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;

    TWideTableDb(int rows, const QString& textOfS3)
    {
        if (!BenchClient().IsLoaded())
            BenchClient().Load({TFbClient::SystemLibraryName()});
        Db = std::make_unique<TFbDatabase>(BenchClient());
        Db->SetDatabaseName(Dir.filePath(QStringLiteral("bench.fdb")));
        Db->CreateDatabase();
        QString columns = QStringLiteral("ID integer not null primary key");
        for (int c = 1; c < 20; ++c)
            columns += c % 3 == 0 ? QStringLiteral(", S%1 varchar(40)").arg(c)
                                  : (c % 3 == 1 ? QStringLiteral(", I%1 integer").arg(c) : QStringLiteral(", D%1 double precision").arg(c));
        Exec(QStringLiteral("create table WIDE (%1)").arg(columns));
        Exec(QStringLiteral(
                 "execute block as declare i integer = 0; begin while (i < %1) do begin "
                 "insert into WIDE values (:i, :i, :i * 1.5, %2, :i, :i * 2.5, 'name ' || :i, :i, :i * 3.5, "
                 "'row ' || :i, :i, :i * 0.5, 'x' || :i, :i, :i * 0.25, 'y' || :i, :i, :i * 0.75, 'z' || :i, :i); "
                 "i = i + 1; end end")
                 .arg(rows)
                 .arg(textOfS3));
    }
    void Exec(const QString& sql) { ExecCommitted(Db.get(), sql); }
};
