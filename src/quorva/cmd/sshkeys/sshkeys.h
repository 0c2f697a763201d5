#pragma once
// `compute sshkeys`: the SSH keys stored under the configured account.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::sshkeys {

// The group with every verb.
std::unique_ptr<platform::cli::Command> NewSSHKeysCmd();

}  // namespace quorva::cmd::sshkeys
