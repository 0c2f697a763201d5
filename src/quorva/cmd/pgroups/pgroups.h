#pragma once
// `compute pgroups`: the server placement groups of the configured cloud instance and the VM
// instances in them.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::pgroups {

// The group with every verb.
std::unique_ptr<platform::cli::Command> NewPGroupsCmd();

std::unique_ptr<platform::cli::Command> NewAddCmd();
std::unique_ptr<platform::cli::Command> NewCreateCmd();
std::unique_ptr<platform::cli::Command> NewDeleteCmd();
std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewListCmd();
std::unique_ptr<platform::cli::Command> NewRemoveCmd();

}  // namespace quorva::cmd::pgroups
