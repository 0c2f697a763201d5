// `compute instances attach-network <InstanceName> --network <NetworkName[:IPAddress]>`: one network,
// optionally with a fixed address, attached by one request.

#include "quorva/cmd/instances/options.h"
#include "quorva/cmd/instances/target.h"
#include "quorva/cmd/instances/verbs.h"
#include "quorva/instances/instances.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/util/completion/networks.h"

namespace quorva::cmd::instances {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// Runs attach-network: reads --network, turns it into one request body, checks the instance to get
// its cloud ID, sends AttachNetwork and writes a success line. Each failure writes at most one
// error entry here and gives exit code 1. Success gives 0. NewAttachNetworkCmd wires this function
// to the command and supplies the flag it reads.
RunResult attachNetwork(Command& cmd, const std::vector<std::string>& args, const Flag& networkFlag) {
  const std::string& instance = args[0];
  // The value is read at run time, after parsing. The flag is required, so this is the raw
  // NetworkName[:IPAddress] text as typed.
  const std::string value = networkFlag.String();
  Log.Debugf("paramNetwork=%s", value);
  // The network, and the address between the first and a second colon (not sent when empty).
  const models::VVMInstanceAddNetwork body = buildNetworks({value}).front();

  // No request is sent unless the instance check gives a cloud ID. Without one the run ends with
  // 1, and this function writes no further entry.
  auto cloudID = cloudOfReadableInstance("attach-network", instance);
  if (!cloudID) return 1;
  if (auto attached = changedInstance(quorva::instances::Service->AttachNetwork(*cloudID, instance, body));
      !attached) {
    Log.Error(msgs::GetErrorWhileDoing("attach-network", instance, kInstance, attached.error()));
    return 1;
  }
  if (value.find(':') == std::string::npos) {
    Log.Info(Localize("AttachedNetwork", "\"{{.Network}}\" Network attached to \"{{.VM}}\" VM Instance",
                      {{"Network", value}, {"VM", instance}}));
  } else {
    Log.Info(Localize("AttachedNetworkWithIP",
                      "\"{{.Network}}\" Network (\"{{.IP}}\" IP) attached to \"{{.VM}}\" VM Instance",
                      {{"Network", body.NetworkID.value_or("")}, {"IP", body.IPAddress}, {"VM", instance}}));
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewAttachNetworkCmd() {
  auto cmd = oneInstanceCommand(
      "attach-network <InstanceName> --network <NetworkName[:IPAddress]>",
      Localize("QuorvaInstanceAttachNetworkShort", "Attach a Network to a VM Instance"),
      Localize(
          "QuorvaInstanceAttachNetworkLong",
          "Attach a Network to a VM Instance in Norvan Vantor Cloud.\n Note that InstanceID can be used as "
          "parameter instead of InstanceName."));
  auto& networkFlag =
      cmd->Flags()
          .String("network", "n", "",
                  Localize(
                      "QuorvaInstanceAttachNetworkParam",
                      "Network to attach to the VM Instance (value must follow the <NetworkName[:IPAddress]> "
                      "form, note that 'NetworkID' can be provided instead of 'NetworkName', 'IPAddress' is "
                      "optional) (required)"))
          .Required()
          .Complete(util::completion::ValidArgsNetworks);
  // The flag is captured by reference, so its value is read when the command runs, not when the
  // command is built.
  cmd->run = [&networkFlag](Command& c, const std::vector<std::string>& args) {
    return attachNetwork(c, args, networkFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::instances
