#pragma once
// An advisory lock held by the runs of this program that change a file, so that one run's
// read-change-replace of the file never overlaps another's. The lock is taken on a file of its own
// beside the file it guards (<file>.lock, there only while a run holds it): taking it needs only the
// rights that replacing the file needs.

#include <expected>
#include <string>

namespace quorva::userprefs {

class FileLock {
 public:
  // Waits (for a few seconds at most) until no other run holds the lock of file, then holds it
  // until the object goes. Fails when no lock can be had: the change must not go ahead unguarded.
  // Where the folder cannot take a new file the object holds nothing: the write fails there too.
  static std::expected<FileLock, std::string> Take(const std::string& file);

  FileLock(FileLock&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) { other.fd_ = -1; }
  FileLock& operator=(FileLock&&) = delete;
  FileLock(const FileLock&) = delete;
  ~FileLock();

 private:
  FileLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_;
  std::string path_;
};

}  // namespace quorva::userprefs
