/*
 * Computes powers for scripts, settling the zero cases first, then whole exponents, then the rest
 * through logarithms.
 */
#include "formulas/scripts/ScriptMath.h"

#include "platform/base/Exceptions.h"

#include <QtGlobal>
#include <cmath>

namespace ScriptMath {

double Power(double base, double exponent)
{
    if (exponent == 0)
        return 1;
    if (base == 0 && exponent > 0)
        return 0;
    // Squaring takes at most 31 passes: for exponent 10, binary 1010, the result gathers factor^2
    // and factor^8. Negative bases keep their sign here, which a logarithm could not give.
    if (std::trunc(exponent) == exponent && std::fabs(exponent) <= 2147483647.0) {
        double result = 1, factor = base;
        for (auto n = static_cast<qint64>(std::fabs(exponent)); n > 0; n >>= 1) {
            if (n & 1)
                result *= factor;
            factor *= factor;
        }
        return exponent < 0 ? 1 / result : result;
    }
    if (base < 0)
        throw EMathError(QStringLiteral("Invalid floating point operation"));
    return std::exp(exponent * std::log(base));
}

} // namespace ScriptMath
