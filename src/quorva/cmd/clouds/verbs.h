#pragma once
// The commands of the `compute clouds` group, one file each.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::clouds {

std::unique_ptr<platform::cli::Command> NewCreateCmd();
std::unique_ptr<platform::cli::Command> NewDeleteCmd();
std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewListCmd();
std::unique_ptr<platform::cli::Command> NewListRegionsCmd();
std::unique_ptr<platform::cli::Command> NewSysPoolsCmd();

}  // namespace quorva::cmd::clouds
