/*
 * Decides how a text is written as a YAML scalar so that a reader gets the same text back.
 * AppendYAMLText scans the bytes, replaces invalid UTF-8 through Sanitize, and chooses: double
 * quotes with escapes when a character needs them, AppendSingleLine for a one-line text, and a
 * literal block or double quotes for one with line breaks. AppendSingleLine asks
 * YAMLReadsAsNonText, whose word list and pattern checks (integers, floats, sexagesimals,
 * timestamps) tell whether a plain text would read as another type and so must be double-quoted.
 */
#include <cstdint>
#include <string>

#include "platform/values/hex_digit.h"
#include "platform/values/quote.h"
#include "quorva/util/renderer/yaml.h"

namespace quorva::util::renderer {

namespace {

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

bool AllOf(std::string_view s, bool (*pred)(char)) {
  // An empty text never satisfies AllOf.
  if (s.empty()) return false;
  for (char c : s)
    if (!pred(c)) return false;
  return true;
}

bool IsOct(char c) {
  return c >= '0' && c <= '7';
}
bool IsBin(char c) {
  return c == '0' || c == '1';
}

// ASCII-only folding: "INF" and "Infinity" match "inf" and "infinity".
bool EqualFold(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// One or more characters, each a digit of the base or an underscore.
bool DigitsOrUnderscores(std::string_view s, bool (*digit)(char)) {
  if (s.empty()) return false;
  for (char c : s)
    if (c != '_' && !digit(c)) return false;
  return true;
}

// Integers of any size in the forms of YAML 1.1 (0b[01_]+, 0[0-7_]+, 0|[1-9][0-9_]*, 0x[0-9a-fA-F_]+)
// and 1.2 (0o[0-7]+), each with an optional sign. Readers with unbounded integers take a long one
// for a number too.
bool IsInteger(std::string_view s) {
  // The sign is dropped first, so "-0x1F" is checked as "0x1F".
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
  // A leading 0 with more after it picks the base from the second character; "0x" alone fails,
  // since no digit follows.
  if (s.size() > 1 && s[0] == '0') {
    switch (s[1]) {
      case 'x':
      case 'X':
        return DigitsOrUnderscores(s.substr(2), platform::values::IsHexDigit);
      case 'b':
      case 'B':
        return DigitsOrUnderscores(s.substr(2), IsBin);
      case 'o':
      case 'O':
        return DigitsOrUnderscores(s.substr(2), IsOct);
      default:
        // A bare leading zero means octal: "0755" is an integer and "089" is not, though
        // YAMLReadsAsNonText still counts "089" as a number through IsFloat.
        return DigitsOrUnderscores(s.substr(1), IsOct);
    }
  }
  // The first character must be a digit, so "_1" is not an integer while "1_000" is.
  return !s.empty() && Digit(s[0]) && DigitsOrUnderscores(s, Digit);
}

// The floats of YAML 1.1 with a point: [-+]?([0-9][0-9_]*)?\.[0-9_]*([eE][-+][0-9]+)?
bool IsPointFloat(std::string_view s) {
  size_t i = 0;
  auto digitsOrUnderscores = [&] {
    while (i < s.size() && (Digit(s[i]) || s[i] == '_')) ++i;
  };
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  // Example: ".5", "1." and "1_0.2_5" match; "1.5e3" does not, because the exponent here needs a
  // sign ("1.5e+3" matches).
  if (i < s.size() && Digit(s[i])) digitsOrUnderscores();
  if (i >= s.size() || s[i] != '.') return false;
  ++i;
  digitsOrUnderscores();
  // OR-ing 0x20 folds 'E' to 'e' for the exponent test.
  if (i < s.size() && (s[i] | 0x20) == 'e') {
    ++i;
    if (i >= s.size() || (s[i] != '+' && s[i] != '-')) return false;
    ++i;
    return i < s.size() && AllOf(s.substr(i), Digit);
  }
  return i == s.size();
}

// Accepts decimal and hexadecimal floats plus inf, infinity and nan in any case: "1e5", "2." and
// "0x1.8p3" count, "e5" and "0x1.8" do not.
bool IsFloat(std::string_view s) {
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
  if (EqualFold(s, "inf") || EqualFold(s, "infinity") || EqualFold(s, "nan")) return true;
  size_t i = 0;
  if (s.size() > 2 && s[0] == '0' && (s[1] | 0x20) == 'x') {
    // hexadecimal mantissa with a mandatory binary exponent
    i = 2;
    size_t digits = 0;
    while (i < s.size() && platform::values::IsHexDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
      ++i;
      while (i < s.size() && platform::values::IsHexDigit(s[i])) ++i, ++digits;
    }
    // A hex float needs at least one digit and a p exponent; a hex integer without p is left to
    // IsInteger.
    if (digits == 0 || i >= s.size() || (s[i] | 0x20) != 'p') return false;
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    return i < s.size() && AllOf(s.substr(i), Digit);
  }
  size_t digits = 0;
  while (i < s.size() && Digit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && Digit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] | 0x20) == 'e') {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (i >= s.size() || !AllOf(s.substr(i), Digit)) return false;
    // The exponent digits must run to the end, so nothing may follow them.
    i = s.size();
  }
  return i == s.size();
}

// [-+]?[0-9][0-9_]*(:[0-5]?[0-9])+(\.[0-9_]*)?
bool IsSexagesimal(std::string_view s) {
  // Example: "1:30" and "-2:05:59.5" match with one and two groups; "1:60" fails at the 6, and
  // "1:234" because its 4 is left over.
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (i >= s.size() || !Digit(s[i])) return false;
  while (i < s.size() && (Digit(s[i]) || s[i] == '_')) ++i;
  int groups = 0;
  while (i < s.size() && s[i] == ':') {
    ++i;
    size_t start = i;
    while (i < s.size() && Digit(s[i]) && i - start < 2) ++i;
    size_t n = i - start;
    if (n == 0 || (n == 2 && s[start] > '5')) return false;
    ++groups;
  }
  // Without at least one ":" group the text is a plain integer, not sexagesimal.
  if (groups == 0) return false;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && (Digit(s[i]) || s[i] == '_')) ++i;
  }
  return i == s.size();
}

