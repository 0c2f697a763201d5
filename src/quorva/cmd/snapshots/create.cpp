// `compute snapshots create <SnapshotName> <InstanceID>`: takes a snapshot of a VM instance's
// volumes (all of them unless --volume names some).

#include "models/snapshot_create.h"
#include "platform/cli/args.h"
#include "platform/values/controls.h"
#include "quorva/cmd/snapshots/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/snapshots/snapshots.h"
#include "quorva/util/answer_id.h"

namespace quorva::cmd::snapshots {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

RunResult create(Command& cmd, const std::vector<std::string>& args, const Flag& descriptionFlag,
                 const Flag& volumeFlag) {
  Log.Debug("snapshots create");
  const std::string cloudID = config::Config().MustGetCloudID();
  models::SnapshotCreate body;
  body.Name = args[0];
  body.Description = descriptionFlag.String();
  // Always a list, so that none given is sent as [].
  body.VolumeIDs = volumeFlag.StringList();
  auto id = quorva::snapshots::Service->Create(cloudID, args[1], body);
  if (!id) {
    Log.Error(id.error());
    return 1;
  }
  // An answer without a usable ID (an empty 202 among them) names no snapshot.
  if (const auto shown = util::AnswerID(std::string_view(*id))) {
    Log.Infof("snapshotID %v", *shown);
  } else {
    Log.Info("No snapshotID available");
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewCreateCmd() {
  auto cmd = std::make_unique<Command>("create <SnapshotName> <InstanceID> [--description] [--volume]");
  cmd->shortText = "Create Snapshot";
  cmd->longText = "Create Snapshot";
  cmd->args = platform::cli::ExactArgs(2);
  auto& descriptionFlag = cmd->Flags().String("description", "d", "", "description");
  // Each --volume is one volume, commas included.
  auto& volumeFlag = cmd->Flags().StringList("volume", "v", {}, "volume(s)").Whole();
  cmd->run = [&descriptionFlag, &volumeFlag](Command& c, const std::vector<std::string>& args) {
    return create(c, args, descriptionFlag, volumeFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::snapshots
