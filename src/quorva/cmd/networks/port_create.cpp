// `compute networks ports create <net-id> [-d <description>] [-i <ip address>]`.

#include "quorva/cmd/networks/common.h"
#include "quorva/cmd/networks/verbs.h"
#include "quorva/networks/networks.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::networks {

using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// Both flags default to "", so a port created without -d or -i sends empty strings for them. Port
// update is different: it sets Description only when the flag was changed.
RunResult portCreate(Command& cmd, const std::vector<std::string>& args, const Flag& descriptionFlag,
                     const Flag& ipAddressFlag) {
  const std::string cloudID = portCommandCloudID("create port");
  models::NetworkPortCreate body;
  body.Description = descriptionFlag.String();
  body.IPAddress = ipAddressFlag.String();
  return displayOneNetworkPortQuick(
      [&] { return quorva::networks::Service->PortCreate(cloudID, args[0], body); });
}

}  // namespace

std::unique_ptr<Command> NewPortCreateCmd() {
  auto cmd = std::make_unique<Command>("create <net-id> [-d <description>] [-i <ip address>]");
  cmd->shortText = "Create network port";
  cmd->longText = "Create network port.";
  // One named param only, so args[1] is never available here.
  cmd->args = util::CheckNamedParams({{"net-id", "one"}});
  auto& descriptionFlag = cmd->Flags().String("description", "d", "", "Port Description");
  auto& ipAddressFlag = cmd->Flags().String("ipAddress", "i", "", "IP Address");
  // Captured by reference for the same reason as in the other port commands: the values are read
  // after parsing.
  cmd->run = [&descriptionFlag, &ipAddressFlag](Command& c, const std::vector<std::string>& args) {
    return portCreate(c, args, descriptionFlag, ipAddressFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::networks
