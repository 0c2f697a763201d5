// `compute volume-groups add-volumes <volume-group> --volume <volume> [--volume <volume>]`.

#include "platform/cli/args.h"
#include "quorva/cmd/vgroups/common.h"
#include "quorva/cmd/vgroups/verbs.h"

namespace quorva::cmd::vgroups {

using platform::cli::Command;

std::unique_ptr<Command> NewAddVolumesCmd() {
  auto cmd = std::make_unique<Command>("add-volumes <volume-group> --volume <volume> [--volume <volume>]");
  cmd->shortText = "add volume(s) to group";
  cmd->longText = "add volume(s) to group";
  // The group is the only positional argument. The volumes come from repeated --volume flags, and
  // changeMembership checks that at least one was given.
  cmd->args = platform::cli::ExactArgs(1);
  const auto& volume = cmd->Flags().StringList("volume", "v", {}, "Volume");
  // The flag is captured by reference into the command's flag set and read only when the handler
  // runs, after parsing. add=true makes changeMembership fill AddVolumes.
  cmd->run = [&volume](Command&, const std::vector<std::string>& args) {
    return changeMembership(
        {"running volume_groups_add-volumes", "add-volumes", "volume add request in process", true}, volume,
        args);
  };
  return cmd;
}

}  // namespace quorva::cmd::vgroups
