#include "quorva/userprefs/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace quorva::userprefs {

namespace {

// Runs hold the lock for one small write; one that holds it this long is stuck.
constexpr auto kPatience = std::chrono::seconds(10);
constexpr auto kPoll = std::chrono::milliseconds(5);

}  // namespace

std::expected<FolderLock, std::string> FolderLock::Take(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened cannot take the file either; the write says why.
  if (fd < 0) return FolderLock(-1);
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FolderLock(fd);
    const int err = errno;
    if (err == EINTR) continue;
    if (err != EWOULDBLOCK) {
      // No locks here (some network file systems): the write goes ahead as it always did.
      ::close(fd);
      return FolderLock(-1);
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      ::close(fd);
      return std::unexpected("another run of this program has held the lock on " + folder + " for " +
                             std::to_string(kPatience.count()) + " seconds");
    }
    std::this_thread::sleep_for(kPoll);
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

}  // namespace quorva::userprefs
