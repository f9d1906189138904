/*
 * Checks a raw's two limits against each other and words the refusal for the user.
 */
#include "programmes/FeedPrgRawConstraint.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <cmath>

QString FeedPrgRawLimitsFault(double min, double max)
{
    // NaN compares false with everything, so the sign tests alone would let it through.
    if (!std::isfinite(min) || !std::isfinite(max) || min < 0 || max < 0)
        return LC("Количество сырья по программе не может быть отрицательным.");
    // A maximum of 0 is no bound: 5 and 0 pass, 5 and 3 do not.
    if (max > 0 && min > max)
        return Fmt(LC("Минимум сырья по программе (%s т) больше максимума (%s т)."), FloatToStr(min), FloatToStr(max));
    return {};
}
