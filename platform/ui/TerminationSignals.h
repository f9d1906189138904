#pragma once
// Turns SIGTERM, SIGINT and SIGHUP into an orderly quit of the event loop,
// so that a session ended by the desktop or by a service manager closes
// its windows and database connections like a normal exit.

#include <QObject>
#include <memory>

class QSocketNotifier;

class TTerminationSignals : public QObject {
    Q_OBJECT
public:
    TTerminationSignals();
    ~TTerminationSignals() override;

private:
    std::unique_ptr<QSocketNotifier> FNotifier;
};
