#pragma once
// Values no feed can have are refused where they are typed: a loss and a
// premix concentration are shares of a whole, in percent.

#include "localisation/LCStrings.h"

struct TFeedRange {
    double Min;
    double Max;
    const char* Refusal; // the message table's text, stating the range

    bool Contains(double value) const { return value >= Min && value <= Max; }
    QString Message() const { return LC(Refusal); }
};

inline const TFeedRange kLossPctRange{0, 100, "Потери должны быть в диапазоне 0-100%"};
inline const TFeedRange kPremixConcRange{0, 100, "Концентрация премикса должна быть в диапазоне 0-100%"};
