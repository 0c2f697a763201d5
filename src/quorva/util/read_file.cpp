/*
 * Reads a bounded input file: it opens without waiting, checks with fstat that the file is regular
 * and not already over the bound, then reads in 64 KiB chunks until end of file. A Closer closes
 * the descriptor on every return after a successful open.
 */
#include "quorva/util/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/values/sprintf.h"
#include "quorva/util/system_error.h"

namespace quorva::util {

namespace {

struct Closer {
  int fd;
  ~Closer() { ::close(fd); }
};

Error ReadError(std::string_view path, std::string_view reason) {
  return Errorf("read %s: %s", path, reason);
}

}  // namespace

// The largest exact unit wins: 65536 gives "64 KiB", 1048576 gives "1 MiB", 1536 gives "1536
// bytes" and 0 gives "0 bytes".
std::string SizeText(std::size_t bytes) {
  if (bytes != 0 && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  if (bytes != 0 && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

std::expected<std::string, Error> ReadFile(std::string_view path, std::size_t limit) {
  const std::string p(path);
  int fd;
  do {
    // O_NONBLOCK: a FIFO opens at once, writer or not, and is refused below unread.
    fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::unexpected(SystemError("open", path, errno));
  const Closer closer{fd};

  struct stat st {};
  if (::fstat(fd, &st) != 0) return std::unexpected(SystemError("stat", path, errno));
  if (S_ISDIR(st.st_mode)) return std::unexpected(SystemError("read", path, EISDIR));
  if (!S_ISREG(st.st_mode)) return std::unexpected(ReadError(path, "not a regular file"));
  // Built once, so the early size refusal and the one during reading give the same text.
  const Error tooLarge = ReadError(path, "file is larger than " + SizeText(limit));
  if (st.st_size > 0 && static_cast<std::size_t>(st.st_size) > limit) return std::unexpected(tooLarge);

  // The size is only a hint (a file may grow, and some report 0): read one byte past the bound.
  std::string content;
  content.reserve(std::min(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)), limit) + 1);
  char buf[64 * 1024];
  for (;;) {
    // Asks at most for the bytes left up to limit + 1, so an oversized file shows itself by a
    // single extra byte without the rest being read.
    const std::size_t want = std::min(sizeof buf, limit + 1 - content.size());
    const ssize_t n = ::read(fd, buf, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(SystemError("read", path, errno));
    }
    if (n == 0) break;
    content.append(buf, static_cast<size_t>(n));
    if (content.size() > limit) return std::unexpected(tooLarge);
  }
  return content;
}

}  // namespace quorva::util
