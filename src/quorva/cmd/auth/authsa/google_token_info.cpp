#include "quorva/cmd/auth/authsa/google_token_info.h"

#include <fmt/format.h>

#include <cctype>

#include "platform/http/curl_transport.h"
#include "quorva/client/vantor_iaas_client.h"

namespace quorva::cmd::auth::authsa {

namespace {

std::string PercentEncode(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

// The text with every copy of the secret replaced.
std::string Without(std::string text, std::string_view secret) {
  if (secret.empty()) return text;
  for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at)) {
    text.replace(at, secret.size(), "<token>");
  }
  return text;
}

}  // namespace

std::expected<std::string, std::string> GoogleAPIHost(std::string_view setting) {
  if (setting.empty()) return std::string(kGoogleAPIHost);
  for (unsigned char c : setting) {
    if (c <= ' ' || c == 0x7f || c == '/' || c == '@' || c == '?' || c == '#' || c == '\\') {
      return std::unexpected(std::string("debug.googleapihost must be a host with an optional port"));
    }
  }
  return std::string(setting);
}

std::expected<std::string, std::string> FetchTokenInfo(std::string_view host, std::string_view token) {
  const std::string scheme = client::SchemesFor(host).front();
  platform::http::Request request;
  request.method = "GET";
  request.url = fmt::format("{}://{}/oauth2/v1/tokeninfo?access_token={}", scheme, host, PercentEncode(token));
  request.timeout = std::chrono::seconds(30);
  platform::http::CurlTransport transport;
  auto answer = transport.RoundTrip(request);
  if (!answer) {
    // The address carries the token: the reason is given without it.
    std::string reason = Without(Without(answer.error().text, request.url), PercentEncode(token));
    return std::unexpected(Without(reason, token));
  }
  return std::move(answer->body);
}

}  // namespace quorva::cmd::auth::authsa
