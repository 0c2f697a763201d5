/*
 * Helps the commands that act on one existing VM instance. cloudOfReadableInstance resolves the
 * command's cloud and asks the instances service whether the instance is valid before anything is
 * changed. changedInstance reduces an attachment answer to a plain success or error.
 * oneInstanceCommand builds the shared command shell with its one-argument check and instance
 * completion, leaving flags and run to the caller.
 */
#include "quorva/cmd/instances/target.h"

#include "quorva/config/command_cloud.h"
#include "quorva/instances/instances.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/util/completion/instances.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::instances {

using logging::Log;

std::optional<std::string> cloudOfReadableInstance(std::string_view action, const std::string& instance,
                                                   platform::values::OwnArg lineEnd) {
  auto cloudID = config::CommandCloudID();
  // Without a cloud ID the instance is not checked and nothing is logged by this function.
  if (!cloudID) return std::nullopt;
  if (auto valid = quorva::instances::Service->Valid(*cloudID, instance); !valid) {
    // lineEnd is taken by move and appended after the error text, so the caller decides how the
    // line ends.
    Log.Error(msgs::GetErrorWhileDoing(action, instance, kInstance, valid.error()) +
              std::move(lineEnd).Take());
    return std::nullopt;
  }
  return *cloudID;
}

std::expected<void, Error> changedInstance(const std::expected<std::string, Error>& answer) {
  if (!answer) return std::unexpected(answer.error());
  // A successful answer with an empty instance ID still counts as a failure, carried as the
  // literal text vvmInstanceID == "".
  if (answer->empty()) return std::unexpected(Error("vvmInstanceID == \"\""));
  return {};
}

std::unique_ptr<platform::cli::Command> oneInstanceCommand(std::string use, std::string shortText,
                                                           std::string longText) {
  auto cmd = std::make_unique<platform::cli::Command>(std::move(use));
  cmd->shortText = std::move(shortText);
  cmd->longText = std::move(longText);
  // Exactly one InstanceName is required, with the instances list command named as the hint.
  cmd->args = util::CheckNamedParams({{"InstanceName", "one"}}, {"quorva compute instances list"});
  cmd->validArgsFunction = util::completion::ValidArgsInstances;
  return cmd;
}

}  // namespace quorva::cmd::instances
