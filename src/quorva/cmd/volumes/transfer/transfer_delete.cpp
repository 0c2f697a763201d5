// `compute volumes transfer delete <transferID>`.

#include "platform/cli/args.h"
#include "quorva/cmd/volumes/transfer/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/transfer/transfer.h"

namespace quorva::cmd::volumes::transfer {

using logging::Log;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// Deletes the transfer named by the single argument in the configured cloud instance;
// MustGetCloudID ends the process with status 1 when no cloud instance is set. Unlike describe and
// list, no output format is checked first, because success gives only an info entry.
RunResult deleteTransfer(Command&, const std::vector<std::string>& args) {
  Log.Debug("transfer-delete");
  const std::string cloudID = config::Config().MustGetCloudID();
  // A failure is written at error level and gives status 1; nothing else is shown.
  if (auto deleted = quorva::transfer::Service->Delete(cloudID, args[0]); !deleted) {
    Log.Errorf("unable to delete volume transfer: %v", deleted.error());
    return 1;
  }
  Log.Info("Transfer deleted");
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewDeleteCmd() {
  auto cmd = std::make_unique<Command>("delete <transferID>");
  cmd->shortText = "Delete a volume transfer";
  cmd->longText = "Delete a volume transfer";
  cmd->args = platform::cli::ExactArgs(1);
  cmd->run = deleteTransfer;
  return cmd;
}

}  // namespace quorva::cmd::volumes::transfer
