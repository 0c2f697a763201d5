// `compute snapshots delete <SnapshotID>`: deletes a snapshot without asking.

#include "platform/cli/args.h"
#include "quorva/cmd/snapshots/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/snapshots/snapshots.h"
#include "quorva/util/completion/snapshots.h"

namespace quorva::cmd::snapshots {

using logging::Log;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// Reads the cloud ID before contacting the service. A failed Delete is logged and gives status 1.
// On success the ID is echoed exactly as typed, with no confirmation prompt.
RunResult deleteSnapshot(Command&, const std::vector<std::string>& args) {
  Log.Debug("snapshots delete");
  const std::string cloudID = config::Config().MustGetCloudID();
  if (auto deleted = quorva::snapshots::Service->Delete(cloudID, args[0]); !deleted) {
    Log.Error(deleted.error());
    return 1;
  }
  Log.Infof("deleted snapshot %s", args[0]);
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewDeleteCmd() {
  auto cmd = std::make_unique<Command>("delete <SnapshotID>");
  cmd->shortText = "Delete Snapshot";
  cmd->longText = "Delete Snapshot";
  // Exactly one argument, so args[0] always exists in the handler, and shell completion offers
  // snapshot IDs for it.
  cmd->args = platform::cli::ExactArgs(1);
  cmd->validArgsFunction = util::completion::ValidArgsSnapshots;
  cmd->run = deleteSnapshot;
  return cmd;
}

}  // namespace quorva::cmd::snapshots
