/*
 * Converts between the record stream's Time (seconds from its own epoch, nanoseconds and a zone
 * offset), payload date-times counted in microseconds since the Unix epoch, and system-clock
 * instants. Each conversion shifts seconds by kUnixToInternal between Unix time and the record's
 * epoch.
 */
#include "quorva/creds/time_convert.h"

#include <ctime>

namespace quorva::creds {

using platform::gob::kUnixToInternal;
using platform::gob::Time;
using namespace std::chrono;

namespace {

Time FromUnixNanos(std::int64_t unixSeconds, std::int64_t nanos) {
  Time t;
  t.seconds = unixSeconds + kUnixToInternal;
  t.nanos = static_cast<std::int32_t>(nanos);
  return t;
}

}  // namespace

Time FromDateTime(const platform::values::DateTime& dt) {
  const std::int64_t micros = dt.instant.time_since_epoch().count();
  // Integer division truncates toward zero, so a negative remainder borrows a second: -1500000 µs
  // gives secs -1 and rest -500000, corrected to secs -2 and rest 500000.
  std::int64_t secs = micros / 1000000, rest = micros % 1000000;
  if (rest < 0) {
    rest += 1000000;
    --secs;
  }
  Time t = FromUnixNanos(secs, rest * 1000);
  if (!dt.utc) t.offsetMinutes = static_cast<std::int16_t>(dt.offsetMinutes);
  return t;
}

Time ExpiryFrom(const platform::values::DateTime& dt) {
  Time t = FromDateTime(dt);
  // Seconds 0 with nanos 1000 is kept as a set expiry rather than none.
  if (t.seconds < 0 || t.IsZero()) {
    t.seconds = 0;
    t.nanos = 1000;
  }
  return t;
}

platform::values::DateTime ToDateTime(const Time& t) {
  platform::values::DateTime dt;
  dt.instant = Instant(t);
  // kUTC marks a UTC time; any other value is kept as a fixed offset in minutes.
  dt.utc = t.offsetMinutes == Time::kUTC;
  dt.offsetMinutes = dt.utc ? 0 : t.offsetMinutes;
  return dt;
}

platform::values::Micros Instant(const Time& t) {
  // The nanoseconds are truncated to whole microseconds, so nanos 1999 adds 1 µs.
  return platform::values::Micros(microseconds((t.seconds - kUnixToInternal) * 1000000 + t.nanos / 1000));
}

Time LocalTime(Clock::time_point t) {
  const auto since = t.time_since_epoch();
  // floor rather than truncation keeps the sub-second part non-negative for instants before 1970.
  auto secs = floor<seconds>(since);
  Time out = FromUnixNanos(secs.count(), duration_cast<nanoseconds>(since - secs).count());
  std::time_t c = secs.count();
  std::tm local{};
  localtime_r(&c, &local);
  // tm_gmtoff is the offset in seconds east of UTC, split into minutes and leftover seconds: 19800
  // s gives 330 minutes and 0 seconds.
  out.offsetMinutes = static_cast<std::int16_t>(local.tm_gmtoff / 60);
  out.offsetSeconds = static_cast<std::int8_t>(local.tm_gmtoff % 60);
  return out;
}

}  // namespace quorva::creds
