#include "quorva/cmd/instances/common.h"

#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"

namespace quorva::cmd::instances {

using logging::Log;

std::optional<std::string> instanceCommandCloudID(std::string_view handler) {
  Log.Debug(std::string(handler));
  auto cloudID = config::Config().GetCloudID();
  if (!cloudID) {
    Log.Error(cloudID.error().Text());
    return std::nullopt;
  }
  return *cloudID;
}

}  // namespace quorva::cmd::instances
