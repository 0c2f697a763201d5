#pragma once
// The commands of the `compute capacities` group, one file each.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::capacity {

std::unique_ptr<platform::cli::Command> NewListCmd();

}  // namespace quorva::cmd::capacity
