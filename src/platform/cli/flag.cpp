/*
 * Holds one flag's value and parses command-line text into it. Set picks the parser by the flag's
 * kind and marks the flag changed on success; each parser returns errors in a fixed
 * "strconv.<parser>: parsing <text>: <reason>" form. The Init methods set both the current value
 * and the default text that help and DefaultIsZero read, and ValueText renders the current value
 * in that same form. List values are split by ReadCsvLine unless Whole is set.
 */
#include "platform/cli/flag.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/cli/csv_line.h"
#include "platform/values/float_text.h"
#include "platform/values/quote.h"
#include "platform/values/sprintf.h"

namespace platform::cli {

namespace {

// The typed text is quoted through %q inside an OwnTextf text, keeping it to one line of the
// message.
values::OwnText SyntaxError(std::string_view fn, std::string_view text, std::string_view why) {
  return values::OwnTextf("strconv.%s: parsing %q: %s", fn, text, why);
}

std::string JoinList(const std::vector<std::string>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ',';
    out += items[i];
  }
  return out + "]";
}

}  // namespace

std::expected<bool, values::OwnText> ParseBool(std::string_view t) {
  // Only these twelve spellings are accepted; "yes", "on" or "TrUe" are refused.
  if (t == "1" || t == "t" || t == "T" || t == "TRUE" || t == "true" || t == "True") return true;
  if (t == "0" || t == "f" || t == "F" || t == "FALSE" || t == "false" || t == "False") return false;
  return std::unexpected(SyntaxError("ParseBool", t, "invalid syntax"));
}

std::expected<std::int64_t, values::OwnText> ParseInt(std::string_view text) {
  // Base prefixes 0x, 0o, 0b and a leading 0 (octal), an optional sign and underscores between digits.
  std::string_view s = text;
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  int base = 10;
  // A leading 0 followed by a letter or digit chooses the base: "0x1f" is 31, "0o17" and "017" are
  // 15, "0b101" is 5; "0" alone stays decimal, and "0x" with nothing after it leaves no digits and
  // is refused.
  if (s.size() > 1 && s[0] == '0') {
    char p = static_cast<char>(s[1] | 0x20);
    if (p == 'x')
      base = 16, s.remove_prefix(2);
    else if (p == 'o')
      base = 8, s.remove_prefix(2);
    else if (p == 'b')
      base = 2, s.remove_prefix(2);
    else
      base = 8, s.remove_prefix(1);
  }
  std::string digits;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '_') {
      // An underscore must sit between two digits: "1_000" is 1000, while "_1", "1_" and "1__0"
      // are refused.
      if (i == 0 || i + 1 == s.size() || s[i + 1] == '_')
        return std::unexpected(SyntaxError("ParseInt", text, "invalid syntax"));
      continue;
    }
    digits += s[i];
  }
  if (digits.empty()) return std::unexpected(SyntaxError("ParseInt", text, "invalid syntax"));
  unsigned long long magnitude = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
  if (end != digits.data() + digits.size() || (ec != std::errc() && ec != std::errc::result_out_of_range))
    return std::unexpected(SyntaxError("ParseInt", text, "invalid syntax"));
  // The negative limit is one larger, because INT64_MIN has no positive counterpart:
  // "-9223372036854775808" parses, "9223372036854775808" is out of range.
  const unsigned long long limit = negative ? 9223372036854775808ULL : 9223372036854775807ULL;
  if (ec == std::errc::result_out_of_range || magnitude > limit)
    return std::unexpected(SyntaxError("ParseInt", text, "value out of range"));
  // The magnitude 2^63 cannot be cast to int64 and negated, so INT64_MIN is returned directly.
  if (negative) return magnitude == limit ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
  return static_cast<std::int64_t>(magnitude);
}

