#pragma once
// Google's token information for an access token: who holds it.

#include <expected>
#include <string>
#include <string_view>

namespace quorva::cmd::auth::authsa {

// Google's public API host, unless config.json names another in debug.googleapihost.
inline constexpr std::string_view kGoogleAPIHost = "www.googleapis.com";

// The host to ask: the setting when given, else kGoogleAPIHost. The setting is host[:port] alone;
// one with a path, user information, query, fragment, blank or control character is refused.
std::expected<std::string, std::string> GoogleAPIHost(std::string_view setting);

// The body of Google's answer, whatever its status, or why it could not be had (a text that never
// holds the token).
// GET /oauth2/v1/tokeninfo?access_token=<token> on the host: over https, or plain http for a local
// host with a port; 30 seconds at most; neither this program's user agent nor a bearer token.
std::expected<std::string, std::string> FetchTokenInfo(std::string_view host, std::string_view token);

}  // namespace quorva::cmd::auth::authsa
