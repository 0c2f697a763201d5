#include "platform/values/json_text.h"

#include "platform/values/quote.h"

namespace platform::values {

namespace {
constexpr char kHex[] = "0123456789abcdef";

void AppendShortUnicode(std::string& out, unsigned char c) {
  out += "\\u00";
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}
bool NeedsEscape(unsigned char c, bool escapeHTML) {
  // Every non-ASCII byte counts as needing escape, so the slow path validates the UTF-8. Valid
  // text outside the escaped ranges is then copied unchanged.
  return c < 0x20 || c == '"' || c == '\\' || c >= 0x7F || (escapeHTML && (c == '<' || c == '>' || c == '&'));
}
}  // namespace

void AppendJSONString(std::string& out, std::string_view s, bool escapeHTML) {
  out += '"';
  for (size_t i = 0; i < s.size();) {
    // Copy a run of characters that need nothing in one go.
    size_t start = i;
    while (i < s.size() && !NeedsEscape(static_cast<unsigned char>(s[i]), escapeHTML)) ++i;
    out.append(s, start, i - start);
    if (i == s.size()) break;
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      switch (c) {
        case '"':
          out += "\\\"";
          break;
        case '\\':
          out += "\\\\";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\r':
          out += "\\r";
          break;
        case '\t':
          out += "\\t";
          break;
        case '\b':
          out += "\\b";
          break;
        case '\f':
          out += "\\f";
          break;
        case '<':
        case '>':
        case '&':
          if (escapeHTML)
            AppendShortUnicode(out, c);
          else
            out += static_cast<char>(c);
          break;
        default:
          if (c < 0x20 || c == 0x7F)
            AppendShortUnicode(out, c);
          else
            out += static_cast<char>(c);
      }
      ++i;
      continue;
    }
    size_t len;
    int32_t r = DecodeUTF8(s, i, len);
    if (r < 0)
      out += "\\ufffd";
    else if (r < 0xA0)  // the C1 controls: the same text to any reader, and none acts on a terminal
      AppendShortUnicode(out, static_cast<unsigned char>(r));
    else if (r == 0x2028)
      out += "\\u2028";
    else if (r == 0x2029)
      out += "\\u2029";
    else
      out.append(s, i, len);
    i += len;
  }
  out += '"';
}

}  // namespace platform::values
