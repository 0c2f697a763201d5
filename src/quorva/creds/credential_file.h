#pragma once
// Reading and replacing the credential files. A file is replaced through a uniquely named
// temporary file in the same folder, created owner-only, flushed to disk and renamed over the old
// one, so that a failure leaves the old file whole.

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

namespace quorva::creds {

// No credential file comes near this; a larger one is not read into memory.
inline constexpr std::size_t kMaxFileSize = 1 << 20;

enum class Failure {
  kOpen,     // the file (or its temporary replacement) could not be opened or created
  kDecode,   // the file could not be read whole
  kRefused,  // a FIFO, a device or a socket, or a file too large: not read
  kEncode,   // the replacement could not be written, synced or renamed
};

struct FileError {
  Failure failure;
  std::string text;
};

// The whole content of the file; anything but a regular file (a FIFO, a device) is refused at once.
std::expected<std::string, FileError> ReadCredentialFile(const std::string& path);

// Replaces the file with content; the new file is readable and writable by its owner only.
std::expected<void, FileError> ReplaceCredentialFile(const std::string& path, std::string_view content);

}  // namespace quorva::creds
