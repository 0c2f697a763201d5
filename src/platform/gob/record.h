#pragma once
// The records that the record stream carries: a record type is a name and a list of named fields,
// each of one of four kinds; a record is one value per field, in the type's field order.
//
// This folder is also built by the fuzzing harness with clang, whose standard library lacks
// std::expected: keep it to plain values.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform::gob {

// A point in time in its own binary form: seconds since 0001-01-01T00:00:00Z, nanoseconds within
// the second, and the zone offset east of UTC (kUTC for UTC itself).
struct Time {
  static constexpr std::int16_t kUTC = -1;

  std::int64_t seconds = 0;
  std::int32_t nanos = 0;
  std::int16_t offsetMinutes = kUTC;
  std::int8_t offsetSeconds = 0;  // the offset's seconds part; non-zero only for odd zones

  // The zero time is 0001-01-01T00:00:00 in any zone; it counts as "none".
  bool IsZero() const { return seconds == 0 && nanos == 0; }
  friend bool operator==(const Time&, const Time&) = default;
};

// Seconds from 0001-01-01T00:00:00Z to 1970-01-01T00:00:00Z.
inline constexpr std::int64_t kUnixToInternal = 62135596800;

enum class Kind {
  kInt,       // 64-bit signed integer
  kText,      // UTF-8 text
  kTime,      // Time, in its own binary form
  kTextList,  // list of texts, described as the type "[]string"
};

struct Field {
  std::string name;
  Kind kind;
};

struct RecordType {
  std::string name;
  std::vector<Field> fields;
};

using Value = std::variant<std::int64_t, std::string, Time, std::vector<std::string>>;

// One value per field of its type, in the same order. A default-made record of a type holds the
// empty value of each field's kind.
struct Record {
  std::vector<Value> values;

  static Record Empty(const RecordType& type);
};

// The empty value of a kind: 0, "", the zero time, an empty list.
Value EmptyValue(Kind kind);

}  // namespace platform::gob
