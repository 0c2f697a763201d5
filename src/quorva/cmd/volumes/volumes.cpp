/*
 * Builds the `compute volumes` group and a separate beta `volumes` command. Run bare, the group
 * shows its help and accepts any arguments. It holds create, delete, describe, list, list-pools
 * and update, and adds retype only when the storage-retype feature is on when the group is built.
 * The beta command has no sub-commands and ends the process with status 1 after printing its help.
 */
#include "quorva/cmd/volumes/volumes.h"

#include "platform/cli/args.h"
#include "platform/cli/execute.h"
#include "quorva/cmd/volumes/verbs.h"
#include "quorva/msgs/localize.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/exit.h"
#include "quorva/util/group_help.h"

namespace quorva::cmd::volumes {

using msgs::Localize;
using platform::cli::Command;

std::unique_ptr<Command> NewVolumesCmd() {
  auto cmd = std::make_unique<Command>("volumes");
  cmd->shortText = Localize("QuorvaVolumeShort", "Volume management commands");
  cmd->longText = Localize(
      "QuorvaVolumeLong",
      "Volume management commands.\n\n You can create more data volumes to hold application data or support "
      "multi-disk\n use cases with your VMs by using the \"quorva compute volumes\" subcommand.\n\n "
      "Possibility to "
      "create, describe, list, update, delete Volume(s).\n Possibility to list, describe Volume(s) of a VM "
      "instance.\n Possibility to set a Volume as the boot Volume of a VM instance.\n");
  cmd->run = util::GroupHelpHandler();
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->Add(NewCreateCmd());
  cmd->Add(NewDeleteCmd());
  cmd->Add(NewDescribeCmd());
  cmd->Add(NewListCmd());
  cmd->Add(NewListPoolsCmd());
  cmd->Add(NewUpdateCmd());
  // The preference is read while the group is built, so a change to it shows only in a later
  // process.
  if (userprefs::Prefs().IsFeatureEnabled("storage-retype")) cmd->Add(NewRetypeCmd());
  return cmd;
}

std::unique_ptr<Command> NewBetaVolumesCmd() {
  auto cmd = std::make_unique<Command>("volumes");
  cmd->shortText = "quorva beta volume functions";
  cmd->longText = "quorva beta volume functions";
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->run = [](Command& self, const std::vector<std::string>&) -> platform::cli::RunResult {
    platform::cli::StdStreams().out(self.HelpString());
    // The return after Exit keeps the lambda's result type; its status is also 1.
    util::Exit(1);
    return 1;
  };
  return cmd;
}

}  // namespace quorva::cmd::volumes
