#pragma once
// The commands of the `compute volumes transfer` group, one file each.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::volumes::transfer {

std::unique_ptr<platform::cli::Command> NewAcceptCmd();
std::unique_ptr<platform::cli::Command> NewCreateCmd();
std::unique_ptr<platform::cli::Command> NewDeleteCmd();
std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewListCmd();

}  // namespace quorva::cmd::volumes::transfer
