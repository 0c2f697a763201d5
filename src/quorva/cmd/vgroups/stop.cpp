// `compute volume-groups stop <group-id> [--allow-read-access]`: stops the replication of a group.

#include "platform/cli/args.h"
#include "quorva/cmd/vgroups/common.h"
#include "quorva/cmd/vgroups/verbs.h"
#include "quorva/replication/replication.h"

namespace quorva::cmd::vgroups {

using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// Reads --allow-read-access when the command runs and passes it as the third argument of
// StopGroup; without the flag, false is sent.
RunResult replicationStopGroup(Command& cmd, const std::vector<std::string>& args,
                               const Flag& allowReadAccessFlag) {
  const std::string cloudID = groupCommandCloudID("running replicationStopGroup");
  const std::string& group = args[0];
  const bool access = allowReadAccessFlag.Bool();
  // Success, failure and the in-process message are all left to requestOutcome, as for reset and
  // start.
  return requestOutcome(quorva::replication::Service->StopGroup(cloudID, group, access), "stop", group,
                        "volume group stop request in process");
}

}  // namespace

std::unique_ptr<Command> NewStopCmd() {
  auto cmd = std::make_unique<Command>("stop <group-id> [--allow-read-access]");
  cmd->shortText = "stop replication in the group";
  cmd->longText = "stop replication in the group";
  cmd->args = platform::cli::ExactArgs(1);
  // Off by default; the short form -a sets it as well.
  auto& allowReadAccessFlag = cmd->Flags().Bool("allow-read-access", "a", false, "allow read access");
  // Capturing by reference lets replicationStopGroup read the flag's value at run time rather than
  // the default it had at build time.
  cmd->run = [&allowReadAccessFlag](Command& c, const std::vector<std::string>& args) {
    return replicationStopGroup(c, args, allowReadAccessFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::vgroups
