// `compute volumes describe <VolumeName>`: one volume in full.

#include "quorva/cmd/volumes/common.h"
#include "quorva/cmd/volumes/records.h"
#include "quorva/cmd/volumes/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/util/completion/volumes.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"
#include "quorva/volumes/volumes.h"

namespace quorva::cmd::volumes {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// A lookup failure is passed back unchanged. A render failure is logged here and also returned, so
// describe adds its own wrapped message as well.
std::expected<void, Error> describeVolume(const std::string& cloudID, const std::string& volume) {
  auto found = quorva::volumes::Service->Describe(cloudID, volume);
  if (!found) return std::unexpected(std::move(found.error()));
  // The model is turned into the display record with the cloud ID and rendered with "yaml" as the
  // default format.
  auto shown = util::renderer::Render(Volume::loadVolumeInstance(cloudID, *found), "yaml");
  if (!shown) Log.Error(shown.error());
  return shown;
}

// The volume is looked up before anything is rendered, so an unknown --format is found only after
// the service call.
RunResult describe(Command&, const std::vector<std::string>& args) {
  auto cloudID = config::CommandCloudID("describe");
  if (!cloudID) return 1;
  const std::string& volume = args[0];
  Log.Debugf("Using \"%s\" %s", volume, "Volume");
  if (auto shown = describeVolume(*cloudID, volume); !shown) {
    // Both a failed lookup and a failed render give this same message, with advice to check the
    // name through the list command.
    Log.Error(
        msgs::GetErrorWhileDoingAdvice("describe", volume, "Volume", shown.error(),
                                       msgs::GetVerifyAdvice("Volume", {"quorva compute volumes list"})));
    return 1;
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewDescribeCmd() {
  auto cmd = std::make_unique<Command>("describe <VolumeName>");
  cmd->shortText = Localize("QuorvaVolumeDescribeShort", "Describe Volume");
  cmd->longText =
      Localize("QuorvaVolumeDescribeLong",
               "Describe Volume with details.\n Output format depends on --format option.,\n Note that "
               "VolumeID can be used as parameter instead of VolumeName.");
  cmd->args = util::CheckNamedParams({{"VolumeName", "one"}}, {"quorva compute volumes list"});
  cmd->validArgsFunction = util::completion::ValidArgsVolumes;
  cmd->run = describe;
  return cmd;
}

}  // namespace quorva::cmd::volumes
