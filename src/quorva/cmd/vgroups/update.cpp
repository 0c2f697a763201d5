// `compute volume-groups update <volume-group> [--name=<name>] [--description=<description>]`:
// renames or re-describes a group, then shows it as the service has it now.

#include "platform/cli/args.h"
#include "quorva/cmd/vgroups/common.h"
#include "quorva/cmd/vgroups/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_options.h"
#include "quorva/util/completion/vgroups.h"
#include "quorva/vgroups/volume_groups.h"

namespace quorva::cmd::vgroups {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

RunResult updateVolumes(Command& cmd, const std::vector<std::string>& args, const Flag& nameFlag,
                        const Flag& descriptionFlag) {
  const std::string cloudID = groupCommandCloudID("running volume_groups_update");
  const std::string& group = args[0];
  const std::string name = nameFlag.String();
  const std::string description = descriptionFlag.String();
  if (name.empty() && description.empty()) {
    Log.Error(msgs::GetErrorAtLeastOneChangeReq({"--name", "--description"}));
    return 1;
  }
  if (!groupFormatKnown()) return 1;
  // The body always carries a name: without --name, the one the group has now, so that a new
  // description neither blanks the name nor renames a group given by its ID.
  std::string sentName = name;
  if (sentName.empty()) {
    auto current = currentGroupName(cloudID, group);
    if (!current) {
      Log.Error(msgs::GetErrorWhileDoing("update", group, kObjType, current.error()));
      return 1;
    }
    sentName = *current;
  }
  models::VolumeGroupUpdate body;
  body.VolumeGroupName = sentName;
  body.Description = description;
  if (auto updated = quorva::vgroups::Service->Update(cloudID, group, body); !updated) {
    Log.Error(msgs::GetErrorWhileDoing("update", group, kObjType, updated.error()));
    return 1;
  }
  Log.Info("volume group updated");
  // The change is made: a group that cannot be read back is a warning, not a failed update.
  auto read = quorva::vgroups::Service->Describe(cloudID, name.empty() ? group : name);
  if (!read) {
    Log.Warningf("error retrieving detail: %v", read.error());
    return 0;
  }
  return renderGroup(*read);
}

}  // namespace

std::unique_ptr<Command> NewUpdateCmd() {
  auto cmd = std::make_unique<Command>("update <volume-group> [--name=<name>] [--description=<description>]");
  cmd->shortText = "change the name or description of a group";
  cmd->longText = "change the name or description of a group";
  cmd->args = platform::cli::ExactArgs(1);
  cmd->validArgsFunction = util::completion::ValidArgsVolumeGroups;
  auto& nameFlag = cmd->Flags().String("name", "n", "", "Name");
  auto& descriptionFlag = cmd->Flags().String("description", "d", "", "Description");
  cmd->run = [&nameFlag, &descriptionFlag](Command& c, const std::vector<std::string>& args) {
    return updateVolumes(c, args, nameFlag, descriptionFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::vgroups
