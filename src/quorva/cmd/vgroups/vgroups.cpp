/*
 * Builds the volume-groups parent command, whose own run only shows the group help, and attaches
 * the eleven verbs declared in verbs.h.
 */
#include "quorva/cmd/vgroups/vgroups.h"

#include "platform/cli/args.h"
#include "quorva/cmd/root/root.h"
#include "quorva/cmd/vgroups/verbs.h"

namespace quorva::cmd::vgroups {

using platform::cli::Command;

std::unique_ptr<Command> NewVolumeGroupsCmd() {
  auto cmd = std::make_unique<Command>("volume-groups");
  cmd->shortText = "Volume group commands";
  cmd->longText = "Volume group commands";
  cmd->run = root::GroupHelpHandler();
  cmd->args = platform::cli::ArbitraryArgs();
  // The verbs are attached in this order: the member and attribute verbs first, then the four
  // replication verbs.
  cmd->Add(NewAddVolumesCmd());
  cmd->Add(NewCreateCmd());
  cmd->Add(NewDeleteCmd());
  cmd->Add(NewDescribeCmd());
  cmd->Add(NewListCmd());
  cmd->Add(NewRemoveVolumesCmd());
  cmd->Add(NewUpdateCmd());
  cmd->Add(NewRelationshipCmd());
  cmd->Add(NewResetCmd());
  cmd->Add(NewStartCmd());
  cmd->Add(NewStopCmd());
  return cmd;
}

}  // namespace quorva::cmd::vgroups
