/*
 * Builds the two clones command groups. The full group has localized texts that fall back to
 * English defaults and nine verbs; the beta group is bare and has no verbs. Both use the root
 * group-help handler as their own run and accept any arguments.
 */
#include "quorva/cmd/volumes/clone/clone.h"

#include "platform/cli/args.h"
#include "quorva/cmd/root/root.h"
#include "quorva/cmd/volumes/clone/verbs.h"
#include "quorva/msgs/localize.h"

namespace quorva::cmd::volumes::clone {

using msgs::Localize;
using platform::cli::Command;

std::unique_ptr<Command> NewClonesCmd() {
  auto cmd = std::make_unique<Command>("clones");
  cmd->shortText = Localize("QuorvaCloneShort", "Clone Management Commands");
  cmd->longText = Localize("QuorvaCloneLong", "Clone Management Commands");
  // Only the full group sets this value; the beta group keeps the command's default.
  cmd->suggestionsMinimumDistance = 2;
  cmd->run = root::GroupHelpHandler();
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->Add(NewCancelCmd());
  cmd->Add(NewCreateCmd());
  cmd->Add(NewDeleteCmd());
  cmd->Add(NewDescribeCmd());
  cmd->Add(NewExecuteCmd());
  cmd->Add(NewListCmd());
  cmd->Add(NewNewCmd());
  cmd->Add(NewStartCmd());
  cmd->Add(NewStatusCmd());
  return cmd;
}

std::unique_ptr<Command> NewBetaClonesCmd() {
  auto cmd = std::make_unique<Command>("clones");
  cmd->shortText = "Beta Clone Management Commands";
  cmd->longText = "Beta Clone Management Commands";
  cmd->run = root::GroupHelpHandler();
  cmd->args = platform::cli::ArbitraryArgs();
  return cmd;
}

}  // namespace quorva::cmd::volumes::clone
