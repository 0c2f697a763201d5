// `compute volumes clones delete <VolumeCloneID>`: deletes a clone request, silently on success.

#include "platform/cli/args.h"
#include "quorva/clones/clones.h"
#include "quorva/cmd/volumes/clone/records.h"
#include "quorva/cmd/volumes/clone/verbs.h"
#include "quorva/logging/logger.h"

namespace quorva::cmd::volumes::clone {

using logging::Log;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// Nothing is rendered, so there is no format check. Success prints nothing and returns 0, and a
// failed delete logs the service error and returns 1.
RunResult v2CloneReqDelete(Command&, const std::vector<std::string>& args) {
  const std::string cloudID = cloneCommandCloudID("v2-Clone-Request-Delete");
  if (auto deleted = clones::Service->Delete(cloudID, args[0]); !deleted) {
    Log.Errorf("unable to delete clone: %v", deleted.error());
    return 1;
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewDeleteCmd() {
  auto cmd = std::make_unique<Command>("delete <VolumeCloneID>");
  cmd->shortText = "Delete Clone";
  cmd->longText = "Delete Clone";
  cmd->args = platform::cli::ExactArgs(1);
  // No flags are used, so the function is the run handler directly; args[0] relies on
  // ExactArgs(1).
  cmd->run = v2CloneReqDelete;
  return cmd;
}

}  // namespace quorva::cmd::volumes::clone
