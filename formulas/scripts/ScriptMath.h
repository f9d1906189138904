#pragma once
// Arithmetic of the script functions shared by every kind of user script.

namespace ScriptMath {

// Base to the power of Exponent: 1 for a zero exponent, 0 for a zero base
// and a positive exponent, repeated multiplication for whole exponents;
// a negative base with a fractional exponent raises EMathError.
double Power(double base, double exponent);

} // namespace ScriptMath
