/*
 * Decides where a key file's token endpoint may point: an empty value gives Google's endpoint, and
 * otherwise the address is checked piece by piece, from characters and scheme through user
 * information, host and port. The helpers test host forms, ASCII case-insensitive names, dotted
 * IPv4 with 127 first, bracketed IPv6 and registered names. Plain http passes only for loopback
 * hosts, and an accepted value is returned unchanged.
 */
#include "platform/oauth/token_endpoint.h"

#include <algorithm>
#include <cctype>

namespace platform::oauth {

namespace {

// Compares ASCII letters without regard to case, so "HTTPS" matches "https".
bool EqualFold(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool IsDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A decimal octet 0-255 without leading zeros.
bool IsOctet(std::string_view s) {
  // "256" and "01" are refused; at most three digits keep stoi in range.
  if (!IsDigits(s) || s.size() > 3 || (s.size() > 1 && s[0] == '0')) return false;
  return std::stoi(std::string(s)) <= 255;
}

bool IsLoopbackIPv4(std::string_view host) {
  int parts = 0;
  std::string_view first;
  while (true) {
    const auto dot = host.find('.');
    std::string_view part = host.substr(0, dot);
    if (!IsOctet(part)) return false;
    if (parts++ == 0) first = part;
    if (dot == std::string_view::npos) break;
    host.remove_prefix(dot + 1);
  }
  return parts == 4 && first == "127";
}

bool IsRegName(std::string_view host) {
  // Letters, digits, "-" and "." only; the shape of labels is not checked.
  return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
  });
}

bool IsBracketedIPv6(std::string_view host) {
  // At least two characters inside the brackets; only the characters are checked, not the
  // address's form.
  if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
  host = host.substr(1, host.size() - 2);
  return std::all_of(host.begin(), host.end(), [](char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
  });
}

bool IsLoopback(std::string_view host) {
  // Only the text "[::1]" counts as IPv6 loopback; other spellings of it do not.
  return EqualFold(host, "localhost") || IsLoopbackIPv4(host) || host == "[::1]";
}

std::unexpected<std::string> Refused(std::string_view why) {
  return std::unexpected("the token endpoint is not usable: " + std::string(why));
}

}  // namespace

std::expected<std::string, std::string> ResolveTokenEndpoint(std::string_view configured) {
  if (configured.empty()) return std::string(kGoogleTokenURL);
  // Refuses anything at or below the blank, DEL and above, and backslashes, before any splitting.
  if (std::any_of(configured.begin(), configured.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u >= 0x7f || c == '\\';
      })) {
    return Refused("it holds blanks, control characters or backslashes");
  }
  // The scheme is everything before the first "://".
  const auto sep = configured.find("://");
  if (sep == std::string_view::npos) return Refused("it is not an absolute address");
  const std::string_view scheme = configured.substr(0, sep);
  const bool https = EqualFold(scheme, "https");
  if (!https && !EqualFold(scheme, "http")) return Refused("only https addresses are accepted");

  std::string_view rest = configured.substr(sep + 3);
  // The authority runs to the first "/", "?" or "#", or to the end.
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // "@" anywhere in the authority is taken as user information and refused.
  if (authority.find('@') != std::string_view::npos) return Refused("it holds user information");

  std::string_view host = authority, port;
  // A bracketed host may be followed only by a ":" and a port.
  if (host.starts_with('[')) {
    const auto close = host.find(']');
    if (close == std::string_view::npos) return Refused("its host is malformed");
    port = host.substr(close + 1);
    host = host.substr(0, close + 1);
    if (!port.empty() && !port.starts_with(':')) return Refused("its host is malformed");
  } else if (const auto colon = host.find(':'); colon != std::string_view::npos) {
    port = host.substr(colon);
    host = host.substr(0, colon);
  }
  if (!port.empty()) {
    port.remove_prefix(1);
    // "host:" leaves an empty port, which fails IsDigits; at most five digits keep stoi in range
    // before the 65535 test.
    if (!IsDigits(port) || port.size() > 5 || std::stoi(std::string(port)) > 65535) {
      return Refused("its port is malformed");
    }
  }
  if (!IsRegName(host) && !IsBracketedIPv6(host)) return Refused("its host is malformed");
  // The scheme test runs last, so an http address to another host is refused only once its form is
  // valid.
  if (!https && !IsLoopback(host)) return Refused("plain http is accepted for this machine only");
  // The value comes back as given, its scheme's case included.
  return std::string(configured);
}

}  // namespace platform::oauth
