#pragma once
// The rows of `list-pools`: one per storage pool, the storage types of its capacity entries merged.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "models/storage_pool_capacity.h"
#include "platform/values/value.h"

namespace quorva::cmd::volumes {

struct SPool {
  std::string PoolName;
  std::string StorageType;
  std::int64_t MaxAllocationSize = 0;
  std::int64_t TotalCapacity = 0;
  bool ReplicationCapable = false;

  platform::values::Value ToValue() const;
};

// One row per pool name, sorted by name (byte order). The first entry of a pool gives its sizes
// and replication flag; each further entry only adds its storage type, the types kept sorted and
// joined by "," (repeats kept). Null entries are passed over.
std::vector<SPool> aggregatePools(const std::vector<std::optional<models::StoragePoolCapacity>>& pools);

}  // namespace quorva::cmd::volumes
