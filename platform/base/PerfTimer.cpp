/*
 * Rounds elapsed nanoseconds to the nearest microsecond: 1499 gives 1, 1500 gives 2.
 */
#include "platform/base/PerfTimer.h"

qint64 TPerfTimer::ElapsedMicroseconds() const
{
    if (!FTimer.isValid())
        return 0;
    return (FTimer.nsecsElapsed() + 500) / 1000;
}
