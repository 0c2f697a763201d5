#pragma once
// Completion of volume and storage-pool names: the volumes and the storage pools of the configured
// cloud instance.

#include <string_view>
#include <vector>

#include "quorva/util/completion/provider.h"
#include "quorva/volumes/volumes.h"

namespace quorva::util::completion {

// The names of the cloud instance's volumes (no VM instance, no affinity) in the service's order,
// entries without a name left out; nothing without a configured cloud instance or when the list fails.
Fetch VolumesFetch(config::Configure& configure, volumes::Volumes& service);

// The non-empty pool names in the service's order; nothing without a configured cloud instance or
// when the listing fails. The listing takes the token in its "must" form: without one the process
// ends with status 2.
Fetch PoolsFetch(config::Configure& configure, volumes::Volumes& service);

// The providers over the process-wide configuration and volume service.
platform::cli::Completions ValidArgsVolumes(platform::cli::Command& cmd, const std::vector<std::string>& args,
                                            std::string_view toComplete);
platform::cli::Completions ValidArgsPools(platform::cli::Command& cmd, const std::vector<std::string>& args,
                                          std::string_view toComplete);

}  // namespace quorva::util::completion
