// libFuzzer target for the loopback listener's request reader (src/platform/loopback): the first
// byte sets the size of the pieces in which the rest arrives, as a connection would hand it over.
// The head gathered must be exactly the bytes up to the first empty line within the bound, and a
// head that is read must give a request whose method is a token, whose path begins with "/" and
// whose Host value holds no line break or other control character.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/loopback/request_head.h"

namespace {

using platform::loopback::HeadReader;
using platform::loopback::kMaxHead;

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

bool HasControl(std::string_view s) {
  for (char c : s) {
    if (c != '\t' && (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)) return true;
  }
  return false;
}

void CheckRequest(std::string_view head) {
  auto request = platform::loopback::ParseRequestHead(head);
  if (!request) return;
  Require(!request->method.empty() && !HasControl(request->method) &&
          request->method.find_first_of(" :/\t") == std::string_view::npos);
  Require(head.substr(0, request->method.size() + 2) == request->method + " /");
  Require(!request->path.empty() && request->path.front() == '/');
  Require(!HasControl(request->host));
  Require(head.size() >= 4 && head.substr(head.size() - 4) == "\r\n\r\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = data[0] + 1;
  const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);

  HeadReader reader;
  HeadReader::State state = HeadReader::State::More;
  for (std::size_t at = 0; at < stream.size(); at += piece) state = reader.Add(stream.substr(at, piece));

  const std::size_t end = stream.find("\r\n\r\n");
  if (end != std::string_view::npos && end + 4 <= kMaxHead) {
    Require(state == HeadReader::State::Done);
    Require(reader.Head() == stream.substr(0, end + 4));
    CheckRequest(reader.Head());
  } else {
    Require(state == (stream.size() >= kMaxHead ? HeadReader::State::TooLarge : HeadReader::State::More));
  }
  CheckRequest(stream);
  return 0;
}
