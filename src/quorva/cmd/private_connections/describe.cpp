// `private-connections describe <name or ID>`: one private connection, YAML by default.

#include "quorva/cmd/private_connections/valid_args.h"
#include "quorva/cmd/private_connections/verbs.h"
#include "quorva/private_connections/private_connections.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::private_connections {

using platform::cli::Command;

namespace {

std::expected<void, Error> describe(const std::string& nameOrID) {
  auto connection = quorva::private_connections::Service->Describe(nameOrID);
  if (!connection) return std::unexpected(std::move(connection.error()));
  return util::renderer::Render(*connection, "yaml");
}

}  // namespace

std::unique_ptr<Command> NewDescribeCmd() {
  auto cmd = std::make_unique<Command>("describe [private_connect_name_or_id]");
  cmd->shortText = "Describe Private Connection";
  cmd->longText = "Describe Private Connection by Name or ID";
  cmd->args = util::CheckNamedParams({{"private_connection_name_or_id", "one"}});
  cmd->validArgsFunction = ValidArgsPrivateConnections;
  cmd->run = [](Command&, const std::vector<std::string>& args) { return Finish(describe(args[0])); };
  return cmd;
}

}  // namespace quorva::cmd::private_connections
