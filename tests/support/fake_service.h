#pragma once
// A fake of the service for tests: an HTTP server on 127.0.0.1 with a port the system picks,
// running in the test process. Tests register canned answers per method and path, call it, and
// afterwards inspect every request it received.

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace quorva::testing {

struct CannedAnswer {
  CannedAnswer(int status = 200, std::string body = "", std::string contentType = "application/json",
               std::vector<std::pair<std::string, std::string>> headers = {},
               std::chrono::milliseconds delay = std::chrono::milliseconds(0))
      : status(status),
        body(std::move(body)),
        contentType(std::move(contentType)),
        headers(std::move(headers)),
        delay(delay) {}

  int status = 200;
  std::string body;
  std::string contentType = "application/json";  // empty: no Content-Type header
  std::vector<std::pair<std::string, std::string>> headers;
  std::chrono::milliseconds delay{0};  // waits this long before answering
};

struct RecordedRequest {
  std::string method;
  std::string path;    // as sent, still percent-encoded
  std::string query;   // the raw query, without "?"
  std::string target;  // path and query as sent
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  int remotePort = 0;  // the client's port: one per connection it opened

  // The first value of a header (names compared without regard to case), or nullptr.
  const std::string* Header(std::string_view name) const;
  bool HasHeader(std::string_view name) const { return Header(name) != nullptr; }
};

class FakeService {
 public:
  enum class Mode { kPlain, kTls };
  // Listening when constructed. With kTls it speaks HTTPS with a certificate for localhost and
  // 127.0.0.1 that no system trusts (CertificateFile() names it).
  explicit FakeService(Mode mode = Mode::kPlain);
  ~FakeService();
  FakeService(const FakeService&) = delete;
  FakeService& operator=(const FakeService&) = delete;

  int Port() const { return port_; }
  // "127.0.0.1:PORT", the service host that reaches it over plain HTTP.
  std::string HostPort() const;

  // Answers method and path (without the query) with the answer, every time.
  void On(const std::string& method, const std::string& path, CannedAnswer answer);
  // Answers every path of method that has no answer of its own with the answer.
  void OnAnyPath(const std::string& method, CannedAnswer answer);
  // Requests that match no registered answer get 404 with an empty body.

  // Answers method and path with the answers in turn, the last one for every later request; a
  // sequence takes the place of any answer that On gave for them.
  void OnSequence(const std::string& method, const std::string& path, std::vector<CannedAnswer> answers);

  std::vector<RecordedRequest> Requests() const;
  // The PEM certificate of the HTTPS mode, to be named by SSL_CERT_FILE.
  static std::string CertificateFile();
  RecordedRequest LastRequest() const;
  // The number of connections the requests received since the last Clear came over.
  std::size_t Connections() const;
  void Clear();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
};

// Removes the proxy variables from the environment, so that loopback calls go straight out.
void ClearProxyEnvironment();

}  // namespace quorva::testing
