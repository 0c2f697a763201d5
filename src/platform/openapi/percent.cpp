/*
 * Percent-encoding and decoding of single bytes, used by the runtime's path and query escaping as
 * well as whole-text encoding here.
 */
#include "platform/openapi/percent.h"

#include "platform/values/hex_digit.h"

namespace platform::openapi {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

void AppendPercentEncoded(std::string& out, unsigned char c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out.push_back('%');
  // The high and low four bits each index the digit table, so byte 0x2F gives "%2F".
  out.push_back(kDigits[c >> 4]);
  out.push_back(kDigits[c & 0xF]);
}

std::string PercentEncoded(std::string_view text) {
  std::string out;
  // Reserves only the input size; each escaped byte adds two more characters.
  out.reserve(text.size());
  for (const unsigned char c : text) {
    if (IsUnreserved(c)) {
      out.push_back(static_cast<char>(c));
    } else {
      AppendPercentEncoded(out, c);
    }
  }
  return out;
}

std::optional<unsigned char> PercentEscapeAt(std::string_view text, std::size_t at) {
  if (at + 2 >= text.size() || text[at] != '%') return std::nullopt;
  const int hi = values::HexDigitValue(text[at + 1]), lo = values::HexDigitValue(text[at + 2]);
  if (hi < 0 || lo < 0) return std::nullopt;
  // Recombines the two digits: "%2f" gives 2*16+15 = 47.
  return static_cast<unsigned char>(hi * 16 + lo);
}

}  // namespace platform::openapi
