#pragma once
// `compute storage-migration`: the jobs that move a VM instance's volumes to another storage pool.
// main attaches the group only while the feature "storage-migration" is on.
//
// Unlike other groups, every command but `list` hands its failure back to the framework, which
// prints it with the command's usage.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::storagemigration {

// Builds the group with its nine commands.
std::unique_ptr<platform::cli::Command> NewStorageMigrationCmd();

}  // namespace quorva::cmd::storagemigration
