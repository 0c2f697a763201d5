// `compute volume-groups describe <VolumeGroupName>`: one group in full.

#include "platform/cli/args.h"
#include "quorva/cmd/vgroups/common.h"
#include "quorva/cmd/vgroups/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/util/completion/vgroups.h"
#include "quorva/vgroups/volume_groups.h"

namespace quorva::cmd::vgroups {

using logging::Log;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

RunResult describeVolumes(Command&, const std::vector<std::string>& args) {
  // An empty debug entry writes no debug line, unlike the other group commands.
  const std::string cloudID = groupCommandCloudID("");
  // The format is checked before the read, so an unknown format fails with status 1 and no request
  // is sent.
  if (!groupFormatKnown()) return 1;
  const std::string& group = args[0];
  auto read = quorva::vgroups::Service->Describe(cloudID, group);
  if (!read) {
    // Unlike requestOutcome's text, this failure adds advice to verify the group by running the
    // list command.
    Log.Error(msgs::GetErrorWhileDoingAdvice(
        "describe", group, "Volume group", read.error(),
        msgs::GetVerifyAdvice("volume-group", {"quorva compute volume-groups list"})));
    return 1;
  }
  return renderGroup(*read);
}

}  // namespace

std::unique_ptr<Command> NewDescribeCmd() {
  auto cmd = std::make_unique<Command>("describe <VolumeGroupName>");
  cmd->shortText = "show the volume groups";
  cmd->longText = "show the volume groups";
  cmd->args = platform::cli::ExactArgs(1);
  cmd->validArgsFunction = util::completion::ValidArgsVolumeGroups;
  cmd->run = describeVolumes;
  return cmd;
}

}  // namespace quorva::cmd::vgroups
