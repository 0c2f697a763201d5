#pragma once
// Reading an input file named on the command line: only a regular file, and only up to a bound.

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

#include "quorva/errors/error.h"

namespace quorva::util {

// The bounds of the input files, by kind (README.md lists them).
inline constexpr std::size_t kKiB = 1024;
inline constexpr std::size_t kMiB = 1024 * kKiB;
inline constexpr std::size_t kPublicKeyFileLimit = 64 * kKiB;  // an SSH public key
inline constexpr std::size_t kKeyFileLimit = 1 * kMiB;  // a service-account key or token-information file
inline constexpr std::size_t kUserDataFileLimit = 1 * kMiB;  // cloud-init user data
inline constexpr std::size_t kInputFileLimit =
    16 * kMiB;  // any other input file (storage-migration path data)

// The whole content of the regular file at path, at most limit bytes, or why not, as in
// "open <path>: no such file or directory", "read <path>: is a directory",
// "read <path>: not a regular file" (a FIFO, a device or a socket, which is never read) or
// "read <path>: file is larger than 64 KiB". Opening never waits: a FIFO without a writer is
// refused at once.
std::expected<std::string, Error> ReadFile(std::string_view path, std::size_t limit = kInputFileLimit);

// A bound as people read it: "64 KiB", "16 MiB", "100 bytes".
std::string SizeText(std::size_t bytes);

}  // namespace quorva::util
