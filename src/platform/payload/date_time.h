#pragma once
// Date-time values of payload records: read from any RFC 3339 form, written with milliseconds.
// A record's date-time that was never set is the zero time, 0001-01-01T00:00:00Z.

#include <expected>
#include <string>
#include <string_view>

#include "platform/values/datetime.h"

namespace platform::payload {

class DateTime {
 public:
  DateTime() = default;  // the zero time
  explicit DateTime(const values::DateTime& v) : v_(v) {}

  // Reads the first accepted form that fits the whole text (see values::ParseDateTime); a text
  // without a zone is UTC, a zone in the text is kept; an empty text gives 1970-01-01T00:00:00Z.
  static std::expected<DateTime, std::string> Parse(std::string_view text);

  // RFC 3339 with exactly three fractional digits, in the value's own zone: "Z" for a zero
  // offset (however the text wrote it), else the signed offset.
  std::string String() const;

  bool IsZero() const { return v_.instant == kZero.instant; }
  const values::DateTime& Value() const { return v_; }

  friend bool operator==(const DateTime& a, const DateTime& b) { return a.v_ == b.v_; }

 private:
  static constexpr values::DateTime kZero{values::Micros(std::chrono::microseconds(-62135596800LL * 1000000)),
                                          0, true};
  values::DateTime v_ = kZero;
};

}  // namespace platform::payload

#include "platform/values/value.h"

namespace platform::payload {
inline values::Value ToValue(const DateTime& v) {
  return values::Value::Time(v.Value());
}
}  // namespace platform::payload
