#pragma once
// The `compute events` group: the event journal of the configured cloud instance.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::events {

// Builds the group with its commands; main attaches it under `compute`.
std::unique_ptr<platform::cli::Command> NewEventsCmd();

}  // namespace quorva::cmd::events
