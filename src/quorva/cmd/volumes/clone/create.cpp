// `compute volumes clones create <CloneName> -v <Volume> [-v <Volume> ...]`: starts a one-step
// clone task and says how to follow it.

#include "platform/values/controls.h"
#include "quorva/clones/clones.h"
#include "quorva/cmd/volumes/clone/records.h"
#include "quorva/cmd/volumes/clone/verbs.h"
#include "quorva/config/command_cloud.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/util/answer_id.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::volumes::clone {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// Resolves the cloud ID and the required volumes first, and returns status 1 when either is
// absent. It then logs the clone name and the volume list, asks the clone service for a task and
// prints how to follow it.
RunResult create(const Flag& volume, const std::vector<std::string>& args) {
  auto cloudID = config::CommandCloudID("clone-create");
  if (!cloudID) return 1;
  const std::string& name = args[0];
  // When requiredVolumes gives no value, nothing is logged and no request is sent.
  auto volumes = requiredVolumes(volume);
  if (!volumes) return 1;
  Log.Info(cloneNameLine(name));
  Log.Info(volumesLine(*volumes));
  auto task = clones::Service->Create(*cloudID, name, *volumes);
  if (!task) {
    // The error is logged as it stands, without the fixed message the other clone verbs wrap
    // around it.
    Log.Error(task.error());
    return 1;
  }
  // An answer without a usable ID leaves nothing to follow: no status command is suggested.
  const auto taskID = util::AnswerID(task->CloneTaskID);
  if (!taskID) {
    Log.Info("No cloneTaskID available");
    return 0;
  }
  Log.Infof("Initiated cloneTaskID %v", *taskID);
  // The follow-up line embeds the same task ID, so it can be copied and run as is.
  Log.Infof("Check status with:\n\tquorva compute volumes clones status %v", *taskID);
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewCreateCmd() {
  auto cmd = std::make_unique<Command>("create <CloneName> -v <VolumeName> [-v <VolumeName> ...]");
  cmd->shortText = Localize("QuorvaCloneCreateShort", "Create Clone");
  cmd->longText = Localize("QuorvaCloneCreateLong", "Create Clone");
  // One named parameter, CloneName, is checked by name rather than as a bare count.
  cmd->args = util::CheckNamedParams({{"CloneName", "one"}});
  const auto& volume = cmd->Flags().StringList(
      "volume", "v", {}, Localize("QuorvaCloneCreateParamVolumes", "Volume clone source(s)."));
  cmd->run = [&volume](Command&, const std::vector<std::string>& args) { return create(volume, args); };
  return cmd;
}

}  // namespace quorva::cmd::volumes::clone
