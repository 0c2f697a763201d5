/*
 * Reads a whole regular file into a string under a byte bound: it opens without blocking, runs
 * fstat on the opened descriptor so the type and size checks see the same file that is read, then
 * reads to the end in 16 KiB chunks. Closer closes the descriptor on every return path. Each
 * failure carries a WholeFileFault and a text built by files::Failure.
 */
#include "platform/textio/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files/errno_text.h"

namespace platform::textio {

namespace {

namespace files = platform::files;

std::unexpected<WholeFileError> Fail(WholeFileFault fault, std::string text) {
  return std::unexpected(WholeFileError{fault, std::move(text)});
}

std::string Reason(std::string_view op, const std::string& path, int err) {
  return files::Failure{std::string(op), path, err}.Text();
}

std::string TooLarge(const std::string& path, std::size_t limit) {
  return "read " + path + ": larger than " + std::to_string(limit) + " bytes";
}

}  // namespace

std::expected<std::string, WholeFileError> ReadWholeFile(const std::string& path, std::size_t limit) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer.
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    const int err = errno;
    // Only ENOENT counts as missing; every other open error, permission included, is kOpen.
    return Fail(err == ENOENT ? WholeFileFault::kMissing : WholeFileFault::kOpen, Reason("open", path, err));
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};

  struct stat st {};
  if (::fstat(fd, &st) != 0) return Fail(WholeFileFault::kOpen, Reason("stat", path, errno));
  // A folder reads as the system says it does; anything else that is no regular file may never end.
  if (S_ISDIR(st.st_mode)) return Fail(WholeFileFault::kRead, Reason("read", path, EISDIR));
  if (!S_ISREG(st.st_mode)) return Fail(WholeFileFault::kNotRegular, "open " + path + ": not a regular file");
  // The size from fstat rejects a known oversized file before any byte is read.
  if (static_cast<unsigned long long>(st.st_size) > limit)
    return Fail(WholeFileFault::kTooLarge, TooLarge(path, limit));

  std::string content;
  content.reserve(static_cast<std::size_t>(st.st_size));
  char buf[16 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(WholeFileFault::kRead, Reason("read", path, errno));
    if (n == 0) return content;
    // The file may grow while it is read.
    if (content.size() + static_cast<std::size_t>(n) > limit)
      return Fail(WholeFileFault::kTooLarge, TooLarge(path, limit));
    content.append(buf, static_cast<std::size_t>(n));
  }
}

}  // namespace platform::textio
