// `compute snapshots restore <SnapshotID> <InstanceID>`: restores a VM instance from a snapshot.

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

// Checks the output format before asking the service to restore, so a bad format never leads to a
// restore. --force is passed through unchanged. The result goes through displayChangedSnapshot,
// which tolerates a failed instance listing once the change is made.
RunResult restore(Command& cmd, const std::vector<std::string>& args, const Flag& forceFlag) {
  Log.Debug("snapshots restore");
  const std::string cloudID = config::Config().MustGetCloudID();
  const bool force = forceFlag.Bool();
  if (!snapshotFormatKnown()) return 1;
  auto restored = quorva::snapshots::Service->Restore(cloudID, args[0], args[1], force);
  if (!restored) {
    Log.Error(restored.error());
    return 1;
  }
  return displayChangedSnapshot(*restored);
}

}  // namespace

std::unique_ptr<Command> NewRestoreCmd() {
  auto cmd = std::make_unique<Command>("restore SnapshotID InstanceID [--force]");
  cmd->shortText = "Restore Snapshot";
  cmd->longText = "Restore Snapshot";
  // Two positional arguments, the snapshot ID then the instance ID, read as args[0] and args[1].
  cmd->args = platform::cli::ExactArgs(2);
  auto& forceFlag = cmd->Flags().Bool("force", "f", false, "force restore");
  // forceFlag is captured by reference from cmd's flag set and read only when the handler runs.
  cmd->run = [&forceFlag](Command& c, const std::vector<std::string>& args) {
    return restore(c, args, forceFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::snapshots
