#pragma once
// The storage types that a region offers, as the storage-type completion and the commands that
// pick a default type read them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "models/storage_types.h"
#include "quorva/logging/logger.h"

namespace quorva::util::completion {

using StorageTypesReceiver = std::function<void(const std::string& defaultType, const std::vector<std::string>& types)>;

// Finds the region's entry (the region itself, else the region without a last digit), takes its
// active types in ascending order and the last active one marked default, and hands both to
// receive. An empty region returns at once without calling receive. With a logger, each taken
// type is written at debug level.
void ExtractStorageTypesForRegion(logging::Logger* log, std::string_view region, const models::StorageTypes& types,
                                  const StorageTypesReceiver& receive);

}  // namespace quorva::util::completion
