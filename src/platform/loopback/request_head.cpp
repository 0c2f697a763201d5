/*
 * Gathers a connection's bytes into a buffer capped at kMaxHead until CR LF CR LF ends the request
 * head, then checks and parses that head into a Request. HeadReader::Add is fed each chunk as it
 * arrives; once it answers Done, Head() yields exactly the bytes to pass to ParseRequestHead.
 * ParseRequestHead validates the request line, lets ParseTarget build the Request from the target,
 * then checks every header line and keeps only Host.
 */
#include "platform/loopback/request_head.h"

#include <strings.h>

#include <algorithm>

namespace platform::loopback {

namespace {

// The empty line that ends a head; its length of 4 sets how far Add backs up before searching.
constexpr std::string_view kEnd = "\r\n\r\n";

// The characters of a method or a header name.
bool IsTokenChar(char c) {
  // Letters, digits and the listed punctuation are the characters HTTP allows in a token.
  if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view s) {
  // An empty string is never a token, so an empty method or header name is refused.
  return !s.empty() && std::all_of(s.begin(), s.end(), IsTokenChar);
}

bool IsControl(char c) {
  // The cast keeps bytes of 0x80 and above out of this test, so non-ASCII bytes pass as ordinary
  // characters.
  return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

// Only blanks and tabs are trimmed; CR and LF stay and are caught by the control check.
std::string_view TrimBlanks(std::string_view v) {
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
  return v;
}

std::unexpected<std::string> Refuse(std::string why) {
  return std::unexpected(std::move(why));
}

}  // namespace

HeadReader::State HeadReader::Add(std::string_view bytes) {
  // After Done or TooLarge the state is final and new bytes are dropped unread.
  if (state_ != State::More) return state_;
  // Only what can still end the head within the bound is kept; the search starts where an empty
  // line begun in the bytes before could end.
  const std::size_t from = bytes_.size() < kEnd.size() ? 0 : bytes_.size() - (kEnd.size() - 1);
  // At most kMaxHead - size bytes are appended, so the buffer never grows past kMaxHead.
  bytes_.append(bytes.substr(0, kMaxHead - bytes_.size()));
  // With 10 bytes held, the search starts at 7, so an end split as "\r\n\r" in one chunk and "\n"
  // in the next is still found.
  if (const std::size_t at = bytes_.find(kEnd, from); at != std::string::npos) {
    // Bytes after the end stay in bytes_, but Head() cuts them off at end_.
    end_ = at + kEnd.size();
    return state_ = State::Done;
  }
  // The search runs first, so an end arriving in the very last allowed bytes still gives Done.
  if (bytes_.size() >= kMaxHead) state_ = State::TooLarge;
  return state_;
}

std::expected<Request, std::string> ParseRequestHead(std::string_view head) {
  // The head must end with the full empty line, as Head() delivers it.
  if (head.size() < kEnd.size() || head.substr(head.size() - kEnd.size()) != kEnd)
    return Refuse("no empty line after the head");
  head.remove_suffix(2);  // every line, the last header line included, now ends with CR LF

  // The request line: method, target, version, one blank between each.
  std::size_t lineEnd = head.find("\r\n");
  // After the cut there is always a trailing CR LF, so lineEnd is found.
  const std::string_view line = head.substr(0, lineEnd);
  const std::size_t sp1 = line.find(' ');
  // sp2 is npos when either blank is missing, so one test covers both cases.
  const std::size_t sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
  if (sp2 == std::string_view::npos) return Refuse("no request line");
  const std::string_view method = line.substr(0, sp1);
  // For "GET /cb HTTP/1.1", sp1 is 3 and sp2 is 7, giving the target "/cb"; a doubled blank yields
  // an empty target, refused below.
  const std::string_view target = line.substr(sp1 + 1, sp2 - sp1 - 1);
  const std::string_view version = line.substr(sp2 + 1);
  if (!IsToken(method)) return Refuse("malformed method");
  if (target.empty() || target.front() != '/' ||
      std::any_of(target.begin(), target.end(), [](char c) { return c == ' ' || IsControl(c); }))
    return Refuse("malformed request target");
  // Exactly eight characters: a third blank on the line lands in version and fails here.
  if (version.size() != 8 || version.substr(0, 7) != "HTTP/1." || version[7] < '0' || version[7] > '9')
    return Refuse("unsupported version");
  auto request = ParseTarget(target);
  if (!request) return Refuse("malformed request target");
  request->method = std::string(method);

  bool haveHost = false;
  // Each pass starts just past the previous line's CR LF and ends when it reaches the head's end;
  // an empty line in between has no colon and is refused.
  for (std::size_t at = lineEnd + 2; at < head.size(); at = lineEnd + 2) {
    lineEnd = head.find("\r\n", at);
    const std::string_view field = head.substr(at, lineEnd - at);
    const std::size_t colon = field.find(':');
    // The name must be a token right up to the colon, which refuses a blank before the colon and a
    // leading blank.
    if (colon == std::string_view::npos || !IsToken(field.substr(0, colon)))
      return Refuse("malformed header line");
    const std::string_view value = TrimBlanks(field.substr(colon + 1));
    // Tabs are allowed inside a value; any other control character, bare CR or LF included, is
    // refused.
    if (std::any_of(value.begin(), value.end(), [](char c) { return c != '\t' && IsControl(c); }))
      return Refuse("control character in a header value");
    // colon == 4 fixes the name length, so "Host" matches in any case, but "Hosts" does not.
    if (colon == 4 && strncasecmp(field.data(), "Host", 4) == 0) {
      if (haveHost) return Refuse("more than one Host header");
      haveHost = true;
      request->host = std::string(value);
    }
  }
  // A head without any Host is accepted; haveHost only catches duplicates.
  return request;
}

}  // namespace platform::loopback
