#include "planning/BirdGroups.h"

#include <cstdlib>

int BirdFeedDays(const QDate& start, const QDate& end)
{
    // An unset date counts no days (not from 30 December 1899).
    if (!start.isValid() || !end.isValid())
        return 0;
    return static_cast<int>(std::llabs(start.daysTo(end)));
}

double BirdGroupNeed(int heads, double eatValue, int days) { return heads * 0.001 * eatValue * days; }
