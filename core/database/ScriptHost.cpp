#include "core/database/ScriptHost.h"

#include "app/ThisApp.h"
#include "core/Utils.h"
#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbServices.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

QString TDefaultScriptHost::StartupDir() const
{
    if (ThisApp && !ThisApp->StartupDir.isEmpty())
        return ThisApp->StartupDir;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

void TDefaultScriptHost::RecalcRawDictQlt(const QString& dictName)
{
    if (ThisApp)
        ThisApp->RecalcRawDictQlt(dictName);
}

bool TDefaultScriptHost::BackupDB(const QString& dbName, const QString& backupFile)
{
    TFbServiceManager services(dbName, FUser, FPassword);
    services.Backup(backupFile, true, true, [](const QString&) { QCoreApplication::processEvents(); });
    return true;
}

bool TDefaultScriptHost::RestoreDB(const QString& dbName, const QString& backupFile, bool fixFss)
{
    TFbServiceManager services(dbName, FUser, FPassword);
    services.Restore(backupFile, true, true, fixFss ? QStringLiteral("WIN1251") : QString(),
                     [](const QString&) { QCoreApplication::processEvents(); });
    return true;
}

QString DefragmentTempFile(const QString& dbName)
{
    return GetTempDir() + QFileInfo(dbName).fileName() + QStringLiteral("-DefragmentTempFile.fbk");
}

bool TDefaultScriptHost::PerformDefragment(const QString& dbName, bool fixFss)
{
    const QString temp = DefragmentTempFile(dbName);
    struct TRemove {
        QString File;
        ~TRemove() { QFile::remove(File); }
    } removeTemp{temp};
    if (!BackupDB(dbName, temp))
        return false;
    // The restore goes into a file of its own beside the database, which
    // replaces the database only once it is complete.
    const QString restored = dbName + QStringLiteral(".defragment-tmp");
    QFile::remove(restored);
    try {
        if (!RestoreDB(restored, temp, fixFss))
            return false;
    } catch (...) {
        QFile::remove(restored);
        throw;
    }
    if (std::rename(QFile::encodeName(restored).constData(), QFile::encodeName(dbName).constData()) != 0) {
        QFile::remove(restored);
        throw EFIBError(QStringLiteral("Cannot replace the database file: %1").arg(dbName));
    }
    return true;
}

QString TDefaultScriptHost::LoadClientLibrary(const QString& libFile)
{
    QString error;
    if (!TFbClient::Load({libFile}, &error))
        throw EFIBError(error);
    return TFbClient::LibraryFile();
}
