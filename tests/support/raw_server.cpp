/*
 * Runs one background thread that polls the loopback listener and takes connections one at a time.
 * For each it reads until the header block ends, writes the current answer and closes. The answer
 * sits behind a shared pointer that is swapped under mu_, so SetAnswer can replace it while a
 * connection is being served. JSONAnswer builds the bytes for well-formed answers.
 */
#include "raw_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "fake_service.h"
#include "loopback_socket.h"

namespace quorva::testing {

RawServer::RawServer(std::string answer) : answer_(std::make_shared<const std::string>(std::move(answer))) {
  ClearProxyEnvironment();
  listener_ = ListenOnLoopback(port_);
  thread_ = std::thread([this] { Serve(); });
}

RawServer::~RawServer() {
  // Serve sees stop_ within its 50 ms poll, and Answer sees it between reads, so join can wait up
  // to Answer's five-second read timeout.
  stop_ = true;
  thread_.join();
  ::close(listener_);
}

std::string RawServer::HostPort() const {
  return "127.0.0.1:" + std::to_string(port_);
}

void RawServer::SetAnswer(std::string answer) {
  std::lock_guard lock(mu_);
  answer_ = std::make_shared<const std::string>(std::move(answer));
}

std::string RawServer::JSONAnswer(std::string_view body, bool chunked, std::size_t chunkSize) {
  std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
  if (!chunked)
    return answer + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
  answer += "Transfer-Encoding: chunked\r\n\r\n";
  // reserve is only a hint; the loop appends whatever the size lines actually need.
  answer.reserve(answer.size() + body.size() + body.size() / chunkSize * 12 + 16);
  char size[24];
  for (std::size_t at = 0; at < body.size(); at += chunkSize) {
    const std::string_view chunk = body.substr(at, chunkSize);
    // snprintf returns the length of the size line it wrote, so only those bytes are appended. For
    // example, a 16384-byte chunk gives "4000\r\n", 6 bytes.
    answer.append(size, static_cast<std::size_t>(std::snprintf(size, sizeof size, "%zx\r\n", chunk.size())));
    answer.append(chunk);
    answer += "\r\n";
  }
  return answer + "0\r\n\r\n";
}

void RawServer::Serve() {
  while (!stop_) {
    pollfd p{listener_, POLLIN, 0};
    // The short poll timeout lets the loop notice stop_ without waiting for a connection.
    if (::poll(&p, 1, 50) <= 0) continue;
    int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    ++connections_;
    Answer(fd);
    ::close(fd);
  }
}

void RawServer::Answer(int fd) {
  // The request's header block (and whatever of its body came with it), for at most five seconds.
  std::string request;
  char buf[4096];
  while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 5000) <= 0) return;
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return;
    request.append(buf, static_cast<std::size_t>(n));
  }
  std::shared_ptr<const std::string> answer;
  {
    std::lock_guard lock(mu_);
    // The pointer is copied under the lock and sent outside it, so a slow write never holds mu_.
    // The old answer lives on in this copy even if SetAnswer replaces it meanwhile.
    answer = answer_;
  }
  SendAll(fd, *answer);
}

}  // namespace quorva::testing
