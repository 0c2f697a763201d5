// `compute volume-groups remove-volumes <volume-group> --volume <volume> [--volume <volume>]`.

#include "platform/cli/args.h"
#include "quorva/cmd/vgroups/common.h"
#include "quorva/cmd/vgroups/verbs.h"

namespace quorva::cmd::vgroups {

using platform::cli::Command;

std::unique_ptr<Command> NewRemoveVolumesCmd() {
  auto cmd = std::make_unique<Command>("remove-volumes <volume-group> --volume-<volume> [--volume=<volume>]");
  cmd->shortText = "remove volume(s) from group";
  cmd->longText = "remove volume(s) from group";
  cmd->args = platform::cli::ExactArgs(1);
  // The lambda captures this list flag by reference and reads it only when the command runs, so
  // the values given on the command line are the ones used.
  const auto& volume = cmd->Flags().StringList("volume", "v", {}, "Volume");
  cmd->run = [&volume](Command&, const std::vector<std::string>& args) {
    // Removal goes through the shared changeMembership path with the remove-volumes verb, its log
    // context and its success message; the group is args[0].
    return changeMembership(
        {"running volume_groups_remove-volumes", "remove-volumes", "volume remove request in process", false},
        volume, args);
  };
  return cmd;
}

}  // namespace quorva::cmd::vgroups
