// `compute volumes clones cancel <VolumeCloneID>`: cancels a clone request.

#include "platform/cli/args.h"
#include "quorva/clones/clones.h"
#include "quorva/cmd/volumes/clone/records.h"
#include "quorva/cmd/volumes/clone/verbs.h"

namespace quorva::cmd::volumes::clone {

using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// The format check comes before the request, so an unusable YAML format returns 1 and no
// cancellation is sent. Otherwise showCloneOutcome reports the answer or the error under the fixed
// message.
RunResult v2CloneReqCancel(bool force, const std::vector<std::string>& args) {
  const std::string cloudID = cloneCommandCloudID("v2-clone-request-cancel");
  if (!formatKnown("yaml", "clone")) return 1;
  return showCloneOutcome(clones::Service->Cancel(cloudID, args[0], force), "unable to cancel clone");
}

}  // namespace

std::unique_ptr<Command> NewCancelCmd() {
  auto cmd = std::make_unique<Command>("cancel <VolumeCloneID>");
  cmd->shortText = "Cancel a Volume Clone";
  cmd->longText = "Cancel a Volume Clone";
  cmd->args = platform::cli::ExactArgs(1);
  const auto& force = cmd->Flags().Bool("force", "f", false, "force cancellation");
  // --force is read when the command runs and passed as the last argument to Cancel; it is false
  // unless given.
  cmd->run = [&force](Command&, const std::vector<std::string>& args) {
    return v2CloneReqCancel(force.Bool(), args);
  };
  return cmd;
}

}  // namespace quorva::cmd::volumes::clone
