// `compute volumes transfer list`: the transfers of the configured cloud instance, a table by
// default (which never shows the key).

#include "platform/cli/args.h"
#include "quorva/cmd/volumes/transfer/records.h"
#include "quorva/cmd/volumes/transfer/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/transfer/transfer.h"

namespace quorva::cmd::volumes::transfer {

using logging::Log;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// Positional arguments are accepted but never read. The format check uses the many-transfers form
// and runs before the request, so an unusable format fails with status 1 without contacting the
// service.
RunResult list(Command&, const std::vector<std::string>&) {
  Log.Debug("transfer-list");
  const std::string cloudID = config::Config().MustGetCloudID();
  if (!transferFormatKnown(true)) return 1;
  auto transfers = quorva::transfer::Service->List(cloudID);
  if (!transfers) {
    Log.Errorf("unable to retrieve transfer list: %v", transfers.error());
    return 1;
  }
  // An empty answer gives an info entry and status 0 instead of an empty table or document, so
  // displayTransfers is only reached with at least one entry.
  if (transfers->empty()) {
    Log.Info("No volume transfers found");
    return 0;
  }
  return displayTransfers(*transfers);
}

}  // namespace

std::unique_ptr<Command> NewListCmd() {
  auto cmd = std::make_unique<Command>("list");
  cmd->shortText = "Volume transfer list";
  cmd->longText = "Volume transfer list";
  // ArbitraryArgs lets extra words through; list ignores them.
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->run = list;
  return cmd;
}

}  // namespace quorva::cmd::volumes::transfer
