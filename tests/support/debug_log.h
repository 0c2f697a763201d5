#pragma once
// For unit tests: the process logger at debug level, writing error and debug entries to standard
// error (where gtest can capture them) for as long as the guard lives.

#include <unistd.h>

#include "quorva/logging/logger.h"

namespace quorva::testing {

class DebugLogToStderr {
 public:
  DebugLogToStderr() {
    using logging::Level;
    logging::Log.SetLevel(Level::Debug);
    logging::Log.ReplaceHooks({{STDERR_FILENO, logging::Levels({Level::Error, Level::Debug}), false}});
  }
  ~DebugLogToStderr() {
    logging::Log.ReplaceHooks({});
    logging::Log.SetLevel(logging::Level::Info);
  }
  DebugLogToStderr(const DebugLogToStderr&) = delete;
  DebugLogToStderr& operator=(const DebugLogToStderr&) = delete;
};

// For death tests: the process logger writing only its error entries to standard error, so that
// the dying process's stderr is exactly its error lines.
class ErrorLogToStderr {
 public:
  ErrorLogToStderr() {
    logging::Log.ReplaceHooks({{STDERR_FILENO, logging::Levels({logging::Level::Error}), false}});
  }
  ~ErrorLogToStderr() { logging::Log.ReplaceHooks({}); }
  ErrorLogToStderr(const ErrorLogToStderr&) = delete;
  ErrorLogToStderr& operator=(const ErrorLogToStderr&) = delete;
};

}  // namespace quorva::testing
