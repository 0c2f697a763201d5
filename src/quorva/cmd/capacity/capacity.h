#pragma once
// `compute capacities`: how much storage the configured cloud instance can still allocate.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::capacity {

// The group with its one command.
std::unique_ptr<platform::cli::Command> NewCapacityCmd();

}  // namespace quorva::cmd::capacity
