// `compute networks ports detach <net-id> <port-id>`: the port's VM instance set to none.

#include "quorva/cmd/networks/common.h"
#include "quorva/cmd/networks/verbs.h"
#include "quorva/networks/networks.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::networks {

using platform::cli::Command;
using platform::cli::RunResult;

namespace {

RunResult portDetach(Command&, const std::vector<std::string>& args) {
  const std::string cloudID = portCommandCloudID("detach port");
  models::NetworkPortUpdate body;
  body.VvmInstanceID = "";  // sent as an empty text: that detaches the port
  return displayOneNetworkPortQuick(
      [&] { return quorva::networks::Service->PortUpdate(cloudID, args[0], args[1], body); });
}

}  // namespace

std::unique_ptr<Command> NewPortDetachCmd() {
  auto cmd = std::make_unique<Command>("detach <net-id> <port-id>");
  cmd->shortText = "Detach network port";
  cmd->longText = "Detach network port.";
  cmd->args =
      util::CheckNamedParams({{"net-id", "one"}, {"port-id", "one"}}, {"quorva compute networks list"});
  cmd->run = portDetach;
  return cmd;
}

}  // namespace quorva::cmd::networks
