#pragma once
// A server on 127.0.0.1 (a port the system picks) that answers every connection with the same raw
// bytes once the request's header block has come, and then closes it: answers no HTTP server would
// send, such as one cut off inside its header block.

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace quorva::testing {

class RawServer {
 public:
  explicit RawServer(std::string answer);
  ~RawServer();
  RawServer(const RawServer&) = delete;
  RawServer& operator=(const RawServer&) = delete;

  // "127.0.0.1:PORT".
  std::string HostPort() const;
  // The bytes later connections get.
  void SetAnswer(std::string answer);
  // The connections accepted so far.
  std::size_t Connections() const { return connections_; }

  // A whole "200 OK" answer with a JSON body, announced by Content-Length or sent in chunks of
  // chunkSize bytes.
  static std::string JSONAnswer(std::string_view body, bool chunked, std::size_t chunkSize = 16384);

 private:
  void Serve();
  void Answer(int fd);

  int listener_ = -1;
  int port_ = 0;
  mutable std::mutex mu_;
  std::shared_ptr<const std::string> answer_;
  std::atomic<bool> stop_ = false;
  std::atomic<std::size_t> connections_ = 0;
  std::thread thread_;
};

}  // namespace quorva::testing
