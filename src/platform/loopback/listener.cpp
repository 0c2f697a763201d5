#include "platform/loopback/listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <mutex>

#include "platform/loopback/request_head.h"
#include "platform/threads/start.h"
#include "platform/values/hex_digit.h"

namespace platform::loopback {

namespace {

// Connections served at once; a browser opens a handful.
constexpr int kMaxConnections = 64;

std::string Reason(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

std::expected<std::string, std::string> Decode(std::string_view text, bool plusIsBlank) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%') {
      const int hi = i + 1 < text.size() ? values::HexDigitValue(text[i + 1]) : -1;
      const int lo = i + 2 < text.size() ? values::HexDigitValue(text[i + 2]) : -1;
      if (hi < 0 || lo < 0) return std::unexpected(std::string("malformed percent escape"));
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else if (plusIsBlank && text[i] == '+') {
      out += ' ';
    } else {
      out += text[i];
    }
  }
  return out;
}

const char* StatusText(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    default:
      return "Status";
  }
}

void SendAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
}

void Answer(int fd, const Response& r) {
  std::string head = "HTTP/1.1 " + std::to_string(r.status) + " " + StatusText(r.status) + "\r\n";
  head += "Content-Type: " + r.contentType + "\r\n";
  head += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
  head += "Cache-Control: no-store\r\nConnection: close\r\n\r\n";
  SendAll(fd, head + r.body);
}

}  // namespace

std::string QueryValue(const Request& request, std::string_view name) {
  for (const auto& [k, v] : request.query) {
    if (k == name) return v;
  }
  return "";
}

std::expected<Request, std::string> ParseTarget(std::string_view target) {
  Request r;
  const std::size_t q = target.find('?');
  auto path = Decode(target.substr(0, q), false);
  if (!path) return std::unexpected(path.error());
  r.path = std::move(*path);
  if (q == std::string_view::npos) return r;
  std::string_view rest = target.substr(q + 1);
  while (!rest.empty()) {
    const std::size_t amp = rest.find('&');
    std::string_view pair = rest.substr(0, amp);
    rest = amp == std::string_view::npos ? std::string_view{} : rest.substr(amp + 1);
    if (pair.empty()) continue;
    const std::size_t eq = pair.find('=');
    auto key = Decode(pair.substr(0, eq), true);
    auto value = Decode(eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1), true);
    if (!key || !value) return std::unexpected(std::string("bad escape"));
    r.query.emplace_back(std::move(*key), std::move(*value));
  }
  return r;
}

std::expected<std::shared_ptr<Listener>, std::string> Listener::Open() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::unexpected(Reason("socket"));
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    std::string reason = Reason("listen tcp 127.0.0.1:0");
    ::close(fd);
    return std::unexpected(reason);
  }
  std::vector<int> fds{fd};
  const int port = ntohs(addr.sin_port);
  // The IPv6 loopback as well, where it exists and the port is free there; without it, names that
  // resolve to 127.0.0.1 still reach us.
  if (const int fd6 = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0); fd6 >= 0) {
    const int one = 1;
    ::setsockopt(fd6, IPPROTO_IPV6, IPV6_V6ONLY, &one, sizeof one);
    sockaddr_in6 addr6{};
    addr6.sin6_family = AF_INET6;
    addr6.sin6_addr = in6addr_loopback;
    addr6.sin6_port = htons(static_cast<uint16_t>(port));
    if (::bind(fd6, reinterpret_cast<sockaddr*>(&addr6), sizeof addr6) == 0 && ::listen(fd6, 16) == 0) {
      fds.push_back(fd6);
    } else {
      ::close(fd6);
    }
  }
  return std::shared_ptr<Listener>(new Listener(std::move(fds), port));
}

Listener::~Listener() {
  for (int fd : fds_) ::close(fd);
}

std::expected<void, std::string> Listener::Serve(Handler handler, StopHandler onStop) {
  // Each connection is served on a thread of its own, so that one that says nothing (a browser's
  // spare connection, or any local program's) holds up no other; the handler still takes one
  // request at a time. Where the system refuses that thread, the accepting thread serves the
  // connection itself before it takes the next.
  struct Shared {
    Handler handler;
    StopHandler onStop;
    std::mutex handling;
    std::atomic<int> open{0};
  };
  auto shared = std::make_shared<Shared>();
  shared->handler = std::move(handler);
  shared->onStop = std::move(onStop);
  const Handler oneAtATime = [shared](const Request& request) {
    std::lock_guard lock(shared->handling);
    return shared->handler(request);
  };
  // Serves and closes one connection. Whatever its serving throws (no memory left, say) ends only
  // that connection, so that the accepting thread goes on; what the stop call throws ends only the
  // accepting thread (platform/threads runs every thread inside a catch).
  const auto serveAndClose = [](const std::shared_ptr<Listener>& self, int conn, Shared& shared,
                                const Handler& oneAtATime) {
    try {
      self->ServeConnection(conn, oneAtATime);
    } catch (const std::exception&) {
    }
    ::close(conn);
    shared.open.fetch_sub(1);
  };
  const auto accepting = [self = shared_from_this(), shared, oneAtATime, serveAndClose](int fd) {
    for (;;) {
      const int conn = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
      if (conn < 0) {
        // A connection that went away before it was taken is no reason to stop.
        if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO) continue;
        if (shared->onStop) shared->onStop(Reason("accept"));
        return;
      }
      // Past the bound, a connection is closed at once: each held one ends within its time limit.
      if (shared->open.fetch_add(1) >= kMaxConnections) {
        shared->open.fetch_sub(1);
        ::close(conn);
        continue;
      }
      bool started = false;
      try {
        started = threads::StartDetached([self, conn, shared, oneAtATime, serveAndClose] {
          serveAndClose(self, conn, *shared, oneAtATime);
        });
      } catch (const std::exception&) {
      }
      if (!started) serveAndClose(self, conn, *shared, oneAtATime);
    }
  };
  // 127.0.0.1 must be served; [::1] is dropped when no thread can be had for it, as where the system
  // has no IPv6 loopback.
  for (std::size_t i = 0; i < fds_.size(); ++i) {
    const int fd = fds_[i];
    if (threads::StartDetached([accepting, fd] { accepting(fd); })) continue;
    if (i == 0) return std::unexpected(std::string("the system refused a thread to accept connections"));
    for (std::size_t j = i; j < fds_.size(); ++j) ::close(fds_[j]);
    fds_.resize(i);
    break;
  }
  return {};
}

void Listener::ServeConnection(int conn, const Handler& handler) {
  // A peer that connects and says nothing is dropped after a few seconds.
  timeval limit{5, 0};
  ::setsockopt(conn, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  ::setsockopt(conn, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  HeadReader reader;
  char buf[2048];
  for (HeadReader::State state = HeadReader::State::More; state != HeadReader::State::Done;) {
    if (state == HeadReader::State::TooLarge)
      return Answer(conn, {400, "text/plain; charset=utf-8", "Bad Request"});
    const ssize_t n = ::recv(conn, buf, sizeof buf, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    state = reader.Add(std::string_view(buf, static_cast<std::size_t>(n)));
  }
  auto request = ParseRequestHead(reader.Head());
  if (!request) return Answer(conn, {400, "text/plain; charset=utf-8", "Bad Request"});
  const Response response = handler(*request);
  Answer(conn, response);
  if (response.then) response.then();
}

}  // namespace platform::loopback
