/*
 * Hands the handler name to config::CommandCloudID and returns its cloud ID unchanged.
 */
#include "quorva/cmd/instances/common.h"

#include "quorva/config/command_cloud.h"
#include "quorva/logging/logger.h"

namespace quorva::cmd::instances {

using logging::Log;

std::optional<std::string> instanceCommandCloudID(std::string_view handler) {
  return config::CommandCloudID(handler);
}

}  // namespace quorva::cmd::instances
