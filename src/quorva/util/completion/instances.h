#pragma once
// Completion of VM-instance names: the configured cloud instance's VM instances.

#include <string_view>
#include <vector>

#include "quorva/instances/instances.h"
#include "quorva/util/completion/provider.h"

namespace quorva::util::completion {

// The server names in the service's order, references without one left out; nothing without a
// configured cloud instance or when the list fails.
Fetch InstancesFetch(config::Configure& configure, instances::Instances& service);

// The provider over the process-wide configuration and VM-instance service.
platform::cli::Completions ValidArgsInstances(platform::cli::Command& cmd,
                                              const std::vector<std::string>& args,
                                              std::string_view toComplete);

}  // namespace quorva::util::completion
