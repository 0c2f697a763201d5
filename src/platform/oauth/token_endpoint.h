#pragma once
// Where a service-account key may send its signed assertion.

#include <expected>
#include <string>
#include <string_view>

namespace platform::oauth {

// Google's OAuth 2.0 token endpoint, used when a key file names none.
inline constexpr std::string_view kGoogleTokenURL = "https://oauth2.googleapis.com/token";

// The endpoint to post to: the default for an empty value; the value itself when it is an https
// address, or a plain http address whose host is this machine (localhost, 127.0.0.0/8 or [::1]).
// Anything else (another scheme, user information, a malformed host or port, blanks or control
// characters) is refused; the error does not repeat the value.
std::expected<std::string, std::string> ResolveTokenEndpoint(std::string_view configured);

}  // namespace platform::oauth
