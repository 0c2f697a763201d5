#pragma once
// The output records of `compute capacities list`: one storage type, or one storage pool.

#include <cstdint>
#include <optional>
#include <string>

#include "models/storage_pool_capacity.h"
#include "models/storage_type_capacity.h"
#include "platform/values/value.h"

namespace quorva::cmd::capacity {

struct CapacitiesType {
  std::string StorageType;
  std::int64_t MaxAllocationSize = 0;  // GB

  // The type's maximum allocation; nothing when the entry has none or it has no size.
  static std::optional<CapacitiesType> From(const models::StorageTypeCapacity& entry);
  platform::values::Value ToValue() const;
};

struct CapacitiesStoragePool {
  std::string PoolName;
  std::string StorageType;
  std::int64_t MaxAllocationSize = 0;  // GB
  std::int64_t TotalCapacity = 0;      // GB

  // Nothing when the entry has no maximum allocation size.
  static std::optional<CapacitiesStoragePool> From(const models::StoragePoolCapacity& entry);
  platform::values::Value ToValue() const;
};

}  // namespace quorva::cmd::capacity
