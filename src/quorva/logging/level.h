#pragma once
// Log levels, from most to least severe, with their names.

#include <cstddef>
#include <optional>
#include <string_view>

namespace quorva::logging {

enum class Level { Panic, Fatal, Error, Warning, Info, Debug, Trace };

inline constexpr std::size_t kLevelCount = 7;

// Reads a level name without regard to case: panic, fatal, error, warn or warning, info, debug, trace.
std::optional<Level> ParseLevel(std::string_view name);

// The word printed in entries: "panic", "fatal", "error", "warning", "info", "debug", "trace".
std::string_view LevelWord(Level level);

}  // namespace quorva::logging
