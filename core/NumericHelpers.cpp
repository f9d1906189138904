/*
 * Does the arithmetic on doubles behind rounding, percentages, tolerant comparison and a natural
 * cubic spline. The free functions keep no state and build on each other: SubtractPercent divides
 * through SafeDiv, and the tolerant comparison ends in RoundToDigits. The spline computes its
 * coefficients once, in the constructor, and Interpolate only reads them.
 */
#include "core/NumericHelpers.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

#include <climits>
#include <cmath>

// Halves go away from zero: 2.5 to 0 digits gives 3 and -2.5 gives -3. With roundUp the result
// goes towards plus infinity, so 1.21 to 1 digit gives 1.3; at digits -1 roundUp has no effect.
double RoundToDigits(double x, int digits, bool roundUp)
{
    if (std::fabs(x) > 1e27)
        return x;
    if (digits == -1)
        return RoundToTens(x);
    if (digits > 14)
        return x;
    const double f = static_cast<double>(std::pow(10.0f, static_cast<float>(digits)));
    const double scaled = x * f;
    if (!std::isfinite(scaled) || !std::isfinite(f) || f == 0.0)
        return x;
    if (roundUp) {
        const double c = std::ceil(scaled);
        // The ceiling is taken as a 32-bit integer; beyond it we keep the exact value.
        if (c > INT_MAX || c < INT_MIN)
            return c / f;
        return static_cast<double>(static_cast<int>(c)) / f;
    }
    const double r = scaled >= 0 ? std::trunc(scaled + 0.5) : std::trunc(scaled - 0.5);
    return r / f;
}

double RoundToTens(double x)
{
    const double r = x >= 0 ? std::trunc(x / 10.0 + 0.5) : std::trunc(x / 10.0 - 0.5);
    return r * 10.0;
}

double RoundToFive(double x)
{
    const double s = x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
    // The fraction goes first, so 12.9 counts as 12 and gives 10, while 13 gives 15 and -18 gives
    // -20.
    const double r = std::trunc(std::fabs(x));
    const double t = std::trunc(r / 10.0);
    double u = r - 10.0 * t;
    if (std::fabs(u) < 1e-6)
        return s * r;
    if (u < 2.5)
        u = 0;
    else if (u < 7.5)
        u = 5;
    else
        u = 10;
    return s * (10.0 * t + u);
}

double ZeroIfBelow(double a, double eps)
{
    return std::fabs(a) < eps ? 0.0 : a;
}

double AddPercent(double a, double p)
{
    if (p >= 0)
        return a * (1 + p / 100.0);
    return SubtractPercent(a, -p);
}

double SubtractPercent(double a, double p)
{
    // Divides instead of multiplying, so it undoes AddPercent: 120 less 20 percent is 100, not 96.
    // At p = -100 the divisor is 0 and so is the result.
    return SafeDiv(a, 1 + p / 100.0, 0);
}

// Negative below a, positive above b: for the range 10 to 20, 8 gives -20 and 25 gives 25. A bound
// of 0 is not checked.
double OutOfRangePercent(double a, double b, double c)
{
    if (c < a && a != 0)
        return (c / a - 1) * 100.0;
    if (b != 0 && c > b)
        return (c / b - 1) * 100.0;
    return 0;
}

double SafeDiv(double a, double b, double c)
{
    return b == 0 ? c : a / b;
}

bool FloatsEqualWithinPercent(double a, double b, double p)
{
    if (a == b)
        return true;
    if (std::signbit(a) != std::signbit(b))
        return false;
    const double m = std::fabs(std::min(a, b));
    const double M = std::fabs(std::max(a, b));
    // The scale carries small differences through the rounding to 2 digits: 0.49 against 0.5 at 3
    // percent leaves 0.0047, which would round to 0, but scaled by 10 it gives 0.05.
    const double k = M < 0.01 ? 1000.0 : (M < 1 ? 10.0 : 1.0);
    return RoundToDigits(m * k * (1 + p / 100.0) - M * k, 2, false) > 0;
}

bool DiffersByMoreThanPercent(double a, double b, double p)
{
    return a != 0 && std::fabs((a - b) / a) * 100.0 > p;
}

TCubicInterpolation::TCubicInterpolation(const TDynArrOfDouble& ax, const TDynArrOfDouble& ay)
{
    const size_t n = ax.size();
    if (n < 2 || ay.size() < n)
        throw EMathError(QStringLiteral("Error spline: at least two points are needed"));
    x.assign(ax.begin(), ax.begin() + static_cast<long>(n));
    y.assign(ay.begin(), ay.begin() + static_cast<long>(n));
    // Work arrays of the construction only.
    TDynArrOfDouble h(n, 0), l(n, 0), delta(n, 0), lambda(n, 0);
    c.assign(n, 0);
    d.assign(n, 0);
    b.assign(n, 0);
    N = static_cast<int>(n) - 1;
    for (int i = 1; i <= N; ++i) {
        h[i] = x[i] - x[i - 1];
        if (h[i] == 0)
            throw EMathError(Fmt(QStringLiteral("Error spline, x[%d]=x[%d]\\n"), i, i - 1));
        l[i] = (y[i] - y[i - 1]) / h[i];
    }
    // Two points have no inner knot: every c stays 0 and the spline is the
    // straight line through them.
    if (N >= 2) {
        delta[1] = -h[2] / (2 * (h[1] + h[2]));
        lambda[1] = 1.5 * (l[2] - l[1]) / (h[1] + h[2]);
    }
    // Forward sweep of the tridiagonal system for the inner c. The backward pass below needs c[N]
    // set first, as each c[k - 1] is built from c[k].
    for (int i = 3; i <= N; ++i) {
        const double q = 2 * h[i - 1] + 2 * h[i] + h[i - 1] * delta[i - 2];
        delta[i - 1] = -h[i] / q;
        lambda[i - 1] = (3 * l[i] - 3 * l[i - 1] - h[i - 1] * lambda[i - 2]) / q;
    }
    c[0] = 0;
    c[N] = 0;
    for (int k = N; k >= 2; --k)
        c[k - 1] = delta[k - 1] * c[k] + lambda[k - 1];
    for (int i = 1; i <= N; ++i) {
        d[i] = (c[i] - c[i - 1]) / (3 * h[i]);
        b[i] = l[i] + (2 * c[i] * h[i] + h[i] * c[i - 1]) / 3;
    }
}

double TCubicInterpolation::ValueAt(double v) const
{
    for (int i = 1; i <= N; ++i) {
        if (x[i - 1] <= v && v <= x[i]) {
            // Each piece is expanded around its right end, so s is zero or negative and at x[i]
            // the result is y[i].
            const double s = v - x[i];
            return y[i] + b[i] * s + c[i] * s * s + d[i] * s * s * s;
        }
    }
    return 0;
}

bool TCubicInterpolation::Interpolate(double& value) const
{
    if (value < x[0])
        return false;
    if (value > x[N]) {
        value = y[N];
        return true;
    }
    value = ValueAt(value);
    return true;
}
