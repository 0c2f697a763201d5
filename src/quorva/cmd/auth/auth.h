#pragma once
// The `auth` group and its sign-in commands.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::auth {

// The `auth` group with its commands.
std::unique_ptr<platform::cli::Command> NewAuthCmd();

// `auth login`.
std::unique_ptr<platform::cli::Command> NewAuthLoginCmd();
// `auth web-login`.
std::unique_ptr<platform::cli::Command> NewAuthWebLoginCmd();
// `auth print-access-token`, `auth print-identity-token` and `auth revoke`.
std::unique_ptr<platform::cli::Command> NewAuthTokenCmd();
std::unique_ptr<platform::cli::Command> NewAuthIDTokenCmd();
std::unique_ptr<platform::cli::Command> NewAuthRevokeCmd();

}  // namespace quorva::cmd::auth
