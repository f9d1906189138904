/*
 * Loads the Firebird client library, runs service jobs on a database with it and tells whether a
 * connect string leads to another machine. Backup, restore and repair each hand a lambda to
 * RunLoggedService, which opens the log, publishes it through FLog while the job lasts and passes
 * the lambda a callback that marks the start. Output lines of the server come back through
 * TextNotify, which writes them to that log and forwards them to OnProgress. Defragmentation
 * chains a backup and a restore. Failures of the services leave as exceptions, after server errors
 * have been logged.
 */
#include "core/database/ISCEngine.h"

#include "core/AbstApplication.h"
#include "core/CmdLine.h"
#include "core/Logger.h"
#include "core/database/DBBackup.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbConnectString.h"
#include "platform/firebird/FbError.h"
#include "platform/system/FileAccess.h"
#include "platform/system/HostAddresses.h"
#include "platform/system/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iconv.h>

// The log of one service call: text in Windows-1251, lines ending CR LF.
class TServiceLog {
public:
    explicit TServiceLog(const QString& fileName) : FFile(fileName)
    {
        // A log that cannot be written (a remote path) is skipped.
        if (FFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
            FFile.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    void Line(const QString& text)
    {
        if (FFile.isOpen())
            FFile.write(ToCp1251(text + QStringLiteral("\r\n")));
    }

private:
    // Converts through iconv into a buffer sized in advance. When no converter can be opened, the
    // UTF-8 bytes are written unchanged, so the log still gets its text.
    static QByteArray ToCp1251(const QString& text)
    {
        QByteArray in = text.toUtf8();
        iconv_t cd = iconv_open("CP1251//TRANSLIT", "UTF-8");
        if (cd == reinterpret_cast<iconv_t>(-1))
            return in;
        QByteArray out(in.size() * 2 + 16, '\0');
        char* src = in.data();
        size_t srcLeft = static_cast<size_t>(in.size());
        char* dst = out.data();
        size_t dstLeft = static_cast<size_t>(out.size());
        while (srcLeft > 0) {
            // iconv advances src and dst and lowers both counters itself, so after a failure they
            // stand at the byte that stopped it and the loop resumes from there.
            if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) {
                if (dstLeft > 0) { // an unconvertible character
                    *dst++ = '?';
                    --dstLeft;
                }
                // Steps over one byte, not one character: the continuation bytes of a rejected
                // UTF-8 character fail in turn, and each adds its own question mark.
                ++src;
                --srcLeft;
            }
        }
        iconv_close(cd);
        // The unused tail is cut off: 10 input bytes give a buffer of 36, and with 26 left over
        // the result keeps 10.
        out.truncate(out.size() - static_cast<qsizetype>(dstLeft));
        return out;
    }
    QFile FFile;
};

namespace {
QString NowText() { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")); }
QString ElapsedText(qint64 ms) { return QTime(0, 0).addMSecs(ms).toString(QStringLiteral("hh:mm:ss.zzz")); }

// The log sits beside the database: its path with an added extension.
QString LogFileName(const QString& dbName, const char* ext)
{
    // A server part is dropped and the extension is appended to the full name: "/data/a.fdb" with
    // ".B.log" gives "/data/a.fdb.B.log".
    return TFbConnectString::Parse(dbName).Path + QString::fromLatin1(ext);
}

// Removes a temporary file when the work that needed it ends.
struct TFileRemover {
    QString File;
    ~TFileRemover() { QFile::remove(File); }
};
} // namespace

TDBCredentials TDBCredentials::FromSettings(const QString& signature)
{
    TDBCredentials c;
    TSettingsStore machine(TRegRoot::LocalMachine, true);
    // A key that cannot be opened leaves both values empty.
    if (machine.OpenKeyReadOnly(QStringLiteral("SOFTWARE\\qel\\") + signature + QStringLiteral("\\Database"))) {
        c.UserName = machine.ReadString(QStringLiteral("UserName"));
        c.Password = machine.ReadString(QStringLiteral("Password"));
    }
    return c;
}

TISCEngine::TISCEngine(TAbstApplication* app, const TFbClient& client) : App(app), FClient(client)
{
    if (App)
        Credentials = TDBCredentials::FromSettings(App->AppSignature());
}

void TISCEngine::LoadClientLibrary(const QString& libName)
{
    // The order is the priority. A library named by the caller is the sole candidate, with no
    // fallback to the others.
    QStringList candidates;
    if (!libName.isEmpty()) {
        candidates << libName;
    } else {
        QString user;
        if (App && App->Start.CommandLine.SwitchValue(QStringLiteral("user_fbclient_lib"), user) && !user.isEmpty())
            candidates << user;
        if (App)
            candidates << App->StartupDir + QStringLiteral("firebird/libfbclient.so.2");
        candidates << TFbClient::SystemLibraryName();
    }
    // Set before loading so that the failure message can name the first choice; after success it
    // is replaced by the file really loaded.
    FClientLibName = candidates.first();
    QString error;
    if (!FClient.Load(candidates, &error)) {
        WriteTo(App ? &App->Log() : nullptr, QStringLiteral("Firebird client library: ") + error, CONFMSG_ERROR);
        throw EProgramExit(5, Fmt(LC("Невозможно загрузить клиентскую библиотеку Firebird: %s"), FClientLibName));
    }
    FClientLibName = FClient.LibraryFile();
    const int major = FClient.MajorVersion(), minor = FClient.MinorVersion();
    // Every major version from 4 up is reported as FB4_0, so a 5.0 client is too. Within version
    // 2, minors other than 5 and 1 count as FB2.
    if (major >= 4)
        FVersion = FB4_0;
    else if (major == 3)
        FVersion = FB3_0;
    else if (major == 2)
        FVersion = minor == 5 ? FB2_5 : minor == 1 ? FB2_1 : FB2;
    else if (major == 1)
        FVersion = minor == 5 ? FB1_5 : FB1;
    else
        FVersion = IBNone;
    // The engine plugin beside the client opens local files without a server.
    const QString libDir = QFileInfo(FClientLibName).absolutePath();
    // For a 3.0 client in "/opt/fb" the last root is "/opt/fb/firebird/3.0". An unset FIREBIRD
    // gives an empty root, which the loop skips, as it would otherwise search "/plugins".
    QStringList roots{qEnvironmentVariable("FIREBIRD"), libDir,
                      libDir + QStringLiteral("/firebird/%1.%2").arg(major).arg(minor)};
    FIsEmbeddedServer = false;
    for (const QString& root : roots)
        if (!root.isEmpty() && !QDir(root + QStringLiteral("/plugins")).entryList({QStringLiteral("libEngine*.so")}).isEmpty())
            FIsEmbeddedServer = true;
    WriteTo(App ? &App->Log() : nullptr, QStringLiteral("Firebird client library %1 (%2.%3)").arg(FClientLibName).arg(major).arg(minor));
}

int TISCEngine::EngineODS() const { return FClient.EngineODS(); }

// Called for each output line of a running service. Pending events are processed first, so their
// handlers run in the middle of the job. The log gets the whole text; progress gets at most 64
// characters of it, and nothing for lines containing "Started" or "Finished".
void TISCEngine::TextNotify(const QString& prefix, const QString& text)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    WriteToLog(text);
    if (!text.contains(QStringLiteral("Started")) && !text.contains(QStringLiteral("Finished"))) {
        if (OnProgress)
            OnProgress(prefix + QStringLiteral("  ") + text.left(64));
    }
}

void TISCEngine::WriteToLog(const QString& msg)
{
    if (FLog)
        FLog->Line(msg);
}

void TISCEngine::RunLoggedService(const QString& dbName, const char* logSuffix, bool reportTime,
                                  const std::function<void(const std::function<void()>&)>& action)
{
    TServiceLog log(LogFileName(dbName, logSuffix));
    FLog = &log;
    // Clears FLog on every way out, exceptions included. Being declared after the log, it is
    // destroyed first, so FLog never points to a destroyed log.
    struct TLogReset {
        TServiceLog*& Log;
        ~TLogReset() { Log = nullptr; }
    } reset{FLog};
    QElapsedTimer timer;
    // Started before the action, so the total time includes attaching to the service manager.
    timer.start();
    try {
        // The action attaches to the service manager first, then marks the start.
        action([&] { log.Line(QStringLiteral("Started at: ") + NowText()); });
        QString finished = QStringLiteral("Finished at: ") + NowText();
        if (reportTime)
            finished += QStringLiteral("\r\nTotal execution time: ") + ElapsedText(timer.elapsed());
        log.Line(finished);
    } catch (const EFIBInterBaseError& e) {
        // Only a server error gets a line here; other exceptions pass through unlogged. In both
        // cases "Finished at" is missing from the log.
        log.Line(e.Message());
        throw;
    }
}

// The result is always true, because a failure arrives as an exception.
bool TISCEngine::BackupDB(const QString& dbName, const QString& backupFile)
{
    RunLoggedService(dbName, ".B.log", true, [&](const std::function<void()>& started) {
        TFbServiceManager svc(FClient, dbName, Credentials.UserName, Credentials.Password);
        started();
        svc.Backup(backupFile, true, true, [this](const QString& l) { TextNotify(QStringLiteral("Backup "), l); });
    });
    return true;
}

bool TISCEngine::RestoreDB(const QString& dbName, const QString& backupFile, bool fixFss)
{
    return Restore(dbName, dbName, backupFile, fixFss);
}

bool TISCEngine::Restore(const QString& dbName, const QString& target, const QString& backupFile, bool fixFss)
{
    // The log follows dbName while the service works on target, so a defragmentation logs beside
    // the real database and not beside its temporary copy.
    RunLoggedService(dbName, ".R.log", true, [&](const std::function<void()>& started) {
        TFbServiceManager svc(FClient, target, Credentials.UserName, Credentials.Password);
        started();
        svc.Restore(backupFile, true, true, fixFss ? QStringLiteral("WIN1251") : QString(),
                    [this](const QString& l) { TextNotify(QStringLiteral("Restore "), l); });
    });
    return true;
}

bool TISCEngine::PerformDefragment(const QString& dbName, bool fixFss)
{
    const QString temp = GetTempDir() + QFileInfo(TFbConnectString::Parse(dbName).Path).fileName()
                         + QStringLiteral("-DefragmentTempFile.fbk");
    // Created before the backup starts, so a partial file is also removed when the backup throws.
    const TFileRemover remover{temp};
    if (!BackupDB(dbName, temp))
        return false;
    // A file of a server is restored over itself by the server. A local
    // file is restored beside itself and replaces the database only once the
    // restore is complete and nobody else is attached to the database.
    if (TFbConnectString::Parse(dbName).HasServer())
        return RestoreDB(dbName, temp, fixFss);
    // Without a server part, dbName serves directly as a file path. The copy lies in the same
    // folder, so the later rename stays within one file system.
    const QString restored = dbName + QStringLiteral(".defragment-tmp");
    const TFileRemover restoredRemover{restored};
    // Clears what an interrupted earlier run may have left under this name.
    QFile::remove(restored);
    if (!Restore(dbName, restored, temp, fixFss))
        return false;
    const int others = CountOtherAttachments(FClient, dbName, Credentials);
    if (others > 0)
        throw EFIBError(QStringLiteral("%1: the database is in use by %2 other connection(s)").arg(dbName).arg(others));
    // The rename brings the new file's own permissions along, so those of the database are copied
    // first.
    QFile::setPermissions(restored, QFile::permissions(dbName));
    // On success the restored file no longer exists under its temporary name and the remover finds
    // nothing to delete; on failure the database stays as it was and the copy is removed.
    if (std::rename(QFile::encodeName(restored).constData(), QFile::encodeName(dbName).constData()) != 0)
        throw EFIBError(QStringLiteral("%1: the defragmented database cannot replace the file: %2")
                            .arg(dbName, QString::fromLocal8Bit(std::strerror(errno))));
    return true;
}

void TISCEngine::FixDB(const QString& dbName, TValidateOptions options)
{
    RunLoggedService(dbName, ".Gfix.log", false, [&](const std::function<void()>& started) {
        TFbServiceManager svc(FClient, dbName, Credentials.UserName, Credentials.Password);
        started();
        // The empty prefix leaves progress lines starting with two spaces. Sweeps come through
        // here too and share this log name.
        svc.Repair(options, [this](const QString& l) { TextNotify(QString(), l); });
    });
}

void TISCEngine::SetAsyncMode(const QString& dbName, bool enabled)
{
    TFbServiceManager(FClient, dbName, Credentials.UserName, Credentials.Password).SetAsyncMode(enabled);
}

int TISCEngine::GetODS(const QString& dbName) const
{
    return ReadFileODS(TFbConnectString::Parse(dbName).Path);
}

// Looks at the form of the string alone: a server part naming this very machine still counts.
bool TISCEngine::IsRemoteProtocolConnectString(const QString& connectString)
{
    return TFbConnectString::Parse(connectString).HasServer();
}

// True only for a server on another machine: its address is compared with those of this one. A
// host name that cannot be resolved counts as not remote.
bool TISCEngine::IsRemoteConnectString(const QString& connectString)
{
    const TFbConnectString cs = TFbConnectString::Parse(connectString);
    if (!cs.HasServer())
        return false;
    // A port may follow the host after a slash: "db1/3051" gives "db1".
    const QString host = cs.Server.section(QLatin1Char('/'), 0, 0).trimmed();
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0 || host == QStringLiteral("127.0.0.1"))
        return false;
    QString resolved = HostAddresses::Literal(host);
    if (resolved.isEmpty())
        resolved = HostAddresses::ResolveIPv4(host);
    if (resolved.isEmpty())
        return false;
    QStringList own = HostAddresses::Own();
    // Added explicitly so that a name resolving to the loopback address counts as local.
    own << QStringLiteral("127.0.0.1");
    return !own.contains(resolved, Qt::CaseInsensitive);
}
