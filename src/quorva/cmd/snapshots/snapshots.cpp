/*
 * Builds the snapshots group and attaches its six verbs in alphabetical order. The group itself
 * accepts any arguments, and its run handler comes from root::GroupHelpHandler.
 */
#include "quorva/cmd/snapshots/snapshots.h"

#include "platform/cli/args.h"
#include "quorva/cmd/root/root.h"
#include "quorva/cmd/snapshots/verbs.h"

namespace quorva::cmd::snapshots {

std::unique_ptr<platform::cli::Command> NewSnapshotsCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("snapshots");
  cmd->shortText = "Snapshot management comamnds";
  cmd->longText = "Snapshot management commands";
  cmd->run = root::GroupHelpHandler();
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->Add(NewCreateCmd());
  cmd->Add(NewDeleteCmd());
  cmd->Add(NewDescribeCmd());
  cmd->Add(NewListCmd());
  cmd->Add(NewRestoreCmd());
  cmd->Add(NewUpdateCmd());
  return cmd;
}

}  // namespace quorva::cmd::snapshots
