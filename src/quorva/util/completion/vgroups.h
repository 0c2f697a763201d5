#pragma once
// Completion of volume-group names: the configured cloud instance's groups.

#include <string_view>
#include <vector>

#include "quorva/util/completion/provider.h"
#include "quorva/vgroups/volume_groups.h"

namespace quorva::util::completion {

// The names in the service's order, groups without a name left out; nothing without a configured
// cloud instance or when the list fails.
Fetch VolumeGroupsFetch(config::Configure& configure, vgroups::VolumeGroups& service);

// The provider over the process-wide configuration and volume-group service.
platform::cli::Completions ValidArgsVolumeGroups(platform::cli::Command& cmd,
                                                 const std::vector<std::string>& args,
                                                 std::string_view toComplete);

}  // namespace quorva::util::completion
