#pragma once
// TFeedPrgRawConstraint: the programme-wide limit of one raw material, the
// least and the most of it in tonnes over the whole programme (0: no
// bound), with what the last joint optimisation found for that limit.
// A limit the user gives is checked (CheckFeedPrgRawLimits) before it is
// taken: no negative tonnes, no minimum above a maximum that is set.

#include <QString>

struct TFeedPrgRawConstraint {
    double Min = 0;
    double Max = 0;
    double PriceDeltaMin = 0;
    double PriceDeltaMax = 0;
    double ShadowPrice = 0;
    // Which bound held in the last joint optimisation: 1 the minimum, 2 the maximum, 0 none.
    int LimitType = 0;

    bool operator==(const TFeedPrgRawConstraint&) const = default;
};

// The program's words for a limit that cannot be taken; empty when it can.
QString FeedPrgRawLimitsFault(double min, double max);
