// `private-connections list`: every private connection of the cloud instance, a table by default.
// Words after the command are ignored.

#include "platform/cli/args.h"
#include "quorva/cmd/private_connections/verbs.h"
#include "quorva/private_connections/private_connections.h"

namespace quorva::cmd::private_connections {

using platform::cli::Command;

std::unique_ptr<Command> NewListCmd() {
  auto cmd = std::make_unique<Command>("list");
  cmd->shortText = "List Private Connections";
  cmd->longText = "List Private Connections";
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->run = [](Command&, const std::vector<std::string>&) {
    return Finish(Show(quorva::private_connections::Service->List(), "table"));
  };
  return cmd;
}

}  // namespace quorva::cmd::private_connections
