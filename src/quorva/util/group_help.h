#pragma once
// The handler of a command group that runs on its own: the group's help.

#include "platform/cli/command.h"

namespace quorva::util {

// A handler for a group command that has one of its own: prints the help, ends with status 1.
platform::cli::RunFunc GroupHelpHandler();

}  // namespace quorva::util
