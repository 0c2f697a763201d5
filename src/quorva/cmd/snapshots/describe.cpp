// `compute snapshots describe <SnapshotID>`: one snapshot in full.

#include "platform/cli/args.h"
#include "quorva/cmd/snapshots/records.h"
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

// Fetches one snapshot and hands it to displaySnapshot, whose status becomes the command's status.
RunResult describe(Command&, const std::vector<std::string>& args) {
  Log.Debug("snapshots describe");
  const std::string cloudID = config::Config().MustGetCloudID();
  // Checked before Describe, so an unusable output format fails without any request to the
  // service; the check logs its own failure.
  if (!snapshotFormatKnown()) return 1;
  auto snapshot = quorva::snapshots::Service->Describe(cloudID, args[0]);
  if (!snapshot) {
    Log.Error(snapshot.error());
    return 1;
  }
  return displaySnapshot(*snapshot);
}

}  // namespace

std::unique_ptr<Command> NewDescribeCmd() {
  auto cmd = std::make_unique<Command>("describe <SnapshotID>");
  cmd->shortText = "Describe Snapshot";
  cmd->longText = "Describe Snapshot";
  // ExactArgs(1) guarantees that args[0] exists, and the completion function suggests snapshot IDs
  // for it.
  cmd->args = platform::cli::ExactArgs(1);
  cmd->validArgsFunction = util::completion::ValidArgsSnapshots;
  cmd->run = describe;
  return cmd;
}

}  // namespace quorva::cmd::snapshots
