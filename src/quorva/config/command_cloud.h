#pragma once
// The cloud instance a command acts on, for commands that end themselves when there is none.

#include <optional>
#include <string>
#include <string_view>

namespace quorva::config {

// Writes the handler's debug entry (none when empty), then gives the configured cloud instance;
// without one its error is written at error level and nothing is given.
std::optional<std::string> CommandCloudID(std::string_view handler = {});

}  // namespace quorva::config
