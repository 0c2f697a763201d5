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
  // An info entry is its message, with a line end appended when it lacks one (taken over, not
  // copied: a result can be a large text); other levels become "[level] message\n".
  static std::string Format(Entry entry);
};

}  // namespace quorva::logging
