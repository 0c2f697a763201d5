// `compute instances reboot <InstanceName> [<InstanceName> ...]`: sends "soft-reboot" (or with
// --hard, "hard-reboot") to each instance after its confirmation (unless --quiet).

#include "quorva/cmd/instances/action.h"
#include "quorva/cmd/instances/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/prelocalized.h"

namespace quorva::cmd::instances {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;

std::unique_ptr<Command> NewRebootCmd() {
  auto cmd =
      newActionCmd("reboot <InstanceName> [<InstanceName> ...]",
                   Localize("QuorvaInstanceRebootShort", "Reboot VM Instances (soft-reboot by default)"),
                   Localize("QuorvaInstanceRebootLong",
                            "Reboot VM Instances in the Norvan Vantor Cloud (soft-reboot by default).\n Note "
                            "that InstanceID can be used as parameter instead of InstanceName."),
                   "soft-reboot");
  // Unlike the other texts here, the help for --quiet is a ready-made message and not passed
  // through Localize.
  const auto& quiet = cmd->Flags().Bool("quiet", "q", false, msgs::QuorvaGlobalParamRebootQuiet);
  const auto& hard = cmd->Flags().Bool(
      "hard", "r", false, Localize("QuorvaInstanceRebootHard", "Reboot VM Instances with hard-reboot"));
  // The handler reads both flags only when it runs, after parsing, so --hard and --quiet follow
  // the command line. For example, --hard sends "hard-reboot", and the names or IDs in args go on
  // unchanged to actionVVMInstances.
  cmd->run = [&quiet, &hard](Command&, const std::vector<std::string>& args) {
    const std::string action = hard.Bool() ? "hard-reboot" : "soft-reboot";
    Log.Debugf("reboot with: %s", action);
    // The result of actionVVMInstances becomes the command's own result.
    return actionVVMInstances(args, action, quiet.Bool());
  };
  return cmd;
}

}  // namespace quorva::cmd::instances
