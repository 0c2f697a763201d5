// `compute volumes clones status <CloneTaskID>`: the progress of a clone task.

#include "quorva/clones/clones.h"
#include "quorva/cmd/volumes/clone/records.h"
#include "quorva/cmd/volumes/clone/verbs.h"
#include "quorva/config/command_cloud.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::volumes::clone {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// Unlike the other clone handlers, the cloud ID here comes from config::CommandCloudID as an
// optional that is checked in place. Both a missing ID and an unknown format stop with status 1
// before the service is asked. A failed Status call logs only the error itself, with no prefix
// text.
RunResult status(Command&, const std::vector<std::string>& args) {
  auto cloudID = config::CommandCloudID("clone-status");
  if (!cloudID) return 1;
  if (!formatKnown("yaml", "clone")) return 1;
  auto task = clones::Service->Status(*cloudID, args[0]);
  if (!task) {
    Log.Error(task.error());
    return 1;
  }
  return displayCloneTask(*task);
}

}  // namespace

std::unique_ptr<Command> NewStatusCmd() {
  auto cmd = std::make_unique<Command>("status <CloneTaskID>");
  cmd->shortText = Localize("QuorvaCloneStatusShort", "Get Clone Task Status");
  cmd->longText = Localize("QuorvaCloneStatusLong", "Get Clone Task Status");
  cmd->args = util::CheckNamedParams({{"CloneTaskID", "one"}});
  cmd->run = status;
  return cmd;
}

}  // namespace quorva::cmd::volumes::clone
