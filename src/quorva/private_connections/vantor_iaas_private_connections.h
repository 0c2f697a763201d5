#pragma once
// The private-connection service over the generated client of the private-connection operations.

#include <memory>

#include "client/vantor_iaas_api_client.h"
#include "quorva/config/configure.h"
#include "quorva/private_connections/private_connections.h"

namespace quorva::private_connections {

class vantorIaasPrivateConnections final : public PrivateConnections {
 public:
  // configure gives the cloud instance; the process-wide one unless a test hands another.
  explicit vantorIaasPrivateConnections(std::shared_ptr<::client::VantorIaasAPI> client,
                                        config::Configure& configure = config::Config())
      : client(std::move(client)), configure(configure) {}

  std::expected<PrivateConnection, Error> Describe(const std::string& nameOrID) override;
  std::expected<std::vector<PrivateConnection>, Error> List() override;
  std::expected<PrivateConnection, Error> Update(const std::string& nameOrID,
                                                 const models::PrivateConnectionUpdate& body) override;

 private:
  std::shared_ptr<::client::VantorIaasAPI> client;
  config::Configure& configure;
};

}  // namespace quorva::private_connections
