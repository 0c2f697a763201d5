// `compute volumes replication disable <volume-id>`: turns replication of the
// volume off.

#include "platform/cli/args.h"
#include "quorva/cmd/replication/toggle.h"
#include "quorva/cmd/replication/verbs.h"

namespace quorva::cmd::replication {

using platform::cli::Command;

std::unique_ptr<Command> NewDisableCmd() {
  auto cmd = std::make_unique<Command>("disable <volume-id>");
  cmd->shortText = "disable replication on a volume";
  cmd->longText = "disable replication on a volume";
  // One word, the volume ID, is required and passed on in args.
  cmd->args = platform::cli::ExactArgs(1);
  cmd->run = [](Command&, const std::vector<std::string>& args) {
    // This is the same call as enable, but with false and disable wording; only these texts and
    // the flag differ.
    return toggleReplication({"running disableReplication", false, "disable replication",
                              "replication disable request in process"},
                             args);
  };
  return cmd;
}

}  // namespace quorva::cmd::replication
