#include "quorva/authsa/vantor_iaas_authsa.h"

#include "client/authentication/authentication_client.h"
#include "quorva/client/api_error.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"

namespace quorva::authsa {

using logging::Log;
namespace authn = ::client::authentication;

std::shared_ptr<Authsa> Service;

void Init() { Service = std::make_shared<VantorIaasAuthsa>(client::APIClient); }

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

std::unexpected<Error> Failure(platform::openapi::Error err) {
  Error e = client::ToError(std::move(err));
  Log.Debugf("error: %v", e.Text());
  return std::unexpected(std::move(e));
}

// The payload of a success, or an empty one when the answer had none.
template <class Result>
auto PayloadOf(const Result& res) {
  using Payload = typename std::remove_cvref_t<decltype(res->Payload)>::value_type;
  return res && res->Payload ? *res->Payload : Payload{};
}

}  // namespace

std::expected<models::ServiceAccount, Error> VantorIaasAuthsa::Create(const std::string& clientID,
                                                                     const std::string& name,
                                                                     const std::vector<std::string>& tenantIDs,
                                                                     const std::vector<std::string>& cloudIDs) {
  auto auth = creds::MustBearerToken();
  auto res = vantorIaasClient->Authentication->ServiceBrokerAuthSaPost(
      authn::NewServiceBrokerAuthSaPostParams().WithClientID(clientID).WithBody(Request(name, tenantIDs, cloudIDs)),
      auth);
  if (!res) return Failure(std::move(res.error()));
  return PayloadOf(*res);
}

std::expected<void, Error> VantorIaasAuthsa::Delete(const std::string& clientID) {
  auto auth = creds::MustBearerToken();
  auto res = vantorIaasClient->Authentication->ServiceBrokerAuthSaDelete(
      authn::NewServiceBrokerAuthSaDeleteParams().WithClientID(clientID), auth);
  if (!res) return Failure(std::move(res.error()));
  return {};
}

std::expected<models::ServiceAccount, Error> VantorIaasAuthsa::Get(const std::string& clientID) {
  auto auth = creds::MustBearerToken();
  auto res = vantorIaasClient->Authentication->ServiceBrokerAuthSaGet(
      authn::NewServiceBrokerAuthSaGetParams().WithClientID(clientID), auth);
  if (!res) return Failure(std::move(res.error()));
  return PayloadOf(*res);
}

std::expected<models::ServiceAccounts, Error> VantorIaasAuthsa::List() {
  auto auth = creds::MustBearerToken();
  auto res = vantorIaasClient->Authentication->ServiceBrokerAuthSaGetall(
      authn::NewServiceBrokerAuthSaGetallParams(), auth);
  if (!res) return Failure(std::move(res.error()));
  return PayloadOf(*res);
}

std::expected<models::ServiceAccount, Error> VantorIaasAuthsa::Update(const std::string& clientID,
                                                                     const std::string& name,
                                                                     const std::vector<std::string>& tenantIDs,
                                                                     const std::vector<std::string>& cloudIDs) {
  auto auth = creds::MustBearerToken();
  auto res = vantorIaasClient->Authentication->ServiceBrokerAuthSaPut(
      authn::NewServiceBrokerAuthSaPutParams().WithClientID(clientID).WithBody(Request(name, tenantIDs, cloudIDs)),
      auth);
  if (!res) return Failure(std::move(res.error()));
  return PayloadOf(*res);
}

}  // namespace quorva::authsa
