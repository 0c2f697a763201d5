#include "quorva/cmd/pgroups/pgroups.h"

#include "platform/cli/args.h"
#include "quorva/cmd/pgroups/verbs.h"
#include "quorva/cmd/root/root.h"

namespace quorva::cmd::pgroups {

using platform::cli::Command;

std::unique_ptr<Command> NewPGroupsCmd() {
  auto cmd = std::make_unique<Command>("pgroups");
  cmd->shortText = "Placement Groups management commands";
  cmd->longText =
      "\nPlacement Group management commands.\n\nPGroups may be created, deleted, listed, and described.  "
      "VVM "
      "Instances\nmay be added to or removed from PGroups.\n";
  // Run alone, or with a word that names none of its commands: the help, and status 1.
  cmd->run = root::GroupHelpHandler();
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->Add(NewAddCmd());
  cmd->Add(NewCreateCmd());
  cmd->Add(NewDeleteCmd());
  cmd->Add(NewDescribeCmd());
  cmd->Add(NewListCmd());
  cmd->Add(NewRemoveCmd());
  return cmd;
}

}  // namespace quorva::cmd::pgroups
