#pragma once
// Between the record stream's times, the payloads' date-times and the system clock.

#include <chrono>

#include "platform/gob/record.h"
#include "platform/values/datetime.h"

namespace quorva::creds {

using Clock = std::chrono::system_clock;

// The same instant and zone offset; a date-time written with "Z" is UTC itself.
platform::gob::Time FromDateTime(const platform::values::DateTime& dt);
// The expiry a token record keeps for a date-time: FromDateTime, except that an instant at or before
// the zero time, which the record reads as "no expiry", becomes the first instant after it that a
// date-time can hold (a microsecond past it), so that it counts as long expired.
platform::gob::Time ExpiryFrom(const platform::values::DateTime& dt);
// The same instant (to the microsecond) and zone offset.
platform::values::DateTime ToDateTime(const platform::gob::Time& t);

// The instant of a time, to the microsecond: any time of years 1 to 9999 (and far beyond) without
// overflow, which the system clock's nanoseconds would suffer outside 1677 to 2262.
platform::values::Micros Instant(const platform::gob::Time& t);
// An instant with the local zone's offset at that instant.
platform::gob::Time LocalTime(Clock::time_point t);

}  // namespace quorva::creds
