#include "platform/openapi/percent.h"

namespace platform::openapi {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

void AppendPercentEncoded(std::string& out, unsigned char c, bool lowerHex) {
  const char* digits = lowerHex ? "0123456789abcdef" : "0123456789ABCDEF";
  out.push_back('%');
  out.push_back(digits[c >> 4]);
  out.push_back(digits[c & 0xF]);
}

std::string PercentEncoded(std::string_view text, bool lowerHex) {
  std::string out;
  out.reserve(text.size());
  for (const unsigned char c : text) {
    if (IsUnreserved(c)) {
      out.push_back(static_cast<char>(c));
    } else {
      AppendPercentEncoded(out, c, lowerHex);
    }
  }
  return out;
}

}  // namespace platform::openapi
