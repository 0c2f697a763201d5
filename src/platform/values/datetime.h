#pragma once
// A date-time value: an instant with the zone it was given in.

#include <chrono>
#include <expected>
#include <string>
#include <string_view>

namespace platform::values {

using Micros = std::chrono::sys_time<std::chrono::microseconds>;

struct DateTime {
  Micros instant{};       // the instant, UTC based
  int offsetMinutes = 0;  // the zone's offset east of UTC
  bool utc = true;        // the text said "Z", or had no zone at all

  friend bool operator==(const DateTime& a, const DateTime& b) { return a.instant == b.instant; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.instant <=> b.instant; }
};

// The written form: RFC 3339 with exactly three fractional digits, then "Z" for a zero offset or the
// offset as sign, hours, colon and minutes ("2024-05-20T13:00:00.000Z", "2024-05-19T19:00:00.000-05:00").
std::string FormatDateTime(const DateTime& dt);

// Reads the forms a date-time is accepted in (first match wins):
//   date T hh:mm:ss[.fraction] zone   zone is Z or +hh:mm; +hhmm too when the fraction has 3 or 6 digits
//   date T hh:mm:ss[.fraction]        no zone: UTC
//   date T hh:mm[Z]
//   date hh:mm:ss[.fraction]          a blank between date and time, UTC
// The empty text gives 1970-01-01T00:00:00Z. Failures carry a readable reason.
std::expected<DateTime, std::string> ParseDateTime(std::string_view text);

// A date-time from civil fields given in UTC (tests and fixtures).
DateTime MakeDateTime(int year, unsigned month, unsigned day, unsigned hour = 0, unsigned minute = 0,
                      unsigned second = 0, unsigned millis = 0, int offsetMinutes = 0);

}  // namespace platform::values
