// `compute networks create <NetworkName> --cidr <CIDR> --range <startIP-endIP[,...]>`.

#include "quorva/cmd/networks/common.h"
#include "quorva/cmd/networks/ranges.h"
#include "quorva/cmd/networks/records.h"
#include "quorva/cmd/networks/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/networks/networks.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"
#include "quorva/util/validations.h"

namespace quorva::cmd::networks {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// The new network, rendered at debug level only; a rendering failure fails the command.
std::expected<models::Network, Error> createNetwork(const std::string& cloudID,
                                                    const models::NetworkCreate& body) {
  Log.Debug("createNetwork");
  // The format of the debug rendering below, checked before the change is sent.
  if (auto known = util::renderer::CheckFormat("yaml"); !known) return std::unexpected(known.error());
  // The request is only sent after the yaml format passed, so a bad format never creates a
  // network.
  auto net = quorva::networks::Service->Create(cloudID, body);
  if (!net) {
    // The service error goes to debug level only; create logs it again at error level.
    Log.Debug(net.error());
    return net;
  }
  // A missing NetworkID shows as an empty string, both here and in the final success message.
  Log.Debugf("%s created with ID: %v\n", "Network", net->NetworkID.value_or(""));
  if (auto shown = renderNetworkToDebugLog(*net, cloudID); !shown) {
    return std::unexpected(shown.error());
  }
  return net;
}

// Validates the CIDR, then the ranges, before any request. The first bad one logs its error and
// returns 1.
RunResult create(Command& cmd, const std::vector<std::string>& args, const Flag& cidrFlag,
                 const Flag& rangeFlag, const Flag& dnsFlag, const Flag& gatewayFlag) {
  auto cloudID = config::CommandCloudID("create");
  if (!cloudID) return 1;
  const std::string& name = args[0];
  const std::string cidr = cidrFlag.String();
  if (auto valid = util::ValidateCIDR(cidr); !valid) {
    Log.Error(valid.error());
    return 1;
  }
  // Ranges are parsed with skipEmpty off. A parse error is reported with the network name.
  auto ranges = ParseRanges(rangeFlag.String(), /*skipEmpty=*/false);
  if (!ranges) {
    Log.Error(msgs::GetErrorWhileDoing("create", name, "Network", ranges.error()));
    return 1;
  }
  models::NetworkCreate body;
  body.Cidr = cidr;
  // --dns may be repeated, each value becoming an entry of DNSServers. The gateway is copied even
  // when empty.
  body.DNSServers = dnsFlag.StringList();
  body.Gateway = gatewayFlag.String();
  body.IPAddressRanges = std::move(*ranges);
  body.Name = name;
  // Every network made by this command is of type vlan, since no flag chooses another.
  body.Type = "vlan";
  auto net = createNetwork(*cloudID, body);
  if (!net) {
    // Any failure of createNetwork ends here with 1, whether from the format check, the service or
    // the debug render.
    Log.Errorf("%v\n", net.error());
    return 1;
  }
  // Success names the new network by its given name and the ID the service returned.
  Log.Info(msgs::GetCreated(name, "Network", net->NetworkID.value_or("")));
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewCreateCmd() {
  auto cmd =
      std::make_unique<Command>("create <NetworkName> --cidr <CIDR> --range <startIP-endIP[,startIP-endIP]>");
  cmd->shortText = Localize("QuorvaNetworkCreateShort", "Create a Network");
  cmd->longText = Localize("QuorvaNetworkCreateLong", "Create a Network for a Cloud.");
  cmd->args = util::CheckNamedParams({{"NetworkName", "one"}});
  auto& flags = cmd->Flags();
  // --cidr and --range are both marked required on the flag set. --gateway and --dns are optional.
  auto& cidrFlag = flags
                       .String("cidr", "c", "",
                               Localize("QuorvaNetworkCreateParamCidr",
                                        "Network in CIDR notation (192.168.0.0/24) (required)"))
                       .Required();
  auto& gatewayFlag =
      flags.String("gateway", "g", "", Localize("QuorvaNetworkCreateParamGateway", "Gateway"));
  auto& dnsFlag = flags.StringList(
      "dns", "d", {}, Localize("QuorvaNetworkCreateParamDNS", "DNS Server (several --dns allowed)"));
  auto& rangeFlag =
      flags
          .String("range", "r", "",
                  Localize("QuorvaNetworkCreateParamRange",
                           "IP address ranges, format: startIP-endIP[,startIP-endIP] (required)"))
          .Required();
  // The lambda keeps references to the flags, whose values are read only when the command runs.
  cmd->run = [&cidrFlag, &rangeFlag, &dnsFlag, &gatewayFlag](Command& c,
                                                             const std::vector<std::string>& args) {
    return create(c, args, cidrFlag, rangeFlag, dnsFlag, gatewayFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::networks
