#pragma once
// `compute clouds`: the cloud instances of the configured account, their regions and system pools.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::clouds {

// The group with every verb.
std::unique_ptr<platform::cli::Command> NewCloudsCmd();

}  // namespace quorva::cmd::clouds
