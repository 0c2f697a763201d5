// `compute snapshots update <SnapshotID>`: renames a snapshot or changes its description, then
// shows it as the service now has it.

#include "models/snapshot_update.h"
#include "platform/cli/args.h"
#include "quorva/cmd/snapshots/records.h"
#include "quorva/cmd/snapshots/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/snapshots/snapshots.h"

namespace quorva::cmd::snapshots {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

RunResult update(Command& cmd, const std::vector<std::string>& args, const Flag& nameFlag,
                 const Flag& descriptionFlag) {
  Log.Debug("snapshots update");
  models::SnapshotUpdate body;
  body.Name = nameFlag.String();
  body.Description = descriptionFlag.String();
  if (body.Name.empty() && body.Description.empty()) {
    Log.Error("no changes specified, use --name or --description");
    return 1;
  }
  const std::string cloudID = config::Config().MustGetCloudID();
  const std::string& snapshotID = args[0];
  if (!snapshotFormatKnown()) return 1;
  if (auto updated = quorva::snapshots::Service->Update(cloudID, snapshotID, body); !updated) {
    Log.Errorf("unable to update snapshot (%v): %v", snapshotID, updated.error());
    return 1;
  }
  // The change is made: a snapshot that cannot be read back is a warning, not a failed update.
  auto snapshot = quorva::snapshots::Service->Describe(cloudID, snapshotID);
  if (!snapshot) {
    Log.Info("snapshot updated");
    Log.Warningf("error retrieving detail: %v", snapshot.error());
    return 0;
  }
  return displayChangedSnapshot(*snapshot);
}

}  // namespace

std::unique_ptr<Command> NewUpdateCmd() {
  auto cmd = std::make_unique<Command>("update");
  cmd->shortText = "Update Snapshot";
  cmd->longText = "Update Snapshot";
  cmd->args = platform::cli::ExactArgs(1);
  auto& nameFlag = cmd->Flags().String("name", "n", "", "new snapshot name");
  auto& descriptionFlag = cmd->Flags().String("description", "d", "", "new snapshot description");
  cmd->run = [&nameFlag, &descriptionFlag](Command& c, const std::vector<std::string>& args) {
    return update(c, args, nameFlag, descriptionFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::snapshots
