#pragma once
// The `private-connections` group: list the private connections of the configured cloud instance,
// describe one by name or ID, and change its name, bandwidth or whether it is enabled. Its help and
// messages are fixed English texts.

#include <memory>

#include "platform/cli/command.h"

namespace quorva::cmd::private_connections {

// Builds the group with its commands; main attaches it to the root.
std::unique_ptr<platform::cli::Command> NewPrivateConnectionsCmd();

}  // namespace quorva::cmd::private_connections
