#include "quorva/client/vantor_iaas_client.h"

#include "models/secret_keys.h"
#include "platform/http/curl_transport.h"
#include "platform/openapi/runtime.h"
#include "platform/openapi/secret_mask.h"
#include "quorva/buildinfo.h"

namespace quorva::client {

std::string UserAgentFor(std::string_view suffix) {
  return "quorva/" + (suffix.empty() ? std::string("unknown-version") : std::string(suffix));
}

std::string QuorvaUA = UserAgentFor(buildinfo::kUserAgentSuffix);

std::shared_ptr<::client::VantorIaasAPI> APIClient;

platform::http::Result quorvaTransport::RoundTrip(platform::http::Request& request) {
  request.headers.Set("User-Agent", userAgent_);
  return originalTransport->RoundTrip(request);
}

std::vector<std::string> SchemesFor(std::string_view serviceHost) {
  if (serviceHost.starts_with("localhost:") || serviceHost.starts_with("127.0.0.1:")) return {"http"};
  return {"https"};
}

std::shared_ptr<::client::VantorIaasAPI> NewAPIClient(std::string_view serviceHost, std::string_view basePath,
                                                      const std::string& userAgent) {
  auto wrapped =
      std::make_shared<quorvaTransport>(std::make_shared<platform::http::CurlTransport>(), userAgent);
  auto http = std::make_shared<platform::http::Client>(wrapped, kClientTimeout);
  auto runtime = std::make_shared<platform::openapi::Runtime>(std::string(serviceHost), std::string(basePath),
                                                              SchemesFor(serviceHost), http);
  // What request bodies hold under these keys never comes back through an error answer's text.
  platform::openapi::SetSecretKeys(models::kSecretKeys);
  return ::client::New(runtime);
}

void RefreshClient(std::string_view serviceHost, std::string_view basePath) {
  APIClient = NewAPIClient(serviceHost, basePath);
}

const models::Error* ErrorPayload(const platform::openapi::Error& err) {
  // Only a typed result exposes its payload: the generic API error of an undocumented success
  // holds the service's success answer, which is no explanation of a failure.
  if (const auto* result = err.As<platform::openapi::Result>()) {
    return result->ErasedPayload().As<models::Error>();
  }
  return nullptr;
}

}  // namespace quorva::client
