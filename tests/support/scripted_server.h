#pragma once
// A keep-alive HTTP/1.1 server on 127.0.0.1 (a port the system picks) whose test decides, request by
// request, which raw bytes answer it, or that the connection closes without an answer once the
// request has come in full. Connections stay open between requests, so a client reuses them.

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quorva::testing {

class ScriptedServer {
 public:
  // The answer to a request, given its method, its target and how many requests came before it;
  // std::nullopt closes the connection without a byte of answer.
  using Script = std::function<std::optional<std::string>(const std::string& method,
                                                          const std::string& target, std::size_t index)>;

  explicit ScriptedServer(Script script);
  ~ScriptedServer();
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  // "127.0.0.1:PORT".
  std::string HostPort() const;
  // Every request read in full so far, as "METHOD target".
  std::vector<std::string> Requests() const;
  std::size_t Connections() const { return connections_; }

  // A whole answer with a JSON body and its length; the connection stays open.
  static std::string JSONAnswer(int status, const std::string& body);

 private:
  void Serve();
  void Converse(int fd);

  Script script_;
  int listener_ = -1;
  int port_ = 0;
  mutable std::mutex mu_;
  std::vector<std::string> requests_;
  std::atomic<bool> stop_ = false;
  std::atomic<std::size_t> connections_ = 0;
  std::vector<std::thread> conversations_;
  std::thread thread_;
};

}  // namespace quorva::testing
