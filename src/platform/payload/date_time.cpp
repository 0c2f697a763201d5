#include "platform/payload/date_time.h"

#include <fmt/format.h>

namespace platform::payload {

namespace {

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  std::int64_t year;
  unsigned month, day;
};

Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {y + (m <= 2), m, d};
}

bool IsLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned DaysInMonth(std::int64_t y, unsigned m) {
  static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// A cursor over the text with fixed-width digit reading.
struct Scanner {
  std::string_view s;
  std::size_t i = 0;

  bool Digits(std::size_t n, int& out) {
    if (i + n > s.size()) return false;
    int v = 0;
    for (std::size_t k = 0; k < n; ++k) {
      char c = s[i + k];
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
    }
    out = v;
    i += n;
    return true;
  }
  bool Lit(char c) {
    if (i < s.size() && s[i] == c) {
      ++i;
      return true;
    }
    return false;
  }
  bool AtEnd() const { return i == s.size(); }
  char PeekChar() const { return i < s.size() ? s[i] : '\0'; }
};

struct Fields {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::int32_t nanos = 0;
  bool hasZone = false, utc = true;
  int offsetMinutes = 0;
};

// Fraction after the seconds: a point and one or more digits (only the first nine count).
bool Fraction(Scanner& sc, Fields& f, std::size_t& digits) {
  digits = 0;
  if (!sc.Lit('.')) return true;
  std::int64_t v = 0;
  while (sc.i < sc.s.size() && sc.s[sc.i] >= '0' && sc.s[sc.i] <= '9') {
    if (digits < 9) v = v * 10 + (sc.s[sc.i] - '0');
    ++digits;
    ++sc.i;
  }
  if (digits == 0) return false;
  for (std::size_t k = digits; k < 9; ++k) v *= 10;
  f.nanos = static_cast<std::int32_t>(v);
  return true;
}

// A zone: "Z", or a sign, hours and minutes with a colon (or without, where allowed).
bool Zone(Scanner& sc, Fields& f, bool colonOptional) {
  if (sc.Lit('Z')) {
    f.hasZone = true;
    f.utc = true;
    return true;
  }
  char sign = sc.PeekChar();
  if (sign != '+' && sign != '-') return false;
  ++sc.i;
  int hh, mm;
  if (!sc.Digits(2, hh)) return false;
  if (!sc.Lit(':') && !colonOptional) return false;
  if (!sc.Digits(2, mm)) return false;
  if (hh > 23 || mm > 59) return false;
  f.hasZone = true;
  f.utc = false;
  f.offsetMinutes = (sign == '-' ? -1 : 1) * (hh * 60 + mm);
  return true;
}

bool Date(Scanner& sc, Fields& f) {
  return sc.Digits(4, f.year) && sc.Lit('-') && sc.Digits(2, f.month) && sc.Lit('-') && sc.Digits(2, f.day);
}

// Tries the accepted forms in their order of precedence; they differ only in what they admit.
bool ParseFields(std::string_view text, Fields& f) {
  Scanner sc{text};
  if (!Date(sc, f)) return false;
  bool blank = false;
  if (sc.Lit(' ')) {
    blank = true;
  } else if (!sc.Lit('T')) {
    return false;
  }
  if (!sc.Digits(2, f.hour) || !sc.Lit(':') || !sc.Digits(2, f.minute)) return false;
  if (!sc.Lit(':')) {
    // Hours and minutes only, with a literal Z or nothing.
    if (blank) return false;
    sc.Lit('Z');
    return sc.AtEnd();
  }
  if (!sc.Digits(2, f.second)) return false;
  std::size_t digits;
  if (!Fraction(sc, f, digits)) return false;
  if (sc.AtEnd()) return true;  // no zone: UTC
  if (blank) return false;
  // Six or three fractional digits admit an offset without its colon.
  if (!Zone(sc, f, digits == 6 || digits == 3)) return false;
  return sc.AtEnd();
}

}  // namespace

DateTime DateTime::FromUnix(std::int64_t seconds, std::int32_t nanos) {
  DateTime t;
  t.unixSeconds_ = seconds;
  t.nanos_ = nanos;
  return t;
}

DateTime DateTime::WithOffset(int offsetMinutes) const {
  DateTime t = *this;
  t.offsetMinutes_ = offsetMinutes;
  t.utc_ = false;
  return t;
}

std::expected<DateTime, std::string> DateTime::Parse(std::string_view text) {
  if (text.empty()) return FromUnix(0);
  Fields f;
  bool ok = ParseFields(text, f);
  ok = ok && f.month >= 1 && f.month <= 12 && f.day >= 1 &&
       static_cast<unsigned>(f.day) <= DaysInMonth(f.year, static_cast<unsigned>(f.month)) && f.hour <= 23 &&
       f.minute <= 59 && f.second <= 59;
  if (!ok) return std::unexpected(fmt::format("parsing time \"{}\": not a valid date-time", text));
  std::int64_t days = DaysFromCivil(f.year, static_cast<unsigned>(f.month), static_cast<unsigned>(f.day));
  std::int64_t local = days * 86400 + f.hour * 3600 + f.minute * 60 + f.second;
  DateTime t;
  t.unixSeconds_ = local - static_cast<std::int64_t>(f.offsetMinutes) * 60;
  t.nanos_ = f.nanos;
  t.offsetMinutes_ = f.offsetMinutes;
  t.utc_ = !f.hasZone || f.utc;
  return t;
}

std::string DateTime::String() const {
  std::int64_t local = unixSeconds_ + static_cast<std::int64_t>(offsetMinutes_) * 60;
  std::int64_t days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
  std::int64_t secs = local - days * 86400;
  Civil c = CivilFromDays(days);
  std::string zone = "Z";
  if (!utc_) {
    int off = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
    zone = fmt::format("{}{:02}:{:02}", offsetMinutes_ < 0 ? '-' : '+', off / 60, off % 60);
  }
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}{}", c.year, c.month, c.day, secs / 3600,
                     (secs / 60) % 60, secs % 60, nanos_ / 1000000, zone);
}

}  // namespace platform::payload
