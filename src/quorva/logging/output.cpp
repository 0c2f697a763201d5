/*
 * Keeps the first failed standard-output write in an atomic, and fills missing standard
 * descriptors with a read-only /dev/null.
 */
#include "quorva/logging/output.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace quorva::logging {

namespace {

std::atomic<int> outputError = 0;

}  // namespace

int OutputWriteError() {
  return outputError;
}

void NoteOutputError(int err) {
  int none = 0;
  // The swap succeeds only while nothing is stored, so the first failure stays; 0 is stored as
  // EIO.
  outputError.compare_exchange_strong(none, err != 0 ? err : EIO);
}

void HoldStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // Opened read-only: reading gives end of input, writing fails.
    int held = ::open("/dev/null", O_RDONLY);
    // open returns the lowest free descriptor, which is fd itself once the lower ones are held;
    // dup2 is then skipped.
    if (held >= 0 && held != fd) {
      ::dup2(held, fd);
      ::close(held);
    }
  }
}

}  // namespace quorva::logging
