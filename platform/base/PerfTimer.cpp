#include "platform/base/PerfTimer.h"

#include <QElapsedTimer>

namespace {
QElapsedTimer& PerfTimer()
{
    static QElapsedTimer timer;
    return timer;
}
} // namespace

void StartPerfTimer()
{
    PerfTimer().start();
}

qint64 ElapsedMicroseconds()
{
    if (!PerfTimer().isValid())
        return 0;
    return (PerfTimer().nsecsElapsed() + 500) / 1000;
}
