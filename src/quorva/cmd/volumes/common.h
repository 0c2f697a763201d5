#pragma once
// What the volume commands share: the cloud instance they act on.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva::cmd::volumes {

// The configured cloud instance; without one its error is written at error level and nothing is
// given.
std::optional<std::string> configuredCloudID();

// Writes the handler's debug entry, then gives the configured cloud instance; without one its error
// is written at error level and nothing is given.
std::optional<std::string> volumeCommandCloudID(std::string_view handler);

// Whether the list holds the value exactly.
bool Holds(const std::vector<std::string>& list, const std::string& value);

}  // namespace quorva::cmd::volumes
