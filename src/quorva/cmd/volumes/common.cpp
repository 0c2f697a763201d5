#include "quorva/cmd/volumes/common.h"

#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"

namespace quorva::cmd::volumes {

using logging::Log;

std::optional<std::string> configuredCloudID() {
  auto cloudID = config::Config().GetCloudID();
  if (!cloudID) {
    Log.Error(cloudID.error().Text());
    return std::nullopt;
  }
  return *cloudID;
}

std::optional<std::string> volumeCommandCloudID(std::string_view handler) {
  Log.Debug(std::string(handler));
  return configuredCloudID();
}

}  // namespace quorva::cmd::volumes
