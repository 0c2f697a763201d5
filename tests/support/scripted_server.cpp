/*
 * Serves each accepted connection on its own thread and reads requests back to back: a header
 * block, then exactly Content-Length more bytes, then the script's answer. This repeats until the
 * script returns nothing, a write fails, the peer closes or goes quiet, or the server stops. The
 * accept loop and every conversation watch stop_. The destructor joins the acceptor first, so
 * conversations_ has stopped growing when it is walked. requests_ is shared by all conversations
 * and Requests under mu_.
 */
#include "scripted_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "fake_service.h"
#include "loopback_socket.h"

namespace quorva::testing {

namespace {

// Reads from fd until more holds at least n bytes; false at the end of the connection, after five
// quiet seconds, or when the server stops.
bool ReadUntil(int fd, std::string& more, std::size_t n, const std::atomic<bool>& stop) {
  char buf[4096];
  while (more.size() < n && !stop) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 5000) <= 0) return false;
    const ssize_t got = ::recv(fd, buf, sizeof buf, 0);
    if (got <= 0) return false;
    more.append(buf, static_cast<std::size_t>(got));
  }
  // The loop can also end on stop_, and then this check reports whether enough arrived anyway.
  return more.size() >= n;
}

// The Content-Length of a header block (names compared without regard to case), 0 when absent.
std::size_t ContentLength(std::string_view head) {
  std::size_t at = 0;
  while ((at = head.find("\r\n", at)) != std::string_view::npos) {
    at += 2;
    constexpr std::string_view name = "content-length:";
    // The rest of the block is shorter than the name, so no later line can match either.
    if (head.size() - at < name.size()) break;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i) {
      same = std::tolower(static_cast<unsigned char>(head[at + i])) == name[i];
    }
    // strtoul skips the spaces after the colon and reads the digits, so "Content-Length: 42" gives
    // 42.
    if (same) return std::strtoul(std::string(head.substr(at + name.size())).c_str(), nullptr, 10);
  }
  return 0;
}

}  // namespace

ScriptedServer::ScriptedServer(Script script) : script_(std::move(script)) {
  ClearProxyEnvironment();
  listener_ = ListenOnLoopback(port_);
  thread_ = std::thread([this] { Serve(); });
}

ScriptedServer::~ScriptedServer() {
  stop_ = true;
  thread_.join();
  // Each conversation ends once stop_ is set, at the latest after its five-second read wait.
  for (auto& t : conversations_) t.join();
  ::close(listener_);
}

std::string ScriptedServer::HostPort() const {
  return "127.0.0.1:" + std::to_string(port_);
}

std::vector<std::string> ScriptedServer::Requests() const {
  std::lock_guard lock(mu_);
  return requests_;
}

std::string ScriptedServer::JSONAnswer(int status, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) +
         " Answer\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\n\r\n" + body;
}

void ScriptedServer::Serve() {
  while (!stop_) {
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    ++connections_;
    // One thread per connection lets a client hold several keep-alive connections at once; each
    // thread closes its own socket when its conversation ends.
    conversations_.emplace_back([this, fd] {
      Converse(fd);
      ::close(fd);
    });
  }
}

void ScriptedServer::Converse(int fd) {
  std::string pending;
  while (!stop_) {
    std::size_t end;
    while ((end = pending.find("\r\n\r\n")) == std::string::npos) {
      // Asking for one byte more than pending holds takes whatever arrives next, so the search for
      // the blank line reruns after each read.
      if (!ReadUntil(fd, pending, pending.size() + 1, stop_)) return;
    }
    const std::string head = pending.substr(0, end + 2);
    // whole covers the header block, its blank line and the body. For example, end 100 with
    // Content-Length 10 gives 114. Any bytes after that stay in pending as the start of the next
    // request.
    const std::size_t whole = end + 4 + ContentLength(head);
    if (!ReadUntil(fd, pending, whole, stop_)) return;
    pending.erase(0, whole);
    const std::size_t sp1 = head.find(' '), sp2 = head.find(' ', sp1 + 1);
    // The request line is method, space, target, space, version, so the target is the text between
    // the first two spaces.
    const std::string method = head.substr(0, sp1), target = head.substr(sp1 + 1, sp2 - sp1 - 1);
    std::size_t index;
    {
      std::lock_guard lock(mu_);
      // index counts the earlier requests over all connections. It is taken under the same lock as
      // the push, so no two requests share an index.
      index = requests_.size();
      requests_.push_back(method + " " + target);
    }
    const std::optional<std::string> answer = script_(method, target, index);
    if (!answer || !SendAll(fd, *answer)) return;
  }
}

}  // namespace quorva::testing
