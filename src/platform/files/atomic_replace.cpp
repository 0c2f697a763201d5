/*
 * Writes a file by way of a temporary file beside it and a rename, removes what interrupted writes
 * left behind, and works out creation permissions. ReplaceFile resolves the target, picks the
 * mode, writes and syncs the temporary file, renames it over the target and then syncs the folder.
 * RemoveStaleTemporaries matches folder entries against the same prefix and length that
 * TemporaryPattern builds.
 */
#include "platform/files/atomic_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/files/paths.h"

namespace platform::files {

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::string_view kUnique = "XXXXXX";

std::string TemporaryPattern(const std::string& path) {
  // For "/d/f" this gives "/d/.f.tmp-XXXXXX"; mkostemp replaces the six X's in tmp's own buffer.
  return FolderOf(path) + "/." + BaseName(path) + std::string(kTemporaryMark) + std::string(kUnique);
}

// Writes all of data; false with errno set when a write fails or makes no progress.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    // A write that makes no progress would otherwise loop forever, so it is reported as EIO.
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::unexpected<ReplaceFailure> Fail(ReplaceStep step, Failure failure) {
  ReplaceFailure replace;
  static_cast<Failure&>(replace) = std::move(failure);
  replace.step = step;
  return std::unexpected(std::move(replace));
}

}  // namespace

std::expected<void, ReplaceFailure> ReplaceFile(const std::string& path, std::string_view content,
                                                const ReplaceOptions& options) {
  std::string target = path;
  if (options.followLinks) {
    auto resolved = ResolveLinks(path);
    if (!resolved) return Fail(ReplaceStep::kOpen, std::move(resolved.error()));
    target = std::move(*resolved);
  }

  mode_t mode = options.mode;
  if (options.keepMode) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
      // Masks off the file-type bits and keeps the permission, setuid, setgid and sticky bits.
      mode = st.st_mode & 07777;
    } else if (const int err = errno; err != ENOENT) {
      // A missing target is not an error: the new file then gets options.mode.
      return Fail(ReplaceStep::kOpen, {"stat", target, err});
    }
  }

  const std::string dir = FolderOf(target);
  std::string tmp = TemporaryPattern(target);
  // mkstemp creates the file owner-only, so no byte is ever readable by others on the way.
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    return Fail(ReplaceStep::kOpen, {"create temporary file in", dir, err});
  }

  // errno is saved first because close and unlink may change it before the failure is built.
  auto abandon = [&](std::string_view op) {
    const int err = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    return Fail(ReplaceStep::kWrite, {std::string(op), tmp, err});
  };
  if (!WriteAll(fd, content)) return abandon("write");
  if (::fchmod(fd, mode) != 0) return abandon("chmod");
  if (::fsync(fd) != 0) return abandon("sync");
  const int closing = fd;
  // Cleared before close so that abandon does not close the descriptor a second time after a
  // failed close.
  fd = -1;
  if (::close(closing) != 0) return abandon("close");
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    return Fail(ReplaceStep::kWrite, {"rename", tmp + " " + target, err});
  }

  // A failed folder sync is not reported, because the rename has already replaced the target.
  if (int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return {};
}

void RemoveStaleTemporaries(const std::string& path, std::chrono::seconds olderThan) {
  const std::string folder = FolderOf(path);
  const std::string prefix = "." + BaseName(path) + std::string(kTemporaryMark);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const auto now = std::chrono::system_clock::now();
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    // Only names of exactly the pattern's length pass, so other files that merely share the prefix
    // stay.
    if (!name.starts_with(prefix) || name.size() != prefix.size() + kUnique.size()) continue;
    const std::string file = folder + "/" + std::string(name);
    struct stat st {};
    // lstat rather than stat, so a link or folder with a matching name is left alone.
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    const auto changed = std::chrono::system_clock::time_point(std::chrono::seconds(st.st_mtim.tv_sec));
    if (olderThan.count() == 0 || now - changed > olderThan) ::unlink(file.c_str());
  }
  ::closedir(dir);
}

mode_t CreationMode(mode_t perms) {
  // The kernel reports the umask without changing it; only where it does not is it set and restored.
  if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned mask = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, status))
      found = std::sscanf(line, "Umask: %o", &mask) == 1;
    std::fclose(status);
    if (found) return perms & ~static_cast<mode_t>(mask) & 07777;
  }
  // This is reached when /proc gives no Umask line. The umask can only be read by setting it, so
  // it is restored at once. For example, perms 0666 with umask 022 gives 0644.
  mode_t mask = ::umask(022);
  ::umask(mask);
  return perms & ~mask & 07777;
}

}  // namespace platform::files
