/*
 * Turns the bytes of a credentials file into a StoredToken. ReadStoredToken requires the
 * kDescriptions prefix, skips one length and requires a two-byte type id. It then reads text
 * fields numbered by deltas until a zero delta ends the record. Any short read, oversized length
 * or mismatch yields nullopt, never a partial token.
 */
#pragma once
// Reads the token record of a `credentials` file, by a decoder of the test's own over the record
// stream's published bytes (the descriptions that credentials_file.h of tests/support writes).

#include <cstdint>
#include <optional>
#include <string>

#include "credentials_file.h"

namespace quorva::testing::credfile {

struct StoredToken {
  std::string access, type, refresh;
  std::optional<std::int64_t> unixSeconds;  // the expiry
  int offsetMinutes = 0;                    // -1: UTC
};

inline std::optional<StoredToken> ReadStoredToken(const std::string& file) {
  if (file.compare(0, kDescriptions.size(), kDescriptions) != 0) return std::nullopt;
  std::size_t at = kDescriptions.size();
  // A byte below 128 is the value itself; otherwise 256 minus the byte says how many big-endian
  // bytes follow, so 0xFE is followed by two, and a count above eight is refused.
  auto uint = [&]() -> std::optional<std::uint64_t> {
    if (at >= file.size()) return std::nullopt;
    const auto b = static_cast<unsigned char>(file[at++]);
    if (b < 128) return b;
    const std::size_t n = 256 - b;
    if (n > 8 || at + n > file.size()) return std::nullopt;
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v = v << 8 | static_cast<unsigned char>(file[at++]);
    return v;
  };
  auto text = [&]() -> std::optional<std::string> {
    auto n = uint();
    if (!n || at + *n > file.size()) return std::nullopt;
    std::string s = file.substr(at, *n);
    at += *n;
    return s;
  };
  if (!uint() || file.compare(at, 2, "\xFF\x80") != 0) return std::nullopt;  // length, type id
  at += 2;
  StoredToken t;
  int field = -1;
  while (true) {
    auto delta = uint();
    if (!delta) return std::nullopt;
    if (*delta == 0) return t;
    // Field numbers are running sums of deltas from -1, so deltas 1, 1, 2 give fields 0, 1 and 3;
    // other numbers are read and dropped.
    field += static_cast<int>(*delta);
    auto value = text();
    if (!value) return std::nullopt;
    if (field == 0) t.access = *value;
    if (field == 1) t.type = *value;
    if (field == 2) t.refresh = *value;
    // Only a 15-byte expiry is decoded: bytes 1 to 8 form a big-endian count less a fixed offset,
    // and bytes 13 and 14 form a signed minute offset.
    if (field == 3 && value->size() == 15) {
      std::uint64_t internal = 0;
      for (int i = 1; i <= 8; ++i) internal = internal << 8 | static_cast<unsigned char>((*value)[i]);
      t.unixSeconds = static_cast<std::int64_t>(internal) - 62135596800LL;
      t.offsetMinutes = static_cast<std::int16_t>(static_cast<unsigned char>((*value)[13]) << 8 |
                                                  static_cast<unsigned char>((*value)[14]));
    }
  }
}

}  // namespace quorva::testing::credfile
