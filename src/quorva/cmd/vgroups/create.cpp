// `compute volume-groups create <name> --volume <volume-id> [--description <text>]`: asks for a new
// group of the given volumes.

#include "quorva/cmd/vgroups/common.h"
#include "quorva/cmd/vgroups/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/util/named_params.h"
#include "quorva/vgroups/volume_groups.h"

namespace quorva::cmd::vgroups {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

RunResult create(Command& cmd, const std::vector<std::string>& args, const Flag& volumeFlag,
                 const Flag& descriptionFlag) {
  // The cloud ID is read first: without a configured cloud instance, the process ends here, before
  // the name and volumes are checked.
  const std::string cloudID = groupCommandCloudID("running volumeGroups-create");
  const auto& volumes = volumeFlag.StringList();
  const std::string description = descriptionFlag.String();
  const std::string& name = args[0];
  // The name is the positional argument. An empty string given as that argument reaches this check
  // and ends the run with status 1.
  if (name.empty()) {
    Log.Error("a --name is required");
    return 1;
  }
  if (volumes.empty()) {
    Log.Error("at least one --volume is required");
    return 1;
  }
  // The description is sent as given, and is empty when --description is absent. The service
  // completes the creation later, so success only logs the in-process line.
  return requestOutcome(quorva::vgroups::Service->Create(cloudID, name, description, volumes), "create", name,
                        "volume group create request in process");
}

}  // namespace

std::unique_ptr<Command> NewCreateCmd() {
  auto cmd = std::make_unique<Command>("create <name> --description <description> --volume <volume-id>");
  cmd->shortText = "create volume group";
  cmd->longText = "create volume group";
  cmd->args = util::CheckNamedParams({{"name", "one"}});
  auto& descriptionFlag = cmd->Flags().String("description", "d", "", "Description");
  auto& volumeFlag = cmd->Flags().StringList("volume", "v", {}, "Volume(s)");
  // Both flags are captured by reference from the command's flag set and read when the handler
  // runs, after parsing.
  cmd->run = [&volumeFlag, &descriptionFlag](Command& c, const std::vector<std::string>& args) {
    return create(c, args, volumeFlag, descriptionFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::vgroups
