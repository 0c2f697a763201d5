/*
 * Converts date-time text to a DateTime and back. ParseDateTime walks the text with Reader and
 * collects civil fields and a zone offset into Fields. Build then checks the ranges and turns
 * those wall-clock fields into a UTC instant by subtracting the offset. FormatDateTime reverses
 * this: it adds the offset back, splits the result into date and clock parts, and writes them with
 * the zero-padding Digits helper.
 */
#include "platform/values/datetime.h"

namespace platform::values {

namespace {

using namespace std::chrono;

// A cursor over the text. Take and Digits either consume exactly what they matched or leave the
// position unchanged on failure; Fraction never fails.
class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}
  bool AtEnd() const { return pos_ == s_.size(); }
  size_t Pos() const { return pos_; }
  bool Peek(char c) const { return pos_ < s_.size() && s_[pos_] == c; }
  bool Take(char c) {
    if (!Peek(c)) return false;
    ++pos_;
    return true;
  }
  // Exactly n decimal digits.
  bool Digits(size_t n, int& out) {
    // pos_ never passes the end, so this subtraction cannot wrap. On a non-digit, nothing is
    // consumed and out is untouched.
    if (s_.size() - pos_ < n) return false;
    int v = 0;
    for (size_t i = 0; i < n; ++i) {
      char c = s_[pos_ + i];
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
    }
    pos_ += n;
    out = v;
    return true;
  }
  // One or more digits; returns how many were read (the value keeps the first six as microseconds).
  size_t Fraction(int64_t& micros) {
    size_t n = 0;
    micros = 0;
    while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
      if (n < 6) micros = micros * 10 + (s_[pos_] - '0');
      ++n;
      ++pos_;
    }
    // Scales the value to microseconds: the single digit "5" gives 5, then five multiplications
    // give 500000. Seven digits "1234567" keep 123456.
    for (size_t i = n; i < 6; ++i) micros *= 10;
    return n;
  }

 private:
  std::string_view s_;
  size_t pos_ = 0;
};

struct Fields {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int64_t micros = 0;
  int offset = 0;
  bool utc = true;
};

std::expected<DateTime, std::string> Build(const Fields& f) {
  year_month_day ymd{year{f.year}, month{static_cast<unsigned>(f.month)}, day{static_cast<unsigned>(f.day)}};
  // Month is checked on its own before ok(), so a bad month gets its own message rather than being
  // reported as a day problem.
  if (f.month < 1 || f.month > 12) return std::unexpected("month out of range");
  if (!ymd.ok()) return std::unexpected("day out of range");
  if (f.hour > 23) return std::unexpected("hour out of range");
  if (f.minute > 59) return std::unexpected("minute out of range");
  if (f.second > 59) return std::unexpected("second out of range");
  // The fields are read as if they were UTC, and subtracting the offset gives the true instant:
  // 12:00 at +02:00 (offset 120) becomes 10:00 UTC.
  Micros local =
      sys_days{ymd} + hours{f.hour} + minutes{f.minute} + seconds{f.second} + microseconds{f.micros};
  return DateTime{local - minutes{f.offset}, f.offset, f.utc};
}

bool ReadDate(Reader& r, Fields& f) {
  return r.Digits(4, f.year) && r.Take('-') && r.Digits(2, f.month) && r.Take('-') && r.Digits(2, f.day);
}

// Reads Z, +hh:mm or (when allowed) +hhmm. Returns false on anything else.
bool ReadZone(Reader& r, Fields& f, bool compactAllowed) {
  if (r.Take('Z')) {
    f.offset = 0;
    f.utc = true;
    return true;
  }
  int sign = r.Take('+') ? 1 : (r.Take('-') ? -1 : 0);
  if (sign == 0) return false;
  int h = 0, m = 0;
  if (!r.Digits(2, h)) return false;
  if (!r.Take(':')) {
    if (!compactAllowed) return false;
  }
  if (!r.Digits(2, m) || h > 23 || m > 59) return false;
  f.offset = sign * (h * 60 + m);
  f.utc = false;
  return true;
}

}  // namespace

