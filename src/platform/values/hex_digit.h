#pragma once
// Hexadecimal digits of either case, as escapes (%XX, \uXXXX) and numbers spell them.

namespace platform::values {

// The value of a hex digit, 0 to 15; -1 for any other character.
constexpr int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr bool IsHexDigit(char c) {
  return HexDigitValue(c) >= 0;
}

}  // namespace platform::values
