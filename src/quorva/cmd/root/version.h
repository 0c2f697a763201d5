#pragma once
// The `version` command: the client's version and build date beside what the service reports.

#include <memory>
#include <string>
#include <string_view>

#include "platform/cli/command.h"

namespace quorva::cmd::root {

// Builds `version`; main attaches it to the root right after building the root.
std::unique_ptr<platform::cli::Command> NewVersionCmd();

// The client's API build: the last blank-separated word of the embedded version line of the API
// description, or "unspecified" when it has none.
std::string ClientAPIVersion(std::string_view specificationLine);

}  // namespace quorva::cmd::root
