// pabulon_mkdb <database file> <script folder> <version>
// Creates the database anew, runs every *.sql of the folder in name order
// (each statement committed on its own) and writes the version row.

#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbScript.h"
#include "platform/firebird/FbTransaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace {
int Fail(const QString& msg)
{
    std::fprintf(stderr, "pabulon_mkdb: %s\n", msg.toLocal8Bit().constData());
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication qapp(argc, argv);
    const QStringList args = qapp.arguments();
    if (args.size() != 4)
        return Fail(QStringLiteral("usage: pabulon_mkdb <database> <script folder> <version>"));
    const QString target = QFileInfo(args[1]).absoluteFilePath();
    const QString temp = target + QStringLiteral(".tmp");
    QString error;
    TFbClient client;
    if (!client.Load({TFbClient::SystemLibraryName()}, &error))
        return Fail(QStringLiteral("cannot load the Firebird client library: ") + error);
    QFile::remove(temp);
    try {
        TFbDatabase db(client);
        db.SetDatabaseName(temp);
        db.CreateDatabase();
        const QDir dir(args[2]);
        for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly))
                return Fail(QStringLiteral("cannot read ") + f.fileName());
            const QString script = QString::fromUtf8(f.readAll());
            for (const QString& stmt : SplitSqlScript(script)) {
                if (stmt.compare(QStringLiteral("commit"), Qt::CaseInsensitive) == 0)
                    continue;
                TFbTransaction tr(&db);
                tr.StartTransaction();
                try {
                    TFbQuery q(&db, &tr);
                    // Scripts hold no parameters; keep their colons and
                    // question marks as they are.
                    q.SetSQL(stmt);
                    q.ExecQuery();
                } catch (const EFIBError& e) {
                    return Fail(QStringLiteral("%1: %2\n%3").arg(name, e.Message(), stmt));
                }
                tr.Commit();
            }
        }
        TFbTransaction tr(&db);
        tr.StartTransaction();
        TFbQuery q(&db, &tr);
        q.SetSQL(QStringLiteral("update app$version set version = ?"));
        q.SetParam(0, args[3]);
        q.ExecQuery();
        tr.Commit();
        db.Close();
    } catch (const EFIBError& e) {
        QFile::remove(temp);
        return Fail(e.Message());
    }
    QFile::remove(target);
    if (!QFile::rename(temp, target))
        return Fail(QStringLiteral("cannot write ") + target);
    // Every account copies its working database from this file.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                      | QFileDevice::ReadOther);
    return 0;
}
