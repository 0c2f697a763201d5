#pragma once
// The commands of the `private-connections` group, one file each, and what they share.

#include <expected>
#include <memory>

#include "platform/cli/command.h"
#include "quorva/errors/error.h"

namespace quorva::cmd::private_connections {

std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewListCmd();
std::unique_ptr<platform::cli::Command> NewUpdateCmd();

// A leaf's end: a failure is written at error level as SanitizeError gives it, with status 1.
platform::cli::RunResult Finish(const std::expected<void, Error>& done);

}  // namespace quorva::cmd::private_connections
