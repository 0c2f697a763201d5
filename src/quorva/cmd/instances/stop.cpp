// `compute instances stop <InstanceName> [<InstanceName> ...]`: sends "stop" to each instance after its
// confirmation (unless --quiet).

#include "quorva/cmd/instances/action.h"
#include "quorva/cmd/instances/verbs.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/prelocalized.h"

namespace quorva::cmd::instances {

using msgs::Localize;

std::unique_ptr<platform::cli::Command> NewStopCmd() {
  auto cmd = newActionCmd("stop <InstanceName> [<InstanceName> ...]",
                          Localize("QuorvaInstanceStopShort", "Stop VM Instances"),
                          Localize("QuorvaInstanceStopLong",
                                   "Stop VM Instances in the Norvan Vantor Cloud.\n Note that InstanceID can "
                                   "be used as parameter instead of InstanceName."),
                          "stop", msgs::QuorvaGlobalParamStopQuiet);
  return cmd;
}

}  // namespace quorva::cmd::instances
