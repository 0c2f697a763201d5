/*
 * Declares one factory per `compute instances` verb, each returning a command owned by the caller.
 * Reset, shutdown, start and stop are built on the shared action command. Update defines its own
 * flags and run step.
 */
#pragma once
// The commands of the `compute instances` group, one file each.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::instances {

std::unique_ptr<platform::cli::Command> NewCreateCmd();
std::unique_ptr<platform::cli::Command> NewCloneCmd();
std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewDumpRestartCmd();
std::unique_ptr<platform::cli::Command> NewListCmd();
std::unique_ptr<platform::cli::Command> NewRebootCmd();
std::unique_ptr<platform::cli::Command> NewResetCmd();
std::unique_ptr<platform::cli::Command> NewShutdownCmd();
std::unique_ptr<platform::cli::Command> NewStartCmd();
std::unique_ptr<platform::cli::Command> NewStopCmd();
// NewUpdateCmd decides while building, from the spp preference, whether --virtualCores exists at
// all.
std::unique_ptr<platform::cli::Command> NewUpdateCmd();
std::unique_ptr<platform::cli::Command> NewCaptureCmd();
std::unique_ptr<platform::cli::Command> NewAttachNetworkCmd();
std::unique_ptr<platform::cli::Command> NewDetachNetworkCmd();
std::unique_ptr<platform::cli::Command> NewAttachVolumeCmd();
std::unique_ptr<platform::cli::Command> NewDetachVolumeCmd();
std::unique_ptr<platform::cli::Command> NewDeleteCmd();
std::unique_ptr<platform::cli::Command> NewConsoleCmd();

}  // namespace quorva::cmd::instances