std::expected<double, values::OwnText> ParseFloat(std::string_view text) {
  std::string s(text);
  // strtod skips leading whitespace, so any whitespace is refused beforehand to make " 1" invalid.
  bool ok = !s.empty() && s.find_first_of(" \t\n") == std::string::npos;
  if (ok) {
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    // The whole text must be consumed: "1.5x" is invalid. Overflow to infinity is out of range,
    // while an underflow that also sets ERANGE still returns the small value strtod gives.
    if (end != s.c_str() + s.size())
      ok = false;
    else if (errno == ERANGE && std::isinf(v))
      return std::unexpected(SyntaxError("ParseFloat", text, "value out of range"));
    else
      return v;
  }
  return std::unexpected(SyntaxError("ParseFloat", text, "invalid syntax"));
}

Flag::Flag(std::string name, std::string shorthand, FlagKind kind, std::string usage)
    : name_(std::move(name)), shorthand_(std::move(shorthand)), usage_(std::move(usage)), kind_(kind) {}

std::string_view Flag::TypeName() const {
  switch (kind_) {
    case FlagKind::String:
      return "string";
    case FlagKind::Bool:
      return "bool";
    case FlagKind::Int:
      return "int";
    case FlagKind::Float:
      return "float64";
    case FlagKind::StringList:
      // Whole lists show as "stringArray", split lists as "stringSlice".
      return whole_ ? "stringArray" : "stringSlice";
  }
  return "string";
}

// The defaults are compared by their text, as written by the Init methods.
bool Flag::DefaultIsZero() const {
  switch (kind_) {
    case FlagKind::String:
      return defValue_.empty();
    case FlagKind::Bool:
      return defValue_ == "false";
    case FlagKind::Int:
    case FlagKind::Float:
      return defValue_ == "0";
    case FlagKind::StringList:
      return defValue_ == "[]";
  }
  return false;
}

std::string Flag::ValueText() const {
  switch (kind_) {
    case FlagKind::String:
      return str_;
    case FlagKind::Bool:
      return bool_ ? "true" : "false";
    case FlagKind::Int:
      return std::to_string(int_);
    case FlagKind::Float:
      return values::ShortestFloat(float_);
    case FlagKind::StringList:
      return JoinList(list_);
  }
  return {};
}

std::expected<void, values::OwnText> Flag::Set(std::string_view text) {
  switch (kind_) {
    case FlagKind::String:
      str_ = text;
      break;
    case FlagKind::Bool: {
      auto v = ParseBool(text);
      if (!v) return std::unexpected(v.error());
      bool_ = *v;
      break;
    }
    case FlagKind::Int: {
      auto v = ParseInt(text);
      if (!v) return std::unexpected(v.error());
      int_ = *v;
      break;
    }
    case FlagKind::Float: {
      auto v = ParseFloat(text);
      if (!v) return std::unexpected(v.error());
      float_ = *v;
      break;
    }
    case FlagKind::StringList: {
      // The first use replaces the default; each further use adds to the list.
      // Each value is one line of comma-separated fields, or with Whole one item as it stands.
      std::vector<std::string> items;
      if (whole_) {
        items.emplace_back(text);
      } else if (auto fields = ReadCsvLine(text)) {
        items = std::move(*fields);
      } else {
        return std::unexpected(values::OwnText{fields.error()});
      }
      // The default is dropped on the first use only: with default [a], "--x b,c" gives [b,c] and
      // a further "--x d" gives [b,c,d]; with Whole, "b,c" stays one item.
      if (!changed_) list_.clear();
      list_.insert(list_.end(), items.begin(), items.end());
      break;
    }
  }
  changed_ = true;
  return {};
}

// The Init methods leave changed_ as it is, so an initial value never counts as given on the
// command line.
void Flag::InitString(std::string v) {
  str_ = v;
  defValue_ = std::move(v);
}
void Flag::InitBool(bool v) {
  bool_ = v;
  defValue_ = v ? "true" : "false";
}
void Flag::InitInt(std::int64_t v) {
  int_ = v;
  defValue_ = std::to_string(v);
}
void Flag::InitFloat(double v) {
  float_ = v;
  defValue_ = values::ShortestFloat(v);
}
void Flag::InitStringList(std::vector<std::string> v) {
  // The default text is built before the vector is moved, e.g. {"a","b"} gives "[a,b]", the same
  // form ValueText shows.
  defValue_ = JoinList(v);
  list_ = std::move(v);
}

}  // namespace platform::cli
