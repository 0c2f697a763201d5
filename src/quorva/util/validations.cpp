/*
 * Validates resource names by length and character class. CIDR ranges are split at the first
 * slash; the prefix goes through ParsePrefix and the address through inet_pton, which tries IPv4
 * and then IPv6.
 */
#include "quorva/util/validations.h"

#include <arpa/inet.h>

#include <algorithm>
#include <string>

namespace quorva::util {

namespace {

bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The prefix length written in decimal digits (leading zeros allowed), or -1. Values past any
// address's bit count are capped, which keeps them out of range.
int ParsePrefix(std::string_view text) {
  if (text.empty()) return -1;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    // The cap keeps the value from overflowing: "0128" gives 128, and "99999" stops at 1000, which
    // every address then rejects.
    n = std::min(n * 10 + (c - '0'), 1000);
  }
  return n;
}

}  // namespace

std::expected<void, Error> ValidateResourceName(std::string_view name) {
  if (name.empty()) return std::unexpected(Error("name may not be blank"));
  // Length counts bytes, so "a" and "a-b" fail with the same message; a lone "_" fails here before
  // the underscore rule.
  bool words = name.size() >= 2 && name.size() <= 12;
  for (char c : name) words = words && IsWordChar(c);
  if (!words) {
    return std::unexpected(
        Errorf("name \"%s\" must be between 2 and 12 alphanumeric or \"_\" (underscore) characters", name));
  }
  // "_a_" is refused, while "_a" and "a_" pass.
  if (name.front() == '_' && name.back() == '_') {
    return std::unexpected(Error("name may not begin and end with underscore"));
  }
  return {};
}

std::expected<void, Error> ValidateCIDR(std::string_view text) {
  auto invalid = [text] { return std::unexpected(Errorf("invalid CIDR notation: %s", text)); };
  const size_t slash = text.find('/');
  // inet_pton reads a C string, so an embedded NUL would cut the address short; such text is
  // refused outright.
  if (slash == std::string_view::npos || text.find('\0') != std::string_view::npos) return invalid();
  const std::string address(text.substr(0, slash));
  const int prefix = ParsePrefix(text.substr(slash + 1));
  if (prefix < 0) return invalid();

  unsigned char buf[16];
  int bits;
  if (::inet_pton(AF_INET, address.c_str(), buf) == 1) {
    bits = 32;
  } else if (::inet_pton(AF_INET6, address.c_str(), buf) == 1) {
    bits = 128;
  } else {
    return invalid();
  }
  if (prefix > bits) return invalid();
  return {};
}

}  // namespace quorva::util
