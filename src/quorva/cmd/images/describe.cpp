// `compute images describe <ImageName>`: one image of the cloud instance in full.

#include "quorva/cmd/images/common.h"
#include "quorva/cmd/images/records.h"
#include "quorva/cmd/images/verbs.h"
#include "quorva/images/images.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/util/completion/images.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::images {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// The record is built with the cloud ID that the service returns with the image, not the one
// passed in. As the help text says, the image may be one that is available for all clouds instead
// of one of this cloud instance.
std::expected<void, Error> describeImage(const std::string& cloudID, const std::string& image) {
  Log.Debugf("Using \"%s\" Cloud and \"%s\" Image\n", cloudID, image);
  auto found = quorva::images::Service->Describe(cloudID, image, false);
  if (!found) return std::unexpected(std::move(found.error()));
  // Renders the single Image record, in YAML unless --format says otherwise.
  return util::renderer::Render(loadImageInstance(found->image, found->cloudID), "yaml");
}

// Reads args[0] without a size check and relies on the argument rule in NewDescribeCmd, which
// names one ImageName.
RunResult describe(Command&, const std::vector<std::string>& args) {
  auto cloudID = config::CommandCloudID("describe");
  if (!cloudID) return 1;
  const std::string& image = args[0];
  // A failure in fetching or in rendering gets the same message. Its advice points to both the
  // cloud's image list and the list of available images.
  if (auto shown = describeImage(*cloudID, image); !shown) {
    Log.Error(msgs::GetErrorWhileDoingAdvice(
        "describe", image, kImage, shown.error(),
        msgs::GetVerifyAdvice(kImage,
                              {"quorva compute images list", "quorva compute images list --available"})));
    return 1;
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewDescribeCmd() {
  auto cmd = std::make_unique<Command>("describe <ImageName>");
  cmd->shortText = Localize("QuorvaImageDescribeShort", "Describe Image");
  cmd->longText =
      Localize("QuorvaImageDescribeLong",
               "Describe with details,\n either one Image available for all Clouds,\n or     one Image of a "
               "particular Cloud.\n Note that ImageID can be used as parameter instead of ImageName.\n "
               "Output format depends on --format option.");
  // The same two list commands that the failure advice names are given as hints for the argument
  // check.
  cmd->args = util::CheckNamedParams(
      {{"ImageName", "one"}}, {"quorva compute images list", "quorva compute images list --available"});
  cmd->validArgsFunction = util::completion::ValidArgsImages;
  cmd->run = describe;
  return cmd;
}

}  // namespace quorva::cmd::images
