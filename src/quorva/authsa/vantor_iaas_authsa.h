/*
 * Declares the service-account implementation, which holds only the shared API client it was built
 * with. Each override sends one request through that client's Authentication member.
 */
#pragma once
// The service-account service over the generated client of the authentication endpoints.

#include <memory>

#include "client/vantor_iaas_api_client.h"
#include "quorva/authsa/authsa.h"

namespace quorva::authsa {

// Final; Init gives the process-wide Service one instance over client::APIClient.
class VantorIaasAuthsa final : public Authsa {
 public:
  // The client is dereferenced on every call, so it must not be null.
  explicit VantorIaasAuthsa(std::shared_ptr<::client::VantorIaasAPI> client)
      : vantorIaasClient(std::move(client)) {}

  // clientID picks the account; the name and the two ID lists form the request body.
  std::expected<models::ServiceAccount, Error> Create(const std::string& clientID, const std::string& name,
                                                      const std::vector<std::string>& tenantIDs,
                                                      const std::vector<std::string>& cloudIDs) override;
  // Succeeds with no value; the answer is not read.
  std::expected<void, Error> Delete(const std::string& clientID) override;
  std::expected<models::ServiceAccount, Error> Get(const std::string& clientID) override;
  std::expected<models::ServiceAccounts, Error> List() override;
  std::expected<models::ServiceAccount, Error> Update(const std::string& clientID, const std::string& name,
                                                      const std::vector<std::string>& tenantIDs,
                                                      const std::vector<std::string>& cloudIDs) override;

 private:
  std::shared_ptr<::client::VantorIaasAPI> vantorIaasClient;
};

}  // namespace quorva::authsa
