#pragma once
// The `tasks` group: `describe` reads one task from the service, `list` finds the task IDs that
// earlier runs wrote into the local log files.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::tasks {

// Builds the group with its commands; main attaches it to the root.
std::unique_ptr<platform::cli::Command> NewTasksCmd();

}  // namespace quorva::cmd::tasks