// 1 or 2 digits into v; returns false when there are none.
bool Num(std::string_view s, size_t& i, int& v, size_t maxDigits) {
  size_t start = i;
  v = 0;
  while (i < s.size() && Digit(s[i]) && i - start < maxDigits) v = v * 10 + (s[i++] - '0');
  return i > start;
}

// A date, alone or followed by a time: yyyy-m-d, then T, t or blanks, h:m:s with an optional
// fraction, then an optional zone (blanks and Z, or a sign with hours and optional :minutes). Only
// the pattern counts: readers that match it and then find no such date (2024-05-89) refuse the
// whole document.
bool IsTimestamp(std::string_view s) {
  size_t i = 0;
  int year, month, day;
  // The year must be exactly four digits, so "202-1-1" fails here.
  if (!Num(s, i, year, 4) || i != 4 || i >= s.size() || s[i++] != '-') return false;
  if (!Num(s, i, month, 2) || i >= s.size() || s[i++] != '-' || !Num(s, i, day, 2)) return false;
  // A date alone, such as "2024-5-1", is enough.
  if (i == s.size()) return true;
  auto blank = [&](size_t k) { return k < s.size() && (s[k] == ' ' || s[k] == '\t'); };
  if (s[i] == 'T' || s[i] == 't') {
    ++i;
  } else if (blank(i)) {
    while (blank(i)) ++i;
  } else {
    return false;
  }
  int h, m, sec;
  // Hours, minutes and seconds are all required: "2024-05-01T10:00" does not match.
  if (!Num(s, i, h, 2) || i >= s.size() || s[i++] != ':' || !Num(s, i, m, 2) || i >= s.size() ||
      s[i++] != ':' || !Num(s, i, sec, 2))
    return false;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && Digit(s[i])) ++i;
  }
  while (blank(i)) ++i;
  if (i == s.size()) return true;
  // A Z must be the last character of the text.
  if (s[i] == 'Z') return i + 1 == s.size();
  if (s[i] != '+' && s[i] != '-') return false;
  ++i;
  int zh, zm;
  if (!Num(s, i, zh, 2)) return false;
  if (i < s.size() && s[i] == ':') {
    ++i;
    if (!Num(s, i, zm, 2)) return false;
  }
  return i == s.size();
}

}  // namespace

