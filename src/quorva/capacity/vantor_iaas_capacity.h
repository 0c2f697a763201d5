#pragma once
// The storage-capacity service over the generated client of the storage-capacity endpoints.

#include <memory>

#include "client/vantor_iaas_api_client.h"
#include "quorva/capacity/capacity.h"

namespace quorva::capacity {

class VantorIaasCapacity final : public Capacity {
 public:
  explicit VantorIaasCapacity(std::shared_ptr<::client::VantorIaasAPI> client) : client(std::move(client)) {}

  std::expected<StoragePoolCapacities, Error> ListStoragePool(std::string_view cloudID) override;
  std::expected<StorageTypeCapacities, Error> ListStorageType(std::string_view cloudID) override;

 private:
  std::shared_ptr<::client::VantorIaasAPI> client;
};

}  // namespace quorva::capacity
