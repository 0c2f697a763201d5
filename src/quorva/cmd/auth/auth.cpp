/*
 * Builds the `auth` command group: a parent command that takes any words, prints its own help when
 * run and holds the login, browser login, access-token, identity and revoke subcommands. The group
 * does no work itself. Each subcommand comes from its own constructor and is attached once, in the
 * order shown.
 */
#include "quorva/cmd/auth/auth.h"

#include "platform/cli/args.h"
#include "platform/cli/execute.h"
#include "quorva/cmd/auth/verbs.h"
#include "quorva/msgs/localize.h"

namespace quorva::cmd::auth {

using msgs::Localize;

std::unique_ptr<platform::cli::Command> NewAuthCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("auth");
  cmd->shortText = Localize("QuorvaAuthShort", "Authorization for quorva");
  cmd->longText = Localize(
      "QuorvaAuthLong",
      "Authorization for quorva: login, print-access-token, print-identity-token and revoke.\n\n"
      "Before using quorva you need a Vantor Cloud instance that is provisioned and attached to a Google "
      "Cloud\n"
      "project of your organisation; this happens when you subscribe to the offering in the Google Cloud\n"
      "Marketplace.\n\n"
      "\"quorva auth login\" then authenticates you to your cloud instance with the Google identity that is\n"
      "registered for your organisation and belongs to the billing account used for the subscription. The\n"
      "command gives you a unique code with which you register your quorva instance.");
  // Any words are accepted here, so the run function below sees them all and decides the exit
  // status itself.
  cmd->args = platform::cli::ArbitraryArgs();
  // Alone it shows its help; a word that names none of its commands is a mistake.
  cmd->run = [](platform::cli::Command& self,
                const std::vector<std::string>& words) -> platform::cli::RunResult {
    // The help is printed on both paths, including the failing one, before the status is chosen.
    platform::cli::StdStreams().out(self.HelpString());
    return words.empty() ? 0 : 1;
  };
  cmd->Add(NewAuthLoginCmd());
  cmd->Add(NewAuthWebLoginCmd());
  cmd->Add(NewAuthTokenCmd());
  cmd->Add(NewAuthIDTokenCmd());
  cmd->Add(NewAuthRevokeCmd());
  return cmd;
}

}  // namespace quorva::cmd::auth
