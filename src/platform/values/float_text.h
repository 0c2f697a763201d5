#pragma once
// Text forms of floating-point numbers.

#include <string>

namespace platform::values {

// The fewest digits that read back to the same value, in exponent form when the decimal exponent is
// below -4 or at least 6 (1e-05, 0.0001, 123456, 1e+06, 2.5e+07); +Inf, -Inf and NaN as such.
std::string ShortestFloat(double f);

// The JSON number form: fewest digits, plain decimal unless the magnitude is below 1e-6 or from 1e21
// (1e-7, 1e+21), whole values without a decimal point. Not finite: no form (the caller fails).
std::string JSONFloat(double f);

// printf-like forms with an explicit precision (precision < 0: shortest) for the verbs e, E, f, F, g, G.
std::string FormatFloat(double f, char verb, int precision);

}  // namespace platform::values
