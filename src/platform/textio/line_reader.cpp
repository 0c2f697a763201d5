/*
 * Reads the file in 64 KiB chunks into buf_, with pos_ marking the bytes already handed out; Next
 * searches each chunk for a line feed, refilling as needed, and counts the line's bytes across
 * chunks.
 */
#include "platform/textio/line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::textio {

namespace {
constexpr std::size_t kChunk = 64 * 1024;
}  // namespace

std::expected<bool, int> LineReader::Fill() {
  if (pos_ < buf_.size()) return true;
  buf_.resize(kChunk);
  pos_ = 0;
  for (;;) {
    const ssize_t n = ::read(fd_, buf_.data(), buf_.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      buf_.clear();
      return std::unexpected(err);
    }
    buf_.resize(static_cast<std::size_t>(n));
    return n > 0;
  }
}

std::expected<std::optional<Line>, int> LineReader::Next() {
  Line line;
  std::size_t taken = 0;  // bytes of this line read so far, its end included
  bool any = false;
  for (;;) {
    auto more = Fill();
    if (!more) return std::unexpected(more.error());
    if (!*more) break;  // the last line has no line end
    any = true;
    const char* start = buf_.data() + pos_;
    const std::size_t avail = buf_.size() - pos_;
    const void* lf = std::memchr(start, '\n', avail);
    const std::size_t n = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) + 1 : avail;
    taken += n;
    // Past the limit the text is dropped, but reading goes on to the line feed so the next call
    // starts at the next line: limit 10 and a 15-byte line give tooLong with empty text.
    if (taken > limit_) {
      line.tooLong = true;
      line.text.clear();
    } else {
      line.text.append(start, n);
    }
    pos_ += n;
    if (lf) break;
  }
  // Only an input with no bytes left yields no line.
  if (!any) return std::nullopt;
  if (!line.text.empty() && line.text.back() == '\n') {
    line.text.pop_back();
    if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
  }
  return line;
}

}  // namespace platform::textio
