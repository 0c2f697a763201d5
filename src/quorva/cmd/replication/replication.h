#pragma once
// `compute volumes replication`: replication of single volumes, the auxiliary group that mirrors a
// group of another cloud instance, and the onboarding of auxiliary volumes.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::replication {

// The group with every verb.
std::unique_ptr<platform::cli::Command> NewReplicationCmd();

}  // namespace quorva::cmd::replication
