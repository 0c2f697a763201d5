#include "quorva/cmd/volumes/common.h"

#include <algorithm>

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

bool Holds(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace quorva::cmd::volumes
