#pragma once
// How one log entry is turned into bytes: results bare, everything else as "[level] message".

#include <string>

#include "quorva/logging/level.h"

namespace quorva::logging {

struct Entry {
  Level level = Level::Info;
  std::string message;
};

struct QuorvaFormatter {
  // An info entry gets a line end appended to its message when it lacks one (the entry itself is
  // changed, so every destination writes the same text); other levels become "[level] message\n".
  static std::string Format(Entry& entry);
};

}  // namespace quorva::logging
