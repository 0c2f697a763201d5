/*
 * Quote wraps a string in double quotes, escaping quotes and backslashes and writing line ends as
 * \n; FormatFloat gives to_chars' shortest round-trip form.
 */
#pragma once
// TEMPORARY until platform/values lands.
#include <charconv>
#include <string>
#include <string_view>
namespace platform::values {
inline std::string Quote(std::string_view s) {
  std::string o = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') o += '\\', o += c;
    else if (c == '\n') o += "\\n";
    else o += c;
  }
  return o + "\"";
}
inline std::string FormatFloat(double v) {
  char b[64];
  auto r = std::to_chars(b, b + 64, v);
  return std::string(b, r.ptr);
}
}  // namespace platform::values
