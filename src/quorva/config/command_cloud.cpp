/*
 * Gives the configured cloud ID to a command that stops on its own when none is set: the error is
 * written at error level and an empty optional returned, where MustGetCloudID exits instead.
 */
#include "quorva/config/command_cloud.h"

#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"

namespace quorva::config {

using logging::Log;

std::optional<std::string> CommandCloudID(std::string_view handler) {
  if (!handler.empty()) Log.Debugf("%s", handler);
  auto cloudID = Config().GetCloudID();
  if (!cloudID) {
    Log.Error(cloudID.error());
    return std::nullopt;
  }
  return std::move(*cloudID);
}

}  // namespace quorva::config
