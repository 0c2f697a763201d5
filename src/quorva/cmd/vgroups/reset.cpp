// `compute volume-groups reset <group-id> [--quiet]`: resets the replication status of a group to
// available, after confirmation unless quiet.

#include "platform/cli/args.h"
#include "quorva/cmd/vgroups/common.h"
#include "quorva/cmd/vgroups/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/replication/replication.h"
#include "quorva/util/prompt.h"

namespace quorva::cmd::vgroups {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// Asks for confirmation unless --quiet is given, then asks the replication service to set the
// group's status to "available" and leaves reporting the outcome to requestOutcome.
RunResult replicationResetGroup(Command& cmd, const std::vector<std::string>& args, const Flag& quietFlag) {
  const std::string cloudID = groupCommandCloudID("running replicationResetGroup");
  const std::string& group = args[0];
  // With --quiet the prompt is skipped entirely. A declined prompt ends with status 1 and sends no
  // request, so a script sees a refusal as a failure.
  if (!quietFlag.Bool() && !util::ConfirmActionOnResourceTypeAndResource("reset", kObjType, group)) {
    Log.Info("volume group not reset");
    return 1;
  }
  // The target status is fixed as "available"; the command offers no other status.
  return requestOutcome(quorva::replication::Service->ResetGroup(cloudID, group, "available"), "reset", group,
                        "volume group reset request in process");
}

}  // namespace

std::unique_ptr<Command> NewResetCmd() {
  auto cmd = std::make_unique<Command>("reset <group-id> [--quiet]");
  cmd->shortText = "reset replication in the group";
  cmd->longText = "reset replication in the group";
  cmd->args = platform::cli::ExactArgs(1);
  // The lambda holds a reference to this flag, so its value is read inside replicationResetGroup
  // when the command runs.
  auto& quietFlag = cmd->Flags().Bool("quiet", "q", false, "do not prompt for confirmation");
  cmd->run = [&quietFlag](Command& c, const std::vector<std::string>& args) {
    return replicationResetGroup(c, args, quietFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::vgroups
