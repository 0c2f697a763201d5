#pragma once
// The commands of the `compute instances` group, one file each.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::instances {

std::unique_ptr<platform::cli::Command> NewCreateCmd();

}  // namespace quorva::cmd::instances
