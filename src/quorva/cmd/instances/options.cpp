/*
 * Defines the flags that the instance commands add and the checks that turn those flags into
 * request parts. The checks run after the command line is parsed and read values only through the
 * Flag they are given. Each check returns its result paired with problem text, and empty text
 * means the result can be used. The network check and builder both split values with networkOf, so
 * the network part the service validates is the same text that goes into the request.
 */
#include "quorva/cmd/instances/options.h"

#include <string_view>

#include "platform/http/headers.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_options.h"
#include "quorva/networks/networks.h"
#include "quorva/sshkeys/sshkeys.h"
#include "quorva/util/completion/networks.h"
#include "quorva/util/completion/sshkeys.h"
#include "quorva/util/completion/volumes.h"

namespace quorva::cmd::instances {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;

std::string networkOf(std::string_view value) {
  return std::string(value.substr(0, value.find(':')));
}

std::vector<models::VVMInstanceAddNetwork> buildNetworks(const std::vector<std::string>& values) {
  Log.Debugf("paramVvmNetworks=%v", values);
  std::vector<models::VVMInstanceAddNetwork> nets;
  // Exactly one element is produced per value, in the order given, so the reserve is exact.
  nets.reserve(values.size());
  for (const auto& value : values) {
    models::VVMInstanceAddNetwork net;
    net.NetworkID = networkOf(value);
    if (const size_t colon = value.find(':'); colon != std::string::npos) {
      const std::string_view rest = std::string_view(value).substr(colon + 1);
      net.IPAddress = std::string(rest.substr(0, rest.find(':')));
    }
    nets.push_back(std::move(net));
  }
  Log.Debugf("vvmParamAddNetworks=%v", nets);
  return nets;
}

Flag& flagCores(Command& cmd) {
  // The default is 2 cores. The key and the English text are passed to Localize, which gives the
  // help text.
  return cmd.Flags().Float(
      "cores", "c", 2,
      Localize("QuorvaInstanceCreateParamCores", "Number of cores to allocate to the VM Instance"));
}

Flag& flagProcType(Command& cmd) {
  return cmd.Flags().String(
      "proctype", "t", "dedicated",
      Localize("QuorvaInstanceCreateParamProctype",
               "Dedicated, Shared or Capped Processing Type (must be one of {\"dedicated\", "
               "\"shared\", \"capped\"})"));
}

Flag& flagMemory(Command& cmd) {
  return cmd.Flags().Float(
      "memory", "m", 4,
      Localize("QuorvaInstanceCreateParamMemory", "Memory size (in GB) to allocate to the VM Instance"));
}

Flag& flagKeypair(Command& cmd) {
  // Complete attaches shell completion of the key names; no value is checked here.
  return cmd.Flags()
      .String("keypair", "k", "", Localize("QuorvaInstanceCreateParamSSHKey", "SSHKeyPair Name"))
      .Complete(util::completion::ValidArgsSSHKeys);
}

Flag& flagVolume(Command& cmd) {
  return cmd.Flags()
      .StringList(
          "volume", "v", {},
          Localize("QuorvaInstanceCreateParamVolumes",
                   "Volumes to assign to the VM Instance (several --volume allowed, note that 'VolumeID' or "
                   "'VolumeName' can be used)"))
      .Complete(util::completion::ValidArgsVolumes);
}

Flag& flagNetwork(Command& cmd) {
  return cmd.Flags()
      .StringList(
          "network", "n", {},
          Localize("QuorvaInstanceCreateParamNetworks",
                   "Networks to assign to the VM Instance, (values must follow the <NetworkName[:IPAddress]> "
                   "form, note that 'NetworkID' can be provided instead of 'NetworkName', 'IPAddress' is "
                   "optional, several --network allowed) (required)"))
      .Complete(util::completion::ValidArgsNetworks);
}

Flag& flagLicenses(Command& cmd) {
  return cmd.Flags().StringList(
      "license", "l", {},
      Localize("QuorvaInstanceCreateParamSoftwareLicenses",
               "Software Licenses (several --license allowed, must be one of \"TarsiKVA\", "
               "\"TarsiLQM\", \"TarsiHXV\", \"TarsiDWS\")"));
}

Flag& flagDwsUsers(Command& cmd) {
  return cmd.Flags().Int(
      "dwsUsers", "d", 0,
      Localize("QuorvaInstanceCreateParamTarsiDWSUsers",
               "Number of TarsiDWS license users (Required if \"TarsiDWS\" license is specified)"));
}

std::pair<std::string, platform::values::OwnText> validateKeypair(const Flag& keypair) {
  const std::string key = keypair.String();
  // No --keypair means no service call and no problem, so the key stays optional.
  if (key.empty()) return {"", {}};
  // The service's error text is folded into the option message together with the value as typed.
  if (auto valid = sshkeys::Service->Valid(key); !valid) {
    return {"", msgs::GetOptionIncorrectValue("--keypair", key, valid.error())};
  }
  return {key, {}};
}

std::pair<std::vector<models::VVMInstanceAddNetwork>, platform::values::OwnText> validateNetworks(
    const Flag& network, const std::string& cloudID) {
  const auto& values = network.StringList();
  for (const auto& value : values) {
    // Only the network part goes to the service, so the address after the colon is not checked
    // here. buildNetworks runs only when every value has passed.
    if (auto valid = networks::Service->Valid(cloudID, networkOf(value)); !valid) {
      return {{}, msgs::GetOptionIncorrectValue("--network", value, valid.error())};
    }
  }
  return {buildNetworks(values), {}};
}

std::pair<models::SoftwareLicenses, std::vector<std::string>> validateLicenses(const Flag& license,
                                                                               const Flag& dwsUsers) {
  const auto& values = license.StringList();
  // The user count is read once and stored only when TarsiDWS is named; otherwise TarsiDWSUsers
  // keeps its default.
  const std::int64_t users = dwsUsers.Int();
  models::SoftwareLicenses licenses;
  for (const auto& value : values) {
    Log.Debugf("softwareLicense=%v", value);
    if (platform::http::EqualFoldAscii(value, "TarsiKVA")) {
      licenses.TarsiKVA = true;
    } else if (platform::http::EqualFoldAscii(value, "TarsiLQM")) {
      licenses.TarsiLQM = true;
    } else if (platform::http::EqualFoldAscii(value, "TarsiHXV")) {
      licenses.TarsiHXV = true;
    } else if (platform::http::EqualFoldAscii(value, "TarsiDWS")) {
      licenses.TarsiDWS = true;
      licenses.TarsiDWSUsers = users;
    }
  }
  // Values are returned as given, unknown words included, so callers can report or log them.
  return {licenses, values};
}

void maybeRequireDWSUsers(const Flag& license, Flag& dwsUsers) {
  for (const auto& value : license.StringList()) {
    if (platform::http::EqualFoldAscii(value, "TarsiDWS")) {
      // Returning at the first match calls Required once even when TarsiDWS is repeated. Without a
      // match, --dwsUsers is left as it was.
      dwsUsers.Required();
      return;
    }
  }
}

}  // namespace quorva::cmd::instances
