#pragma once
// The process-wide API client: one root over the service's REST API, reached over verified
// HTTPS (plain HTTP only for a local host with a port) with the system's user agent.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/vantor_iaas_api_client.h"
#include "models/error.h"
#include "platform/http/client.h"
#include "platform/openapi/error.h"

namespace quorva::client {

// The user agent of every request: "quorva/" and the build's suffix (version, build number,
// operating system and architecture), or "quorva/unknown-version" when the build sets none.
extern std::string QuorvaUA;
std::string UserAgentFor(std::string_view suffix);

// Stamps every request with the user agent, replacing any it had, and passes it on.
class quorvaTransport final : public platform::http::RoundTripper {
 public:
  quorvaTransport(std::shared_ptr<platform::http::RoundTripper> original, std::string userAgent)
      : originalTransport(std::move(original)), userAgent_(std::move(userAgent)) {}

  platform::http::Result RoundTrip(platform::http::Request& request) override;

 private:
  std::shared_ptr<platform::http::RoundTripper> originalTransport;
  std::string userAgent_;
};

// The HTTP client's whole-request time-out.
inline constexpr platform::http::Duration kClientTimeout = std::chrono::seconds(120);

// {"http"} for a host that begins with "localhost:" or "127.0.0.1:" (case-sensitive), else
// {"https"}.
std::vector<std::string> SchemesFor(std::string_view serviceHost);

// A root over a new transport to the service host and base path, stamped with userAgent.
std::shared_ptr<::client::VantorIaasAPI> NewAPIClient(std::string_view serviceHost, std::string_view basePath,
                                                      const std::string& userAgent = QuorvaUA);

// The process-wide client, set once at start-up by RefreshClient.
extern std::shared_ptr<::client::VantorIaasAPI> APIClient;

// Builds the transport and sets APIClient, from the preferences' service host and base path.
void RefreshClient(std::string_view serviceHost, std::string_view basePath);

// The service's error payload behind an API failure: the payload of a typed result; nullptr for
// any other error, the generic API error of an undocumented success among them.
const models::Error* ErrorPayload(const platform::openapi::Error& err);

}  // namespace quorva::client
