#pragma once
// The SSH-key service over the generated client of the tenant SSH-key endpoints.

#include <memory>

#include "client/vantor_iaas_api_client.h"
#include "platform/openapi/request.h"
#include "quorva/sshkeys/sshkeys.h"

namespace quorva::sshkeys {

class VantorIaasSSHkeys final : public SSHkeys {
 public:
  explicit VantorIaasSSHkeys(std::shared_ptr<::client::VantorIaasAPI> client) : client(std::move(client)) {}

  std::expected<models::SSHKey, Error> Create(const models::SSHKey& key, std::string_view accountID) override;
  std::expected<void, Error> Delete(std::string_view name, std::string_view accountID) override;
  std::expected<models::SSHKey, Error> Describe(std::string_view name, std::string_view accountID) override;
  std::expected<models::SSHKey, Error> Get(std::string_view name, std::string_view accountID) override;
  std::expected<std::vector<models::SSHKey>, Error> List(std::string_view accountID) override;
  std::expected<models::SSHKey, Error> Update(std::string_view name, const models::SSHKey& key,
                                              std::string_view accountID) override;
  std::expected<void, Error> Valid(std::string_view name) override;

 private:
  // The one read of a key that Describe, Get and Valid share.
  std::expected<models::SSHKey, Error> getSSHKey(std::string_view name, std::string_view accountID);

  std::shared_ptr<::client::VantorIaasAPI> client;
};

}  // namespace quorva::sshkeys
