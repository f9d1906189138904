#pragma once
// Rounding, comparison and interpolation of values: the one rounding rule of
// shares, prices and nutrient values lives here.

#include "core/Types.h"

double RoundToDigits(double x, int digits, bool roundUp = false);
double RoundToTens(double x);
double RoundToFive(double x);
double ZeroIfBelow(double a, double eps);
double AddPercent(double a, double p);
double SubtractPercent(double a, double p);
double OutOfRangePercent(double a, double b, double c);
double SafeDiv(double a, double b, double c);
bool FloatsEqualWithinPercent(double a, double b, double p);
bool DiffersByMoreThanPercent(double a, double b, double p);

// A natural cubic spline through points with ascending abscissae.
class TCubicInterpolation {
public:
    // Needs at least two points (two give the straight line through them)
    // and as many y values as x values.
    TCubicInterpolation(const TDynArrOfDouble& ax, const TDynArrOfDouble& ay);
    // Inside the range: the spline's value; above it: the last y (True);
    // below it: unchanged (False).
    bool Interpolate(double& value) const;

private:
    double ValueAt(double v) const;
    // The points and the coefficients of each piece.
    TDynArrOfDouble x, y, c, d, b;
    int N = 0;
};
