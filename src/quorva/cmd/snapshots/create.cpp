// `compute snapshots create <SnapshotName> <InstanceID>`: takes a snapshot of a VM instance's
// volumes (all of them unless --volume names some).

#include "models/snapshot_create.h"
#include "platform/cli/args.h"
#include "quorva/cmd/snapshots/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/snapshots/snapshots.h"
#include "quorva/util/answer_id.h"

namespace quorva::cmd::snapshots {

using logging::Log;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

RunResult create(Command& cmd, const std::vector<std::string>& args) {
  Log.Debug("snapshots create");
  const std::string cloudID = config::Config().MustGetCloudID();
  models::SnapshotCreate body;
  body.Name = args[0];
  body.Description = cmd.LookupFlag("description")->String();
  // Always a list, so that none given is sent as [].
  body.VolumeIDs = cmd.LookupFlag("volume")->StringList();
  auto id = quorva::snapshots::Service->Create(cloudID, args[1], body);
  if (!id) {
    Log.Error(id.error().Text());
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
  cmd->Flags().String("description", "d", "", "description");
  // Each --volume is one volume, commas included.
  cmd->Flags().StringList("volume", "v", {}, "volume(s)").Whole();
  cmd->run = create;
  return cmd;
}

}  // namespace quorva::cmd::snapshots
