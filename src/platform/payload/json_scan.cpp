/*
 * Scans and decodes the contents of JSON strings for the syntax check and the reader. String walks
 * from just past an opening quote, skipping plain runs that PlainRunEnd finds in bulk while it
 * checks escapes and UTF-8, and reports whether the string needs decoding. Decode then resolves
 * text that String has already accepted, so it does no bounds checks of its own.
 */
#include "platform/payload/json_scan.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/values/hex_digit.h"
#include "platform/values/quote.h"

namespace platform::payload::scan {

namespace {

// Appended in place of each byte that begins no valid UTF-8 sequence and each unpaired escaped
// surrogate.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The index of the first byte at or after i that ends a plain run of string text (a quote, a
// backslash, a control character or a byte outside ASCII), or s.size() when none does.
std::size_t PlainRunEnd(std::string_view s, std::size_t i) {
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  const __m128i lastControl = _mm_set1_epi8(0x1F);
  while (i + 16 <= s.size()) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + i));
    // A byte counts as a control character when min(byte, 0x1F) equals it, that is, when it is at
    // most 0x1F unsigned.
    const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)),
                                         _mm_cmpeq_epi8(_mm_min_epu8(v, lastControl), v));
    // The sign bit of a byte outside ASCII is set: movemask of v itself flags those.
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(special) | _mm_movemask_epi8(v));
    // Bit k of the mask stands for byte k, so the lowest set bit is the first special byte: a mask
    // of 0b1000 gives i + 3.
    if (mask != 0) return i + static_cast<std::size_t>(__builtin_ctz(mask));
    i += 16;
  }
#else
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
  auto hasZeroByte = [](std::uint64_t v) { return ((v - kOnes) & ~v & kHighs) != 0; };
  while (i + 8 <= s.size()) {
    std::uint64_t x;
    std::memcpy(&x, s.data() + i, 8);
    // These word-at-a-time tests look for a control byte, a non-ASCII byte, a quote or a
    // backslash; a hit only stops the loop, and the byte loop below finds the exact place.
    const bool below20 = ((x - kOnes * 0x20) & ~x & kHighs) != 0;
    if (below20 || (x & kHighs) != 0 || hasZeroByte(x ^ (kOnes * '"')) || hasZeroByte(x ^ (kOnes * '\\')))
      break;
    i += 8;
  }
#endif
  // Handles the tail that is shorter than a block, and finds the byte that stopped the block loop.
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
    ++i;
  }
  return i;
}

// The four hex digits at s[at], or -1.
int Hex4(std::string_view s, std::size_t at) {
  // Too few bytes or any non-hex digit gives -1; "00e9" gives 233.
  if (at + 4 > s.size()) return -1;
  int v = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    const int d = values::HexDigitValue(s[at + k]);
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

}  // namespace

StringFault String(std::string_view s, std::size_t& i, bool& decode) {
  for (;;) {
    i = PlainRunEnd(s, i);
    if (i >= s.size()) return StringFault::kEnd;
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == '"') return StringFault::kNone;
    if (c == '\\') {
      decode = true;
      if (++i >= s.size()) return StringFault::kEnd;
      const char e = s[i];
      if (e == 'u') {
        for (int k = 0; k < 4; ++k) {
          if (++i >= s.size()) return StringFault::kEnd;
          if (!values::IsHexDigit(s[i])) return StringFault::kHexEscape;
        }
      } else if (e == '\0' || std::strchr("\"\\/bfnrt", e) == nullptr) {
        return StringFault::kEscape;
      }
      ++i;
    } else if (c < 0x20) {
      return StringFault::kControl;
    } else if (c >= 0x80) {
      std::size_t len = 1;
      // A byte that begins no valid sequence passes the check, but it marks the string so that
      // Decode replaces it.
      if (values::DecodeUTF8(s, i, len) < 0) decode = true;
      i += len;
    }
  }
}

void Decode(std::string_view raw, std::string& out) {
  std::size_t i = 0;
  while (i < raw.size()) {
    const auto c = static_cast<unsigned char>(raw[i]);
    if (c >= 0x80) {
      std::size_t len = 1;
      if (values::DecodeUTF8(raw, i, len) < 0) {
        out.append(kReplacement);
      } else {
        out.append(raw.substr(i, len));
      }
      i += len;
      continue;
    }
    if (c != '\\') {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    // A backslash is never the last byte here, because String required a character after it.
    const char e = raw[i + 1];
    i += 2;
    switch (e) {
      case 'b':
        out.push_back('\b');
        continue;
      case 'f':
        out.push_back('\f');
        continue;
      case 'n':
        out.push_back('\n');
        continue;
      case 'r':
        out.push_back('\r');
        continue;
      case 't':
        out.push_back('\t');
        continue;
      case 'u':
        break;
      default:
        // Quote, backslash and slash stand for themselves.
        out.push_back(e);
        continue;
    }
    auto unit = static_cast<char32_t>(Hex4(raw, i));
    i += 4;
    if (unit >= 0xD800 && unit <= 0xDFFF) {
      // Half of a pair only when a high half is followed at once by an escaped low half.
      const int low = (unit <= 0xDBFF && i + 6 <= raw.size() && raw[i] == '\\' && raw[i + 1] == 'u')
                          ? Hex4(raw, i + 2)
                          : -1;
      if (low >= 0xDC00 && low <= 0xDFFF) {
        unit = 0x10000 + ((unit - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
        i += 6;
      } else {
        // A lone high or low half becomes U+FFFD, and any escape after it is decoded on its own in
        // the next pass.
        unit = 0xFFFD;
      }
    }
    values::AppendUTF8(out, unit);
  }
}

}  // namespace platform::payload::scan