namespace {

// Writes v's digits backwards into buf, left-pads with zeros to width, then copies the digits in
// order. 7 with width 2 gives "07", and the do-while still writes 0 as "0".
void Digits(std::string& out, int64_t v, int width) {
  char buf[24];
  int n = 0;
  do {
    buf[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0);
  for (int i = n; i < width; ++i) out += '0';
  while (n > 0) out += buf[--n];
}

}  // namespace

std::string FormatDateTime(const DateTime& dt) {
  // Adding the offset turns the UTC instant back into the zone's wall clock. Flooring to days
  // gives the date, and the remainder cut to milliseconds gives three fractional digits. For
  // 2024-05-20T00:00Z with offset -300, the local time is 2024-05-19T19:00.
  auto local = dt.instant + minutes{dt.offsetMinutes};
  auto day = floor<days>(local);
  year_month_day ymd{day};
  hh_mm_ss tod{floor<milliseconds>(local - day)};
  std::string out;
  out.reserve(30);
  int year = static_cast<int>(ymd.year());
  if (year < 0) {
    out += '-';
    year = -year;
  }
  Digits(out, year, 4);
  out += '-';
  Digits(out, static_cast<unsigned>(ymd.month()), 2);
  out += '-';
  Digits(out, static_cast<unsigned>(ymd.day()), 2);
  out += 'T';
  Digits(out, tod.hours().count(), 2);
  out += ':';
  Digits(out, tod.minutes().count(), 2);
  out += ':';
  Digits(out, tod.seconds().count(), 2);
  out += '.';
  Digits(out, tod.subseconds().count(), 3);
  // Any zero offset writes Z, so a parsed +00:00 is written back as Z.
  if (dt.offsetMinutes == 0) {
    out += 'Z';
  } else {
    int off = dt.offsetMinutes < 0 ? -dt.offsetMinutes : dt.offsetMinutes;
    out += dt.offsetMinutes < 0 ? '-' : '+';
    Digits(out, off / 60, 2);
    out += ':';
    Digits(out, off % 60, 2);
  }
  return out;
}

std::expected<DateTime, std::string> ParseDateTime(std::string_view text) {
  // The empty text is not an error; it yields the default value, the epoch in UTC.
  if (text.empty()) return DateTime{};
  auto fail = [&] { return std::unexpected("cannot read \"" + std::string(text) + "\" as a date-time"); };
  Reader r(text);
  Fields f;
  if (!ReadDate(r, f)) return fail();
  // A blank separator allows only the full seconds form with no zone; the checks below refuse the
  // other forms when it was used.
  bool blank = r.Take(' ');
  if (!blank && !r.Take('T')) return fail();
  if (!r.Digits(2, f.hour) || !r.Take(':') || !r.Digits(2, f.minute)) return fail();
  if (!r.Take(':')) {
    // date T hh:mm, optionally followed by Z
    if (blank) return fail();
    if (!r.AtEnd() && !(r.Take('Z') && r.AtEnd())) return fail();
    return Build(f);
  }
  if (!r.Digits(2, f.second)) return fail();
  size_t fractionDigits = 0;
  if (r.Take('.')) {
    fractionDigits = r.Fraction(f.micros);
    if (fractionDigits == 0) return fail();
  }
  if (!r.AtEnd()) {
    if (blank) return fail();
    // The colon-less offset is read only after three or six fraction digits: "00.000+0200" reads,
    // while "00+0200" fails.
    bool compact = fractionDigits == 3 || fractionDigits == 6;
    if (!ReadZone(r, f, compact) || !r.AtEnd()) return fail();
  }
  return Build(f);
}

DateTime MakeDateTime(int y, unsigned mo, unsigned d, unsigned h, unsigned mi, unsigned s, unsigned ms,
                      int offsetMinutes) {
  // The fields are taken as UTC. offsetMinutes only sets the zone kept for formatting, and utc is
  // true just for a zero offset.
  Micros t = sys_days{year_month_day{year{y}, month{mo}, day{d}}} + hours{h} + minutes{mi} + seconds{s} +
             milliseconds{ms};
  return DateTime{t, offsetMinutes, offsetMinutes == 0};
}

}  // namespace platform::values