bool YAMLReadsAsNonText(std::string_view s) {
  static constexpr std::string_view kWords[] = {
      "",      "~",     "null",  "Null", "NULL", "y",    "Y",    "yes",   "Yes",   "YES",   "n",
      "N",     "no",    "No",    "NO",   "true", "True", "TRUE", "false", "False", "FALSE", "on",
      "On",    "ON",    "off",   "Off",  "OFF",  ".inf", ".Inf", ".INF",  "+.inf", "+.Inf", "+.INF",
      "-.inf", "-.Inf", "-.INF", ".nan", ".NaN", ".NAN", "<<",   "=",
  };
  // No listed word is longer than five characters, so longer texts skip the list.
  if (s.size() <= 5) {
    for (auto w : kWords)
      if (s == w) return true;
  }
  char c = s[0];
  // A text starting with any other character skips the pattern checks and counts as text.
  if (!(Digit(c) || c == '+' || c == '-' || c == '.')) return false;
  if (IsSexagesimal(s) || IsTimestamp(s)) return true;
  if (IsInteger(s) || IsPointFloat(s)) return true;
  // Underscores are removed before the float test: "1_0e5" is checked as "10e5".
  if (s.find('_') == std::string_view::npos) return IsFloat(s);
  std::string plain;
  for (char ch : s)
    if (ch != '_') plain += ch;
  return IsFloat(plain);
}

namespace {

bool IsBlankOrEnd(std::string_view s, size_t i) {
  return i >= s.size() || s[i] == ' ' || s[i] == '\t' || s[i] == '\n';
}

// Characters that only a double-quoted text can carry: controls (tab and carriage return
// included), the other line separators, the byte-order mark and what YAML does not print.
bool Special(char32_t c) {
  // A line feed is left to literal style or the \n escape, so it does not count here.
  if (c == '\n') return false;
  if (c < 0x20 || c == 0x7F || c == 0x85 || c == 0x2028 || c == 0x2029 || c == 0xFEFF) return true;
  if (c >= 0x80 && c < 0xA0) return true;
  if ((c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF) return true;
  return false;
}

void AppendHex(std::string& out, char kind, uint32_t v, int width) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += '\\';
  out += kind;
  for (int shift = (width - 1) * 4; shift >= 0; shift -= 4) out += kHex[(v >> shift) & 0xF];
}

void AppendDoubleQuoted(std::string& out, std::string_view s) {
  out += '"';
  for (size_t i = 0; i < s.size();) {
    size_t len;
    int32_t r = platform::values::DecodeUTF8(s, i, len);
    // An invalid sequence is written as U+FFFD, skipping the length the decoder reports.
    char32_t c = r < 0 ? 0xFFFD : static_cast<char32_t>(r);
    i += len;
    switch (c) {
      case 0:
        out += "\\0";
        continue;
      case '\a':
        out += "\\a";
        continue;
      case '\b':
        out += "\\b";
        continue;
      case '\t':
        out += "\\t";
        continue;
      case '\n':
        out += "\\n";
        continue;
      case '\v':
        out += "\\v";
        continue;
      case '\f':
        out += "\\f";
        continue;
      case '\r':
        out += "\\r";
        continue;
      case 0x1B:
        out += "\\e";
        continue;
      case '"':
        out += "\\\"";
        continue;
      case '\\':
        out += "\\\\";
        continue;
      case 0x85:
        out += "\\N";
        continue;
      case 0x2028:
        out += "\\L";
        continue;
      case 0x2029:
        out += "\\P";
        continue;
      default:
        break;
    }
    if (Special(c)) {
      if (c <= 0xFF)
        AppendHex(out, 'x', c, 2);
      else
        AppendHex(out, 'u', c, 4);
    } else {
      platform::values::AppendUTF8(out, c);
    }
  }
  out += '"';
}

// Invalid UTF-8 bytes become U+FFFD; reports whether any character needs escapes.
std::string Sanitize(std::string_view s, bool& special) {
  std::string out;
  out.reserve(s.size());
  special = false;
  for (size_t i = 0; i < s.size();) {
    size_t len;
    int32_t r = platform::values::DecodeUTF8(s, i, len);
    if (r < 0) {
      // An invalid sequence becomes the UTF-8 form of U+FFFD; valid ones are copied byte for byte.
      out += "\xEF\xBF\xBD";
    } else {
      if (Special(static_cast<char32_t>(r))) special = true;
      out.append(s, i, len);
    }
    i += len;
  }
  return out;
}

// Lines of a text in literal style, content indented by `indent`; the last line end is left out.
void AppendLiteral(std::string& out, std::string_view s, int indent) {
  size_t bodyEnd = s.find_last_not_of('\n') + 1;
  size_t trailing = s.size() - bodyEnd;
  out += '|';
  // A first line that starts with a space or is empty would mislead a reader's indentation
  // detection, so an explicit indentation of 2 is given.
  if (s[0] == ' ' || s[0] == '\n') out += '2';
  // Chomping follows the trailing line breaks: none gives "|-", one gives "|", more give "|+" with
  // the extra ones written after the body; "a\nb" becomes "|-\n  a\n  b".
  out += trailing == 0 ? "-" : (trailing == 1 ? "" : "+");
  size_t start = 0;
  while (start <= bodyEnd) {
    size_t end = s.find('\n', start);
    if (end == std::string::npos || end > bodyEnd) end = bodyEnd;
    out += '\n';
    // An empty line gets no indentation, so no trailing spaces appear.
    if (end > start) {
      out.append(static_cast<size_t>(indent), ' ');
      out.append(s, start, end - start);
    }
    start = end + 1;
  }
  for (size_t k = 1; k < trailing; ++k) out += '\n';
}

void AppendSingleLine(std::string& out, std::string_view s) {
  // A text that would read as another type is double-quoted: yes becomes "yes".
  if (YAMLReadsAsNonText(s)) return AppendDoubleQuoted(out, s);
  // A plain scalar would lose a leading or trailing space.
  bool plain = s[0] != ' ' && s.back() != ' ';
  // "---" or "..." followed by a blank or the end reads as a document marker.
  if (s.starts_with("---") || s.starts_with("...")) plain = plain && !IsBlankOrEnd(s, 3);
  switch (s[0]) {
    case '#':
    case ',':
    case '[':
    case ']':
    case '{':
    case '}':
    case '&':
    case '*':
    case '!':
    case '|':
    case '>':
    case '\'':
    case '"':
    case '%':
    case '@':
    case '`':
      plain = false;
      break;
    // These are indicators only when a blank or the end follows: "-x" stays plain, while "- x" and
    // "-" are quoted.
    case '?':
    case ':':
    case '-':
      if (IsBlankOrEnd(s, 1)) plain = false;
      break;
    default:
      break;
  }
  for (size_t i = 1; plain && i < s.size(); ++i) {
    // A ": " inside the text would start a mapping and a " #" a comment, so either forces quotes.
    if (s[i] == ':' && IsBlankOrEnd(s, i + 1)) plain = false;
    if (s[i] == '#' && s[i - 1] == ' ') plain = false;
  }
  if (plain) {
    out += s;
    return;
  }
  // Inside single quotes only the quote needs escaping, by doubling: a: 'b becomes 'a: ''b'.
  out += '\'';
  for (char c : s) {
    if (c == '\'') out += '\'';
    out += c;
  }
  out += '\'';
}

}  // namespace

