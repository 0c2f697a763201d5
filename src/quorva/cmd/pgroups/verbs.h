#pragma once
// The commands of the `compute pgroups` group, one file each.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::pgroups {

std::unique_ptr<platform::cli::Command> NewAddCmd();
std::unique_ptr<platform::cli::Command> NewCreateCmd();
std::unique_ptr<platform::cli::Command> NewDeleteCmd();
std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewListCmd();
std::unique_ptr<platform::cli::Command> NewRemoveCmd();

}  // namespace quorva::cmd::pgroups
