#pragma once
// The `auth` group and its sign-in commands.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::auth {

// The `auth` group with its commands.
std::unique_ptr<platform::cli::Command> NewAuthCmd();

}  // namespace quorva::cmd::auth
