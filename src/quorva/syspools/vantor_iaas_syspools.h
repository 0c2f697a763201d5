/*
 * Declares the concrete system-pool service, with one shared API-client pointer behind its three
 * interface methods.
 */
#pragma once
// The system-pool service over the generated client of the system-pool endpoint.

#include <memory>

#include "client/vantor_iaas_api_client.h"
#include "quorva/syspools/syspools.h"

namespace quorva::syspools {

class VantorIaasSysPools final : public SysPools {
 public:
  explicit VantorIaasSysPools(std::shared_ptr<::client::VantorIaasAPI> client) : client(std::move(client)) {}

  std::expected<Validity, Error> IsValid(std::string_view cloudID, std::string_view name) override;
  std::expected<std::vector<std::string>, Error> List(std::string_view cloudID) override;
  void MustBeValid(std::string_view cloudID, std::string_view name) override;

 private:
  // Holds the QuorvaSystemPools group that List calls; IsValid reaches it only through List.
  std::shared_ptr<::client::VantorIaasAPI> client;
};

}  // namespace quorva::syspools
