/*
 * Declares one factory per verb. Each returns a new Command that the caller owns, and
 * NewVolumeGroupsCmd in vgroups.cpp adds every one of them to the group.
 */
#pragma once
// The commands of the `compute volume-groups` group, one file each.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::vgroups {

std::unique_ptr<platform::cli::Command> NewAddVolumesCmd();
std::unique_ptr<platform::cli::Command> NewCreateCmd();
std::unique_ptr<platform::cli::Command> NewDeleteCmd();
std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewListCmd();
std::unique_ptr<platform::cli::Command> NewRemoveVolumesCmd();
std::unique_ptr<platform::cli::Command> NewUpdateCmd();

// These four act on the replication of a group rather than on its members or attributes.
std::unique_ptr<platform::cli::Command> NewRelationshipCmd();
std::unique_ptr<platform::cli::Command> NewResetCmd();
std::unique_ptr<platform::cli::Command> NewStartCmd();
std::unique_ptr<platform::cli::Command> NewStopCmd();

}  // namespace quorva::cmd::vgroups
