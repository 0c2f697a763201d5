/*
 * Builds the `compute events` group: a parent command that shows group help when run on its own,
 * with the describe and list commands attached below it.
 */
#include "quorva/cmd/events/events.h"

#include "platform/cli/args.h"
#include "quorva/cmd/events/verbs.h"
#include "quorva/msgs/localize.h"
#include "quorva/util/group_help.h"

namespace quorva::cmd::events {

using msgs::Localize;

std::unique_ptr<platform::cli::Command> NewEventsCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("events");
  cmd->shortText = Localize("QuorvaEventShort", "Event management commands");
  cmd->longText = Localize("QuorvaEventLong",
                           "Event management commands.\n  Possibility to list or describe Event(s).\n ");
  cmd->run = util::GroupHelpHandler();
  // Any number of words is accepted at group level, so the run goes to the group help handler
  // instead of failing on the argument count.
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->suggestionsMinimumDistance = 2;
  cmd->Add(NewDescribeCmd());
  cmd->Add(NewListCmd());
  return cmd;
}

}  // namespace quorva::cmd::events
