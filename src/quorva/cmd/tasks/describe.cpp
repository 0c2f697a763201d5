// `tasks describe <TaskID>`: one task as the service reports it.

#include "quorva/cmd/tasks/records.h"
#include "quorva/cmd/tasks/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/tasks/tasks.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::tasks {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// Runs after CheckNamedParams has accepted exactly one TaskID, so args[0] exists. The status is 0
// once the task is written, and 1 when either the service read or the rendering fails.
RunResult describeRun(Command&, const std::vector<std::string>& args) {
  const std::string& taskID = args[0];
  Log.Debug("describe");
  Log.Debugf("Using \"%s\" Task\n", taskID);
  auto task = quorva::tasks::Service->Describe(taskID);
  // A failed read is moved into the same expected type that Render returns. Both failures
  // therefore reach one log line: the ErrorWhileDoing text for the task, carrying the service's or
  // the renderer's error. "yaml" is the format used when no other is chosen.
  auto shown = task ? util::renderer::Render(Task::From(*task), "yaml")
                    : std::expected<void, Error>(std::unexpect, std::move(task.error()));
  if (!shown) {
    Log.Error(msgs::GetErrorWhileDoing("describe", taskID, "Task", shown.error()));
    return 1;
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewDescribeCmd() {
  auto cmd = std::make_unique<Command>("describe <TaskID>");
  cmd->shortText = Localize("QuorvaTaskDescribeShort", "Describe Task");
  cmd->longText = Localize("QuorvaTaskDescribeLong",
                           "Describe Task with details.\n Output format depends on --format option.");
  // TaskID is the single required parameter. The second list is handed to CheckNamedParams
  // alongside it and names the command that lists task IDs.
  cmd->args = util::CheckNamedParams({{"TaskID", "one"}}, {"quorva tasks list"});
  cmd->run = describeRun;
  return cmd;
}

}  // namespace quorva::cmd::tasks
