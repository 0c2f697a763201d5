#pragma once
// The round-tripper over libcurl. TLS peers are always verified, against the system's trust
// store or the bundle named by SSL_CERT_FILE / SSL_CERT_DIR; proxies come from the standard
// environment variables.

#include <memory>
#include <mutex>

#include "platform/http/client.h"

namespace platform::http {

namespace curl {
struct Api;
}  // namespace curl

class CurlTransport final : public RoundTripper {
 public:
  CurlTransport();
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  Result RoundTrip(Request& request) override;

  // Answers longer than this fail instead of filling memory.
  static constexpr std::size_t kMaxBody = 256u << 20;

 private:
  std::mutex mu_;
  const curl::Api* api_ = nullptr;  // loaded by the first request
  void* handle_ = nullptr;          // one connection cache, used one request at a time
};

}  // namespace platform::http
