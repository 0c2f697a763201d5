// `compute networks ports describe <net-id> <port-id>`.

#include "quorva/cmd/networks/common.h"
#include "quorva/cmd/networks/verbs.h"
#include "quorva/networks/networks.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::networks {

using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// args[0] names the network and args[1] the port. The Command parameter is unused.
RunResult portDescribe(Command&, const std::vector<std::string>& args) {
  const std::string cloudID = portCommandCloudID("describe ports");
  return displayOneNetworkPortQuick(
      [&] { return quorva::networks::Service->PortDescribe(cloudID, args[0], args[1]); });
}

}  // namespace

std::unique_ptr<Command> NewPortDescribeCmd() {
  auto cmd = std::make_unique<Command>("describe <net-id> <port-id>");
  cmd->shortText = "Describe network ports";
  cmd->longText = "Describe network ports.";
  cmd->args =
      util::CheckNamedParams({{"net-id", "one"}, {"port-id", "one"}}, {"quorva compute networks list"});
  // With no flags to capture, the plain function matches run's signature and needs no lambda.
  cmd->run = portDescribe;
  return cmd;
}

}  // namespace quorva::cmd::networks
