#pragma once
// The commands of the `compute volumes replication` group, one file each.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::replication {

std::unique_ptr<platform::cli::Command> NewCreateAuxGroupCmd();
std::unique_ptr<platform::cli::Command> NewDisableCmd();
std::unique_ptr<platform::cli::Command> NewEnableCmd();
std::unique_ptr<platform::cli::Command> NewOnboardCmd();

}  // namespace quorva::cmd::replication
