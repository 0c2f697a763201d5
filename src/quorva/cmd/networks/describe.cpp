// `compute networks describe <NetworkName>`: one network in full.

#include "quorva/cmd/networks/common.h"
#include "quorva/cmd/networks/records.h"
#include "quorva/cmd/networks/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/networks/networks.h"
#include "quorva/util/completion/networks.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::networks {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// Reads the network by name or ID and renders it as a Network record, in yaml unless another
// format is chosen.
std::expected<void, Error> describeNetwork(const std::string& cloudID, const std::string& network) {
  Log.Debugf("Using \"%s\" %s", network, "Network");
  auto net = quorva::networks::Service->Describe(cloudID, network);
  // A failed read returns its error without rendering anything.
  if (!net) return std::unexpected(std::move(net.error()));
  return util::renderer::Render(loadNetworkInstance(*net, cloudID), "yaml");
}

RunResult describe(Command&, const std::vector<std::string>& args) {
  auto cloudID = config::CommandCloudID("describe");
  if (!cloudID) return 1;
  const std::string& network = args[0];
  // A failed read and a failed render both land here with the same message. The message advises
  // checking the name against the networks list.
  if (auto shown = describeNetwork(*cloudID, network); !shown) {
    Log.Error(
        msgs::GetErrorWhileDoingAdvice("describe", network, "Network", shown.error(),
                                       msgs::GetVerifyAdvice("Network", {"quorva compute networks list"})));
    return 1;
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewDescribeCmd() {
  auto cmd = std::make_unique<Command>("describe <NetworkName>");
  cmd->shortText = Localize("QuorvaNetworkDescribeShort", "Describe Network");
  cmd->longText =
      Localize("QuorvaNetworkDescribeLong",
               "Describe Network with details.\n Output format depends on --format option.\n Note that "
               "NetworkID can be used as parameter instead of NetworkName.");
  cmd->args = util::CheckNamedParams({{"NetworkName", "one"}}, {"quorva compute networks list"});
  cmd->validArgsFunction = util::completion::ValidArgsNetworks;
  // describe is assigned directly, since the command has no flags to capture.
  cmd->run = describe;
  return cmd;
}

}  // namespace quorva::cmd::networks
