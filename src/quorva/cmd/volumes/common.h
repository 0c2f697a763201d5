#pragma once
// What the volume commands share: the cloud instance they act on.

#include <optional>
#include <string>
#include <string_view>

namespace quorva::cmd::volumes {

// The configured cloud instance; without one its error is written at error level and nothing is
// given.
std::optional<std::string> configuredCloudID();

// Writes the handler's debug entry, then gives the configured cloud instance; without one its error
// is written at error level and nothing is given.
std::optional<std::string> volumeCommandCloudID(std::string_view handler);

}  // namespace quorva::cmd::volumes
