#pragma once
// An advisory lock on a folder, held by the runs of this program that change a file in it, so that
// one run's read-change-replace of the file never overlaps another's.

#include <expected>
#include <string>

namespace quorva::userprefs {

class FolderLock {
 public:
  // Waits (for a few seconds at most) until no other run holds the folder's lock, then holds it
  // until the object goes. A file system that has no such locks gives an object that holds none.
  static std::expected<FolderLock, std::string> Take(const std::string& folder);

  FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FolderLock& operator=(FolderLock&&) = delete;
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace quorva::userprefs
