#pragma once
// Reading a request head from a connection: the request line and the header lines up to the empty
// line that ends them. Any local process can connect, so every byte is checked.

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

#include "platform/loopback/listener.h"

namespace platform::loopback {

// A request head longer than this is not a browser's callback.
inline constexpr std::size_t kMaxHead = 16 * 1024;

// Gathers the bytes of a connection, as they come, until the head is complete.
class HeadReader {
 public:
  enum class State { More, Done, TooLarge };
  // Takes the next bytes. Done once an empty line has come within the first kMaxHead bytes; TooLarge
  // once kMaxHead bytes have come without one. Bytes added after either are ignored.
  State Add(std::string_view bytes);
  // The head, its empty line included (without any bytes after it), once Add said Done.
  std::string_view Head() const { return std::string_view(bytes_).substr(0, end_); }

 private:
  std::string bytes_;
  std::size_t end_ = 0;  // past the empty line, once found
  State state_ = State::More;
};

// The request that a head holds: the line "METHOD target HTTP/1.x" and then lines "Name: value",
// each ended by CR LF, and an empty line. Refused: a method that is no token; a target that does not
// begin with "/", holds a control character or a malformed percent escape; another version; a
// header line without a name and colon, with a blank before the colon, beginning with a blank
// (a folded line) or holding a control character; a bare CR or LF; more than one Host header.
std::expected<Request, std::string> ParseRequestHead(std::string_view head);

}  // namespace platform::loopback
