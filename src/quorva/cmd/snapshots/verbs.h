#pragma once
// The commands of the `compute snapshots` group, one file each.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::snapshots {

std::unique_ptr<platform::cli::Command> NewCreateCmd();
std::unique_ptr<platform::cli::Command> NewDeleteCmd();
std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewListCmd();
std::unique_ptr<platform::cli::Command> NewRestoreCmd();
std::unique_ptr<platform::cli::Command> NewUpdateCmd();

}  // namespace quorva::cmd::snapshots
