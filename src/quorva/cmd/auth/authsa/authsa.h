#pragma once
// The `auth sa` group: service accounts.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::auth::authsa {

std::unique_ptr<platform::cli::Command> NewAuthsaCmd();

}  // namespace quorva::cmd::auth::authsa
