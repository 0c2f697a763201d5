// `compute networks ports list <net-id>`.

#include "quorva/cmd/networks/common.h"
#include "quorva/cmd/networks/records.h"
#include "quorva/cmd/networks/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/networks/networks.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::networks {

using logging::Log;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// A service failure exits 2. Each port is converted with loadNetworkPortsQuick and rendered, and a
// render failure exits 1. An empty port list still passes an empty rows vector to Render.
RunResult portList(Command&, const std::vector<std::string>& args) {
  const std::string cloudID = portCommandCloudID("list ports");
  auto ports = quorva::networks::Service->PortList(cloudID, args[0]);
  if (!ports) {
    Log.Error(ports.error());
    return 2;
  }
  std::vector<NetworkPortsQuick> rows;
  for (const auto& port : *ports) rows.push_back(loadNetworkPortsQuick(port));
  // The format is fixed to "table". No output-format flag is read by this command.
  if (auto shown = util::renderer::Render(rows, "table"); !shown) {
    Log.Errorf("error displaying results: %v", shown.error());
    return 1;
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewPortListCmd() {
  auto cmd = std::make_unique<Command>("list <net-id>");
  cmd->shortText = "List network ports";
  cmd->longText = "List network ports.";
  cmd->args = util::CheckNamedParams({{"net-id", "one"}});
  cmd->run = portList;
  return cmd;
}

}  // namespace quorva::cmd::networks
