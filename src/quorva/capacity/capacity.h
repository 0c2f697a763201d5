#pragma once
// The storage-capacity service: how much a cloud instance can still allocate, per storage type or
// per storage pool (sizes in GB). Methods return the bearer-token failure or the operation's own
// error unchanged, print nothing but debug entries and never end the process.

#include <expected>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "models/storage_pool_capacity.h"
#include "models/storage_type_capacity.h"
#include "quorva/errors/error.h"

namespace quorva::capacity {

// The entries of an answer in the service's order; a null entry stays in the list, absent.
using StoragePoolCapacities = std::vector<std::optional<models::StoragePoolCapacity>>;
using StorageTypeCapacities = std::vector<std::optional<models::StorageTypeCapacity>>;

class Capacity {
 public:
  virtual ~Capacity() = default;

  virtual std::expected<StoragePoolCapacities, Error> ListStoragePool(std::string_view cloudID) = 0;
  virtual std::expected<StorageTypeCapacities, Error> ListStorageType(std::string_view cloudID) = 0;
};

// The process-wide capacity service, set by Init.
extern std::shared_ptr<Capacity> Service;

// Start-up: Service over the process-wide API client.
void Init();

}  // namespace quorva::capacity
