// `compute networks ports update <net-id> <port-id> -d <description>`: only what the user gives is
// sent (-d "" sends an empty description); the attached VM instance is left to attach and detach.

#include "quorva/cmd/networks/common.h"
#include "quorva/cmd/networks/verbs.h"
#include "quorva/networks/networks.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::networks {

using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

RunResult portUpdate(Command& cmd, const std::vector<std::string>& args, const Flag& descriptionFlag) {
  const std::string cloudID = portCommandCloudID("update port");
  models::NetworkPortUpdate body;
  if (descriptionFlag.Changed()) body.Description = descriptionFlag.String();
  return displayOneNetworkPortQuick(
      [&] { return quorva::networks::Service->PortUpdate(cloudID, args[0], args[1], body); });
}

}  // namespace

std::unique_ptr<Command> NewPortUpdateCmd() {
  auto cmd = std::make_unique<Command>("update <net-id> <port-id> -d <description>");
  cmd->shortText = "Update network port";
  cmd->longText = "Update network port.";
  cmd->args =
      util::CheckNamedParams({{"net-id", "one"}, {"port-id", "one"}}, {"quorva compute networks list"});
  auto& descriptionFlag = cmd->Flags().String("description", "d", "", "Port Description");
  cmd->run = [&descriptionFlag](Command& c, const std::vector<std::string>& args) {
    return portUpdate(c, args, descriptionFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::networks
