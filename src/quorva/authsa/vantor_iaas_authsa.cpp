/*
 * Carries out the service-account operations: each builds generated parameters and submits them
 * through client::Call with creds::MustBearerToken as its token rule. API failures are logged at
 * debug level and then returned. Create and Update share one request body built from the name and
 * both ID lists. WhenCallFails applies the logging only to failures of the submission, so a token
 * failure is not logged here. Init must run after the process-wide API client exists, since it
 * copies that pointer.
 */
#include "quorva/authsa/vantor_iaas_authsa.h"

#include "client/authentication/authentication_client.h"
#include "quorva/client/call.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"

namespace quorva::authsa {

using logging::Log;
namespace authn = ::client::authentication;
using AuthnOps = authn::ClientService;

// Null until Init runs; callers go through this pointer.
std::shared_ptr<Authsa> Service;

void Init() {
  Service = std::make_shared<VantorIaasAuthsa>(client::APIClient);
}

namespace {

// The body of create and update: both lists always written, an empty one as [].
models::ServiceAccountRequest Request(const std::string& name, const std::vector<std::string>& tenantIDs,
                                      const std::vector<std::string>& cloudIDs) {
  models::ServiceAccountRequest body;
  body.CloudIds = cloudIDs;
  body.Name = name;
  body.TenantIds = tenantIDs;
  return body;
}

// An API failure, also written at debug level.
Error Logged(Error err) {
  // Logs only the text and hands back the same error, so WhenCallFails can use it as its wrap.
  Log.Debugf("error: %v", err.Text());
  return err;
}

}  // namespace

std::expected<models::ServiceAccount, Error> VantorIaasAuthsa::Create(
    const std::string& clientID, const std::string& name, const std::vector<std::string>& tenantIDs,
    const std::vector<std::string>& cloudIDs) {
  auto params = authn::NewServiceBrokerAuthSaPostParams().WithClientID(clientID).WithBody(
      Request(name, tenantIDs, cloudIDs));
  // A successful answer without a payload gives an empty ServiceAccount, not an error.
  return client::OrEmpty(
      client::WhenCallFails(client::Call(vantorIaasClient->Authentication, &AuthnOps::ServiceBrokerAuthSaPost,
                                         std::move(params), creds::MustBearerToken),
                            Logged));
}

std::expected<void, Error> VantorIaasAuthsa::Delete(const std::string& clientID) {
  auto params = authn::NewServiceBrokerAuthSaDeleteParams().WithClientID(clientID);
  // StatusOnly drops the answer, so a successful delete yields no value, and a failure keeps the
  // logged error.
  return client::StatusOnly(client::WhenCallFails(
      client::Call(vantorIaasClient->Authentication, &AuthnOps::ServiceBrokerAuthSaDelete, std::move(params),
                   creds::MustBearerToken),
      Logged));
}

std::expected<models::ServiceAccount, Error> VantorIaasAuthsa::Get(const std::string& clientID) {
  auto params = authn::NewServiceBrokerAuthSaGetParams().WithClientID(clientID);
  // Only a successful answer without a payload becomes an empty record; failures keep the API
  // layer's text.
  return client::OrEmpty(
      client::WhenCallFails(client::Call(vantorIaasClient->Authentication, &AuthnOps::ServiceBrokerAuthSaGet,
                                         std::move(params), creds::MustBearerToken),
                            Logged));
}

std::expected<models::ServiceAccounts, Error> VantorIaasAuthsa::List() {
  // List takes no client ID; its parameters are the generated defaults.
  return client::OrEmpty(client::WhenCallFails(
      client::Call(vantorIaasClient->Authentication, &AuthnOps::ServiceBrokerAuthSaGetall,
                   authn::NewServiceBrokerAuthSaGetallParams(), creds::MustBearerToken),
      Logged));
}

std::expected<models::ServiceAccount, Error> VantorIaasAuthsa::Update(
    const std::string& clientID, const std::string& name, const std::vector<std::string>& tenantIDs,
    const std::vector<std::string>& cloudIDs) {
  auto params = authn::NewServiceBrokerAuthSaPutParams().WithClientID(clientID).WithBody(
      Request(name, tenantIDs, cloudIDs));
  // Like Create, the body always carries the name and both lists, so each call sends every field,
  // not only the changed ones.
  return client::OrEmpty(
      client::WhenCallFails(client::Call(vantorIaasClient->Authentication, &AuthnOps::ServiceBrokerAuthSaPut,
                                         std::move(params), creds::MustBearerToken),
                            Logged));
}

}  // namespace quorva::authsa
