/*
 * Builds the tasks group command with localized texts and attaches describe and list beneath it.
 */
#include "quorva/cmd/tasks/tasks.h"

#include "platform/cli/args.h"
#include "quorva/cmd/tasks/verbs.h"
#include "quorva/msgs/localize.h"
#include "quorva/util/group_help.h"

namespace quorva::cmd::tasks {

using msgs::Localize;

std::unique_ptr<platform::cli::Command> NewTasksCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("tasks");
  cmd->shortText = Localize("QuorvaTaskShort", "Get task details. Possibility to list, describe task(s)");
  cmd->longText =
      Localize("QuorvaTaskLong",
               "Get task details. Possibility to list, describe task(s).\n Tasks are used to obtain "
               "progress details of long running operations.\n TaskIDs are returned when launching long "
               "operations like: 'image import', 'capture vvm-instance'.");
  // The group gets a handler of its own from GroupHelpHandler. ArbitraryArgs puts no count check
  // on the words that reach that handler.
  cmd->run = util::GroupHelpHandler();
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->suggestionsMinimumDistance = 2;
  // describe reads from the service, while list reads only local log files, so list works without
  // one.
  cmd->Add(NewDescribeCmd());
  cmd->Add(NewListCmd());
  return cmd;
}

}  // namespace quorva::cmd::tasks
