#pragma once
// The storage types that a region offers for new volumes.

#include <string>
#include <vector>

#include "models/region_storage_types.h"

namespace quorva::global {

// The names of the storage types whose state is "active" (exactly), in list order; a type without
// a state, and an absent entry, is not active.
std::vector<std::string> GetActiveStoragesTypeFromRegion(const models::RegionStorageTypes& types);

}  // namespace quorva::global
