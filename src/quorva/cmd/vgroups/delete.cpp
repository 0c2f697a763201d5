// `compute volume-groups delete <volume group>`: asks for the group's deletion, without a question.

#include "platform/cli/args.h"
#include "quorva/cmd/vgroups/common.h"
#include "quorva/cmd/vgroups/verbs.h"
#include "quorva/util/completion/vgroups.h"
#include "quorva/vgroups/volume_groups.h"

namespace quorva::cmd::vgroups {

using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// Sends the deletion at once, with no confirmation step. Status 0 means only that the request was
// accepted, since requestOutcome logs it as still in process.
RunResult deleteGroup(Command&, const std::vector<std::string>& args) {
  const std::string cloudID = groupCommandCloudID("running volumeGroups-delete");
  const std::string& group = args[0];
  return requestOutcome(quorva::vgroups::Service->Delete(cloudID, group), "delete", group,
                        "volume group delete request in process");
}

}  // namespace

std::unique_ptr<Command> NewDeleteCmd() {
  auto cmd = std::make_unique<Command>("delete <volume group>");
  cmd->shortText = "delete volume group";
  cmd->longText = "delete volume group";
  cmd->args = platform::cli::ExactArgs(1);
  // Completion offers volume group names for the single argument that ExactArgs requires.
  cmd->validArgsFunction = util::completion::ValidArgsVolumeGroups;
  cmd->run = deleteGroup;
  return cmd;
}

}  // namespace quorva::cmd::vgroups
