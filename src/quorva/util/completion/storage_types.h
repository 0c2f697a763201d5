#pragma once
// Completion of storage types: the active storage types of the configured cloud instance's region.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "models/storage_types.h"
#include "quorva/clouds/clouds.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/util/completion/provider.h"

namespace quorva::util::completion {

using StorageTypesReceiver = std::function<void(const std::string& defaultType, const std::vector<std::string>& types)>;

// Finds the region's entry (the region itself, else the region without a last digit), takes its
// active types in ascending order and the last active one marked default, and hands both to
// receive. An empty region returns at once without calling receive. With a logger, each taken
// type is written at debug level.
void ExtractStorageTypesForRegion(logging::Logger* log, std::string_view region, const models::StorageTypes& types,
                                  const StorageTypesReceiver& receive);

// The active storage types of the configured cloud instance's region, sorted: Describe gives the
// region, GetStorageTypes the types by region.
Fetch StorageTypesFetch(config::Configure& configure, clouds::Clouds& service);

// The provider over the process-wide configuration and cloud-instance service. An empty answer
// is kept like any other.
platform::cli::Completions ValidArgsStorageTypes(platform::cli::Command& cmd, const std::vector<std::string>& args,
                                                 std::string_view toComplete);

}  // namespace quorva::util::completion
