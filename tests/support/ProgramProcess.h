#pragma once
// The environment for starting the real program from a test: offscreen,
// with its temporary, configuration, data and runtime folders below the
// test's own folder, so that runs never meet the user's settings or each
// other.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testing_support {

// Makes the folders below `home` and returns the environment.
QProcessEnvironment ProgramEnvironment(const QString& home);

// A program folder of the test's own under `home` ("home/bin"): the
// executable and the shipped folders linked, the distribution database
// copied (readable by every account, as installed), so that the database
// list, the databases and the backups a run makes stay in the test's folder.
QString MakeProgramFolder(const QString& home);
// The log of the program run with ProgramEnvironment(home).
QString LogOf(const QString& home);

// A local account of its own for one test, made with useradd and removed
// again; only the superuser can make one (else Reason() says why not).
// Programs started through it run under that account.
class TThrowawayAccount {
public:
    TThrowawayAccount();
    ~TThrowawayAccount();
    TThrowawayAccount(const TThrowawayAccount&) = delete;
    TThrowawayAccount& operator=(const TThrowawayAccount&) = delete;

    bool Ready() const { return FUid >= 0; }
    const QString& Reason() const { return FReason; }
    int Uid() const { return FUid; }
    // Hands a file or folder (not what is below it) to the account.
    bool Give(const QString& path) const;
    // The program and arguments that run `program` under the account.
    QString Launcher() const { return FLauncher; }
    QStringList LaunchArguments(const QString& program, const QStringList& args) const;

private:
    QString FName;
    QString FLauncher;
    QString FReason;
    int FUid = -1;
    int FGid = -1;
};

} // namespace testing_support
