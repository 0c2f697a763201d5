#pragma once
// Completion of storage types: the active storage types of the configured cloud instance's region.

#include <string>
#include <string_view>
#include <vector>

#include "quorva/clouds/clouds.h"
#include "quorva/config/configure.h"
#include "quorva/util/completion/provider.h"

namespace quorva::util::completion {

// The active storage types of the configured cloud instance's region, sorted: Describe gives the
// region, GetStorageTypes the types by region. A cloud instance without a region, or an answer
// without types, gives an empty list.
Fetch StorageTypesFetch(config::Configure& configure, clouds::Clouds& service);

// The provider over the process-wide configuration and cloud-instance service. An empty answer
// is kept like any other.
platform::cli::Completions ValidArgsStorageTypes(platform::cli::Command& cmd,
                                                 const std::vector<std::string>& args,
                                                 std::string_view toComplete);

}  // namespace quorva::util::completion
