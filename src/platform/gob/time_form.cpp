/*
 * Writes a Time as its fixed-size binary form and reads it back: form 2 is chosen only when the
 * offset has a seconds part, and reading accepts a form byte only with its matching length.
 */
#include "platform/gob/time_form.h"

#include <cstdint>

namespace platform::gob {

namespace {

constexpr char kForm1 = 1;  // offset in whole minutes
constexpr char kForm2 = 2;  // offset with a seconds part

void PutBigEndian(std::string& out, std::uint64_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint64_t BigEndian(std::string_view b, std::size_t at, int bytes) {
  std::uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

}  // namespace

std::string TimeBytes(const Time& t) {
  std::string out;
  out.push_back(t.offsetSeconds != 0 ? kForm2 : kForm1);
  // Negative fields are written as their unsigned two's-complement bits, so the casts on reading
  // restore them; UTC's -1 minutes becomes FF FF.
  PutBigEndian(out, static_cast<std::uint64_t>(t.seconds), 8);
  PutBigEndian(out, static_cast<std::uint32_t>(t.nanos), 4);
  PutBigEndian(out, static_cast<std::uint16_t>(t.offsetMinutes), 2);
  if (t.offsetSeconds != 0) out.push_back(static_cast<char>(t.offsetSeconds));
  return out;
}

bool ParseTimeBytes(std::string_view bytes, Time& t) {
  if (bytes.empty()) return false;
  const char form = bytes[0];
  // Form 1 must be 15 bytes and form 2 must be 16; any other form byte, or a mismatch, fails.
  if (!((form == kForm1 && bytes.size() == 15) || (form == kForm2 && bytes.size() == 16))) return false;
  Time out;
  out.seconds = static_cast<std::int64_t>(BigEndian(bytes, 1, 8));
  out.nanos = static_cast<std::int32_t>(static_cast<std::uint32_t>(BigEndian(bytes, 9, 4)));
  out.offsetMinutes = static_cast<std::int16_t>(static_cast<std::uint16_t>(BigEndian(bytes, 13, 2)));
  if (form == kForm2) out.offsetSeconds = static_cast<std::int8_t>(bytes[15]);
  // t changes only here, after every field has been read.
  t = out;
  return true;
}

}  // namespace platform::gob
