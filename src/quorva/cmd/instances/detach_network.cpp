// `compute instances detach-network <InstanceName> --network <NetworkName>`: the attachment with the
// given MAC address, or, after a confirmation, every attachment of the network.

#include "quorva/cmd/instances/target.h"
#include "quorva/cmd/instances/verbs.h"
#include "quorva/instances/instances.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/prelocalized.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/util/completion/networks.h"
#include "quorva/util/prompt.h"

namespace quorva::cmd::instances {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// Detaches one attachment when --macAddress is set, or every attachment of the network otherwise;
// only the second case asks for confirmation, and a declined prompt logs a warning and ends with
// 0, not 1.
RunResult detachNetwork(Command& cmd, const std::vector<std::string>& args, const Flag& networkFlag,
                        const Flag& macAddressFlag, const Flag& quietFlag) {
  const std::string& instance = args[0];
  const std::string network = networkFlag.String();
  const std::string macAddress = macAddressFlag.String();
  Log.Debugf("paramNetwork=%s", network);
  Log.Debugf("paramMacAddress=%s", macAddress);
  // --quiet=false asks like no --quiet at all.
  const bool quiet = quietFlag.Bool();

  // The cloud ID comes from a lookup that takes the instance too, made before any prompt, so a
  // name that fails it ends with 1 without asking anything.
  auto cloudID = cloudOfReadableInstance("detach-network", instance);
  if (!cloudID) return 1;
  // A non-empty MAC address selects the single-attachment path; the same macAddress, empty or not,
  // is later passed to DetachNetwork.
  if (!macAddress.empty()) {
    Log.Debugf("Detaching \"%s\" MacAddress of \"%s\" Network from \"%s\" VM Instance ...\n", macAddress,
               network, instance);
  } else {
    // These fields fill the Confirmation2 template, e.g. network net1 on instance vm1 gives
    // "detach of all MacAddress of Network "net1" of VM Instance "vm1", are you sure ?".
    const msgs::Fields fields = {{"ObjType", "MacAddress"},
                                 {"ObjType1", "Network"},
                                 {"Obj1", network},
                                 {"ObjType2", kInstance},
                                 {"Obj2", instance}};
    // With --quiet the prompt is skipped and detaching goes on; a declined prompt stops before any
    // service call is made.
    if (!quiet && !util::PromptForConfirmation(Localize(
                      "Confirmation2",
                      "WARNING: detach of all {{.ObjType}} of {{.ObjType1}} \"{{.Obj1}}\" of {{.ObjType2}} "
                      "\"{{.Obj2}}\", are you sure ? (1=yes/[0=no])",
                      fields))) {
      Log.Warning(msgs::GetDetachCanceled("MacAddress", "Network", network, kInstance, instance));
      return 0;
    }
    Log.Debugf("Detaching all MacAddress of \"%s\" Network from \"%s\" VM Instance ...\n", network, instance);
  }
  // The service result passes through changedInstance; on error it is logged for this instance
  // with the detach-network verb and the exit code is 1.
  if (auto detached =
          changedInstance(quorva::instances::Service->DetachNetwork(*cloudID, instance, network, macAddress));
      !detached) {
    Log.Error(msgs::GetErrorWhileDoing("detach-network", instance, kInstance, detached.error()));
    return 1;
  }
  // The success message follows the same choice as above and names the MAC address only when one
  // was given.
  if (!macAddress.empty()) {
    Log.Info(
        Localize("DetachedMacAddressNetwork",
                 "\"{{.MacAddress}}\" MacAddress of \"{{.Network}}\" Network detached from \"{{.VM}}\" VM "
                 "Instance",
                 {{"MacAddress", macAddress}, {"Network", network}, {"VM", instance}}));
  } else {
    Log.Info(Localize("DetachedNetwork", "\"{{.Network}}\" Network detached from \"{{.VM}}\" VM Instance",
                      {{"Network", network}, {"VM", instance}}));
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewDetachNetworkCmd() {
  // oneInstanceCommand builds the command from its use line and both help texts; the flags are
  // added to it below.
  auto cmd = oneInstanceCommand(
      "detach-network <InstanceName> --network <NetworkName>",
      Localize("QuorvaInstanceDetachNetworkShort", "Detach a Network from a VM Instance"),
      Localize(
          "QuorvaInstanceDetachNetworkLong",
          "Detach a Network from a VM Instance in Norvan Vantor Cloud.\n If \"macAddress\" is not specified, "
          "then a confirmation is asked to the user to verify that all attachments for that given network "
          "can be detached.\n If \"macAddress\" is specified, only that single attachment is detached from "
          "the given network (no confirmation is required).\n Note that InstanceID can be used as parameter "
          "instead of InstanceName."));
  auto& flags = cmd->Flags();
  // --network is required, so a value is present before detachNetwork runs; its completion uses
  // ValidArgsNetworks.
  auto& networkFlag =
      flags
          .String("network", "n", "",
                  Localize(
                      "QuorvaInstanceDetachNetworkParam",
                      "Network to detach from the VM Instance (note that 'NetworkName' or 'NetworkID' can be "
                      "used) (required)"))
          .Required()
          .Complete(util::completion::ValidArgsNetworks);
  // --macAddress defaults to empty, which is what selects the all-attachments path.
  auto& macAddressFlag = flags.String(
      "macAddress", "m", "",
      Localize("QuorvaInstanceDetachMacAdrdressParam",
               "MAC address to detach (optional). If no MAC address is provided, all attachments of the "
               "Network are detached after user confirmation"));
  auto& quietFlag = flags.Bool("quiet", "q", false, msgs::QuorvaGlobalParamDetachQuiet);
  // The flags are captured by reference and read only when the command runs.
  cmd->run = [&networkFlag, &macAddressFlag, &quietFlag](Command& c, const std::vector<std::string>& args) {
    return detachNetwork(c, args, networkFlag, macAddressFlag, quietFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::instances
