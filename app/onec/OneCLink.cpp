/*
 * Opens the link to the accounting program and keeps its password in a file. Get1COleServer turns
 * the version and settings into a program ID and a connect text, passes both to Connector, judges
 * the reply with OneCLinkStarted and stores a good one in FOleServer, which later calls return at
 * once. The OneCPassword functions share the one path given by FileName; MigrateFromCFG writes
 * that file before it clears the old copies.
 */
#include "app/onec/OneCLink.h"

#include "app/onec/storage/OneCConfigStore.h"
#include "core/AttributesList.h"
#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/system/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const char* const kPasswordKey = "System.1CPasswd";

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}
} // namespace

QString OneCProgID(int version1C)
{
    switch (version1C) {
    case 0: return QStringLiteral("V77.Application");
    case 1: return QStringLiteral("V8.COMConnector");
    default: return QStringLiteral("V81.COMConnector");
    }
}

QString OneCConnectText(int version1C, const QString& folder, const QString& user, const QString& password)
{
    // Only the folder goes into the 7.x text: version 0 with folder C:\Base gives /D"C:\Base"
    // enterprise, without user or password.
    if (version1C == 0)
        return QStringLiteral("/D") + Quoted(folder) + QStringLiteral(" enterprise");
    return QStringLiteral("File=") + Quoted(folder) + QStringLiteral(";Usr=") + Quoted(user) + QStringLiteral(";Pwd=")
           + Quoted(password) + QLatin1Char(';');
}

bool OneCLinkStarted(int version1C, const QVariant& reply)
{
    // TUnavailableOneCConnector returns an invalid variant, so with it the answer is false for
    // every version.
    if (!reply.isValid() || reply.isNull())
        return false;
    if (version1C == 0) {
        // A reply that is no number counts as not started, just as 0 does; 1 and -1 both count as
        // started.
        bool ok = false;
        const double n = reply.toDouble(&ok);
        return ok && n != 0;
    }
    return true;
}

QVariant TOneCLink::Get1COleServer(const TOneCSettings& settings, TOutcome& outcome)
{
    if (FOleServer.isValid() && !FOleServer.isNull())
        return FOleServer;
    const QString cannotStart = LC("Невозможно запустить 1С!");
    QVariant reply;
    try {
        // The connect text holds the password: it is handed on, never logged.
        reply = Connector->Start(OneCProgID(settings.Version), settings.Version,
                                 OneCConnectText(settings.Version, settings.Folder, settings.UserName,
                                                 settings.Password));
    } catch (const EOneCComError& e) {
        outcome.Fail(LogForUser(Log, cannotStart + QStringLiteral("\r\n") + e.Message(), CONFMSG_INFO));
        FOleServer = QVariant();
        return FOleServer;
    }
    if (OneCLinkStarted(settings.Version, reply)) {
        FOleServer = reply;
    } else {
        outcome.Tell(LogForUser(Log, cannotStart, CONFMSG_INFO));
        outcome.Worsen(TOutcomeStatus::Warning);
    }
    return FOleServer;
}

namespace OneCPassword {

QString FileName()
{
    return QFileInfo(TSettingsStore::UserStoreFile()).absolutePath() + QStringLiteral("/1c-password");
}

QString Read()
{
    QFile f(FileName());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

void Write(const QString& password)
{
    const QString path = FileName();
    // An empty password is kept as no file at all, which Read gives back as an empty string.
    if (password.isEmpty()) {
        QFile::remove(path);
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray native = QFile::encodeName(path);
    // The mode 0600 applies only when open creates the file, so fchmod repeats it for one that
    // exists already. O_TRUNC drops the rest of a longer old password.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        throw Exception(QStringLiteral("Cannot write %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno))));
    ::fchmod(fd, 0600);
    const QByteArray data = password.toUtf8();
    const bool ok = ::write(fd, data.constData(), static_cast<size_t>(data.size())) == data.size();
    ::close(fd);
    if (!ok)
        throw Exception(QStringLiteral("Cannot write %1").arg(path));
}

void MigrateFromCFG(TAbstAttributesList& vars, TFbDatabase* db)
{
    const QString key = QString::fromLatin1(kPasswordKey);
    TVariableEntry* entry = vars.VarByName(key);
    if (!entry || entry->VarValue().toString().isEmpty())
        return;
    // Write comes first because it throws on failure: the variable and its row then still hold the
    // password.
    Write(entry->VarValue().toString());
    entry->SetVarValue(QString());
    entry->MarkStored();
    if (db && db->Connected())
        OneCConfigStore::DeleteVariable(db, key);
}

} // namespace OneCPassword
