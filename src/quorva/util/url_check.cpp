/*
 * Checks a web address with a loose parser. Parse reads the scheme, the authority and the path,
 * checks host characters and the port through CheckHost, and decodes percent escapes through
 * Unescape. isValidURL then accepts only http or https and rejects a host or a decoded path that
 * holds a kForbidden character. The query is cut off before any check, but a fragment is not split
 * off, so it is checked as part of the path.
 */
#include "quorva/util/url_check.h"

#include <fmt/format.h>

#include <cctype>
#include <string>

#include "platform/values/hex_digit.h"

namespace quorva::util {

namespace {

using platform::values::HexDigitValue;
using platform::values::IsHexDigit;

// Matched after escapes are decoded, so "%3B" in a path counts as ";".
constexpr std::string_view kForbidden = ";&|`$()<>\\";

struct ParsedURL {
  std::string scheme;  // lower case; empty for an absolute path
  std::string host;
  std::string path;  // with escapes decoded
};

bool IsAlpha(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Characters that may stand in a host (registered name, IPv6 literal, port); escapes are checked apart.
bool IsHostChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
         std::string_view("-._~!$&'()*+,;=:[]%").find(c) != std::string_view::npos;
}

std::expected<std::string, std::string> Unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // A percent sign needs two hex digits after it, so a trailing "%4" or a "%zz" fails; the
    // message quotes at most three characters from the percent sign.
    if (i + 2 >= s.size() || !IsHexDigit(s[i + 1]) || !IsHexDigit(s[i + 2])) {
      return std::unexpected(fmt::format("invalid URL escape \"{}\"", s.substr(i, 3)));
    }
    // "%41" gives 4 * 16 + 1 = 65.
    out += static_cast<char>(HexDigitValue(s[i + 1]) * 16 + HexDigitValue(s[i + 2]));
    i += 2;
  }
  return out;
}

std::expected<void, std::string> CheckHost(std::string_view host) {
  for (char c : host) {
    if (!IsHostChar(c))
      return std::unexpected(fmt::format("invalid character \"{}\" in host name", std::string(1, c)));
  }
  // The port, when there is one: decimal digits after the colon that follows the host (an IPv6
  // literal in brackets, or the last colon).
  size_t colon = host.rfind(':');
  // For a bracketed IPv6 host, a port may only begin right after "]". "[::1]:8080" has a port;
  // "[::1]" has none. "[::1]x" takes "x" as the port and fails because it lacks the colon.
  if (host.starts_with('[')) {
    const size_t close = host.find(']');
    colon = close == std::string_view::npos || close + 1 == host.size() ? std::string_view::npos : close + 1;
  }
  // For other hosts the last colon starts the port. "host:" has no digits and still passes, while
  // "a:b" fails.
  if (colon != std::string_view::npos) {
    const std::string_view port = host.substr(colon);
    bool ok = port[0] == ':';
    for (char c : port.substr(1)) ok = ok && IsDigit(c);
    if (!ok) return std::unexpected(fmt::format("invalid port \"{}\" after host", port));
  }
  return {};
}

// Reads an absolute URL or an absolute path; the reason otherwise.
std::expected<ParsedURL, std::string> Parse(std::string_view raw) {
  // Control characters fail before anything else, even when they sit in the query.
  for (char c : raw) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
      return std::unexpected("invalid control character in URL");
  }
  if (raw.empty()) return std::unexpected("empty url");

  ParsedURL u;
  std::string_view rest = raw;
  // A scheme is tried only when the first character is a letter or a colon. ":/a" fails with
  // "missing protocol scheme".
  if (IsAlpha(raw[0]) || raw[0] == ':') {
    size_t i = 0;
    while (i < raw.size() && (std::isalnum(static_cast<unsigned char>(raw[i])) || raw[i] == '+' ||
                              raw[i] == '-' || raw[i] == '.')) {
      ++i;
    }
    // Without a colon after the scheme-like characters, the whole string is read as a path, so
    // "a/b" then fails the slash test below.
    if (i < raw.size() && raw[i] == ':') {
      if (i == 0) return std::unexpected("missing protocol scheme");
      for (char c : raw.substr(0, i))
        u.scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      rest = raw.substr(i + 1);
    }
  }
  // An opaque form like "mailto:x" fails here. A bare "/x" parses with an empty scheme and is
  // refused later as an unsupported scheme.
  if (rest.empty() || rest[0] != '/') return std::unexpected("invalid URI for request");
  rest = rest.substr(0, rest.find('?'));

  if (!u.scheme.empty() && rest.starts_with("//")) {
    rest.remove_prefix(2);
    const size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    // User information is cut at the last "@", so only the part after it is checked as the host.
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos)
      authority = authority.substr(at + 1);
    if (auto ok = CheckHost(authority); !ok) return std::unexpected(ok.error());
    auto host = Unescape(authority);
    if (!host) return std::unexpected(host.error());
    u.host = std::move(*host);
  }
  auto path = Unescape(rest);
  if (!path) return std::unexpected(path.error());
  u.path = std::move(*path);
  return u;
}

}  // namespace

std::expected<void, Error> isValidURL(std::string_view url) {
  auto parsed = Parse(url);
  if (!parsed) return std::unexpected(Errorf("invalid URL format: parse \"%s\": %s", url, parsed.error()));
  if (parsed->scheme != "http" && parsed->scheme != "https") {
    return std::unexpected(Errorf("unsupported URL scheme: %s", parsed->scheme));
  }
  if (parsed->host.find_first_of(kForbidden) != std::string::npos ||
      parsed->path.find_first_of(kForbidden) != std::string::npos) {
    return std::unexpected(Error("potential command injection characters detected in URL"));
  }
  return {};
}

}  // namespace quorva::util
