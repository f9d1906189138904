/*
 * Serves the script engine from the application object where there is one, and from defaults where
 * there is none. Backup, restore and defragmentation go through Services(), which settles on one
 * services engine at its first use; the client library is loaded through the client held here.
 */
#include "core/database/ScriptHost.h"

#include "core/database/DBApplication.h"
#include "core/database/ISCEngine.h"
#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbError.h"
#include "platform/system/FileAccess.h"

#include <QCoreApplication>
#include <QFileInfo>

TDefaultScriptHost::TDefaultScriptHost(const TFbClient& client, TISCEngine* services, TAbstDBApplication* app)
    : FClient(client), FApp(app), FServices(services)
{}

TDefaultScriptHost::~TDefaultScriptHost() = default;

TISCEngine& TDefaultScriptHost::Services()
{
    // The choice is kept in FServices, so an engine the application gets after the first call is
    // not picked up.
    if (!FServices && FApp && FApp->IscEng)
        FServices = FApp->IscEng.get();
    if (!FServices) {
        // FOwnServices owns this engine; FServices only points to it, as it does to a borrowed
        // one.
        FOwnServices = std::make_unique<TISCEngine>(nullptr, FClient);
        FServices = FOwnServices.get();
    }
    return *FServices;
}

QString TDefaultScriptHost::StartupDir() const
{
    if (FApp && !FApp->StartupDir.isEmpty())
        return FApp->StartupDir;
    // applicationDirPath() ends without a slash, but the interface promises one.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

void TDefaultScriptHost::RecalcRawDictQlt(const QString& dictName)
{
    if (FApp)
        FApp->RecalcRawDictQlt(dictName);
}

bool TDefaultScriptHost::BackupDB(const QString& dbName, const QString& backupFile)
{
    return Services().BackupDB(dbName, backupFile);
}

bool TDefaultScriptHost::RestoreDB(const QString& dbName, const QString& backupFile, bool fixFss)
{
    return Services().RestoreDB(dbName, backupFile, fixFss);
}

bool TDefaultScriptHost::PerformDefragment(const QString& dbName, bool fixFss)
{
    return Services().PerformDefragment(dbName, fixFss);
}

QString DefragmentTempFile(const QString& dbName)
{
    return GetTempDir() + QFileInfo(dbName).fileName() + QStringLiteral("-DefragmentTempFile.fbk");
}

QString TDefaultScriptHost::LoadClientLibrary(const QString& libFile)
{
    QString error;
    // Load reports failure by its result, and the text it leaves in `error` becomes the
    // exception's message.
    if (!FClient.Load({libFile}, &error))
        throw EFIBError(error);
    return FClient.LibraryFile();
}
