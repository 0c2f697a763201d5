/*
 * Builds the `networks` command tree. NewNetworksCmd creates the group with localized help texts
 * and attaches the five network verbs, plus the `ports` sub-group. NewPortsCmd builds that
 * sub-group the same way with its seven port verbs. Neither group command does work of its own:
 * both run util::GroupHelpHandler and accept any arguments.
 */
#include "quorva/cmd/networks/networks.h"

#include "platform/cli/args.h"
#include "quorva/cmd/networks/verbs.h"
#include "quorva/msgs/localize.h"
#include "quorva/util/group_help.h"

namespace quorva::cmd::networks {

using msgs::Localize;

std::unique_ptr<platform::cli::Command> NewNetworksCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("networks");
  cmd->shortText = Localize("QuorvaNetworkShort", "Network management commands");
  cmd->longText =
      Localize("QuorvaNetworkLong",
               "Network management commands.\n Possibility to create, describe, list, update, delete "
               "Network(s).");
  // The group's run is the shared group-help handler, and ArbitraryArgs keeps argument checks from
  // rejecting a call on the bare group.
  cmd->run = util::GroupHelpHandler();
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->Add(NewCreateCmd());
  cmd->Add(NewDeleteCmd());
  cmd->Add(NewDescribeCmd());
  cmd->Add(NewListCmd());
  cmd->Add(NewUpdateCmd());
  cmd->Add(NewPortsCmd());
  return cmd;
}

// Declared in verbs.h next to the verbs. NewNetworksCmd attaches its result under `networks`, so
// its verbs are reached as `networks ports <verb>`.
std::unique_ptr<platform::cli::Command> NewPortsCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("ports");
  // These texts are plain strings, not passed through Localize as the parent group's are.
  cmd->shortText = "Network port commands";
  cmd->longText =
      "Network port commands.\nActions include creating, describing, listing, updating,\nand deleting ports.";
  cmd->run = util::GroupHelpHandler();
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->Add(NewPortAttachCmd());
  cmd->Add(NewPortCreateCmd());
  cmd->Add(NewPortDeleteCmd());
  cmd->Add(NewPortDescribeCmd());
  cmd->Add(NewPortDetachCmd());
  cmd->Add(NewPortListCmd());
  cmd->Add(NewPortUpdateCmd());
  return cmd;
}

}  // namespace quorva::cmd::networks
