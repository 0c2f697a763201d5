/*
 * Builds the `clouds` group command, which answers through the group help handler when run alone
 * and accepts any arguments. It adds six verbs: list, describe, create, delete, list-regions and
 * the system pools verb.
 */
#include "quorva/cmd/clouds/clouds.h"

#include "platform/cli/args.h"
#include "quorva/cmd/clouds/verbs.h"
#include "quorva/msgs/localize.h"
#include "quorva/util/group_help.h"

namespace quorva::cmd::clouds {

using msgs::Localize;
using platform::cli::Command;

std::unique_ptr<Command> NewCloudsCmd() {
  auto cmd = std::make_unique<Command>("clouds");
  cmd->shortText = Localize("QuorvaCloudShort", "Cloud commands");
  cmd->longText =
      Localize("QuorvaCloudLong",
               "Commands to manage Cloud Instance(s).\n Possibility to list, describe Cloud Instance(s)");
  cmd->run = util::GroupHelpHandler();
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->suggestionsMinimumDistance = 2;
  cmd->Add(NewListCmd());
  cmd->Add(NewDescribeCmd());
  cmd->Add(NewCreateCmd());
  cmd->Add(NewDeleteCmd());
  cmd->Add(NewListRegionsCmd());
  cmd->Add(NewSysPoolsCmd());
  return cmd;
}

}  // namespace quorva::cmd::clouds
