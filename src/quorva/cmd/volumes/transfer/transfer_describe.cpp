// `compute volumes transfer describe <transferID>`: one transfer, JSON by default.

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

// The output format is checked before the request, so an unusable format fails with status 1
// without contacting the service. A service failure is written at error level, and a found
// transfer goes to displayTransfer, whose status becomes the command's.
RunResult describe(Command&, const std::vector<std::string>& args) {
  Log.Debug("transfer-describe");
  const std::string cloudID = config::Config().MustGetCloudID();
  if (!transferFormatKnown(false)) return 1;
  auto found = quorva::transfer::Service->Describe(cloudID, args[0]);
  if (!found) {
    Log.Errorf("unable to describe volume transfer: %v", found.error());
    return 1;
  }
  return displayTransfer(*found);
}

}  // namespace

std::unique_ptr<Command> NewDescribeCmd() {
  auto cmd = std::make_unique<Command>("describe <transferID>");
  cmd->shortText = "Describe volume transfer";
  cmd->longText = "Describe volume transfer";
  // ExactArgs(1) makes args[0] present whenever describe runs.
  cmd->args = platform::cli::ExactArgs(1);
  cmd->run = describe;
  return cmd;
}

}  // namespace quorva::cmd::volumes::transfer
