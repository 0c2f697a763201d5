#pragma once
// What the volume commands share (the cloud instance they act on comes from config::CommandCloudID).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quorva/config/command_cloud.h"

namespace quorva::cmd::volumes {

// Whether the list holds the value exactly.
bool Holds(const std::vector<std::string>& list, const std::string& value);

}  // namespace quorva::cmd::volumes
