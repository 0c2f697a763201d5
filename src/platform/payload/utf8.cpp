#include "platform/payload/utf8.h"

#include <cstdint>
#include <cstring>

#include "platform/values/quote.h"

namespace platform::payload {

namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Skips the run of ASCII bytes at the front, eight at a time where it can.
std::size_t AsciiPrefix(std::string_view s) {
  std::size_t i = 0;
  while (i + 8 <= s.size()) {
    std::uint64_t chunk;
    std::memcpy(&chunk, s.data() + i, 8);
    if (chunk & 0x8080808080808080ULL) break;
    i += 8;
  }
  while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
  return i;
}

// The length of the valid sequence at s[i], or 0 for a byte that begins none.
std::size_t SequenceAt(std::string_view s, std::size_t i) {
  std::size_t len;
  return values::DecodeUTF8(s, i, len) < 0 ? 0 : len;
}
}  // namespace

bool IsValidUTF8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    i += AsciiPrefix(s.substr(i));
    if (i >= s.size()) break;
    std::size_t n = SequenceAt(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string ReplaceInvalidUTF8(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 16);
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t ascii = AsciiPrefix(s.substr(i));
    out.append(s.substr(i, ascii));
    i += ascii;
    if (i >= s.size()) break;
    std::size_t n = SequenceAt(s, i);
    if (n == 0) {
      out.append(kReplacement);
      ++i;
    } else {
      out.append(s.substr(i, n));
      i += n;
    }
  }
  return out;
}

}  // namespace platform::payload
