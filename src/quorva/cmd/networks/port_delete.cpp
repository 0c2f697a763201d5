// `compute networks ports delete <net-id> <port-id>`: after a confirmation unless --quiet.

#include "quorva/cmd/networks/common.h"
#include "quorva/cmd/networks/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/networks/networks.h"
#include "quorva/util/named_params.h"
#include "quorva/util/prompt.h"

namespace quorva::cmd::networks {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// Unless --quiet is set, the user is asked first, and a declined prompt returns 0 without calling
// the service. A service failure logs the error and returns 3. Success logs a message and returns
// 0.
RunResult portDelete(Command& cmd, const std::vector<std::string>& args, const Flag& quietFlag) {
  const std::string cloudID = portCommandCloudID("delete port");
  // args[1] is the port ID and args[0] the network. Only the port appears in the prompt and
  // messages.
  const std::string& port = args[1];
  // A refusal and a deletion both exit 0, so the exit code alone cannot tell them apart.
  if (!quietFlag.Bool() && !util::ConfirmActionOnResourceTypeAndResource("deletion", "network port", port)) {
    return 0;
  }
  if (auto gone = quorva::networks::Service->PortDelete(cloudID, args[0], port); !gone) {
    Log.Errorf("cannot delete network port: %v", gone.error());
    return 3;
  }
  // This line is reached only after PortDelete reported success.
  Log.Infof("Deleting \"%s\" network port", port);
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewPortDeleteCmd() {
  auto cmd = std::make_unique<Command>("delete <net-id> <port-id>");
  cmd->shortText = "Delete network port";
  cmd->longText = "Delete network port";
  cmd->args =
      util::CheckNamedParams({{"net-id", "one"}, {"port-id", "one"}}, {"quorva compute networks list"});
  // --quiet / -q defaults to false, so confirmation is the normal path.
  auto& quietFlag = cmd->Flags().Bool("quiet", "q", false, "Delete without confirmation");
  cmd->run = [&quietFlag](Command& c, const std::vector<std::string>& args) {
    return portDelete(c, args, quietFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::networks
