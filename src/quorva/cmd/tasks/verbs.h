#pragma once
// The commands of the `tasks` group, one file each.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::tasks {

std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewListCmd();

}  // namespace quorva::cmd::tasks
