#pragma once
// Reading a small file of the program's own whole: only a regular file, only up to a bound, and
// never waiting on something that is no file (a FIFO, a device).

#include <cstddef>
#include <expected>
#include <string>

namespace platform::textio {

enum class WholeFileFault {
  kMissing,     // no file at the path
  kOpen,        // it could not be opened
  kNotRegular,  // a FIFO, a device, a socket
  kTooLarge,    // larger than the bound
  kRead,        // reading failed (a folder among others)
};

struct WholeFileError {
  WholeFileFault fault;
  std::string text;  // "open <path>: permission denied", "open <path>: not a regular file"
};

// The content of the regular file at path (links followed), when it holds no more than limit bytes.
std::expected<std::string, WholeFileError> ReadWholeFile(const std::string& path, std::size_t limit);

}  // namespace platform::textio
