/*
 * Parses a date from text in one of three forms and returns a DateTime built from the UTC instant
 * and the zone offset in minutes. Parse trims the text and picks the form by its shape: 9 or 10
 * digits are epoch seconds, a slash selects the day-and-month form, and anything else is read as
 * ISO. The slash and ISO forms fill a Civil record through a Cursor and hand it to Build, which
 * checks the ranges and subtracts the offset. The epoch form asks the C library for the local
 * offset instead.
 */
#include "platform/dateparse/dateparse.h"

#include <time.h>

#include <chrono>
#include <cstdint>

namespace platform::dateparse {

namespace {

using namespace std::chrono;

constexpr std::string_view kUnknown = "not a date in a known form";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A cursor over the text with the few readings the forms need.
class Cursor {
 public:
  explicit Cursor(std::string_view s) : s_(s) {}
  bool AtEnd() const { return pos_ == s_.size(); }
  bool Take(char c) {
    if (pos_ == s_.size() || s_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  // Between min and max digits, as many as there are; false when fewer than min.
  bool Number(size_t min, size_t max, int& out) {
    // Reads greedily up to max digits, so Number(1, 2) on "123" takes "12" and leaves "3"; on
    // failure the position does not move.
    size_t n = 0;
    int v = 0;
    while (n < max && pos_ + n < s_.size() && IsDigit(s_[pos_ + n])) v = v * 10 + (s_[pos_ + n++] - '0');
    if (n < min) return false;
    pos_ += n;
    out = v;
    return true;
  }
  bool Digits(size_t n, int& out) { return Number(n, n, out); }
  // One or more digits; the first six kept as microseconds.
  bool Fraction(int64_t& micros) {
    size_t n = 0;
    micros = 0;
    while (pos_ < s_.size() && IsDigit(s_[pos_])) {
      // Digits past the sixth are consumed but dropped, and fewer digits are scaled up: ".5" gives
      // 500000 and ".1234567" gives 123456.
      if (n < 6) micros = micros * 10 + (s_[pos_] - '0');
      ++n;
      ++pos_;
    }
    for (size_t i = n; i < 6; ++i) micros *= 10;
    return n > 0;
  }

 private:
  std::string_view s_;
  size_t pos_ = 0;
};

struct Civil {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int64_t micros = 0;
  int offset = 0;  // minutes east of UTC
};

std::expected<values::DateTime, std::string> Build(const Civil& c) {
  if (c.month < 1 || c.month > 12) return std::unexpected("month out of range");
  year_month_day ymd{year{c.year}, month{static_cast<unsigned>(c.month)}, day{static_cast<unsigned>(c.day)}};
  // ok() rejects days past the month's end, such as February 30, and takes leap years into
  // account.
  if (c.day < 1 || !ymd.ok()) return std::unexpected("day out of range");
  if (c.hour > 23) return std::unexpected("hour out of range");
  if (c.minute > 59) return std::unexpected("minute out of range");
  if (c.second > 59) return std::unexpected("second out of range");
  values::Micros local =
      sys_days{ymd} + hours{c.hour} + minutes{c.minute} + seconds{c.second} + microseconds{c.micros};
  // The local clock reading minus the offset is UTC: 12:00 at +02:00 (offset 120) becomes 10:00.
  return values::DateTime{local - minutes{c.offset}, c.offset, c.offset == 0};
}

// Z, +hh:mm or +hhmm (or with -).
std::expected<int, std::string> Zone(Cursor& r) {
  if (r.Take('Z')) return 0;
  // No sign means no zone. The colon is optional, so "+0530" and "+05:30" both give 330, and
  // "-08:00" gives -480.
  int sign = r.Take('+') ? 1 : (r.Take('-') ? -1 : 0);
  int h = 0, m = 0;
  if (sign == 0 || !r.Digits(2, h)) return std::unexpected(std::string(kUnknown));
  r.Take(':');
  if (!r.Digits(2, m)) return std::unexpected(std::string(kUnknown));
  if (h > 23 || m > 59) return std::unexpected("zone offset out of range");
  return sign * (h * 60 + m);
}

// yyyy-mm-dd, optionally followed by a time and a zone.
std::expected<values::DateTime, std::string> IsoForm(std::string_view text) {
  Cursor r(text);
  Civil c;
  if (!r.Digits(4, c.year) || !r.Take('-') || !r.Digits(2, c.month) || !r.Take('-') || !r.Digits(2, c.day)) {
    return std::unexpected(std::string(kUnknown));
  }
  // A date alone is midnight at offset 0; a zone is only accepted after a time.
  if (!r.AtEnd()) {
    if (!r.Take('T') && !r.Take(' ')) return std::unexpected(std::string(kUnknown));
    if (!r.Digits(2, c.hour) || !r.Take(':') || !r.Digits(2, c.minute))
      return std::unexpected(std::string(kUnknown));
    // Seconds are optional, and a fraction is only read after them.
    if (r.Take(':')) {
      if (!r.Digits(2, c.second)) return std::unexpected(std::string(kUnknown));
      if (r.Take('.') && !r.Fraction(c.micros)) return std::unexpected(std::string(kUnknown));
    }
    if (!r.AtEnd()) {
      auto offset = Zone(r);
      if (!offset) return std::unexpected(offset.error());
      c.offset = *offset;
    }
    if (!r.AtEnd()) return std::unexpected(std::string(kUnknown));
  }
  return Build(c);
}

// n/n/yyyy, the order of day and month told by which number exceeds 12.
std::expected<values::DateTime, std::string> SlashForm(std::string_view text) {
  Cursor r(text);
  int first = 0, second = 0;
  Civil c;
  if (!r.Number(1, 2, first) || !r.Take('/') || !r.Number(1, 2, second) || !r.Take('/') ||
      !r.Digits(4, c.year) || !r.AtEnd()) {
    return std::unexpected(std::string(kUnknown));
  }
  // E.g. "25/03/2024" reads day 25 and month 3, "3/4/2024" is ambiguous, and "13/14/2024" fails;
  // equal numbers such as "5/5/2024" are accepted.
  if (first == 0 || second == 0) return std::unexpected("day out of range");
  if (first > 12 && second > 12) return std::unexpected("month out of range");
  if (first <= 12 && second <= 12 && first != second) return std::unexpected(std::string(kAmbiguous));
  if (first > 12) {
    c.day = first;
    c.month = second;
  } else {
    c.month = first;
    c.day = second;
  }
  return Build(c);
}

// Seconds since the epoch, with the local zone's offset at that instant.
std::expected<values::DateTime, std::string> EpochForm(std::string_view text) {
  int64_t secs = 0;
  // Parse has already checked that the text is 9 or 10 digits, so this loop sees no non-digit and
  // cannot overflow.
  for (char ch : text) secs = secs * 10 + (ch - '0');
  const time_t t = static_cast<time_t>(secs);
  struct tm local {};
  if (localtime_r(&t, &local) == nullptr) return std::unexpected("time out of range");
  // tm_gmtoff is in seconds east of UTC, so dividing by 60 matches Civil's offset in minutes. The
  // instant itself is the epoch seconds, unchanged.
  const int offset = static_cast<int>(local.tm_gmtoff / 60);
  return values::DateTime{values::Micros(seconds{secs}), offset, offset == 0};
}

bool AllDigits(std::string_view s) {
  for (char c : s) {
    if (!IsDigit(c)) return false;
  }
  return !s.empty();
}

std::string_view Trimmed(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const size_t first = s.find_first_not_of(kBlanks);
  // Text made only of blanks gives an empty view, the same as no text.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::expected<values::DateTime, std::string> Parse(std::string_view text) {
  const std::string_view t = Trimmed(text);
  if (t.empty()) return std::unexpected("no date given");
  // Digit strings of other lengths, such as the 8-digit "20240102", are rejected rather than read
  // as dates.
  if (AllDigits(t)) {
    if (t.size() == 9 || t.size() == 10) return EpochForm(t);
    return std::unexpected(std::string(kUnknown));
  }
  if (t.find('/') != std::string_view::npos) return SlashForm(t);
  return IsoForm(t);
}

std::string FormatSeconds(const values::DateTime& dt) {
  std::string text = values::FormatDateTime(dt);  // always has ".mmm" after the seconds
  const size_t dot = text.find('.');
  // Erases the dot and the three digits after it.
  if (dot != std::string::npos) text.erase(dot, 4);
  return text;
}

}  // namespace platform::dateparse
