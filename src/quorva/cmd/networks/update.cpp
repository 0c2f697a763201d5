// `compute networks update <NetworkName>`: a new name, gateway, DNS servers or address ranges.

#include "platform/cli/execute.h"
#include "quorva/cmd/networks/common.h"
#include "quorva/cmd/networks/ranges.h"
#include "quorva/cmd/networks/records.h"
#include "quorva/cmd/networks/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_options.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/networks/networks.h"
#include "quorva/util/completion/networks.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::networks {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// The changed network, rendered at debug level only; a rendering failure fails the command.
std::expected<models::Network, Error> updateNetwork(const std::string& cloudID, const std::string& network,
                                                    const models::NetworkUpdate& body) {
  // Everything in this function logs at debug level only; update() alone reports the outcome to
  // the user.
  Log.Debug("updateNetwork");
  // The format of the debug rendering below, checked before the change is sent.
  if (auto known = util::renderer::CheckFormat("yaml"); !known) return std::unexpected(known.error());
  // This call runs only after the format check has passed, so an unknown format never sends a
  // change.
  auto net = quorva::networks::Service->Update(cloudID, network, body);
  if (!net) {
    Log.Debug(net.error());
    // The failed result is returned unchanged, and update() logs its error.
    return net;
  }
  // A reply without a NetworkID is logged with an empty ID.
  Log.Debugf("%s updated ID: %v\n", "Network", net->NetworkID.value_or(""));
  // This runs after Update has already succeeded, so a failure here makes the command exit 1 for a
  // network the service has already changed.
  if (auto shown = renderNetworkToDebugLog(*net, cloudID); !shown) {
    return std::unexpected(shown.error());
  }
  return net;
}

RunResult update(Command& cmd, const std::vector<std::string>& args, const Flag& dnsFlag,
                 const Flag& gatewayFlag, const Flag& rangeFlag, const Flag& nameFlag) {
  // Without a cloud ID, the command exits 1 and adds no message of its own.
  auto cloudID = config::CommandCloudID("update");
  if (!cloudID) return 1;
  const std::string& network = args[0];
  const auto& dns = dnsFlag.StringList();
  const std::string gateway = gatewayFlag.String();
  const std::string range = rangeFlag.String();
  const std::string name = nameFlag.String();
  // An empty value counts as not given, so `-g ""` or `-n ""` cannot clear a field. With nothing
  // given, the command logs the four option names, prints its help, and exits 1.
  if (dns.empty() && gateway.empty() && range.empty() && name.empty()) {
    Log.Error(msgs::GetErrorAtLeastOneChangeReq({"dns", "gateway", "range", "name"}));
    platform::cli::StdStreams().out(cmd.HelpString());
    return 1;
  }
  models::NetworkUpdate body;
  if (!range.empty()) {
    // skipEmpty is true, so --range "," parses to an empty list. It passes the check above but
    // adds no ranges, and with no other flag the body is sent with no changes set.
    auto ranges = ParseRanges(range, /*skipEmpty=*/true);
    if (!ranges) {
      // The parser's own error text is embedded in the localized failure message.
      Log.Error(msgs::GetErrorWhileDoing("update", network, "Network", ranges.error()));
      return 1;
    }
    // The field is set only for a non-empty list, so an all-empty --range leaves it unset instead
    // of sending an empty list.
    if (!ranges->empty()) body.IPAddressRanges = std::move(*ranges);
  }
  // Each repeated --dns adds one entry. Any given list replaces the field as a whole.
  if (!dns.empty()) body.DNSServers = dns;
  if (!gateway.empty()) body.Gateway = gateway;
  if (!name.empty()) body.Name = name;
  // Fields not set above stay absent in the body.
  auto net = updateNetwork(*cloudID, network, body);
  if (!net) {
    Log.Errorf("%v\n", net.error());
    return 1;
  }
  // The message names the network as typed. After --name new, it still shows the old name or the
  // ID that was given.
  Log.Info(msgs::GetUpdated(network, "Network"));
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewUpdateCmd() {
  auto cmd = std::make_unique<Command>("update <NetworkName>");
  cmd->shortText = Localize("QuorvaNetworkUpdateShort", "Update a Network");
  cmd->longText =
      Localize("QuorvaNetworkUpdateLong",
               "Update a Network for a Cloud.\n Note that NetworkID can be used as parameter instead of "
               "NetworkName.");
  cmd->args = util::CheckNamedParams({{"NetworkName", "one"}}, {"quorva compute networks list"});
  // Shell completion offers network names only, even though an ID is also accepted.
  cmd->validArgsFunction = util::completion::ValidArgsNetworks;
  auto& flags = cmd->Flags();
  auto& gatewayFlag =
      flags.String("gateway", "g", "", Localize("QuorvaNetworkUpdateParamGateway", "Gateway"));
  // A StringList flag, so --dns may be repeated and each occurrence adds one entry.
  auto& dnsFlag = flags.StringList(
      "dns", "d", {}, Localize("QuorvaNetworkUpdateParamDNS", "DNS Server (several --dns allowed)"));
  auto& rangeFlag = flags.String(
      "range", "r", "",
      Localize("QuorvaNetworkUpdateParamRange", "IP address ranges, format: startIP-endIP[,startIP-endIP]"));
  auto& nameFlag =
      flags.String("name", "n", "", Localize("QuorvaNetworkUpdateParamName", "New name of network"));
  // All four flags are captured by reference so their parsed values are read when the command
  // runs.
  cmd->run = [&dnsFlag, &gatewayFlag, &rangeFlag, &nameFlag](Command& c,
                                                             const std::vector<std::string>& args) {
    return update(c, args, dnsFlag, gatewayFlag, rangeFlag, nameFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::networks
