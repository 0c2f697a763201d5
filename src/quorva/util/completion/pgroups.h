#pragma once
// Completion of placement-group names: the configured cloud instance's placement groups.

#include <string_view>
#include <vector>

#include "quorva/pgroups/pgroups.h"
#include "quorva/util/completion/provider.h"

namespace quorva::util::completion {

// The names in the service's order, groups without a name left out; nothing without a configured
// cloud instance or when the list fails (without a token the listing ends the process).
Fetch PlacementGroupsFetch(config::Configure& configure, pgroups::PGroups& service);

// The provider over the process-wide configuration and placement-group service.
platform::cli::Completions ValidArgsPlacementGroups(platform::cli::Command& cmd,
                                                    const std::vector<std::string>& args,
                                                    std::string_view toComplete);

}  // namespace quorva::util::completion
