// `compute volumes replication create-aux-group <volume-group-name> --source <cloud-id>
// [--volume <vol>] [--dry-run]`: the auxiliary group that mirrors a group of the source cloud
// instance, or, as a dry run, what it would hold.

#include "platform/cli/args.h"
#include "platform/values/controls.h"
#include "quorva/cmd/replication/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/replication/replication.h"
#include "quorva/util/completion/vgroups.h"
#include "quorva/util/completion/volumes.h"

namespace quorva::cmd::replication {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// The cloud ID is read before --source is checked. One request is sent, and its DryRun field
// decides what the answer means.
RunResult createAuxGroup(Command& cmd, const std::vector<std::string>& args, const Flag& sourceFlag,
                         const Flag& volumeFlag, const Flag& dryRunFlag) {
  const std::string cloudID = config::Config().MustGetCloudID();
  const std::string source = sourceFlag.String();
  const auto& volumes = volumeFlag.StringList();
  const bool dryRun = dryRunFlag.Bool();
  const std::string& group = args[0];
  // --source has no usable default; an empty value fails with status 1 before any request is sent.
  if (source.empty()) {
    Log.Error("--source value required");
    return 1;
  }
  models::VolumeGroupAuxMirror body;
  body.DryRun = dryRun;
  body.SourceCloudID = source;
  // The positional argument names the group in the source cloud instance, not in the configured
  // one.
  body.SourceVolumeGroupName = group;
  // Without any --volume, an empty list is sent.
  body.Volumes = volumes;
  auto answer = quorva::replication::Service->CreateAuxGroup(cloudID, body);
  if (!answer) {
    Log.Error(answer.error());
    Log.Error(msgs::GetErrorWhileDoing("create-aux-group", group, "volume group", answer.error()));
    return 1;
  }
  // A real creation only reports that it has started; the content of the answer is not read.
  if (!dryRun) {
    Log.Info("aux group creation in process");
    return 0;
  }
  // The service answers a dry run with what it would create; an accepted creation is no dry run.
  if (!*answer) {
    Log.Error("error executing dry-run");
    return 1;
  }
  Log.Infof("would create group %v with volumes:\n", (*answer)->GroupName);
  // When Volumes is absent from the answer, nothing is printed after the heading line.
  for (const auto& volume : (*answer)->Volumes.value_or(std::vector<std::string>{}))
    Log.Infof("  %v", volume);
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewCreateAuxGroupCmd() {
  auto cmd = std::make_unique<Command>(
      "create-aux-group <volume-group-name> --source <cloud-id> [--volume <vol>] [--dry-run]");
  cmd->shortText = "create aux replication group";
  cmd->longText = "create aux replication group";
  cmd->args = platform::cli::ExactArgs(1);
  cmd->validArgsFunction = util::completion::ValidArgsVolumeGroups;
  // The flags are owned by the command, and the run lambda keeps references to them, so their
  // values are read only when the command runs.
  auto& sourceFlag = cmd->Flags().String("source", "s", "", "Source Cloud ID");
  auto& volumeFlag =
      cmd->Flags().StringList("volume", "v", {}, "Volume").Complete(util::completion::ValidArgsVolumes);
  auto& dryRunFlag = cmd->Flags().Bool("dry-run", "d", false, "Dry Run Only");
  cmd->run = [&sourceFlag, &volumeFlag, &dryRunFlag](Command& c, const std::vector<std::string>& args) {
    return createAuxGroup(c, args, sourceFlag, volumeFlag, dryRunFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::replication
