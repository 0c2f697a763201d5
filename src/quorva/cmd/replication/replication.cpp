/*
 * Builds the `replication` command group, which accepts any arguments, uses the handler from
 * root::GroupHelpHandler when run, and owns four child verbs: create-aux-group, disable, enable
 * and onboard.
 */
#include "quorva/cmd/replication/replication.h"

#include "platform/cli/args.h"
#include "quorva/cmd/replication/verbs.h"
#include "quorva/cmd/root/root.h"

namespace quorva::cmd::replication {

using platform::cli::Command;

std::unique_ptr<Command> NewReplicationCmd() {
  auto cmd = std::make_unique<Command>("replication");
  cmd->shortText = "volume replication commands";
  cmd->longText = "volume replication commands";
  cmd->run = root::GroupHelpHandler();
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->Add(NewCreateAuxGroupCmd());
  cmd->Add(NewDisableCmd());
  cmd->Add(NewEnableCmd());
  cmd->Add(NewOnboardCmd());
  return cmd;
}

}  // namespace quorva::cmd::replication
