/*
 * Encodes bytes as padded standard base64, and checks text by walking quanta of four alphabet
 * characters while skipping CR and LF anywhere; padding may only close the last quantum, and only
 * line breaks may follow it.
 */
#include "platform/textio/base64.h"

namespace platform::textio {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool InAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool IsLineBreak(char c) {
  return c == '\r' || c == '\n';
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  // Each full group of three bytes makes 24 bits, cut into four 6-bit alphabet indexes.
  for (; i + 3 <= bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += kAlphabet[v >> 6 & 63];
    out += kAlphabet[v & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // One leftover byte 'M' (0x4D) gives v 0x4D0000, indexes 19 and 16, so "TQ==".
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += rest == 2 ? kAlphabet[v >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::size_t> Base64InvalidAt(std::string_view text) {
  std::size_t i = 0;
  auto skipBreaks = [&] {
    while (i < text.size() && IsLineBreak(text[i])) ++i;
  };
  while (true) {
    // One quantum of four characters.
    for (int j = 0; j < 4; ++j) {
      skipBreaks();
      if (i == text.size()) {
        if (j == 0) return std::nullopt;
        // A quantum cut short fails at the offset i - j: "QUJ" alone gives 0.
        return i - static_cast<std::size_t>(j);
      }
      const char c = text[i];
      if (InAlphabet(c)) {
        ++i;
        continue;
      }
      // "=" in the first two positions of a quantum can never be padding.
      if (c != '=' || j < 2) return i;
      // Padding: "xx==" or "xxx=", then nothing but line breaks.
      ++i;
      // After "xx=" a second "=" must follow.
      if (j == 2) {
        skipBreaks();
        if (i == text.size() || text[i] != '=') return i;
        ++i;
      }
      skipBreaks();
      if (i < text.size()) return i;
      return std::nullopt;
    }
  }
}

}  // namespace platform::textio
