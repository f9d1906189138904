#pragma once
// Database helpers of the benchmarks: one committed statement, and a
// private copy of the distribution database of the build's program folder.

#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

inline void ExecCommitted(TFbDatabase* db, const QString& sql)
{
    TFbTransaction tr(db);
    tr.StartTransaction();
    TFbQuery q(db, &tr);
    q.SetSQL(sql);
    q.ExecQuery();
    tr.Commit();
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
