// `compute images create <ImageID>`: copies a stock image into the cloud instance.

#include "quorva/cmd/images/common.h"
#include "quorva/cmd/images/records.h"
#include "quorva/cmd/images/verbs.h"
#include "quorva/images/images.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::images {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// The same error is logged twice, at debug and at error level.
RunResult failed(const Error& err) {
  Log.Debug(err);
  Log.Error(err);
  return 1;
}

RunResult create(Command&, const std::vector<std::string>& args) {
  // Resolves the cloud instance with an empty operation name. On failure the run ends with status
  // 1.
  auto cloudID = config::CommandCloudID("");
  if (!cloudID) return 1;
  // The output format is checked before anything is created. A format that would break the later
  // debug rendering stops the run before the image exists.
  if (auto format = util::renderer::CheckFormat("yaml"); !format) return failed(format.error());
  const std::string& image = args[0];
  // The service checks the image before creation. A failed check gets its own message naming the
  // image, and Create is never called.
  if (auto valid = quorva::images::Service->Valid(*cloudID, image, true); !valid) {
    Log.Error(msgs::GetErrorCheckingObject(image, kImage, valid.error()));
    return 1;
  }
  auto created = quorva::images::Service->Create(*cloudID, image);
  if (!created) return failed(created.error());
  // A created image without an ImageID is reported with an empty ID.
  const std::string id = created->ImageID.value_or("");
  Log.Debugf("%s created with ID: %v\n", kImage, id);
  // A rendering failure after creation still ends with status 1, even though the image has already
  // been created.
  if (auto shown = renderImageToDebugLog(*created, *cloudID); !shown) return failed(shown.error());
  // The success message says the creation is not immediate.
  Log.Info(msgs::GetCreatedNotImmediate(id, kImage));
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewCreateCmd() {
  auto cmd = std::make_unique<Command>("create <ImageID>");
  cmd->shortText = Localize("QuorvaImageCreateShort", "Create an Image");
  cmd->longText =
      Localize("QuorvaImageCreateLong",
               "Create an Image for a Cloud Instance from available Images.\n Note that ImageID can be "
               "used as parameter instead of ImageName.");
  cmd->args = util::CheckNamedParams({{"ImageID", "one"}}, {"quorva compute images list --available"});
  cmd->run = create;
  return cmd;
}

}  // namespace quorva::cmd::images