void AppendYAMLText(std::string& out, std::string_view text, int contentIndent, bool isKey) {
  bool ascii = true, special = false, breaks = false;
  // A single pass over the bytes finds non-ASCII bytes, line feeds and ASCII controls, tab and
  // carriage return included.
  for (unsigned char c : text) {
    if (c >= 0x80)
      ascii = false;
    else if (c == '\n')
      breaks = true;
    else if (c < 0x20 || c == 0x7F)
      special = true;
  }
  std::string sanitized;
  std::string_view s = text;
  // Only texts with non-ASCII bytes are copied, to replace invalid UTF-8 and to find non-ASCII
  // characters that need escapes.
  if (!ascii) {
    bool nonASCIISpecial;
    sanitized = Sanitize(text, nonASCIISpecial);
    special = special || nonASCIISpecial;
    s = sanitized;
  }
  if (special) return AppendDoubleQuoted(out, s);
  if (!breaks) return AppendSingleLine(out, s);
  size_t bodyEnd = s.find_last_not_of('\n');
  // Literal style needs a text that is not a key, is not only line breaks, and has no space before
  // a line break or at its end; any other text with breaks, e.g. "\n\n" or "a \nb", is
  // double-quoted.
  bool literal = !isKey && bodyEnd != std::string_view::npos && s.back() != ' ' &&
                 s.find(" \n") == std::string_view::npos;
  if (literal)
    AppendLiteral(out, s, contentIndent);
  else
    AppendDoubleQuoted(out, s);
}

std::string YAMLText(std::string_view text, int contentIndent, bool isKey) {
  std::string out;
  AppendYAMLText(out, text, contentIndent, isKey);
  return out;
}

}  // namespace quorva::util::renderer
