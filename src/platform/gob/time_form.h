#pragma once
// A time's own binary form: byte 0 the form (1, or 2 when the zone offset has a seconds part),
// bytes 1-8 the seconds since 0001-01-01T00:00:00Z and bytes 9-12 the nanoseconds, both signed
// big-endian, bytes 13-14 the offset in minutes east of UTC (FF FF: UTC itself), and in form 2
// byte 15 the offset's seconds.

#include <string>
#include <string_view>

#include "platform/gob/record.h"

namespace platform::gob {

// The binary form of t (15 or 16 bytes).
std::string TimeBytes(const Time& t);

// Reads a binary form; false when its form byte and length do not agree or are unknown.
bool ParseTimeBytes(std::string_view bytes, Time& t);

}  // namespace platform::gob
