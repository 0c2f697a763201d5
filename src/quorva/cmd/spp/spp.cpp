#include "quorva/cmd/spp/spp.h"

#include "platform/cli/args.h"
#include "quorva/cmd/spp/verbs.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/group_help.h"

namespace quorva::cmd::spp {

using platform::cli::Command;

std::unique_ptr<Command> SppCmd;

namespace {

// A group command: its help, and status 1, when no command word follows or an unknown one does.
void MakeGroup(Command& cmd, std::string shortText, std::string longText) {
  cmd.shortText = std::move(shortText);
  cmd.longText = std::move(longText);
  cmd.run = util::GroupHelpHandler();
  cmd.args = platform::cli::ArbitraryArgs();
  cmd.suggestionsMinimumDistance = 2;
}

std::unique_ptr<Command> NewPGroupCmd() {
  auto cmd = std::make_unique<Command>("pgroup");
  MakeGroup(*cmd, "Shared Processor Pool Placement Group", "Shared Processor Pool Placement Group");
  cmd->Add(NewPGroupListCmd());
  cmd->Add(NewPGroupCreateCmd());
  cmd->Add(NewPGroupDescribeCmd());
  cmd->Add(NewPGroupDeleteCmd());
  cmd->Add(NewPGroupAddCmd());
  cmd->Add(NewPGroupRemoveCmd());
  return cmd;
}

}  // namespace

void Initialize() {
  if (!userprefs::Prefs().IsFeatureEnabled("spp")) return;
  if (!SppCmd) SppCmd = std::make_unique<Command>("spp");
  MakeGroup(*SppCmd, "Shared Processor Pools and Placement Groups commands",
            "Shared Processor Pools and Placement Groups commands.");
  if (!SppCmd->Commands().empty()) return;
  SppCmd->Add(NewListCmd());
  SppCmd->Add(NewCreateCmd());
  SppCmd->Add(NewDeleteCmd());
  SppCmd->Add(NewDescribeCmd());
  SppCmd->Add(NewUpdateCmd());
  SppCmd->Add(NewPGroupCmd());
}

}  // namespace quorva::cmd::spp
