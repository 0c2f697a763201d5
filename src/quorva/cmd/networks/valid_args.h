#pragma once
// The completion of network names for the commands that take one.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cli/command.h"
#include "quorva/config/configure.h"
#include "quorva/networks/networks.h"

namespace quorva::cmd::networks {

// The names of the configured cloud instance's networks, in the service's order (references
// without a name left out); nothing without a configured cloud instance or when the list fails.
std::optional<std::vector<std::string>> NetworkNames(config::Configure& configure,
                                                     quorva::networks::Networks& service);

// The completion provider over the process-wide configuration and network service.
platform::cli::Completions ValidArgsNetworks(platform::cli::Command& cmd, const std::vector<std::string>& args,
                                             std::string_view toComplete);

}  // namespace quorva::cmd::networks
