// `compute instances dumprestart <InstanceName> [<InstanceName> ...]`: sends "dump-restart" to each instance
// after its confirmation (unless --quiet).

#include "quorva/cmd/instances/action.h"
#include "quorva/cmd/instances/verbs.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/prelocalized.h"

namespace quorva::cmd::instances {

using msgs::Localize;

// Built by newActionCmd with the service action "dump-restart" and the quiet-flag help text also
// named for shutdown; the use line takes one or more instance names.
std::unique_ptr<platform::cli::Command> NewDumpRestartCmd() {
  auto cmd =
      newActionCmd("dumprestart <InstanceName> [<InstanceName> ...]",
                   Localize("QuorvaInstanceDumpRestartShort", "Dump Restart VM Instances (dumprestart)"),
                   Localize("QuorvaInstanceDumpRestartLong",
                            "Dump restart VM Instances in the Norvan Vantor Cloud (dumprestart).\n Note that "
                            "InstanceID can be used as parameter instead of InstanceName."),
                   "dump-restart", msgs::QuorvaGlobalParamShutdownQuiet);
  // The command is returned as newActionCmd built it, with no flags of its own added.
  return cmd;
}

}  // namespace quorva::cmd::instances
