#pragma once
// `compute snapshots`: the snapshots of the configured cloud instance's VM instances.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::snapshots {

// The group with every verb.
std::unique_ptr<platform::cli::Command> NewSnapshotsCmd();

std::unique_ptr<platform::cli::Command> NewCreateCmd();
std::unique_ptr<platform::cli::Command> NewDeleteCmd();
std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewListCmd();
std::unique_ptr<platform::cli::Command> NewRestoreCmd();
std::unique_ptr<platform::cli::Command> NewUpdateCmd();

}  // namespace quorva::cmd::snapshots
