/*
 * Prepares a private place for the real program to run in: an environment, a program folder and,
 * for tests that need a second user, a throw-away account. The folders all lie below one home
 * path, so ProgramEnvironment, MakeProgramFolder and LogOf must be given the same one. An account
 * is usable once its uid is known, and its arguments are meant for the launcher it found.
 */
#include "tests/support/ProgramProcess.h"

#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace testing_support {

QProcessEnvironment ProgramEnvironment(const QString& home)
{
    // Starts from the test's own environment, so variables not replaced below reach the program
    // unchanged.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TMPDIR"), home + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    QDir().mkpath(home + QStringLiteral("/tmp"));
    QDir().mkpath(home + QStringLiteral("/runtime"));
    // The runtime folder must be private, as the session's own is.
    QFile::setPermissions(home + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return env;
}

QString MakeProgramFolder(const QString& home)
{
    const QString source = ProgramDir();
    const QString bin = home + QStringLiteral("/bin");
    QDir().mkpath(bin);
    // Links suffice for what a run only reads; the database is copied below because a run may
    // write to it.
    for (const char* name : {"pabulon", "languages", "reports", "sql"})
        QFile::link(source + QLatin1Char('/') + QLatin1String(name), bin + QLatin1Char('/') + QLatin1String(name));
    QFile::copy(source + QStringLiteral("/PabulonOvrant-GlobDB.fdb"), bin + QStringLiteral("/PabulonOvrant-GlobDB.fdb"));
    // A copy takes over the permissions of its source, so they are set explicitly: the owner
    // writes, everyone reads (0644).
    QFile::setPermissions(bin + QStringLiteral("/PabulonOvrant-GlobDB.fdb"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return bin;
}

QString LogOf(const QString& home)
{
    const QDir tmp(home + QStringLiteral("/tmp"));
    // The log lies one level down, in a subfolder whose name is not known here; the first one
    // holding a log is taken, and no log gives an empty string.
    for (const QString& sub : tmp.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFile::exists(tmp.filePath(sub + QStringLiteral("/Pabulon.log"))))
            return ReadUtf16File(tmp.filePath(sub + QStringLiteral("/Pabulon.log")));
    return {};
}

TThrowawayAccount::TThrowawayAccount()
{
    if (::getuid() != 0) {
        FReason = QStringLiteral("only the superuser can make a throw-away account");
        return;
    }
    const QString useradd = QStandardPaths::findExecutable(QStringLiteral("useradd"));
    FLauncher = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (useradd.isEmpty() || FLauncher.isEmpty()) {
        FReason = QStringLiteral("useradd or setpriv is missing");
        return;
    }
    // The process id keeps test programs running at the same time apart: process 4321 makes
    // pabtest4321.
    FName = QStringLiteral("pabtest%1").arg(QCoreApplication::applicationPid());
    QProcess add;
    add.start(useradd, {QStringLiteral("--system"), QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                        QStringLiteral("/usr/sbin/nologin"), FName});
    if (!add.waitForFinished(kPatienceMs) || add.exitCode() != 0) {
        FReason = QStringLiteral("useradd failed: ") + QString::fromLocal8Bit(add.readAllStandardError());
        // An empty name tells the destructor that there is no account to remove.
        FName.clear();
        return;
    }
    if (const passwd* pw = ::getpwnam(FName.toLocal8Bit().constData())) {
        FUid = static_cast<int>(pw->pw_uid);
        FGid = static_cast<int>(pw->pw_gid);
    } else {
        // FName stays set, so the destructor still removes the account, while FUid stays -1 and
        // Ready() is false.
        FReason = QStringLiteral("the new account is not found");
    }
}

TThrowawayAccount::~TThrowawayAccount()
{
    if (FName.isEmpty())
        return;
    QProcess del;
    del.start(QStandardPaths::findExecutable(QStringLiteral("userdel")), {FName});
    del.waitForFinished(kPatienceMs);
}

bool TThrowawayAccount::Give(const QString& path) const
{
    // Ready() must come first: chown takes an id of -1 as "leave unchanged" and could report
    // success without handing anything over.
    return Ready() && ::chown(QFile::encodeName(path).constData(), static_cast<uid_t>(FUid), static_cast<gid_t>(FGid)) == 0;
}

QStringList TThrowawayAccount::LaunchArguments(const QString& program, const QStringList& args) const
{
    // Clearing the groups drops the superuser's supplementary ones, which changing uid and gid
    // alone would keep. The "--" ends the launcher's own options, so dashes in args reach the
    // program.
    return QStringList{QStringLiteral("--reuid=%1").arg(FUid), QStringLiteral("--regid=%1").arg(FGid),
                       QStringLiteral("--clear-groups"), QStringLiteral("--"), program}
           + args;
}

} // namespace testing_support
