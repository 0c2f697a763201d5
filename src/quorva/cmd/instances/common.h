#pragma once
// What the listing, describe, update, clone and state-action commands share.

#include <optional>
#include <string>
#include <string_view>

namespace quorva::cmd::instances {

// Writes the handler's debug entry, then gives the configured cloud instance; without one its error
// is written at error level and nothing is given.
std::optional<std::string> instanceCommandCloudID(std::string_view handler);

}  // namespace quorva::cmd::instances
