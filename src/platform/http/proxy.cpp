/*
 * Chooses a proxy for one URL through an injected environment lookup: ProxyFor takes the host with
 * HostOf, returns empty settings for a loopback host, and otherwise picks the https or http pair
 * of variables by the URL's scheme. The no-proxy list is read only when a proxy was found.
 */
#include "platform/http/proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>

namespace platform::http {

namespace {

std::string FirstSet(const EnvLookup& env, const char* lower, const char* upper) {
  for (const char* name : {lower, upper}) {
    // An empty value is skipped like an unset one, so a blank lower-case variable lets the
    // upper-case one through.
    if (const char* v = env(name); v && *v) return v;
  }
  return {};
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

std::string_view HostOf(std::string_view url) {
  if (auto scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
  url = url.substr(0, url.find_first_of("/?#"));
  // rfind takes the last '@', so user information holding '@' is dropped whole: "u@x@host:80"
  // gives "host:80", then "host".
  if (auto at = url.rfind('@'); at != std::string_view::npos) url.remove_prefix(at + 1);
  if (url.starts_with('[')) {
    auto close = url.find(']');
    return close == std::string_view::npos ? url.substr(1) : url.substr(1, close - 1);
  }
  return url.substr(0, url.find(':'));
}

bool IsLoopbackHost(std::string_view host) {
  if (host.ends_with('.')) host.remove_suffix(1);
  if (host.size() == 9 && StartsWithNoCase(host, "localhost")) return true;
  const std::string text(host);
  in_addr v4{};
  if (::inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  return ::inet_pton(AF_INET6, text.c_str(), &v6) == 1 && std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
}

ProxySettings ProxyFor(std::string_view url, const EnvLookup& env) {
  ProxySettings settings;
  if (IsLoopbackHost(HostOf(url))) return settings;
  settings.proxy = StartsWithNoCase(url, "https:") ? FirstSet(env, "https_proxy", "HTTPS_PROXY")
                                                   : FirstSet(env, "http_proxy", "HTTP_PROXY");
  if (!settings.proxy.empty()) settings.noProxy = FirstSet(env, "no_proxy", "NO_PROXY");
  return settings;
}

}  // namespace platform::http
