// `compute instances start <InstanceName> [<InstanceName> ...]`: sends "start" to each instance, without
// confirmation.

#include "quorva/cmd/instances/action.h"
#include "quorva/cmd/instances/verbs.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/prelocalized.h"

namespace quorva::cmd::instances {

using msgs::Localize;

// Only four arguments go to newActionCmd here, with no quiet-flag help text, unlike reset,
// shutdown and stop, which each pass one.
std::unique_ptr<platform::cli::Command> NewStartCmd() {
  // The usage accepts one or more instance names or IDs. "start" is the action name sent for each
  // of them.
  auto cmd = newActionCmd("start <InstanceName> [<InstanceName> ...]",
                          Localize("QuorvaInstanceStartShort", "Start VM Instances"),
                          Localize("QuorvaInstanceStartLong",
                                   "Start VM Instances in the Norvan Vantor Cloud.\n Note that InstanceID "
                                   "can be used as parameter instead of InstanceName."),
                          "start");
  return cmd;
}

}  // namespace quorva::cmd::instances
