#pragma once
// The commands of the `compute events` group, one file each, and what they share.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cli/command.h"

namespace quorva::cmd::events {

std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewListCmd();

// A date as the user typed it, in the service's form: RFC 3339 to the second ("" stays ""). A date
// that cannot be read is written at error level and ends the process with status 1.
std::string normalizeTime(std::string_view text);

}  // namespace quorva::cmd::events
