#include "quorva/userprefs/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace quorva::userprefs {

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp-XXXXXX";

std::string ErrnoText(int err) {
  std::string text = std::strerror(err);
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

std::string BaseName(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteAllTo(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Renames from to to unless to exists; false with errno EEXIST when it does.
bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without the flag: a hard link refuses an existing name just the same.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  if (::unlink(from.c_str()) != 0) {
    int err = errno;
    ::unlink(to.c_str());
    errno = err;
    return false;
  }
  return true;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string TemporaryPattern(const std::string& path) {
  return FolderOf(path) + "/." + BaseName(path) + std::string(kTemporarySuffix);
}

void RemoveStaleTemporaries(const std::string& path, std::chrono::seconds olderThan) {
  const std::string folder = FolderOf(path);
  const std::string prefix = "." + BaseName(path) + ".tmp-";
  const std::size_t uniqueLength = kTemporarySuffix.size() - std::string_view(".tmp-").size();
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const auto now = std::chrono::system_clock::now();
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix) || name.size() != prefix.size() + uniqueLength) continue;
    const std::string file = folder + "/" + std::string(name);
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    const auto changed = std::chrono::system_clock::time_point(std::chrono::seconds(st.st_mtim.tv_sec));
    if (olderThan.count() == 0 || now - changed > olderThan) ::unlink(file.c_str());
  }
  ::closedir(dir);
}

std::expected<std::string, std::string> ResolveLinks(const std::string& path) {
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0) {
      if (errno == ENOENT) return current;
      return std::unexpected("lstat " + current + ": " + ErrnoText(errno));
    }
    if (!S_ISLNK(st.st_mode)) return current;
    std::vector<char> buf(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    ssize_t n = ::readlink(current.c_str(), buf.data(), buf.size());
    if (n < 0) return std::unexpected("readlink " + current + ": " + ErrnoText(errno));
    std::string target(buf.data(), static_cast<std::size_t>(n));
    current = (!target.empty() && target[0] == '/') ? target : FolderOf(current) + "/" + target;
  }
  return std::unexpected("resolve " + path + ": " + ErrnoText(ELOOP));
}

std::expected<void, std::string> WriteFileAtomically(const std::string& path, std::string_view content,
                                                     mode_t newFileMode) {
  auto resolved = ResolveLinks(path);
  if (!resolved) return std::unexpected(resolved.error());
  const std::string& target = *resolved;

  mode_t mode = newFileMode;
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else if (errno != ENOENT) {
    return std::unexpected("stat " + target + ": " + ErrnoText(errno));
  }

  const std::string dir = FolderOf(target);
  std::string tmp = TemporaryPattern(target);
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return std::unexpected("create temporary file in " + dir + ": " + ErrnoText(errno));

  auto fail = [&](const std::string& op) {
    std::string text = op + " " + tmp + ": " + ErrnoText(errno);
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    return std::unexpected(text);
  };
  if (!WriteAllTo(fd, content)) return fail("write");
  if (::fchmod(fd, mode) != 0) return fail("chmod");
  if (::fsync(fd) != 0) return fail("sync");
  int closing = fd;
  fd = -1;
  if (::close(closing) != 0) return fail("close");
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    std::string text = "rename " + tmp + " " + target + ": " + ErrnoText(errno);
    ::unlink(tmp.c_str());
    return std::unexpected(text);
  }
  // Make the new name durable too; a folder that cannot be synced still holds the complete file.
  if (int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return {};
}

mode_t CreationMode(mode_t perms) {
  // The kernel reports the umask without changing it; only where it does not is it set and restored.
  if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned mask = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, status)) found = std::sscanf(line, "Umask: %o", &mask) == 1;
    std::fclose(status);
    if (found) return perms & ~static_cast<mode_t>(mask) & 07777;
  }
  mode_t mask = ::umask(022);
  ::umask(mask);
  return perms & ~mask & 07777;
}

std::expected<std::string, std::string> BackUpFile(const std::string& path) {
  auto resolved = ResolveLinks(path);
  if (!resolved) return std::unexpected(resolved.error());
  const std::string base = *resolved + ".bak";
  for (int n = 0; n < 10000; ++n) {
    std::string candidate = n == 0 ? base : base + "." + std::to_string(n);
    if (RenameNoReplace(*resolved, candidate)) return candidate;
    if (errno != EEXIST) return std::unexpected("rename " + *resolved + " " + candidate + ": " + ErrnoText(errno));
  }
  return std::unexpected("rename " + *resolved + ": no free backup name");
}

}  // namespace quorva::userprefs
