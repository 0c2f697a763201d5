// `compute volume-groups start <group-id> <master|aux>`: starts the replication of a group with the
// given side as primary.

#include "platform/cli/args.h"
#include "quorva/cmd/vgroups/common.h"
#include "quorva/cmd/vgroups/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/replication/replication.h"

namespace quorva::cmd::vgroups {

using logging::Log;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

RunResult replicationStartGroup(Command&, const std::vector<std::string>& args) {
  const std::string cloudID = groupCommandCloudID("running replicationStartGroup");
  const std::string& group = args[0];
  const std::string& primary = args[1];
  // The check is exact and case-sensitive: "Master" or "AUX" is refused with status 1 before any
  // request is sent.
  if (primary != "master" && primary != "aux") {
    Log.Error("second argument must be master or aux");
    return 1;
  }
  // The validated side is passed on as written. The group and the side come from the two arguments
  // that ExactArgs(2) requires.
  return requestOutcome(quorva::replication::Service->StartGroup(cloudID, group, primary), "start", group,
                        "volume group start request in process");
}

}  // namespace

std::unique_ptr<Command> NewStartCmd() {
  auto cmd = std::make_unique<Command>("start <group-id> <master|aux>");
  cmd->shortText = "start replication in the group";
  cmd->longText = "start replication in the group";
  cmd->args = platform::cli::ExactArgs(2);
  // No flags are involved, so the function is assigned to run directly, with no capturing lambda.
  cmd->run = replicationStartGroup;
  return cmd;
}

}  // namespace quorva::cmd::vgroups
