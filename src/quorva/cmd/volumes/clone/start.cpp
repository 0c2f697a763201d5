// `compute volumes clones start <VolumesCloneID>`: starts a prepared clone request.

#include "platform/cli/args.h"
#include "quorva/clones/clones.h"
#include "quorva/cmd/volumes/clone/records.h"
#include "quorva/cmd/volumes/clone/verbs.h"

namespace quorva::cmd::volumes::clone {

using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// The cloud ID comes first, then the format check, so nothing is sent when --format is unknown.
// args[0] is the single ID that ExactArgs(1) demands.
RunResult v2CloneReqStart(Command&, const std::vector<std::string>& args) {
  const std::string cloudID = cloneCommandCloudID("v2-clone-request-start");
  if (!formatKnown("yaml", "clone")) return 1;
  return showCloneOutcome(clones::Service->Start(cloudID, args[0]), "unable to start clone");
}

}  // namespace

std::unique_ptr<Command> NewStartCmd() {
  auto cmd = std::make_unique<Command>("start <VolumesCloneID>");
  cmd->shortText = "Initiate The Volume Clone Start";
  cmd->longText = "Initiate The Volume Clone Start";
  cmd->args = platform::cli::ExactArgs(1);
  cmd->run = v2CloneReqStart;
  return cmd;
}

}  // namespace quorva::cmd::volumes::clone
