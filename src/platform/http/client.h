#pragma once
// The HTTP client: one request, one complete answer.

#include <chrono>
#include <expected>
#include <memory>
#include <string>

#include "platform/http/context.h"
#include "platform/http/headers.h"

namespace platform::http {

using Duration = std::chrono::milliseconds;

struct Request {
  std::string method = "GET";
  std::string url;
  Headers headers;
  std::string body;
  bool hasBody = false;
  // Bounds the whole exchange; zero means no bound of its own.
  Duration timeout{0};
  // When set, its cancellation and deadline bound the exchange as well.
  std::shared_ptr<const Context> context;
};

struct Response {
  int status = 0;
  Headers headers;
  std::string body;
};

struct Error {
  enum class Kind { kTransport, kTimeout, kCancelled };
  Kind kind = Kind::kTransport;
  std::string text;
};

using Result = std::expected<Response, Error>;

// Sends one request and returns its answer, whatever its status; redirects are not followed.
class RoundTripper {
 public:
  virtual ~RoundTripper() = default;
  virtual Result RoundTrip(Request& request) = 0;
};

// A round-tripper with a whole-request time-out of its own.
class Client {
 public:
  Client(std::shared_ptr<RoundTripper> transport, Duration timeout)
      : transport_(std::move(transport)), timeout_(timeout) {}

  // Sends the request through the transport; the shorter of the request's and the client's
  // time-outs bounds it.
  Result Do(Request request) const;

  Duration Timeout() const { return timeout_; }

 private:
  std::shared_ptr<RoundTripper> transport_;
  Duration timeout_;
};

}  // namespace platform::http
