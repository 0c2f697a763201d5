/*
 * Assembles the `compute instances` group: a parent command whose own run shows the group's help,
 * with each subcommand built by its New...Cmd function and attached with Add.
 */
#include "quorva/cmd/instances/instances.h"

#include "platform/cli/args.h"
#include "quorva/cmd/instances/verbs.h"
#include "quorva/msgs/localize.h"
#include "quorva/util/group_help.h"

namespace quorva::cmd::instances {

using msgs::Localize;

std::unique_ptr<platform::cli::Command> NewInstancesCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("instances");
  cmd->shortText = Localize("QuorvaInstanceShort", "VM Instances management commands");
  cmd->longText =
      Localize("QuorvaInstanceLong",
               "VM Instances management commands.\n Possibility to create, list, describe, update, delete "
               "a VM Instance.\n Possibility to attach, detach a Volume to/from a VM Instance.\n "
               "Possibility to attach, detach a Network to/from a VM Instance.\n Possibility to start, "
               "stop, reboot, shutdown, reset VM Instance(s).\n Possibility to capture a VM Instance.");
  // Sets the distance used when suggesting a subcommand for a mistyped name to 2.
  cmd->suggestionsMinimumDistance = 2;
  cmd->run = util::GroupHelpHandler();
  // Any arguments are accepted by the group's own check, so a call is never rejected there for its
  // arguments.
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->Add(NewCloneCmd());
  cmd->Add(NewCreateCmd());
  cmd->Add(NewDescribeCmd());
  cmd->Add(NewDumpRestartCmd());
  cmd->Add(NewListCmd());
  cmd->Add(NewRebootCmd());
  cmd->Add(NewResetCmd());
  cmd->Add(NewShutdownCmd());
  cmd->Add(NewStartCmd());
  cmd->Add(NewStopCmd());
  cmd->Add(NewUpdateCmd());
  cmd->Add(NewCaptureCmd());
  cmd->Add(NewAttachNetworkCmd());
  cmd->Add(NewDetachNetworkCmd());
  cmd->Add(NewAttachVolumeCmd());
  cmd->Add(NewDetachVolumeCmd());
  cmd->Add(NewDeleteCmd());
  cmd->Add(NewConsoleCmd());
  return cmd;
}

}  // namespace quorva::cmd::instances
