#include "platform/files/folders.h"

#include <sys/stat.h>

#include <cerrno>

namespace platform::files {

namespace {

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::expected<void, Failure> MakeFolders(const std::string& dir, mode_t mode) {
  const auto notAFolder = [&] { return std::unexpected(Failure{"mkdir", dir, ENOTDIR}); };
  struct stat st {};
  if (::stat(dir.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return {};
    return notAFolder();
  }
  // Each prefix up to a slash, then the whole path; what exists already is passed over, and a
  // parent that is no folder makes the mkdir below it fail with the system's own reason.
  for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
    const std::string part = dir.substr(0, slash);
    if (!part.empty() && ::mkdir(part.c_str(), mode) != 0) {
      if (const int err = errno; err != EEXIST) return std::unexpected(Failure{"mkdir", part, err});
    }
    if (slash == std::string::npos) break;
  }
  if (dir.empty() || IsFolder(dir)) return {};
  return notAFolder();
}

}  // namespace platform::files
