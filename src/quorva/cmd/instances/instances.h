#pragma once
// The `compute instances` group: the VM instances of the configured cloud instance.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::instances {

// Builds the group with its commands; main attaches it under `compute`.
std::unique_ptr<platform::cli::Command> NewInstancesCmd();

}  // namespace quorva::cmd::instances
