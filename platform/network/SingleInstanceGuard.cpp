/*
 * Lets one process per name and folder hold a lock file, and lets later starts signal that process
 * over a local socket. Acquire takes the lock and then listens, or finds the lock taken, sends an
 * activation request and returns false. Incoming requests reach OnActivateRequest through the
 * event loop of the instance that holds the lock.
 */
#include "platform/network/SingleInstanceGuard.h"

#include "platform/system/HostInfo.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// Makes the name usable as a file name: "Global\Main" becomes "Global-Main". Names that differ
// just in replaced characters share one lock.
QString SafeName(QString name)
{
    for (QChar& c : name)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.')))
            c = QLatin1Char('-');
    return name;
}
const QByteArray kActivate = "activate\n";
} // namespace

TSingleInstanceGuard::TSingleInstanceGuard(const QString& name, const QString& folder)
    : FName(SafeName(name)), FFolder(folder.isEmpty() ? HostInfo::UserRuntimeDir() : folder)
{
}

TSingleInstanceGuard::~TSingleInstanceGuard()
{
    // Closing the server removes its socket file, so it comes before the unlock; afterwards a new
    // instance could already be listening at that path.
    if (FServer)
        FServer->close();
    if (FFd >= 0) {
        ::flock(FFd, LOCK_UN);
        ::close(FFd);
    }
}

QString TSingleInstanceGuard::LockFileName() const
{
    return FFolder + QLatin1Char('/') + FName + QStringLiteral(".lock");
}

QString TSingleInstanceGuard::SocketName() const
{
    return FFolder + QLatin1Char('/') + FName + QStringLiteral(".sock");
}

bool TSingleInstanceGuard::Acquire()
{
    // A second open and flock would conflict with this object's own lock, so repeated calls stop
    // here.
    if (FFd >= 0)
        return true;
    const QByteArray path = QFile::encodeName(LockFileName());
    // O_CLOEXEC keeps programs started from here from inheriting the descriptor and holding the
    // lock after this process ends.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return true; // no lock can be had: do not keep the user out
    // LOCK_NB returns at once instead of waiting. The system drops the lock when its process ends,
    // even by a crash, so a leftover file blocks nobody.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        RequestActivation();
        return false;
    }
    FFd = fd;
    // A socket file left by a crash would make listen fail. Removing it is right only with the
    // lock held, when no other holder can be using it.
    QLocalServer::removeServer(SocketName());
    FServer = std::make_unique<QLocalServer>();
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FServer.get(), &QLocalServer::newConnection, this, &TSingleInstanceGuard::AcceptConnection);
    FServer->listen(SocketName());
    return true;
}

void TSingleInstanceGuard::AcceptConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().contains("activate") && OnActivateRequest)
                OnActivateRequest();
            socket->disconnectFromServer();
        });
    }
}

// Uses blocking waits and so needs no event loop; they add up to at most 2.5 seconds. True means
// that a connection was made, not that a window was raised.
bool TSingleInstanceGuard::RequestActivation() const
{
    QLocalSocket socket;
    socket.connectToServer(SocketName());
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(kActivate);
    socket.waitForBytesWritten(1000);
    socket.waitForDisconnected(500);
    return true;
}
