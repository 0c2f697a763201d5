/*
 * Turns doubles into text in three styles. Shortest gets the fewest round-tripping digits of the
 * magnitude plus the decimal point position. ExpForm and PlainForm lay those digits out, and the
 * three public functions choose a layout by exponent or verb. FormatFloat with a precision uses
 * snprintf instead.
 */
#include "platform/values/float_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform::values {

namespace {

// The shortest decimal digits of |f| (no trailing zeros) and the position of the decimal point:
// value = 0.d1d2d3... x 10^point.
struct DecimalDigits {
  std::string digits;
  int point = 0;
};

DecimalDigits Shortest(double f) {
  char buf[64];
  // Scientific to_chars without a precision yields the shortest round-trip digits: 1234.5 gives
  // "1.2345e+03", so digits "12345" and point 4. Zero gives digits "0" and point 1.
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(f), std::chars_format::scientific);
  std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
  size_t e = s.find('e');
  DecimalDigits d;
  for (char c : s.substr(0, e))
    if (c != '.') d.digits += c;
  int exp = std::atoi(std::string(s.substr(e + 1)).c_str());
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  d.point = exp + 1;
  if (d.digits == "0") d.point = 1;
  return d;
}

std::string Special(double f, bool& special) {
  special = true;
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f > 0 ? "+Inf" : "-Inf";
  special = false;
  return {};
}

// d.ddd e±XX
std::string ExpForm(const DecimalDigits& d, bool neg, char e) {
  std::string out = neg ? "-" : "";
  out += d.digits[0];
  if (d.digits.size() > 1) {
    out += '.';
    out.append(d.digits, 1);
  }
  int exp = d.point - 1;
  if (d.digits == "0") exp = 0;
  out += e;
  // The exponent always has a sign and at least two digits, as in 1e+06 and 1.5e-07.
  out += exp < 0 ? '-' : '+';
  int a = exp < 0 ? -exp : exp;
  if (a < 10) out += '0';
  out += std::to_string(a);
  return out;
}

// Plain decimal without trailing zeros.
std::string PlainForm(const DecimalDigits& d, bool neg) {
  std::string out = neg ? "-" : "";
  int nd = static_cast<int>(d.digits.size());
  // With digits "12345": point 2 gives 12.345, point -2 gives 0.0012345, and point 7 gives
  // 1234500.
  if (d.point <= 0) {
    out += "0.";
    out.append(static_cast<size_t>(-d.point), '0');
    out += d.digits;
  } else if (d.point >= nd) {
    out += d.digits;
    out.append(static_cast<size_t>(d.point - nd), '0');
  } else {
    out.append(d.digits, 0, static_cast<size_t>(d.point));
    out += '.';
    out.append(d.digits, static_cast<size_t>(d.point));
  }
  return out;
}

}  // namespace

std::string ShortestFloat(double f) {
  bool special;
  std::string s = Special(f, special);
  if (special) return s;
  DecimalDigits d = Shortest(f);
  int exp = d.digits == "0" ? 0 : d.point - 1;
  if (exp < -4 || exp >= 6) return ExpForm(d, std::signbit(f), 'e');
  return PlainForm(d, std::signbit(f));
}

std::string JSONFloat(double f) {
  if (!std::isfinite(f)) return {};
  DecimalDigits d = Shortest(f);
  double a = std::fabs(f);
  if (a != 0 && (a < 1e-6 || a >= 1e21)) {
    std::string s = ExpForm(d, std::signbit(f), 'e');
    size_t n = s.size();
    // Drops the leading zero of a one-digit negative exponent, so 1e-07 becomes 1e-7. Positive
    // exponents here are at least 21 and never have one.
    if (n >= 4 && s[n - 4] == 'e' && s[n - 3] == '-' && s[n - 2] == '0') s.erase(n - 2, 1);
    return s;
  }
  return PlainForm(d, std::signbit(f));
}

std::string FormatFloat(double f, char verb, int precision) {
  bool special;
  std::string s = Special(f, special);
  if (special) return s;
  bool upper = verb == 'E' || verb == 'F' || verb == 'G';
  char lower = static_cast<char>(upper ? verb - 'A' + 'a' : verb);
  if (precision < 0) {
    DecimalDigits d = Shortest(f);
    if (lower == 'e')
      s = ExpForm(d, std::signbit(f), 'e');
    else if (lower == 'f')
      s = PlainForm(d, std::signbit(f));
    else
      s = ShortestFloat(f);
  } else {
    char fmt[16];
    // Builds a format such as "%.*e". The first snprintf measures the length, the second writes
    // with room for the terminator, and the last resize drops the terminator.
    std::snprintf(fmt, sizeof fmt, "%%.*%c", lower);
    int n = std::snprintf(nullptr, 0, fmt, precision, f);
    s.resize(static_cast<size_t>(n) + 1);
    std::snprintf(s.data(), s.size(), fmt, precision, f);
    s.resize(static_cast<size_t>(n));
  }
  // %E and %G come from lowercase snprintf output, so only the exponent letter changes case.
  if (upper)
    for (char& c : s)
      if (c == 'e') c = 'E';
  return s;
}

}  // namespace platform::values
