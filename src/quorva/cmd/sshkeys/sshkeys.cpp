/*
 * Builds the `sshkeys` command group: a parent command carrying localized short and long help
 * texts, accepting any arguments and having no run handler of its own, with the create, delete,
 * describe, list and update verbs attached as its subcommands.
 */
#include "quorva/cmd/sshkeys/sshkeys.h"

#include "platform/cli/args.h"
#include "quorva/cmd/sshkeys/verbs.h"
#include "quorva/msgs/localize.h"

namespace quorva::cmd::sshkeys {

using msgs::Localize;
using platform::cli::Command;

std::unique_ptr<Command> NewSSHKeysCmd() {
  auto cmd = std::make_unique<Command>("sshkeys");
  cmd->shortText = Localize("QuorvaSSHKeyShort", "SSH Keys management commands");
  cmd->longText =
      Localize("QuorvaSSHKeyLong",
               "SSH Keys management commands.\n Possibility to create, list, describe, update, delete SSH "
               "Key(s).\n One SSH Key can be associated to a VM Instance at VM instance creation time.");
  // No handler of its own: run alone, the framework prints the help.
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->Add(NewCreateCmd());
  cmd->Add(NewDeleteCmd());
  cmd->Add(NewDescribeCmd());
  cmd->Add(NewListCmd());
  cmd->Add(NewUpdateCmd());
  return cmd;
}

}  // namespace quorva::cmd::sshkeys
