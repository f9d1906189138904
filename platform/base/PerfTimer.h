#pragma once
// A stopwatch for rough timings in logs, owned by whoever times something.

#include <QElapsedTimer>
#include <QtGlobal>

class TPerfTimer {
public:
    void Start() { FTimer.start(); }
    // Microseconds since Start; 0 before it was started.
    qint64 ElapsedMicroseconds() const;

private:
    QElapsedTimer FTimer;
};
