#pragma once
// Which proxy a request goes through, from the environment variables Unix tools share:
// https_proxy or HTTPS_PROXY for https URLs, http_proxy or HTTP_PROXY for http ones, and no_proxy or
// NO_PROXY for the hosts reached directly (the lower-case name is read first; an empty value counts
// as unset). Loopback hosts (localhost, 127.0.0.0/8, [::1]) are never reached through a proxy.

#include <functional>
#include <string>
#include <string_view>

namespace platform::http {

struct ProxySettings {
  std::string proxy;    // the proxy's URL; empty for a direct connection
  std::string noProxy;  // the hosts that bypass it, in the comma-separated form of the variable
};

// Reads one environment variable: nullptr when unset.
using EnvLookup = std::function<const char*(const char*)>;

ProxySettings ProxyFor(std::string_view url, const EnvLookup& env);

// The host of an absolute URL, without user information, port or the brackets of an IPv6 address.
std::string_view HostOf(std::string_view url);

// localhost (in any case, with or without a final dot), an IPv4 address in 127.0.0.0/8, or ::1.
bool IsLoopbackHost(std::string_view host);

}  // namespace platform::http
