#pragma once
// `compute snapshots`: the snapshots of the configured cloud instance's VM instances.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::snapshots {

// The group with every verb.
std::unique_ptr<platform::cli::Command> NewSnapshotsCmd();

}  // namespace quorva::cmd::snapshots
