// `compute instances shutdown <InstanceName> [<InstanceName> ...]`: sends "immediate-shutdown" to each
// instance after its confirmation (unless --quiet).

#include "quorva/cmd/instances/action.h"
#include "quorva/cmd/instances/verbs.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/prelocalized.h"

namespace quorva::cmd::instances {

using msgs::Localize;

// Same shape as the reset command. Only the usage, the localized texts, the action name and the
// quiet-flag help text change.
std::unique_ptr<platform::cli::Command> NewShutdownCmd() {
  // "immediate-shutdown" is the action name passed on for every named instance. The last argument
  // gives the quiet flag its help text, here msgs::QuorvaGlobalParamShutdownQuiet.
  auto cmd = newActionCmd("shutdown <InstanceName> [<InstanceName> ...]",
                          Localize("QuorvaInstanceShutdown", "Shutdown VM Instances (immediate-shutdown)"),
                          Localize("QuorvaInstanceShutdownLong",
                                   "Shutdown VM Instances in the Norvan Vantor Cloud (immediate-shutdown).\n "
                                   "Note that InstanceID can be used as parameter instead of InstanceName."),
                          "immediate-shutdown", msgs::QuorvaGlobalParamShutdownQuiet);
  return cmd;
}

}  // namespace quorva::cmd::instances
