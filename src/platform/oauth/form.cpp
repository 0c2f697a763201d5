/*
 * Builds a form-urlencoded body from name/value pairs, escaping each name and value separately.
 */
#include "platform/oauth/form.h"

namespace platform::oauth {

namespace {

// Appends to out instead of returning, so FormEncode builds the body in one string.
void Escape(std::string& out, const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  // As unsigned char, c >> 4 stays within 0..15 for bytes of 0x80 and above; "/" (0x2F) becomes
  // "%2F".
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
}

}  // namespace

std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    // "&" goes only between pairs; no fields give an empty body.
    if (!out.empty()) out += '&';
    Escape(out, name);
    out += '=';
    Escape(out, value);
  }
  return out;
}

}  // namespace platform::oauth
