#pragma once
// What the commands that act on one existing VM instance share: the cloud instance and the check
// that the instance can be read, the outcome of the attachment requests, and the common parts of
// their definitions.

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cli/command.h"
#include "quorva/errors/error.h"

namespace quorva::cmd::instances {

inline constexpr std::string_view kInstance = "VM Instance";

// The configured cloud instance, once the instance can be read; otherwise the failure is written at
// error level (as the GetErrorWhileDoing text of action, with lineEnd after it) and nothing is given.
std::optional<std::string> cloudOfReadableInstance(std::string_view action, const std::string& instance,
                                                   platform::values::OwnArg lineEnd = "");

// An attachment request's answer: the instance it names, where an empty one is a failure too.
std::expected<void, Error> changedInstance(const std::expected<std::string, Error>& answer);

// A command on exactly one instance, named by name or ID, with its texts and completion.
std::unique_ptr<platform::cli::Command> oneInstanceCommand(std::string use, std::string shortText,
                                                           std::string longText);

}  // namespace quorva::cmd::instances
