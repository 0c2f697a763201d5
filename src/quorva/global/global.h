#pragma once
// Global: the storage types that the configured cloud instance's region offers, and its default,
// for the commands that create images, VM instances and volumes.

#include <memory>
#include <optional>
#include <string_view>

#include "models/region_storage_types.h"
#include "models/storage_type.h"

namespace quorva::global {

// Every type of the region, active or not, in the broker's order, and the last one flagged
// default (whatever its state). Empty and without default when nothing is found.
struct RegionStorage {
  models::RegionStorageTypes types;
  std::optional<models::StorageType> defaultType;
};

class Global {
 public:
  virtual ~Global() = default;

  // The region comes from the account's cloud instances, the types from the broker's table. When
  // the account's cloud instances cannot be read, the account has none, or no cloud instance is
  // configured, the reason is written at error level and the process ends with status 1.
  virtual RegionStorage GetStorageTypeFromCloudRegion(std::string_view accountID) = 0;
};

// The process-wide instance, set by Init.
extern std::shared_ptr<Global> Service;

// Start-up: Service over the process-wide cloud-instance and broker services.
void Init();

}  // namespace quorva::global
