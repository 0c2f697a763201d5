#pragma once
// The commands of the `auth` group, one file each.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::auth {

// `auth login`.
std::unique_ptr<platform::cli::Command> NewAuthLoginCmd();
// `auth web-login`.
std::unique_ptr<platform::cli::Command> NewAuthWebLoginCmd();
// `auth print-access-token`, `auth print-identity-token` and `auth revoke`.
std::unique_ptr<platform::cli::Command> NewAuthTokenCmd();
std::unique_ptr<platform::cli::Command> NewAuthIDTokenCmd();
std::unique_ptr<platform::cli::Command> NewAuthRevokeCmd();

}  // namespace quorva::cmd::auth
