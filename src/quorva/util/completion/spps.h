#pragma once
// Completion of the names of the configured cloud instance's shared processor pools and of their
// placement groups. The handler reads the cloud instance and the token in their "must" form:
// without either, completion ends the process as the commands do.

#include <string>
#include <string_view>
#include <vector>

#include "quorva/spps/spps.h"
#include "quorva/util/completion/provider.h"

namespace quorva::util::completion {

// The pools' names, in the service's order; a failed listing gives nothing.
Fetch SPPsFetch(spps::handler& handler);
// The SPP placement groups' names, likewise.
Fetch SPPPlacementGroupsFetch(spps::handler& handler);

// The providers over the process-wide handler.
platform::cli::Completions ValidArgsSPPs(platform::cli::Command& cmd, const std::vector<std::string>& args,
                                         std::string_view toComplete);
platform::cli::Completions ValidArgsSPPPlacementGroups(platform::cli::Command& cmd,
                                                       const std::vector<std::string>& args,
                                                       std::string_view toComplete);

}  // namespace quorva::util::completion
