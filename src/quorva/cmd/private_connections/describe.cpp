// `private-connections describe <name or ID>`: one private connection, YAML by default.

#include "quorva/cmd/private_connections/verbs.h"
#include "quorva/private_connections/private_connections.h"
#include "quorva/util/completion/private_connections.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::private_connections {

using platform::cli::Command;

// The single argument is the connection's name or ID. The service call and the rendering run
// inside Finish, so either failure is logged in sanitized form with status 1.
std::unique_ptr<Command> NewDescribeCmd() {
  auto cmd = std::make_unique<Command>("describe [private_connect_name_or_id]");
  cmd->shortText = "Describe Private Connection";
  cmd->longText = "Describe Private Connection by Name or ID";
  cmd->args = util::CheckNamedParams({{"private_connection_name_or_id", "one"}});
  cmd->validArgsFunction = util::completion::ValidArgsPrivateConnections;
  cmd->run = [](Command&, const std::vector<std::string>& args) {
    // The output is YAML unless the global format says otherwise.
    return Finish(Show(quorva::private_connections::Service->Describe(args[0]), "yaml"));
  };
  return cmd;
}

}  // namespace quorva::cmd::private_connections
