#pragma once
// The commands of the `compute volumes` group, one file each.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::volumes {

std::unique_ptr<platform::cli::Command> NewCreateCmd();
std::unique_ptr<platform::cli::Command> NewDeleteCmd();
std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewListCmd();
std::unique_ptr<platform::cli::Command> NewListPoolsCmd();
std::unique_ptr<platform::cli::Command> NewUpdateCmd();
std::unique_ptr<platform::cli::Command> NewRetypeCmd();
// Built with its flags, but no group holds it: it cannot be run.
std::unique_ptr<platform::cli::Command> NewSetBootCmd();

}  // namespace quorva::cmd::volumes
