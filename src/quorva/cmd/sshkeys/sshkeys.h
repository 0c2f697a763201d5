#pragma once
// `compute sshkeys`: the SSH keys stored under the configured account.

#include <memory>
#include <string_view>

#include "platform/cli/command.h"

namespace quorva::cmd::sshkeys {

// The object type named in the verbs' texts.
inline constexpr std::string_view kObjType = "SSHKey";

// The group with every verb.
std::unique_ptr<platform::cli::Command> NewSSHKeysCmd();

std::unique_ptr<platform::cli::Command> NewCreateCmd();
std::unique_ptr<platform::cli::Command> NewDeleteCmd();
std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewListCmd();
std::unique_ptr<platform::cli::Command> NewUpdateCmd();

}  // namespace quorva::cmd::sshkeys
