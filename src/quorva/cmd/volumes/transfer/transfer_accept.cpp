// `compute volumes transfer accept <transferID> <authCode>`: accepts a transfer in the configured
// (destination) cloud instance with the key its owner passed on.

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

RunResult accept(Command&, const std::vector<std::string>& args) {
  Log.Debug("transfer-accept");
  const std::string cloudID = config::Config().MustGetCloudID();
  if (!transferFormatKnown(false)) return 1;
  auto accepted = quorva::transfer::Service->Accept(cloudID, args[0], args[1]);
  if (!accepted) {
    Log.Errorf("unable to accept volume transfer: %v", accepted.error());
    return 1;
  }
  return displayTransfer(*accepted);
}

}  // namespace

std::unique_ptr<Command> NewAcceptCmd() {
  auto cmd = std::make_unique<Command>("accept <transferID> <authCode>");
  cmd->shortText = "Accept a volume transfer";
  cmd->longText = "Accept a volume transfer";
  cmd->args = platform::cli::ExactArgs(2);
  cmd->run = accept;
  return cmd;
}

}  // namespace quorva::cmd::volumes::transfer
