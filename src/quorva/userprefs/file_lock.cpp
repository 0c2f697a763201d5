#include "quorva/userprefs/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/files/errno_text.h"
#include "platform/files/paths.h"

namespace quorva::userprefs {

namespace {

// Runs hold the lock for one small write; one that holds it this long is stuck.
constexpr auto kPatience = std::chrono::seconds(10);
constexpr auto kPoll = std::chrono::milliseconds(5);

// Whether fd is still the file at path: a holder removes the lock file before it lets go, so a run
// that locked the removed file must open the path again.
bool StillAt(int fd, const std::string& path) {
  struct stat held, named;
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace

std::expected<FileLock, std::string> FileLock::Take(const std::string& file) {
  std::string lockFile = file + ".lock";
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    const int fd = ::open(lockFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
      const int err = errno;
      // A folder that cannot take a new file cannot take the new config either: the write says why.
      const std::string folder = platform::files::FolderOf(file);
      if (::access(folder.c_str(), W_OK | X_OK) != 0) return FileLock(-1, "");
      return std::unexpected("cannot open the lock file " + lockFile + ": " +
                             platform::files::ErrnoText(err));
    }
    int rc;
    do {
      rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    const int err = rc == 0 ? 0 : errno;
    if (err == 0) {
      if (StillAt(fd, lockFile)) return FileLock(fd, std::move(lockFile));
      ::close(fd);
      continue;
    }
    ::close(fd);
    if (err != EWOULDBLOCK)
      return std::unexpected("cannot lock " + lockFile + ": " + platform::files::ErrnoText(err));
    if (std::chrono::steady_clock::now() >= deadline) {
      return std::unexpected("another run of this program has held the lock " + lockFile + " for " +
                             std::to_string(kPatience.count()) + " seconds");
    }
    std::this_thread::sleep_for(kPoll);
  }
}

FileLock::~FileLock() {
  if (fd_ < 0) return;
  // Removed while still held, so that no run can lock it after this one and think it holds the lock.
  ::unlink(path_.c_str());
  ::close(fd_);  // closing lets the lock go
}

}  // namespace quorva::userprefs
