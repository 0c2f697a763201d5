#pragma once
// `compute pgroups`: the server placement groups of the configured cloud instance and the VM
// instances in them.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::pgroups {

// The group with every verb.
std::unique_ptr<platform::cli::Command> NewPGroupsCmd();

}  // namespace quorva::cmd::pgroups
