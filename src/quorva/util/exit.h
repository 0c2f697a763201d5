#pragma once
// The one way command code ends the process.

namespace quorva::util {

// Flushes the logger and the standard streams, then ends the process at once with status.
[[noreturn]] void Exit(int status);

}  // namespace quorva::util
