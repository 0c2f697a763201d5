#pragma once
// The broker service over the generated clients of the broker and storage-type endpoints.

#include <memory>

#include "client/vantor_iaas_api_client.h"
#include "quorva/broker/broker.h"

namespace quorva::broker {

class VantorIaasBroker final : public Broker {
 public:
  explicit VantorIaasBroker(std::shared_ptr<::client::VantorIaasAPI> client) : client(std::move(client)) {}

  std::expected<models::Health, Error> Health() override;
  std::expected<std::optional<models::StorageTypes>, Error> StorageTypes() override;
  std::expected<VersionAnswer, Error> Version() override;

 private:
  std::shared_ptr<::client::VantorIaasAPI> client;
};

}  // namespace quorva::broker
