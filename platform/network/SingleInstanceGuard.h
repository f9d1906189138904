#pragma once
// The named mutex of the original becomes a lock file in the user's run-time
// folder, held with flock for the life of the process, plus a local socket
// of the same name through which a second start asks the running instance
// to raise its main window.

#include "platform/system/SingleInstance.h"

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

class TSingleInstanceGuard : public QObject, public ISingleInstance {
    Q_OBJECT
public:
    // `name` is the mutex name ("Global\PabulonExStart"); `folder` the
    // folder of the lock file and socket (empty: the user's run-time folder).
    explicit TSingleInstanceGuard(const QString& name, const QString& folder = {});
    ~TSingleInstanceGuard() override;

    bool Acquire() override;
    bool Held() const { return FFd >= 0; }

    QString LockFileName() const;
    QString SocketName() const;

private:
    void AcceptConnection();
    bool RequestActivation() const;

    QString FName;
    QString FFolder;
    int FFd = -1;
    std::unique_ptr<QLocalServer> FServer;
};
