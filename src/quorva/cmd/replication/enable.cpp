// `compute volumes replication enable <volume-id>`: turns replication of the
// volume on.

#include "platform/cli/args.h"
#include "quorva/cmd/replication/toggle.h"
#include "quorva/cmd/replication/verbs.h"
#include "quorva/util/completion/volumes.h"

namespace quorva::cmd::replication {

using platform::cli::Command;

std::unique_ptr<Command> NewEnableCmd() {
  auto cmd = std::make_unique<Command>("enable <volume-id>");
  cmd->shortText = "enable replication on a volume";
  cmd->longText = "enable replication on a volume";
  cmd->args = platform::cli::ExactArgs(1);
  // Completion offers the volumes for the single argument.
  cmd->validArgsFunction = util::completion::ValidArgsVolumes;
  cmd->run = [](Command&, const std::vector<std::string>& args) {
    // This is the same call as disable, but with true and enable wording; everything else is
    // shared through toggleReplication.
    return toggleReplication(
        {"running enableReplication", true, "enable replication", "replication enable request in process"},
        args);
  };
  return cmd;
}

}  // namespace quorva::cmd::replication
