#include "quorva/capacity/vantor_iaas_capacity.h"

#include "client/quorva_storage_capacity/quorva_storage_capacity_client.h"
#include "quorva/client/api_error.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"

namespace quorva::capacity {

namespace sc = ::client::quorva_storage_capacity;

std::shared_ptr<Capacity> Service;

void Init() {
  Service = std::make_shared<VantorIaasCapacity>(client::APIClient);
}

std::expected<StoragePoolCapacities, Error> VantorIaasCapacity::ListStoragePool(std::string_view cloudID) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = sc::NewQuorvaStoragecapacityPoolsGetallParams().WithCloudInstanceID(std::string(cloudID));
  auto res = client->QuorvaStorageCapacity->QuorvaStoragecapacityPoolsGetall(std::move(params), *authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  if (!*res || !(*res)->Payload) return StoragePoolCapacities{};
  return (*res)->Payload->StoragePoolsCapacity.value_or(StoragePoolCapacities{});
}

std::expected<StorageTypeCapacities, Error> VantorIaasCapacity::ListStorageType(std::string_view cloudID) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = sc::NewQuorvaStoragecapacityTypesGetallParams().WithCloudInstanceID(std::string(cloudID));
  auto res = client->QuorvaStorageCapacity->QuorvaStoragecapacityTypesGetall(std::move(params), *authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  if (!*res || !(*res)->Payload) return StorageTypeCapacities{};
  return (*res)->Payload->StorageTypesCapacity.value_or(StorageTypeCapacities{});
}

}  // namespace quorva::capacity
