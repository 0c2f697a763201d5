#pragma once
// The round-tripper over libcurl. TLS peers are always verified, against the system's trust
// store or the bundle named by SSL_CERT_FILE / SSL_CERT_DIR; proxies come from the standard
// environment variables. Requests may be made from several threads at once: they run side by side
// over one shared cache of connections.

#include <memory>
#include <mutex>
#include <vector>

#include "platform/http/client.h"

namespace platform::http {

namespace curl {
struct Api;
}  // namespace curl
class CurlMulti;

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
  // An easy handle of its own for one request: an idle one, or a new one.
  void* TakeHandle();
  void GiveBack(void* handle) noexcept;

  std::mutex mu_;
  const curl::Api* api_ = nullptr;    // loaded by the first request
  std::unique_ptr<CurlMulti> multi_;  // with it; holds the connections
  std::vector<void*> idle_;           // easy handles between requests
};

}  // namespace platform::http
