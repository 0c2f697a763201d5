#pragma once
// Completion of snapshot names: the names of the configured cloud instance's snapshots.

#include <string_view>
#include <vector>

#include "quorva/snapshots/snapshots.h"
#include "quorva/util/completion/provider.h"

namespace quorva::util::completion {

// The name of each snapshot of the cloud instance; snapshots without a name are left out.
Fetch SnapshotsFetch(config::Configure& configure, snapshots::Snapshots& service);

// The provider over the process-wide configuration and snapshot service.
platform::cli::Completions ValidArgsSnapshots(platform::cli::Command& cmd,
                                              const std::vector<std::string>& args,
                                              std::string_view toComplete);

}  // namespace quorva::util::completion
