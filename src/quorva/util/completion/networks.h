#pragma once
// Completion of network names: the configured cloud instance's networks.

#include <string_view>
#include <vector>

#include "quorva/networks/networks.h"
#include "quorva/util/completion/provider.h"

namespace quorva::util::completion {

// The names in the service's order, references without a name left out; nothing without a
// configured cloud instance or when the list fails.
Fetch NetworksFetch(config::Configure& configure, networks::Networks& service);

// The provider over the process-wide configuration and network service.
platform::cli::Completions ValidArgsNetworks(platform::cli::Command& cmd,
                                             const std::vector<std::string>& args,
                                             std::string_view toComplete);

}  // namespace quorva::util::completion
