/*
 * Writes unsigned, signed and text primitives into a string, and reads them back through Reader,
 * which checks each value against what is left before moving past it.
 */
#include "platform/gob/wire.h"

namespace platform::gob::wire {

void PutUint(std::string& out, std::uint64_t v) {
  if (v < 128) {
    out.push_back(static_cast<char>(v));
    return;
  }
  unsigned char be[8];
  int n = 0;
  // The bytes are collected low first. For example, 300 gives 2C 01 with n = 2, so the prefix is
  // 256 - 2 = FE and the output is FE 01 2C.
  for (std::uint64_t x = v; x != 0; x >>= 8) be[n++] = static_cast<unsigned char>(x & 0xFF);
  out.push_back(static_cast<char>(256 - n));
  while (n > 0) out.push_back(static_cast<char>(be[--n]));
}

void PutInt(std::string& out, std::int64_t v) {
  // Zig-zag: -1 gives ~(-1) << 1 | 1 = 1, and 3 gives 6.
  std::uint64_t u = v < 0 ? (~static_cast<std::uint64_t>(v) << 1) | 1 : static_cast<std::uint64_t>(v) << 1;
  PutUint(out, u);
}

void PutText(std::string& out, std::string_view s) {
  PutUint(out, s.size());
  out.append(s);
}

bool Reader::Byte(std::uint8_t& b) {
  if (Left() < 1) return false;
  b = static_cast<std::uint8_t>(data_[pos_++]);
  return true;
}

bool Reader::Uint(std::uint64_t& v) {
  if (Left() < 1) return false;
  auto first = static_cast<std::uint8_t>(data_[pos_]);
  if (first < 128) {
    v = first;
    ++pos_;
    return true;
  }
  std::size_t n = 256 - first;
  // A count above 8 cannot fit a uint64_t and is refused, as is a count whose bytes run past the
  // end.
  if (n > 8 || Left() < 1 + n) return false;
  std::uint64_t x = 0;
  for (std::size_t i = 1; i <= n; ++i) x = (x << 8) | static_cast<std::uint8_t>(data_[pos_ + i]);
  v = x;
  pos_ += 1 + n;
  return true;
}

bool Reader::Int(std::int64_t& v) {
  std::uint64_t u;
  if (!Uint(u)) return false;
  // An odd u is negative: 5 gives ~2 = -3.
  v = (u & 1) ? static_cast<std::int64_t>(~(u >> 1)) : static_cast<std::int64_t>(u >> 1);
  return true;
}

bool Reader::Text(std::string_view& s) {
  std::size_t start = pos_;
  std::uint64_t n;
  if (!Uint(n)) return false;
  if (n > Left()) {
    // The length prefix was already consumed, so going back keeps a failed read from moving the
    // reader.
    pos_ = start;
    return false;
  }
  s = data_.substr(pos_, n);
  pos_ += n;
  return true;
}

bool Reader::Bytes(std::size_t n, std::string_view& s) {
  if (n > Left()) return false;
  s = data_.substr(pos_, n);
  pos_ += n;
  return true;
}

}  // namespace platform::gob::wire
