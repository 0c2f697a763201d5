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

// create and update: whether their volumes can be rendered in the chosen format (defaultFormat
// unless --format says otherwise); when not, the failure is written as their own failures are.
// Asked before anything is sent.
bool formatKnown(std::string_view defaultFormat);

}  // namespace quorva::cmd::volumes
