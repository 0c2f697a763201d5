/*
 * Splits paths into folder and base name, and follows symbolic links one hop at a time until a
 * name is no link or does not exist.
 */
#include "platform/files/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace platform::files {

std::string FolderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::expected<std::string, Failure> ResolveLinks(const std::string& path) {
  std::string current = path;
  // The walk gives up after 40 links with ELOOP, so a cycle of links ends.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0) {
      const int err = errno;
      // A missing name ends the walk successfully at any hop, not only at the last one.
      if (err == ENOENT) return current;
      return std::unexpected(Failure{"lstat", current, err});
    }
    if (!S_ISLNK(st.st_mode)) return current;
    // st_size can be zero for some links, so 255 bytes are assumed then; one byte is added beyond
    // that length.
    std::vector<char> buf(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    ssize_t n = ::readlink(current.c_str(), buf.data(), buf.size());
    if (n < 0) {
      const int err = errno;
      return std::unexpected(Failure{"readlink", current, err});
    }
    std::string target(buf.data(), static_cast<std::size_t>(n));
    // A relative target is joined to the link's folder: "d/link" pointing to "x" becomes "d/x".
    current = (!target.empty() && target[0] == '/') ? target : FolderOf(current) + "/" + target;
  }
  return std::unexpected(Failure{"resolve", path, ELOOP});
}

}  // namespace platform::files
