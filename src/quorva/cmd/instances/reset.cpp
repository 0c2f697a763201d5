// `compute instances reset <InstanceName> [<InstanceName> ...]`: sends "reset-state" to each instance after
// its confirmation (unless --quiet).

#include "quorva/cmd/instances/action.h"
#include "quorva/cmd/instances/verbs.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/prelocalized.h"

namespace quorva::cmd::instances {

using msgs::Localize;

// Builds `reset` on the shared action command from action.h, the same helper used for shutdown,
// start and stop. They differ only in usage, texts, action name and whether a quiet-flag help text
// is passed.
std::unique_ptr<platform::cli::Command> NewResetCmd() {
  // "reset-state" is the action name handed to newActionCmd for each instance.
  // msgs::QuorvaGlobalParamResetQuiet becomes the help text of its quiet flag.
  auto cmd =
      newActionCmd("reset <InstanceName> [<InstanceName> ...]",
                   Localize("QuorvaInstanceReset", "Reset the state of VM Instances (reset-state)"),
                   Localize("QuorvaInstanceResetLong",
                            "Reset the state of VM Instances in the Norvan Vantor Cloud (reset-state).\n "
                            "Note that InstanceID can be used as parameter instead of InstanceName."),
                   "reset-state", msgs::QuorvaGlobalParamResetQuiet);
  return cmd;
}

}  // namespace quorva::cmd::instances
