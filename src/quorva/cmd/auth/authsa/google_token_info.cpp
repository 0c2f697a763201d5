/*
 * Picks the host to ask for Google token information and fetches it with one GET that carries the
 * access token in its query. GoogleAPIHost vets the debug setting that the load command then
 * passes on as the host. ReplaceAll only strips the request address out of a failure reason.
 */
#include "quorva/cmd/auth/authsa/google_token_info.h"

#include <fmt/format.h>

#include "platform/http/curl_transport.h"
#include "platform/openapi/percent.h"
#include "quorva/client/vantor_iaas_client.h"

namespace quorva::cmd::auth::authsa {

namespace {

// text with every copy of from replaced by to.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty pattern would match at every position.
  if (from.empty()) return text;
  // The search resumes after the inserted text, so a replacement that contains the pattern is not
  // rescanned: ReplaceAll("aa", "a", "ab") gives "abab".
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

std::expected<std::string, std::string> GoogleAPIHost(std::string_view setting) {
  if (setting.empty()) return std::string(kGoogleAPIHost);
  for (unsigned char c : setting) {
    // Refuses space, control characters and DEL as well as the listed marks. "localhost:8080"
    // passes, while "localhost/x" does not.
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
  request.url = fmt::format("{}://{}/oauth2/v1/tokeninfo?access_token={}", scheme, host,
                            platform::openapi::PercentEncoded(token));
  request.timeout = std::chrono::seconds(30);
  platform::http::CurlTransport transport;
  auto answer = transport.RoundTrip(request);
  if (!answer) {
    // The address carries the token: the reason names the address without its query, and a reason
    // that still holds the token is not given at all.
    const std::string address = fmt::format("{}://{}/oauth2/v1/tokeninfo", scheme, host);
    // The full address is first swapped for a marker, so the token check below looks only at text
    // outside it. The marker then becomes the address without its query.
    std::string reason = ReplaceAll(answer.error().text, request.url, "\x01");
    if (!token.empty() && (reason.find(token) != std::string::npos ||
                           reason.find(platform::openapi::PercentEncoded(token)) != std::string::npos)) {
      reason = "the request to \x01 failed";
    }
    reason = ReplaceAll(std::move(reason), "\x01", address);
    return std::unexpected(std::move(reason));
  }
  return std::move(answer->body);
}

}  // namespace quorva::cmd::auth::authsa
