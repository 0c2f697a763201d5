#pragma once
// Completion of pool and SPP placement-group names of the configured cloud instance.

#include <string>
#include <string_view>
#include <vector>

#include "platform/cli/command.h"

namespace quorva::cmd::spp {

// The names of the pools, with the no-file directive; a failed listing offers nothing.
platform::cli::Completions ValidArgsSPPs(platform::cli::Command& cmd, const std::vector<std::string>& args,
                                         std::string_view toComplete);
// The names of the SPP placement groups, likewise.
platform::cli::Completions ValidArgsSPPPlacementGroups(platform::cli::Command& cmd,
                                                       const std::vector<std::string>& args,
                                                       std::string_view toComplete);

}  // namespace quorva::cmd::spp
