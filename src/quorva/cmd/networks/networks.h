#pragma once
// The `compute networks` group: the networks of the configured cloud instance and, in the `ports`
// sub-group, the ports of one network.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::networks {

// Builds the group with its commands; main attaches it under `compute`.
std::unique_ptr<platform::cli::Command> NewNetworksCmd();

}  // namespace quorva::cmd::networks
