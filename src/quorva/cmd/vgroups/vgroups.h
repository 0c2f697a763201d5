#pragma once
// `compute volume-groups`: the volume groups of the configured cloud instance, their members and
// their replication.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::vgroups {

// The group with every verb.
std::unique_ptr<platform::cli::Command> NewVolumeGroupsCmd();

}  // namespace quorva::cmd::vgroups
