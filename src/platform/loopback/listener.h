#pragma once
// A small HTTP listener on the loopback interface, for answers that a browser brings back to this
// machine. One request per connection, GET-style requests without a body; connections are served
// side by side, requests handed to the handler one at a time.

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::loopback {

struct Request {
  std::string method;
  std::string path;                                        // percent-decoded, without the query
  std::vector<std::pair<std::string, std::string>> query;  // decoded, in order
  std::string host;                                        // the Host header, empty when absent
};

struct Response {
  int status = 200;
  std::string contentType = "text/plain; charset=utf-8";
  std::string body;
  // Runs once the answer has been sent (or could not be): what must happen only after the peer has
  // its answer.
  std::function<void()> then{};
};

// The first value of a query parameter, or "" when absent.
std::string QueryValue(const Request& request, std::string_view name);

// Splits a request target ("/path?a=1&b=%20") into its decoded path and query parameters; "+" in
// the query stands for a blank. Fails on a malformed percent escape.
std::expected<Request, std::string> ParseTarget(std::string_view target);

class Listener : public std::enable_shared_from_this<Listener> {
 public:
  using Handler = std::function<Response(const Request&)>;
  using StopHandler = std::function<void(const std::string& error)>;

  // Listening on 127.0.0.1 with a port that the system picks, and on [::1] with the same port when
  // that is free, so that "localhost" reaches it either way; the reason when 127.0.0.1 fails.
  static std::expected<std::shared_ptr<Listener>, std::string> Open();
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  int Port() const { return port_; }

  // Serves on background threads for the rest of the process: every request goes to handler,
  // whose answer is sent back. When accepting fails for good, onStop gets the reason and serving
  // ends. A request that cannot be read gets 400 without reaching the handler; a connection whose
  // serving fails (no memory left, say) is closed without an answer. Fails, serving nothing, when
  // the system refuses a thread to accept connections on 127.0.0.1.
  std::expected<void, std::string> Serve(Handler handler, StopHandler onStop);

 private:
  Listener(std::vector<int> fds, int port) : fds_(std::move(fds)), port_(port) {}
  void ServeConnection(int conn, const Handler& handler);

  std::vector<int> fds_;  // 127.0.0.1, and [::1] on the same port where the system has it
  int port_;
};

}  // namespace platform::loopback
