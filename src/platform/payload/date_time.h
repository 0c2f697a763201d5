#pragma once
// Date-time values of the API: read from any RFC 3339 form, written with milliseconds.

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace platform::payload {

class DateTime {
 public:
  // The zero time, 0001-01-01T00:00:00Z.
  DateTime() = default;
  // A UTC instant from seconds and nanoseconds since 1970-01-01T00:00:00Z.
  static DateTime FromUnix(std::int64_t seconds, std::int32_t nanos = 0);

  // Reads the first of the accepted forms that fits the whole text; a text without a zone is
  // UTC and a zone in the text is kept ("Z" apart from "+00:00"). An empty text gives
  // 1970-01-01T00:00:00Z. The error names the text.
  static std::expected<DateTime, std::string> Parse(std::string_view text);

  // RFC 3339 with exactly three fractional digits, in the value's own zone.
  std::string String() const;

  bool IsZero() const { return unixSeconds_ == kZeroUnixSeconds && nanos_ == 0; }
  std::int64_t UnixSeconds() const { return unixSeconds_; }
  std::int32_t Nanos() const { return nanos_; }
  // Offset of the value's zone from UTC, in minutes.
  int OffsetMinutes() const { return offsetMinutes_; }
  // The same instant shown with another zone offset (not written as "Z").
  DateTime WithOffset(int offsetMinutes) const;

  // Same instant (zones are not compared).
  friend bool operator==(const DateTime& a, const DateTime& b) {
    return a.unixSeconds_ == b.unixSeconds_ && a.nanos_ == b.nanos_;
  }

  // Seconds from 1970 to 0001-01-01T00:00:00Z.
  static constexpr std::int64_t kZeroUnixSeconds = -62135596800;

 private:
  std::int64_t unixSeconds_ = kZeroUnixSeconds;
  std::int32_t nanos_ = 0;
  std::int32_t offsetMinutes_ = 0;
  bool utc_ = true;  // written as "Z"
};

}  // namespace platform::payload
