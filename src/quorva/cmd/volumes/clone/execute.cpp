// `compute volumes clones execute <VolumesCloneID> <CloneName>`: executes a started clone request.

#include "platform/cli/args.h"
#include "quorva/clones/clones.h"
#include "quorva/cmd/volumes/clone/records.h"
#include "quorva/cmd/volumes/clone/verbs.h"

namespace quorva::cmd::volumes::clone {

using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// The first argument is the clone request ID and the second is the clone name. Both go to Execute
// in that order, with the rollback choice last.
RunResult v2CloneReqExecute(bool rollback, const std::vector<std::string>& args) {
  const std::string cloudID = cloneCommandCloudID("v2-clone-request-execute");
  // As with cancel and describe, an unusable YAML format returns 1 before the request is sent.
  if (!formatKnown("yaml", "clone")) return 1;
  return showCloneOutcome(clones::Service->Execute(cloudID, args[0], args[1], rollback),
                          "unable to execute clone");
}

}  // namespace

std::unique_ptr<Command> NewExecuteCmd() {
  auto cmd = std::make_unique<Command>("execute <VolumesCloneID> <CloneName>");
  cmd->shortText = "Initiate Volume Clone Execute";
  cmd->longText = "Initiate Volume Clone Execute";
  cmd->args = platform::cli::ExactArgs(2);
  // Off unless given; its value is read when the command runs and forwarded as Execute's rollback
  // argument.
  const auto& rollback =
      cmd->Flags().Bool("rollback-prepare", "r", false, "rollback prepared snapshot on failure");
  cmd->run = [&rollback](Command&, const std::vector<std::string>& args) {
    return v2CloneReqExecute(rollback.Bool(), args);
  };
  return cmd;
}

}  // namespace quorva::cmd::volumes::clone
