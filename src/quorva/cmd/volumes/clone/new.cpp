// `compute volumes clones new <CloneName> -v <Volume> [-v <Volume> ...]`: prepares a clone request.

#include "quorva/clones/clones.h"
#include "quorva/cmd/volumes/clone/records.h"
#include "quorva/cmd/volumes/clone/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::volumes::clone {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// The steps run in this order: the cloud ID, at least one --volume, then the output format. A
// missing volume or an unknown format therefore stops the command before the service is asked.
// args[0] is the CloneName that the command's argument check declares.
RunResult v2CloneReqNew(const Flag& volume, const std::vector<std::string>& args) {
  const std::string cloudID = cloneCommandCloudID("v2-Clone-New");
  const std::string& name = args[0];
  auto volumes = requiredVolumes(volume);
  if (!volumes) return 1;
  if (!formatKnown("yaml", "clone")) return 1;
  Log.Debug(cloneNameLine(name));
  Log.Debug(volumesLine(*volumes));
  return showCloneOutcome(clones::Service->New(cloudID, name, *volumes), "issue preparing clone");
}

}  // namespace

std::unique_ptr<Command> NewNewCmd() {
  auto cmd = std::make_unique<Command>("new <CloneName> -v <VolumeName> [-v <VolumeName> ...]");
  cmd->shortText = "Prepare Clone Request";
  cmd->longText = "Prepare Clone Request";
  cmd->args = util::CheckNamedParams({{"CloneName", "one"}});
  const auto& volume = cmd->Flags().StringList("volume", "v", {}, "Volume clone source(s).");
  // The flag is captured by reference rather than by value, so its list is read when the command
  // runs, after the flags have been parsed.
  cmd->run = [&volume](Command&, const std::vector<std::string>& args) {
    return v2CloneReqNew(volume, args);
  };
  return cmd;
}

}  // namespace quorva::cmd::volumes::clone
