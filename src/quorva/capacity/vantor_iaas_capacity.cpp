/*
 * Implements the capacity queries. Each builds parameters for one cloud instance, submits them
 * with creds::ServiceBearerToken as its token rule, and takes the payload with OrEmpty. The list
 * is then moved out of that record, so a missing list or an answer without a payload gives an
 * empty vector.
 */
#include "quorva/capacity/vantor_iaas_capacity.h"

#include "client/quorva_storage_capacity/quorva_storage_capacity_client.h"
#include "quorva/client/call.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"

namespace quorva::capacity {

namespace sc = ::client::quorva_storage_capacity;
using CapacityOps = sc::ClientService;

std::shared_ptr<Capacity> Service;

void Init() {
  Service = std::make_shared<VantorIaasCapacity>(client::APIClient);
}

std::expected<StoragePoolCapacities, Error> VantorIaasCapacity::ListStoragePool(std::string_view cloudID) {
  auto params = sc::NewQuorvaStoragecapacityPoolsGetallParams().WithCloudInstanceID(std::string(cloudID));
  auto pools = client::OrEmpty(client::Call(client->QuorvaStorageCapacity,
                                            &CapacityOps::QuorvaStoragecapacityPoolsGetall, std::move(params),
                                            creds::ServiceBearerToken));
  // Failures, a token failure included, are returned unchanged and not logged.
  if (!pools) return std::unexpected(std::move(pools.error()));
  // Null entries inside the list are kept, as StoragePoolCapacities allows.
  return std::move(pools->StoragePoolsCapacity).value_or(StoragePoolCapacities{});
}

std::expected<StorageTypeCapacities, Error> VantorIaasCapacity::ListStorageType(std::string_view cloudID) {
  auto params = sc::NewQuorvaStoragecapacityTypesGetallParams().WithCloudInstanceID(std::string(cloudID));
  auto types = client::OrEmpty(client::Call(client->QuorvaStorageCapacity,
                                            &CapacityOps::QuorvaStoragecapacityTypesGetall, std::move(params),
                                            creds::ServiceBearerToken));
  if (!types) return std::unexpected(std::move(types.error()));
  return std::move(types->StorageTypesCapacity).value_or(StorageTypeCapacities{});
}

}  // namespace quorva::capacity
