/*
 * Fills n bytes from getrandom, retrying after interruptions and partial reads, then writes each
 * byte as two lower-case hex digits: bytes 0x1f and 0xa0 give "1fa0", and n = 0 gives an empty
 * text.
 */
#include "quorva/util/random.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace quorva::util {

std::expected<std::string, Error> GenerateCryptoRandomString(std::size_t n) {
  std::vector<unsigned char> bytes(n);
  std::size_t filled = 0;
  while (filled < n) {
    const ssize_t got = ::getrandom(bytes.data() + filled, n - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(Errorf("getrandom: %s", std::strerror(errno)));
    }
    filled += static_cast<std::size_t>(got);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(2 * n);
  for (unsigned char b : bytes) {
    text += kHex[b >> 4];
    text += kHex[b & 0x0f];
  }
  return text;
}

}  // namespace quorva::util
