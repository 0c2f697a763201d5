#pragma once
// The commands of the `compute volumes clones` group, one file each.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::volumes::clone {

std::unique_ptr<platform::cli::Command> NewCancelCmd();
std::unique_ptr<platform::cli::Command> NewCreateCmd();
std::unique_ptr<platform::cli::Command> NewDeleteCmd();
std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewExecuteCmd();
std::unique_ptr<platform::cli::Command> NewListCmd();
std::unique_ptr<platform::cli::Command> NewNewCmd();
std::unique_ptr<platform::cli::Command> NewStartCmd();
std::unique_ptr<platform::cli::Command> NewStatusCmd();

}  // namespace quorva::cmd::volumes::clone
