/*
 * Provides the file writes and backups for user preferences through the platform file helpers and
 * reports every failure as text. BackUpFile moves the resolved file aside under the first free
 * .bak name. It relies on a rename that refuses to overwrite an existing name.
 */
#include "quorva/userprefs/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/files/errno_text.h"
#include "platform/files/paths.h"

namespace quorva::userprefs {

namespace {

namespace files = platform::files;

// Renames from to to unless to exists; false with errno EEXIST when it does.
bool RenameNoReplace(const std::string& from, const std::string& to) {
  // RENAME_NOREPLACE makes the existence check and the rename a single step, so two backups cannot
  // claim the same name.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // EINVAL and ENOSYS mean the flag or the call itself is unsupported; any other failure, EEXIST
  // included, is returned at once with errno intact.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without the flag: a hard link refuses an existing name just the same.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  // If the old name cannot be removed, the new link is undone and errno is restored, so the caller
  // sees the unlink failure and not one from the cleanup.
  if (::unlink(from.c_str()) != 0) {
    int err = errno;
    ::unlink(to.c_str());
    errno = err;
    return false;
  }
  return true;
}

}  // namespace

std::expected<void, std::string> WriteFileAtomically(const std::string& path, std::string_view content,
                                                     mode_t newFileMode) {
  auto replaced =
      files::ReplaceFile(path, content, {.mode = newFileMode, .keepMode = true, .followLinks = true});
  // The file helper's error is reduced to its text, the only error form this file returns.
  if (!replaced) return std::unexpected(replaced.error().Text());
  return {};
}

std::expected<std::string, std::string> BackUpFile(const std::string& path) {
  // Links are resolved first, so the file they point to is moved aside rather than the link.
  auto resolved = files::ResolveLinks(path);
  if (!resolved) return std::unexpected(resolved.error().Text());
  const std::string base = *resolved + ".bak";
  // With file.bak and file.bak.1 taken, tries 0 and 1 hit EEXIST and file.bak.2 is returned. After
  // success the original path no longer exists.
  for (int n = 0; n < 10000; ++n) {
    std::string candidate = n == 0 ? base : base + "." + std::to_string(n);
    if (RenameNoReplace(*resolved, candidate)) return candidate;
    if (const int err = errno; err != EEXIST) {
      return std::unexpected(files::Failure{"rename", *resolved + " " + candidate, err}.Text());
    }
  }
  return std::unexpected("rename " + *resolved + ": no free backup name");
}

}  // namespace quorva::userprefs
