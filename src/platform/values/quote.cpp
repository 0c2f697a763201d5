/*
 * Decodes and encodes UTF-8 and escapes text for display. DecodeUTF8 is the shared reader: Quote,
 * HasControls and EscapeControls walk a string one sequence at a time with it. For each code
 * point, AppendEscaped picks a backslash escape, the UTF-8 itself when IsPrintable allows, a named
 * escape, or a hex escape sized by the value. Invalid bytes are written as a \x escape of the
 * single byte.
 */
#include "platform/values/quote.h"

#include <cstdio>

#include "platform/values/controls.h"

namespace platform::values {

// pos must be inside s. Returns the code point and sets len. On a bad lead byte, truncation, bad
// continuation, overlong form, surrogate or value past U+10FFFF, it returns -1 with len 1.
int32_t DecodeUTF8(std::string_view s, size_t pos, size_t& len) {
  auto b = [&](size_t i) { return static_cast<unsigned char>(s[pos + i]); };
  len = 1;
  unsigned char c0 = b(0);
  if (c0 < 0x80) return c0;
  int n;
  char32_t cp;
  // Lead bytes C0 and C1 would only start overlong two-byte forms, so this range starts at C2.
  if (c0 >= 0xC2 && c0 <= 0xDF) {
    n = 2;
    cp = c0 & 0x1F;
  } else if (c0 >= 0xE0 && c0 <= 0xEF) {
    n = 3;
    cp = c0 & 0x0F;
  } else if (c0 >= 0xF0 && c0 <= 0xF4) {
    n = 4;
    cp = c0 & 0x07;
  } else {
    return -1;
  }
  if (pos + static_cast<size_t>(n) > s.size()) return -1;
  for (int i = 1; i < n; ++i) {
    unsigned char c = b(static_cast<size_t>(i));
    if ((c & 0xC0) != 0x80) return -1;
    // Example: E2 82 AC gives cp 2, then 0x82, then 0x20AC, with len 3.
    cp = (cp << 6) | (c & 0x3F);
  }
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
    return -1;
  len = static_cast<size_t>(n);
  return static_cast<int32_t>(cp);
}

void AppendUTF8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsPrintable(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0xA0)) return false;
  if (c < 0x7F) return true;
  struct Range {
    char32_t lo, hi;
  };
  // Format characters, separators other than the ASCII space, surrogates, private use, noncharacters.
  static constexpr Range kNot[] = {
      {0x00AD, 0x00AD},   {0x0600, 0x0605},    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
      {0x1680, 0x1680},   {0x180E, 0x180E},    {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x2064},
      {0x2066, 0x206F},   {0x3000, 0x3000},    {0xD800, 0xF8FF},   {0xFDD0, 0xFDEF},   {0xFEFF, 0xFEFF},
      {0xFFF9, 0xFFFB},   {0xFFFE, 0xFFFF},    {0x110BD, 0x110BD}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
      {0xE0020, 0xE007F}, {0xF0000, 0x10FFFF},
  };
  for (const auto& r : kNot)
    if (c >= r.lo && c <= r.hi) return false;
  // Catches U+xFFFE and U+xFFFF in every plane.
  if ((c & 0xFFFE) == 0xFFFE) return false;
  return c <= 0x10FFFF;
}

namespace {

void AppendHex(std::string& out, const char* prefix, uint32_t v, int width) {
  char buf[16];
  // Writes the prefix plus v in lowercase hex, zero-padded to width: 0x1B with "\x" and 2 gives
  // \x1b.
  std::snprintf(buf, sizeof buf, "%s%0*x", prefix, width, v);
  out += buf;
}

void AppendEscaped(std::string& out, char32_t r, char quote) {
  if (r == static_cast<char32_t>(quote) || r == '\\') {
    out += '\\';
    out += static_cast<char>(r);
    return;
  }
  if (IsPrintable(r)) {
    AppendUTF8(out, r);
    return;
  }
  switch (r) {
    case '\a':
      out += "\\a";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\v':
      out += "\\v";
      return;
    default:
      break;
  }
  if (r < ' ' || r == 0x7F)
    AppendHex(out, "\\x", r, 2);
  else if (r < 0x10000)
    AppendHex(out, "\\u", r, 4);
  else
    AppendHex(out, "\\U", r, 8);
}

}  // namespace

std::string Quote(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out += '"';
  for (size_t i = 0; i < s.size();) {
    size_t len;
    int32_t r = DecodeUTF8(s, i, len);
    if (r < 0)
      AppendHex(out, "\\x", static_cast<unsigned char>(s[i]), 2);
    else
      AppendEscaped(out, static_cast<char32_t>(r), '"');
    i += len;
  }
  out += '"';
  return out;
}

namespace {

// Whether a character is a control that text shown on a terminal escapes: C0 (save the line feeds
// and tabs kept), DEL and C1.
bool IsEscapedControl(int32_t r, bool keepLineBreaks) {
  // Only \n and \t are kept; \r is escaped even with keepLineBreaks.
  if (r < 0x20) return !(keepLineBreaks && (r == '\n' || r == '\t'));
  return r >= 0x7F && r < 0xA0;
}

}  // namespace

bool HasControls(std::string_view s, bool keepLineBreaks) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c < 0x7F) {
      ++i;
      continue;
    }
    size_t len;
    const int32_t r = DecodeUTF8(s, i, len);
    // Invalid UTF-8 counts as a control, so EscapeControls rewrites those bytes as \x escapes.
    if (r < 0 || IsEscapedControl(r, keepLineBreaks)) return true;
    i += len;
  }
  return false;
}

std::string EscapeControls(std::string s, bool keepLineBreaks) {
  // When there is nothing to escape, the string is returned without being rebuilt.
  if (!HasControls(s, keepLineBreaks)) return s;
  std::string out;
  out.reserve(s.size() + 16);
  for (size_t i = 0; i < s.size();) {
    size_t len;
    const int32_t r = DecodeUTF8(s, i, len);
    // Only controls reach AppendEscaped here, so quotes and backslashes in s are copied unescaped.
    if (r < 0)
      AppendHex(out, "\\x", static_cast<unsigned char>(s[i]), 2);
    else if (IsEscapedControl(r, keepLineBreaks))
      AppendEscaped(out, static_cast<char32_t>(r), '"');
    else
      out.append(s, i, len);
    i += len;
  }
  return out;
}

std::string QuoteRune(int64_t rune) {
  // Negative, too large or surrogate values print as U+FFFD. Single quotes are escaped and double
  // quotes are not.
  char32_t r = (rune < 0 || rune > 0x10FFFF || (rune >= 0xD800 && rune <= 0xDFFF))
                   ? 0xFFFD
                   : static_cast<char32_t>(rune);
  std::string out = "'";
  AppendEscaped(out, r, '\'');
  out += '\'';
  return out;
}

}  // namespace platform::values
