/*
 * Counts the mixer cycles and bags a batch takes, a started part counting as a whole one.
 */
#include "quality/analyses/PremixBatchCounts.h"

#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "quality/analyses/QltAnalysisInput.h"

#include <cmath>

namespace {

// Requires part above zero, which both callers check first; 1000 kg in parts of 300 gives 3.33,
// hence 4.
int WholeParts(double total, double part)
{
    TQltAnalysisInput::CheckWeight(total);
    // A rounding rest below a gram does not open one more part.
    return static_cast<int>(std::ceil(total / part - 1e-9));
}

} // namespace

int TPremixBatchCounts::Cycles(double batchKg, double mixerCapacityKg)
{
    // Written as a negation so that NaN is refused along with zero and negative capacities.
    if (!(mixerCapacityKg > 0))
        throw EInputRefused(LC("Вместимость смесителя равна нулю: число замесов не рассчитать"));
    return WholeParts(batchKg, mixerCapacityKg);
}

int TPremixBatchCounts::Bags(double batchKg, double bagKg)
{
    if (!(bagKg > 0))
        throw EInputRefused(LC("Вес мешка равен нулю: число мешков не рассчитать"));
    return WholeParts(batchKg, bagKg);
}
