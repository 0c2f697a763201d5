// `compute clouds create <CloudInstanceName> --region <Region>`: a new cloud instance.

#include "platform/values/sprintf.h"
#include "quorva/clouds/clouds.h"
#include "quorva/cmd/clouds/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/errors/sanitize.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"
#include "quorva/util/validation_basket.h"

namespace quorva::cmd::clouds {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

RunResult create(Command& cmd, const std::vector<std::string>& args, const Flag& regionFlag) {
  // The cloud instance ID comes from the configuration, not from the arguments; the name is the
  // single CloudInstanceName argument declared in NewCreateCmd.
  const std::string cloudID = config::Config().MustGetCloudID();
  const std::string& name = args[0];
  const std::string region = regionFlag.String();

  // Both checks add to one basket before the single fail call, so a missing region and a missing
  // name can be reported together.
  auto basket = util::NewValidationBasket();
  if (region.empty()) {
    basket.Add("No region provided. %s",
               msgs::GetVerifyAdvice("regions", {"quorva compute clouds list-regions"}));
  }
  if (name.empty()) basket.Add("no name provided");
  basket.FailWhenValidationErrors();
  // The output format is checked before the service call, so a failure here stops the command
  // before any cloud instance is created.
  if (auto known = util::renderer::CheckFormat("yaml"); !known) {
    Log.Error(SanitizeError(known.error()));
    return 1;
  }

  models::CloudInstancePublicCreate body;
  body.Name = name;
  body.Region = region;
  // The new instance is created under the configured cloud ID and printed as YAML; a failure of
  // either step is logged sanitized and ends with status 1.
  auto created = quorva::clouds::Service->Create(cloudID, body);
  if (!created) {
    Log.Error(SanitizeError(created.error()));
    return 1;
  }
  if (auto r = util::renderer::Render(*created, "yaml"); !r) {
    Log.Error(SanitizeError(r.error()));
    return 1;
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewCreateCmd() {
  auto cmd = std::make_unique<Command>("create <CloudInstanceName> --region <Region>");
  cmd->shortText = "Create a new Cloud Instance";
  cmd->longText = "Create a new Cloud Instance";
  cmd->args = util::CheckNamedParams({{"CloudInstanceName", "one"}});
  auto& regionFlag = cmd->Flags().String(
      "region", "r", "",
      "Create a new Cloud Instance in the given region.\nFor a list of available regions run:\n"
      "'quorva compute clouds list-regions'");
  // The lambda keeps a reference to the flag registered on cmd and reads its value only when the
  // command runs.
  cmd->run = [&regionFlag](Command& c, const std::vector<std::string>& args) {
    return create(c, args, regionFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::clouds
