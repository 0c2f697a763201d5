/*
 * Builds the capacities group and attaches its one verb, list. Run without a verb, it answers
 * through root's group help handler, and its short and long texts come from catalog keys.
 */
#include "quorva/cmd/capacity/capacity.h"

#include "platform/cli/args.h"
#include "quorva/cmd/capacity/verbs.h"
#include "quorva/cmd/root/root.h"
#include "quorva/msgs/localize.h"

namespace quorva::cmd::capacity {

using msgs::Localize;

std::unique_ptr<platform::cli::Command> NewCapacityCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("capacities");
  cmd->shortText = Localize("QuorvaCapacityShort", "Capacity commands");
  cmd->longText =
      Localize("QuorvaCapacityLong",
               "Commands to manage Cloud Instance capacities.\n Possibility to list, describe Cloud "
               "Instance capacities");
  cmd->run = root::GroupHelpHandler();
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->suggestionsMinimumDistance = 2;
  cmd->Add(NewListCmd());
  return cmd;
}

}  // namespace quorva::cmd::capacity
