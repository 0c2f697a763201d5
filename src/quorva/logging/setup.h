#pragma once
// Setting the logger up: level, console hooks, the log folder and the day's log file.

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "quorva/logging/logger.h"

namespace quorva::logging {

inline constexpr std::string_view kConfigurationError =
    "\nCONFIGURATION ERROR: log level incorrect; defaulting to info.\n\n";
inline constexpr std::string_view kConfigurationWarning =
    "\nCONFIGURATION WARNING: Log levels higher than INFO will omit rendering the resulting data.\n\n";

// Sets `Log` up: parses the level (an unknown name falls back to info after the configuration-error
// line; a level above info prints the configuration-warning line), replaces the hooks, creates the
// log folder and opens dir/file for appending, and routes the recognised file levels to it.
// Returns the failure line ("unable to create logging directory: ...\n" or
// "unable to open disk log file: ...\n") instead of ending the process.
std::expected<void, platform::values::OwnText> TrySetUp(std::string_view dir, std::string_view file,
                                                        std::string_view level,
                                                        const std::vector<std::string>& fileLevels);

// TrySetUp, and on failure the line on standard error and the end of the process with status 1.
Logger& DefaultLogging(std::string_view dir, std::string_view file, std::string_view level,
                       const std::vector<std::string>& fileLevels);

// Sets `Log` up again with DefaultLogging; used by the preferences at start-up and by the start of
// every command.
void ResetLogging(std::string_view dir, std::string_view file, std::string_view level,
                  const std::vector<std::string>& fileLevels);

// The first set-up, from the built-in defaults. Call once, right after defaults::Init.
void Init();

// dir and file joined with one separator, the result cleaned of ".", ".." and repeated separators.
std::string JoinPath(std::string_view dir, std::string_view file);

}  // namespace quorva::logging
