#pragma once
// The commands of the `compute sshkeys` group, one file each, and what they share.

#include <memory>
#include <string_view>

#include "platform/cli/command.h"

namespace quorva::cmd::sshkeys {

std::unique_ptr<platform::cli::Command> NewCreateCmd();
std::unique_ptr<platform::cli::Command> NewDeleteCmd();
std::unique_ptr<platform::cli::Command> NewDescribeCmd();
std::unique_ptr<platform::cli::Command> NewListCmd();
std::unique_ptr<platform::cli::Command> NewUpdateCmd();

// The object type named in the verbs' texts.
inline constexpr std::string_view kObjType = "SSHKey";

}  // namespace quorva::cmd::sshkeys
