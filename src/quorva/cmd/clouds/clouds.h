#pragma once
// `compute clouds`: the cloud instances of the configured account, their regions and system pools.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::clouds {

// The group with every verb.
std::unique_ptr<platform::cli::Command> NewCloudsCmd();

std::unique_ptr<platform::cli::Command> NewCreateCmd();
std::unique_ptr<platform::cli::Command> NewDeleteCmd();
std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewListCmd();
std::unique_ptr<platform::cli::Command> NewListRegionsCmd();
std::unique_ptr<platform::cli::Command> NewSysPoolsCmd();

}  // namespace quorva::cmd::clouds
