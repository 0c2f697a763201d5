#pragma once
// The storage types that a region offers for new volumes.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "models/region_storage_types.h"
#include "models/storage_types.h"

namespace quorva::logging {
class Logger;
}

namespace quorva::global {

// The names of the storage types whose state is "active" (exactly), in list order; a type without
// a state, and an absent entry, is not active.
std::vector<std::string> GetActiveStoragesTypeFromRegion(const models::RegionStorageTypes& types);

// The key under which a storage-type table holds a region's types: the region itself when the
// table has it; else, when the region ends in a digit 0-9, the region without that one digit
// (us-east1 -> us-east); else the empty key.
std::string StorageTypesKeyForRegion(std::string_view region, const models::StorageTypes& types);

// Receives the default type (empty when none) and the names of the region's active types.
using StorageTypesReceiver =
    std::function<void(const std::string& defaultType, const std::vector<std::string>& types)>;

// The active storage types of a region, sorted by name, and the last active one flagged default.
// An empty region returns without calling receive; a region without an entry gives no default and
// no names. With a logger, the entry and each active type are written at debug level.
void ExtractStorageTypesForRegion(logging::Logger* log, std::string_view region,
                                  const models::StorageTypes& types, const StorageTypesReceiver& receive);

}  // namespace quorva::global
