#pragma once
// The `compute volumes` group: the data volumes of the configured cloud instance and its storage
// pools.
//
// Sub-groups that other areas build (replication, clones, transfer) join the group in main, right
// after NewVolumesCmd, with one Add each:
//
//   auto volumes = cmd::volumes::NewVolumesCmd();
//   volumes->Add(cmd::replication::NewReplicationCmd());
//   compute->Add(std::move(volumes));
//
// Help lists sub-commands by name, so the order of the Add calls does not matter.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::volumes {

// Builds the group with its own commands; `retype` joins only when the feature storage-retype is
// on (read once, here).
std::unique_ptr<platform::cli::Command> NewVolumesCmd();

// A stand-alone "volumes" command of beta functions, with no sub-command and attached nowhere:
// run, it prints its help and ends the process with status 1.
std::unique_ptr<platform::cli::Command> NewBetaVolumesCmd();

}  // namespace quorva::cmd::volumes
