// `compute networks ports attach <NetworkName> <port-id> --instance <instance-id>`.

#include "quorva/cmd/networks/common.h"
#include "quorva/cmd/networks/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/networks/networks.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::networks {

using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// Reads the cloud ID first, then requires a non-empty --instance and returns 1 without one. It
// sends a NetworkPortUpdate carrying only that instance ID, with args[0] as the network and
// args[1] as the port, and returns whatever displayOneNetworkPortQuick returns for the call.
RunResult portAttach(Command& cmd, const std::vector<std::string>& args, const Flag& instanceFlag) {
  const std::string cloudID = portCommandCloudID("attach port");
  const std::string instance = instanceFlag.String();
  // An empty instance ID is exactly what detach sends, so attach refuses it rather than detaching.
  if (instance.empty()) {
    logging::Log.Error("error: -i <vvmInstanceID> must be supplied");
    return 1;
  }
  models::NetworkPortUpdate body;
  body.VvmInstanceID = instance;
  return displayOneNetworkPortQuick(
      [&] { return quorva::networks::Service->PortUpdate(cloudID, args[0], args[1], body); });
}

}  // namespace

std::unique_ptr<Command> NewPortAttachCmd() {
  auto cmd = std::make_unique<Command>("attach <NetworkName> <port-id> --instance <instance-id>");
  cmd->shortText = "Attach network port";
  cmd->longText = "Attach network port.";
  // The two one-valued named params are what make args[0] and args[1] present when run reads them.
  cmd->args =
      util::CheckNamedParams({{"NetworkName", "one"}, {"port-id", "one"}}, {"quorva compute networks list"});
  auto& instanceFlag = cmd->Flags().String("instance", "i", "", "Instance ID");
  // The flag is captured by reference so run reads the value parsed at run time, not the empty
  // default seen while building.
  cmd->run = [&instanceFlag](Command& c, const std::vector<std::string>& args) {
    return portAttach(c, args, instanceFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::networks
